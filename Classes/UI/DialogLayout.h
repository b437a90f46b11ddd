#pragma once
// What the dialogs share of their layouts. loadDialogLayout builds the file "<className>.ccbi"
// with the framework's widgets and the one loader for className: the one place dialogs read
// layouts, so the reading can move to the screen descriptors' loading without touching them.
#include "engine/base/Log.h"

namespace engine {
class LabelTTF;
class LayoutNodeLoader;
class Node;
}  // namespace engine

namespace N_UI {

class ControlButton;

// The root (autoreleased), or null when the file cannot be read.
engine::Node* loadDialogLayout(const char* className, engine::LayoutNodeLoader* loader);

// The layout's root as a T made by Loader; null (logged) when it gives none.
template <typename T, typename Loader>
T* loadDialog(const char* className) {
    T* dialog = dynamic_cast<T*>(loadDialogLayout(className, Loader::loader()));
    if (!dialog) engine::log("%s: the layout %s.ccbi gave no dialog", className, className);
    return dialog;
}

// Binds the members "title", "comment", "btnOK" and "btnCancel" (kind-checked, retained, a
// failure logged against source); false for other names.
bool bindDialogMember(const char* name, engine::Node* node, engine::LabelTTF*& title, engine::LabelTTF*& comment,
                      ControlButton*& ok, ControlButton*& cancel, const char* source);

}  // namespace N_UI
