/*
 * Runs two screens from one layout: the check before an arena fight (mode 1) and the result after
 * it (other modes). initialize picks the mode and must come before load, which fills both players
 * from the opponent list or from the fight reply. On the check screen the start button leads
 * through a first-time description, a stamina test and the fight request to the battle scene. On
 * the result screen the end of the transition starts a point count that moves one point per
 * update, may change the title and ends by opening a panel or enabling touch. Taps then lead
 * through a village notice to the next layer.
 */
#include "UI/Arena/ColosseumResult.h"

#include <algorithm>
#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/ModalDlg.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Shop/Shop.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "battle/BattleEnter.h"
#include "controller/ColosseumController.h"
#include "controller/ItemController.h"
#include "controller/PlayerController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "model/Deck.h"
#include "model/Fountain.h"
#include "model/RowValue.h"
#include "model/Title.h"
#include "model/User.h"
#include "model/Village.h"
#include "services/GameUtil.h"
#include "services/JsonWriter.h"

using namespace engine;

namespace N_UI {

namespace {

using P = ArenaParts;

// Gives the member table one plain function per type, so a single loop can check each node. A null
// node yields false.
template <class T>
bool isKind(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

struct MemberKind {
    const char* name;
    bool (*check)(Node*);
};

// A layout name is accepted only if it is listed here, and its node is kept only if it passes the
// check beside the name. The rest of the code looks nodes up by these same strings, so a renamed
// entry must be changed there too.
const MemberKind kMembers[] = {
    {"viewTitle", &isKind<LabelBMFont>},    {"prevBtn", &isKind<ControlButton>},
    {"playerName", &isKind<LabelProtocol>}, {"playerRank", &isKind<LabelProtocol>},
    {"playerResult", &isKind<LabelProtocol>}, {"playerTitle", &isKind<LabelProtocol>},
    {"enemyName", &isKind<LabelProtocol>},  {"enemyRank", &isKind<LabelProtocol>},
    {"enemyResult", &isKind<LabelProtocol>}, {"enemyTitle", &isKind<LabelProtocol>},
    {"unit", &isKind<UnitItem>},            {"enemyUnit", &isKind<UnitItem>},
    {"checkNode", &isKind<Node>},           {"resultNode", &isKind<Node>},
    {"gauge", &isKind<GaugeSprite>},        {"getPoint", &isKind<LabelProtocol>},
    {"resultPoint", &isKind<LabelProtocol>}, {"nextMore", &isKind<LabelProtocol>},
    {"max", &isKind<LabelBMFont>},          {"statusUpDlg", &isKind<Node>},
    {"statusDownDlg", &isKind<Node>},       {"unitItemUp", &isKind<UnitItem>},
    {"unitItemDown", &isKind<UnitItem>},    {"newTitle", &isKind<LabelProtocol>},
    {"lowTitle", &isKind<LabelProtocol>},   {"getItem", &isKind<LabelProtocol>},
    {"bonus", &isKind<Sprite>},             {"bpIcon0", &isKind<Sprite>},
    {"bpIcon1", &isKind<Sprite>},           {"bpIcon2", &isKind<Sprite>},
    {"villageUnlock", &isKind<VillageUnlockDlg>}, {"shield", &isKind<LayerColor>},
    {"shieldFront", &isKind<LayerColor>},
};

std::string jsonOf(Object* value) {
    std::string out;
    outputObject(out, value, "");
    return out;
}

void loadUnit(Node* node, Dictionary* record) {
    if (auto* item = dynamic_cast<UnitItem*>(node)) item->load(record, &UnitItem::kLoaderInfo);
}

}  // namespace

// The names and load functions pair up by position, and the 5 in kLoaderInfo is the length of both
// lists.
const char* const ColosseumResult::kClassName[] = {"ColosseumResult", "UnitItem", "BatchNode", "GaugeSprite",
                                                   "VillageUnlockDlg"};
const LoadFunc ColosseumResult::kLoadFunc[] = {
    &loaderFunc<ColosseumResultLoader>, &loaderFunc<UnitItemLoader>,         &loaderFunc<BatchNodeLoader>,
    &loaderFunc<GaugeSpriteLoader>,     &loaderFunc<VillageUnlockDlgLoader>,
};
const LoaderInfo ColosseumResult::kLoaderInfo = {5, ColosseumResult::kClassName, ColosseumResult::kLoadFunc, true, true};

ColosseumResult* ColosseumResult::create() { return createNode<ColosseumResult>(); }

bool ColosseumResult::init() {
    if (!AnimDataLayer::init()) return false;
    m_player = new PlayerController();
    m_colosseum = new ColosseumController();
    setTouchMode(kTouchesOneByOne);
    // Touch stays off until the count has ended or the title panel is closed, so a tap cannot
    // leave the result while points are still moving.
    setTouchEnabled(false);
    return true;
}

ColosseumResult::~ColosseumResult() {
    safeRelease(m_player);
    safeRelease(m_colosseum);
    safeRelease(m_source);
    safeRelease(m_fightData);
    safeRelease(m_user);
    safeRelease(m_opponent);
    // Balances the retain made for each node when it was put in the map.
    for (auto& m : m_members) m.second->release();
}

// Returns null for a name that was not bound, for instance because its node had the wrong type.
// The map keeps the reference, so callers must not release the result.
Node* ColosseumResult::member(const std::string& name) const {
    auto it = m_members.find(name);
    return it == m_members.end() ? nullptr : it->second;
}

bool ColosseumResult::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    for (const MemberKind& m : kMembers) {
        if (std::strcmp(m.name, name) != 0) continue;
        auto old = m_members.find(name);
        // The old node is dropped before the new one is checked, so a failed rebind leaves the
        // name unbound instead of keeping the former node.
        if (old != m_members.end()) {
            old->second->release();
            m_members.erase(old);
        }
        if (!node || !m.check(node)) {
            LayoutMemberBinding::logFailure(kSourcePath, __FUNCTION__, __LINE__);
            // True means the name belongs to this class, not that the binding worked; the failure
            // is only logged.
            return true;
        }
        node->retain();
        m_members[name] = node;
        // These two nodes are held in members of their own as well as in the map, each with its
        // own reference.
        if (std::strcmp(name, "viewTitle") == 0) assignRetained(m_viewTitle, node);
        if (std::strcmp(name, "prevBtn") == 0) assignRetained(m_prevBtn, node);
        return true;
    }
    return false;
}

SEL_CCControlHandler ColosseumResult::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(ColosseumResult::prevPressed);
    if (std::strcmp(name, "startPressed") == 0) return cccontrol_selector(ColosseumResult::startPressed);
    if (std::strcmp(name, "okPressed") == 0) return cccontrol_selector(ColosseumResult::okPressed);
    return nullptr;
}

