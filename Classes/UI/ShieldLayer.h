#pragma once
// A translucent colour layer placed in layouts (class "ShieldLayer") that, while visible, swallows
// the touches inside its own bounds. Its priority comes from the layout property "touchPriority"
// (value - 128); without it -129.
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/LayerColor.h"

namespace N_UI {

class ShieldLayer : public engine::LayerColor, public engine::LayoutMemberVariableAssigner {
public:
    static ShieldLayer* create();
    // Black at alpha 130, -129, one touch at a time.
    bool init() override;

    // Binds nothing.
    bool onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) override;
    // "touchPriority" on this layer.
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;

    // The tap spark always; the touch is claimed only when visible and inside the bounds.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    ShieldLayer() = default;
};

}  // namespace N_UI
