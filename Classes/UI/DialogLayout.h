#pragma once
// Builds a dialog's layout: the file "<className>.ccbi" with the framework's widgets and the one
// loader for className. The one place dialogs read layouts, so the reading can move to the
// screen descriptors' loading without touching the dialogs.
namespace engine {
class LayoutNodeLoader;
class Node;
}  // namespace engine

namespace N_UI {

// The root (autoreleased), or null when the file cannot be read.
engine::Node* loadDialogLayout(const char* className, engine::LayoutNodeLoader* loader);

}  // namespace N_UI
