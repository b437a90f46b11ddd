// Binary layout files: the document reader (a document it reads is written and read back to the
// same document) and the node builder over the same bytes, with the screens' library: the engine's
// loaders, the framework's widgets and lists, so custom properties reach the nodes that read them.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "UI/BatchNodeLoader.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemTableView.h"
#include "UI/ItemView.h"
#include "UI/LoaderInfo.h"
#include "UI/ShieldLayerLoader.h"
#include "engine/base/Object.h"
#include "engine/device/GLView.h"
#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutFileWriter.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzzsupport::tempDir();
        Director::getInstance()->setFrameSize(640, 960);
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
        return true;
    }();
    (void)ready;

    LayoutDocument doc;
    std::string error;
    if (LayoutFileReader::read(data, size, doc, error)) {
        std::vector<unsigned char> out;
        if (LayoutFileWriter::write(doc, out, error)) {
            LayoutDocument back;
            if (!LayoutFileReader::read(out, back, error) || !(back == doc)) std::abort();
        }
    }

    LayoutNodeLoaderLibrary* library = N_UI::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("ShieldLayer", N_UI::ShieldLayerLoader::loader());
    library->registerCCNodeLoader("GaugeSprite", N_UI::GaugeSpriteLoader::loader());
    library->registerCCNodeLoader("BatchNode", N_UI::BatchNodeLoader::loader());
    library->registerCCNodeLoader("ItemView", N_UI::ItemViewLoader::loader());
    library->registerCCNodeLoader("ItemScrollView", N_UI::ItemScrollViewLoader::loader());
    library->registerCCNodeLoader("ItemTableView", N_UI::ItemTableViewLoader::loader());
    library->retain();
    auto* reader = new LayoutReader(library);
    reader->readNodeGraphFromBytes(data, size, nullptr, Size(320, 480));
    reader->release();
    library->release();
    fuzzsupport::endFrame();
    return 0;
}
