/*
 * Shows download progress beside a looping carousel of unit cards and turns the downloader's state
 * into dialogs or scene changes. The unit list has to be set before onEnter(), which builds the
 * cards and markers from it. After the transition infoMoveEnd() and moveCharInfo() take turns: one
 * deals the cards into three holders and arms a timer, the other slides them and calls the first
 * when done. Cache callbacks move the gauge and run the stall clock. Errors go through
 * checkErrorStatus(), where m_dialogOpen keeps a second dialog from opening over the first.
 */
#include "UI/DlScene.h"

#include <cmath>
#include <cstring>

#include "UI/DlInfo.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Maintenance.h"
#include "UI/NetworkModalDlg.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "StartScene.h"
#include "app/NativeCodeLauncher.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/device/GLView.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestArea.h"
#include "model/UnitMaster.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"

namespace N_UI {

namespace {

const char* const kMarkOn = "00_icn_scr_light_01.png";
const char* const kMarkOff = "00_icn_scr_light_02.png";
constexpr float kMarkGap = 3.0f;

std::string textOf(engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return s ? s->str() : std::string();
}

// Restores the content scale factor that was in force when it was made.
struct ScaleTwo {
    float before;
    ScaleTwo() : before(engine::Director::getInstance()->getContentScaleFactor()) {
        engine::Director::getInstance()->setContentScaleFactor(2.0f);
    }
    ~ScaleTwo() { engine::Director::getInstance()->setContentScaleFactor(before); }
};

}  // namespace

engine::Array* shuffleCCArray(engine::Array* array) {
    // Also keeps count() - 1 below from wrapping around on an empty array, as the index is
    // unsigned.
    if (!array || array->count() <= 1) return array;
    // Walks from the end and swaps each entry with one at or before it. With 4 entries, i runs 3,
    // 2, 1 and j is drawn from 0 to 3, then 0 to 2, then 0 to 1. The array is changed in place.
    for (unsigned int i = array->count() - 1; i >= 1; --i) {
        unsigned int j = static_cast<unsigned int>(engine::Random::next() % static_cast<long>(i + 1));
        array->exchangeObjectAtIndex(i, j);
    }
    return array;
}

// Names and loaders pair up by index; the 2 in the descriptor is the length of both arrays.
const char* const DlScene::kClassName[] = {"DlScene", "GaugeSprite"};
const LoadFunc DlScene::kLoadFunc[] = {&loaderFunc<DlSceneLoader>, &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo DlScene::kLoaderInfo = {2, DlScene::kClassName, DlScene::kLoadFunc, true, true};

DlScene::DlScene() {
    VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
    engine::Array* tips = areas->getStoryTips();
    m_tips = tips ? tips : engine::Array::create();
    // Retained before the QuestArea instance is destroyed, so the tips don't depend on it any
    // more.
    m_tips->retain();
    VO_Model::QuestArea::destroyInstance();
    shuffleCCArray(m_tips);
}

DlScene::~DlScene() {
    releaseCards();
    engine::safeRelease(m_unitList);
    engine::safeRelease(m_advance);
    engine::safeRelease(m_dlImage);
    engine::safeRelease(m_charInfos);
    engine::safeRelease(m_markerNode);
    engine::safeRelease(m_body);
    engine::safeRelease(m_charInfo0);
    engine::safeRelease(m_charInfo1);
    engine::safeRelease(m_charInfo2);
    engine::safeRelease(m_pan);
    engine::safeRelease(m_tips);
}

// Gives back the references taken in onEnter() and createBannerPointMarker(). Marks also leave
// their parent here; a card still in a holder lives on until infoMoveEnd() empties the holders.
void DlScene::releaseCards() {
    for (DlInfo*& card : m_cards) engine::safeRelease(card);
    m_cards.clear();
    for (engine::Sprite* mark : m_marks) {
        if (mark) {
            mark->removeFromParentAndCleanup(true);
            mark->release();
        }
    }
    m_marks.clear();
}

DlScene* DlScene::create() { return createNode<DlScene>(); }

void DlScene::setSceneScaleFacter() {
    engine::Director* director = engine::Director::getInstance();
    const float width = director->getOpenGLView()->getFrameSize().width;
    // A frame 640 wide gets factor 2, one of 320 or less gets 1.
    director->setContentScaleFactor(width > 320 ? 2.0f : 1.0f);
    director->setAnimationInterval(1.0 / 60);
}

void DlScene::setUnitList(engine::Array* units) { engine::assignRetained(m_unitList, units); }

DlInfo* DlScene::cardAt(int i) const {
    // Null for an index outside the list, negative ones included.
    return i >= 0 && i < static_cast<int>(m_cards.size()) ? m_cards[static_cast<size_t>(i)] : nullptr;
}

void DlScene::onEnter() {
    DataLayer::onEnter();
    if (m_dlImage) {
        m_dlImage->setDirection(GaugeSprite::kDirectionWidth);
        const engine::Size full = m_dlImage->getContentSize();
        engine::Size least = m_dlImage->getPreferredSize();
        // A nine-slice sprite read from a layout may carry its full size as its preferred size too.
        if (least.width >= full.width) least = engine::Size(0, full.height);
        m_dlImage->setFullGaugeSize(full);
        m_dlImage->setMinGaugeSize(least);
        m_dlImage->updateDispRect(0);
    }
    // The screen can enter the stage more than once; without this the cards and marks would pile
    // up.
    releaseCards();
    if (m_advance) m_advance->setString("");
    const int n = m_unitList ? static_cast<int>(m_unitList->count()) : 0;
    UnitMaster* masters = UnitMaster::getInstance();
    for (int i = 0; i < n; ++i) {
        auto* unit = dynamic_cast<engine::Dictionary*>(m_unitList->objectAtIndex(static_cast<unsigned int>(i)));
        // A unit without a matching row still gets a card, since DlInfo::load() accepts null.
        engine::Dictionary* row = masters->getItem("m_unit.unit_id", textOf(unit, "unit_id"));
        auto* card = dynamic_cast<DlInfo*>(loadCCB(DlInfo::kLoaderInfo));
        // If the layout gives no card, a bare one takes its place and the card count still equals
        // the unit count.
        if (!card) card = DlInfo::create();
        card->retain();
        card->load(row, nullptr);
        m_cards.push_back(card);
    }
    // Comes after the loop, when the cards already hold their own references to the rows.
    UnitMaster::destroyInstance();
    // The middle card starts as the second unit; shorter lists start at the first.
    if (m_currentIndex >= n) m_currentIndex = 0;
    createBannerPointMarker();
}

void DlScene::onEnterTransitionDidFinish() {
    DataLayer::onEnterTransitionDidFinish();
    // The recognizer is made once and reused on later entries. It covers the body node and reports
    // to didPan().
    if (!m_pan && m_body) {
        m_pan = QZPanGestureRecognizer::create();
        m_pan->retain();
        m_pan->setTarget(this, callfuncO_selector(DlScene::didPan));
        m_pan->setCancelsTouchesInView(true);
        m_pan->setContentSize(m_body->getContentSize());
        m_body->addChild(m_pan);
    }
    if (m_pan) m_pan->setTouchEnabled(true);
    // Deals the first cards and starts the carousel's timer.
    infoMoveEnd();
    setMark(m_currentIndex);
}

void DlScene::onExit() {
    // Both timers stop here, so neither a slide nor a time-out fires for a screen that has left
    // the stage.
    unschedule(schedule_selector(DlScene::autoScroll));
    cancelDownloadTimer();
    DataLayer::onExit();
}

// ---- delegate -----------------------------------------------------------------------------------

void DlScene::onError(CacheManager::ErrorCode, CacheManagerResult) {
    cancelDownloadTimer();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // Only a running login becomes a general error. A more specific state, such as maintenance,
    // stays and picks its own branch in actOnState().
    if (loader->state() == kDownloadLogin) loader->setState(kDownloadError);
    checkErrorStatus();
}

void DlScene::onProgress(int percent) {
    // The gauge takes a fraction: 50 percent becomes 0.5.
    if (m_dlImage) m_dlImage->updateDispRect(static_cast<float>(percent) / 100.0f);
    // The chain is alive: the stall clock starts again.
    startDownloadTimer();
}

void DlScene::onSuccess(CacheManagerResult, const char*) { cancelDownloadTimer(); }

void DlScene::updateProgressString(int done, int total) {
    // Compares the finished count alone, so repeated calls with the same count don't rebuild the
    // label.
    if (done == m_lastDone) return;
    m_lastDone = done;
    if (!m_advance) return;
    // A total of 0 clears the label instead of showing "0/0".
    if (total == 0) {
        m_advance->setString("");
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", done, total);
    m_advance->setString(text);
}

// ---- errors -------------------------------------------------------------------------------------

bool DlScene::checkErrorStatus() {
    ScaleTwo scale;
    return actOnState();
}

// True when the state called for a dialog or a scene change, even if the dialog was already up;
// false for states that need no action.
bool DlScene::actOnState() {
    switch (AssetDownLoader::getInstance()->state()) {
    case kDownloadMaintenance:
        engine::Director::getInstance()->replaceScene(Maintenance::scene());
        return true;
    case kDownloadUpdateApp:
        if (!m_dialogOpen) {
            m_dialogOpen = true;
            NetworkModalDlg::show("アプリバージョンアップ", "新しいバージョンがあります\nアップデートして下さい",
                                  static_cast<engine::SEL_CallFuncI>(&DlScene::updateAppCallback), this,
                                  "Google Play へ", nullptr, true);
        }
        return true;
    case kDownloadError:
    case kDownloadControllerError:
        // retry() checks m_dialogOpen itself.
        retry();
        return true;
    case kDownloadClockWrong:
        if (!m_dialogOpen) {
            m_dialogOpen = true;
            NetworkModalDlg::show("エラーが発生しました",
                                  "アプリを再起動してから再度お試し下さい。\n\n解消されない場合、お問い合わせをお願いします。",
                                  static_cast<engine::SEL_CallFuncI>(&DlScene::sendStartScene), this, "はい", nullptr,
                                  false);
        }
        return true;
    case kDownloadServerError:
        // The title's dialog for this code; its button restarts the login chain like a retry.
        if (!m_dialogOpen) {
            m_dialogOpen = true;
            NetworkModalDlg::show("エラーが発生しました", kServerErrorText,
                                  static_cast<engine::SEL_CallFuncI>(&DlScene::dialogCallback), this, "OK", nullptr,
                                  false);
        }
        return true;
    default:
        return false;
    }
}

void DlScene::retry() {
    // The flag stays set until restart() clears it, so repeated checks of the same error state
    // show one dialog.
    if (m_dialogOpen) return;
    m_dialogOpen = true;
    ScaleTwo scale;
    // restart() adds one to the count. Up to 3 the button logs in again; from 4 on it leads back
    // to the start scene.
    if (m_retryCount <= 3) {
        NetworkModalDlg::show("通信エラーが発生しました", "通信エラーが発生しました。\nリトライします",
                              static_cast<engine::SEL_CallFuncI>(&DlScene::dialogCallback), this, "はい", nullptr,
                              false);
    } else {
        NetworkModalDlg::show("タイムアウト", "接続がタイムアウトしました。\nトップより再度ログインして下さい。",
                              static_cast<engine::SEL_CallFuncI>(&DlScene::sendStartScene), this, "はい", nullptr,
                              false);
    }
}

// The login waits one second. m_dialogOpen remains set meanwhile, so the old error state can't
// open another dialog before the restart.
void DlScene::dialogCallback(int) { scheduleOnce(schedule_selector(DlScene::restart), 1.0f); }

void DlScene::restart(float) {
    ++m_retryCount;
    AssetDownLoader::getInstance()->login();
    m_dialogOpen = false;
}

void DlScene::sendStartScene(int) { engine::Director::getInstance()->replaceScene(StartScene::scene()); }

void DlScene::updateAppCallback(int) { NativeCodeLauncher::openURL(AppConfig::instance().storePageUrl().c_str()); }

// ---- download time-out --------------------------------------------------------------------------

void DlScene::startDownloadTimer() {
    // Drops a pending time-out first, so the full time counts from the latest call.
    cancelDownloadTimer();
    scheduleOnce(schedule_selector(DlScene::onTimeout), kDownloadTimeout);
}

void DlScene::cancelDownloadTimer() { unschedule(schedule_selector(DlScene::onTimeout)); }

void DlScene::onTimeout(float) {
    // Stops the running transfer before the state is changed. States other than login and checking
    // are left as they are.
    CacheManager::getInstance()->cancel();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // A stalled chain, whichever phase it stalled in, is a communication error.
    if (loader->state() == kDownloadLogin || loader->state() == kDownloadChecking) loader->setState(kDownloadError);
}

// ---- carousel -----------------------------------------------------------------------------------

void DlScene::createBannerPointMarker() {
    const int n = static_cast<int>(m_cards.size());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int i = 0; i < n; ++i) {
        engine::Sprite* mark = nullptr;
        if (frames->spriteFrameByName(kMarkOff)) mark = engine::Sprite::createWithSpriteFrameName(kMarkOff);
        // An empty sprite stands in when the frame is missing, which keeps mark i matched to card
        // i.
        if (!mark) mark = engine::Sprite::create();
        mark->setAnchorPoint(engine::Point(0, 0.5f));
        mark->setVisible(true);
        mark->retain();
        m_marks.push_back(mark);
    }
    if (!m_markerNode || m_marks.empty()) return;
    const float w = m_marks[0]->getContentSize().width;
    const engine::Size holder = m_markerNode->getContentSize();
    // Centres the row. With a holder 100 wide and 3 marks of 10, x starts at (100 - (30 + 3 + 9))
    // / 2 + 3 = 32; the marks sit at 32, 45 and 58 and end at 68, leaving 32 on both sides. Marks
    // are placed by their left edge.
    float x = (holder.width - (n * w + kMarkGap + kMarkGap * n)) / 2 + kMarkGap;
    for (engine::Sprite* mark : m_marks) {
        mark->setPosition(engine::Point(x, holder.height / 2));
        m_markerNode->addChild(mark);
        x += w + kMarkGap;
    }
}

void DlScene::setMark(int index) const {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* on = frames->spriteFrameByName(kMarkOn);
    engine::SpriteFrame* off = frames->spriteFrameByName(kMarkOff);
    for (size_t i = 0; i < m_marks.size(); ++i) {
        engine::SpriteFrame* frame = static_cast<int>(i) == index ? on : off;
        // Swaps the rectangle and not the texture, so both frames have to lie on the sheet the
        // marks already use.
        if (frame) m_marks[i]->setTextureRect(frame->getRect());
    }
    // An index outside the marks lights none and is stored as -1.
    m_litMark = index >= 0 && index < static_cast<int>(m_marks.size()) ? index : -1;
}

// Runs at the start and after each slide. It deals the cards anew around m_currentIndex and sets
// the strip back to the centre in the same call, so the card that slid in stays in view and the
// next slide starts from the same place.
void DlScene::infoMoveEnd() {
    for (engine::Node* holder : {m_charInfo0, m_charInfo1, m_charInfo2})
        if (holder) holder->removeAllChildrenWithCleanup(true);
    const int tipCount = m_tips ? static_cast<int>(m_tips->count()) : 0;
    // Starts over after the last tip: with 3 tips the order is 0, 1, 2, 0.
    if (m_nextTip == tipCount) m_nextTip = 0;
    if (m_nextTip >= tipCount) return;
    auto* tip = dynamic_cast<engine::Dictionary*>(m_tips->objectAtIndex(static_cast<unsigned int>(m_nextTip)));
    ++m_nextTip;
    const int n = static_cast<int>(m_cards.size());
    if (n > 0) {
        const int c = m_currentIndex;
        DlInfo* card = m_cards[static_cast<size_t>(c)];
        if (card->getTitle()) card->getTitle()->setString(textOf(tip, "title").c_str());
        if (card->getExposition()) card->getExposition()->setString(textOf(tip, "tips").c_str());
        // The neighbours wrap around. With 5 cards and c = 0, previous is 4 and next is 1. With 2
        // cards both are 1, and the left holder gets that card, as a node can have one parent.
        const int previous = c < 1 ? n - 1 : c - 1;
        const int next = c < n - 1 ? c + 1 : 0;
        if (m_charInfo1) m_charInfo1->addChild(card);
        // With fewer than three units a card shows in one holder only.
        if (m_charInfo0 && previous != c) m_charInfo0->addChild(m_cards[static_cast<size_t>(previous)]);
        if (m_charInfo2 && next != c && next != previous) m_charInfo2->addChild(m_cards[static_cast<size_t>(next)]);
    }
    if (m_charInfos) {
        engine::Point p = m_charInfos->getPosition();
        m_charInfos->setPosition(engine::Point(m_charInfos->getContentSize().width / 2, p.y));
    }
    scheduleOnce(schedule_selector(DlScene::autoScroll), kMoveInterval);
}

void DlScene::autoScroll(float) { moveCharInfo(1); }

void DlScene::moveCharInfo(int direction) {
    if (!m_charInfos) return;
    const float width = getContentSize().width;
    // With a screen 320 wide, direction 1 slides the strip to x -160 and brings in the right
    // holder; -1 slides it to 480 and brings in the left one.
    const engine::Point target(width * (direction >= 1 ? -0.5f : 1.5f), m_charInfos->getPosition().y);
    m_charInfos->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSpeed, target),
                                                    engine::CallFunc::create(this, callfunc_selector(DlScene::infoMoveEnd)),
                                                    nullptr));
    const int n = static_cast<int>(m_cards.size());
    // Index and mark change as the slide begins, while the holders keep the old deal until
    // infoMoveEnd() runs at its end.
    m_currentIndex += direction;
    if (m_currentIndex < 0) m_currentIndex = n > 0 ? n - 1 : 0;
    if (m_currentIndex >= n) m_currentIndex = 0;
    setMark(m_currentIndex);
}

