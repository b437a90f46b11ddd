#include "UI/DialogLayout.h"

#include <cstring>
#include <string>

#include "UI/ControlButton.h"
#include "UI/WidgetLoaders.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

engine::Node* loadDialogLayout(const char* className, engine::LayoutNodeLoader* loader) {
    engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    registerWidgetLoaders(library);
    library->registerCCNodeLoader(className, loader);
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile((std::string(className) + ".ccbi").c_str());
    reader->release();
    return root;
}

bool bindDialogMember(const char* name, engine::Node* node, engine::LabelTTF*& title, engine::LabelTTF*& comment,
                      ControlButton*& ok, ControlButton*& cancel, const char* source) {
    using engine::LayoutMemberBinding;
    const char* function = "onAssignCCBMemberVariable";
    if (strcmp(name, "title") == 0) return LayoutMemberBinding::bind(title, node, source, function, __LINE__), true;
    if (strcmp(name, "comment") == 0) return LayoutMemberBinding::bind(comment, node, source, function, __LINE__), true;
    if (strcmp(name, "btnOK") == 0) return LayoutMemberBinding::bind(ok, node, source, function, __LINE__), true;
    if (strcmp(name, "btnCancel") == 0) return LayoutMemberBinding::bind(cancel, node, source, function, __LINE__), true;
    return false;
}

}  // namespace N_UI
