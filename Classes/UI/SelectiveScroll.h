#pragma once
// A scrolling layer whose items (children of the scroll layer) are highlighted under the finger
// and picked by a tap; a drag moves the content, a quick last move flicks it, and the touch end
// settles it back inside its bounds (with a choice of ease) or pages it to the nearest paging
// point. It may clip its drawing to its box. Note the axis names: canScrollVertical() tests the
// width and governs movement along x; canScrollHorizontal() tests the height and governs y.
#include "UI/SelectiveScrollDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Action;
}

enum BoundingEffect {
    kBoundingEffectExponential = 0,
    kBoundingEffectBack = 1,
    kBoundingEffectBounce = 2,
    kBoundingEffectElastic = 3,
};

class SelectiveScroll : public engine::Layer {
public:
    static constexpr float kFlickMin = 14;
    static constexpr float kFlickGain = 12;
    static constexpr float kTapTravel = 4;
    static constexpr float kSettleSeconds = 1;
    static constexpr float kPagingSeconds = 0.87f;

    static SelectiveScroll* create();
    ~SelectiveScroll() override;
    bool init() override;

    virtual SelectiveScrollDelegate* getDelegate() const { return m_delegate; }
    // Not owned.
    virtual void setDelegate(SelectiveScrollDelegate* d) { m_delegate = d; }
    virtual const engine::Size& getScrollSize() const { return m_scrollSize; }
    virtual void setScrollSize(const engine::Size& s) { m_scrollSize = s; }
    virtual engine::LayerColor* getBGLayer() const { return m_bgLayer; }
    virtual void setBGLayer(engine::LayerColor* layer);
    virtual engine::LayerColor* getScrollLayer() const { return m_scrollLayer; }
    virtual void setScrollLayer(engine::LayerColor* layer);

    void scrollToTop();
    void scrollToPoint(const engine::Point& p);
    void scrollToPointWithAnimation(const engine::Point& p);
    bool canScrollVertical() const;
    bool canScrollHorizontal() const;
    // The box with the origins of the ancestors' boxes added, up to the running scene.
    engine::Rect absoluteBoundingBox();
    bool clipToBounds() const { return m_clip; }
    // Also takes touches only inside the box, or anywhere.
    void clipToBounds(bool on);
    void setBoundingEffectKind(int kind) { setBoundingEffectKind(kind, kind); }
    void setBoundingEffectKind(int kind, int second);
    int getBoundingEffectKind() const { return m_effect; }
    bool enableToScroll() const { return m_scrollEnabled; }
    void enableToScroll(bool on) { m_scrollEnabled = on; }
    // The settle move for a touch end with flick d; not run.
    engine::Action* fitToAction(const engine::Point& d);
    void detectSelectedItem(const engine::Point& p);
    void pagingScrollDidEndCallback(engine::Node* item);
    engine::Node* getSelected() const { return m_selected; }

    void onEnterTransitionDidFinish() override {}
    void draw() override;
    void visit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    SelectiveScroll() = default;

private:
    void pagingDidEnd(engine::Object* item);
    // The box in window coordinates with the origin at the top left.
    engine::Rect windowBox();

    SelectiveScrollDelegate* m_delegate = nullptr;
    engine::Size m_scrollSize = engine::Size(320, 480);
    engine::LayerColor* m_bgLayer = nullptr;
    engine::LayerColor* m_scrollLayer = nullptr;
    bool m_clip = true;
    bool m_touchInsideOnly = true;
    bool m_scrollEnabled = true;
    int m_effect = 0;
    int m_secondEffect = 0;
    engine::Color4B m_scrollColor = engine::Color4B(0, 0, 32, 0);
    engine::Color4B m_bgColor = engine::Color4B(0, 0, 0, 0);
    engine::Point m_start, m_previous, m_startLayer;
    engine::Action* m_settle = nullptr;
    engine::Node* m_selected = nullptr;
};