// Shows one of the two halves of the layout and sets the tag that goes with it. load, onEnter,
// beginResult and the touch and button handlers all branch on the mode stored here.
void ColosseumResult::initialize(int mode) {
    m_calls.push_back("initialize " + std::to_string(mode));
    m_mode = mode;
    P::show(member("resultNode"), mode != 1);
    P::show(member("checkNode"), mode == 1);
    setTag(mode == 1 ? kConfirmTag : kResultTag);
}

void ColosseumResult::load(Dictionary* source, const LoaderInfo2*) {
    m_calls.push_back("load");
    assignRetained(m_source, source);
    setBgPict(static_cast<EBG>(10), 1);
    P::setUpGauge(member("gauge"));
    if (m_mode == 1) {
        Deck* decks = Deck::getInstance();
        Dictionary* deck = decks->getDeck(static_cast<unsigned int>(RowValue::intOf(source, "team")));
        Deck::destroyInstance();
        // The leader's position forms the key: with leader_pos 2 the id is read from "unit_uid_2".
        const long long uid = RowValue::int64Of(deck, "unit_uid_" + RowValue::text(deck, "leader_pos"));
        assignRetained(m_user, GameUtil::makeUserDic(uid));
        P::setText(member("viewTitle"), "バトル確認");
        // The chosen opponent is the entry of the source's "data" list at the source's "index".
        assignRetained(m_opponent, P::at(P::array(source, "data"), RowValue::intOf(source, "index")));
        m_shown = RowValue::intOf(m_user, "colosseum_point");
        reload();
    } else {
        loadResult();
    }
    // A source without an opponent still leaves an empty dictionary here, so the unit and the
    // texts below are filled from a real object rather than null.
    if (!m_opponent) assignRetained(m_opponent, Dictionary::create());
    loadUnit(member("unit"), m_user);
    loadUnit(member("enemyUnit"), m_opponent);
    P::setText(member("playerName"), RowValue::text(m_user, "name"));
    P::setText(member("playerRank"), RowValue::text(m_user, "rank"));
    // In result mode m_shown holds the points from before the fight, so the player first appears
    // with the old title and countStep changes it during the count.
    P::setText(member("playerTitle"), P::titleText(P::format("%d", m_shown)));
    P::setText(member("playerResult"), GameUtil::myResultOfColosseum());
    P::setText(member("enemyName"), RowValue::text(m_opponent, "name"));
    P::setText(member("enemyRank"), RowValue::text(m_opponent, "rank"));
    P::setText(member("enemyTitle"), P::titleText(RowValue::text(m_opponent, "colosseum_point")));
    P::setText(member("enemyResult"), GameUtil::resultOfColosseum(RowValue::text(m_opponent, "colosseum_win"),
                                                                   RowValue::text(m_opponent, "colosseum_lose")));
}

