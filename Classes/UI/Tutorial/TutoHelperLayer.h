#pragma once
// The opening tutorial's helper choice: a two-page guide comment, then the one tutorial helper,
// whose tap pushes the departure screen with the helper's unit row at the helper's level.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class ItemView;

class TutoHelperLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 4;
    static constexpr const char* kStoryAtlas = "02_story_zeus.plist";

    static TutoHelperLayer* create();
    ~TutoHelperLayer() override;
    bool init() override;

    void onEnter() override;
    void enterTransFinished() override;
    // Its own touches come after the buttons' and lists' (which swallow theirs).
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void itemPressed(int index);
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Dictionary* helperUnit() const { return m_helperUnit; }
    ItemView* itemView() const { return m_itemView; }
    int touchCount() const { return m_touches; }
    engine::Node* member(const std::string& name) const;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    int m_touches = 0;
    engine::Dictionary* m_helperUnit = nullptr;  // retained
    engine::Node* m_comment = nullptr;
    engine::LabelTTF* m_label[2] = {};
    engine::Sprite* m_nextSign = nullptr;
    engine::Sprite* m_sign = nullptr;
    ItemView* m_itemView = nullptr;
};

class TutoHelperLayerLoader : public LayerLoaderOf<TutoHelperLayerLoader, TutoHelperLayer> {};

}  // namespace N_UI
