#pragma once
// Finding what a test taps or reads in a screen's node tree: by the name its layout binds, or, for
// the buttons a layout leaves unnamed (back, OK, cancel), by their title.
#include <string>

namespace engine {
class ControlButton;
class Node;
}  // namespace engine

namespace testsupport {

class NodeSearch {
public:
    // The first node below root (depth first) whose layout member name is name.
    static engine::Node* member(engine::Node* root, const std::string& name);
    // The first button at or below node whose normal-state title is title.
    static engine::ControlButton* buttonTitled(engine::Node* node, const std::string& title);
};

}  // namespace testsupport
