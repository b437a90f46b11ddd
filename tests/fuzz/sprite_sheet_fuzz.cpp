// Sprite-sheet property lists put into the frame cache over a real (blank) texture.
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Texture2D* texture = [] {
        fuzzsupport::tempDir();
        engine::Texture2D* t = engine::Texture2D::create(64, 64);
        // The static pointer serves every later input, so the texture needs a reference of its own
        // to outlive the call that made it.
        t->retain();
        return t;
    }();
    const std::string path = fuzzsupport::writeInput("sheet.plist", data, size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (engine::Dictionary* sheet = engine::FileUtils::getInstance()->createDictionaryWithContentsOfFile(path))
        cache->addSpriteFramesWithDictionary(sheet, texture, "sheet.plist");
    // The same bytes go in again by path, now with no texture handed over and over whatever frames
    // the dictionary pass left.
    cache->addSpriteFramesWithFile(path);
    // Drops the shared cache so one input's frames cannot affect the next.
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    fuzzsupport::endFrame();
    return 0;
}
