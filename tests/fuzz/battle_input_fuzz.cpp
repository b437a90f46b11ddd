// The battle's input as the quest and arena controllers hand it over: a dictionary of texts (each
// the contents of a JSON value). The fuzz input is lines "key<TAB>text". Whatever it holds, the
// loader answers one of its return codes and never reads past what it was given.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "battle/BattleDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::tempDir());
        voskbattle::BattleDataManager::setHarnessSeed(true, 1);
        return true;
    }();
    (void)once;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Dictionary* input = engine::Dictionary::create();
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) input->setObject(engine::String::create(line.substr(tab + 1)), line.substr(0, tab));
        at = end + 1;
    }
    voskbattle::BattleDataManager::releaseInstance();
    const int code = voskbattle::BattleDataManager::getInstance()->loadData(input);
    if (code < 0 || code > 11) std::abort();
    voskbattle::BattleDataManager::releaseInstance();
    fuzzsupport::endFrame();
    return 0;
}
