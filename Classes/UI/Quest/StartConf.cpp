/*
 * Lets the player choose a deck before a quest battle and starts the battle with it. Each deck has
 * a page of its own; the chosen one sits in the middle of three slots, its neighbours to the left
 * and right, and a swipe moves the row. Deck loading, battle start and the two ways to refill
 * stamina are separate requests whose answers all arrive in onControllerCompleted, which tells
 * them apart by m_awaited. The entering transition is held back until the decks are there. m_index
 * counts from 0, while the deck_num sent out counts from 1.
 */
#include "UI/Quest/StartConf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ModalDlg.h"
#include "UI/Other/RecLayer.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/StartConfItem.h"
#include "UI/Shop/Shop.h"
#include "battle/BattleEnter.h"
#include "controller/AppShell.h"
#include "controller/DeckController.h"
#include "controller/FruitController.h"
#include "controller/PlayerController.h"
#include "controller/QuestController.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "model/Deck.h"
#include "model/Player.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"
#include "model/StaminaFruit.h"
#include "model/UnitMaster.h"
#include "model/User.h"

using namespace engine;

namespace N_UI {

const char* const StartConf::kClassName[] = {"StartConf"};
const LoadFunc StartConf::kLoadFunc[] = {&loaderFunc<StartConfLoader>};
const LoaderInfo StartConf::kLoaderInfo = {1, StartConf::kClassName, StartConf::kLoadFunc, true, true};

namespace {

// Sets the frame for those of the two states that are in the mask. A missing button or frame
// changes nothing, so the old picture stays.
void frameOn(engine::ControlButton* button, const char* frame, unsigned int states) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    if (!button || !f) return;
    for (unsigned int state : {static_cast<unsigned int>(kControlStateNormal),
                               static_cast<unsigned int>(kControlStateHighlighted)})
        if (states & state) button->setBackgroundSpriteFrameForState(f, state);
}
// Without cleanup the pages keep their actions and timers, since they are put back into a slot
// later. m_pages holds a reference, so removal does not destroy them.
void removeChildrenOf(Node* node) {
    if (node) node->removeAllChildrenWithCleanup(false);
}
int stones() {
    User* user = User::getInstance();
    // The number is copied out before the model is given back; each getInstance here is paired
    // with one destroyInstance.
    const int n = user ? RowValue::intOf(dynamic_cast<String*>(user->getProperty("magic_stone_num"))) : 0;
    User::destroyInstance();
    return n;
}
int fruits() {
    StaminaFruit* fruit = StaminaFruit::getInstance();
    const int n = fruit ? fruit->getAvailableFruit() : 0;
    StaminaFruit::destroyInstance();
    return n;
}

}  // namespace

StartConf* StartConf::create() { return createNode<StartConf>(); }

// The deck and user models are held for as long as the screen lives; the destructor gives back
// those that were obtained.
StartConf::StartConf()
    : m_player(new PlayerController()),
      m_fruit(new FruitController()),
      m_deckModel(Deck::getInstance()),
      m_userModel(User::getInstance()) {}

StartConf::~StartConf() {
    Object* members[] = {m_areaName, m_stageName, m_limitLabel, m_teams, m_startBtn, m_rec, m_markPosNode};
    for (Object* m : members) safeRelease(m);
    for (Node*& t : m_team) safeRelease(t);
    for (Sprite*& m : m_mark) safeRelease(m);
    for (StartConfItem*& p : m_pages) safeRelease(p);
    safeRelease(m_pageData);
    safeRelease(m_helperRow);
    safeRelease(m_quest);
    safeRelease(m_deckController);
    safeRelease(m_player);
    safeRelease(m_fruit);
    if (m_deckModel) Deck::destroyInstance();
    if (m_userModel) User::destroyInstance();
}

