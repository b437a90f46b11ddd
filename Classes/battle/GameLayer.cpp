#include "battle/GameLayer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/BattleAssetManifest.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleMain.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "battle/BattleRandom.h"
#include "engine/base/Set.h"
#include "engine/draw/Animation.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "stage/LHBatch.h"
#include "stage/LHCustomClassesMgr.h"
#include "stage/LHLayer.h"
#include "stage/LHSprite.h"
#include "stage/LevelHelperLoader.h"
#include "battle/LHGimicParts.h"

namespace voskbattle {

namespace {

// init loads the sheets that exist and the destructor removes the same list, so a sheet added here
// needs no other change.
const char* const kFrameSheets[] = {"gamelayer_parts_icons.plist", "gamelayer_obj_tower.plist",
                                    "gamelayer_obj_etc.plist",     "damage_effect.plist",
                                    "damage_hit.plist",            "object_corvane.plist"};
const char* const kAnimationFiles[] = {"gamelayer_obj_animations.plist", "damage_animations.plist",
                                       "object_corvane_animations.plist"};
const float kTowerScale = 5.0f / 7.0f;
// A tag is unique only among the children of one parent, which is why values repeat. Inside
// m_iconsNode 1 is an effect icon and 2 the base of a bar; inside the main layer 1 is a unit.
const int kTagTower = 2, kTagUnit = 1, kTagIcon = 1, kTagBar = 2, kTagPiece = 2;
// These tag actions, not nodes: the tint runs on stage sprites, the icon loop on icon sprites and
// the zoom on this layer.
const int kActTint = 1, kActIcon = 2, kActZoomRect = 4;

// Formats with a single placeholder simply ignore the second argument. Results beyond 63
// characters are cut off, not written past the buffer.
std::string fmt(const char* f, int a, int b = 0) {
    char s[64];
    snprintf(s, sizeof(s), f, a, b);
    return s;
}

std::string fmtS(const char* f, const char* a, int b) {
    char s[64];
    snprintf(s, sizeof(s), f, a, b);
    return s;
}

engine::SpriteFrame* frameNamed(const std::string& name) {
    engine::SpriteFrameCache* c = engine::SpriteFrameCache::getInstance();
    return c->hasSpriteFrame(name) ? c->spriteFrameByName(name) : nullptr;
}

// A sprite batch over the picture, or a plain node standing in when the picture is missing.
engine::Node* batchOf(const char* image) {
    if (engine::FileUtils::getInstance()->isFileExist(engine::FileUtils::getInstance()->fullPathForFilename(image)))
        if (engine::SpriteBatchNode* b = engine::SpriteBatchNode::create(image)) return b;
    return engine::Node::create();
}

engine::Texture2D* textureOf(engine::Node* batch) {
    auto* b = dynamic_cast<engine::SpriteBatchNode*>(batch);
    return b ? b->getTexture() : nullptr;
}

// An empty sprite on the batch's texture.
engine::Sprite* emptySpriteOn(engine::Node* batch) {
    engine::Texture2D* t = textureOf(batch);
    // The zero-sized rectangle shows nothing until a frame or an animation is set. Sharing the
    // batch's texture matters because a batch draws all its children from one texture.
    return t ? engine::Sprite::createWithTexture(t, engine::Rect(0, 0, 0, 0)) : engine::Sprite::create();
}

// A frame's sprite for a batch: refused (null) when the frame lies on another texture.
engine::Sprite* spriteFor(engine::Node* batch, engine::SpriteFrame* f) {
    engine::Texture2D* t = textureOf(batch);
    if (!f || (t && f->getTexture() != t)) return nullptr;
    return engine::Sprite::createWithSpriteFrame(f);
}

engine::Point direct(float distance, float angle) { return BattleFunc::getDirectPos(distance, angle); }

int64_t msNow() { return static_cast<int64_t>(BattleFunc::millisecondNow()); }

std::vector<engine::Touch*> touchesOf(engine::Set* set) {
    std::vector<engine::Touch*> out;
    if (!set) return out;
    for (engine::Object* o : *set)
        if (auto* t = dynamic_cast<engine::Touch*>(o)) out.push_back(t);
    // A set has no order that could be relied on. Sorting by touch id keeps t[0] and t[1] the same
    // fingers from one event to the next, which the pinch and drag code needs.
    std::sort(out.begin(), out.end(), [](engine::Touch* a, engine::Touch* b) { return a->getID() < b->getID(); });
    return out;
}

}  // namespace

// Shown only: the battle's presentation stream, so a presented battle repeats and the rules' draws stay theirs.
float GameLayer::rnd() { return BattleDataManager::getInstance()->presentationRandom().rand_0_1(); }

GameLayer* GameLayer::create() {
    auto* l = new GameLayer();
    return engine::autoreleaseIfInit(l, l->init());
}

GameLayer::~GameLayer() {
    // The loader goes first, then the references held by this object. Frames and animations leave
    // their caches before unused textures are removed, since a cached frame would still keep its
    // texture in use.
    m_loader.reset();
    engine::safeRelease(m_summoned);
    engine::safeRelease(m_autoZoomUnits);
    engine::safeRelease(m_scrollAction);
    engine::safeRelease(m_zoomAction);
    engine::safeRelease(m_fallbackMain);
    engine::SpriteFrameCache* fc = engine::SpriteFrameCache::getInstance();
    // These three interface sheets are dropped here too, although init adds only the lists above.
    for (const char* s : {"uilayer_parts_etc.plist", "uilayer_parts_base.plist", "uilayer_parts_card.plist"})
        fc->removeSpriteFramesFromFile(s);
    for (const char* s : kFrameSheets) fc->removeSpriteFramesFromFile(s);
    for (const char* s : kAnimationFiles) engine::AnimationCache::getInstance()->removeAnimationsWithFile(s);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool GameLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    // The ccTouches... methods receive all fingers of an event in one set, which is what lets
    // ccTouchesMoved tell a drag from a pinch.
    setTouchMode(engine::kTouchesAllAtOnce);
    // Set before initLh creates a loader, because findGimmick later looks for LHGimicParts objects
    // in the stage sprites' user info.
    LevelHelperLoader::setCustomClassFactory(&LHCustomClassesMgr::customClassInstanceWithName);
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    engine::SpriteFrameCache* fc = engine::SpriteFrameCache::getInstance();
    // The frames are added before the animation files, since the animations refer to frames by
    // name.
    for (const char* s : kFrameSheets)
        if (fu->isFileExist(fu->fullPathForFilename(s))) fc->addSpriteFramesWithFile(s);
    for (const char* s : kAnimationFiles)
        if (fu->isFileExist(fu->fullPathForFilename(s))) engine::AnimationCache::getInstance()->addAnimationsWithFile(s);
    // Both arrays are created with a reference that the destructor gives back.
    m_summoned = new engine::Array();
    m_autoZoomUnits = new engine::Array();
    // Plain holder: a unit-animation batch would step the players a second time.
    m_unitBatch = engine::Node::create();
    m_iconsNode = batchOf("gamelayer_parts_icons.png");
    m_hitBatch = batchOf("damage_hit.png");
    m_effectBatch = batchOf("damage_effect.png");
    // A plain node rather than a sprite batch: addHpBar puts progress timers here, and a batch
    // accepts only sprites.
    m_etcNode = engine::Node::create();
    m_towerBatch = batchOf("gamelayer_obj_tower.png");
    // Towers and units share order 1, and the towers are added first, so units draw over them. The
    // overlays start at 1011, above the 1001 to 1010 range that updateMultiScroll moves as
    // foreground.
    addChild(m_towerBatch, 1);
    addChild(m_unitBatch, 1);
    addChild(m_iconsNode, 1011);
    addChild(m_etcNode, 1012);
    addChild(m_hitBatch, 1013);
    addChild(m_effectBatch, 1014);
    const BattleAssetManifest& m = BattleAssetManifest::get();
    // A provisional size from the manifest. getGameWorldSize falls back on it whenever no stage
    // provides a size of its own.
    setContentSize(engine::Size(m.worldWidth(), m.worldHeight()));
    return true;
}

void GameLayer::onEnter() {
    Layer::onEnter();
    setScale(kDefScale);
    // Has an effect only once scrolling is switched on by initScroll; until then doScroll returns
    // at once.
    doScroll(engine::Point(0, 0), false);
    scheduleUpdate();
}

void GameLayer::onExit() {
    m_loader.reset();
    m_mainLayer = nullptr;
    Layer::onExit();
}

// ---------------------------------------------------------------------------------------- stage

void GameLayer::initLh(const char* stageFile) {
    if (!stageFile || m_loader || m_fallbackMain) return;
    m_stageFile = stageFile;
    // Forces findGimmick to collect its areas again for this stage.
    m_gimmicksKnown = false;
    // The stage number is the first run of digits in the name: "map03b" gives 3, and a name
    // without digits gives 0. The manifest's extra gimmick areas are looked up by it.
    const char* digits = std::strpbrk(stageFile, "0123456789");
    m_stageNo = digits ? std::atoi(digits) : 0;
    m_loader.reset(new LevelHelperLoader(stageFile));
    m_mainLayer = nullptr;
    if (!m_loader->isLoaded()) {
        // The battle goes on over an empty field of the manifest's size.
        engine::log("battlefield: stage %s missing, an empty field stands in", stageFile);
        m_loader.reset();
        m_fallbackMain = LHLayer::create("MAIN_LAYER");
        // This reference is the layer's own, on top of the one that addChild takes, and is
        // released in the destructor.
        m_fallbackMain->retain();
        addChild(m_fallbackMain, 0);
        return;
    }
    m_loader->addObjectsWithoutPhysics(this);
    const engine::Size w = m_loader->gameWorldSize();
    // A stage that reports no usable size leaves the manifest's size in place.
    if (w.width > 0 && w.height > 0) setContentSize(w);
}

engine::Node* GameLayer::getLhLayer() const {
    // Null is possible both before initLh and when the stage has no layer of this name, so callers
    // check the result.
    if (!m_loader) return m_fallbackMain;
    // Asked several times a frame: the loader's layers stay as they were read.
    if (!m_mainLayer) m_mainLayer = m_loader->layerWithUniqueName("MAIN_LAYER");
    return m_mainLayer;
}

engine::Array* GameLayer::getLhBgChildren() const {
    LHBatch* b = m_loader ? m_loader->batchWithUniqueName("03") : nullptr;
    if (!b) return nullptr;
    // The result is a separate array, so a caller may remove batch children while walking through
    // it. A stage without the batch "03" gives null, not an empty array.
    engine::Array* out = engine::Array::create();
    for (engine::Object* o : *b->getChildren()) out->addObject(o);
    return out;
}

void GameLayer::addLhChild(engine::Node* node) {
    if (engine::Node* main = getLhLayer())
        if (node) main->addChild(node);
}

void GameLayer::addLhChild(engine::Node* node, int z) {
    if (!node || !getLhLayer()) return;
    node->setZOrder(z);
    getLhLayer()->addChild(node, z);
}

void GameLayer::addLhChild(engine::Node* node, int z, int tag) {
    if (!node || !getLhLayer()) return;
    node->setZOrder(z);
    node->setTag(tag);
    getLhLayer()->addChild(node, z, tag);
}

engine::Node* GameLayer::getLhChildByTag(int tag) const {
    engine::Node* main = getLhLayer();
    return main ? main->getChildByTag(tag) : nullptr;
}

engine::Array* GameLayer::getLhChildren() const {
    engine::Node* main = getLhLayer();
    // This is the layer's live child list, not a copy. Use the variant with a tag, which builds a
    // new array, when children may be added or removed during the loop.
    return main ? main->getChildren() : nullptr;
}

engine::Array* GameLayer::getLhChildren(int tag) const {
    engine::Array* out = engine::Array::create();
    if (engine::Node* main = getLhLayer())
        for (engine::Object* o : *main->getChildren())
            if (static_cast<engine::Node*>(o)->getTag() == tag) out->addObject(o);
    return out;
}

void GameLayer::removeLhChild(engine::Node* node, bool cleanup) {
    if (!node) return;
    // Bars and icons are not children of the node but are linked to it by address. Left behind,
    // they would stay on the field, and a later node at the same address could be taken for their
    // owner.
    removeHpBarAndIcons(node);
    if (engine::Node* main = getLhLayer()) main->removeChild(node, cleanup);
}

engine::Size GameLayer::getGameWorldSize() const {
    if (m_loader) {
        const engine::Size w = m_loader->gameWorldSize();
        if (w.width > 0 && w.height > 0) return w;
    }
    return getContentSize();
}

engine::Size GameLayer::getGameLayerSize() const {
    // The world size is in unscaled points; this one is the size on screen. A world 2000 wide at
    // scale 0.5 gives 1000.
    const engine::Size w = getGameWorldSize();
    return engine::Size(w.width * getScale(), w.height * getScale());
}

// --------------------------------------------------------------------------------------- camera

void GameLayer::initScroll(bool horizontal, bool vertical, const engine::Rect& screen) {
    m_scrollH = horizontal;
    m_scrollV = vertical;
    m_scrollOn = horizontal || vertical;
    m_screenRect = screen;
    const engine::Size w = getGameWorldSize();
    if (w.width > 0 && w.height > 0) {
        const float rw = screen.size.width / w.width, rh = screen.size.height / w.height;
        // A 960 by 640 screen over a 1920 by 640 world gives ratios 0.5 and 1, so the scale may
        // range from 0.5 to 1. The larger ratio still fills the screen in both directions. With a
        // world 4000 wide the ratio 0.24 is raised to the floor of 0.3.
        m_maxScale = std::min(std::max(rw, rh), 1.0f);
        m_minScale = std::max(std::min(rw, rh), 0.3f);
    }
    // The scale must be set before scrolling, because doScroll limits the position with the
    // current scale.
    setScale(m_maxScale);
    doScroll(engine::Point(0, 0), false);
}

void GameLayer::clampScroll(engine::Point& p, float scale) const {
    const engine::Size w = getGameWorldSize();
    // At scale 1 a world 1920 wide on a 960 screen allows x from -960 to 0. If the scaled world is
    // narrower than the screen the lower bound turns positive, and the outer min then pins x to 0.
    if (m_scrollH) p.x = std::min(std::max(p.x, -(w.width * scale - m_screenRect.size.width)), 0.0f);
    if (m_scrollV) p.y = std::min(std::max(p.y, -(w.height * scale - m_screenRect.size.height)), 0.0f);
}

void GameLayer::applyScroll(const engine::Point& target, bool animated) {
    if (!animated) {
        setPosition(target);
        updateMultiScroll();
        return;
    }
    // The earlier move is stopped first, otherwise two moves would set the position in the same
    // frame.
    if (m_scrollAction) stopAction(m_scrollAction);
    const engine::Point d = target - getPosition();
    // The speed is constant at 320 points per second, so a way of 640 points takes 2 seconds. This
    // branch does not shift the background itself; update does that while m_scrollAction is set.
    const float seconds = std::sqrt(d.x * d.x + d.y * d.y) / 320.0f;
    engine::Action* move = engine::MoveTo::create(seconds, target);
    engine::assignRetained(m_scrollAction, move);
    runAction(move);
}

void GameLayer::doScroll(const engine::Point& delta, bool animated) {
    if (!m_scrollOn) return;
    engine::Point p = getPosition();
    if (m_scrollH) p.x += delta.x;
    if (m_scrollV) p.y += delta.y;
    // The limit is applied to the final position, not the delta, so a push beyond the edge ends
    // exactly at the edge.
    clampScroll(p, getScale());
    applyScroll(p, animated);
}

void GameLayer::doScrollTo(const engine::Point& position, bool animated) {
    if (!m_scrollOn) return;
    engine::Point p = position;
    clampScroll(p, getScale());
    applyScroll(p, animated);
}

engine::Point GameLayer::getScrollPosWithWorldPos(const engine::Point& world, float scale) const {
    const float s = scale == 0 ? getScale() : scale;
    // Finds the x that puts the world point in the middle of the screen. With a 960 screen, scale
    // 0.5 and world x 1500, it is (960 - 1500) * 0.5 = -270. A scale argument of 0 stands for the
    // current scale.
    const float x = (m_screenRect.size.width / 2 / s - world.x) * s;
    const float far = -(getGameWorldSize().width * s - m_screenRect.size.width);
    // Limited to the same range as clampScroll, so points near the ends of the field are not
    // centred. At scale 0.5 world x 100 would need +430 and gets 0. The height is kept.
    return engine::Point(std::min(std::max(x, far), 0.0f), getPositionY());
}

void GameLayer::doScrollDisplayCenter(const engine::Point& world, float scale, float seconds) {
    // Worked out for the scale at the end of the zoom, not the present one. Move and zoom use the
    // same time and easing, so they arrive together with the point in the middle.
    const engine::Point target = getScrollPosWithWorldPos(world, scale);
    if (m_scrollAction) stopAction(m_scrollAction);
    // m_zoomAction keeps a reference even to a zoom that has ended, so the tag is looked up to
    // learn whether it is still running.
    if (m_zoomAction && getActionByTag(kActZoomRect) == m_zoomAction) stopAction(m_zoomAction);
    auto* move = engine::EaseOut::create(engine::MoveTo::create(seconds, target), 4);
    engine::ActionInterval* zoom = nullptr;
    // Without a change of scale no zoom is made, and the move runs alone.
    if (getScale() != scale) zoom = engine::EaseOut::create(engine::ScaleTo::create(seconds, scale), 4);
    runAction(zoom ? static_cast<engine::Action*>(engine::Spawn::createWithTwoActions(move, zoom))
                   : static_cast<engine::Action*>(move));
    engine::assignRetained(m_scrollAction, static_cast<engine::Action*>(move));
    engine::assignRetained(m_zoomAction, static_cast<engine::Action*>(zoom));
}

void GameLayer::resetScroll() {
    setPosition(engine::Point(0, getPositionY()));
    // Setting the position directly bypasses applyScroll, so the background has to be brought into
    // line by hand.
    updateMultiScroll();
}

// The scale comes out of gestures and animations as a float and will seldom match exactly, hence
// the tolerance.
bool GameLayer::isMinScale(float tolerance) const { return std::fabs(getScale() - m_minScale) <= tolerance; }
bool GameLayer::isMidScale(float tolerance) const { return std::fabs(getScale() - kMidScale) <= tolerance; }
bool GameLayer::isDefScale(float tolerance) const { return std::fabs(getScale() - kDefScale) <= tolerance; }

void GameLayer::updateMultiScroll() {
    if (!m_loader || !m_scrollOn) return;
    const engine::Point p = getPosition();
    const float s = getScale();
    for (LHBatch* b : m_loader->allBatches()) {
        const int z = b->getZOrder();
        // The batch at -10 stays fixed to the screen. Scaling it by 1/s cancels the layer's zoom
        // and the converted origin cancels its scroll: at scale 0.5 the batch is drawn at scale 2.
        // A scale of 0 is caught to avoid dividing by it.
        if (z == -10) {
            b->setAnchorPoint(engine::Point(0, 0));
            b->setScale(s != 0 ? 1 / s : 1);
            b->setPosition(convertToNodeSpace(m_screenRect.origin));
            continue;
        }
        // Orders 1 to 1000 are the playing field and move exactly with the layer.
        if (z >= 1 && z <= 1000) continue;
        // The batches already move with the layer, and k adds to that. With the layer at x = -400,
        // order -5 gives k = -0.5 and a shift of +200, so it lags behind. Order 1005 gives k = 1
        // and a shift of -400, so it runs ahead. Orders above 1010 are held at 1.
        const float k = z <= 0 ? 0.1f * static_cast<float>(z)
                               : (z <= 1010 ? static_cast<float>(z - 1000) * 0.2f : 1.0f);
        if (m_scrollH) b->setPositionX(p.x * k);
        if (m_scrollV) b->setPositionY(p.y * k);
    }
}

void GameLayer::beginAutoZoom(UnitSprite* unit) {
    // A unit is entered once however often this is called, so a single endAutoZoom is enough to
    // take it out.
    if (unit && !m_autoZoomUnits->containsObject(unit)) m_autoZoomUnits->addObject(unit);
}

void GameLayer::endAutoZoom(UnitSprite* unit) {
    if (unit) m_autoZoomUnits->removeObject(unit);
}

void GameLayer::zoomRect(const engine::Rect& rect) {
    const float w = std::max(rect.size.width, 320.0f);
    const float world = getGameWorldSize().width;
    // The wider the rectangle, the smaller the scale: 500 points in a world of 2000 give three
    // quarters of kDefScale, before the limits apply. Rectangles under 320 wide count as 320, and
    // a world without width counts as no reduction.
    const float target = std::min(std::max(kDefScale * (1 - (world > 0 ? w / world : 0)), m_minScale), m_maxScale);
    // A zoom under way is left to finish. Restarting it on repeated calls would keep it from ever
    // reaching its target.
    if (getActionByTag(kActZoomRect)) return;
    engine::Action* a = nullptr;
    if (getScale() != target) {
        a = engine::ScaleTo::create(0.2f, target);
        a->setTag(kActZoomRect);
        runAction(a);
    }
    engine::assignRetained(m_zoomAction, a);
}

bool GameLayer::insideScreen(const engine::Point& p) const { return m_screenRect.containsPoint(p); }

void GameLayer::ccTouchesBegan(engine::Set* touches, engine::Event*) {
    // The drag mode is 0 while undecided, 1 for a vertical drag that zooms and 2 for a horizontal
    // drag that scrolls.
    m_dragMode = 0;
    m_touchMoved = false;
    if (m_controlsLocked) {
        m_pinchStart = 0;
        return;
    }
    const std::vector<engine::Touch*> t = touchesOf(touches);
    m_touchStartTime = BattleFunc::millisecondNow();
    if (!t.empty()) m_touchStart = t[0]->getLocation();
    // Putting a finger down halts a gliding field.
    if (m_scrollAction) stopAction(m_scrollAction);
}

void GameLayer::ccTouchesMoved(engine::Set* touches, engine::Event*) {
    if (m_controlsLocked) return;
    const std::vector<engine::Touch*> t = touchesOf(touches);
    if (t.size() == 1) {
        const engine::Point loc = t[0]->getLocation();
        const engine::Point delta = t[0]->getDelta();
        // A drag that began outside the field's screen area is ignored for as long as it lasts,
        // even if the finger moves in.
        if (!insideScreen(m_touchStart)) return;
        if (m_dragMode != 1) {
            // Zooming needs at least 4 points of vertical movement with no horizontal part,
            // because the test after it lets any horizontal part win. Once zooming, the touch
            // keeps zooming; a scrolling touch can still turn into a zoom on a purely vertical
            // event.
            if (std::fabs(delta.y) >= 4) {
                m_dragMode = 1;
                m_gestureScale = getScale();
                m_gestureAnchor = convertToNodeSpace(loc);
            }
            if (delta.x != 0) m_dragMode = 2;
        }
        if (m_dragMode == 1 && delta.y != 0) {
            // Moving 200 points changes the scale by 1, so 20 points upward add 0.1, within the
            // allowed range.
            setScale(std::min(std::max(getScale() + delta.y / 200.0f, m_minScale), m_maxScale));
            // Scaling shifts the spot that was under the finger. Scrolling by the gap between the
            // finger and that spot's new place puts it back, so the zoom seems to happen around
            // the finger.
            doScroll(engine::Point(loc.x - convertToWorldSpace(m_gestureAnchor).x, 0), false);
        }
        if (m_dragMode == 2 && delta.x != 0) {
            doScroll(delta, false);
            // Tells update to stop following the focus until the view is close to it again.
            m_manualView = true;
        }
        m_touchMoved = true;
    } else if (t.size() == 2) {
        const engine::Point p1 = t[0]->getLocation(), p2 = t[1]->getLocation();
        const float dist = p1.getDistance(p2);
        const engine::Point mid((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
        const engine::Point midL = convertToNodeSpace(mid);
        // A pinch counts only while its middle lies at or above the field's lower edge.
        if (midL.y >= 0) {
            if (m_pinchStart != 0) {
                // The scale follows the ratio of finger distances: starting at 0.5 with 200 points
                // between the fingers, 300 points give 0.75. It is worked out from the values at
                // the start of the pinch, so rounding does not add up over many events.
                setScale(std::min(std::max(m_gestureScale * dist / m_pinchStart, m_minScale), m_maxScale));
                doScroll(engine::Point(mid.x - convertToWorldSpace(m_gestureAnchor).x, 0), false);
            } else if (insideScreen(p1) && insideScreen(p2)) {
                // The first event with two fingers only records the starting distance, scale and
                // middle; zooming begins with the next one. A value of 0 means that no pinch is
                // running.
                m_pinchStart = dist;
                m_gestureScale = getScale();
                m_gestureAnchor = midL;
            }
        }
        m_touchMoved = true;
    }
}

void GameLayer::ccTouchesEnded(engine::Set* touches, engine::Event*) {
    if (m_controlsLocked) {
        m_pinchStart = 0;
        return;
    }
    const std::vector<engine::Touch*> ts = touchesOf(touches);
    const int64_t now = msNow();
    const int64_t t = now - static_cast<int64_t>(m_touchStartTime);
    // An event without touches counts as ending where it began, which means no movement.
    const engine::Point e = ts.empty() ? m_touchStart : ts[0]->getLocation();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float dx = m_touchStart.x - e.x, dy = m_touchStart.y - e.y;
    m_touchEnd = e;
    // After a pinch neither a swipe nor a tap is recognised, since lifting the fingers would
    // otherwise be mistaken for one.
    if (insideScreen(m_touchStart) && m_pinchStart == 0) {
        float glide = 0;
        const bool quick = t < 250;
        // A swipe is shorter than 250 ms, longer than a tenth of the window's width and mainly
        // horizontal; on a 960 window that is more than 96 points. Moving 100 points to the left
        // in 100 ms gives a glide of -320 points, which applyScroll spreads over one second.
        if (quick && std::fabs(dx) / win.width * 100 > 10 && std::fabs(dx) >= std::fabs(dy)) {
            // A swipe with no time between its ends glides as if it took a millisecond.
            glide = -(dx / static_cast<float>(std::max<int64_t>(t, 1))) * 320.0f;
            m_manualView = true;
        } else if (quick && std::fabs(dy) / win.height * 100 > 10 && std::fabs(dx) < std::fabs(dy)) {
            // A vertical flick does nothing.
        } else if (!m_touchMoved && insideScreen(e) && t <= 500) {
            if (m_lastTapTime == 0 ||
                static_cast<int64_t>(m_touchStartTime) - static_cast<int64_t>(m_lastTapTime) > 249) {
                // A first tap only leaves its end time. The second must start within 249 ms of
                // that moment to count as a double tap; a later one becomes a new first tap.
                m_lastTapTime = static_cast<int>(now);
            } else {
                // Double taps step from the default scale to the middle one, on to the smallest
                // and then back to the default. A scale between the steps goes to the next one
                // below, and one above the default returns to it. The middle step is skipped when
                // the smallest scale is already larger, and the default is held to m_maxScale.
                const float s = getScale(), tol = 0.01f;
                float ns;
                if (std::fabs(s - m_minScale) <= tol)
                    ns = std::min(kDefScale, m_maxScale);
                else if (std::fabs(s - kMidScale) <= tol)
                    ns = m_minScale;
                else if (std::fabs(s - kDefScale) <= tol)
                    ns = m_minScale >= kMidScale ? m_minScale : kMidScale;
                else if (s < kMidScale)
                    ns = m_minScale;
                else if (s < kDefScale)
                    ns = m_minScale >= kMidScale ? m_minScale : kMidScale;
                else
                    ns = std::min(kDefScale, m_maxScale);
                doScrollDisplayCenter(convertToNodeSpace(e), ns, 0.1f);
            }
        }
        // The glide goes through doScroll, so it too ends at the field's edge.
        if (glide != 0) doScroll(engine::Point(glide, 0), true);
    }
    // Cleared only here, after the tap test above has used it.
    m_touchMoved = false;
    m_pinchStart = 0;
}

void GameLayer::ccTouchesCancelled(engine::Set*, engine::Event*) { m_pinchStart = 0; }

void GameLayer::update(float dt) {
    // Any scale other than the default, or a finger that is moving, hands the view to the player.
    if (!m_manualView && (std::fabs(getScale() - kDefScale) > 0.01f || m_touchMoved)) m_manualView = true;
    const engine::Point target = getScrollPosWithWorldPos(m_autoFocus, 0);
    const float dist = std::fabs(target.x - getPositionX());
    if (m_followHeld) {
        // The field slides between battles on its own.
    } else if (!m_manualView) {
        if (dist > 8) {
            // The step grows by 12 * dt a frame up to a speed of 320 points per second. At 60
            // frames per second that is 0.2 points more each frame up to about 5.3, reached after
            // some 27 frames, so the camera sets off gently.
            if (target.x > getPositionX()) m_followStep = std::min(m_followStep + 12 * dt, 320 * dt);
            if (target.x < getPositionX()) m_followStep = std::max(m_followStep - 12 * dt, -320 * dt);
            if (m_followStep != 0) doScroll(engine::Point(m_followStep, 0), false);
        } else {
            // Within 8 points the view jumps to the target and the step is cleared. Continuing
            // with full steps would carry it past the target and back again.
            setPosition(target);
            updateMultiScroll();
            m_followStep = 0;
        }
    } else if (std::fabs(getScale() - kDefScale) <= 0.01f && dist < 60) {
        // Following resumes only when the player has returned to the default scale and to within
        // 60 points of the focus, so the view does not leap away from where it was put.
        m_manualView = false;
    }
    // An animated scroll changes the position behind applyScroll's back, so the background layers
    // are shifted here frame by frame.
    if (m_scrollAction) updateMultiScroll();
    // Icons and bars only follow the units for the eye.
    if (!BattleMain::isRulesOnly()) updateOverlays();
}

// --------------------------------------------------------------------------------------- towers

void GameLayer::placeTower(int side, int towerNo, int stage) {
    // A number below 1 is only logged; the call goes on and usually finds no picture of that name.
    if (towerNo < 1)
        engine::log("%s: %s: %d: tower number %d below 1", "Classes/battle/GameLayer.cpp", __func__, __LINE__, towerNo);
    // For tower 3 at stage 1 this is "gate_03_1" on the player's side and "target_03_1" on the
    // enemy's.
    const std::string name = fmt(side == 0 ? "gate_%02d_%1d" : "target_%02d_%1d", towerNo, stage);
    // References to the members of the chosen side, so assigning to them below changes the layer
    // itself.
    engine::Sprite*& tower = side == 0 ? m_tower : m_enemyTower;
    float& limit = side == 0 ? m_playerLimitX : m_enemyLimitX;
    m_shown.push_back(name);
    engine::SpriteFrame* frame = frameNamed(name);
    const BattleAssetManifest& m = BattleAssetManifest::get();
    // A tower that already stands only changes its picture. Its place, its limits and its bar
    // stay, and a picture from another texture is not applied.
    if (tower) {
        if (frame && (!textureOf(m_towerBatch) || frame->getTexture() == textureOf(m_towerBatch)))
            tower->setDisplayFrame(frame);
        return;
    }
    limit = -32;
    engine::Sprite* s = spriteFor(m_towerBatch, frame);
    const bool pictured = s != nullptr;
    float x;
    if (s) {
        const float w = s->getContentSize().width;
        // The tower stands 32 points clear of its end of the field: a picture 200 wide puts the
        // player's centre at x = 132 and the enemy's at 132 from the right end. The limit is the
        // same distance, negative.
        x = side == 0 ? w / 2 + 32 : getGameWorldSize().width - (w / 2 + 32);
        limit = -(32 + w / 2);
    } else {
        // No picture: the manifest's place and width keep the rules' distances.
        s = emptySpriteOn(m_towerBatch);
        const float w = m.towerWidth(side, towerNo);
        s->setContentSize(engine::Size(w, w));
        x = m.towerX(side);
    }
    s->setPosition(engine::Point(x, 120));
    s->setScale(kTowerScale);
    s->setAnchorPoint(engine::Point(0.5f, 0));
    s->setTag(kTagTower);
    m_towerBatch->addChild(s, 0, kTagTower);
    // Has to happen before addHpBar, which recognises a tower by comparing its owner with m_tower
    // and m_enemyTower.
    tower = s;
    // Fixed by the first placement on a side, so later pictures of other widths cannot change the
    // distances used by getLimitX.
    if (!m_rulesLimitSet[side]) {
        // The picture's width where there is one; the manifest holds the packaged pictures' widths.
        m_rulesLimit[side] = pictured ? limit : -(32 + m.towerWidth(side, towerNo) / 2);
        m_rulesLimitSet[side] = true;
    }
    addHpBar(s, 162);
    // An empty sprite kept as the tower's first child; beginBrightTower fills it with the bright
    // picture.
    engine::Sprite* flash = emptySpriteOn(m_towerBatch);
    flash->setAnchorPoint(engine::Point(0.5f, 0));
    flash->setPosition(engine::Point(s->getContentSize().width / 2, 0));
    s->addChild(flash, -1);
}

void GameLayer::setTower(int towerNo, int stage) { placeTower(0, towerNo, stage); }
void GameLayer::setEnemyTower(int towerNo, int stage) { placeTower(1, towerNo, stage); }

void GameLayer::restoreEnemyTower() {
    engine::Sprite* s = m_enemyTower;
    if (!s) return;
    // addHpBar does nothing while a bar exists, so the old one has to go first. The new bar starts
    // out full.
    removeHpBarAndIcons(s);
    addHpBar(s, 162);
    // The flash sprite is added again only if it was lost. A second one would never be used, since
    // beginBrightTower takes the first child.
    if (s->getChildrenCount() > 0) return;
    engine::Sprite* flash = emptySpriteOn(m_towerBatch);
    flash->setAnchorPoint(engine::Point(0.5f, 0));
    flash->setPosition(engine::Point(s->getContentSize().width / 2, 0));
    s->addChild(flash, -1);
}

void GameLayer::addTowers(int playerTowerNo, int enemyTowerNo) {
    if (engine::Node* main = getLhLayer()) {
        // getLhChildren with a tag returns a separate array, so removing children in this loop
        // does not disturb it. Only children of the main layer are affected; towers made by
        // placeTower hang under m_towerBatch.
        engine::Array* towers = getLhChildren(kTagTower);
        for (engine::Object* o : *towers) main->removeChild(static_cast<engine::Node*>(o), true);
    }
    setTower(playerTowerNo, 1);
    setEnemyTower(enemyTowerNo, 1);
}

float GameLayer::getTowerPositionX(int side) const {
    engine::Node* n = side == 1 ? m_enemyTower : m_tower;
    // A missing tower gives 0, which cannot be told from a tower at x = 0.
    return n ? n->getPositionX() : 0.0f;
}

float GameLayer::getTowerRangeX() const {
    if (!m_tower || !m_enemyTower) return 0;
    return std::fabs(m_enemyTower->getPositionX() - m_tower->getPositionX());
}

float GameLayer::getLimitX(UnitSprite* unit) const {
    if (!unit) return 0;
    const int side = unit->getCtrlType() == kCtrlEnemy ? 1 : 0;
    // The limit reaches from the side's tower back to the end of the field: -132 for a tower at
    // 132. Adding half the unit's width, say 20, gives -112 and keeps the whole figure inside.
    return m_rulesLimit[side] + unit->getHalfWidth();
}

void GameLayer::beginBrightTower(int side, int towerNo) {
    engine::Sprite* tower = side == 1 ? m_enemyTower : m_tower;
    if (!tower || tower->getChildrenCount() == 0) return;
    auto* flash = dynamic_cast<engine::Sprite*>(tower->getChildren()->objectAtIndex(0));
    engine::SpriteFrame* f = frameNamed(fmt(side == 1 ? "target_%02d_bright" : "gate_%02d_bright", towerNo));
    if (!flash || !f) return;
    // Starting again from full transparency lets quick hits restart the flash and not pile up.
    flash->stopAllActions();
    flash->setOpacity(0);
    flash->setDisplayFrame(f);
    flash->runAction(engine::Sequence::createWithTwoActions(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f)));
}

engine::Sprite* GameLayer::beginDispTowerEffect(const engine::Point& p, int side, int number) {
    engine::Sprite* rubble = nullptr;
    engine::Sprite* tower = side == 1 ? m_enemyTower : m_tower;
    engine::SpriteFrame* f = frameNamed(fmtS("%s_%02d_rubble", side == 1 ? "target" : "gate", number));
    // The rubble needs its picture, the tower and a main layer. The smoke further down is tried in
    // any case, and the return value is null when only smoke was made.
    if (f && tower && getLhLayer()) {
        const engine::Rect box = tower->getBoundingBox();
        const float W = box.size.width, H = box.size.height;
        // Between a quarter and three quarters of the tower's height: 40 to 120 points for a tower
        // of 160. The piece starts this much higher and falls the same distance with a bounce,
        // landing at p or up to 8 points below.
        const float rise = H / 4 + rnd() * H / 2;
        rubble = engine::Sprite::createWithSpriteFrame(f);
        rubble->setPosition(engine::Point(p.x, p.y - rnd() * 8 + rise));
        rubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Between 0.4 and 1 second for the flight.
        const float t = 0.1f + 0.3f + rnd() * 0.6f;
        const float mx = (2 * rnd() - 1) * W / 2;
        const float rot = (2 * rnd() - 1) * 270 + 90;
        // The four parts run side by side. The last one waits for the flight to end and then fades
        // for 0.1 s, after which the sprite removes itself.
        std::vector<engine::FiniteTimeAction*> parts = {
            engine::MoveBy::create(t, engine::Point(mx, 0)),
            engine::EaseBounceOut::create(engine::MoveBy::create(t, engine::Point(0, -rise))),
            engine::EaseBounceOut::create(engine::RotateBy::create(t, rot)),
            engine::Sequence::createWithTwoActions(engine::DelayTime::create(t), engine::FadeOut::create(0.1f))};
        rubble->runAction(engine::Sequence::createWithTwoActions(engine::Spawn::create(parts), engine::RemoveSelf::create()));
        getLhLayer()->addChild(rubble, tower->getZOrder());
    }
    const std::string smoke = fmt("smoke_effect_%02d", static_cast<int>(std::floor(2 * rnd())) + 1);
    const float toScale = 0.25f + rnd() * 0.25f;
    const float d = 16 + rnd() * 32, a = (2 * rnd() - 1) * 30, t = 0.1f + 0.1f + rnd() * 0.3f;
    flyingPiece(smoke, p, 0.25f, 127, toScale, d, a, t, 0.1f, 0);
    return rubble;
}

// ------------------------------------------------------------------------------------- the look

void GameLayer::beginBackgroundEffect(int number) {
    // Number 0 stands for no effect, and a number without a file is passed over in the same silent
    // way.
    if (number == 0) return;
    const std::string file = fmt("battle_bg_effect_%02d.plist", number);
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    if (!fu->isFileExist(fu->fullPathForFilename(file))) return;
    if (engine::ParticleSystemQuad* p = engine::ParticleSystemQuad::create(file)) {
        p->setPosition(engine::Point(0, 0));
        addChild(p, 0);
    }
}

void GameLayer::beginChangeBgColor(float seconds, const engine::Color3B& c) {
    if (!m_loader) return;
    for (LHBatch* b : m_loader->allBatches()) {
        const int z = b->getZOrder();
        // Only the background batches from -10 to 0 are tinted; the field and the foreground keep
        // their colours.
        if (z < -10 || z > 0) continue;
        // The factor rises from 1 at order -10 to 2 at order 0. At order -5 it is 1.5, so a
        // channel of 100 becomes 150 and one of 200 is held at 255.
        const float f = static_cast<float>(z) / 10.0f + 2.0f;
        auto ch = [f](unsigned char v) {
            const float x = static_cast<float>(v) * f;
            return static_cast<unsigned char>(x > 255 ? 255 : static_cast<int>(x));
        };
        const engine::Color3B to(ch(c.r), ch(c.g), ch(c.b));
        for (LHSprite* s : b->allSprites()) {
            // An older tint still running would overwrite the new colour, so it ends first, also
            // when the colour is set at once.
            s->stopActionByTag(kActTint);
            if (seconds != 0) {
                engine::Action* tint = engine::TintTo::create(seconds, to.r, to.g, to.b);
                tint->setTag(kActTint);
                s->runAction(tint);
            } else {
                s->setColor(to);
            }
        }
    }
}

bool GameLayer::findGimmick(const engine::Point& point, int kind) const {
    // The stage's gimmicks are collected at the first question and kept. The list holds bare
    // pointers to stage sprites, so it is good only as long as the loader that owns them.
    if (!m_gimmicksKnown) {
        m_gimmicksKnown = true;
        m_gimmickParts.clear();
        if (m_loader)
            if (LHBatch* b = m_loader->batchWithUniqueName("03"))
                for (LHSprite* s : b->allSprites())
                    if (auto* g = dynamic_cast<LHGimicParts*>(s->getUserInfo())) m_gimmickParts.push_back({s, g});
        // Gimmick areas the manifest adds to a stage.
        m_gimmickAreas = BattleAssetManifest::get().gimmicks(m_stageNo);
        m_noGimmicks = m_gimmickParts.empty() && m_gimmickAreas.empty();
    }
    // Place and kind both have to match. The stage's own parts are asked first and the manifest's
    // areas after them, so either source is enough for a yes.
    for (const GimmickPart& p : m_gimmickParts)
        if (p.sprite->getBoundingBox().containsPoint(point) &&
            static_cast<unsigned int>(p.part->getType()) == static_cast<unsigned int>(kind))
            return true;
    for (const BattleAssetManifest::Gimmick& g : m_gimmickAreas)
        if (g.type == kind && g.rect.containsPoint(point)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------- units

const std::vector<UnitSprite*>& GameLayer::onStage() const {
    // The list is kept until the main layer, its child generation or the summon count changes,
    // because many methods ask for it. A rebuild rewrites the very vector that was returned, so do
    // not add or remove units while looping over it.
    engine::Node* main = getLhLayer();
    const unsigned int generation = main ? main->getChildrenGeneration() : 0;
    if (m_onStageValid && main == m_onStageMain && generation == m_onStageGeneration &&
        m_summoned->count() == m_onStageSummoned)
        return m_onStage;
    // One pass; the summon list is only rewritten when a unit has left the stage.
    m_onStage.clear();
    bool left = false;
    for (engine::Object* o : *m_summoned) {
        auto* u = static_cast<UnitSprite*>(o);
        // A unit counts as on stage while it is a child of the main layer. Without a main layer
        // none does, and the summon list is emptied below.
        if (main && u->getParent() == main)
            m_onStage.push_back(u);
        else
            left = true;
    }
    if (left)
        for (unsigned int i = m_summoned->count(); i > 0; --i) {
            // Walks from the end, so a removal does not shift the entries still to be visited.
            auto* u = static_cast<UnitSprite*>(m_summoned->objectAtIndex(i - 1));
            if (!main || u->getParent() != main) m_summoned->removeObjectAtIndex(i - 1);
        }
    m_onStageMain = main;
    m_onStageGeneration = generation;
    // Taken after the clean-up, so the next call compares with the shortened list and can reuse
    // the result.
    m_onStageSummoned = m_summoned->count();
    m_onStageValid = true;
    return m_onStage;
}

UnitSprite* GameLayer::addUnit(int chara, const engine::Point& point, float displayScale) {
    engine::Node* main = getLhLayer();
    if (!main) return nullptr;
    UnitSprite* u = UnitSprite::createWithCharaNo(chara);
    // Null means that there was no stage to stand on or no sprite for this character; nothing has
    // been added in either case.
    if (!u) return nullptr;
    u->setMovingStat(kMovingStanding);
    u->changeAnimation(kAnimStay, 1.0f);
    u->setPosition(point);
    u->syncAnimationNodePosition();
    u->setScale(0.5f * displayScale);
    // Units lower on the field are drawn in front. At y = 20.5 the floor is 4 and the order 93,
    // while anything below y = 17 gets 97.
    const int f = static_cast<int>(std::floor(point.y - 16));
    u->setTag(kTagUnit);
    main->addChild(u, f < 1 ? 97 : 97 - f, kTagUnit);
    // Comes after the unit has its parent; onStage would otherwise treat it as gone and drop it
    // from the list.
    m_summoned->addObject(u);
    u->setZOrder(f < 1 ? 97 : 97 - f);
    // The figure that is drawn is a separate node in its own holder, added only if it has no
    // parent yet. The shadow below goes among the towers in the same way.
    if (u->getAnimationNode() && !u->getAnimationNode()->getParent())
        m_unitBatch->addChild(u->getAnimationNode(), u->getZOrder());
    if (u->getShadowNode() && !u->getShadowNode()->getParent()) m_towerBatch->addChild(u->getShadowNode());
    // Shows icons that apply from the start, such as the boss or assistant mark, without waiting
    // for an effect.
    updateIconEffect(u);
    return u;
}

engine::Array* GameLayer::getLhUnits() const {
    const std::vector<UnitSprite*>& units = onStage();
    if (units.empty()) return nullptr;
    engine::Array* out = engine::Array::create();
    for (UnitSprite* u : units) out->addObject(u);
    return out;
}

engine::Array* GameLayer::getLhPlayers() const {
    const std::vector<UnitSprite*>& units = onStage();
    // Null means that nobody at all is on stage. If only enemies are there the result is an empty
    // array, so callers have to handle both. getLhEnemies follows the same rule.
    if (units.empty()) return nullptr;
    engine::Array* out = engine::Array::create();
    for (UnitSprite* u : units)
        if (u->getCtrlType() == kCtrlPlayer) out->addObject(u);
    return out;
}

engine::Array* GameLayer::getLhEnemies(int bossFilter) const {
    const std::vector<UnitSprite*>& units = onStage();
    if (units.empty()) return nullptr;
    engine::Array* out = engine::Array::create();
    for (UnitSprite* u : units) {
        if (u->getCtrlType() != kCtrlEnemy) continue;
        // A filter of 0 takes all enemies. Any other value must equal the boss flag, and units
        // without base data are then left out.
        if (bossFilter != 0 && (!u->getBaseData() || u->getBaseData()->getBossFlg() != bossFilter)) continue;
        out->addObject(u);
    }
    return out;
}

int GameLayer::countSide(int side) const {
    int n = 0;
    for (UnitSprite* u : onStage())
        if (static_cast<int>(u->getCtrlType()) == side) ++n;
    return n;
}

// The limit is 50 units a side. countSide compares the control type's number with the side, so
// both have to use the same numbering.
bool GameLayer::isPlayerUnitMax() const { return countSide(0) > 49; }
bool GameLayer::isEnemyUnitMax() const { return countSide(1) > 49; }

float GameLayer::getFrontLine(int side, bool exceptDeadOnly) const {
    float line = 0;
    for (UnitSprite* u : onStage()) {
        if (static_cast<int>(u->getCtrlType()) != side) continue;
        // With exceptDeadOnly set, only dead units are passed over; otherwise the matchless ones
        // are, whatever their health.
        if (exceptDeadOnly ? u->isDie() : u->isMatchless()) continue;
        line = std::max(line, u->getPosFrontX());
    }
    // Also 0 when no unit qualified, the same as a unit still standing at its tower.
    return line;
}

float GameLayer::getFrontLineRate(int side, bool exceptDeadOnly) const {
    return lineRate(getFrontLine(side, exceptDeadOnly));
}

float GameLayer::lineRate(float line) const {
    const float range = getTowerRangeX();
    // Without two separate towers there is no distance to divide by, and the line counts as fully
    // advanced. Otherwise 600 of 800 points give 0.75, and anything beyond the far tower is held
    // at 1.
    if (range <= 0) return 1;
    return std::min(1.0f, line / range);
}

void GameLayer::getLivingFrontLineRates(float& player, float& enemy) const {
    int count[2] = {0, 0};
    float line[2] = {0, 0};
    for (UnitSprite* u : onStage()) {
        const int s = u->getCtrlType() == kCtrlPlayer ? 0 : 1;
        // Dead units are counted but do not move the line. A side with nothing but dead units
        // therefore gets 0, and only a side with no units gets -1.
        ++count[s];
        if (!u->isDie()) line[s] = std::max(line[s], u->getPosFrontX());
    }
    player = count[0] > 0 ? lineRate(line[0]) : -1.0f;
    enemy = count[1] > 0 ? lineRate(line[1]) : -1.0f;
}

void GameLayer::resetAllPlayerUnits() {
    engine::Array* players = getLhPlayers();
    if (!players) return;
    for (engine::Object* o : *players) {
        auto* u = static_cast<UnitSprite*>(o);
        if (u->isDie()) continue;
        // Living player units go back to their own tower: position 0 measured from its x, with the
        // distance to the other tower as the target. Dead ones are left as they lie.
        u->stopAnimation();
        u->setMovingStat(kMovingStanding);
        u->resetAttackDelay(-1);
        u->setPosX(0);
        u->setTargetX(getTowerRangeX());
        u->setBaseX(getTowerPositionX(0));
    }
}

// ------------------------------------------------------------------------ bars, icons, effects

namespace {
engine::Node* childByTagAndOwner(engine::Node* parent, int tag, engine::Node* owner) {
    if (!parent || !owner) return nullptr;
    for (engine::Object* o : *parent->getChildren()) {
        auto* n = static_cast<engine::Node*>(o);
        // The user data holds the owner's address, so one holder can serve all units and towers.
        // The comparison never reads the owner itself.
        if (n->getTag() == tag && n->getUserData() == owner) return n;
    }
    return nullptr;
}

engine::Array* childrenByTag(engine::Node* parent, int tag) {
    engine::Array* out = engine::Array::create();
    for (engine::Object* o : *parent->getChildren())
        if (tag == 0 || static_cast<engine::Node*>(o)->getTag() == tag) out->addObject(o);
    return out;
}
}  // namespace

engine::Node* GameLayer::getChildByTagAndUserDataFromNdIcons(int tag, engine::Node* owner) const {
    return childByTagAndOwner(m_iconsNode, tag, owner);
}
engine::Node* GameLayer::getChildByTagAndUserDataFromNdEtc(int tag, engine::Node* owner) const {
    return childByTagAndOwner(m_etcNode, tag, owner);
}
engine::Array* GameLayer::getNdIconsChildren(int tag) const { return childrenByTag(m_iconsNode, tag); }
engine::Array* GameLayer::getNdEtcChildren(int tag) const { return childrenByTag(m_etcNode, tag); }

void GameLayer::addHpBar(engine::Node* owner, float yOffset) {
    if (!owner) return;
    std::string frame;
    engine::Point pos;
    float percent = 100;
    float shift = 0;
    // The tag alone is not enough, so the node must also be one of the two current towers. Other
    // nodes have to be units with base data, or they get no bar.
    if (owner->getTag() == kTagTower && (owner == m_tower || owner == m_enemyTower)) {
        frame = owner == m_tower ? "progress_01" : "progress_02";
        // FLT_MAX asks for the height of the tower's picture; any other value is taken as points
        // above its foot.
        pos = owner->getPosition() + engine::Point(0, yOffset == FLT_MAX ? owner->getBoundingBox().size.height : yOffset);
    } else {
        auto* u = dynamic_cast<UnitSprite*>(owner);
        if (!u || !u->getBaseData()) return;
        const int boss = u->getBaseData()->getBossFlg();
        frame = boss == 1 ? "progress_03" : (boss == 2 ? "progress_04" : "progress_01");
        // The base picture of a boss sits 10 points to the left of its bar. updateOverlays repeats
        // this offset, so both places have to agree.
        if (boss == 1) shift = 10;
        // 30 of 120 points give 25 percent, and a unit without maximum health shows an empty bar
        // instead of dividing by zero. Its position stays at the origin until updateOverlays moves
        // it over the unit's head.
        percent = u->getMaxHp() > 0 ? static_cast<float>(u->getHp()) / static_cast<float>(u->getMaxHp()) * 100 : 0;
    }
    // One bar for each owner: a repeated call ends here and leaves the existing bar as it is.
    if (getChildByTagAndUserDataFromNdEtc(kTagBar, owner)) return;
    engine::Sprite* base = spriteFor(m_iconsNode, frameNamed(frame + "_base"));
    if (!base) base = emptySpriteOn(m_iconsNode);
    base->setScale(kTowerScale);
    base->setPosition(pos - engine::Point(shift, 0));
    base->setUserData(owner);
    m_iconsNode->addChild(base, 0, kTagBar);
    engine::SpriteFrame* f = frameNamed(frame);
    engine::Sprite* barSprite = f ? engine::Sprite::createWithSpriteFrame(f) : engine::Sprite::create();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(barSprite);
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setScale(kTowerScale);
    bar->setPosition(pos);
    // A bar that grows only sideways, from its left end.
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setPercentage(percent);
    bar->setUserData(owner);
    m_etcNode->addChild(bar, 0, kTagBar);
}

void GameLayer::updateIconEffect(UnitSprite* unit) {
    if (!unit || !unit->getBaseData()) return;
    struct Row {
        bool on;
        const char* frame;
    };
    // The order of the rows is the order in which the icons take turns. The shield counts as
    // active below 1, whereas the buffs compare with 0.
    const Row rows[] = {
        {unit->getBaseData()->getBossFlg() == 1 && !unit->isDie(), "02_icn_boss"},
        {unit->isEffectingPoison(), "02_icn_poison"},
        {unit->isEffectingStop(), "02_icn_stop"},
        {unit->isEffectingConfusion(0), "02_icn_panic"},
        {unit->getEffectBuffAtk() > 0, "02_icn_atk_up"},
        {unit->getEffectBuffAtk() < 0, "02_icn_atk_down"},
        {unit->getEffectBuffSpd() > 0, "02_icn_spd_up"},
        {unit->getEffectBuffSpd() < 0, "02_icn_spd_down"},
        {unit->getEffectBuffAtkSpd() > 0, "02_icn_atk_spd_up"},
        {unit->getEffectBuffAtkSpd() < 0, "02_icn_atk_spd_down"},
        {unit->getEffectShield(0) < 1, "02_icn_shield"},
        {unit->getEffectIntercept(0) > 0, "02_icn_attribution_cut"},
        {unit->getBaseData()->isAssistance(), "icn_assistant"},
    };
    bool any = false;
    engine::Array* frames = engine::Array::create();
    for (const Row& r : rows) {
        if (!r.on) continue;
        // Separate from the frame list, so an active effect whose picture is missing still counts
        // as active.
        any = true;
        if (engine::SpriteFrame* f = frameNamed(r.frame)) frames->addObject(f);
    }
    engine::Node* icon = getChildByTagAndUserDataFromNdIcons(kTagIcon, unit);
    if (icon) {
        // An existing icon keeps its node and only its loop is replaced; a second loop on the same
        // sprite would fight over the picture.
        icon->stopActionByTag(kActIcon);
    } else if (any) {
        engine::Sprite* s = emptySpriteOn(m_iconsNode);
        s->setVisible(false);
        s->setScale(kTowerScale);
        s->setAnchorPoint(engine::Point(0.5f, 0));
        s->setUserData(unit);
        m_iconsNode->addChild(s, 0, kTagIcon);
        icon = s;
    }
    if (any) {
        // Each picture stays for 2 seconds, so three active effects make a cycle of 6 seconds.
        engine::Animation* anim = engine::Animation::createWithSpriteFrames(frames, 2.0f);
        engine::Action* loop = engine::RepeatForever::create(engine::Animate::create(anim));
        loop->setTag(kActIcon);
        icon->runAction(loop);
        // A new icon is hidden when created and appears only now that its loop has something to
        // show.
        icon->setVisible(true);
    } else if (icon) {
        icon->removeFromParentAndCleanup(true);
    }
    // Marks the icons as up to date. BattleUnitEffectBase::begin clears the flag, and
    // updateOverlays then calls this method again.
    unit->setUpdatedEffectFlg(true);
}

void GameLayer::removeHpBarAndIcons(engine::Node* owner) {
    if (!owner) return;
    if (engine::Node* icon = getChildByTagAndUserDataFromNdIcons(kTagIcon, owner)) {
        icon->stopAllActions();
        icon->removeFromParentAndCleanup(true);
        // Setting the flag keeps the next overlay pass from building the icon again straight away.
        if (auto* u = dynamic_cast<UnitSprite*>(owner)) u->setUpdatedEffectFlg(true);
    }
    // A bar consists of two nodes in two holders, the base among the icons and the progress timer
    // in m_etcNode, so both have to be removed.
    if (engine::Node* base = getChildByTagAndUserDataFromNdIcons(kTagBar, owner)) base->removeFromParentAndCleanup(true);
    if (engine::Node* bar = getChildByTagAndUserDataFromNdEtc(kTagBar, owner)) bar->removeFromParentAndCleanup(true);
}

void GameLayer::updateOverlays() {
    if (!m_iconsNode) return;
    if (engine::Array* units = getLhUnits())
        for (engine::Object* o : *units) {
            auto* u = static_cast<UnitSprite*>(o);
            // The head position is converted to this layer's space, the one in which the overlay
            // holders lie. That way bars and icons follow the unit at any scroll or zoom.
            const engine::Point h = convertToNodeSpace(u->getOverHeadPosition(false));
            if (engine::Node* icon = getChildByTagAndUserDataFromNdIcons(kTagIcon, u))
                icon->setPosition(h + engine::Point(0, 8));
            const bool boss = u->getBaseData() && u->getBaseData()->getBossFlg() == 1;
            if (engine::Node* base = getChildByTagAndUserDataFromNdIcons(kTagBar, u)) {
                base->setPosition(boss ? h - engine::Point(10, 0) : h);
                if (auto* bar = dynamic_cast<engine::ProgressTimer*>(getChildByTagAndUserDataFromNdEtc(kTagBar, u))) {
                    bar->setPosition(h);
                    bar->setPercentage(u->getLeftHpRate() * 100);
                }
            }
            // Icons are rebuilt only after a change. Doing it in every frame would restart the
            // loop and never get past the first picture.
            if (!u->getUpdatedEffectFlg()) updateIconEffect(u);
        }
    BattleDataManager* dm = BattleDataManager::getInstance();
    // A tower's health comes from the data manager, not from the node. A missing tower or bar
    // makes the cast null and is passed over.
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(getChildByTagAndUserDataFromNdEtc(kTagBar, m_tower)))
        bar->setPercentage(dm->getTowerLeftHpRate() * 100);
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(getChildByTagAndUserDataFromNdEtc(kTagBar, m_enemyTower)))
        bar->setPercentage(dm->getEnemyTowerLeftHpRate() * 100);
}

void GameLayer::flyingPiece(const std::string& frame, const engine::Point& p, float scale, unsigned char opacity,
                            float toScale, float distance, float angle, float t, float f, float rotation) {
    engine::Sprite* s = spriteFor(m_effectBatch, frameNamed(frame));
    if (!s) return;
    s->setPosition(p);
    s->setScale(scale);
    s->setOpacity(opacity);
    if (rotation != 0) s->setRotation(rotation);
    std::vector<engine::FiniteTimeAction*> parts = {
        engine::MoveBy::create(t, direct(distance, angle)), engine::ScaleTo::create(t, toScale),
        engine::Sequence::createWithTwoActions(engine::DelayTime::create(t - f), engine::FadeOut::create(f))};
    s->runAction(engine::Sequence::createWithTwoActions(engine::Spawn::create(parts), engine::RemoveSelf::create()));
    m_effectBatch->addChild(s, 0, kTagPiece);
}

engine::Node* GameLayer::beginDispUnitEffect(const engine::Point& p, int kind) {
    // With the effects option off no random numbers are drawn either, since this comes before the
    // first draw.
    if (BattleDataManager::getInstance()->getOptionDisplayEffects() == 0) return nullptr;
    if (kind == 1) {
        // Picks from 1 to 10 and draws again for 4, 7, 8 and 9, which leaves six pictures.
        int i = static_cast<int>(std::floor(rnd() * 10 + 1));
        while (i == 4 || i == 7 || i == 8 || i == 9) i = static_cast<int>(std::floor(rnd() * 10 + 1));
        const float toScale = 0.75f + rnd() * 0.75f;
        const float d = 64 + rnd() * 64, a = (2 * rnd() - 1) * 45, t = 0.1f + 0.2f + rnd() * 0.3f;
        flyingPiece(fmt("sound_effect_%02d", i), p, 0.25f, 214, toScale, d, a, t, 0.1f, 0);
        // Kind 1 is a flying sound picture plus the hard hit, so it goes on below as kind 7.
        kind = 7;
    }
    if (kind == 2) {
        // Counted once before the loop, so the pieces of this burst do not limit each other. A
        // full effect holder suppresses the optional pieces, which keeps crowded fights
        // affordable.
        const unsigned int n = m_effectBatch->getChildrenCount();
        for (int piece = 0; piece < 5; ++piece) {
            std::string frame;
            float scale = 0.5f, toScale = 0, rotation = 0;
            unsigned char opacity = 127;
            if (piece == 0 || piece == 1) {
                // Only piece 1 is free of conditions, so a burst makes at least one puff of smoke
                // if its picture is there. Piece 0 joins in about 30 percent of cases.
                if (piece == 0 && !(n <= 49 && rnd() <= 0.3f)) continue;
                frame = piece == 0 ? "smoke_effect_02" : "smoke_effect_01";
                toScale = 1 - rnd() * 0.75f;
            } else if (piece <= 3) {
                if (!(n <= 50 && rnd() <= 0.6f)) continue;
                int k = static_cast<int>(std::floor(rnd() * 12));
                // Of the twelve possible values only 2, 3 and 4 are kept, so picture 1 comes up in
                // about nine cases out of twelve.
                if (k < 2 || k > 4) k = 1;
                frame = fmt("pop_effect_%02d", k);
                scale = 1;
                opacity = 255;
                rotation = rnd() * 360;
                toScale = 1 + rnd();
            } else {
                if (!(n <= 50 && rnd() <= 0.3f)) continue;
                frame = fmt("sound_effect_%02d", static_cast<int>(std::floor(rnd() * 10)) + 1);
                scale = 0.25f;
                opacity = 214;
                toScale = 0.75f + rnd() * 0.75f;
            }
            // Flies 64 to 128 points within 90 degrees to either side and lasts 0.4 to 1 second,
            // longer than the 0.2 s fade.
            const float d = 64 + rnd() * 64, a = rnd() * 180 - 90, t = 0.2f + 0.2f + rnd() * 0.6f;
            flyingPiece(frame, p, scale, opacity, toScale, d, a, t, 0.2f, rotation);
        }
        return nullptr;
    }
    // The default for kinds not listed below. The batch is chosen together with the name, because
    // the animation's pictures must lie on that batch's texture.
    const char* name = "normal_hit";
    engine::Node* batch = m_hitBatch;
    switch (kind) {
    case 3: name = "heal"; batch = m_effectBatch; break;
    case 4: name = "bomb"; batch = m_effectBatch; break;
    case 5: name = "poison"; batch = m_effectBatch; break;
    case 6: name = "drain"; batch = m_effectBatch; break;
    case 7: name = "hard_hit"; break;
    default: break;
    }
    engine::Animation* anim = engine::AnimationCache::getInstance()->animationByName(name);
    if (!anim) return nullptr;
    // Starts empty: the animation supplies the pictures, and the sprite removes itself after the
    // last one. The returned pointer is therefore good only for a short time unless the caller
    // retains it.
    engine::Sprite* s = emptySpriteOn(batch);
    s->setPosition(p);
    s->runAction(engine::Sequence::createWithTwoActions(engine::Animate::create(anim), engine::RemoveSelf::create()));
    batch->addChild(s);
    return s;
}

// ------------------------------------------------------------------------------------ pausing

void GameLayer::pauseGame() {
    if (engine::Node* main = getLhLayer())
        for (engine::Object* o : *main->getChildren()) {
            auto* n = static_cast<engine::Node*>(o);
            // A unit is told to pause itself before its node's timers and actions stop; resumeGame
            // does the two in the opposite order.
            if (auto* u = dynamic_cast<UnitSprite*>(n)) u->pauseUnit();
            n->pauseSchedulerAndActions();
        }
    // Pausing a node does not reach its children, so the running effects, icons and bars are
    // paused one by one. A holder added to this list belongs in resumeGame's list as well.
    for (engine::Node* holder : {m_effectBatch, m_hitBatch, m_iconsNode, m_etcNode})
        for (engine::Object* o : *holder->getChildren()) static_cast<engine::Node*>(o)->pauseSchedulerAndActions();
    m_unitBatch->pauseSchedulerAndActions();
}

void GameLayer::resumeGame() {
    // Undoes pauseGame, beginning with the unit holder that was paused last.
    m_unitBatch->resumeSchedulerAndActions();
    if (engine::Node* main = getLhLayer())
        for (engine::Object* o : *main->getChildren()) {
            auto* n = static_cast<engine::Node*>(o);
            n->resumeSchedulerAndActions();
            // Comes after the node's own timers and actions run again, so the unit resumes on a
            // node that is already live.
            if (auto* u = dynamic_cast<UnitSprite*>(n)) u->resumeUnit();
        }
    for (engine::Node* holder : {m_effectBatch, m_hitBatch, m_iconsNode, m_etcNode})
        for (engine::Object* o : *holder->getChildren()) static_cast<engine::Node*>(o)->resumeSchedulerAndActions();
}

}  // namespace voskbattle