void DlScene::didPan(engine::Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    // Pans still in progress are ignored; the strip does not follow the finger here.
    if (!pan || !pan->ended) return;
    const float width = getContentSize().width;
    if (!pan->moved) {
        if (m_charInfos) m_charInfos->setPosition(engine::Point(width / 2, m_charInfos->getPosition().y));
        return;
    }
    // The pan has to cover more than 0.3 of the width: on 320 points, more than 96. A pan of -100
    // goes to the next card, one of 100 to the previous.
    if (std::fabs(pan->translation.x) > 0.3f * width) {
        // Cancels the waiting automatic slide, which would otherwise run into this one;
        // infoMoveEnd() arms it again afterwards.
        unschedule(schedule_selector(DlScene::autoScroll));
        moveCharInfo(pan->translation.x < 0 ? 1 : -1);
    }
}

bool DlScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    // Members of other targets are declined, so the nested cards bind their own.
    if (target != this || !name) return false;
    using engine::LayoutMemberBinding;
    if (std::strcmp(name, "advance") == 0) return LayoutMemberBinding::bind(m_advance, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "dlImage") == 0) return LayoutMemberBinding::bind(m_dlImage, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "charInfos") == 0) return LayoutMemberBinding::bind(m_charInfos, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "markerNode") == 0) return LayoutMemberBinding::bind(m_markerNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "body") == 0) return LayoutMemberBinding::bind(m_body, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "charInfo0") == 0) return LayoutMemberBinding::bind(m_charInfo0, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "charInfo1") == 0) return LayoutMemberBinding::bind(m_charInfo1, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "charInfo2") == 0) return LayoutMemberBinding::bind(m_charInfo2, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

}  // namespace N_UI
