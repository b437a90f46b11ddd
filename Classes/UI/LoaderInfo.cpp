#include "UI/LoaderInfo.h"

#include <string>

#include "UI/DataLayer.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"

namespace N_UI {

namespace {

const float kHeaderHeight = 66;
const float kFooterHeight = 81;

// The root of "<first class>.ccbi", read with the descriptor's loaders, at the window size less
// the bars the descriptor counts.
engine::Node* readLayout(const LoaderInfo& info, engine::LayoutNodeLoader* firstLoader) {
    engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader(info.className[0], firstLoader);
    for (int32_t i = 1; i < info.count; ++i) {
        if (!info.className[i] || !info.loadFunc[i]) continue;
        if (auto* loader = dynamic_cast<engine::LayoutNodeLoader*>(info.loadFunc[i]()))
            library->registerCCNodeLoader(info.className[i], loader);
    }
    engine::Size size = engine::Director::getInstance()->getWinSize();
    if (info.header) size.height -= kHeaderHeight;
    if (info.footer) size.height -= kFooterHeight;
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile((std::string(info.className[0]) + ".ccbi").c_str(), nullptr, size);
    reader->release();
    if (root) root->setUserData(const_cast<char*>(info.className[0]));
    return root;
}

}  // namespace

DataLayer* loadCCB2(const LoaderInfo& info) {
    if (info.count < 1 || !info.className || !info.loadFunc || !info.className[0] || !info.loadFunc[0]) {
        engine::log("loadCCB2: descriptor without a root class");
        return nullptr;
    }
    engine::Object* made = info.loadFunc[0]();
    // A descriptor whose functions give node loaders is built from its layout file; one whose
    // function makes the screen itself stands for a layout not written yet.
    engine::Object* root = made;
    if (auto* loader = dynamic_cast<engine::LayoutNodeLoader*>(made)) {
        root = readLayout(info, loader);
        if (!root) return nullptr;
    }
    auto* layer = dynamic_cast<DataLayer*>(root);
    if (!layer) {
        engine::log("loadCCB2: %s is not a screen layer", info.className[0]);
        return nullptr;
    }
    layer->setLayoutFile(std::string(info.className[0]) + ".ccbi");
    layer->setBars(info.header, info.footer);
    return layer;
}

}  // namespace N_UI
