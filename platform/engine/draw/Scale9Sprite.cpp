/*
 * Holds the image, source rectangle, cap insets and sizes of a stretchable sprite; draw() only
 * counts one draw when a texture is set. The create functions go through make(), and the init
 * functions that take an image end in setImage(), which resets sizes and insets together.
 * Afterwards the content size and the preferred size move as one, while the original size stays
 * that of the source rectangle and is what the insets are measured against.
 */
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/RenderState.h"

#include "engine/base/Log.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Runs the given initialiser on a new sprite. On failure the object is deleted directly, as it has
// not been autoreleased yet, and the caller gets null.
template <typename F>
Scale9Sprite* make(F init) {
    Scale9Sprite* s = new Scale9Sprite();
    if (!init(s)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_rgba.cascadeColor = m_rgba.cascadeOpacity = true;
}

Scale9Sprite::~Scale9Sprite() {
    safeRelease(m_texture);
    safeRelease(m_spriteFrame);
}

Scale9Sprite* Scale9Sprite::create() { return make([](Scale9Sprite* s) { return s->init(); }); }
Scale9Sprite* Scale9Sprite::create(const std::string& f) { return make([&](Scale9Sprite* s) { return s->initWithFile(f); }); }
Scale9Sprite* Scale9Sprite::create(const std::string& f, const Rect& r) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(f, r, Rect()); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& f, const Rect& r, const Rect& i) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(f, r, i); });
}
Scale9Sprite* Scale9Sprite::create(const Rect& i, const std::string& f) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(f, Rect(), i); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* fr) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(fr, Rect()); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* fr, const Rect& i) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(fr, i); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& n) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(n, Rect()); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& n, const Rect& i) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(n, i); });
}

bool Scale9Sprite::init() { return true; }

bool Scale9Sprite::initWithFile(const std::string& file) { return initWithFile(file, Rect(), Rect()); }

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& insets) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        log("Scale9Sprite: cannot load %s", file.c_str());
        return false;
    }
    return setImage(t, rect, insets, nullptr);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& insets) {
    if (!frame) return false;
    return setImage(frame->getTexture(), frame->getRect(), insets, frame);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& insets) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name), insets);
}

bool Scale9Sprite::initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, const Rect& insets) {
    if (!batch || !batch->getTexture()) return false;
    return setImage(batch->getTexture(), rect, insets, nullptr);
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // setImage() overwrites the preferred size with the new image's, so the old one is copied
    // first and put back below. The inset rectangle is carried over, but the margins are worked
    // out anew from the new frame's size.
    const Size keep = m_preferredSize;
    const Rect insets = m_capInsets;
    if (!setImage(frame->getTexture(), frame->getRect(), insets, frame)) return false;
    if (keep.width > 0 || keep.height > 0) setPreferredSize(keep);
    return true;
}

bool Scale9Sprite::setImage(Texture2D* texture, const Rect& rect, const Rect& insets, SpriteFrame* frame) {
    assignRetained(m_texture, texture);
    assignRetained(m_spriteFrame, frame);
    Rect r = rect;
    // An empty rectangle selects the whole texture, or a zero size without one.
    if (r.size.width <= 0 || r.size.height <= 0) {
        const Size whole = texture ? texture->getContentSize() : Size();
        r = Rect(0, 0, whole.width, whole.height);
    }
    m_spriteRect = r;
    // The frame's own scale applies only while its rectangle is used unchanged; otherwise the
    // director's current factor does.
    m_spriteRectScale = frame && r.equals(rect) ? frame->getContentScale() : Director::getInstance()->getContentScaleFactor();
    m_originalSize = r.size;
    m_preferredSize = r.size;
    // Has to follow m_originalSize, from which the margins are computed.
    setCapInsets(insets);
    Node::setContentSize(r.size);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    m_capInsets = insets;
    const Size o = m_originalSize;
    // With no insets each margin is a third: a 30 by 60 image gets 10 left and right, 20 top and
    // bottom.
    if (insets.size.width <= 0 && insets.size.height <= 0 && insets.origin.x == 0 && insets.origin.y == 0) {
        m_insetLeft = m_insetRight = o.width / 3;
        m_insetTop = m_insetBottom = o.height / 3;
        return;
    }
    m_insetLeft = insets.origin.x;
    m_insetTop = insets.origin.y;
    // The rectangle is the centre piece, and what lies beyond it is the margin: image width 40,
    // origin x 10 and inset width 12 leave 18 on the right.
    m_insetRight = o.width - insets.origin.x - insets.size.width;
    m_insetBottom = o.height - insets.origin.y - insets.size.height;
}

// Negative sides become 0.
void Scale9Sprite::setContentSize(const Size& size) {
    const Size s(size.width > 0 ? size.width : 0, size.height > 0 ? size.height : 0);
    Node::setContentSize(s);
    m_preferredSize = s;
}

void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }

void Scale9Sprite::draw() {
    if (m_texture) RenderState::getInstance()->addDraws(1);
}

}  // namespace engine
