/*
 * Plays the timelines of a layer read from a layout file or built from bare sequences, and sorts
 * its touches into gestures. The animation manager sits in the layer's user object, where
 * getAnimMgr finds it. beginAnimation stores the target and selectors, makes the layer the
 * manager's delegate and starts a timeline; the callback points and
 * completedAnimationSequenceNamed then report back to that target. The single-touch and touch-set
 * handlers feed the same start point, start time and moved flag. Sheets loaded by layouts go into
 * one record shared by all layers until releaseLoadedSpriteSheets gives them back.
 */
#include "UI/CCBAnimationLayer.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "UI/CCBAClippingNodeInfo.h"
#include "UI/CCBAnimationLayerLoader.h"
#include "UI/LabelExLoader.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/TouchPriority.h"
#include "engine/base/Clock.h"
#include "engine/base/Set.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutNodeBinding.h"
#include "engine/layout/LayoutSequence.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace {
// Every sheet a timeline layer's read loaded, each counted once in the atlas manager.
std::set<std::string>& sheetRecord() {
    static std::set<std::string> record;
    return record;
}
}  // namespace

// The manager may outlive the layer, so its pointer back is cleared. The comparison leaves a
// delegate that someone else has set in the meantime alone.
CCBAnimationLayer::~CCBAnimationLayer() {
    LayoutAnimationManager* mgr = getAnimMgr();
    if (mgr && mgr->getDelegate() == this) mgr->setDelegate(nullptr);
}

