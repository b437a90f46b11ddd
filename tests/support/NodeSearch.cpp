/*
 * Searches a node tree depth first, so a match deep under an early child comes before one in a
 * later sibling. Both searches return null for a null start or no match.
 */
#include "NodeSearch.h"

#include "engine/base/Array.h"
#include "engine/widgets/ControlButton.h"

namespace testsupport {

engine::Node* NodeSearch::member(engine::Node* root, const std::string& name) {
    if (!root || !root->getChildren()) return nullptr;
    for (engine::Object* o : root->getChildren()->objects()) {
        auto* child = dynamic_cast<engine::Node*>(o);
        if (!child) continue;
        // Only children are compared, so root is not found by its own name.
        if (child->getLayoutMemberName() == name) return child;
        if (engine::Node* found = member(child, name)) return found;
    }
    return nullptr;
}

engine::ControlButton* NodeSearch::buttonTitled(engine::Node* node, const std::string& title) {
    if (!node) return nullptr;
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    if (button && button->getTitleForState(engine::kControlStateNormal) == title) return button;
    // A child that is not a Node becomes null in the cast, and the call's null check passes over
    // it.
    if (node->getChildren())
        for (engine::Object* child : *node->getChildren())
            if (engine::ControlButton* found = buttonTitled(dynamic_cast<engine::Node*>(child), title)) return found;
    return nullptr;
}

}  // namespace testsupport
