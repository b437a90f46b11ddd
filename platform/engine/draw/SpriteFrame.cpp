/*
 * Describes a piece of a texture in both pixels and points. The create functions end in setPixels,
 * which stores both forms along with the factor used, so they still agree if the director's factor
 * changes later. A frame made from a file name has no texture until getTexture asks TextureCache
 * for it, while one made from a texture retains it from the start.
 */
#include "engine/draw/SpriteFrame.h"

#include "engine/scene/Director.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

namespace engine {

namespace {
float scale() { return Director::getInstance()->getContentScaleFactor(); }
Rect toPixels(const Rect& r) {
    const float s = scale();
    return Rect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}
}  // namespace

SpriteFrame::~SpriteFrame() { safeRelease(m_texture); }

void SpriteFrame::setPixels(const Rect& px, bool rotated, const Point& offPx, const Size& origPx) {
    // Read once, so that all the point values share one factor: at 2, a width of 100 pixels is
    // stored as 50 points.
    const float s = scale();
    m_scale = s;
    m_rectInPixels = px;
    m_rect = Rect(px.origin.x / s, px.origin.y / s, px.size.width / s, px.size.height / s);
    m_rotated = rotated;
    m_offsetInPixels = offPx;
    m_offset = offPx / s;
    m_originalSizeInPixels = origPx;
    m_originalSize = Size(origPx.width / s, origPx.height / s);
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    const Rect px = toPixels(rect);
    // A plain rectangle has nothing trimmed, so its offset is zero and its original size is its
    // own.
    return create(file, px, false, Point(), px.size);
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& px, bool rotated, const Point& off, const Size& orig) {
    if (file.empty()) return nullptr;
    SpriteFrame* f = new SpriteFrame();
    f->m_textureFilename = file;
    f->setPixels(px, rotated, off, orig);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    const Rect px = toPixels(rect);
    return createWithTexture(texture, px, false, Point(), px.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& px, bool rotated, const Point& off,
                                            const Size& orig) {
    if (!texture) return nullptr;
    SpriteFrame* f = new SpriteFrame();
    assignRetained(f->m_texture, texture);
    f->setPixels(px, rotated, off, orig);
    f->autorelease();
    return f;
}

// The copy holds its own reference to the same texture and its own rectangles, so setRect on one
// leaves the other alone.
SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* f = new SpriteFrame();
    assignRetained(f->m_texture, m_texture);
    f->m_textureFilename = m_textureFilename;
    f->m_rect = m_rect;
    f->m_rectInPixels = m_rectInPixels;
    f->m_rotated = m_rotated;
    f->m_offset = m_offset;
    f->m_offsetInPixels = m_offsetInPixels;
    f->m_originalSize = m_originalSize;
    f->m_originalSizeInPixels = m_originalSizeInPixels;
    f->m_scale = m_scale;
    f->autorelease();
    return f;
}

Texture2D* SpriteFrame::getTexture() {
    // A failed load leaves m_texture null, so the next call tries again.
    if (!m_texture && !m_textureFilename.empty()) assignRetained(m_texture, TextureCache::getInstance()->addImage(m_textureFilename));
    return m_texture;
}

void SpriteFrame::setTexture(Texture2D* texture) { assignRetained(m_texture, texture); }

void SpriteFrame::setRect(const Rect& r) {
    // The offset and original size keep the factor they were made at.
    m_rect = r;
    // Uses the stored factor, not the director's current one: a frame made at 2 turns 30 points
    // into 60 pixels even if the director is now at 1.
    m_rectInPixels = Rect(r.origin.x * m_scale, r.origin.y * m_scale, r.size.width * m_scale, r.size.height * m_scale);
}

}  // namespace engine