CCBAnimationLayer* CCBAnimationLayer::create() {
    auto* layer = new CCBAnimationLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCBAnimationLayer::init() { return Layer::init(); }

CCBAnimationLayer* CCBAnimationLayer::createWithCCBI(const char* file, bool modal) {
    return createWithCCBI(file, "CCBAnimationLayer", CCBAnimationLayerLoader::loader(), modal);
}

CCBAnimationLayer* CCBAnimationLayer::createWithCCBI(const char* file, const char* className, LayoutNodeLoader* loader,
                                                     bool modal) {
    if (!file || !className || !loader) return nullptr;
    LayoutNodeLoaderLibrary* library = LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("LabelEx", N_UI::LabelExLoader::loader());
    library->registerCCNodeLoader(className, loader);
    auto* reader = new LayoutReader(library);
    Node* root = reader->readNodeGraphFromFile(file);
    // The reader has put the sheets into the frame cache already: count them without loading.
    if (!QZTextureAtlasMgr::get()) QZTextureAtlasMgr::setup();
    // Only a sheet new to the record is counted: when two layouts load the same one, the second
    // insert fails and the count rises once, matching the single remove in
    // releaseLoadedSpriteSheets. This happens before the root's type is checked, so a null result
    // still leaves its sheets recorded.
    for (const std::string& sheet : reader->getLoadedSpriteSheet())
        if (sheetRecord().insert(sheet).second) QZTextureAtlasMgr::get()->addNoLoad(sheet);
    reader->release();
    auto* layer = dynamic_cast<CCBAnimationLayer*>(root);
    if (!layer) return nullptr;
    setUpRoot(layer, modal);
    return layer;
}

CCBAnimationLayer* CCBAnimationLayer::createWithTimelines(const std::vector<LayoutSequence>& sequences, bool modal) {
    CCBAnimationLayer* layer = create();
    if (!layer) return nullptr;
    LayoutAnimationManager* mgr = LayoutAnimationManager::create();
    mgr->setSequences(sequences, -1);
    auto binding = std::make_unique<LayoutNodeBinding>(mgr, Director::getInstance()->getWinSize());
    // Taken before the move, which leaves binding empty; the manager owns the object from then on.
    LayoutNodeBinding* points = binding.get();
    mgr->adoptBinding(std::move(binding));
    mgr->setRootNode(layer);
    // getAnimMgr looks here; without it beginAnimation would find no manager and play nothing.
    layer->setUserObject(mgr);
    // A callback repeated on several keyframes is bound once per target and name. Names other than
    // the two callback points resolve to null.
    for (const LayoutSequence& seq : sequences)
        for (const LayoutCallbackKeyframe& cb : seq.callbacks)
            if (!points->hasCallback(cb.target, cb.name))
                points->setCallback(cb.target, cb.name, layer, layer->onResolveCCBCCCallFuncSelector(layer, cb.name.c_str()));
    setUpRoot(layer, modal);
    return layer;
}

// Touch is switched on only for a layer created modal. setIsModal later changes just the flag that
// ccTouchBegan reads, not the touch mode, priority or enabling done here.
void CCBAnimationLayer::setUpRoot(CCBAnimationLayer* layer, bool modal) {
    layer->setAnchorPoint(Point(0, 0));
    layer->m_isModal = modal;
    if (modal) {
        layer->setTouchMode(kTouchesOneByOne);
        layer->setTouchPriority(N_UI::TouchPriority::kWindow);
        layer->setTouchEnabled(true);
    }
}

void CCBAnimationLayer::releaseLoadedSpriteSheets() {
    // Through the counts, so a sheet another screen still uses keeps its frames.
    if (QZTextureAtlasMgr* mgr = QZTextureAtlasMgr::get())
        for (const std::string& sheet : sheetRecord()) mgr->remove(sheet);
    // Cleared along with the counts, so a sheet read again later is counted again.
    sheetRecord().clear();
    TextureCache::sharedTextureCache()->removeUnusedTextures();
}

const std::set<std::string>& CCBAnimationLayer::loadedSpriteSheets() { return sheetRecord(); }

// Once the layer has left the scene, a timeline's end is no longer reported to it; the next
// beginAnimation makes it the delegate again.
void CCBAnimationLayer::onExit() {
    LayoutAnimationManager* mgr = getAnimMgr();
    if (mgr && mgr->getDelegate() == this) mgr->setDelegate(nullptr);
    Layer::onExit();
}

void CCBAnimationLayer::beginAnimation(const char* name, Object* target, SEL_CCBAnimationCallback finished,
                                       Object* object, float delay) {
    beginAnimation(name, target, nullptr, nullptr, finished, object, delay);
}

void CCBAnimationLayer::beginAnimation(const char* name, Object* target, SEL_CCBAnimationCallback point1,
                                       SEL_CCBAnimationCallback finished, Object* object, float delay) {
    beginAnimation(name, target, point1, nullptr, finished, object, delay);
}

// The other overloads end here with null for the points they lack. Target and object are kept as
// plain pointers, not retained, so the caller must keep them alive until the last callback. All
// state is stored before the timeline starts, so a callback point sees the new run's target and
// counts.
void CCBAnimationLayer::beginAnimation(const char* name, Object* target, SEL_CCBAnimationCallback point1,
                                       SEL_CCBAnimationCallback point2, SEL_CCBAnimationCallback finished,
                                       Object* object, float delay) {
    m_countCallback1 = 0;
    m_countCallback2 = 0;
    LayoutAnimationManager* mgr = getAnimMgr();
    if (mgr) mgr->setDelegate(this);
    m_selectorCallBack1 = point1;
    m_selectorCallBack2 = point2;
    m_selectorFinished = finished;
    m_finishedAfterFuncDelay = delay;
    m_target = target;
    m_object = object;
    // Drops a delayed end still pending from the previous run; it would otherwise fire the new
    // finished selector early.
    unschedule(schedule_selector(CCBAnimationLayer::callbackFinishedDelayFunc));
    // Without a timeline nothing runs and no end will come.
    if (!mgr) return;
    if (name) {
        mgr->runAnimationsForSequenceNamed(name);
    } else {
        if (mgr->getSequences().empty()) return;
        // The first timeline's own id is used, since a position in the list need not equal an id.
        mgr->runAnimationsForSequenceIdTweenDuration(mgr->getSequences()[0].id, 0);
    }
    setVisible(true);
    m_animationCompleted = false;
}

void CCBAnimationLayer::beginAnimationAndRemoveSelf() {
    beginAnimation(nullptr, this, ccbanimation_selector(CCBAnimationLayer::SelectorFinishedAnimationAndRemoveSelf),
                   nullptr, 0);
}

void CCBAnimationLayer::SelectorFinishedAnimationAndRemoveSelf(CCBAnimationLayer*, Object*) {
    cleanup();
    removeFromParentAndCleanup(true);
}

// Matches the exact names and only for this layer; any other target or name gives null.
SEL_CallFuncN CCBAnimationLayer::onResolveCCBCCCallFuncSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "callback_point_1") == 0) return callfuncN_selector(CCBAnimationLayer::callbackAnimationPoint1);
    if (std::strcmp(name, "callback_point_2") == 0) return callfuncN_selector(CCBAnimationLayer::callbackAnimationPoint2);
    return nullptr;
}

// The count rises even without a target or selector, so getCountCallback1 can be polled instead.
// beginAnimation sets it back to 0.
void CCBAnimationLayer::callbackAnimationPoint1(Node*) {
    ++m_countCallback1;
    if (m_target && m_selectorCallBack1) (m_target->*m_selectorCallBack1)(this, m_object);
}

