/*
 * Plays an animation by turning elapsed time into a frame number and posing one sprite per
 * drawable part entry. A tick runs from update through updateFrame and advance, which fires user
 * data for the frames it passes, to setFrame, which decodes the entries, picks sprites and applies
 * parent transforms. Sprites come from one of three places: children by entry position, children
 * of texture batch nodes, or holders placed in a player batch. Delegate callbacks may replace the
 * animation in mid-step, so a serial number raised by clearAnimation tells the running code to
 * stop.
 */
#include "lib/SSPlayer.h"

#include <cmath>

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/Texture2D.h"
#include "lib/SSDataReader.h"
#include "lib/SSImageList.h"
#include "lib/SSPartEntry.h"
#include "lib/SSPlayerBatch.h"
#include "lib/SSPlayerDelegate.h"
#include "lib/SSSprite.h"

namespace {
// Shared by all players. While false, stepping, loop counting and callbacks go on, but neither
// setAnimation nor the update path poses sprites.
bool s_posesApplied = true;
}  // namespace

namespace {

const float kDegreesToRadians = 0.017453292f;

// Removes without cleanup, because the node stays in the player's arrays or may be used again.
void detach(engine::Node* node) {
    if (node->getParent()) node->removeFromParentAndCleanup(false);
}

}  // namespace

SSPlayer::SSPlayer()
    : m_partSprites(new engine::Array()), m_holderSprites(new engine::Array()) {}

SSPlayer::~SSPlayer() {
    engine::safeRelease(m_playEndTarget);
    unscheduleUpdate();
    clearAnimation();
    releaseParts();
    m_partSprites->release();
    m_holderSprites->release();
}

SSPlayer* SSPlayer::create() {
    SSPlayer* p = new SSPlayer();
    return engine::autoreleaseIfInit(p, p->init());
}

SSPlayer* SSPlayer::create(const SSData* data, SSImageList* images, int loop) {
    SSPlayer* p = create();
    if (p) p->setAnimation(data, images, loop);
    return p;
}

bool SSPlayer::init() { return Sprite::init(); }

void SSPlayer::setAnimation(const SSData* data, SSImageList* images, int loop) {
    unscheduleUpdate();
    // Retained before clearAnimation, which releases the list held so far.
    if (images) images->retain();  // the same list may come again
    clearAnimation();
    if (!data) {
        if (images) images->release();
        return;
    }
    m_animation = SSDataHandle(data);
    m_hasAnimation = true;
    // Needs the new handle, since the part count and flags come from it.
    allocParts(m_animation.getNumParts(), (m_animation.getFlags() & SSDataHandle::kFlagColorShader) != 0);
    // The reference taken above passes to the member; clearAnimation gives it back.
    m_images = images;
    m_frameNo = 0;
    m_step = 1.f;
    m_loop = loop;
    m_loopCount = 0;
    m_pausedAnimation = false;
    // In a batch the player neither poses nor schedules itself here; update is inert there too, so
    // stepping has to come through updateFrame.
    if (!m_batch) {
        if (s_posesApplied) setFrame(0);
        scheduleUpdate();
    }
}

void SSPlayer::clearAnimation() {
    // Raised even when there is nothing to clear, so advance and checkUserData notice any call
    // made from inside a callback.
    ++m_animationSerial;
    if (!m_hasAnimation) return;
    m_animation = SSDataHandle();
    m_hasAnimation = false;
    engine::safeRelease(m_images);
}

// Fits the part states to a new animation. With an unchanged part count the sprite and holder
// arrays are kept for reuse and only the states are reset. Either way no state keeps its
// unretained node pointer, which could otherwise point at a child just removed.
void SSPlayer::allocParts(int count, bool /*flag*/) {
    removeAllChildrenWithCleanup(true);
    if (count < 0) count = 0;
    const size_t parts = static_cast<size_t>(count);
    if (m_partStates.size() == parts) {
        for (SSPartState& s : m_partStates) s.init();
        return;
    }
    m_holderSprites->removeAllObjects();
    m_partSprites->removeAllObjects();
    m_partStates.assign(parts, SSPartState());
}

