/*
 * Shows the player's arena standing and leads on to the team choice, the ranking, the rewards and
 * team organisation. onEnter rereads points, title and stamina each time the screen is entered,
 * then starts a one-second tick that refreshes the stamina until onExit stops it. The buttons
 * either open a screen directly or send a request first. Replies meet in onControllerCompleted,
 * which uses their tag to choose the ranking, the team choice or the first-visit explanation.
 */
#include "UI/Arena/ColosseumTop.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "UI/Arena/ArenaParts.h"
#include "UI/Arena/ColosseumAchieveReward.h"
#include "UI/Arena/ColosseumRank.h"
#include "UI/Arena/ColosseumTeam.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/MyPage/MyPage.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Team/Team.h"
#include "controller/DeckController.h"
#include "controller/FriendController.h"
#include "controller/PartsTutorialController.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/Title.h"
#include "model/User.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

const char* const ColosseumTop::kClassName[] = {"ColosseumTop", "GaugeSprite"};
const LoadFunc ColosseumTop::kLoadFunc[] = {&loaderFunc<ColosseumTopLoader>, &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo ColosseumTop::kLoaderInfo = {2, ColosseumTop::kClassName, ColosseumTop::kLoadFunc, true, true};
// Indexed by the tag of the pressed button, so the order must match the cases in btnPressed. Entry
// 0 is opened from onControllerCompleted, once the friend list has arrived.
const LoaderInfo* const ColosseumTop::kLoaderInfoL[3] = {&ColosseumRank::kLoaderInfo,
                                                         &ColosseumAchieveReward::kLoaderInfo, &Team::kLoaderInfo};

ColosseumTop* ColosseumTop::create() { return createNode<ColosseumTop>(); }

bool ColosseumTop::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_friend = new FriendController();
    m_deck = new DeckController();
    m_partsTutorial = new PartsTutorialController();
    return true;
}

ColosseumTop::~ColosseumTop() {
    safeRelease(m_friend);
    safeRelease(m_deck);
    safeRelease(m_partsTutorial);
    for (Node** n : {&m_gauge, &m_title, &m_result, &m_titlePt, &m_titleMore, &m_max, &m_bpMoreTime, &m_bpIcon[0],
                     &m_bpIcon[1], &m_bpIcon[2]})
        safeRelease(*n);
}

// Null can mean either an unknown name or a node the layout has not bound.
Node* ColosseumTop::member(const char* name) const {
    const struct {
        const char* name;
        Node* node;
    } nodes[] = {{"gauge", m_gauge},         {"title", m_title},         {"result", m_result},
                 {"titlePt", m_titlePt},     {"titleMore", m_titleMore}, {"max", m_max},
                 {"bpMoreTime", m_bpMoreTime}, {"bpIcon0", m_bpIcon[0]}, {"bpIcon1", m_bpIcon[1]},
                 {"bpIcon2", m_bpIcon[2]},   {"prevBtn", m_prevBtn},     {"viewTitle", m_viewTitle}};
    for (const auto& n : nodes)
        if (std::strcmp(n.name, name) == 0) return n.node;
    return nullptr;
}

// The branches differ in the node type they expect: the gauge, plain labels, bitmap font labels,
// sprites or the button. A new layout name needs a branch here, or false is returned for it.
bool ColosseumTop::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    using P = ArenaParts;
    const char* src = kSourcePath;
    if (std::strcmp(name, "gauge") == 0) return P::bindAs<GaugeSprite>(m_gauge, node, src, __FUNCTION__, __LINE__), true;
    const struct {
        const char* name;
        Node** slot;
    } labels[] = {{"title", &m_title}, {"result", &m_result}, {"titlePt", &m_titlePt}, {"titleMore", &m_titleMore}};
    for (const auto& l : labels)
        if (std::strcmp(name, l.name) == 0) return P::bindAs<LabelProtocol>(*l.slot, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "max") == 0) return P::bindAs<LabelBMFont>(m_max, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "bpMoreTime") == 0)
        return P::bindAs<LabelBMFont>(m_bpMoreTime, node, src, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, ("bpIcon" + std::to_string(i)).c_str()) == 0)
            return P::bindAs<Sprite>(m_bpIcon[i], node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "prevBtn") == 0) return P::bindAs<ControlButton>(m_prevBtn, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "viewTitle") == 0)
        return P::bindAs<LabelBMFont>(m_viewTitle, node, src, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler ColosseumTop::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(ColosseumTop::prevPressed);
    if (std::strcmp(name, "startPressed") == 0) return cccontrol_selector(ColosseumTop::startPressed);
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(ColosseumTop::btnPressed);
    return nullptr;
}

