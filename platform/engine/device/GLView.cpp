/*
 * Converts between frame pixels, design points and GL points, and turns raw finger positions into
 * Touch objects sent to the Director's touch dispatcher. Scale and viewport derive from the frame
 * size, design size and policy, so a change to one of these must end in updateScale(). The handle
 * functions take pixels; the single-finger helpers turn GL points into pixels first and then
 * follow the same path. A finger keeps one Touch in m_touches from its begin until its end, cancel
 * or a reset.
 */
#include "engine/device/GLView.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/base/Set.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

GLView::GLView() : m_frameSize(320, 480) { updateScale(); }

GLView::~GLView() { resetTouches(); }

void GLView::resetTouches() {
    for (auto& kv : m_touches) kv.second->release();
    m_touches.clear();
}

void GLView::reset() {
    resetTouches();
    m_designSize = Size();
    m_policy = kResolutionUnKnown;
    m_dpi = 160;
    updateScale();
}

void GLView::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    m_frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Rejecting non-positive sizes keeps the scales above zero, which the divisions in
    // updateScale() and viewToPoints() rely on.
    if (width <= 0 || height <= 0) return;
    m_designSize = Size(width, height);
    m_policy = policy;
    updateScale();
}

Size GLView::getDesignResolutionSize() const {
    return m_policy == kResolutionUnKnown ? m_frameSize : m_designSize;
}

// Example: a 960x640 frame with a 480x360 design gives raw scales 2 and 1.78. NoBorder takes 2, so
// the viewport is 960x720 at y -40, cut at top and bottom. ShowAll takes 1.78, so it is about
// 853x640 at x 53, with bands at the sides. ExactFit keeps both scales.
void GLView::updateScale() {
    if (m_policy == kResolutionUnKnown) {
        m_scaleX = m_scaleY = 1;
        m_viewPort = Rect(0, 0, m_frameSize.width, m_frameSize.height);
        return;
    }
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    if (m_policy == kResolutionNoBorder) m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
    else if (m_policy == kResolutionShowAll) m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
    const float w = m_designSize.width * m_scaleX, h = m_designSize.height * m_scaleY;
    m_viewPort = Rect((m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (m_policy == kResolutionNoBorder)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return getDesignResolutionSize();
}

// In design points. With the NoBorder example of updateScale(), the visible size is 480x320 and
// the origin is (0, 20).
Point GLView::getVisibleOrigin() const {
    if (m_policy == kResolutionNoBorder) {
        const Size v = getVisibleSize();
        return Point((m_designSize.width - v.width) / 2, (m_designSize.height - v.height) / 2);
    }
    return Point();
}

Point GLView::viewToPoints(float x, float y) const {
    return Point((x - m_viewPort.origin.x) / m_scaleX, (y - m_viewPort.origin.y) / m_scaleY);
}

// Inverse of viewToPoints() plus a y flip. In the same NoBorder example, GL (0, 20) becomes y =
// (360 - 20) * 2 - 40 = 640, the frame's bottom edge.
void GLView::glToPixels(const Point& gl, float& x, float& y) const {
    const Size win = getDesignResolutionSize();
    x = gl.x * m_scaleX + m_viewPort.origin.x;
    y = (win.height - gl.y) * m_scaleY + m_viewPort.origin.y;
}

namespace {
// The flip uses the Director's window height, while glToPixels() uses the design height; a
// helper's GL point comes back unchanged only while the two are equal.
void fill(Touch* t, int id, const Point& inView) {
    const Size win = Director::getInstance()->getWinSize();
    t->setTouchInfo(id, inView, Point(inView.x, win.height - inView.y));
}
}  // namespace

void GLView::handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]) {
    Set* set = new Set();
    for (int i = 0; i < num; ++i) {
        // Replacing the entry would lose the map's reference to the first Touch.
        if (m_touches.count(ids[i])) continue;
        Touch* t = new Touch();
        fill(t, ids[i], viewToPoints(xs[i], ys[i]));
        // The map keeps the reference from new; it is released in handleEnd() or resetTouches().
        m_touches[ids[i]] = t;
        set->addObject(t);
    }
    Event event;
    if (set->count() > 0) Director::getInstance()->getTouchDispatcher()->touchesBegan(set, &event);
    set->release();
}

void GLView::handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]) {
    Set* set = new Set();
    for (int i = 0; i < num; ++i) {
        auto it = m_touches.find(ids[i]);
        if (it == m_touches.end()) continue;
        fill(it->second, ids[i], viewToPoints(xs[i], ys[i]));
        set->addObject(it->second);
    }
    Event event;
    if (set->count() > 0) Director::getInstance()->getTouchDispatcher()->touchesMoved(set, &event);
    set->release();
}

// Shared by end and cancel, which differ only in the dispatcher call. Each Touch gets its last
// position before it leaves the map.
void GLView::handleEnd(int num, const int ids[], const float xs[], const float ys[], bool cancelled) {
    Set* set = new Set();
    for (int i = 0; i < num; ++i) {
        auto it = m_touches.find(ids[i]);
        if (it == m_touches.end()) continue;
        fill(it->second, ids[i], viewToPoints(xs[i], ys[i]));
        set->addObject(it->second);
        it->second->release();  // the set keeps it for the dispatch
        // Erased before the dispatch, so a handler already finds the finger up: activeTouchCount()
        // excludes it and the same id may begin again.
        m_touches.erase(it);
    }
    Event event;
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    if (set->count() > 0) {
        if (cancelled) d->touchesCancelled(set, &event);
        else d->touchesEnded(set, &event);
    }
    set->release();
}

void GLView::handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]) { handleEnd(num, ids, xs, ys, false); }
void GLView::handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]) { handleEnd(num, ids, xs, ys, true); }

void GLView::touchBegin(int id, const Point& gl) {
    float x, y;
    glToPixels(gl, x, y);
    handleTouchesBegin(1, &id, &x, &y);
}
void GLView::touchMove(int id, const Point& gl) {
    float x, y;
    glToPixels(gl, x, y);
    handleTouchesMove(1, &id, &x, &y);
}
void GLView::touchEnd(int id, const Point& gl) {
    float x, y;
    glToPixels(gl, x, y);
    handleTouchesEnd(1, &id, &x, &y);
}
void GLView::touchCancel(int id, const Point& gl) {
    float x, y;
    glToPixels(gl, x, y);
    handleTouchesCancel(1, &id, &x, &y);
}

}  // namespace engine