// Prepares the starting state of the count. The texts and the gauge are set to the moment before
// the fight, and the fields countStep works on are derived from the title held then.
void ColosseumResult::loadResult() {
    assignRetained(m_user, GameUtil::makeUserDic(0));
    if (Node* title = member("viewTitle")) {
        // The back button is hidden on the result, so the title moves left by the button's width.
        const float shift = member("prevBtn") ? member("prevBtn")->getContentSize().width : 0;
        title->setPositionX(title->getPositionX() - shift);
        P::setText(title, "バトル結果");
    }
    P::show(member("prevBtn"), false);

    Dictionary* data = P::dict(m_source, "data");
    if (Dictionary* opponent = P::dict(data, "opponent")) {
        const struct {
            // The order matters: "level" must be copied to "rank" before "leader_unit_level"
            // overwrites it. An opponent with level 30 and leader_unit_level 70 ends with rank 30
            // and level 70, the keys load reads for the texts and hands to the unit item.
            const char* to;
            const char* from;
        } rewrites[] = {{"rank", "level"}, {"level", "leader_unit_level"}, {"unit_id", "leader_unit_id"}};
        for (const auto& r : rewrites)
            if (Object* value = opponent->objectForKey(r.from)) opponent->setObject(value, r.to);
        assignRetained(m_opponent, opponent);
    }
    m_won = RowValue::intOf(data, "win") != 0;
    m_friend = RowValue::intOf(data, "is_friend") != 0;
    m_counted = 0;
    m_target = RowValue::intOf(data, "add_point");
    P::setText(member("getPoint"), P::format("%d", m_counted));
    m_titleId = RowValue::intOf(data, "pre_title");

    // Titles are addressed by consecutive ids, so the neighbours of the title before the fight are
    // the ones a win or a loss leads to. Either neighbour may be null at the ends of the list.
    Dictionary* current = P::titleRow(m_titleId);
    Dictionary* next = P::titleRow(m_titleId + 1);
    Dictionary* previous = P::titleRow(m_titleId - 1);
    m_current = RowValue::intOf(current, "colosseum_point");
    const int finalPoints = RowValue::intOf(m_user, "colosseum_point");
    // The user's points already include the change, so it is taken off again to get the start of
    // the count: 105 points after a gain of 10 start at 95. A loss has a negative change, so its
    // start lies above the final value.
    m_shown = finalPoints - m_target;
    P::setText(member("resultPoint"), P::format("%d", m_shown));

    Title* titles = Title::getInstance();
    const int top = titles->maxPoint();
    const int finalTitle = titles->titleIdWithPoint(std::to_string(finalPoints));
    Title::destroyInstance();
    m_noNext = !next;
    // kTopNext means the next title is the last one, so reaching it ends the gauge. kTopHeld means
    // the player won while already holding the last title, and then the count moves only the two
    // point numbers.
    if (next) {
        m_next = RowValue::intOf(next, "colosseum_point");
        if (m_next >= top) m_topState = kTopNext;
    } else if (m_won && m_shown >= m_current) {
        m_next = m_current;
        m_topState = kTopHeld;
        P::show(member("max"), true);
    } else {
        m_next = m_current;
    }
    // With thresholds 50 and 100 and 95 points shown, 5 points are missing and the gauge starts at
    // 45 / 50 = 0.9. Without a next title the difference is raised to at least 0 and the gauge is
    // drawn full.
    m_missing = m_next - m_shown;
    if (m_missing < 1 || m_noNext) {
        m_missing = std::max(m_missing, 0);
        P::setText(member("nextMore"), "- pt");
        P::gauge(member("gauge"), 1.0f);
    } else {
        P::setText(member("nextMore"), P::format("%dpt", m_missing));
        const float span = static_cast<float>(m_next - m_current);
        const float ratio = span != 0 ? static_cast<float>(m_shown - m_current) / span : 1.0f;
        if (m_topState != kTopHeld) P::gauge(member("gauge"), std::min(ratio, 1.0f));
    }

    if (RowValue::intOf(data, "is_reward") != 0) {
        if (next) {
            const char* name = ItemController::getItemName(RowValue::intOf(next, "reward_item_type"),
                                                           RowValue::intOf(next, "reward_item_id"), 1);
            P::setText(member("getItem"),
                       std::string(name ? name : "") + " × " + RowValue::text(next, "reward_item_num"));
        }
        collectVillageUnlocks(m_titleId, finalTitle);
    } else {
        P::show(member("bonus"), false);
        P::show(member("getItem"), false);
    }
    if (next) P::setText(member("newTitle"), RowValue::text(next, "name") + "に昇格しました！");
    if (previous) P::setText(member("lowTitle"), RowValue::text(previous, "name") + "に降格しました！");
    loadUnit(member("unitItemUp"), m_user);
    loadUnit(member("unitItemDown"), m_user);
}