void SSPlayer::releaseParts() {
    removeAllChildrenWithCleanup(true);
    // Holders sit in the batch's nodes, not under this player, so removing the children does not
    // reach them.
    for (engine::Object* o : m_holderSprites->objects()) detach(static_cast<engine::Node*>(o));
    m_partStates.clear();
    m_holderSprites->removeAllObjects();
    m_partSprites->removeAllObjects();
}

// Part numbers and parent numbers come from the file, so any value may arrive; out of range gives
// null and callers skip the part.
SSPartState* SSPlayer::partState(int part) const {
    if (part < 0 || static_cast<size_t>(part) >= m_partStates.size()) return nullptr;
    return const_cast<SSPartState*>(&m_partStates[static_cast<size_t>(part)]);
}

void SSPlayer::setPosesApplied(bool applied) { s_posesApplied = applied; }
bool SSPlayer::arePosesApplied() { return s_posesApplied; }

void SSPlayer::update(float dt) {
    // The batch drives its players, so a tick arriving here must not step the animation a second
    // time.
    if (m_batch) return;
    updateFrame(dt);
}

void SSPlayer::updateFrame(float dt) {
    if (!m_hasAnimation) return;
    // A stopped player (paused, or its passes done) only shows its frame again: it stays out of
    // the stepping's frame.
    if ((m_loop != 0 && m_loopCount >= m_loop) || m_pausedAnimation) {
        if (s_posesApplied) setFrame(getFrameNo());
        return;
    }
    advance(dt);
}

// Moves the position by the time passed, one frame at a time, so that skipped frames still deliver
// their user data and each wrap is counted. The position keeps its fraction between calls: from
// 3.5 with 1.75 frames to go, next is 5.25, the loop visits 4 and 5, and 5.25 is stored.
void SSPlayer::advance(float dt) {
    const unsigned int serial = m_animationSerial;
    bool ended = false;
    // Without frame skipping the measured time is replaced by the nominal interval, so a slow tick
    // delays the animation instead of jumping: at 1/60 s and 30 fps each call moves half a frame.
    if (!m_frameSkipEnabled) dt = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
    const int frames = m_animation.getNumFrames();
    // dt / (1 / fps) as one product: 0.5 s at 30 fps is exactly 15 frames.
    const float fps = static_cast<float>(m_animation.getFps());
    const float next = m_frameNo + m_step * (dt * fps);
    const int whole = static_cast<int>(next);
    const float fraction = next - static_cast<float>(whole);
    int current = static_cast<int>(m_frameNo);
    // Without a delegate or any user data in the file no step can call out.
    const bool userData = m_delegate && m_animation.getData()->hasUserData();
    if (m_step >= 0) {
        for (int n = whole - current; n > 0; --n) {
            int to = current + 1;
            if (to >= frames) {
                // A wrap completes one pass. With 10 frames and a loop of 1, stepping on from
                // frame 9 ends playback: current stays 9 and frame 0 delivers no user data. A loop
                // of 0 never ends.
                ++m_loopCount;
                if (m_loop != 0 && m_loopCount >= m_loop) {
                    ended = true;
                    break;
                }
                to = 0;
            }
            if (userData) {
                checkUserData(to);
                // The delegate set or cleared the animation. The frame position now belongs to
                // that change, so leave without storing ours.
                if (serial != m_animationSerial) return;
            }
            current = to;
        }
    } else {
        // Backwards, the pass ends on stepping below frame 0, and the next one starts at the last
        // frame.
        for (int n = current - whole; n > 0; --n) {
            int to = current - 1;
            if (to < 0) {
                ++m_loopCount;
                if (m_loop != 0 && m_loopCount >= m_loop) {
                    ended = true;
                    break;
                }
                to = frames - 1;
            }
            if (userData) {
                checkUserData(to);
                if (serial != m_animationSerial) return;
            }
            current = to;
        }
    }
    m_frameNo = static_cast<float>(current) + fraction;
    if (s_posesApplied) setFrame(getFrameNo());
    // Reported last, when the final frame is already stored and posed. After the call only the
    // local target is touched, since the player itself may be gone.
    if (ended && m_playEndTarget && m_playEndSelector) {
        // The callback may replace the target or drop the player.
        engine::Object* target = m_playEndTarget;
        target->retain();
        (target->*m_playEndSelector)(this);
        target->release();
    }
}