void ColosseumTop::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(10), 1);
    SoundManager::getInstance()->playBgm(3, 0.0f, false);
    // Once: drawing the gauge changes its size, which a second set-up would take as the full size.
    if (!m_gaugeReady) ArenaParts::setUpGauge(m_gauge);
    m_gaugeReady = true;

    Title* titles = Title::getInstance();
    User* user = User::getInstance();
    // The points are read twice: as text for the title lookups and as a number for the sums below.
    const std::string points = RowValue::textOf(user->getProperty("colosseum_point"));
    const int value = RowValue::intOf(user->getProperty("colosseum_point"));
    ArenaParts::setText(m_result, GameUtil::myResultOfColosseum());
    ArenaParts::setText(m_titlePt, ArenaParts::format("%dpt", value));
    ArenaParts::setText(m_title, "称号：" + titles->titleWithPoint(points));
    // A null result means there is no higher title to reach, which the else branch shows as a full
    // gauge with the max sign.
    if (Dictionary* next = titles->nextTitle(points)) {
        const int threshold = RowValue::intOf(next, "colosseum_point");
        ArenaParts::setText(m_titleMore, ArenaParts::format("%dpt", threshold - value));
        // The gauge measures from zero points, not from the current title's threshold. With 1200
        // points and the next title at 1500 it shows 0.8 and the label reads "300pt". A threshold
        // of 0 counts as full, which avoids a division by zero.
        ArenaParts::gauge(m_gauge, threshold != 0 ? static_cast<float>(value) / static_cast<float>(threshold) : 1.0f);
    } else {
        ArenaParts::setText(m_titleMore, "- pt");
        ArenaParts::gauge(m_gauge, 1.0f);
        ArenaParts::show(m_max, true);
    }
    // Runs while the checkpoint is still 0. Both targets are set before getData because the update
    // request is about them.
    if (m_partsTutorial->getCheckPoint(kPartsTutorialId) == 0) {
        m_partsTutorial->setTargetCheckPoint("1");
        m_partsTutorial->setTargetPartsTutorialId(kPartsTutorialId);
        getData(m_partsTutorial, &PartsTutorialController::update);
    }
    // The title and user instances are given back once the last value from them has been used.
    Title::destroyInstance();
    User::destroyInstance();

    // Called directly as well, because the first tick comes a second later and the stamina would
    // be out of date until then.
    updateColosseumStamina();
    // Removing the timer before adding it keeps a single tick running however often the screen is
    // entered.
    unschedule(schedule_selector(ColosseumTop::tick));
    schedule(schedule_selector(ColosseumTop::tick), 1.0f);
}

void ColosseumTop::onExit() {
    unschedule(schedule_selector(ColosseumTop::tick));
    AnimDataLayer::onExit();
}

void ColosseumTop::tick(float) { updateColosseumStamina(); }