bool StartConf::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    BaseScene* host = BaseScene::get();
    auto* found = host ? dynamic_cast<QuestController*>(host->getController(true)) : nullptr;
    // A controller borrowed from the host gets a reference and a new one already has its own, so
    // the destructor can release either in the same way.
    if (found) found->retain();
    m_quest = found ? found : new QuestController();
    // Filled by the host and only borrowed: this class takes no reference to it. It carries the
    // stage and helper values here and takes deck_num on starting.
    m_send = host ? host->getSendDictionary(true) : nullptr;
    m_deckController = new DeckController();
    // Without a deck request on its way there would be nothing to show, so init gives up.
    if (!getData(m_deckController, &DeckController::loadDeck)) return false;
    m_awaited = kAwaitDecks;
    for (int k = 0; k < kPages; ++k) {
        m_pages[k] = dynamic_cast<StartConfItem*>(loadCCB(StartConfItem::kLoaderInfo));
        if (!m_pages[k]) continue;
        // The pages move between the slots and are at times in none of them, so the screen itself
        // has to keep them alive.
        m_pages[k]->retain();
        m_pages[k]->initialize(1);
    }
    m_pan = QZPanGestureRecognizer::create();
    m_pan->setTarget(this, callfuncO_selector(StartConf::didPan));
    m_pan->setCancelsTouchesInView(true);
    addChild(m_pan);
    // Swiping stays off until the entering transition is over.
    m_pan->setTouchEnabled(false);
    return true;
}

ControllerBase* StartConf::getController() const { return m_deckController; }

bool StartConf::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define START_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    START_BIND("areaName", m_areaName);
    START_BIND("stageName", m_stageName);
    START_BIND("limitLabel", m_limitLabel);
    START_BIND("teams", m_teams);
    START_BIND("team0", m_team[0]);
    START_BIND("team1", m_team[1]);
    START_BIND("team2", m_team[2]);
    START_BIND("startBtn", m_startBtn);
    START_BIND("rec", m_rec);
    START_BIND("markPosNode", m_markPosNode);
    START_BIND("bgScreen", m_bgScreen);
#undef START_BIND
    for (int i = 0; i < kPages; ++i) {
        char key[8];
        // "mark", one digit and the closing zero take 6 of the 8 bytes.
        std::snprintf(key, sizeof key, "mark%d", i);
        if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(m_mark[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    }
    return false;
}

SEL_CCControlHandler StartConf::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(StartConf::prevPressed);
    if (strcmp(name, "startPressed") == 0) return cccontrol_selector(StartConf::startPressed);
    if (strcmp(name, "btnRec") == 0) return cccontrol_selector(StartConf::btnRec);
    return nullptr;
}

// Looks up a bound node by its layout name; a null or unlisted name gives null. areaName and
// bgScreen are bound but not listed here.
Node* StartConf::member(const char* name) const {
    const std::pair<const char*, Node*> members[] = {
        {"stageName", m_stageName}, {"limitLabel", m_limitLabel}, {"teams", m_teams},     {"team0", m_team[0]},
        {"team1", m_team[1]},       {"team2", m_team[2]},         {"startBtn", m_startBtn}, {"rec", m_rec},
        {"markPosNode", m_markPosNode}, {"mark0", m_mark[0]},     {"mark1", m_mark[1]},   {"mark2", m_mark[2]},
        {"mark3", m_mark[3]},       {"mark4", m_mark[4]},         {"mark5", m_mark[5]}};
    for (const auto& m : members)
        if (name && strcmp(name, m.first) == 0) return m.second;
    return nullptr;
}

// The helper's row has to be here before setUp, since makeDeckData reads it only once.
void StartConf::load(Dictionary* row, const LoaderInfo2*) { assignRetained(m_helperRow, row); }

void StartConf::requestDecks() {
    // m_awaited changes only when the request really went out.
    if (getData(m_deckController, &DeckController::loadDeck)) m_awaited = kAwaitDecks;
}

// All pages are loaded from one shared dictionary whose deck_num is rewritten for each, so a page
// has to read it during load. Afterwards it holds the last page's number, which is why
// updateCurrDeck writes it again.
void StartConf::loadAllPages() {
    if (!m_pageData) return;
    for (int k = 0; k < kPages; ++k) {
        m_pageData->setObject(String::create(std::to_string(k + 1)), "deck_num");
        if (m_pages[k]) m_pages[k]->load(m_pageData, nullptr);
    }
}

