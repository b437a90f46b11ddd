#pragma once
// The home screen's banner carousel: a paging scroll view over three pages (the banner before,
// the current one, the one after, wrapping round), that moves on by itself every 4.5 s, follows
// a swipe of more than 0.3 page and performs the current banner's action on a tap.
#include <string>

#include "UI/Other/BannerList/BannerScrollViewDelegate.h"
#include "engine/layout/LayoutScrollViewLoader.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

namespace N_UI {

class BannerView;

class BannerScrollView : public engine::ScrollView {
public:
    static constexpr float kMoveSpeedAuto = 0.5f;
    static constexpr float kMoveSpeedHand = 0.3f;
    static constexpr float kMoveInterval = 4.0f;

    static BannerScrollView* create();
    ~BannerScrollView() override;

    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Once, by the owner: the banner rows and one mark sprite per row (the owner's).
    void initialize(engine::Array* banners, engine::Array* marks);
    void setDelegate(BannerScrollViewDelegate* delegate) { m_delegate = delegate; }
    BannerScrollViewDelegate* getBannerDelegate() const { return m_delegate; }

    // -1 the next banner, 1 the previous one, 0 back to the current one.
    void moveView(int direction, bool byHand);
    void moveViewEnd();
    void autoScroll(float dt);
    void pressedBanner();
    void setMark(int index, bool on);
    // An http or https address.
    static bool isWebAddress(const std::string& text);

    int getCurrentIndex() const { return m_currentIndex; }
    int getBannerCount() const { return m_bannerCount; }
    float getPageWidth() const { return m_pageWidth; }
    BannerView* getView() const { return m_view; }
    bool isInitialized() const { return m_banners != nullptr; }
    bool isAutoScrollScheduled();

private:
    float m_pageWidth = 0;
    int m_bannerCount = 0;
    int m_currentIndex = 0;
    BannerView* m_view = nullptr;
    engine::Array* m_marks = nullptr;  // retained
    bool m_pictChanged = false;
    bool m_moved = false;
    BannerScrollViewDelegate* m_delegate = nullptr;
    engine::Array* m_banners = nullptr;  // retained
};

class BannerScrollViewLoader : public engine::LayoutScrollViewLoader {
public:
    static BannerScrollViewLoader* loader() {
        auto* l = new BannerScrollViewLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return BannerScrollView::create(); }
};

}  // namespace N_UI