void ColosseumTop::updateColosseumStamina() {
    User* user = User::getInstance();
    const int current = user->currentColosseumStamina();
    // current is the stamina as of now, while stored is the value saved at the time of the stamp.
    // The icons use the first; the countdown needs the second together with the time gone by.
    const long long stored = RowValue::intOf(user->getProperty("colosseum_stamina"));
    const std::string stamp = RowValue::textOf(user->getProperty("colosseum_stamina_updated_at"));
    User::destroyInstance();
    // A stamina of 2 shows icons 0 and 1 and hides icon 2.
    for (int i = 0; i < 3; ++i) ArenaParts::show(m_bpIcon[i], i < current);
    // At full stamina there is nothing to wait for, so the countdown is hidden and the rest is
    // skipped.
    if (current >= 3) {
        ArenaParts::show(m_bpMoreTime, false);
        return;
    }
    // As the player's model counts it, a missing stamp has no time gone by (not the epoch's
    // decades), so the time left never runs below zero.
    const long long now = static_cast<long long>(Clock::now());
    const long long elapsed = stamp.empty() ? 0 : now - std::atoll(stamp.c_str());
    // Seconds until all three points are back, at one hour a point. With 1 stored and 1000 seconds
    // gone, 2 * 3600 - 1000 leaves 6200.
    const long long left = (3 - stored) * 3600 - elapsed;
    char text[32];
    // Whole hours are dropped by the remainder, so the label counts down to the next point rather
    // than to full stamina: 6200 seconds are 103 minutes and 20 seconds, shown as 43:20, which is
    // the 2600 seconds left of the current hour.
    snprintf(text, sizeof text, "あと%02d:%02d", static_cast<int>((left / 60) % 60), static_cast<int>(left % 60));
    ArenaParts::setText(m_bpMoreTime, text);
    ArenaParts::show(m_bpMoreTime, true);
}

void ColosseumTop::prevPressed(Object*, unsigned int) {
    // In return mode 1 the way back is a newly loaded MyPage in place of this screen; otherwise
    // the screen is popped and the one below it returns.
    if (m_returnMode == 1) {
        if (DataLayer* home = loadCCB2(MyPage::kLoaderInfo)) replaceLayer(home, true, true);
        return;
    }
    popLayer(true, true);
}

void ColosseumTop::startPressed(Object*, unsigned int) {
    SoundManager::getInstance()->playCv(19);
    // The team choice is not opened here but in onControllerCompleted, once the deck request has
    // been answered.
    getData(m_deck, &DeckController::loadDeck);
}

void ColosseumTop::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    // The ranking is filled from the friend list, so this button sends a request and the screen is
    // pushed when the reply comes. Tags 1 and 2 need no data and open at once.
    case 0: getData(m_friend, &FriendController::getFriendList); break;
    case 1:
    case 2:
        if (DataLayer* next = loadCCB2(*kLoaderInfoL[node->getTag()])) pushLayer(next, true, true);
        break;
    default: break;
    }
}

void ColosseumTop::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    const std::string tag = result ? RowValue::text(result, "tag") : "";
    // The tag is compared as text first and as a number after that. A reply that is neither
    // "friend_list" nor 1 opens the team choice, so a new kind of request from this screen needs
    // its own branch above that one.
    if (tag == "friend_list") {
        if (DataLayer* rank = loadCCB2(*kLoaderInfoL[0])) {
            // The ranking receives its data before it is pushed, and before the reply is released
            // at the end.
            rank->load(result, nullptr);
            pushLayer(rank, true, true);
        }
    } else if (RowValue::intOf(result, "tag") != 1) {
        if (DataLayer* team = loadCCB2(ColosseumTeam::kLoaderInfo)) pushLayer(team, true, true);
    } else if (!UserDefault::getInstance()->getBoolForKey(kFirstVisitKey, false)) {
        auto* dlg = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo));
        BaseScene* host = BaseScene::get();
        if (dlg && host) {
            dlg->initialize(8);
            dlg->setEndAction(this, static_cast<SEL_CallFunc>(&ColosseumTop::firstDescriptionDlgClosed));
            // Kept so that the close callback can name this very dialog when it asks the scene to
            // remove it.
            m_firstDlg = dlg;
            host->addModalDlg(dlg, 11);
        }
        // The flag is set even if the dialog could not be created, so the explanation is attempted
        // once and not on later visits. The flush writes it out straight away.
        UserDefault::getInstance()->setBoolForKey(kFirstVisitKey, true);
        UserDefault::getInstance()->flush();
    }
    // Reached by all branches, so none of them may release the reply itself.
    safeRelease(reply);
}

void ColosseumTop::firstDescriptionDlgClosed() {
    // The explanation itself, not whichever dialog is oldest.
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg(m_firstDlg);
    // Forgets the dialog after its removal, so no pointer to it is left behind.
    m_firstDlg = nullptr;
}

}  // namespace N_UI