void CCBAnimationLayer::callbackAnimationPoint2(Node*) {
    ++m_countCallback2;
    if (m_target && m_selectorCallBack2) (m_target->*m_selectorCallBack2)(this, m_object);
}

// A delay of 0 calls the finished selector at once; 0.5 calls it half a second after the
// timeline's end. With a delay, isAnimationCompleted therefore turns true before the selector
// runs.
void CCBAnimationLayer::completedAnimationSequenceNamed(const char*) {
    if (m_finishedAfterFuncDelay != 0)
        scheduleOnce(schedule_selector(CCBAnimationLayer::callbackFinishedDelayFunc), m_finishedAfterFuncDelay);
    else
        callbackFinishedDelayFunc(0);
    m_animationCompleted = true;
}

void CCBAnimationLayer::callbackFinishedDelayFunc(float) {
    if (m_target && m_selectorFinished) (m_target->*m_selectorFinished)(this, m_object);
}

LayoutAnimationManager* CCBAnimationLayer::getAnimMgr() const {
    return dynamic_cast<LayoutAnimationManager*>(getUserObject());
}

std::string CCBAnimationLayer::getAnimationName(int index) const {
    LayoutAnimationManager* mgr = getAnimMgr();
    if (!mgr || index < 0 || index >= static_cast<int>(mgr->getSequences().size())) return std::string();
    return mgr->getSequences()[index].name;
}

// Gives a position in the sequence list, as getAnimationName takes, not a sequence id. It is -1
// when nothing has completed yet or the name is not in the list; with duplicate names the first
// wins.
int CCBAnimationLayer::getLastCompletedNo() const {
    LayoutAnimationManager* mgr = getAnimMgr();
    if (!mgr || mgr->getLastCompletedSequenceName().empty()) return -1;
    const auto& sequences = mgr->getSequences();
    for (size_t i = 0; i < sequences.size(); ++i)
        if (sequences[i].name == mgr->getLastCompletedSequenceName()) return static_cast<int>(i);
    return -1;
}

// Pairs by tag: a mask tagged 1005 clips every direct child tagged 2005. A mask without such
// children stays an ordinary child. All pairs are gathered first and moved afterwards, because
// moving nodes changes the child list being searched.
void CCBAnimationLayer::enableClippingNodes(bool inverted) {
    std::vector<Node*> children;
    for (Object* o : getChildren()->objects())
        if (auto* n = dynamic_cast<Node*>(o)) children.push_back(n);
    Array* infos = Array::create();
    for (Node* mask : children) {
        if (mask->getTag() < 1000 || mask->getTag() > 1999) continue;
        CCBAClippingNodeInfo* info = CCBAClippingNodeInfo::create();
        for (Node* c : children)
            if (c->getTag() == mask->getTag() + 1000) info->getContents()->addObject(c);
        if (info->getContents()->count() == 0) continue;
        info->setMask(mask);
        infos->addObject(info);
    }
    for (Object* o : infos->objects()) {
        auto* info = static_cast<CCBAClippingNodeInfo*>(o);
        Node* mask = info->getMask();
        // Removal without cleanup keeps the node's running actions; they are paused for the move
        // and resumed once it has its new place. The info's retain keeps the mask alive while it
        // has no parent.
        mask->pauseSchedulerAndActions();
        mask->removeFromParentAndCleanup(false);
        ClippingNode* clip = ClippingNode::create();
        for (Object* c : info->getContents()->objects()) {
            auto* content = static_cast<Node*>(c);
            content->pauseSchedulerAndActions();
            content->removeFromParentAndCleanup(false);
            clip->addChild(content, content->getZOrder(), content->getTag());
            content->resumeSchedulerAndActions();
        }
        clip->setStencil(mask);
        clip->setInverted(inverted);
        clip->setAlphaThreshold(1.0f);
        addChild(clip, mask->getTag(), mask->getZOrder());
        mask->resumeSchedulerAndActions();
    }
}

// Starts the children's own managers, not this layer's; an auto-play id of -1 means there is
// nothing to start. Working on a copy keeps the loop valid if a starting timeline changes the
// children.
void CCBAnimationLayer::startAutoPlayNodes() {
    std::vector<Node*> children;
    for (Object* o : getChildren()->objects())
        if (auto* n = dynamic_cast<Node*>(o)) children.push_back(n);
    for (Node* child : children) {
        auto* mgr = dynamic_cast<LayoutAnimationManager*>(child->getUserObject());
        if (mgr && mgr->getAutoPlaySequenceId() != -1)
            mgr->runAnimationsForSequenceIdTweenDuration(mgr->getAutoPlaySequenceId(), 0);
    }
}

