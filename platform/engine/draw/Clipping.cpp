/*
 * Keeps a stencil node in step with the node that owns it, and records shapes instead of
 * rasterising them. The stencil is held beside the child list, so the clipping node itself passes
 * it each stage callback and each visit. Shapes pile up in one list in call order; that list feeds
 * the bounds and decides whether a draw is counted.
 */
#include <algorithm>
#include "engine/draw/RenderState.h"

#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/base/Log.h"

namespace engine {

ClippingNode::~ClippingNode() { safeRelease(m_stencil); }

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = new ClippingNode();
    c->init();
    c->setStencil(stencil);
    c->autorelease();
    return c;
}

// The old stencil gets its exit callbacks while this node still holds it, and the new one is
// entered only once held. Off stage neither happens here, because onEnter passes the callbacks on
// later.
void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    if (m_stencil && m_isRunning) {
        m_stencil->onExitTransitionDidStart();
        m_stencil->onExit();
    }
    assignRetained(m_stencil, stencil);
    if (m_stencil && m_isRunning) {
        m_stencil->onEnter();
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

// Leaving runs in the reverse order of entering: stencil first, then the node and its children.
void ClippingNode::onExitTransitionDidStart() {
    if (m_stencil) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (m_stencil) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit() {
    if (!m_visible) return;
    if (m_stencil) m_stencil->visit();
    Node::visit();
}

DrawNode* DrawNode::create() {
    DrawNode* d = new DrawNode();
    d->init();
    d->autorelease();
    return d;
}

void DrawNode::drawDot(const Point& p, float radius, const Color4F& color) {
    Primitive prim{kDot, {p}, radius, color, 0, Color4F()};
    m_primitives.push_back(prim);
}

void DrawNode::drawSegment(const Point& a, const Point& b, float radius, const Color4F& color) {
    Primitive prim{kSegment, {a, b}, radius, color, 0, Color4F()};
    m_primitives.push_back(prim);
}

void DrawNode::drawPolygon(const Point* v, unsigned int count, const Color4F& fill, float borderWidth, const Color4F& border) {
    if (!v || count < 3) {
        log("DrawNode: a polygon needs three points");
        return;
    }
    // The vertices are copied, so the caller's array may go away after the call.
    Primitive prim{kPolygon, std::vector<Point>(v, v + count), 0, fill, borderWidth, border};
    m_primitives.push_back(prim);
}

// Each point is widened by radius plus border width. A lone dot at (10, 20) with radius 5 gives
// Rect(5, 15, 10, 10).
Rect DrawNode::drawnBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Primitive& p : m_primitives) {
        const float pad = p.radius + p.borderWidth;
        for (const Point& pt : p.points) {
            // The first point seeds all four limits; starting from zero would stretch the box to
            // the origin.
            if (!any) {
                minX = pt.x - pad;
                maxX = pt.x + pad;
                minY = pt.y - pad;
                maxY = pt.y + pad;
                any = true;
            }
            minX = std::min(minX, pt.x - pad);
            maxX = std::max(maxX, pt.x + pad);
            minY = std::min(minY, pt.y - pad);
            maxY = std::max(maxY, pt.y + pad);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

void DrawNode::draw() {
    if (!m_primitives.empty()) RenderState::getInstance()->addDraws(1);
}

}  // namespace engine
