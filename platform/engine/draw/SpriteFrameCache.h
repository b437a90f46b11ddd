#pragma once
// Sprite frames by name, filled from property-list sheets (formats 0 to 3) and removable per sheet.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

class SpriteFrameCache : public Object {
public:
    static SpriteFrameCache* getInstance();
    static SpriteFrameCache* sharedSpriteFrameCache() { return getInstance(); }
    static void purgeSharedSpriteFrameCache();

    // The texture is the sheet's own ("metadata"/"textureFileName", else the sheet name with .png),
    // looked up beside the sheet. A missing sheet, a malformed one or a missing image adds nothing.
    // A sheet already added is not read again.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Adds the frames of an already parsed sheet; returns the number added.
    int addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture, const std::string& sheetName = "");
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (with a log line) when no frame of that name or alias exists.
    SpriteFrame* spriteFrameByName(const std::string& name);
    // A name found by neither lookup is noted as missing.
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that the sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    bool isSheetLoaded(const std::string& plist) const { return m_sheets.count(plist) != 0; }
    size_t count() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache() override;

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::string> m_aliases;
    std::map<std::string, std::vector<std::string>> m_sheets;  // sheet -> frame names
};

}  // namespace engine
