#pragma once
// A window of a given view size onto a larger container node that the finger drags.
//
// Touches: targeted, not swallowing. The view tracks up to two touches inside its view rect;
// one touch drags, two pinch-zoom. A drag starts moving the content once the finger has travelled
// 7/160 inch (that first accepted move moves nothing); after release the content coasts with the
// last move as its velocity (points per frame), slowing by 0.95 a frame, and is moved back into
// its limits (0.15 s) when it stops or passes one. With bouncing on, drags and coasting may pass
// the limits by a fifth of the view (the bounce insets).
//
// The fields below are the state that subclasses read and write.
#include "engine/scene/Layer.h"

namespace engine {

class Array;
class ScrollViewDelegate;

enum ScrollViewDirection {
    kScrollViewDirectionNone = -1,
    kScrollViewDirectionHorizontal = 0,
    kScrollViewDirectionVertical = 1,
    kScrollViewDirectionBoth = 2,
};

class ScrollView : public Layer {
public:
    static constexpr float kDeaccelRate = 0.95f;
    static constexpr float kDeaccelDistance = 1.0f;
    static constexpr float kBounceDuration = 0.15f;
    static constexpr float kInsetRatio = 0.2f;
    static constexpr float kMoveInch = 7.0f / 160.0f;

    ScrollView();
    ~ScrollView() override;
    // A 200 x 200 view with a container made here.
    static ScrollView* create();
    // A null container means one made here.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // Offsets are the container's position. Without bouncing the offset is kept in the limits.
    virtual void setContentOffset(const Point& offset, bool animated = false);
    virtual Point getContentOffset() const;
    virtual void setContentOffsetInDuration(const Point& offset, float duration);
    virtual void setZoomScale(float scale);
    virtual void setZoomScale(float scale, bool animated);
    virtual float getZoomScale() const;
    virtual void setZoomScaleInDuration(float scale, float duration);
    void setMinScale(float s) { m_minScale = s; }
    void setMaxScale(float s) { m_maxScale = s; }
    // view size - container size x container scale, per axis.
    virtual Point minContainerOffset();
    // (0, 0).
    virtual Point maxContainerOffset();
    bool isNodeVisible(Node* node);
    void pause(Object* sender);
    void resume(Object* sender);

    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool on) { m_bounceable = on; }
    const Size& getViewSize() const { return m_viewSize; }
    virtual void setViewSize(const Size& size);
    Node* getContainer() const { return m_container; }
    // Replaces the container (a null one is refused).
    virtual void setContainer(Node* container);
    ScrollViewDirection getDirection() const { return m_scrollDirection; }
    virtual void setDirection(ScrollViewDirection d) { m_scrollDirection = d; }
    ScrollViewDelegate* getDelegate() const { return m_scrollViewDelegate; }
    // Not retained.
    void setDelegate(ScrollViewDelegate* delegate) { m_scrollViewDelegate = delegate; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    void setClippingToBounds(bool on) { m_clippingToBounds = on; }
    // The view's rectangle in world space.
    Rect getViewRect();

    // The content size is the container's.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    // Recomputes the bounce insets from the current limits.
    void updateInset();
    // Moves the container back inside its limits.
    virtual void relocateContainer(bool animated);
    // The coasting step, scheduled every frame after a release.
    virtual void deaccelerateScrolling(float dt);
    void setScrollDistance(const Point& p) { m_scrollDistance = p; }
    const Point& getScrollDistance() const { return m_scrollDistance; }
    Array* getTouches() const { return m_touches; }
    const Point& getMinInset() const { return m_minInset; }
    const Point& getMaxInset() const { return m_maxInset; }
    // Points to inches through the view's scale and DPI.
    float convertDistanceFromPointToInch(float points) const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(Node* node);
    void performedAnimatedZoom(float dt);
    void stoppedAnimatedZoom(Node* node);

    ScrollViewDelegate* m_scrollViewDelegate = nullptr;
    ScrollViewDirection m_scrollDirection = kScrollViewDirectionBoth;
    bool m_dragging = false;
    bool m_touchMoved = false;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    Node* m_container = nullptr;
    Size m_viewSize;
    Array* m_touches = nullptr;    // the tracked touches (at most two)
    Point m_touchPoint;            // last touch point, in the view's space
    Point m_scrollDistance;        // coasting velocity, points per frame
    float m_touchLength = 0;       // finger distance when a pinch began
    float m_minScale = 0.5f, m_maxScale = 2.0f;
    Point m_minInset, m_maxInset;  // bounce limits
};

}  // namespace engine
