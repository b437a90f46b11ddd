/*
 * Runs the draw screen: a strip of banner pages that slides by hand or by timer, buttons that draw
 * units or ask for the drop rates, and the dialogs around them. Requests go through the
 * controller, and their replies come back to onControllerCompleted(), which branches on a tag.
 * Three holders carry the previous, current and next page. A slide changes m_current at once, and
 * infoMoveEnd() then refills the holders, recentres the strip and restarts the timer. Panning is
 * switched off while a dialog opened here is up.
 */
#include "UI/Gacha/GachaLayer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Gacha/GachaCharInfo.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/ModalDlg.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/GachaController.h"
#include "controller/QuestController.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/GameUtil.h"

namespace N_UI {

namespace {

const char* const kMembers[] = {"title", "body", "charInfos", "charInfo0", "charInfo1", "charInfo2", "stoneNum",
                                "markerNode"};
const char* const kMarkOn = "00_icn_scr_light_01.png";
const char* const kMarkOff = "00_icn_scr_light_02.png";

// Accepts the tag as an Integer or as another value that RowValue can read; a null result or a
// missing tag gives -1.
int tagOf(engine::Dictionary* result) {
    engine::Object* tag = result ? result->objectForKey("tag") : nullptr;
    if (auto* i = dynamic_cast<engine::Integer*>(tag)) return i->getValue();
    return tag ? RowValue::intOf(tag) : -1;
}

}  // namespace

const char* const GachaLayer::kClassName[] = {"GachaLayer"};
const LoadFunc GachaLayer::kLoadFunc[] = {&loaderFunc<GachaLayerLoader>};
const LoaderInfo GachaLayer::kLoaderInfo = {1, GachaLayer::kClassName, GachaLayer::kLoadFunc, true, true};

GachaLayer* GachaLayer::create() { return createNode<GachaLayer>(); }

GachaLayer::GachaLayer()
    : m_controller(new GachaController()), m_quest(new QuestController()), m_user(User::getInstance()) {}

GachaLayer::~GachaLayer() {
    engine::safeRelease(m_controller);
    engine::safeRelease(m_quest);
    engine::safeRelease(m_rows);
    engine::safeRelease(m_unlocks);
    // pageFor() retained each page it built, whether or not the page sits in a holder now, so all
    // slots are released here.
    for (auto& holder : m_pages)
        for (GachaCharInfo*& page : holder) engine::safeRelease(page);
    // Gives back the instance taken in the constructor.
    if (m_user) User::destroyInstance();
}

bool GachaLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

engine::SEL_CCControlHandler GachaLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this) return nullptr;
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(GachaLayer::btnPressed);
    if (std::strcmp(name, "btnProbability") == 0) return cccontrol_selector(GachaLayer::btnProbability);
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(GachaLayer::prevPressed);
    return nullptr;
}

bool GachaLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

engine::Node* GachaLayer::member(const std::string& name) const {
    return m_members.get(name);
}

// Both buttons ask this first, so a press during a transition or under a dialog does nothing.
// Without a scene the layer counts as not busy.
bool GachaLayer::isBusy() const {
    BaseScene* host = BaseScene::get();
    return host && (host->getModalDlg() || host->getIsTransition());
}

void GachaLayer::panEnabled(bool on) {
    // The recogniser does not exist until the first enterTransFinished().
    if (m_pan) m_pan->setTouchEnabled(on);
}

void GachaLayer::restartAutoScroll() {
    // Removing the old timer first makes the full interval start again and leaves a single one
    // pending.
    unschedule(schedule_selector(GachaLayer::autoScroll));
    if (m_pageCount > 0) scheduleOnce(schedule_selector(GachaLayer::autoScroll), kMoveInterval);
}

bool GachaLayer::isAutoScrollScheduled() { return isScheduled(schedule_selector(GachaLayer::autoScroll)); }

// ---- life cycle ------------------------------------------------------------------------------

void GachaLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(6), 1);
    m_inTrans = true;
    // The rest runs once per object; a later entry reuses the marks, the list and the pages.
    if (m_initialised) return;
    startLoadingAnime(false);
    engine::Node* marker = member("markerNode");
    for (engine::Sprite*& mark : m_marks) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kMarkOn);
        // An empty sprite stands in when the frame is not found, so the marks can be used without
        // a null test.
        mark = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
        mark->setAnchorPoint(engine::Point(0, 0.5f));
        mark->setVisible(false);
        if (marker) marker->addChild(mark);
    }
    m_initialised = true;
    // Hidden until there is something to show: the list reply brings back title and body, and
    // enterTransFinished() the two holders.
    for (const char* name : {"title", "body", "charInfo0", "charInfo1"})
        if (engine::Node* n = member(name)) n->setVisible(false);
    m_controller->setType("1");
    // If the request does not start, no reply will end the loading animation, so it ends here.
    // m_listPending then stays false and the entry is not held back.
    if (m_controller->getGachaList(this, completion()))
        m_listPending = true;
    else
        endLoadingAnime();
}

void GachaLayer::onEnterTransitionDidFinish() {
    AnimDataLayer::onEnterTransitionDidFinish();
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(true);
}

void GachaLayer::enterTransStarted() {
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(member("stoneNum"))) {
        // The display stops at 99999: 120000 stones read as 99999, and a missing player as 0.
        const int stones = Player::get() ? Player::get()->stone() : 0;
        char text[64];
        std::snprintf(text, sizeof text, "所持魔石数: %d個", stones < 99999 ? stones : 99999);
        label->setString(text);
    }
    if (m_listPending) {
        // The entry waits for the list, so the layer does not slide in empty;
        // onControllerCompleted() makes the base call later.
        m_enterDeferred = true;
        return;
    }
    AnimDataLayer::enterTransStarted();
}

void GachaLayer::enterTransFinished() {
    // A negative id means the layout has no such timeline.
    if (animMgr() && animMgr()->getSequenceId("Default Timeline") >= 0)
        animMgr()->runAnimationsForSequenceNamed("Default Timeline");
    // The recogniser is built on the first entry only. Later entries just switch it on again,
    // since exitTransStarted() switched it off.
    if (m_pan) {
        panEnabled(true);
    } else if (engine::Node* body = member("body")) {
        m_pan = QZPanGestureRecognizer::create();
        m_pan->setTarget(this, callfuncO_selector(GachaLayer::didPan));
        m_pan->setCancelsTouchesInView(true);
        body->addChild(m_pan);
    }
    AnimDataLayer::enterTransFinished();
    // Unlocks stored by an earlier draw reply are announced here, once the layer is fully in.
    showSubQuestUnlockDlg();
    for (const char* name : {"charInfo0", "charInfo1"})
        if (engine::Node* n = member(name)) n->setVisible(true);
    m_inTrans = false;
}

void GachaLayer::exitTransStarted() {
    panEnabled(false);
    // Only the neighbours leave their holders; the current page stays visible during the exit. The
    // removed pages live on in m_pages.
    emptyHolder(0);
    emptyHolder(2);
    AnimDataLayer::exitTransStarted();
}

void GachaLayer::exitTransFinished() { AnimDataLayer::exitTransFinished(); }

void GachaLayer::prevPressed(engine::Object*, unsigned int) { popLayer(true, true); }

// ---- replies ---------------------------------------------------------------------------------