void StartConf::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(kBgQuest, RowValue::intOf(m_send, "world_id"));
    setRecLooks();
    // On the first entry the pages are not set up yet; the rest is for coming back to the screen.
    if (!m_setUp) return;
    ModelContainer* decks = m_deckController->getDeck();
    if (!decks || decks->count() == 0) {
        requestDecks();
        return;
    }
    StartConfItem* shown = page(m_index);
    // The shown page is out of the tree while all pages are reloaded, then goes back into the
    // middle slot. m_pages keeps it alive meanwhile.
    if (shown && m_team[1]) m_team[1]->removeChild(shown, false);
    loadAllPages();
    if (shown && m_team[1]) m_team[1]->addChild(shown);
    // Lets enterTransStarted show the screen at once instead of waiting for an answer.
    m_deckReady = true;
}

void StartConf::enterTransStarted() {
    m_entryWaiting = true;
    // The decks are still on their way: stay hidden and leave m_entryWaiting set, so that their
    // answer starts the entering.
    if (!m_deckReady) {
        setVisible(false);
        return;
    }
    if (!m_setUp) setUp();
    startEntering();
}

// The base's transition is started only from here, either directly or by the late deck answer.
void StartConf::startEntering() {
    setVisible(true);
    AnimDataLayer::enterTransStarted();
    m_entryWaiting = false;
}

void StartConf::setUp() {
    QuestStage* stages = QuestStage::getInstance();
    Dictionary* stage = stages ? stages->getMasterDataWithStageId(RowValue::text(m_send, "stage_id")) : nullptr;
    // Kept for the time after a fruit is used, when it is compared with the new stamina.
    m_stageStamina = RowValue::intOf(stage, "stamina");
    if (m_stageName) m_stageName->setString(RowValue::text(stage, "stage_name").c_str());
    // The stage row is not used beyond this point; what is needed from it has been copied.
    QuestStage::destroyInstance();
    Dictionary* data = makeDeckData();
    assignRetained(m_pageData, data);
    loadAllPages();
    Deck* decks = Deck::getInstance();
    // Deck ids start at 1, so id 3 gives index 2. Id 0 is raised to index 0 and an id past the
    // last page gives the last page; without a deck model the first page is taken.
    m_index = std::min(kPages - 1, std::max(0, (decks ? decks->getActiveDeckId() : 1) - 1));
    Deck::destroyInstance();
    if (page(m_index) && m_team[1]) m_team[1]->addChild(page(m_index));
    setMark(m_index, true);
    // Has to come after loading the pages, because it asks the shown page about the stage's limit.
    setStartEnable();
    if (m_markPosNode && m_teams)
        m_markPosNode->setPositionY(m_teams->getPositionY() - m_teams->getContentSize().height * 0.5f - 12);
    m_setUp = true;
}

Dictionary* StartConf::makeDeckData() {
    Dictionary* data = Dictionary::create();
    data->setObject(String::create(RowValue::text(m_send, "helper_unit_lv")), "helper_unit_lv");
    data->setObject(String::create(RowValue::text(m_send, "stage_id")), "stage_id");
    // Both keys are always present and stay empty unless a helper comes along.
    data->setObject(String::create(""), "friendSkill");
    data->setObject(String::create(""), "friendSkillEffect");
    if (m_helperRow) data->setObject(String::create(RowValue::text(m_helperRow, "is_friend")), "is_friend");
    // Helper id 0 means that no helper was chosen.
    if (RowValue::intOf(m_send, "helper_id") != 0) {
        UnitMaster* units = UnitMaster::getInstance();
        Dictionary* master = units ? units->getUnitItem(RowValue::text(m_send, "helper_unit_id").c_str()) : nullptr;
        // A fresh dictionary is filled from the master row, so the values written below do not
        // change the master data itself.
        Dictionary* helper = Dictionary::create();
        if (master)
            for (const auto& e : *master) helper->setObject(e.second, e.first);
        UnitMaster::destroyInstance();
        // Written after the master's entries, so that this helper's own level and skills replace
        // values under the same keys.
        helper->setObject(String::create(RowValue::text(m_send, "helper_unit_lv")), "level");
        for (const char* key : {"unit_nickname", "unit_skill_level", "friendship", "ability_1", "ability_2", "ability_3",
                                "accessory_id"})
            helper->setObject(String::create(RowValue::text(m_helperRow, key)), key);
        data->setObject(helper, "helper_unit");
        // Read from the merged row, so the master's leader skill is found there.
        data->setObject(String::create(RowValue::text(helper, "leader_skill_name")), "friendSkill");
        data->setObject(String::create(RowValue::text(helper, "leader_skill_effect")), "friendSkillEffect");
    }
    return data;
}