// Compares what each facility allows at the old title with what it allows at the title reached,
// and collects those whose level rises. From title 3 with final points worth title 5, levels are
// compared between 3 and 5. The entries go to the village notice, and the new levels are also kept
// in UserDefault.
void ColosseumResult::collectVillageUnlocks(int titleId, int finalTitle) {
    // Every level up to the title the final points reach, not only the next one.
    const int reached = std::max(titleId + 1, finalTitle);
    Village* village = Village::getInstance();
    Fountain* fountains = Fountain::getInstance();
    UserDefault* store = UserDefault::getInstance();
    Array* list = Array::create();
    const struct {
        const char* type;
        const char* id;
    } facilities[] = {{"1", "1"}, {"1", "2"}, {"1", "3"}, {"1", "4"}, {"1", "5"}, {"2", "1"}};
    for (const auto& f : facilities) {
        Dictionary* before = village->getVillageMaxLevel(f.type, f.id, "1", std::to_string(titleId));
        Dictionary* after = village->getVillageMaxLevel(f.type, f.id, "1", std::to_string(reached));
        // A facility with no record for either title is skipped, as is one whose level does not
        // rise.
        if (!before || !after || RowValue::intOf(before, "level") >= RowValue::intOf(after, "level")) continue;
        const bool kettle = std::strcmp(f.type, "2") == 0;
        const int level = RowValue::intOf(after, "level");
        Dictionary* entry = Dictionary::create();
        entry->setObject(String::create(RowValue::text(after, "level")), "grade");
        entry->setObject(String::create(kettle ? std::string("練金所") : RowValue::text(fountains->getRecord(f.id), "name")),
                         "name");
        entry->setObject(String::create(f.type), "village_type");
        entry->setObject(String::create(f.id), "village_type_id");
        list->addObject(entry);
        // One entry is enough to make the first tap after the count open the notice; with none,
        // the tap leaves the result directly.
        m_villagePending = true;
        // Fountain 2 is stored under "uLvFountain2" for the level and "bFountain2" for the flag,
        // the kettle under "uLvRecipeKettle" and "bRecipeKettle".
        const std::string suffix = kettle ? "RecipeKettle" : std::string("Fountain") + f.id;
        store->setIntegerForKey(("uLv" + suffix).c_str(), level);
        store->setBoolForKey(("b" + suffix).c_str(), true);
        store->flush();
    }
    Village::destroyInstance();
    Fountain::destroyInstance();
    if (auto* notice = dynamic_cast<VillageUnlockDlg*>(member("villageUnlock"))) {
        Dictionary* wrap = Dictionary::create();
        wrap->setObject(list, "data");
        notice->load(wrap);
    }
}

void ColosseumResult::onEnter() {
    AnimDataLayer::onEnter();
    // The notice stays hidden until dlgOpen shows it, although load may already have filled it.
    P::show(member("villageUnlock"), false);
    if (m_mode != 1) {
        SoundManager::getInstance()->playBgm(3, 0.0f, false);
        if (BaseScene* host = BaseScene::get()) host->shieldTouchFooder(false);
    }
}

