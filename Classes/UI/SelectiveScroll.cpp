#include "UI/SelectiveScroll.h"

#include <cmath>

#include "engine/actions/CallFuncO.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/draw/RenderState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

using namespace engine;

namespace {
const int kMaxAncestors = 100;

ActionInterval* eased(int kind, ActionInterval* move) {
    switch (kind) {
        case kBoundingEffectBack: return EaseBackOut::create(move);
        case kBoundingEffectBounce: return EaseBounceOut::create(move);
        case kBoundingEffectElastic: return EaseElasticOut::create(move);
        default: return EaseExponentialOut::create(move);
    }
}
}  // namespace

SelectiveScroll* SelectiveScroll::create() {
    auto* s = new SelectiveScroll();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

SelectiveScroll::~SelectiveScroll() {
    safeRelease(m_settle);
    safeRelease(m_bgLayer);
    safeRelease(m_scrollLayer);
}

bool SelectiveScroll::init() {
    if (!Layer::init()) return false;
    m_delegate = nullptr;
    setTouchEnabled(true);
    setTouchMode(kTouchesOneByOne);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    LayerColor* bg = LayerColor::create(m_bgColor, getContentSize().width, getContentSize().height);
    LayerColor* content = LayerColor::create(m_scrollColor, m_scrollSize.width, m_scrollSize.height);
    if (!bg || !content) return false;
    bg->setAnchorPoint(Point());
    content->setAnchorPoint(Point());
    addChild(bg, 0);
    addChild(content, 1);
    assignRetained(m_bgLayer, bg);
    assignRetained(m_scrollLayer, content);
    return true;
}

void SelectiveScroll::setBGLayer(LayerColor* layer) { assignRetained(m_bgLayer, layer); }
void SelectiveScroll::setScrollLayer(LayerColor* layer) { assignRetained(m_scrollLayer, layer); }

void SelectiveScroll::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void SelectiveScroll::scrollToTop() { scrollToPoint(Point(0, getContentSize().height - m_scrollSize.height)); }

void SelectiveScroll::scrollToPoint(const Point& p) {
    if (m_scrollLayer) m_scrollLayer->setPosition(p);
}

void SelectiveScroll::scrollToPointWithAnimation(const Point& p) {
    if (!m_scrollLayer) return;
    if (m_settle) m_scrollLayer->stopAction(m_settle);
    m_scrollLayer->runAction(EaseInOut::create(MoveTo::create(1, p), 2));
}

bool SelectiveScroll::canScrollVertical() const { return getContentSize().width < m_scrollSize.width; }
bool SelectiveScroll::canScrollHorizontal() const { return getContentSize().height < m_scrollSize.height; }

Rect SelectiveScroll::absoluteBoundingBox() {
    Rect box = boundingBox();
    Scene* running = Director::getInstance()->getRunningScene();
    int n = 0;
    for (Node* p = m_parent; p && p != running && n < kMaxAncestors; p = p->getParent(), ++n) {
        const Rect b = p->boundingBox();
        box.origin.x += b.origin.x;
        box.origin.y += b.origin.y;
    }
    return box;
}

Rect SelectiveScroll::windowBox() {
    Rect box = absoluteBoundingBox();
    box.origin.y = Director::getInstance()->getWinSize().height - box.size.height - box.origin.y;
    return box;
}

void SelectiveScroll::clipToBounds(bool on) {
    m_clip = on;
    m_touchInsideOnly = on;
}

void SelectiveScroll::setBoundingEffectKind(int kind, int second) {
    m_effect = kind;
    m_secondEffect = second;
}

void SelectiveScroll::detectSelectedItem(const Point& p) {
    if (!m_scrollLayer) return;
    const float travel = canScrollHorizontal() ? std::fabs(m_start.y - m_previous.y) : std::fabs(m_start.x - m_previous.x);
    const Rect box = absoluteBoundingBox();
    const float winH = Director::getInstance()->getWinSize().height;
    const Point local(p.x - box.origin.x, p.y - (winH - box.size.height) + box.origin.y);
    const Point q(local.x - m_scrollLayer->getPositionX(), box.size.height - m_scrollLayer->getPositionY() - local.y);
    m_selected = nullptr;
    for (Object* o : m_scrollLayer->getChildren()->objects()) {
        Node* child = static_cast<Node*>(o);
        const bool hit = travel <= kTapTravel && child->boundingBox().containsPoint(q);
        if (hit) m_selected = child;
        if (m_delegate && hit != m_delegate->isLayerSelected(child, this))
            m_delegate->selectiveScrollHighlightLayer(hit, child, this);
    }
}

bool SelectiveScroll::ccTouchBegan(Touch* touch, Event*) {
    if (!touch || !m_scrollLayer) return false;
    const Point p = touch->getLocationInView();
    if (m_touchInsideOnly && !windowBox().containsPoint(p)) return false;
    if (m_settle) m_scrollLayer->stopAction(m_settle);
    m_start = m_previous = p;
    m_startLayer = m_scrollLayer->getPosition();
    detectSelectedItem(p);
    return true;
}

void SelectiveScroll::ccTouchMoved(Touch* touch, Event*) {
    if (!touch || !m_scrollLayer) return;
    const Point p = touch->getLocationInView();
    if (m_scrollEnabled) {
        if (canScrollVertical()) m_scrollLayer->setPositionX(m_startLayer.x + (p.x - m_start.x));
        else if (canScrollHorizontal()) m_scrollLayer->setPositionY(m_startLayer.y + (m_start.y - p.y));
    }
    m_previous = touch->getPreviousLocationInView();
    detectSelectedItem(p);
}

void SelectiveScroll::ccTouchEnded(Touch* touch, Event*) {
    if (!m_scrollEnabled || !touch || !m_scrollLayer) return;
    const Point p = touch->getLocationInView();
    Point d = m_previous - p;
    d.x = std::fabs(d.x) >= kFlickMin ? -kFlickGain * d.x : 0;
    d.y = std::fabs(d.y) >= kFlickMin ? kFlickGain * d.y : 0;
    Action* settle = fitToAction(d);
    if (settle) {
        m_scrollLayer->runAction(settle);
        assignRetained(m_settle, settle);
    }
    if (m_selected && m_delegate) {
        Node* item = m_selected;
        m_delegate->selectiveScrollHighlightLayer(false, item, this);
        m_delegate->selectiveScrollDidSelectLayer(item, this);
    }
}

Action* SelectiveScroll::fitToAction(const Point& d) {
    if (!m_scrollLayer) return nullptr;
    const Point pos = m_scrollLayer->getPosition() + d;
    const float minX = getContentSize().width - m_scrollSize.width;
    const float minY = getContentSize().height - m_scrollSize.height;
    const bool alongX = canScrollVertical(), alongY = canScrollHorizontal();
    // The two ends test x in opposite orders; they part only where the content is narrower than
    // the widget (minX > 0).
    auto clampBelowMinY = [&](float x) { return x > 0 ? 0 : (x < minX ? minX : x); };
    auto clampAboveZero = [&](float x) { return x < minX ? minX : (x > 0 ? 0 : x); };

    bool outside = true;
    Point target;
    if (alongY && pos.y < minY) target = Point(clampBelowMinY(pos.x), minY);
    else if (alongY && pos.y > 0) target = Point(clampAboveZero(pos.x), 0);
    else if (alongX && pos.x < minX) target = Point(minX, minY);
    else if (alongX && pos.x > 0) target = Point(0, minY);
    else outside = false;
    if (outside) return eased(m_effect, MoveTo::create(kSettleSeconds, target));

    Point t = m_scrollLayer->getPosition() + Point(alongX ? d.x : 0, alongY ? d.y : 0);
    t.x = -t.x;
    Node* chosen = nullptr;
    float best = 0;
    Point chosenAt;
    if (m_delegate) {
        for (Object* o : m_scrollLayer->getChildren()->objects()) {
            Node* child = static_cast<Node*>(o);
            if (!m_delegate->isPagingPointNode(child, this)) continue;
            const Point at(child->getPositionX() - getContentSize().width * 0.5f, child->getPositionY());
            const float dist = at.getDistance(t);
            if (!chosen || dist < best) {
                chosen = child;
                best = dist;
                chosenAt = at;
            }
        }
    }
    if (chosen) t = Point(alongX ? chosenAt.x : 0, alongY ? chosenAt.y : 0);
    t.x = -t.x;
    ActionInterval* glide = EaseSineOut::create(MoveTo::create(kPagingSeconds, t));
    if (!chosen) return Sequence::create(glide, nullptr);
    m_delegate->pagingScrollWillEnd(chosen, this);
    return Sequence::create(glide, CallFuncO::create(this, callfuncO_selector(SelectiveScroll::pagingDidEnd), chosen), nullptr);
}

void SelectiveScroll::pagingDidEnd(Object* item) { pagingScrollDidEndCallback(dynamic_cast<Node*>(item)); }

void SelectiveScroll::pagingScrollDidEndCallback(Node* item) {
    if (m_delegate) m_delegate->pagingScrollDidEnd(item, this);
}

void SelectiveScroll::draw() {
    if (m_bgLayer && !(m_bgLayer->getContentSize() == getContentSize())) m_bgLayer->setContentSize(getContentSize());
    if (m_scrollLayer && !(m_scrollLayer->getContentSize() == m_scrollSize)) m_scrollLayer->setContentSize(m_scrollSize);
    Layer::draw();
}

void SelectiveScroll::visit() {
    if (!m_clip) {
        Layer::visit();
        return;
    }
    if (!isVisible()) return;
    RenderState* rs = RenderState::getInstance();
    const bool wasOn = rs->isScissorEnabled();
    const Rect wasRect = rs->getScissorRect();
    rs->enableScissor(absoluteBoundingBox());
    Layer::visit();
    if (wasOn) rs->enableScissor(wasRect);
    else rs->disableScissor();
}
