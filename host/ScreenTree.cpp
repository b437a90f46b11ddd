/*
 * Turns live nodes into text for logs and for lookups by class. describe() starts walk(), which
 * goes depth first and appends to one shared string, asking className() for each line. A hidden
 * node is left out with everything below it.
 */
#include "ScreenTree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"

namespace {

std::string fullName(const engine::Node* node) {
    int status = 0;
    // typeid of the dereferenced node gives its run-time class, not engine::Node; the pointer must
    // not be null. If demangling fails, the raw type name is used.
    char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*node).name();
    // The demangler allocates the buffer with malloc, so it is freed here, after the copy into
    // out; freeing null does nothing.
    std::free(name);
    return out;
}

// A line break inside a text would split the node's line and spoil the indentation.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

void walk(engine::Node* node, int depth, std::string& out) {
    if (!node || !node->isVisible()) return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += ScreenTree::className(node);
    if (!node->getLayoutMemberName().empty()) line += " \"" + node->getLayoutMemberName() + "\"";
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
        const std::string text = label->getString();
        if (!text.empty()) line += "  text: " + oneLine(text);
    } else if (auto* font = dynamic_cast<engine::LabelBMFont*>(node)) {
        const std::string text = font->getString();
        if (!text.empty()) line += "  text: " + oneLine(text);
    } else if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
        if (!button->getCurrentTitle().empty()) line += "  title: " + oneLine(button->getCurrentTitle());
        if (!button->isEnabled()) line += "  (disabled)";
    }
    out += line + "\n";
    // A button's own parts (its background and title label) say nothing more.
    if (dynamic_cast<engine::ControlButton*>(node)) return;
    if (engine::Array* children = node->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            walk(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), depth + 1, out);
}

}  // namespace

std::string ScreenTree::className(const engine::Node* node) {
    std::string name = fullName(node);
    // The last separator counts, so nested namespaces all go: "a::b::C" gives "C".
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string ScreenTree::describe(engine::Node* root) {
    std::string out;
    // Depth 1 indents the root by two spaces, its children by four.
    walk(root, 1, out);
    return out;
}