void ColosseumResult::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    beginResult();
}

// The host scene opens the result as its first layer, which enters with the scene's fade.
void ColosseumResult::onEnterTransitionDidFinish() {
    AnimDataLayer::onEnterTransitionDidFinish();
    beginResult();
}

// Both transition callbacks lead here, and m_entered lets only the first one start the result. The
// check screen never gets past the first line.
void ColosseumResult::beginResult() {
    if (m_mode == 1 || m_entered) return;
    m_entered = true;
    setTouchEnabled(false);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed(m_won ? "win" : "lose");
    // Voice and tick are stored because they are used later, the voice by the delayed playCvLater
    // and the tick by each counting step.
    m_voice = m_won ? 15 : 17;
    m_tick = m_won ? 90 : 91;
    scheduleOnce(schedule_selector(ColosseumResult::playCvLater), 0.2f);
    scheduleOnce(schedule_selector(ColosseumResult::startCount), 0.2f);
}

void ColosseumResult::completedAnimationSequenceNamed(const char* name) { AnimDataLayer::completedAnimationSequenceNamed(name); }

void ColosseumResult::playCvLater(float) { playCv(); }

void ColosseumResult::playCv() { SoundManager::getInstance()->playCv(m_voice); }

void ColosseumResult::startCount(float) {
    m_counting = true;
    scheduleUpdate();
}

// Moves one point per frame, so a change of 10 takes ten updates, and an eleventh finds the count
// done.
void ColosseumResult::update(float) {
    if (m_counting) countStep();
}

// With a target of 0 both comparisons hold at once, so the first update ends the count without
// moving a number.
bool ColosseumResult::countDone() const {
    // Reached or passed in the stepping direction, so a change of the wrong sign ends too.
    return m_won ? m_counted >= m_target : m_counted <= m_target;
}

// Places the shown points between the two thresholds. Equal thresholds give a full gauge and avoid
// a division by zero.
void ColosseumResult::showRatio() {
    const float span = static_cast<float>(m_next - m_current);
    P::gauge(member("gauge"), span != 0 ? static_cast<float>(m_shown - m_current) / span : 1.0f);
}

// One step of the count. It first tests for the end, then moves the points by one, changes the
// title when a threshold is crossed, reloads the thresholds for the new title and finally redraws
// the numbers.
void ColosseumResult::countStep() {
    const int t0 = m_titleId;
    if (countDone()) {
        m_counting = false;
        unscheduleUpdate();
        // After a title change touch stays off here, because okPressed enables it once the panel
        // is closed.
        if (m_rankChange != kRankSame) playAnim();
        else setTouchEnabled(true);
        return;
    }
    if (m_won) {
        ++m_shown;
        ++m_counted;
        --m_missing;
        // A win changes the title on the step that reaches the threshold: from 95 with 100 as the
        // next one, the fifth step brings m_missing to 0 and the title rises at exactly 100.
        if (m_missing == 0 && !m_topReached && !m_noNext) {
            ++m_titleId;
            m_current = m_shown;
            P::setText(member("playerTitle"), P::titleText(P::format("%d", m_shown)));
            m_rankChange = kRankUp;
            if (m_topState == kTopNext) {
                // From here on the gauge and the missing points stay fixed, and the later steps
                // change only the point numbers. The early return also skips the threshold reload,
                // since no further title is to be counted towards.
                m_topReached = true;
                P::gauge(member("gauge"), 1.0f);
                P::setText(member("resultPoint"), P::format("%d", m_shown));
                P::setText(member("getPoint"), P::format("%d", m_counted));
                P::setText(member("nextMore"), "- pt");
                P::show(member("max"), true);
                return;
            }
        }
    } else {
        // A loss tests before it subtracts, because the threshold itself still belongs to the
        // title. At 100 with m_current 100 the title is looked up for 99, and the step then moves
        // the points to 99.
        if (m_shown == m_current) {
            --m_titleId;
            P::setText(member("playerTitle"), P::titleText(P::format("%d", m_shown - 1)));
            m_rankChange = kRankDown;
        }
        --m_shown;
        --m_counted;
        ++m_missing;
    }
    // The new title's own points become the lower bound and the following title's points the upper
    // one. Falling from 100 to 99 with rows at 50 and 100 gives 1 missing point. m_noNext is
    // cleared because a title above now exists.
    if (m_titleId != t0) {
        Dictionary* first = P::titleRow(m_titleId);
        Dictionary* second = P::titleRow(m_titleId + 1);
        // Without the pair of rows the thresholds stay as they were.
        if (first && second) {
            m_current = RowValue::intOf(first, "colosseum_point");
            m_next = RowValue::intOf(second, "colosseum_point");
            m_missing = m_next - m_shown;
            m_noNext = false;
        }
    }
    // With the last title already held, the gauge, the missing points and the tick sound are all
    // left out.
    if (m_topState != kTopHeld) {
        if (m_noNext) {
            P::setText(member("nextMore"), "- pt");
            P::gauge(member("gauge"), 1.0f);
        } else if (!m_topReached) {
            P::setText(member("nextMore"), P::format("%dpt", m_missing));
            showRatio();
        }
        SoundManager::getInstance()->playSe(m_tick);
    }
    P::setText(member("resultPoint"), P::format("%d", m_shown));
    P::setText(member("getPoint"), P::format("%d", m_counted));
}

