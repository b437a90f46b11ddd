#pragma once
// Textures by the full path of their image (or by a key given with addTexture).
// The cache holds one reference; "unused" means nobody else holds one.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Texture2D;

class TextureCache : public Object {
public:
    static TextureCache* getInstance();
    static TextureCache* sharedTextureCache() { return getInstance(); }
    static void purgeSharedTextureCache();

    // The cached texture, or a newly loaded one; null when the image cannot be read.
    Texture2D* addImage(const std::string& path);
    // Stores a texture made in code under a key (retained); replaces an older one.
    void addTexture(Texture2D* texture, const std::string& key);
    Texture2D* textureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    void removeUnusedTextures();
    // After a lost GL context; headless, only counted.
    void reloadAllTextures() { ++m_reloads; }
    unsigned int reloadCount() const { return m_reloads; }
    size_t count() const { return m_textures.size(); }
    std::vector<std::string> keys() const;

private:
    TextureCache() = default;
    ~TextureCache() override;
    std::string keyFor(const std::string& path) const;
    std::map<std::string, Texture2D*> m_textures;
    unsigned int m_reloads = 0;
};

}  // namespace engine
