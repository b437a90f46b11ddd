#include "UI/DialogLayout.h"

#include <string>

#include "UI/WidgetLoaders.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"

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

}  // namespace N_UI