void GachaLayer::onControllerCompleted(engine::Object* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    const int tag = tagOf(result);
    if (tag == GachaController::kList) {
        engine::Array* rows = m_controller->getGachaImageList(m_controller->getGachaId());
        // Retained before the old list is released, in case the controller returns the same array.
        if (rows) rows->retain();
        engine::safeRelease(m_rows);
        m_rows = rows;
        m_pageCount = m_rows ? static_cast<int>(m_rows->count()) : 0;
        // Page indexes address the slots in m_pages and m_marks, so rows past the limit are not
        // shown.
        if (m_pageCount > kMaxPages) m_pageCount = kMaxPages;
        // A shorter list may no longer contain the page that was on show.
        if (m_current >= m_pageCount) m_current = 0;
        if (m_pageCount > 0) {
            setScaleFactor(2.0f);
            fillHolder(0, wrap(m_current - 1));
            fillHolder(2, wrap(m_current + 1));
            fillHolder(1, m_current);
            setScaleFactor(1.0f);
            createBannerPointMarker(m_rows);
            setMark(m_current);
            restartAutoScroll();
        }
        for (const char* name : {"title", "body"})
            if (engine::Node* n = member(name)) n->setVisible(true);
    } else if (tag == GachaController::kDraw) {
        auto* data = dynamic_cast<engine::Dictionary*>(result->objectForKey("data"));
        setScaleFactor(2.0f);
        auto* effect = dynamic_cast<EffectGacha*>(loadCCB2(EffectGacha::kLoaderInfo));
        setScaleFactor(1.0f);
        BaseScene* host = BaseScene::get();
        if (effect && host) {
            effect->load(data, nullptr);
            // The effect receives its data before it is pushed.
            host->setThrowLoginbonusCheckFlg(false);
            host->pushFullScreenLayer(effect);
        }
        engine::safeRelease(m_unlocks);
        auto* unlocks = data ? dynamic_cast<engine::Array*>(data->objectForKey("unlock_stage_ids")) : nullptr;
        if (unlocks) {
            // The list has to outlive the reply, which is released below, because the notices are
            // shown only on a later entry.
            unlocks->retain();
            m_unlocks = unlocks;
        }
        // A new draw starts its notices from the beginning of its own list.
        m_nextUnlock = 0;
    } else if (tag == GachaController::kDropRate) {
        BaseScene* host = BaseScene::get();
        // A dialog that is already up wins, and the reply is then dropped.
        if (host && !host->getModalDlg()) {
            panEnabled(false);
            setScaleFactor(2.0f);
            auto* dlg = dynamic_cast<GachaProbabilityDlg*>(loadCCB(GachaProbabilityDlg::kLoaderInfo));
            if (dlg) {
                dlg->initialize(4);
                host->addModalDlg(dlg, 11);
                dlg->setCallback(callfuncI_selector(GachaLayer::dlgClosed), this);
                dlg->load(result, nullptr);
            }
            setScaleFactor(1.0f);
            m_dropRateDlg = dlg;
        }
    }
    // The reply comes with a reference that ends here, after every branch has read from it.
    if (object) object->release();
    // This runs whatever the tag, so a reply that matches no branch still lets a waiting layer
    // enter.
    if (m_enterDeferred) {
        m_enterDeferred = false;
        AnimDataLayer::enterTransStarted();
    }
    m_listPending = false;
}

// ---- pages -----------------------------------------------------------------------------------

int GachaLayer::wrap(int index) const {
    // With no pages everything maps to 0, which pageFor() then refuses.
    if (m_pageCount <= 0) return 0;
    // Steps of one are all this has to handle: with 4 pages, -1 becomes 3 and 4 becomes 0.
    if (index < 0) return m_pageCount - 1;
    if (index >= m_pageCount) return 0;
    return index;
}

GachaCharInfo* GachaLayer::pageFor(int holder, int index) {
    if (index < 0 || index >= m_pageCount || !m_rows) return nullptr;
    // A node can have only one parent. With 2 pages, both neighbours of page 0 are page 1, so each
    // holder needs a copy of its own. From 3 pages on the neighbours differ and all holders share
    // set 0.
    const int set = m_pageCount >= 3 ? 0 : holder;
    GachaCharInfo*& page = m_pages[set][index];
    if (!page) {
        page = dynamic_cast<GachaCharInfo*>(loadCCB(GachaCharInfo::kLoaderInfo));
        if (!page) return nullptr;
        // This reference keeps the page alive while it is in no holder, so moving it does not load
        // it again.
        page->retain();
        page->load(dynamic_cast<engine::Dictionary*>(m_rows->objectAtIndex(index)), nullptr);
    }
    return page;
}

