#pragma once
// A rectangle of a texture, with the trimming offset and untrimmed size of the image it came from.
// Rectangles are in points; the pixel forms follow the content scale factor.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Object {
public:
    ~SpriteFrame() override;
    // Rect in points; the texture is loaded on first use. Null for an empty name.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* create(const std::string& textureFile, const Rect& rectInPixels, bool rotated,
                               const Point& offsetInPixels, const Size& originalSizeInPixels);
    // Null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Point& offsetInPixels, const Size& originalSizeInPixels);
    SpriteFrame* clone() const;

    // Null when the image cannot be loaded.
    Texture2D* getTexture();
    void setTexture(Texture2D* texture);
    const std::string& getTextureFilename() const { return m_textureFilename; }
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& r);
    const Rect& getRectInPixels() const { return m_rectInPixels; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool r) { m_rotated = r; }
    const Point& getOffset() const { return m_offset; }
    const Point& getOffsetInPixels() const { return m_offsetInPixels; }
    const Size& getOriginalSize() const { return m_originalSize; }
    const Size& getOriginalSizeInPixels() const { return m_originalSizeInPixels; }
    // The content scale factor its points were made at: pixels per point.
    float getContentScale() const { return m_scale; }

private:
    void setPixels(const Rect& rectPx, bool rotated, const Point& offsetPx, const Size& originalPx);

    Texture2D* m_texture = nullptr;
    std::string m_textureFilename;
    Rect m_rect, m_rectInPixels;
    bool m_rotated = false;
    Point m_offset, m_offsetInPixels;
    Size m_originalSize, m_originalSizeInPixels;
    float m_scale = 1;
};

}  // namespace engine
