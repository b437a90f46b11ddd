// Property lists through the file utilities: read as dictionary and as array, and what was read
// written and read again.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string path = fuzzsupport::writeInput("input.plist", data, size);
    const std::string again = fuzzsupport::tempDir() + "again.plist";
    if (engine::Dictionary* d = fu->createDictionaryWithContentsOfFile(path)) {
        if (fu->writeToFile(d, again)) {
            engine::Dictionary* back = fu->createDictionaryWithContentsOfFile(again);
            if (!back) std::abort();  // what we write we must read
        }
    }
    if (engine::Array* a = fu->createArrayWithContentsOfFile(path)) {
        if (fu->writeToFile(a, again)) {
            engine::Array* back = fu->createArrayWithContentsOfFile(again);
            if (!back || back->count() > a->count()) std::abort();
        }
    }
    fuzzsupport::endFrame();
    return 0;
}