// The first page has no left neighbour and the last no right one; that slot stays empty.
void StartConf::placeNeighbours() {
    if (m_index > 0 && m_team[0] && page(m_index - 1)) m_team[0]->addChild(page(m_index - 1));
    if (m_index <= kPages - 2 && m_team[2] && page(m_index + 1)) m_team[2]->addChild(page(m_index + 1));
}

void StartConf::enterTransFinished() {
    if (m_pan) m_pan->setTouchEnabled(true);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
    const bool empty = (!m_team[0] || m_team[0]->getChildrenCount() == 0) &&
                       (!m_team[2] || m_team[2]->getChildrenCount() == 0);
    // Only when both side slots are empty, since a page that already has a parent must not be
    // added again.
    if (empty) placeNeighbours();
    // The mark is used up by this entry; the next one needs it set again by onEnter or by a deck
    // answer.
    m_deckReady = false;
    AnimDataLayer::enterTransFinished();
    UserDefault* settings = UserDefault::getInstance();
    // The stored flag limits this note to the first finished entry.
    if (!settings->getBoolForKey("fHelper", false)) {
        if (auto* note = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo))) {
            note->initialize(2);
            if (BaseScene* host = BaseScene::get()) host->addModalDlg(note, 11);
        }
        settings->setBoolForKey("fHelper", true);
        settings->flush();
    }
}

void StartConf::exitTransStarted() {
    // The neighbours leave before the transition starts; enterTransFinished puts them back when
    // the screen returns.
    removeChildrenOf(m_team[0]);
    removeChildrenOf(m_team[2]);
    AnimDataLayer::exitTransStarted();
}

// Follows the finger while the pan lasts and decides at its end: stay, or go one page on or back.
void StartConf::didPan(Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    if (!pan || !m_teams) return;
    const float w = getContentSize().width;
    if (!pan->ended) {
        m_teams->setPositionX(m_teams->getPositionX() + pan->delta.x);
        return;
    }
    if (!pan->moved) {
        m_teams->setPositionX(w * 0.5f);
        return;
    }
    int d = 0;
    // The swipe has to cover more than 30 percent of the width: beyond 96 on a width of 320.
    // Leftwards goes to the next page, rightwards to the previous one; at either end of the row d
    // stays 0 and the row slides back.
    if (std::fabs(pan->translation.x) > w * 0.3f) {
        if (pan->translation.x < 0 && m_index <= kPages - 2) d = 1;
        else if (pan->translation.x >= 0 && m_index > 0) d = -1;
    }
    if (d == 0) {
        m_teams->runAction(MoveTo::create(kMoveSpeed, Point(w * 0.5f, m_teams->getPositionY())));
        return;
    }
    // At width 320 the row slides from 160 to -160 for the next page or to 480 for the previous
    // one, and teamMoveEnd then swaps the pages.
    m_teams->runAction(Sequence::create(MoveTo::create(kMoveSpeed, Point(d > 0 ? w * -0.5f : w * 1.5f, m_teams->getPositionY())),
                                        CallFunc::create(this, callfunc_selector(StartConf::teamMoveEnd)), nullptr));
    setMark(m_index, false);
    // The index and marks change as the slide starts; the slots still hold the old arrangement
    // until teamMoveEnd.
    m_index += d;
    setMark(m_index, true);
}

void StartConf::teamMoveEnd() {
    // All slots are emptied first, because a page can have only one parent and the new middle page
    // still sits in a side slot.
    for (Node* slot : m_team) removeChildrenOf(slot);
    if (page(m_index) && m_team[1]) {
        m_team[1]->addChild(page(m_index));
        page(m_index)->startAnimation();
    }
    placeNeighbours();
    // The row jumps back in the same call that moves the pages, so the new page stays in view
    // where the slide brought it.
    if (m_teams) m_teams->setPositionX(m_teams->getContentSize().width * 0.5f);
    setStartEnable();
}

