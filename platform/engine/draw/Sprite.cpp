/*
 * Keeps a vertex quad in step with a sprite's texture, rectangle, flips and colour. Successful
 * initialisation leads to the three-argument initWithTexture(); geometry changes go through
 * applyTextureRect() and colour changes through updateColor(). Rectangles are in points and are
 * stored with the pixels-per-point factor they were given at, so a flip can recompute the texture
 * coordinates without asking the director. Drawing only counts, and a sprite under a batch node
 * leaves the engine's counter alone.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Animation.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/AnimationFrame.h"
#include "engine/scene/Director.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/RenderState.h"
#include "engine/base/Log.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

namespace engine {

Sprite::Sprite() = default;
Sprite::~Sprite() { safeRelease(m_texture); }

Sprite* Sprite::create() {
    Sprite* s = new Sprite();
    return autoreleaseIfInit(s, s->init());
}
Sprite* Sprite::create(const std::string& file) {
    Sprite* s = new Sprite();
    return autoreleaseIfInit(s, s->initWithFile(file));
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* s = new Sprite();
    return autoreleaseIfInit(s, s->initWithFile(file, rect));
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* s = new Sprite();
    return autoreleaseIfInit(s, s->initWithTexture(texture));
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* s = new Sprite();
    return autoreleaseIfInit(s, s->initWithTexture(texture, rect));
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = new Sprite();
    return autoreleaseIfInit(s, s->initWithSpriteFrame(frame));
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* s = new Sprite();
    return autoreleaseIfInit(s, s->initWithSpriteFrameName(name));
}

// Uses the overload with a rectangle because the single-argument one returns false for a null
// texture, while a sprite without a texture is valid here.
bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    const Size s = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

// Flips and offsets are cleared before setTextureRect() because it reads them, and the texture is
// set before the rectangle because the coordinates are divided by its pixel size.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    m_opacityModifyRGB = true;
    m_blendFunc = BlendFunc();
    m_textureFlipX = m_textureFlipY = false;
    setAnchorPoint(Point(0.5f, 0.5f));
    m_offsetPosition = m_unflippedOffset = Point();
    m_quad = V3F_C4B_T2F_Quad();
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    setShaderProgram(ShaderCache::getInstance()->programForKey(GLProgram::kShader_PositionTextureColor));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) return false;
    return initWithTexture(t);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) return false;
    return initWithTexture(t, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // Applies the rectangle again with what initWithTexture() was not given: the frame's offset,
    // untrimmed size and own content scale.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the same texture again changes nothing, so a blend function chosen by the caller
    // survives it.
    if (texture == m_texture) return;
    assignRetained(m_texture, texture);
    const bool premultiplied = texture && texture->hasPremultipliedAlpha();
    // Premultiplied pixels already carry their alpha, so the source factor is one, and the flag
    // below makes updateColor() scale the vertex colour by opacity to match.
    m_blendFunc = premultiplied ? BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA} : BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    m_opacityModifyRGB = premultiplied || !texture;
    updateColor();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmed) {
    applyTextureRect(rect, rotated, untrimmed, Director::getInstance()->getContentScaleFactor());
}

// Scale and rotation are stored first because setTextureCoords() reads them, and the content size
// before the offset that depends on it. The rectangle is centred in the untrimmed size and then
// shifted: with untrimmed 100 by 80, rectangle 60 by 40 and offset (5, 0), the corner lands at
// (25, 20). Flipped in x the shift is negated and it lands at (15, 20).
void Sprite::applyTextureRect(const Rect& rect, bool rotated, const Size& untrimmed, float scale) {
    m_rectScale = scale;
    m_rectRotated = rotated;
    setContentSize(untrimmed);
    m_rect = rect;
    setTextureCoords(rect);
    Point rel = m_unflippedOffset;
    if (m_textureFlipX) rel.x = -rel.x;
    if (m_textureFlipY) rel.y = -rel.y;
    m_offsetPosition.x = rel.x + (m_contentSize.width - rect.size.width) / 2;
    m_offsetPosition.y = rel.y + (m_contentSize.height - rect.size.height) / 2;
    updateQuadVertices();
}

void Sprite::updateQuadVertices() {
    const float x1 = m_offsetPosition.x, y1 = m_offsetPosition.y;
    const float x2 = x1 + m_rect.size.width, y2 = y1 + m_rect.size.height;
    m_quad.bl.vertices = Vertex3F{x1, y1, 0};
    m_quad.br.vertices = Vertex3F{x2, y1, 0};
    m_quad.tl.vertices = Vertex3F{x1, y2, 0};
    m_quad.tr.vertices = Vertex3F{x2, y2, 0};
}

// Converts points to pixels, then to fractions of the texture; without a texture the old
// coordinates stay. A rectangle at (10, 20) sized 30 by 40 with scale 2 in a 200 by 200 texture
// gives left 0.1, right 0.4, top 0.2 and bottom 0.6.
void Sprite::setTextureCoords(const Rect& r) {
    if (!m_texture) return;
    const float s = m_rectScale;
    const Rect px(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
    const float W = static_cast<float>(m_texture->getPixelsWide()), H = static_cast<float>(m_texture->getPixelsHigh());
    float left, right, top, bottom;
    // The rectangle's size is the upright one, but the image lies on its side in the texture, so
    // height runs across and width runs down. At the origin of a 100 by 100 texture, 60 by 20
    // pixels give right 0.2 and bottom 0.6. For the same reason a horizontal flip swaps top and
    // bottom here.
    if (m_rectRotated) {
        left = px.origin.x / W;
        right = (px.origin.x + px.size.height) / W;
        top = px.origin.y / H;
        bottom = (px.origin.y + px.size.width) / H;
        if (m_textureFlipX) std::swap(top, bottom);
        if (m_textureFlipY) std::swap(left, right);
        m_quad.bl.texCoords = Tex2F{left, top};
        m_quad.br.texCoords = Tex2F{left, bottom};
        m_quad.tl.texCoords = Tex2F{right, top};
        m_quad.tr.texCoords = Tex2F{right, bottom};
    } else {
        left = px.origin.x / W;
        right = (px.origin.x + px.size.width) / W;
        top = px.origin.y / H;
        bottom = (px.origin.y + px.size.height) / H;
        if (m_textureFlipX) std::swap(left, right);
        if (m_textureFlipY) std::swap(top, bottom);
        m_quad.bl.texCoords = Tex2F{left, bottom};
        m_quad.br.texCoords = Tex2F{right, bottom};
        m_quad.tl.texCoords = Tex2F{left, top};
        m_quad.tr.texCoords = Tex2F{right, top};
    }
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite::setDisplayFrame: null frame");
        return;
    }
    // Must be set before applyTextureRect(), which builds the quad's position from it.
    m_unflippedOffset = frame->getOffset();
    Texture2D* t = frame->getTexture();
    if (t != m_texture) setTexture(t);
    m_rectRotated = frame->isRotated();
    // In the frame's own pixels, whatever the factor now.
    applyTextureRect(frame->getRect(), m_rectRotated, frame->getOriginalSize(), frame->getContentScale());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    return frame->getRect().equals(m_rect) && frame->getTexture() == m_texture &&
           frame->getOffset().equals(m_unflippedOffset);
}

SpriteFrame* Sprite::displayFrame() {
    const float s = Director::getInstance()->getContentScaleFactor();
    const Rect px(m_rect.origin.x * s, m_rect.origin.y * s, m_rect.size.width * s, m_rect.size.height * s);
    return SpriteFrame::createWithTexture(m_texture, px, m_rectRotated, m_unflippedOffset * s, m_contentSize * s);
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& name, int index) {
    Animation* a = AnimationCache::getInstance()->animationByName(name);
    // An unknown animation or an index out of range is logged and leaves the shown frame as it is.
    if (!a || index < 0 || static_cast<unsigned int>(index) >= a->getFrames()->count()) {
        log("Sprite: no frame %d in animation '%s'", index, name.c_str());
        return;
    }
    AnimationFrame* f = static_cast<AnimationFrame*>(a->getFrames()->objectAtIndex(index));
    setDisplayFrame(f->getSpriteFrame());
}

// Reapplies the stored rectangle with its stored scale, so a content scale factor changed since
// then does not shift the texture coordinates. The quad's positions and texture coordinates are
// rewritten, which drops edits made to them through getQuad().
void Sprite::setFlipX(bool flip) {
    if (m_textureFlipX == flip) return;
    m_textureFlipX = flip;
    applyTextureRect(m_rect, m_rectRotated, m_contentSize, m_rectScale);
}

void Sprite::setFlipY(bool flip) {
    if (m_textureFlipY == flip) return;
    m_textureFlipY = flip;
    applyTextureRect(m_rect, m_rectRotated, m_contentSize, m_rectScale);
}

// With the flag on, each channel is scaled by the opacity in integer arithmetic: red 200 at
// opacity 128 becomes 100. Alpha itself is unchanged, and the four corners get the same colour.
void Sprite::updateColor() {
    Color4BVertex c{m_rgba.displayedColor.r, m_rgba.displayedColor.g, m_rgba.displayedColor.b, m_rgba.displayedOpacity};
    if (m_opacityModifyRGB) {
        c.r = static_cast<unsigned char>(c.r * c.a / 255);
        c.g = static_cast<unsigned char>(c.g * c.a / 255);
        c.b = static_cast<unsigned char>(c.b * c.a / 255);
    }
    m_quad.bl.colors = m_quad.br.colors = m_quad.tl.colors = m_quad.tr.colors = c;
}

// The base call comes first here and in the next three overrides, because updateColor() reads the
// displayed values kept in m_rgba.
void Sprite::setColor(const Color3B& c) {
    NodeRGBA::setColor(c);
    updateColor();
}
void Sprite::setOpacity(unsigned char o) {
    NodeRGBA::setOpacity(o);
    updateColor();
}
void Sprite::updateDisplayedColor(const Color3B& p) {
    NodeRGBA::updateDisplayedColor(p);
    updateColor();
}
void Sprite::updateDisplayedOpacity(unsigned char p) {
    NodeRGBA::updateDisplayedOpacity(p);
    updateColor();
}
void Sprite::setOpacityModifyRGB(bool on) {
    m_opacityModifyRGB = on;
    updateColor();
}

void Sprite::draw() {
    ++m_drawCount;
    if (!isBatched()) RenderState::getInstance()->addDraws(1);
}

// Climbs through sprite parents until something else decides. For a sprite B in a sprite A in a
// batch node, B's parent is a sprite, so the walk moves to A, whose parent is the batch, and
// returns true. A parent of another kind ends it with false, even if a batch node sits higher up.
bool Sprite::isBatched() const {
    // Asked at every draw: type tests only where the batch node's own mark does not answer.
    for (const Sprite* s = this;;) {
        Node* p = s->m_parent;
        if (!p) return false;
        // p is not null here, so an unset m_batchNode cannot match.
        if (p == s->m_batchNode) return true;
        // No batch node is a sprite: a sprite in a sprite is batched when its parent is.
        if (const Sprite* parent = dynamic_cast<const Sprite*>(p)) {
            s = parent;
            continue;
        }
        return dynamic_cast<SpriteBatchNode*>(p) != nullptr;
    }
}

}  // namespace engine
