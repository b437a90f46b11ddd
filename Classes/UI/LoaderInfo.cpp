#include "UI/LoaderInfo.h"

#include <string>

#include "UI/DataLayer.h"
#include "engine/base/Log.h"

namespace N_UI {

DataLayer* loadCCB2(const LoaderInfo& info) {
    if (info.count < 1 || !info.className || !info.loadFunc || !info.className[0] || !info.loadFunc[0]) {
        engine::log("loadCCB2: descriptor without a root class");
        return nullptr;
    }
    auto* layer = dynamic_cast<DataLayer*>(info.loadFunc[0]());
    if (!layer) {
        engine::log("loadCCB2: %s is not a screen layer", info.className[0]);
        return nullptr;
    }
    layer->setLayoutFile(std::string(info.className[0]) + ".ccbi");
    layer->setBars(info.header, info.footer);
    return layer;
}

}  // namespace N_UI