// Opens the panel for the last title change of the count and swaps the shields to the front one.
// m_panelOpen makes ccTouchEnded ignore taps until okPressed clears it.
void ColosseumResult::playAnim() {
    if (m_rankChange == kRankDown) {
        P::show(member("statusDownDlg"), true);
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed("rank_down");
        SoundManager::getInstance()->playCv(18);
    } else if (m_rankChange == kRankUp) {
        P::show(member("statusUpDlg"), true);
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed("rank_up");
        SoundManager::getInstance()->playCv(9);
    }
    P::show(member("shieldFront"), true);
    P::show(member("shield"), false);
    m_panelOpen = true;
}

void ColosseumResult::okPressed(Object*, unsigned int) {
    P::show(member("statusUpDlg"), false);
    P::show(member("statusDownDlg"), false);
    P::show(member("shieldFront"), false);
    P::show(member("shield"), true);
    m_panelOpen = false;
    setTouchEnabled(true);
}

void ColosseumResult::dlgOpen() {
    // Cleared on opening, so the notice comes up once and the next tap goes on to leave the
    // result.
    m_villagePending = false;
    P::show(member("villageUnlock"), true);
    P::show(member("shieldFront"), true);
    P::show(member("shield"), false);
}

bool ColosseumResult::ccTouchBegan(Touch* touch, Event* event) { return AnimDataLayer::ccTouchBegan(touch, event); }

void ColosseumResult::ccTouchEnded(Touch*, Event*) {
    if (m_mode == 1) return;
    SoundManager::getInstance()->playSe(2);
    // The order of these tests sets the order of the screens: the title panel first, then the
    // village notice, then the way out.
    if (m_panelOpen) return;
    if (m_villagePending) {
        dlgOpen();
        return;
    }
    BaseScene* host = BaseScene::get();
    if (!host) return;
    // Keeps a second tap from starting another layer change while this one runs.
    setTouchEnabled(false);
    // An opponent who is already a friend leads back to the arena top; otherwise the friend
    // request layer opens with the opponent as "helper_data".
    if (m_friend) {
        host->shieldTouchFooder(true);
        if (DataLayer* top = loadCCB2(ColosseumTop::kLoaderInfo)) {
            top->initialize(1);
            host->replaceAllLayers(top, true, true);
        }
        return;
    }
    P::show(member("villageUnlock"), false);
    P::show(member("shieldFront"), false);
    P::show(member("shield"), true);
    if (DataLayer* appli = loadCCB2(FriendAppli::kLoaderInfo)) {
        appli->initialize(1);
        Dictionary* params = Dictionary::create();
        if (Dictionary* opponent = P::dict(P::dict(m_source, "data"), "opponent")) params->setObject(opponent, "helper_data");
        appli->load(params, nullptr);
        host->replaceLayer(appli, true, false);
    }
}

void ColosseumResult::reload() {
    User* user = User::getInstance();
    const int current = user->currentColosseumStamina();
    User::destroyInstance();
    // With 2 stamina, icons 0 and 1 are shown and icon 2 is hidden; 3 or more shows them all.
    for (int i = 0; i < 3; ++i) P::show(member("bpIcon" + std::to_string(i)), i < current);
}

