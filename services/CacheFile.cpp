/*
 * Loads a dictionary from the writable directory for a caller that owns the result.
 */
#include "services/CacheFile.h"

#include <string>

#include "engine/device/FileUtils.h"

engine::Dictionary* _load_ccdictionary_new(const char* fileName) {
    if (fileName && *fileName) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        engine::Dictionary* d = files->createDictionaryWithContentsOfFile(files->getWritablePath() + fileName);
        if (d) {
            // Adds the caller's reference, to match the one that new gives below.
            d->retain();
            return d;
        }
    }
    return new engine::Dictionary();
}