// Finds the page by type among the holder's children, so other nodes in the holder do no harm. An
// unknown holder or an empty one gives null.
GachaCharInfo* GachaLayer::holderPage(int holder) const {
    static const char* const names[] = {"charInfo0", "charInfo1", "charInfo2"};
    engine::Node* h = (holder >= 0 && holder < 3) ? member(names[holder]) : nullptr;
    if (!h || !h->getChildren()) return nullptr;
    for (unsigned int i = 0; i < h->getChildrenCount(); ++i)
        if (auto* page = dynamic_cast<GachaCharInfo*>(h->getChildren()->objectAtIndex(i))) return page;
    return nullptr;
}

GachaCharInfo* GachaLayer::currentPage() const { return holderPage(1); }

// holder has to be 0, 1 or 2. A holder that already has a page is left alone, so a change of page
// needs emptyHolder() first.
void GachaLayer::fillHolder(int holder, int index) {
    static const char* const names[] = {"charInfo0", "charInfo1", "charInfo2"};
    engine::Node* h = member(names[holder]);
    if (!h || holderPage(holder)) return;
    GachaCharInfo* page = pageFor(holder, index);
    if (!page) return;
    // A shared page may still hang in another holder and must leave it before it can be added
    // here.
    if (page->getParent()) page->removeFromParentAndCleanup(false);
    h->addChild(page);
}

void GachaLayer::emptyHolder(int holder) {
    while (GachaCharInfo* page = holderPage(holder)) page->removeFromParentAndCleanup(false);
}

void GachaLayer::createBannerPointMarker(engine::Array* rows) {
    engine::Node* marker = member("markerNode");
    if (!marker || !m_marks[0]) return;
    int n = rows ? static_cast<int>(rows->count()) : 0;
    if (n > kMaxPages) n = kMaxPages;
    const float w = m_marks[0]->getContentSize().width;
    // Counts n marks and n + 1 gaps of 7. For 3 marks of width 20 that is 60 + 28 = 88; in a
    // marker 300 wide x starts at 106 + 7 = 113, and the last mark ends at 187, again 113 from the
    // edge.
    const float total = n * w + 7 + n * 7;
    float x = (marker->getContentSize().width - total) * 0.5f + 7;
    for (int i = 0; i < n; ++i) {
        // With the anchor on the left edge, x is where a mark begins.
        m_marks[i]->setAnchorPoint(engine::Point(0, 0.5f));
        m_marks[i]->setPosition(engine::Point(x, marker->getContentSize().height * 0.5f));
        m_marks[i]->setVisible(true);
        x += w + 7;
    }
}

void GachaLayer::setMark(int index) const {
    for (int i = 0; i < m_pageCount && i < kMaxPages; ++i) {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->spriteFrameByName(i == index ? kMarkOn : kMarkOff);
        // Only the rectangle changes, not the texture, so both frames have to lie in the same
        // texture.
        if (frame && m_marks[i]) m_marks[i]->setTextureRect(frame->getRect());
    }
}

void GachaLayer::didPan(engine::Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    engine::Node* strip = member("charInfos");
    if (!pan || !strip) return;
    const float w = getContentSize().width;
    // While the finger is down the strip follows it step by step.
    if (!pan->ended) {
        strip->setPositionX(strip->getPositionX() + pan->delta.x);
        return;
    }
    // A touch that never moved puts the strip back at once, without an animation.
    if (!pan->moved) {
        strip->stopAllActions();
        strip->setPositionX(w * 0.5f);
        return;
    }
    // Without pages nothing pages; the strip only goes back.
    if (std::fabs(pan->translation.x) > w * 0.3f && m_pageCount > 0) {
        // Otherwise the timer could start a second slide during this one; infoMoveEnd() sets it
        // again.
        unschedule(schedule_selector(GachaLayer::autoScroll));
        // On a layer 640 wide the limit is about 192: a drag of -200 goes to the next page, 200 to
        // the previous one, and -150 slides back.
        moveCharInfo(pan->translation.x < 0 ? +1 : -1);
        return;
    }
    strip->stopAllActions();
    strip->runAction(engine::MoveTo::create(kMoveSpeed, engine::Point(w * 0.5f, strip->getPositionY())));
}