// Hands the frame's user data to the delegate in file order. The records vary in length with their
// flags, so one reader has to run through them in sequence.
void SSPlayer::checkUserData(int frame) {
    if (!m_delegate || !m_hasAnimation) return;
    const SSDataHandle::FrameRecord record = m_animation.getFrame(frame);
    if (record.numUserData <= 0) return;
    const unsigned int serial = m_animationSerial;
    SSDataReader reader(*m_animation.getData(), record.userData);
    for (int i = 0; i < record.numUserData; ++i) {
        int part = 0;
        reader.readUserData(m_userDatum, part);
        // Checked before the delegate is called, so a datum cut short by the end of the file is
        // dropped with those after it.
        if (reader.overrun()) return;
        const char* name = m_animation.getPartName(part);
        m_delegate->onUserData(this, m_userDatum, frame, name ? name : "");
        // The callback may have changed the animation or removed the delegate; the remaining data
        // belongs to the old one.
        if (serial != m_animationSerial || !m_delegate) return;
    }
}

// Jumps to a frame without posing it; the next update shows it. The upper limit is applied first,
// so a file with no frames gives last = -1 and the second test lifts the result to 0.
void SSPlayer::setFrameNo(int frame) {
    if (m_hasAnimation) {
        const int last = m_animation.getNumFrames() - 1;
        if (frame > last) frame = last;
    }
    if (frame < 0) frame = 0;
    m_frameNo = static_cast<float>(frame);
}

void SSPlayer::setFrameSkipEnabled(bool enabled) {
    m_frameSkipEnabled = enabled;
    // Drops the part of a frame already played, so 7.6 becomes 7 and stepping resumes from a whole
    // frame.
    m_frameNo = std::trunc(m_frameNo);
}

void SSPlayer::setPlayEndCallback(engine::Object* target, SEL_PlayEnd selector) {
    // The target is retained until another replaces it or the player is destroyed.
    engine::assignRetained(m_playEndTarget, target);
    m_playEndSelector = selector;
}

// The caller's scale is kept apart from the flip, which reaches the node only as a sign: scale 2
// with flip gives the node -2. setFlipX can then reapply the stored 2 in either direction without
// the sign piling up.
void SSPlayer::setScaleX(float s) {
    m_userScaleX = s;
    Node::setScaleX(m_flipX ? -s : s);
}

void SSPlayer::setScaleY(float s) {
    m_userScaleY = s;
    Node::setScaleY(m_flipY ? -s : s);
}

void SSPlayer::setScale(float s) {
    setScaleX(s);
    setScaleY(s);
}

void SSPlayer::setFlipX(bool flip) {
    m_flipX = flip;
    setScaleX(m_userScaleX);
}

void SSPlayer::setFlipY(bool flip) {
    m_flipY = flip;
    setScaleY(m_userScaleY);
}

// Copies out what setFrame last recorded for the named part. Returns false without an animation or
// when the name matches no part. A part that the current frame leaves out keeps its earlier
// values, and the node is handed over without a reference.
bool SSPlayer::getPartState(PartState& out, const char* partName) {
    if (!m_hasAnimation) return false;
    const SSPartState* state = partState(m_animation.indexOfPart(partName));
    if (!state) return false;
    out.x = state->x;
    out.y = state->y;
    out.scaleX = state->scaleX;
    out.scaleY = state->scaleY;
    out.rotation = state->rotation;
    out.node = state->node;
    return true;
}

