/*
 * Loads each image once and shares the resulting texture among its users. addImage keys textures
 * by resolved path, so different spellings that resolve alike meet in one entry, while addTexture
 * stores its key exactly as given. Returned pointers are borrowed: the map owns one reference per
 * entry, and callers retain what they need to outlive a removal.
 */
#include "engine/draw/TextureCache.h"

#include "engine/device/FileUtils.h"
#include "engine/draw/Texture2D.h"

namespace engine {

namespace {
TextureCache* s_cache = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!s_cache) s_cache = new TextureCache();
    return s_cache;
}

void TextureCache::purgeSharedTextureCache() { safeRelease(s_cache); }

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = keyFor(path);
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    Texture2D* t = new Texture2D();
    if (!t->initWithPNGFile(key)) {
        // Failures are not remembered, so a later call reads the file again.
        t->release();
        return nullptr;
    }
    // The reference from new becomes the cache's own, hence no retain here.
    m_textures[key] = t;
    return t;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return;
    // Retaining first keeps the texture alive when it replaces itself.
    texture->retain();
    auto it = m_textures.find(key);
    if (it != m_textures.end()) {
        it->second->release();
        it->second = texture;
    } else {
        m_textures[key] = texture;
    }
}

Texture2D* TextureCache::textureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    // The key as given comes first, for addTexture entries; the resolved path then finds images
    // loaded by addImage.
    it = m_textures.find(keyFor(key));
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            m_textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (Texture2D* t = textureForKey(key)) removeTexture(t);
}

// Textures retained elsewhere live on, but a later addImage of the same path makes a new object,
// and SpriteBatchNode compares textures by pointer.
void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> old;
    old.swap(m_textures);
    for (auto& kv : old) kv.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->retainCount() == 1) {
            Texture2D* t = it->second;
            it = m_textures.erase(it);
            t->release();
        } else {
            ++it;
        }
    }
}

std::vector<std::string> TextureCache::keys() const {
    std::vector<std::string> out;
    for (auto& kv : m_textures) out.push_back(kv.first);
    return out;
}

}  // namespace engine