void ColosseumResult::startPressed(Object*, unsigned int) {
    if (m_mode != 1) return;
    User* user = User::getInstance();
    const int current = user->currentColosseumStamina();
    const int stones = RowValue::intOf(user->getProperty("magic_stone_num"));
    User::destroyInstance();
    UserDefault* store = UserDefault::getInstance();
    // The first press opens the description instead of the fight. Closing it calls startPressed
    // again, which gets past this block because the flag has been stored by then.
    if (!store->getBoolForKey(kFirstStartKey, false)) {
        auto* dlg = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo));
        BaseScene* host = BaseScene::get();
        if (dlg && host) {
            dlg->initialize(10);
            dlg->setEndAction(this, static_cast<SEL_CallFunc>(&ColosseumResult::firstDescriptionDlgClosed));
            host->addModalDlg(dlg, 11);
        }
        store->setBoolForKey(kFirstStartKey, true);
        store->flush();
        return;
    }
    if (current > 0) {
        // Only the team and the opponent's index are sent, and a key missing from the source is
        // left out of the request.
        Dictionary* params = Dictionary::create();
        if (Object* team = m_source ? m_source->objectForKey("team") : nullptr) params->setObject(team, "team");
        if (Object* index = m_source ? m_source->objectForKey("index") : nullptr) params->setObject(index, "index");
        putData(m_colosseum, &ColosseumController::fight, params);
        return;
    }
    char text[256];
    snprintf(text, sizeof text, "魔石%d個を使用して\nBPを全回復しますか？\n\n現在%d個所持しています", kRefillPrice, stones);
    ModalDlg::show("BPが足りません", text, static_cast<SEL_CallFuncI>(&ColosseumResult::recoverStaminaCallback), this,
                   "使う", "閉じる");
}

void ColosseumResult::firstDescriptionDlgClosed() { startPressed(nullptr, 0); }

void ColosseumResult::recoverStaminaCallback(int button) {
    if (button == 0) return;
    User* user = User::getInstance();
    // The stones are read again when the player confirms, so the test uses the count at that
    // moment and not the one shown in the dialog. Exactly kRefillPrice stones are enough.
    const int stones = RowValue::intOf(user->getProperty("magic_stone_num"));
    User::destroyInstance();
    if (stones < kRefillPrice) {
        ModalDlg::show("魔石が足りません\nショップへ移動しますか？",
                       static_cast<SEL_CallFuncI>(&ColosseumResult::purchaseMagicStone), this, "はい", "いいえ");
        return;
    }
    getData(m_player, &PlayerController::recoverColosseumStamina);
}

void ColosseumResult::purchaseMagicStone(int button) {
    if (button == 0) return;
    BaseScene* host = BaseScene::get();
    if (DataLayer* shop = loadCCB2(Shop::kLoaderInfo)) {
        if (host) host->pushLayer(shop, true, true);
    }
}

// Handles the replies to both requests of this screen, told apart by the "tag" entry. Any
// dictionary not tagged as a fight is treated as a finished stamina refill.
void ColosseumResult::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    if (result && RowValue::text(result, "tag") == "colosseum_fight") {
        // The fight data is retained before the reply is released at the end, so it outlives the
        // reply.
        assignRetained(m_fightData, P::dict(result, "data"));
        Dictionary* handOff = Dictionary::create();
        // The battle takes its three parts as JSON strings, so each one is written out as text
        // before the hand-over. The scene is entered only if setBattleData returns 0.
        for (const char* key : {"battle_data", "user", "opponent"})
            handOff->setObject(String::create(jsonOf(m_fightData ? m_fightData->objectForKey(key) : nullptr)), key);
        if (voskbattle::BattleEnter::setBattleData(handOff) == 0) voskbattle::BattleEnter::doEnterBattleScene();
    } else if (result) {
        if (BaseScene* host = BaseScene::get()) host->updateHeader();
        reload();
        ModalDlg::show("回復しました", nullptr, nullptr, nullptr, nullptr);
    }
    // This method gives up the reference to the reply on every path, including replies that are
    // not dictionaries, so the reply must not be used afterwards.
    safeRelease(reply);
}

void ColosseumResult::prevPressed(Object*, unsigned int) {
    // Going back works only on the check screen, and only while its button is visible.
    if (m_prevBtn && m_prevBtn->isVisible() && m_mode == 1) popLayer(true, true);
}

}  // namespace N_UI
