/*
 * Saving and loading both append the path to the writable directory as it stands, with no
 * separator added, so the same path reaches the same file.
 */
#include "services/PlistDictionaryFile.h"

#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"

bool _save_ccdictionary(engine::Dictionary* dictionary, const std::string& path) {
    if (!dictionary) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->writeToFile(dictionary, files->getWritablePath() + path);
}

engine::Dictionary* _load_ccdictionary(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string full = files->getWritablePath() + path;
    // A missing, an unreadable and an empty file all look alike to the caller.
    engine::Dictionary* dictionary = files->isFileExist(full) ? files->createDictionaryWithContentsOfFile(full) : nullptr;
    return dictionary ? dictionary : engine::Dictionary::create();
}
