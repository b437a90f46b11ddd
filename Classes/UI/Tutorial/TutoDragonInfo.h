/*
 * Declares a layer that shows the picture for one unit id. The sprite comes in through the member
 * assigner while the layout loads, and the owner calls initialize with the id afterwards.
 */
#pragma once
// One card of the tutorial's dragon choice: the dragon's picture.
#include "UI/DataObject.h"
#include "UI/Layer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Sprite;
}

namespace N_UI {

class TutoDragonInfo : public Layer, public DataObject, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo3 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Tutorial/TutoDragonInfo";

    static TutoDragonInfo* create();
    ~TutoDragonInfo() override;

    void initialize(int unitId) override;
    int getUnitId() const { return m_unitId; }
    // Null until the layout has assigned the node; the card keeps its own reference, so callers do
    // not release it.
    engine::Sprite* unitPict() const { return m_unitPict; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    engine::Sprite* m_unitPict = nullptr;  // retained
    // Set by initialize even when no picture is found for the id.
    int m_unitId = 0;
};

class TutoDragonInfoLoader : public LayerLoaderOf<TutoDragonInfoLoader, TutoDragonInfo> {};

}  // namespace N_UI
