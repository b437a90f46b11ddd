#pragma once
// The developers' error-dialog facade. Release builds show nothing: every operation is a no-op.
#include "engine/base/Selector.h"

namespace engine {
class Node;
class Object;
}  // namespace engine

class DebugUtil {
public:
    static void showErrorDialog(const char* text);
    static void showErrorDialogCallback(const char* text, engine::SEL_CallFunc callback, engine::Node* parent);
    static void showErrorDialogForCode(const char* text, const char* code);
    static void errorDialogCallback();
    static void LogView(char* text);
};