// Goes two levels down because sprites may be direct children or sit inside texture batch nodes.
void SSPlayer::setChildVisibleAll(bool visible) {
    for (engine::Object* o : getChildren()->objects()) {
        engine::Node* child = static_cast<engine::Node*>(o);
        child->setVisible(visible);
        for (engine::Object* g : child->getChildren()->objects()) static_cast<engine::Node*>(g)->setVisible(visible);
    }
}

void SSPlayer::registerBatch(SSPlayerBatch* batch) {
    // Stops the player's own ticks; unregisterBatch starts them again.
    unscheduleUpdate();
    m_batch = batch;
}

void SSPlayer::unregisterBatch(SSPlayerBatch* batch) {
    // A batch that is no longer the current one must not detach the player from its successor.
    if (m_batch != batch) return;
    m_batch = nullptr;
    // Out of the batch's draw groups now, not at its next update.
    for (engine::Object* o : m_holderSprites->objects()) detach(static_cast<engine::Node*>(o));
    scheduleUpdate();
}

// In a batch the part sprites hang under holders outside this player, so their array stands in for
// the children. Code here that needs the real ones calls Node::getChildren() explicitly.
engine::Array* SSPlayer::getChildren() { return m_batch ? m_partSprites : Node::getChildren(); }

void SSPlayer::setBlend(SSSprite* sprite, engine::Texture2D* texture, bool shader, int alphaBlend) {
    engine::BlendFunc f;
    // Premultiplied colours already contain their alpha, so GL_ONE avoids multiplying by it twice;
    // with the custom shader the source factor is GL_SRC_ALPHA regardless.
    f.src = (texture->hasPremultipliedAlpha() && !shader) ? GL_ONE : GL_SRC_ALPHA;
    // An alphaBlend of 2 adds the part to what lies behind it; other values blend normally.
    f.dst = alphaBlend == 2 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    sprite->setBlendFunc(f);
}

// Child number position serves entry number position on every frame. Skipped entries still use up
// their position, so several sprites may be created at once: if entry 2 is the first drawn,
// children 0 to 2 are made.
SSSprite* SSPlayer::spritePerEntry(unsigned int position, engine::Texture2D* texture, bool shader) {
    engine::Array* children = Node::getChildren();
    while (children->count() <= position) {
        SSSprite* s = SSSprite::create();
        s->changeShaderProgram(shader);
        addChild(s);
    }
    SSSprite* sprite = dynamic_cast<SSSprite*>(children->objectAtIndex(position));
    if (!sprite) return nullptr;
    sprite->setTexture(texture);
    return sprite;
}

// Finds a sprite inside a batch node for this texture while keeping the drawing order. The search
// only goes forward from the node in use, since going back would draw the part beneath earlier
// ones: textures A, B, A need three nodes, not two. The caller's two indexes carry the place from
// entry to entry and start at 0 each frame.
SSSprite* SSPlayer::spriteByTexture(engine::Texture2D* texture, bool shader, unsigned int& batchIndex,
                                    unsigned int& spriteIndex) {
    engine::Array* children = Node::getChildren();
    auto batchAt = [&](unsigned int i) -> engine::SpriteBatchNode* {
        engine::SpriteBatchNode* b = dynamic_cast<engine::SpriteBatchNode*>(children->objectAtIndex(i));
        return b && b->getTexture() == texture ? b : nullptr;
    };
    engine::SpriteBatchNode* node = batchAt(batchIndex);
    if (!node) {
        // Another node means starting over at its first sprite.
        spriteIndex = 0;
        for (unsigned int i = batchIndex + 1; i < children->count() && !node; ++i)
            if ((node = batchAt(i))) batchIndex = i;
        if (!node) {
            node = engine::SpriteBatchNode::createWithTexture(texture);
            addChild(node);
            batchIndex = children->count() - 1;
        }
    }
    // setFrame hid the node along with the other children.
    node->setVisible(true);
    SSSprite* sprite = dynamic_cast<SSSprite*>(node->getChildren()->objectAtIndex(spriteIndex));
    if (!sprite) {
        sprite = SSSprite::create();
        sprite->setTexture(node->getTexture());
        sprite->changeShaderProgram(shader);
        node->addChild(sprite);
    }
    ++spriteIndex;
    return sprite;
}