void CCBAnimationLayer::pause() { pauseChildren(this); }
void CCBAnimationLayer::resume() { resumeChildren(this); }

// Walks the whole subtree, children before their parent, and includes the node passed in.
void CCBAnimationLayer::pauseChildren(Node* node) {
    if (!node) return;
    for (Object* o : node->getChildren()->objects())
        if (auto* n = dynamic_cast<Node*>(o)) pauseChildren(n);
    node->pauseSchedulerAndActions();
}

void CCBAnimationLayer::resumeChildren(Node* node) {
    if (!node) return;
    for (Object* o : node->getChildren()->objects())
        if (auto* n = dynamic_cast<Node*>(o)) resumeChildren(n);
    node->resumeSchedulerAndActions();
}

int64_t CCBAnimationLayer::nowMs() {
    const int64_t us = Clock::micros();
    // Whole seconds and the remainder are converted apart: 2345678 microseconds give 2000 + 345 =
    // 2345 ms.
    return (us / 1000000) * 1000 + (us % 1000000) / 1000;
}

void CCBAnimationLayer::touchBegan(const Point& world) {
    m_touchMoved = false;
    m_touchStartMs = nowMs();
    m_touchStart = world;
}

// The flag stays set until the next touch begins, so wandering off and coming back is still no
// tap. A distance of exactly 100, such as 60 across and 80 up, does not set it.
void CCBAnimationLayer::touchMoved(const Point& world) {
    const float dx = world.x - m_touchStart.x, dy = world.y - m_touchStart.y;
    if (std::sqrt(dx * dx + dy * dy) > kMoveLimit) m_touchMoved = true;
}

// Swipes are tested first, along the longer axis, with a tie counting as horizontal. In a window
// 1000 wide, a level move 600 to the left in 200 ms covers 60 percent and calls onHorizonSwipe
// with x = 600, positive because the delta is start minus end. A still touch is a tap up to and
// including 500 ms and a long tap beyond. A touch that moved too far but made no swipe calls no
// hook.
void CCBAnimationLayer::touchEnded(const Point& world) {
    // Zero means no gesture is under way, so a second end without a new begin does nothing.
    if (m_touchStartMs == 0) return;
    const int64_t elapsed = nowMs() - m_touchStartMs;
    m_touchStartMs = 0;
    const Point delta(m_touchStart.x - world.x, m_touchStart.y - world.y);
    const Size win = Director::getInstance()->getWinSize();
    const float hShare = std::fabs(delta.x) / win.width * 100;
    const float vShare = std::fabs(delta.y) / win.height * 100;
    const bool horizontal = std::fabs(delta.x) >= std::fabs(delta.y);
    if (elapsed < kSwipeMaxMs && hShare > kSwipeShare && horizontal)
        onHorizonSwipe(delta);
    else if (elapsed < kSwipeMaxMs && vShare > kSwipeShare && !horizontal)
        onVerticalSwipe(delta);
    else if (!m_touchMoved && elapsed <= kTapMaxMs)
        onTap(world);
    else if (!m_touchMoved)
        onLongTap(world);
}

// The start is recorded even when the touch is declined. A hidden modal layer declines too,
// leaving touches to what lies beneath.
bool CCBAnimationLayer::ccTouchBegan(Touch* touch, Event*) {
    touchBegan(touch->getLocation());
    return m_isModal && isVisible();
}

void CCBAnimationLayer::ccTouchMoved(Touch* touch, Event*) { touchMoved(touch->getLocation()); }

void CCBAnimationLayer::ccTouchEnded(Touch* touch, Event*) { touchEnded(touch->getLocation()); }

void CCBAnimationLayer::ccTouchesBegan(Set* touches, Event*) {
    m_touchMoved = false;
    m_touchStartMs = nowMs();
    if (touches && touches->count() == 1) m_touchStart = static_cast<Touch*>(touches->anyObject())->getLocation();
}

void CCBAnimationLayer::ccTouchesMoved(Set* touches, Event*) {
    if (touches && touches->count() == 1) touchMoved(static_cast<Touch*>(touches->anyObject())->getLocation());
}

void CCBAnimationLayer::ccTouchesEnded(Set* touches, Event*) {
    if (touches && touches->count() == 1) {
        touchEnded(static_cast<Touch*>(touches->anyObject())->getLocation());
    } else {
        // Several touches ending together cancel the gesture: touchEnded then ignores later ends
        // until a new begin.
        m_touchStartMs = 0;
    }
}
