#pragma once
// What the dialogs share of their layouts: building one from its descriptor, and the binding of
// the members every dialog panel has.
#include "UI/LoaderInfo.h"
#include "engine/base/Log.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

namespace N_UI {

class ControlButton;

// The descriptor's layout with its root as a T (autoreleased); null (logged) when it gives none.
template <typename T>
T* loadDialog(const LoaderInfo2& info) {
    T* dialog = dynamic_cast<T*>(loadCCB(info));
    if (!dialog) engine::log("%s.ccbi gave no dialog", info.className[0]);
    return dialog;
}

// Binds the members "title", "comment", "btnOK" and "btnCancel" (kind-checked, retained, a
// failure logged against source); false for other names.
bool bindDialogMember(const char* name, engine::Node* node, engine::LabelTTF*& title, engine::LabelTTF*& comment,
                      ControlButton*& ok, ControlButton*& cancel, const char* source);

}  // namespace N_UI
