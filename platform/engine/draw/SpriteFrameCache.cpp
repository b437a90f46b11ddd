/*
 * Turns property-list sheets into named sprite frames and hands them out by name or alias. The
 * file loaders find the sheet and its texture, then pass both to addSpriteFramesWithDictionary,
 * which reads the layout for the sheet's format. Three maps work together: m_frames owns one
 * reference per frame, m_aliases leads from another name to a frame name, and m_sheets remembers
 * which names a sheet brought, both to skip a second load and to undo the first.
 */
#include "engine/draw/SpriteFrameCache.h"

#include <cmath>

#include "engine/base/Array.h"
#include "engine/device/FileUtils.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/device/MissingFiles.h"
#include "engine/device/PlistValues.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

namespace engine {

namespace {
SpriteFrameCache* s_cache = nullptr;

// Keeps the trailing slash so that a file name can be appended directly: "a/b/c.plist" gives
// "a/b/", and a path without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_cache) s_cache = new SpriteFrameCache();
    return s_cache;
}

// getInstance builds a fresh cache after this, so frames and sheets have to be added again.
void SpriteFrameCache::purgeSharedSpriteFrameCache() { safeRelease(s_cache); }

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (plist.empty() || isSheetLoaded(plist)) return;
    FileUtils* fu = FileUtils::getInstance();
    const std::string full = fu->fullPathForFilename(plist);
    Dictionary* sheet = fu->createDictionaryWithContentsOfFile(full);
    if (!sheet) {
        log("SpriteFrameCache: cannot read sheet %s", plist.c_str());
        return;
    }
    std::string textureName = PlistValues::text(PlistValues::dict(sheet, "metadata"), "textureFileName");
    if (textureName.empty()) {
        textureName = plist;
        // Swaps the extension: "ui/menu.plist" becomes "ui/menu.png".
        const size_t dot = textureName.find_last_of('.');
        if (dot != std::string::npos) textureName.erase(dot);
        textureName += ".png";
        // Beside the sheet, as the sheet's own name already carries its folder.
    } else if (!fu->isAbsolutePath(textureName)) {
        // Built from the resolved path, so the image is sought in the folder where the sheet was
        // really found.
        textureName = directoryOf(full) + textureName;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        log("SpriteFrameCache: cannot load the image of sheet %s", plist.c_str());
        return;
    }
    // The sheet is registered under the name as passed in, not its full path; isSheetLoaded and
    // removeSpriteFramesFromFile need that same spelling.
    addSpriteFramesWithDictionary(sheet, texture, plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        log("SpriteFrameCache: cannot load %s", textureFile.c_str());
        return;
    }
    addSpriteFramesWithFile(plist, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (plist.empty() || !texture || isSheetLoaded(plist)) return;
    FileUtils* fu = FileUtils::getInstance();
    Dictionary* sheet = fu->createDictionaryWithContentsOfFile(fu->fullPathForFilename(plist));
    if (!sheet) {
        log("SpriteFrameCache: cannot read sheet %s", plist.c_str());
        return;
    }
    addSpriteFramesWithDictionary(sheet, texture, plist);
}

int SpriteFrameCache::addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture, const std::string& sheetName) {
    Dictionary* frames = PlistValues::dict(sheet, "frames");
    if (!frames || !texture) {
        log("SpriteFrameCache: sheet %s has no frames", sheetName.c_str());
        return 0;
    }
    const float formatNumber = PlistValues::number(PlistValues::dict(sheet, "metadata"), "format", 0);
    // The range is tested before the cast because converting a float that does not fit an int is
    // undefined. A fraction is cut off, so 2.5 counts as 2, and a sheet without a format counts as
    // 0.
    const int format = formatNumber >= 0 && formatNumber <= 3 ? static_cast<int>(formatNumber) : -1;
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet %s has unknown format %d", sheetName.c_str(), format);
        return 0;
    }
    // Registered only after the checks above, so a rejected sheet can be tried again. The
    // reference stays valid through the loop, as nothing there changes m_sheets.
    std::vector<std::string>& names = m_sheets[sheetName];
    int added = 0;
    for (const auto& entry : *frames) {
        Dictionary* f = dynamic_cast<Dictionary*>(entry.second);
        if (!f) continue;
        const std::string& name = entry.first;
        // A skipped name is not listed under this sheet either. If sheets A and B both bring "x",
        // A's frame stays and removing B does not touch it.
        if (m_frames.count(name)) continue;  // the first sheet that brings a name keeps it
        SpriteFrame* frame = nullptr;
        if (format == 0) {
            const float x = PlistValues::number(f, "x"), y = PlistValues::number(f, "y");
            const float w = PlistValues::number(f, "width"), h = PlistValues::number(f, "height");
            const float ox = PlistValues::number(f, "offsetX"), oy = PlistValues::number(f, "offsetY");
            float ow = std::fabs(PlistValues::number(f, "originalWidth"));
            float oh = std::fabs(PlistValues::number(f, "originalHeight"));
            // If either side is zero, both are replaced by the frame's own size, which treats it
            // as untrimmed.
            if (ow == 0 || oh == 0) { ow = w; oh = h; }
            frame = SpriteFrame::createWithTexture(texture, Rect(x, y, w, h), false, Point(ox, oy), Size(ow, oh));
        } else if (format == 1 || format == 2) {
            const Rect r = rectFromString(PlistValues::text(f, "frame"));
            // Format 1 has no rotation: the flag is read for format 2 only.
            const bool rotated = format == 2 && PlistValues::boolean(f, "rotated");
            Size src = sizeFromString(PlistValues::text(f, "sourceSize"));
            if (src.width == 0 || src.height == 0) src = r.size;
            frame = SpriteFrame::createWithTexture(texture, r, rotated, pointFromString(PlistValues::text(f, "offset")), src);
        } else {
            const Size sz = sizeFromString(PlistValues::text(f, "spriteSize"));
            const Rect tr = rectFromString(PlistValues::text(f, "textureRect"));
            Size src = sizeFromString(PlistValues::text(f, "spriteSourceSize"));
            // Only the position comes from textureRect; the size is taken from spriteSize.
            const Rect r(tr.origin.x, tr.origin.y, sz.width, sz.height);
            if (src.width == 0 || src.height == 0) src = r.size;
            frame = SpriteFrame::createWithTexture(texture, r, PlistValues::boolean(f, "textureRotated"),
                                                   pointFromString(PlistValues::text(f, "spriteOffset")), src);
            // An alias points to the frame's name, not to the frame, so it holds no reference. If
            // an alias is given twice, the later one wins.
            if (Array* aliases = dynamic_cast<Array*>(f->objectForKey("aliases")))
                for (Object* a : aliases->objects())
                    if (!PlistValues::asText(a).empty()) m_aliases[PlistValues::asText(a)] = name;
        }
        if (!frame) continue;
        // createWithTexture returns an autoreleased frame; this reference is the one the cache
        // keeps and the remove functions give back.
        frame->retain();
        m_frames[name] = frame;
        names.push_back(name);
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // Retained before the old frame is released, so adding the same frame again under its name
    // cannot destroy it. Unlike a sheet, this call replaces an existing frame.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        // Real frame names win over aliases, and an alias is followed one step only. The caller
        // gets a borrowed pointer and must retain it to keep it past a removal.
        auto alias = m_aliases.find(name);
        if (alias != m_aliases.end()) it = m_frames.find(alias->second);
    }
    if (it == m_frames.end()) {
        log("SpriteFrameCache: frame '%s' not found", name.c_str());
        MissingFiles::noteFrame(name);
        return nullptr;
    }
    return it->second;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    if (m_frames.count(name) != 0 || m_aliases.count(name) != 0) return true;
    // A check that finds nothing is a frame the content lacks, as much as a failed fetch.
    MissingFiles::noteFrame(name);
    return false;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto alias = m_aliases.find(name);
    // The key is a copy because erasing the alias destroys the string it would refer to.
    const std::string key = alias != m_aliases.end() ? alias->second : name;
    if (alias != m_aliases.end()) m_aliases.erase(alias);
    auto it = m_frames.find(key);
    if (it == m_frames.end()) return;
    SpriteFrame* f = it->second;
    m_frames.erase(it);
    f->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_sheets.find(plist);
    if (it == m_sheets.end()) return;
    std::vector<std::string> names;
    // The names are moved out first, since erasing the sheet's entry destroys its list. With the
    // entry gone, the sheet can be loaded again.
    names.swap(it->second);
    m_sheets.erase(it);
    for (const std::string& n : names) removeSpriteFrameByName(n);
    // Sweeps out aliases whose frame no longer exists.
    for (auto a = m_aliases.begin(); a != m_aliases.end();) {
        if (!m_frames.count(a->second)) a = m_aliases.erase(a);
        else ++a;
    }
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // getTexture resolves a frame that so far knows only its file name, so such a frame can
        // match too.
        if (it->second->getTexture() == texture) {
            SpriteFrame* f = it->second;
            it = m_frames.erase(it);
            f->release();
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 is the cache's own reference. Frames retain their texture, so dropping
        // unused frames before calling TextureCache::removeUnusedTextures lets more textures go.
        if (it->second->retainCount() == 1) {
            SpriteFrame* f = it->second;
            it = m_frames.erase(it);
            f->release();
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // Swapped out first, so the cache is already empty while the frames are being released.
    std::map<std::string, SpriteFrame*> old;
    old.swap(m_frames);
    for (auto& kv : old) kv.second->release();
    m_aliases.clear();
    m_sheets.clear();
}

}  // namespace engine
