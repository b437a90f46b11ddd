#pragma once
// The textures an animation file names, in image-number order. An image that cannot be loaded
// keeps its place (getTexture answers null there), so later image numbers stay right.
//
// Textures are loaded through the engine's texture cache and counted with the texture-atlas
// manager under their cache key (the full path); emptying the list gives its counts back and takes
// a texture out of the cache only when no other user still counts it. Without a manager (before
// the application sets it up) a texture leaves the cache with the list.
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {
class Texture2D;
}
class SSData;

class SSImageList : public engine::Object {
public:
    ~SSImageList() override;
    typedef std::string (*ImagePathGenerator)(const std::string& name, const std::string& directory);

    static SSImageList* create();
    static SSImageList* create(const SSData* data, const std::string& directory);
    // names: a null-terminated list.
    static SSImageList* create(const char* const* names, const std::string& directory);

    bool init();
    // Each first empties the list.
    bool init(const SSData* data, const std::string& directory);
    bool init(const char* const* names, const std::string& directory);

    // Appends the texture of that image (null in its place when it cannot be loaded).
    void addTexture(const std::string& name, const std::string& directory);
    // Null when n is not below the count or the image failed to load.
    engine::Texture2D* getTexture(int n) const;
    unsigned int count() const { return static_cast<unsigned int>(m_textures.size()); }
    void removeAll();

    // Process-wide; null puts the default back.
    static void setImagePathGenerator(ImagePathGenerator generator);
    // directory + "/" + name; no slash added when the directory is empty or ends in "/" or "\\".
    static std::string defaultImagePathGenerator(const std::string& name, const std::string& directory);

private:
    struct Slot {
        engine::Texture2D* texture = nullptr;
        std::string key;
    };
    std::vector<Slot> m_textures;
};
