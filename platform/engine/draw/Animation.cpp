/*
 * Covers frame animations from data to playback. An Animation is a list of frames, each lasting a
 * number of delay units, with a loop count; the cache keeps animations by name and can build them
 * from property lists whose frames are looked up in the sprite frame cache. Animate plays one on a
 * sprite: its create() turns the delays into start times between 0 and 1, startWithTarget() resets
 * the position, update() shows the frames that have come due, and stop() may put the earlier frame
 * back. m_totalDelayUnits must stay the sum of the units of the frames in the list.
 */
#include "engine/draw/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/AnimationCache.h"
#include "engine/draw/AnimationFrame.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/device/MissingFiles.h"
#include "engine/base/Log.h"
#include "engine/device/PlistValues.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/actions/Animate.h"

namespace engine {

// --- frames -----------------------------------------------------------------------

AnimationFrame::~AnimationFrame() {
    safeRelease(m_spriteFrame);
    safeRelease(m_userInfo);
}

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float units, Dictionary* info) {
    // A null frame yields null instead of an empty entry, so callers test the result before adding
    // it.
    if (!frame) return nullptr;
    AnimationFrame* f = new AnimationFrame();
    assignRetained(f->m_spriteFrame, frame);
    f->m_delayUnits = units;
    assignRetained(f->m_userInfo, info);
    f->autorelease();
    return f;
}

// --- animation ----------------------------------------------------------------------

Animation::~Animation() { m_frames->release(); }

Animation* Animation::create() {
    Animation* a = new Animation();
    a->autorelease();
    return a;
}

// Gives each sprite frame one delay unit, skips objects of other types and leaves the loop count
// at its default.
Animation* Animation::createWithSpriteFrames(Array* frames, float delay) {
    Animation* a = create();
    a->setDelayPerUnit(delay);
    if (frames)
        for (Object* o : frames->objects())
            if (SpriteFrame* f = dynamic_cast<SpriteFrame*>(o)) a->addSpriteFrame(f);
    return a;
}

// Takes ready-made AnimationFrames, which keep their own units. Frames with units 1, 2 and 1 bring
// the total to 4.
Animation* Animation::create(Array* frames, float delay, unsigned int loops) {
    Animation* a = create();
    a->setDelayPerUnit(delay);
    a->m_loops = loops;
    if (frames)
        for (Object* o : frames->objects())
            if (AnimationFrame* f = dynamic_cast<AnimationFrame*>(o)) {
                a->m_frames->addObject(f);
                a->m_totalDelayUnits += f->getDelayUnits();
            }
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    AnimationFrame* f = AnimationFrame::create(frame, 1);
    if (!f) return;
    // The list receives nothing but AnimationFrames here and in create(), which the static_casts
    // in clone() and Animate rely on.
    m_frames->addObject(f);
    m_totalDelayUnits += 1;
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        log("Animation: cannot load %s", file.c_str());
        return;
    }
    // The frame spans the whole picture, using the texture's content size.
    const Size s = t->getContentSize();
    addSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, s.width, s.height)));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    Animation* a = create();
    // Frames are copied as well, so changing a frame of the copy leaves this animation alone.
    // Adding to the list directly bypasses the unit count, hence the total is copied below.
    for (Object* o : m_frames->objects()) a->m_frames->addObject(static_cast<AnimationFrame*>(o)->clone());
    a->m_delayPerUnit = m_delayPerUnit;
    a->m_totalDelayUnits = m_totalDelayUnits;
    a->m_loops = m_loops;
    a->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return a;
}

// --- cache ------------------------------------------------------------------------

namespace {
AnimationCache* s_cache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!s_cache) s_cache = new AnimationCache();
    return s_cache;
}

// getInstance() tests the pointer, so it must be null after this for a later call to make a new
// cache.
void AnimationCache::purgeSharedAnimationCache() { safeRelease(s_cache); }

