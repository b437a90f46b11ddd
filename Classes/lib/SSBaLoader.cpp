/*
 * Turns an animation name into checked file data and its image list, reading the file once for a
 * name that loads. getWithSSBaName fills the cache, and the player and image-list getters both go
 * through it. Pointers it hands out last no longer than the loader, so a caller that keeps them
 * can compare getGeneration() to notice a new one.
 */
#include "lib/SSBaLoader.h"

#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "lib/SSImageList.h"
#include "lib/SSManagedImageData.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerHelper.h"

const char* const SSBaLoader::kDirectory = "battle/sss/";

namespace {
SSBaLoader* s_instance = nullptr;
// Kept outside the loader so that the count survives releaseInstance(): the first loader gets 1,
// the next 2.
unsigned int s_generations = 0;
}

SSBaLoader* SSBaLoader::getInstance() {
    if (!s_instance) s_instance = new SSBaLoader();
    return s_instance;
}

void SSBaLoader::releaseInstance() {
    delete s_instance;
    s_instance = nullptr;
}

SSBaLoader::SSBaLoader() : m_cache(new engine::Dictionary()), m_generation(++s_generations) {}
SSBaLoader::~SSBaLoader() { m_cache->release(); }

bool SSBaLoader::getWithSSBaName(const std::string& name, const SSData** data, SSImageList** images) {
    // Cleared first, so a failed load leaves null in both; either argument may be null when the
    // caller wants just the other.
    if (data) *data = nullptr;
    if (images) *images = nullptr;
    SSManagedImageData* record = static_cast<SSManagedImageData*>(m_cache->objectForKey(name));
    if (!record) {
        std::unique_ptr<SSData> bytes = SSPlayerHelper::loadFile(name + ".ssba", kDirectory);
        if (!bytes) return false;
        // The list has to be made before bytes is moved into the record below, while bytes still
        // holds the file.
        SSImageList* list = SSImageList::create(bytes.get(), kDirectory);
        if (!list) return false;
        record = SSManagedImageData::create(std::move(bytes), list);
        m_cache->setObject(record, name);
    }
    if (data) *data = record->getData();
    if (images) *images = record->getImageList();
    return true;
}

SSPlayer* SSBaLoader::getSSPlayerInstance(const std::string& name) {
    const SSData* data = nullptr;
    SSImageList* images = nullptr;
    if (!getWithSSBaName(name, &data, &images)) return nullptr;
    return SSPlayer::create(data, images, 0);
}

SSImageList* SSBaLoader::getSSImageListInstance(const std::string& name) {
    SSImageList* images = nullptr;
    // The result needs no test here: on failure images has been set to null.
    getWithSSBaName(name, nullptr, &images);
    return images;
}

bool SSBaLoader::isSSBaExist(const std::string& name) {
    if (m_cache->objectForKey(name)) return true;
    const std::string path = std::string(kDirectory) + name + ".ssba";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->isFileExist(files->fullPathForFilename(path));
}
