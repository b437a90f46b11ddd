#pragma once
// The pictures, sheets and animations a layout names, looked up for the node builder and for
// the timelines. Whatever is missing comes back null and reading goes on; each name is tried
// once per instance, so a picture used fifty times costs one failed load and one log line.
#include <set>
#include <string>

namespace engine {

class Animation;
class SpriteFrame;
class Texture2D;

class LayoutResources {
public:
    // A frame of a sheet (the sheet is added to the frame cache on first use), or the whole
    // picture `file` when the sheet is empty.
    SpriteFrame* spriteFrame(const std::string& sheet, const std::string& file);
    Texture2D* texture(const std::string& file);
    // An animation of an animation file (added to the animation cache on first use).
    Animation* animation(const std::string& file, const std::string& name);

    // The sheets that are in the frame cache because something named them here, by their names
    // as written in the layout, sorted.
    const std::set<std::string>& loadedSpriteSheets() const { return m_sheets; }
    void clear();

private:
    bool ensureSheet(const std::string& sheet);

    std::set<std::string> m_sheets;
    std::set<std::string> m_triedSheets;
    std::set<std::string> m_triedAnimationFiles;
    std::set<std::string> m_missingTextures;
};

}  // namespace engine
