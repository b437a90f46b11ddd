/*
 * Matches a layout member's name to one of four pointers the calling dialog owns and binds the
 * node to it.
 */
#include "UI/DialogLayout.h"

#include <cstring>

#include "UI/ControlButton.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

// The pointers come in by reference, so the binding lands in the caller's own members, which the
// caller has to release.
bool bindDialogMember(const char* name, engine::Node* node, engine::LabelTTF*& title, engine::LabelTTF*& comment,
                      ControlButton*& ok, ControlButton*& cancel, const char* source) {
    using engine::LayoutMemberBinding;
    // Fixed text, because __FUNCTION__ here would name this helper instead of the caller's method.
    const char* function = "onAssignCCBMemberVariable";
    if (strcmp(name, "title") == 0) return LayoutMemberBinding::bind(title, node, source, function, __LINE__), true;
    if (strcmp(name, "comment") == 0) return LayoutMemberBinding::bind(comment, node, source, function, __LINE__), true;
    if (strcmp(name, "btnOK") == 0) return LayoutMemberBinding::bind(ok, node, source, function, __LINE__), true;
    if (strcmp(name, "btnCancel") == 0) return LayoutMemberBinding::bind(cancel, node, source, function, __LINE__), true;
    return false;
}

}  // namespace N_UI