AnimationCache::~AnimationCache() {
    for (auto& kv : m_animations) kv.second->release();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation || name.empty()) return;
    // Retained before the old entry is released: adding the same object under its own name again
    // could otherwise destroy it in between.
    animation->retain();
    auto it = m_animations.find(name);
    if (it != m_animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        m_animations[name] = animation;
    }
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    Animation* a = it->second;
    // The entry leaves the map before the release, so the map does not hold a dangling pointer
    // while the animation is destroyed.
    m_animations.erase(it);
    a->release();
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    if (it != m_animations.end()) return it->second;
    // A failed lookup is recorded as well as returned, so asking for a name merely to test for it
    // leaves a note.
    MissingFiles::noteAnimation(name);
    return nullptr;
}

void AnimationCache::addAnimationsWithFile(const std::string& plist) {
    FileUtils* fu = FileUtils::getInstance();
    Dictionary* d = plist.empty() ? nullptr : fu->createDictionaryWithContentsOfFile(fu->fullPathForFilename(plist));
    if (!d) {
        log("AnimationCache: cannot read %s", plist.c_str());
        return;
    }
    addAnimationsWithDictionary(d, plist);
}

// Reads two layouts. Format 1, also assumed when there is no properties entry, lists plain frame
// names with one "delay" per animation. From format 2 on, each frame is a dictionary with its own
// units and optional notification, and the animation adds "delayPerUnit", "loops" and
// "restoreOriginalFrame". Returns how many animations were added.
int AnimationCache::addAnimationsWithDictionary(Dictionary* dictionary, const std::string& fileName) {
    Dictionary* animations = PlistValues::dict(dictionary, "animations");
    if (!animations) {
        log("AnimationCache: no animations in %s", fileName.c_str());
        return 0;
    }
    Dictionary* properties = PlistValues::dict(dictionary, "properties");
    const int format = properties ? PlistValues::integer(properties, "format", 1) : 1;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The sheets have to be loaded before the loop below, which drops frames the sprite frame
    // cache does not know.
    if (properties)
        if (Array* sheets = dynamic_cast<Array*>(properties->objectForKey("spritesheets")))
            for (Object* s : sheets->objects())
                if (!PlistValues::asText(s).empty()) frames->addSpriteFramesWithFile(PlistValues::asText(s));
    int added = 0;
    for (const auto& entry : *animations) {
        Dictionary* ad = dynamic_cast<Dictionary*>(entry.second);
        Array* list = ad ? dynamic_cast<Array*>(ad->objectForKey("frames")) : nullptr;
        if (!list) continue;
        Array* animFrames = Array::create();
        for (Object* o : list->objects()) {
            std::string name;
            float units = 1;
            Dictionary* info = nullptr;
            if (format >= 2) {
                Dictionary* fd = dynamic_cast<Dictionary*>(o);
                if (!fd) continue;
                name = PlistValues::text(fd, "spriteframe");
                units = PlistValues::number(fd, "delayUnits", 1);
                info = PlistValues::dict(fd, "notification");
            } else {
                name = PlistValues::asText(o);
            }
            // A missing frame shortens the animation rather than rejecting it; one left with no
            // frames is skipped and not counted.
            if (!frames->hasSpriteFrame(name)) {
                log("AnimationCache: animation '%s' refers to missing frame '%s'", entry.first.c_str(), name.c_str());
                continue;
            }
            if (AnimationFrame* f = AnimationFrame::create(frames->spriteFrameByName(name), units, info))
                animFrames->addObject(f);
        }
        if (animFrames->count() == 0) continue;
        const float delay = format >= 2 ? PlistValues::number(ad, "delayPerUnit") : PlistValues::number(ad, "delay");
        // Negative counts become 0 before the cast; -1 would otherwise turn into 4294967295 loops.
        const unsigned int loops = format >= 2 ? static_cast<unsigned int>(std::max(0, PlistValues::integer(ad, "loops", 1))) : 1;
        Animation* a = Animation::create(animFrames, delay, loops);
        a->setRestoreOriginalFrame(format >= 2 && PlistValues::boolean(ad, "restoreOriginalFrame"));
        addAnimation(a, entry.first);
        // Keyed by the name as the caller gave it, not by the full path, so
        // removeAnimationsWithFile() needs the same spelling.
        m_files[fileName].push_back(entry.first);
        ++added;
    }
    return added;
}

