#pragma once
// The visible screen as an indented tree: one line per visible node, with its class, the member
// name its layout gave it, the text of a label and the title of a button.
#include <string>

namespace engine {
class Node;
}

class ScreenTree {
public:
    static std::string describe(engine::Node* root);
    // The class of a node without its namespace ("N_UI::StartScene" -> "StartScene").
    static std::string className(const engine::Node* node);
};
