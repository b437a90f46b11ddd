#include "UI/Quest/StartConf.h"

#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const StartConf::kClassName[] = {"StartConf"};
const LoadFunc StartConf::kLoadFunc[] = {&loaderFunc<StartConfLoader>};
const LoaderInfo StartConf::kLoaderInfo = {1, StartConf::kClassName, StartConf::kLoadFunc, true, true};

StartConf* StartConf::create() { return createNode<StartConf>(); }

StartConf::~StartConf() { engine::safeRelease(m_helperRow); }

bool StartConf::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

void StartConf::load(engine::Dictionary* row, const LoaderInfo2*) { engine::assignRetained(m_helperRow, row); }

void StartConf::prevPressed(engine::Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