void StartConf::setMark(int index, bool on) {
    if (index < 0 || index >= kPages || !m_mark[index]) return;
    char frame[40];
    std::snprintf(frame, sizeof frame, "00_icn_scr_light_%02d.png", on ? 1 : 2);
    // Only the rectangle changes, not the texture, so both light frames have to lie on the picture
    // the mark already uses.
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame)) m_mark[index]->setTextureRect(f->getRect());
}

void StartConf::setStartEnable() {
    QuestStage* stages = QuestStage::getInstance();
    String* limit = stages ? stages->getLimitSpecialQuest(RowValue::text(m_send, "stage_id")) : nullptr;
    // Copied before the stage model is given back.
    const std::string text = limit ? limit->getCString() : "";
    QuestStage::destroyInstance();
    // A stage without a limit leaves the label and the start button as they are.
    if (text.empty()) return;
    if (m_limitLabel) {
        m_limitLabel->setString(text.c_str());
        m_limitLabel->setVisible(true);
    }
    // A red layer on the shown page means that the deck breaks the limit: the start button is
    // blocked and the text turns magenta instead of yellow.
    const bool breaks = page(m_index) && page(m_index)->isExistRedLayer();
    if (m_startBtn) m_startBtn->setTouchEnabled(!breaks);
    if (m_limitLabel) m_limitLabel->setColor(breaks ? Color3B(255, 0, 255) : Color3B(255, 255, 0));
}

void StartConf::updateCurrDeck(Object*) {
    if (!m_pageData) return;
    m_pageData->setObject(String::create(std::to_string(m_index + 1)), "deck_num");
    if (page(m_index)) page(m_index)->load(m_pageData, nullptr);
    m_deckReady = true;
}

void StartConf::startPressed(Object*, unsigned int) {
    if (!m_send) return;
    m_send->setObject(String::create(std::to_string(m_index + 1)), "deck_num");
    // The pending flag is raised only for a request that went out; it blocks the back button until
    // the answer or checkFailed.
    if (putData(m_quest, &QuestController::setBattleConfig, m_send)) {
        m_startPending = true;
        m_awaited = kAwaitStart;
    }
}

void StartConf::onControllerCompleted(Object* reply) {
    auto* answer = dynamic_cast<Dictionary*>(reply);
    // Routed by the request it answers, never by its content: a start answer may lack any key.
    Dictionary* data = answer ? dynamic_cast<Dictionary*>(answer->objectForKey("data")) : nullptr;
    const Awaited awaited = m_awaited;
    // Cleared before the branches run, so that a request started from one of them can set it anew.
    m_awaited = kAwaitNothing;
    const bool isStart = awaited == kAwaitStart;
    const bool isStone = awaited == kAwaitStone;
    const bool isFruit = awaited == kAwaitFruit;
    if (isStart) {
        m_startPending = false;
        const bool success = RowValue::boolOf(answer, "is_success");
        const int code = RowValue::intOf(answer, "code");
        // Code 1 leads to the stamina offers, fruits first and stones only when there are none.
        // Code 2 tells that the event is over and leads back to the map. Success and all other
        // codes go on to the battle data.
        if (!success && code == 1) {
            if (fruits() != 0)
                addUseFruitDlg(RowValue::intOf(answer, "current_stamina"), RowValue::intOf(answer, "max_stamina"));
            else
                addUseStoneDlg();
        } else if (!success && code == 2) {
            ModalDlg::show("イベントは終了しています。", callfuncI_selector(StartConf::eventTimeUp), this, nullptr, nullptr);
        } else {
            auto* battle = answer ? dynamic_cast<Dictionary*>(answer->objectForKey("battle_data")) : nullptr;
            const int r = voskbattle::BattleEnter::setBattleData(battle);
            // A result other than 0 means that the battle data was not accepted; the number is
            // shown and the scene is not entered.
            if (r != 0) {
                char text[64];
                std::snprintf(text, sizeof text, "エラーが発生しました: %d", r);
                ModalDlg::show(text, nullptr, nullptr, nullptr, nullptr);
            } else {
                UserDefault* settings = UserDefault::getInstance();
                const bool record = settings->getBoolForKey("is_lobiRec_enable", false);
                const bool live = settings->getBoolForKey("is_lobiRec_live_enable", false);
                voskbattle::BattleEnter::doEnterBattleScene();
                if (record) AppShell::recStart(live, false);
            }
        }
    } else if (isStone) {
        m_stonePending = false;
        ModalDlg::show("回復しました", callfuncI_selector(StartConf::onRecoverStamina), this, nullptr, nullptr);
        if (m_pan) m_pan->setTouchEnabled(true);
        // Null-checked because the player may be missing; the animation then runs to 0.
        if (BaseScene* host = BaseScene::get()) host->runRecoveryStaminaAnimation(Player::get() ? Player::get()->maxStamina() : 0);
    } else if (isFruit) {
        m_fruitPending = false;
        if (BaseScene* host = BaseScene::get()) host->updateHeader();
        Dictionary* stamina = data ? dynamic_cast<Dictionary*>(data->objectForKey("user_stamina")) : nullptr;
        const int current = RowValue::intOf(stamina, "current_stamina");
        // Still short after one fruit: with a stage cost of 30 and 25 stamina the next fruit is
        // offered straight away.
        if (m_stageStamina > current)
            addUseFruitDlg(current, RowValue::intOf(stamina, "max_stamina"));
        else
            ModalDlg::show("スタミナが回復しました", nullptr, nullptr, nullptr, nullptr);
        if (m_pan) m_pan->setTouchEnabled(true);
    } else {
        // The decks have arrived. On a screen already set up only the shown page is refreshed;
        // otherwise the whole setup runs, and an entry held back by enterTransStarted goes on.
        m_deckReady = true;
        if (m_setUp) updateCurrDeck(nullptr);
        else setUp();
        if (m_entryWaiting) startEntering();
    }
    // Released last, because answer and data point into the reply.
    if (reply) reply->release();
}

