#pragma once
// Small pieces the arena and mission screens share: label texts, visibility, the gauge set-up,
// sprite frames by name, title rows by id and engine values read as texts.
#include <string>

#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
class Dictionary;
class Node;
class Object;
}  // namespace engine

namespace N_UI {

class ArenaParts {
public:
    // Binds node into slot (retained, the earlier one released) when it is a T; otherwise the
    // slot empties and the failure is logged with the source, function and line.
    template <class T>
    static bool bindAs(engine::Node*& slot, engine::Node* node, const char* source, const char* function, int line) {
        if (node && dynamic_cast<T*>(node)) {
            engine::assignRetained(slot, node);
            return true;
        }
        engine::safeRelease(slot);
        engine::LayoutMemberBinding::logFailure(source, function, line);
        return false;
    }
    // Nothing for a node that is not a label.
    static void setText(engine::Node* node, const std::string& text);
    static std::string textOf(engine::Node* node);
    static void show(engine::Node* node, bool visible);
    // A gauge sprite: horizontal, full size its content size, least size its preferred size (none
    // when that is the full size).
    static void setUpGauge(engine::Node* gauge);
    static void gauge(engine::Node* gauge, float fraction);
    // The sprite takes the rectangle of the named frame (its texture stays); false without one.
    static bool setFrameRect(engine::Node* sprite, const std::string& frame);
    // A new sprite of the named frame (autoreleased), or null when the frame is unknown.
    static engine::Node* spriteOfFrame(const std::string& frame);
    // The title row with that id ("title_id"), or null; autoreleased.
    static engine::Dictionary* titleRow(int titleId);
    // "称号：" + the title held with those points.
    static std::string titleText(const std::string& points);
    static std::string format(const char* pattern, int value);
    static engine::Dictionary* dict(engine::Dictionary* d, const char* key);
    static engine::Array* array(engine::Dictionary* d, const char* key);
    // Element i of an array as a dictionary, or null.
    static engine::Dictionary* at(engine::Array* a, int i);
    // The integer value of a text, as the record holds it (0 when absent).
    static int intOf(engine::Dictionary* d, const char* key);
    static std::string text(engine::Dictionary* d, const char* key);
};

}  // namespace N_UI
