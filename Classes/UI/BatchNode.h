#pragma once
// A sprite batch node that a layout places (custom class "BatchNode"); its texture is named by
// the custom property "atlas", the key of a texture the screen has put in the texture cache.
#include "engine/draw/SpriteBatchNode.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class BatchNode : public engine::SpriteBatchNode, public engine::LayoutMemberVariableAssigner {
public:
    static const unsigned int kAtlasCapacity = 29;

    static BatchNode* create();
    // The batch is built by the "atlas" property, not here.
    bool init() override { return true; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) override;
    // "atlas": initialises the batch on the texture cached under the value, capacity 29.
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;

protected:
    BatchNode() = default;
};

}  // namespace N_UI
