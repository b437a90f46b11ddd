// The saved in-progress battle "savbatdat.dat" as it may be found on a device: any bytes. It
// reads back as nothing or as a dictionary of texts, never past the file's end.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "battle/BattleFunc.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::FileUtils::getInstance()->setWritablePath(fuzzsupport::tempDir());
        return true;
    }();
    (void)once;
    fuzzsupport::writeInput("savbatdat.dat", data, size);
    if (engine::Dictionary* saved = voskbattle::BattleFunc::loadBattleData()) {
        for (const auto& entry : *saved)
            if (!dynamic_cast<engine::String*>(entry.second)) std::abort();  // texts only
    }
    fuzzsupport::endFrame();
    return 0;
}
