/*
 * Turns the names in a layout into sprite frames, textures and animations held by the engine's
 * shared caches, and keeps its own record of what was attempted. A frame request goes through the
 * sheet check when a sheet is named and through the texture lookup when it is a lone picture.
 * Clearing empties the records but not the caches, so a name that failed before is attempted again
 * afterwards.
 */
#include "engine/layout/LayoutResources.h"

#include "engine/draw/AnimationCache.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

namespace engine {

void LayoutResources::clear() {
    m_sheets.clear();
    m_triedSheets.clear();
    m_triedAnimationFiles.clear();
    m_missingTextures.clear();
}

bool LayoutResources::ensureSheet(const std::string& sheet) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The insert succeeds for a new name only, so a repeat skips the load. The cache check below
    // decides the result, which also accepts a sheet that was loaded elsewhere.
    if (m_triedSheets.insert(sheet).second) cache->addSpriteFramesWithFile(sheet);
    if (!cache->isSheetLoaded(sheet)) return false;
    m_sheets.insert(sheet);
    return true;
}

SpriteFrame* LayoutResources::spriteFrame(const std::string& sheet, const std::string& file) {
    if (file.empty()) return nullptr;
    if (sheet.empty()) {
        Texture2D* t = texture(file);
        return t ? SpriteFrame::createWithTexture(t, Rect(Point(), t->getContentSize())) : nullptr;
    }
    if (!ensureSheet(sheet)) return nullptr;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    return cache->hasSpriteFrame(file) ? cache->spriteFrameByName(file) : nullptr;
}

Texture2D* LayoutResources::texture(const std::string& file) {
    if (file.empty()) return nullptr;
    // The texture cache does not remember a failed load; this does.
    if (m_missingTextures.count(file)) return nullptr;
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) m_missingTextures.insert(file);
    return t;
}

Animation* LayoutResources::animation(const std::string& file, const std::string& name) {
    if (name.empty()) return nullptr;
    AnimationCache* cache = AnimationCache::getInstance();
    // With an empty file name nothing is loaded, yet the lookup below can still find an animation
    // that is already in the cache.
    if (!file.empty() && m_triedAnimationFiles.insert(file).second) cache->addAnimationsWithFile(file);
    return cache->animationByName(name);
}

}  // namespace engine
