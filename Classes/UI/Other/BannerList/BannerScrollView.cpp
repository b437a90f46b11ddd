/*
 * Runs a looping banner strip that advances by timer or by swipe and opens what a tapped banner
 * stands for. At rest the content sits one page to the left, leaving a page on either side to
 * slide to; after a slide the pictures are set anew and the content jumps back, so the loop has no
 * end. The timer fires once per start: a slide's end starts it again, and an accepted touch stops
 * it until the finger lifts. m_currentIndex ties together the banner row, the lit mark and the
 * picture.
 */
#include "UI/Other/BannerList/BannerScrollView.h"

#include <cstdio>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Gacha/GachaFriendLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/Other/BannerList/BannerView.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Shop/Shop.h"
#include "app/NativeCodeLauncher.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "model/RowValue.h"
#include "services/AppConfig.h"

namespace N_UI {

BannerScrollView* BannerScrollView::create() { return createNode<BannerScrollView>(); }

BannerScrollView::~BannerScrollView() {
    engine::safeRelease(m_marks);
    engine::safeRelease(m_banners);
}

bool BannerScrollView::isAutoScrollScheduled() { return isScheduled(schedule_selector(BannerScrollView::autoScroll)); }

void BannerScrollView::initialize(engine::Array* banners, engine::Array* marks) {
    m_pageWidth = getViewSize().width;
    m_bannerCount = banners ? static_cast<int>(banners->count()) : 0;
    m_view = dynamic_cast<BannerView*>(getContainer());
    engine::assignRetained(m_banners, banners);
    engine::assignRetained(m_marks, marks);
    if (m_view) {
        m_view->initialize(banners);
        m_view->setPict(m_currentIndex);
    }
    // The resting place is minus one page width, which shows the middle page; moveViewEnd returns
    // to it after each slide.
    setContentOffset(engine::Point(-m_pageWidth, 0), false);
    setMark(m_currentIndex, true);
    scheduleOnce(schedule_selector(BannerScrollView::autoScroll), kMoveInterval);
}

void BannerScrollView::onEnter() {
    engine::ScrollView::onEnter();
    // Before initialize there is nothing to scroll, and initialize starts the timer itself.
    if (isInitialized()) scheduleOnce(schedule_selector(BannerScrollView::autoScroll), kMoveInterval);
}

void BannerScrollView::setMark(int index, bool on) {
    // Fewer marks than banners are allowed: an index without a mark changes nothing.
    if (!m_marks || index < 0 || index >= static_cast<int>(m_marks->count())) return;
    auto* mark = dynamic_cast<engine::Sprite*>(m_marks->objectAtIndex(static_cast<unsigned int>(index)));
    if (!mark) return;
    engine::Director* director = engine::Director::getInstance();
    // The scale factor belongs to the shared director, so it is raised just while the frame's
    // rectangle is looked up and applied, then set to 1 whatever it was before. The early returns
    // stand above this line so that they cannot leave it at 2.
    director->setContentScaleFactor(2.0f);
    char name[40];
    std::snprintf(name, sizeof name, "00_icn_scr_light_%02d.png", on ? 1 : 2);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
        mark->setTextureRect(frame->getRect());
    director->setContentScaleFactor(1.0f);
}

// Slides by one page: direction -1 goes to the next banner, 1 to the previous one, and 0 settles
// back on the current one. With a page 600 wide the content moves to -1200, 0 or -600.
void BannerScrollView::moveView(int direction, bool byHand) {
    // Touches stay off during the slide, so no drag can compete with the running action;
    // moveViewEnd turns them on again.
    setTouchEnabled(false);
    engine::Node* content = getContainer();
    if (content) {
        auto* move = engine::MoveTo::create(byHand ? kMoveSpeedHand : kMoveSpeedAuto,
                                            engine::Point(m_pageWidth * static_cast<float>(direction - 1),
                                                          content->getPositionY()));
        content->runAction(engine::Sequence::create(
            engine::EaseInOut::create(move, 2.0f),
            engine::CallFunc::create(this, callfunc_selector(BannerScrollView::moveViewEnd)), nullptr));
    }
    if (direction == 0 || m_bannerCount <= 0) return;
    setMark(m_currentIndex, false);
    m_currentIndex -= direction;
    // The index wraps at both ends: with three banners, stepping back from 0 gives 2 and stepping
    // on from 2 gives 0.
    if (m_currentIndex < 0) m_currentIndex = m_bannerCount - 1;
    if (m_currentIndex >= m_bannerCount) m_currentIndex = 0;
    setMark(m_currentIndex, true);
    m_pictChanged = true;
}

void BannerScrollView::moveViewEnd() {
    if (m_pictChanged) {
        // Pictures are set before the jump back, so that the middle page already matches the
        // banner just reached when it comes into view. After a slide with direction 0 they are
        // still right.
        if (m_view) m_view->setPict(m_currentIndex);
        m_pictChanged = false;
    }
    setContentOffset(engine::Point(-m_pageWidth, 0), false);
    setTouchEnabled(true);
    scheduleOnce(schedule_selector(BannerScrollView::autoScroll), kMoveInterval);
}

void BannerScrollView::autoScroll(float) { moveView(-1, false); }

bool BannerScrollView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_moved = false;
    if (!engine::ScrollView::ccTouchBegan(touch, event)) return false;
    // The timer stops just for a touch the base class accepts; a refused one gets no end event
    // that could start it again.
    unschedule(schedule_selector(BannerScrollView::autoScroll));
    return true;
}

