/*
 * Turns image names into retained textures stored by image number, and gives them back when the
 * list is emptied or destroyed. A name passes through the process-wide path generator to the
 * texture cache, and a loaded texture is counted under its full path. The init overloads empty the
 * list first, and removeAll undoes addTexture: uncount, drop from the cache if unused, release.
 */
#include "lib/SSImageList.h"

#include "UI/QZTextureAtlasMgr.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "lib/SSData.h"
#include "lib/SSDataHandle.h"

namespace {

SSImageList::ImagePathGenerator s_generator = &SSImageList::defaultImagePathGenerator;

// Textures are counted under their texture-cache key, so every list holding one counts it.
void countTexture(const std::string& key) {
    if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get()) atlases->addNoLoad(key);
}

// One user fewer; true when nobody counts key any more, so the texture may leave the cache.
bool uncountTexture(const std::string& key) {
    QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get();
    // With no manager there are no counts to consult, so the texture is taken as unused.
    if (!atlases) return true;
    atlases->remove(key);
    return atlases->getCount(key) == 0;
}

}  // namespace

SSImageList* SSImageList::create() {
    SSImageList* list = new SSImageList();
    return engine::autoreleaseIfInit(list, list->init());
}

SSImageList* SSImageList::create(const SSData* data, const std::string& directory) {
    SSImageList* list = new SSImageList();
    return engine::autoreleaseIfInit(list, list->init(data, directory));
}

SSImageList* SSImageList::create(const char* const* names, const std::string& directory) {
    SSImageList* list = new SSImageList();
    return engine::autoreleaseIfInit(list, list->init(names, directory));
}

SSImageList::~SSImageList() { removeAll(); }

bool SSImageList::init() {
    removeAll();
    return true;
}

bool SSImageList::init(const SSData* data, const std::string& directory) {
    removeAll();
    if (!data) return true;
    const SSDataHandle handle(data);
    const int images = handle.getImageCount();
    for (int n = 0; n < images; ++n) addTexture(handle.getImageName(n), directory);
    return true;
}

bool SSImageList::init(const char* const* names, const std::string& directory) {
    removeAll();
    for (; names && *names; ++names) addTexture(*names, directory);
    return true;
}

void SSImageList::addTexture(const std::string& name, const std::string& directory) {
    Slot slot;
    const std::string path = s_generator(name, directory);
    slot.texture = engine::TextureCache::getInstance()->addImage(path);
    if (slot.texture) {
        // This reference keeps the pointer valid even if the cache drops the texture first.
        slot.texture->retain();
        slot.key = engine::FileUtils::getInstance()->fullPathForFilename(path);
        countTexture(slot.key);
    } else {
        engine::log("%s function:%s line:%d", "Classes/lib/SSImageList.cpp", "addTexture", __LINE__);
    }
    // Pushed on failure as well: if image 1 of 3 fails, image 2 must still be found at index 2.
    m_textures.push_back(slot);
}

engine::Texture2D* SSImageList::getTexture(int n) const {
    if (n < 0 || static_cast<size_t>(n) >= m_textures.size()) return nullptr;
    return m_textures[static_cast<size_t>(n)].texture;
}

void SSImageList::removeAll() {
    // The member is empty before the first release, so code run by a release sees no half-emptied
    // list.
    std::vector<Slot> old;
    old.swap(m_textures);
    for (Slot& slot : old) {
        if (!slot.texture) continue;
        // Removal from the cache comes before the release, so the list's own reference keeps the
        // texture alive during the call.
        if (uncountTexture(slot.key)) engine::TextureCache::getInstance()->removeTexture(slot.texture);
        slot.texture->release();
    }
}

void SSImageList::setImagePathGenerator(ImagePathGenerator generator) {
    // Null never reaches s_generator, which addTexture calls unchecked.
    s_generator = generator ? generator : &SSImageList::defaultImagePathGenerator;
}

std::string SSImageList::defaultImagePathGenerator(const std::string& name, const std::string& directory) {
    if (directory.empty()) return name;
    const char last = directory.back();
    if (last == '/' || last == '\\') return directory + name;
    return directory + "/" + name;
}