void AnimationCache::removeAnimationsWithFile(const std::string& plist) {
    auto it = m_files.find(plist);
    if (it == m_files.end()) return;
    // Works by name: names already removed are passed over, and an animation since put under one
    // of these names goes too.
    for (const std::string& n : it->second) removeAnimationByName(n);
    m_files.erase(it);
}

// --- animate ------------------------------------------------------------------------

Animate::~Animate() {
    safeRelease(m_animation);
    safeRelease(m_origFrame);
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    Animate* a = new Animate();
    // The action lasts for all loops together: a 2 second animation with 3 loops runs for 6
    // seconds.
    a->initWithDuration(animation->getDuration() * animation->getLoops());
    assignRetained(a->m_animation, animation);
    const float single = animation->getDuration();
    float accumulated = 0;
    for (Object* o : animation->getFrames()->objects()) {
        // Each entry is the fraction of a single loop at which its frame starts. Units 1, 2, 1 at
        // 0.5 seconds per unit in a 2 second loop give 0, 0.25 and 0.75. A zero duration would
        // divide by zero, so every frame then starts at 0.
        a->m_splitTimes.push_back(single > 0 ? accumulated * animation->getDelayPerUnit() / single : 0);
        accumulated += static_cast<AnimationFrame*>(o)->getDelayUnits();
    }
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Sprite* s = dynamic_cast<Sprite*>(target);
    // An action can be started again, so the frame saved by the previous run is dropped first. The
    // new one is retained to last until stop().
    safeRelease(m_origFrame);
    if (s && m_animation->getRestoreOriginalFrame()) assignRetained(m_origFrame, s->displayFrame());
    m_nextFrame = 0;
    m_executedLoops = 0;
}

void Animate::stop() {
    Sprite* s = dynamic_cast<Sprite*>(m_target);
    if (s && m_animation->getRestoreOriginalFrame() && m_origFrame) s->setDisplayFrame(m_origFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    Sprite* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite) return;
    const unsigned int loops = m_animation->getLoops();
    // Maps progress over the whole action to progress within the current loop. With 3 loops, t =
    // 0.5 becomes 1.5: loop 1, halfway through, and the frame position restarts on entering it. At
    // t = 1 this is skipped, because the remainder would wrap to 0 and the frames still due at the
    // end would not be shown.
    if (t < 1.0f) {
        t *= loops;
        const unsigned int loop = static_cast<unsigned int>(t);
        if (loop > m_executedLoops) {
            m_nextFrame = 0;
            ++m_executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    Array* frames = m_animation->getFrames();
    const int n = static_cast<int>(frames->count());
    // Continues from the first frame not yet shown, so a frame is not set again on each tick.
    // After a long tick it steps through the frames passed and ends on the latest: with starts 0,
    // 0.25 and 0.75, going from 0.1 to 0.8 sets the second and then the third.
    for (int i = m_nextFrame; i < n; ++i) {
        if (m_splitTimes[i] > t) break;
        sprite->setDisplayFrame(static_cast<AnimationFrame*>(frames->objectAtIndex(i))->getSpriteFrame());
        m_nextFrame = i + 1;
    }
}

Animate* Animate::clone() const { return create(m_animation->clone()); }

// Copies the frames last to first, each keeping its own units. Going through create() recomputes
// the start times, which are not simply mirrored: units 1, 2, 3 start at 0, 1/6 and 1/2, while the
// reverse starts at 0, 1/2 and 5/6.
Animate* Animate::reverse() const {
    Array* rev = Array::create();
    Array* frames = m_animation->getFrames();
    for (int i = static_cast<int>(frames->count()) - 1; i >= 0; --i)
        rev->addObject(static_cast<AnimationFrame*>(frames->objectAtIndex(i))->clone());
    Animation* a = Animation::create(rev, m_animation->getDelayPerUnit(), m_animation->getLoops());
    // Animation::create() has no parameter for this flag, so it is carried over separately.
    a->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(a);
}

}  // namespace engine