void BannerScrollView::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    m_moved = true;
    engine::ScrollView::ccTouchMoved(touch, event);
}

void BannerScrollView::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return;
    // A tap is a touch without a single move event, so even a slight drag opens nothing.
    if (!m_moved) pressedBanner();
    if (m_touches->containsObject(touch)) {
        if (m_touches->count() == 1 && m_touchMoved) {
            const float x = getContentOffset().x / m_pageWidth;
            // The position is measured in pages, with -1 at rest, and a drag has to pass 0.3 of a
            // page to turn it. For a page of 600, an offset of -360 gives -0.6 and the previous
            // banner, -840 gives -1.4 and the next, and -660 gives -1.1 and slides back.
            moveView(x > -0.7f ? 1 : x < -1.3f ? -1 : 0, true);
        } else {
            scheduleOnce(schedule_selector(BannerScrollView::autoScroll), kMoveInterval);
        }
        m_touches->removeObject(touch);
    }
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
    m_moved = false;
}

namespace {

// A negative footerButton leaves the footer as it is; otherwise the button changes after the layer
// is pushed.
void push(BaseScene* host, DataLayer* layer, int footerButton) {
    if (!host || !layer) return;
    host->pushLayer(layer, true, true);
    if (footerButton >= 0) host->changeButton(footerButton);
}

}  // namespace

bool BannerScrollView::isWebAddress(const std::string& text) {
    return text.compare(0, 7, "http://") == 0 || text.compare(0, 8, "https://") == 0;
}

void BannerScrollView::pressedBanner() {
    // Just the upper bound is tested, because the wrap in moveView keeps the index from falling
    // below zero.
    if (!m_banners || m_currentIndex >= static_cast<int>(m_banners->count())) return;
    auto* row = dynamic_cast<engine::Dictionary*>(m_banners->objectAtIndex(static_cast<unsigned int>(m_currentIndex)));
    const int action = RowValue::intOf(row, "action_type");
    if (action == 0) return;
    BaseScene* host = BaseScene::get();
    if (host) host->setScaleFactor(2.0f);
    const std::string option = RowValue::text(row, "action_option");
    switch (action) {
    case 1:
        if (m_delegate) m_delegate->pressedBannerInfomation(option);
        break;
    case 2:
        if (m_delegate) m_delegate->pressedGacha();
        break;
    case 3: push(host, loadCCB2(Shop::kLoaderInfo), BaseScene::kSceneShop); break;
    case 4:
        if (m_delegate) m_delegate->pressedLimitShop();
        break;
    case 5: push(host, loadCCB2(FriendInviteToolLayer::kLoaderInfo), -1); break;
    case 6: push(host, loadCCB2(FliFliLayer::kLoaderInfo), -1); break;
    case 7: push(host, loadCCB2(DataTransferIssue::kLoaderInfo), -1); break;
    case 8: NativeCodeLauncher::openURL(AppConfig::instance().storePageUrl().c_str()); break;
    case 9: push(host, loadCCB2(GachaFriendLayer::kLoaderInfo), BaseScene::kSceneSummon); break;
    case 10: push(host, loadCCB(CoinTradeLayer::kTransInfo), BaseScene::kSceneSummon); break;
    case 11:
        if (m_delegate) m_delegate->pressedSpecialQuest();
        break;
    case 12:
        // The footer switches to the quest button after the layer has really been replaced, so a
        // failed replacement leaves the old button lit.
        if (host && host->replaceLayer(loadCCB2(QuestMap::kLoaderInfo), false, true))
            host->changeButton(BaseScene::kSceneQuest);
        break;
    case 13:
        // Only web addresses open; anything else a row may carry is no page of ours.
        if (!isWebAddress(option)) engine::log("BannerScrollView: not a web address: %s", option.c_str());
        else if (m_delegate) m_delegate->pressedBannerWebView(option);
        break;
    default: break;
    }
}

}  // namespace N_UI
