#pragma once
// A texture as headless state: its size in pixels and, through the director's content scale factor
// at the time it is asked, in points. Image files are read whole (so that a damaged one is found where
// it is loaded) and kept for their size only.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    // Zero or negative sizes are refused (null).
    static Texture2D* create(unsigned int pixelsWide, unsigned int pixelsHigh);
    bool initWithSize(unsigned int pixelsWide, unsigned int pixelsHigh);
    // Reads a PNG whole; false (with a log line) for a missing or damaged file, a damaged one also
    // noted on the engine's record of files it could not use (UnusableFiles).
    bool initWithPNGFile(const std::string& path);

    unsigned int getPixelsWide() const { return m_pixelsWide; }
    unsigned int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSizeInPixels() const { return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh)); }
    // In points at the factor in force now: the same texture is half as large at 2 as at 1.
    Size getContentSize() const;
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    void setPremultipliedAlpha(bool on) { m_premultiplied = on; }
    unsigned int getName() const { return m_name; }
    const std::string& getPath() const { return m_path; }
    void setAntiAliasTexParameters() {}
    void setAliasTexParameters() {}

private:
    // Every row decoded and the end's checksums checked. present says whether the file was there;
    // why what is wrong with one that was.
    static bool readWholePNG(const std::string& path, unsigned int& width, unsigned int& height, bool& present,
                             std::string& why);

    unsigned int m_pixelsWide = 0, m_pixelsHigh = 0;
    bool m_premultiplied = false;
    unsigned int m_name = 0;
    std::string m_path;
};

}  // namespace engine