void GachaLayer::moveCharInfo(int direction) {
    engine::Node* strip = member("charInfos");
    if (!strip || m_pageCount <= 0) return;
    const float w = getContentSize().width;
    strip->stopAllActions();
    // The strip rests at half the width. For a width of 640 that is 320, and it moves to -320 to
    // show the right holder or to 960 to show the left one.
    const float x = direction < 1 ? w * 1.5f : w * -0.5f;
    strip->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSpeed, engine::Point(x, strip->getPositionY())),
                                              engine::CallFunc::create(this, callfunc_selector(GachaLayer::infoMoveEnd)),
                                              nullptr));
    // The index and the marks change when the slide starts; the pages change holders only when it
    // ends.
    m_current = wrap(m_current + direction);
    setMark(m_current);
}

void GachaLayer::infoMoveEnd() {
    // All holders are emptied before any is filled, since they may share pages. With 3 pages,
    // going from 0 to 1 turns the holders from 2, 0, 1 into 0, 1, 2.
    for (int h = 0; h < 3; ++h) emptyHolder(h);
    fillHolder(1, m_current);
    fillHolder(0, wrap(m_current - 1));
    fillHolder(2, wrap(m_current + 1));
    // The strip jumps back in the same call that puts the new page in the centre, so the picture
    // does not change. The strip's width is used here and the layer's elsewhere, so the two have
    // to agree.
    if (engine::Node* strip = member("charInfos")) strip->setPositionX(strip->getContentSize().width * 0.5f);
    restartAutoScroll();
}

// The timer fires once; the end of the slide it starts schedules the next.
void GachaLayer::autoScroll(float) { moveCharInfo(+1); }

// ---- buttons and dialogs ---------------------------------------------------------------------

void GachaLayer::btnPressed(engine::Object* sender, unsigned int) {
    if (isBusy()) return;
    unschedule(schedule_selector(GachaLayer::autoScroll));
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Tag 1 draws five units; any other sender, even one that is not a node, draws one.
    const unsigned int count = (node && node->getTag() == 1) ? 5 : 1;
    const std::string kind = GachaController::GACHA_PAID;
    // check() has to run before the text and the reason are read, as both describe its outcome.
    const bool ok = m_controller->check(kind, count);
    const char* text = m_controller->getModalDigTxt();
    setScaleFactor(2.0f);
    if (ok) {
        // The dialog's callback receives only the answer, so count and kind wait in members for
        // drawGacha().
        m_drawCount = static_cast<int>(count);
        m_kind = kind;
        panEnabled(false);
        ModalDlg::show(text, callfuncI_selector(GachaLayer::drawGacha), this, "はい", "いいえ");
    } else if (m_controller->getCheckedReason() == GachaController::kReasonBoxFull) {
        panEnabled(false);
        ModalDlg::show(text, callfuncI_selector(GachaLayer::expandUnitBox), this, "はい", "いいえ");
    } else if (m_controller->getCheckedReason() == GachaController::kReasonShort) {
        panEnabled(false);
        ModalDlg::show(text, callfuncI_selector(GachaLayer::purchaseMagicStone), this, "はい", "いいえ");
    }
    setScaleFactor(1.0f);
}

void GachaLayer::drawGacha(int answer) {
    panEnabled(true);
    // 0 is the refusal: panning is already back, and the timer starts again.
    if (!answer) {
        restartAutoScroll();
        return;
    }
    startLoadingAnime(false);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_drawCount), "count");
    // A draw that does not start gets no reply, so the loading animation is ended here.
    if (!m_controller->drawGacha(this, completion(), m_kind, params)) endLoadingAnime();
}

