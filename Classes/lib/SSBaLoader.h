#pragma once
// The process-wide cache of unit animation files, loaded by name from "battle/sss/" (NAME.ssba)
// with their textures. A cached file stays until releaseInstance(). Main thread only.
#include <string>

namespace engine {
class Dictionary;
}
class SSData;
class SSImageList;
class SSPlayer;

class SSBaLoader {
public:
    static SSBaLoader* getInstance();
    // Drops the cache: every file's bytes freed, every image list released.
    static void releaseInstance();

    // Name to SSManagedImageData.
    engine::Dictionary* getData() const { return m_cache; }

    // The cached file, loaded on first use. False (both null) when the file is missing or damaged;
    // such a name is not cached.
    bool getWithSSBaName(const std::string& name, const SSData** data, SSImageList** images);
    // A new player (loop 0) on the cached file; null when there is none.
    SSPlayer* getSSPlayerInstance(const std::string& name);
    SSImageList* getSSImageListInstance(const std::string& name);
    // Cached, or the file exists under "battle/sss/" now: an uncached name is asked of the file
    // every time, since a clean-up may have removed it.
    bool isSSBaExist(const std::string& name);

    // Different for every loader made: what a caller kept from an earlier one is gone.
    unsigned int getGeneration() const { return m_generation; }

    static const char* const kDirectory;  // "battle/sss/"

private:
    SSBaLoader();
    ~SSBaLoader();
    SSBaLoader(const SSBaLoader&) = delete;
    SSBaLoader& operator=(const SSBaLoader&) = delete;

    engine::Dictionary* m_cache;
    unsigned int m_generation;
};
