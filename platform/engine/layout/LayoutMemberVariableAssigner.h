#pragma once
// Implemented by whoever takes nodes of a layout by member name (screens, cells, widgets), and
// by nodes that take their custom properties.
#include "engine/base/Object.h"

namespace engine {

class Node;
class LayoutCustomValue;

class LayoutMemberVariableAssigner {
public:
    virtual ~LayoutMemberVariableAssigner() = default;
    // A named node offered to the member's target (the document root or the owner); true when taken.
    virtual bool onAssignCCBMemberVariable(Object* target, const char* memberVariableName, Node* node) = 0;
    // A custom property offered to the node that carries it (target is that node); true when handled.
    virtual bool onAssignCCBCustomProperty(Object* /*target*/, const char* /*name*/, LayoutCustomValue* /*value*/) {
        return false;
    }
};

}  // namespace engine