void StartConf::endLoadingAnime() {
    AnimDataLayer::endLoadingAnime();
    // A delivery clears its flag right after this; a flag still set a frame later means the
    // request failed in its controller (whose dialog ended the loading).
    if (m_startPending || m_stonePending || m_fruitPending) scheduleOnce(schedule_selector(StartConf::checkFailed), 0);
}

void StartConf::checkFailed(float) {
    // Loading is on again, so a newer request is out and its flags must stay.
    if (getLoading()) return;
    m_startPending = m_stonePending = m_fruitPending = false;
    if (m_pan) m_pan->setTouchEnabled(true);
}

void StartConf::eventTimeUp(int) {
    if (DataLayer* map = loadCCB2(QuestMap::kLoaderInfo)) replaceAllLayers(map, false, true);
}

void StartConf::prevPressed(Object*, unsigned int) {
    // Nothing while a request of this screen is out.
    if (m_startPending || m_stonePending || m_fruitPending) return;
    popLayer(true, true);
}

void StartConf::setRecLooks() {
    // Without recording support the button goes away and the start button keeps its layout
    // picture.
    if (!AppShell::isRecordingSupported()) {
        if (m_rec) {
            m_rec->setVisible(false);
            m_rec->setEnabled(false);
        }
        return;
    }
    UserDefault* settings = UserDefault::getInstance();
    const bool record = settings->getBoolForKey("is_lobiRec_enable", false);
    const bool live = settings->getBoolForKey("is_lobiRec_live_enable", false);
    const unsigned int both = kControlStateNormal | kControlStateHighlighted;
    // The start button's picture shows what will be recorded: a microphone frame with live on, a
    // recording frame without. Each picture needs its own caption anchor. Since onEnter calls
    // this, a setting changed on another layer shows on return.
    if (record) {
        if (m_rec) m_rec->setTitleForState("録画\nON", kControlStateNormal);
        frameOn(m_rec, "00_btn_graphics_device_red.png", both);
        frameOn(m_startBtn, live ? "02_btn_mic.png" : "02_btn_rec.png", kControlStateNormal);
        if (m_startBtn) m_startBtn->setLabelAnchorPoint(live ? Point(0.35f, 0.5f) : Point(0.3f, 0.45f));
    } else {
        frameOn(m_rec, "00_btn_graphics_device.png", both);
        if (m_rec) m_rec->setTitleForState("録画\nOFF", kControlStateNormal);
        frameOn(m_startBtn, "00_btn_done.png", kControlStateNormal);
        if (m_startBtn) m_startBtn->setLabelAnchorPoint(Point(0.5f, 0.5f));
    }
}