void GachaLayer::purchaseMagicStone(int answer) {
    if (!answer) {
        panEnabled(true);
        restartAutoScroll();
        return;
    }
    setScaleFactor(2.0f);
    DataLayer* shop = loadCCB2(Shop::kLoaderInfo);
    // Reset before the null test, so the early return cannot leave the factor at 2.
    setScaleFactor(1.0f);
    BaseScene* host = BaseScene::get();
    if (!shop || !host) return;
    host->replaceAllLayers(shop, true, true);
    host->changeButton(4);
}

// More room for units is also obtained in the shop, so the answer is handled in the same way.
void GachaLayer::expandUnitBox(int answer) { purchaseMagicStone(answer); }

void GachaLayer::btnProbability(engine::Object*, unsigned int) {
    if (isBusy()) return;
    unschedule(schedule_selector(GachaLayer::autoScroll));
    // The character stays hidden until dlgClosed() shows it again.
    if (GachaCharInfo* page = currentPage()) page->setCharVisible(false);
    startLoadingAnime(false);
    if (!m_controller->getGachaDropRate(this, completion(), GachaController::GACHA_PAID, 0)) endLoadingAnime();
}

// Undoes what btnProbability() and the reply set up: panning, the timer and the page's character.
// The argument is not used.
void GachaLayer::dlgClosed(int) {
    m_dropRateDlg = nullptr;
    panEnabled(true);
    restartAutoScroll();
    if (GachaCharInfo* page = currentPage()) page->setCharVisible(true);
}

// Serves as its own callback: each closed notice calls it again for the next stage. For the list
// 0, 12, 15 the first call skips 0 and shows 12, the second shows 15, and the third finds the end
// and checks the unit box.
void GachaLayer::showSubQuestUnlockDlg(int) {
    BaseScene* host = BaseScene::get();
    // The notice leaves closing to its callback.
    if (host)
        if (auto* shown = dynamic_cast<SubQuestDlg*>(host->getTopModalDlg())) host->removeModalDlg(shown);
    panEnabled(true);
    while (m_unlocks && m_nextUnlock < m_unlocks->count()) {
        const int stage = RowValue::intOf(m_unlocks->objectAtIndex(m_nextUnlock));
        // Advanced before the notice opens, so the callback goes on with the next entry and a
        // later entry of the layer repeats none.
        ++m_nextUnlock;
        if (stage == 0) continue;
        panEnabled(false);
        setScaleFactor(2.0f);
        SubQuestDlg::show(m_quest->getSubStageInfo(stage), callfuncI_selector(GachaLayer::showSubQuestUnlockDlg), this);
        setScaleFactor(1.0f);
        return;
    }
    checkUnitLimit();
}

// Reached only when no unlock notice is left, so the two dialogs do not overlap.
void GachaLayer::checkUnitLimit() {
    if (!GameUtil::isUnitBoxMax()) return;
    panEnabled(false);
    setScaleFactor(2.0f);
    ModalDlg::show(kBoxFull, callfuncI_selector(GachaLayer::expandOrSell), this, "拡張", "合成・売却");
    setScaleFactor(1.0f);
}

void GachaLayer::expandOrSell(int answer) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    setScaleFactor(2.0f);
    // A nonzero answer is the first button and opens the shop; 0 opens the unit menu.
    if (answer) {
        auto* shop = dynamic_cast<Shop*>(loadCCB2(Shop::kLoaderInfo));
        setScaleFactor(1.0f);
        if (shop) {
            // Set before the shop is placed, so the type is already known when it enters.
            shop->setDlgType(1);
            host->replaceAllLayers(shop, true, true);
            host->changeButton(4);
        }
    } else {
        DataLayer* menu = loadCCB2(UnitLayer::kLoaderInfo);
        setScaleFactor(1.0f);
        if (menu) host->replaceAllLayers(menu, true, true);
    }
    host->removeModalDlg();
}

}  // namespace N_UI