// Places the entry's sprite in a holder that stands in for the player inside the batch.
// Consecutive entries share a holder while they are equally batchable and, if batchable, use the
// same texture: batchable entries with textures A, A, B fill two holders. Entries that are not
// batchable share one whatever their texture.
SSSprite* SSPlayer::spriteBatched(unsigned int position, const SSPartEntry& e, int alphaBlend,
                                  engine::Texture2D* texture, bool shader) {
    // Moved corners, special blending and the custom shader each rule out a shared batch node.
    const bool batchable = !(e.flags & SSPartEntry::kCornerBits) && alphaBlend == 0 && !shader;
    if (!m_currentHolder || batchable != m_currentBatchable ||
        (batchable && m_currentHolder->getTexture() != texture)) {
        engine::Node* node = nullptr;
        m_batch->getNode(node, batchable, texture);
        // Holders are reused in the order they are needed, starting from 0 each frame.
        ++m_holderCursor;
        engine::Sprite* holder =
            static_cast<engine::Sprite*>(m_holderSprites->objectAtIndex(static_cast<unsigned int>(m_holderCursor)));
        if (holder) {
            holder->setTexture(texture);
        } else {
            holder = engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, 0, 0));
            m_holderSprites->addObject(holder);
        }
        // The holder is not a child of the player, so it has to copy the player's transform and
        // opacity. Node's own scale getters are used because the flip's sign is in that value.
        holder->setPosition(getPosition());
        holder->setScaleX(Node::getScaleX());
        holder->setScaleY(Node::getScaleY());
        holder->setRotation(getRotation());
        holder->setOpacity(getOpacity());
        if (m_holderFill.size() <= static_cast<size_t>(m_holderCursor))
            m_holderFill.resize(static_cast<size_t>(m_holderCursor) + 1, 0);
        m_batch->addToNode(node, holder);
        m_currentHolder = holder;
    }
    m_currentBatchable = batchable;
    while (m_partSprites->count() <= position) {
        SSSprite* s = SSSprite::create();
        s->changeShaderProgram(shader);
        m_partSprites->addObject(s);
    }
    SSSprite* sprite = static_cast<SSSprite*>(m_partSprites->objectAtIndex(position));
    sprite->setTexture(texture);
    // The holder's fill count goes along here; at the end of setFrame it decides which children
    // are dropped.
    SSPlayerBatch::placeChild(m_currentHolder, m_holderFill[static_cast<size_t>(m_holderCursor)], sprite);
    return sprite;
}

