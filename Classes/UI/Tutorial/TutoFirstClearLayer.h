#pragma once
// A tutorial first-clear screen: the cleared stage's name; a touch sends the finishing save and
// its answer plays story 5. The tutorial's road does not open it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class TutorialController;

namespace engine {
class LabelTTF;
}

namespace N_UI {

class TutoFirstClearLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Tutorial/TutoFirstClearLayer";

    static TutoFirstClearLayer* create();
    TutoFirstClearLayer();
    ~TutoFirstClearLayer() override;

    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    void onEnter() override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void onControllerCompleted(engine::Object* result) override;

    engine::LabelTTF* stageName() const { return m_stageName; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    engine::LabelTTF* m_stageName = nullptr;  // retained
    TutorialController* m_tutorial = nullptr;
};

class TutoFirstClearLayerLoader : public LayerLoaderOf<TutoFirstClearLayerLoader, TutoFirstClearLayer> {};

}  // namespace N_UI