void StartConf::addUseStoneDlg() {
    // Japanese characters take three bytes each in UTF-8, so the buffer holds about fifty;
    // snprintf would cut off a longer text.
    char text[160];
    std::snprintf(text, sizeof text, "魔石%d個を使用して\nスタミナを全回復しますか？\n\n現在%d個所持しています", kStoneCost,
                  stones());
    ModalDlg::show("スタミナが足りません", text, callfuncI_selector(StartConf::recoverStaminaCallback), this, "使う", "閉じる");
}

void StartConf::recoverStaminaCallback(int button) {
    if (button == 0) return;
    // Counted again at the answer. With too few stones the shop is offered instead of sending a
    // request.
    if (stones() < kStoneCost) {
        ModalDlg::show("魔石が足りません\nショップへ移動しますか？", callfuncI_selector(StartConf::purchaseMagicStone), this,
                       "はい", "いいえ");
        return;
    }
    startLoadingAnime(false);
    if (m_pan) m_pan->setTouchEnabled(false);
    // If nothing was sent, no answer will follow, so the loading display and the swipe lock are
    // undone here. Otherwise the answer or checkFailed unlocks swiping.
    if (!m_player->recoverStamina(this, completion())) {
        endLoadingAnime();
        if (m_pan) m_pan->setTouchEnabled(true);
        return;
    }
    m_stonePending = true;
    m_awaited = kAwaitStone;
}

void StartConf::purchaseMagicStone(int button) {
    if (button == 0) return;
    if (DataLayer* shop = loadCCB2(Shop::kLoaderInfo))
        if (BaseScene* host = BaseScene::get()) host->pushLayer(shop, true, true);
}

void StartConf::onRecoverStamina(int) {
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
}

void StartConf::addUseFruitDlg(int current, int max) {
    // Nothing to refill when the stamina is full.
    if (current == max) return;
    const int f = fruits();
    char text[160];
    // A fruit gives at most 10 and never goes past the maximum: 45 of 50 announces 5, 20 of 50
    // announces 10.
    std::snprintf(text, sizeof text, "スタミナの実を使うと\nスタミナが%d回復します\n\n現在の所持数%d個", std::min(max - current, 10), f);
    if (f != 0)
        ModalDlg::show("スタミナが足りません", text, callfuncI_selector(StartConf::useStaminaFruit), this, "使う", "閉じる");
    else
        ModalDlg::showBtnGray(text, nullptr, nullptr, "閉じる");
}

void StartConf::useStaminaFruit(int button) {
    if (button == 0) return;
    startLoadingAnime(false);
    if (m_pan) m_pan->setTouchEnabled(false);
    // Works like the stone request: undone at once when it cannot be sent, flagged as pending when
    // it can.
    if (!m_fruit->useFruit(this, completion())) {
        endLoadingAnime();
        if (m_pan) m_pan->setTouchEnabled(true);
        return;
    }
    m_fruitPending = true;
    m_awaited = kAwaitFruit;
}

void StartConf::btnRec(Object*, unsigned int) {
    UserDefault* settings = UserDefault::getInstance();
    // After the first press the recording layer opens directly; the first press shows a note, and
    // closing that opens the layer.
    if (settings->getBoolForKey("fLobi", false)) {
        lobiRec();
        return;
    }
    if (auto* note = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo))) {
        note->initialize(6);
        note->setEndAction(this, callfunc_selector(StartConf::firstDescriptionDlgClosed));
        if (BaseScene* host = BaseScene::get()) host->addModalDlg(note, 11);
    }
    settings->setBoolForKey("fLobi", true);
    settings->flush();
}

void StartConf::firstDescriptionDlgClosed() { lobiRec(); }

void StartConf::lobiRec() {
    if (DataLayer* rec = loadCCB2(RecLayer::kLoaderInfo)) pushLayer(rec, true, true);
}

}  // namespace N_UI