void SSPlayer::applyEntry(SSSprite* sprite, const SSPartEntry& e, int opacity) {
    // Comes before the corner offsets, which are added to the vertices already in the quad.
    sprite->setTextureRect(engine::Rect(static_cast<float>(e.srcX), static_cast<float>(e.srcY),
                                        static_cast<float>(e.width), static_cast<float>(e.height)));
    sprite->setOpacity(static_cast<unsigned char>(opacity));
    // A part of no width or height has no pivot ratio: it turns about its corner.
    sprite->setAnchorPoint(engine::Point(e.width ? static_cast<float>(e.originX) / static_cast<float>(e.width) : 0.f,
                                         e.height ? static_cast<float>(e.originY) / static_cast<float>(e.height) : 0.f));
    sprite->Sprite::setFlipX((e.flags & SSPartEntry::kFlipX) != 0);
    sprite->Sprite::setFlipY((e.flags & SSPartEntry::kFlipY) != 0);
    // Rotation and vertical direction have opposite signs in the file and in the scene: a y of 30
    // becomes -30, and the corner offsets below are subtracted in y likewise.
    sprite->setRotation(-e.rotation);
    sprite->setScaleX(e.scaleX);
    sprite->setScaleY(e.scaleY);
    sprite->setPosition(static_cast<float>(e.x), static_cast<float>(-e.y));

    engine::V3F_C4B_T2F_Quad& quad = sprite->getAttributeRef();
    engine::V3F_C4B_T2F* corners[4] = {&quad.tl, &quad.tr, &quad.bl, &quad.br};
    const uint32_t cornerBits[4] = {SSPartEntry::kCornerTL, SSPartEntry::kCornerTR, SSPartEntry::kCornerBL,
                                    SSPartEntry::kCornerBR};
    for (int i = 0; i < 4; ++i)
        if (e.flags & cornerBits[i]) {
            corners[i]->vertices.x += static_cast<float>(e.cornerDx[i]);
            corners[i]->vertices.y -= static_cast<float>(e.cornerDy[i]);
        }

    // Without the custom shader the colours are read and dropped.
    engine::V3F_C4B_T2F_Quad scratch;
    engine::V3F_C4B_T2F_Quad& target = sprite->isCustomShaderProgramEnabled() ? quad : scratch;
    engine::V3F_C4B_T2F* colored[4] = {&target.tl, &target.tr, &target.bl, &target.br};
    // Sprites are reused from frame to frame, so each corner is reset; otherwise one without a
    // colour in this entry would keep an older one.
    for (engine::V3F_C4B_T2F* v : colored) v->colors = engine::Color4BVertex{255, 255, 255, 0};
    if (e.flags & SSPartEntry::kColorBits) {
        sprite->setColorBlendFunc(e.blendType);
        auto put = [](engine::V3F_C4B_T2F* v, const engine::Color4B& c) {
            v->colors = engine::Color4BVertex{c.r, c.g, c.b, c.a};
        };
        // The overall colour goes first so that single corners can override it.
        if (e.flags & SSPartEntry::kColorAll)
            for (engine::V3F_C4B_T2F* v : colored) put(v, e.colorAll);
        const uint32_t colorBits[4] = {SSPartEntry::kColorTL, SSPartEntry::kColorTR, SSPartEntry::kColorBL,
                                       SSPartEntry::kColorBR};
        for (int i = 0; i < 4; ++i)
            if (e.flags & colorBits[i]) put(colored[i], e.colors[i]);
    }
}

// Poses the sprites for one frame. An invalid number returns before anything is hidden, so the
// previous pose stays visible. Entries are read in sequence, and the sprites follow that order.
void SSPlayer::setFrame(int frame) {
    if (!m_hasAnimation || frame < 0 || frame >= m_animation.getNumFrames()) return;
    // Everything is hidden first; only sprites that receive an entry below are shown again.
    setChildVisibleAll(false);
    const SSDataHandle::FrameRecord record = m_animation.getFrame(frame);
    const int flags = m_animation.getFlags();
    const bool perEntry = (flags & SSDataHandle::kFlagSpritePerEntryMask) != 0;
    const bool shader = (flags & SSDataHandle::kFlagColorShader) != 0;
    const bool hierarchy = (flags & SSDataHandle::kFlagHierarchy) != 0;
    if (m_batch) {
        // The holders keep last frame's part sprites until this frame's are in (see the end).
        m_holderFill.assign(m_holderSprites->count(), 0);
        m_holderCursor = -1;
        m_currentHolder = nullptr;
        m_currentBatchable = false;
    }
    unsigned int batchIndex = 0, spriteIndex = 0;
    SSDataReader reader(*m_animation.getData(), record.partEntries);
    for (int i = 0; i < record.numPartEntries; ++i) {
        SSPartEntry e;
        reader.readEntryHead(e);
        // Whether the rest is there comes from the file, not from the texture that loaded.
        if (m_animation.partHasImageFields(e.part)) reader.readEntryTail(e);
        // Tested before the entry is used: a cut-off entry is not drawn, while those before it
        // stay.
        if (reader.overrun()) break;
        SSPartState* state = partState(e.part);
        // Skipping is possible only now that head and tail are consumed and the reader stands at
        // the next entry.
        if (!state) continue;
        // Cleared in case the texture is missing: the old sprite may serve another entry in this
        // frame.
        state->node = nullptr;
        const SSDataHandle::PartRecord part = m_animation.getPart(e.part);
        engine::Texture2D* texture = m_images ? m_images->getTexture(part.imageNo) : nullptr;
        if (!texture) continue;

        const float alpha = static_cast<float>(e.alpha) / 255.f;
        // Part alpha scales the player's opacity: 128 with opacity 200 gives 100. Alpha is a
        // 16-bit word, so 510 would give 400 and is capped at 255, as the later cast to a byte
        // would wrap.
        int opacity = static_cast<int>(alpha * static_cast<float>(getOpacity()));
        if (opacity > 255) opacity = 255;

        SSSprite* sprite;
        const unsigned int position = static_cast<unsigned int>(i);
        if (m_batch) {
            sprite = spriteBatched(position, e, part.alphaBlend, texture, shader);
            setBlend(sprite, texture, shader, part.alphaBlend);
        } else if (perEntry) {
            sprite = spritePerEntry(position, texture, shader);
            if (!sprite) continue;
            setBlend(sprite, texture, shader, part.alphaBlend);
        } else {
            sprite = spriteByTexture(texture, shader, batchIndex, spriteIndex);
        }
        // Must precede applyEntry, which asks whether the custom shader is on to decide if colours
        // reach the quad.
        sprite->changeShaderProgram(shader);
        applyEntry(sprite, e, opacity);
        // Recorded from the sprite, so the values already have scene signs when getPartState and
        // applyHierarchy use them.
        state->x = sprite->getPositionX();
        state->y = sprite->getPositionY();
        state->scaleX = sprite->getScaleX();
        state->scaleY = sprite->getScaleY();
        state->rotation = sprite->getRotation();
        state->node = sprite;
        // A hidden part is posed all the same, because its children take their transform from it.
        sprite->setVisible(part.hidden == 0 && !(e.flags & SSPartEntry::kHide));
    }
    if (m_batch) {
        // Each holder keeps exactly the part sprites this frame put into it.
        const std::vector<engine::Object*>& holders = m_holderSprites->objects();
        // Holders not reached in this frame have a fill of 0 and so lose all their sprites.
        for (size_t h = 0; h < holders.size(); ++h)
            SSPlayerBatch::dropChildrenFrom(static_cast<engine::Node*>(holders[h]),
                                            h < m_holderFill.size() ? m_holderFill[h] : 0);
    }
    // Waits until every entry is read, since a parent's entry may come after its child's.
    if (hierarchy) applyHierarchy();
}

// Gives each part the combined transform of its ancestors. Parts are visited in number order and
// each builds on its parent's stored transform, so a parent needs a lower number than its
// children. Part 0 is the root and gets no additional transform.
void SSPlayer::applyHierarchy() {
    const int parts = static_cast<int>(m_partStates.size());
    if (SSPartState* root = partState(0))
        if (root->node) root->node->clearAdditionalTransform();
    for (int p = 1; p < parts; ++p) {
        SSPartState* state = partState(p);
        const SSPartState* parent = partState(m_animation.getPart(p).parent);
        // A parent number outside the part table means there is no parent, and the part is left as
        // it is.
        if (!parent) continue;
        engine::AffineTransform t = parent->transform;
        // The parent's transform already contains its own ancestors, so adding the parent's
        // position, rotation and scale is enough.
        t = engine::affineTransformTranslate(t, parent->x, parent->y);
        // Degrees become radians with the sign turned round: a recorded rotation of -90 gives
        // about +1.571.
        t = engine::affineTransformRotate(t, -parent->rotation * kDegreesToRadians);
        t = engine::affineTransformScale(t, parent->scaleX, parent->scaleY);
        state->transform = t;
        // The transform is stored even for a part without a sprite, so its children still inherit
        // through it.
        if (state->node) state->node->setAdditionalTransform(t);
    }
}
