/*
 * Plays one quest by giving a handler to each screen class it expects and letting that handler
 * find, in the node tree, the thing to touch. Most handlers deal with an open dialog first, then
 * make one touch and wait for the screen to change, while the battle and the result screens take
 * repeated touches. screenChanged resets the touch state for the new screen and picks up the
 * outcome when the battle is left. m_results links both ends of the road: once it holds a screen,
 * the map handler starts no further quest and arrived can become true.
 */
#include "QuestRoad.h"

#include <utility>

#include "ScreenTree.h"
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/ResultData.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/ControlButton.h"

namespace {

// Touches a result screen gets before the road counts it as stuck (its count-ups end at a touch).
constexpr int kResultTouches = 8;

// The names are grouped by number: stems name and level with count 2 give name0, level0, name1,
// level1.
std::vector<std::string> numbered(const std::vector<std::string>& stems, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        for (const std::string& stem : stems) out.push_back(stem + std::to_string(i));
    return out;
}

// The shown nodes below root that the layout named stem followed by a number.
int shownNumbered(engine::Node* root, const std::string& stem) {
    // A hidden node hides its whole subtree from the count. Null is accepted, since the cast of a
    // child below may fail.
    if (!root || !root->isVisible()) return 0;
    const std::string& name = root->getLayoutMemberName();
    // At least one digit and nothing but digits must follow: for unitAnim, unitAnim0 and
    // unitAnim12 count, unitAnim and unitAnimBg do not.
    int count = name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 &&
                name.find_first_not_of("0123456789", stem.size()) == std::string::npos;
    if (engine::Array* children = root->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            count += shownNumbered(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), stem);
    return count;
}

// The first shown node of that class below root whose label of that member reads text.
engine::Node* shownPartReading(engine::Node* root, const std::string& cls, const std::string& member,
                               const std::string& text) {
    if (!root || !root->isVisible()) return nullptr;
    // A node of the class ends the search in its branch whether its text matches or not; the
    // search then goes on with the siblings.
    if (ScreenTree::className(root) == cls) return ScreenRoad::labelNamed(root, member) == text ? root : nullptr;
    if (engine::Array* children = root->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            if (engine::Node* n = shownPartReading(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), cls, member,
                                                   text))
                return n;
    return nullptr;
}

}  // namespace

// The legs capture this, so the object must stay at its address as long as they may be called.
QuestRoad::QuestRoad(Tap tap, Drag drag, Note note, Plan plan)
    : ScreenRoad(std::move(tap), std::move(drag), std::move(note)), m_plan(std::move(plan)) {
    addLeg("StartScene", [this](engine::Node* s) { title(s); });
    // These screens need no touch; the road only waits for them to pass.
    for (const char* screen : {"SplashScene", "FirstDlScene", "MainDlScene", "BattleExit"})
        addLeg(screen, [this](engine::Node* s) { wait(s); });
    addLeg("MyPage", [this](engine::Node* s) { home(s); });
    addLeg("QuestMap", [this](engine::Node* s) { map(s); });
    addLeg("QuestArea", [this](engine::Node* s) { area(s); });
    addLeg("HelperLayer", [this](engine::Node* s) { helpers(s); });
    addLeg("StartConf", [this](engine::Node* s) { departure(s); });
    addLeg("BattleMain", [this](engine::Node* s) { battle(s); });
    addLeg("PlayerExp", [this](engine::Node* s) {
        result(s, {"stageName", "getExp", "getMoney", "getMana", "advance", "afterRank"});
    });
    addLeg("UnitExp", [this](engine::Node* s) {
        std::vector<std::string> figures = {"title", "stageName", "unitGetExp", "bonusUnitExp"};
        // Five units with three labels give 15 members; those with no text are left out of the
        // printed line.
        for (const std::string& m : numbered({"name", "level", "afterLevel"}, 5)) figures.push_back(m);
        result(s, figures);
    });
    addLeg("ClearRewardLayer", [this](engine::Node* s) { result(s, {"stageName"}, {"unitAnim", "materialAnim"}); });
    addLeg("FirstClearLayer", [this](engine::Node* s) {
        result(s, {"stageName", "clearReward0", "clearReward1", "clearReward2", "clearReward3"});
    });
    addLeg("FriendAppli", [this](engine::Node* s) { friendRequest(s); });
    // A unit the quest gave: its reveal, then its detail page, whose way back leads to the results.
    addLeg("GachaGetUnit", [this](engine::Node* s) { unitReveal(s); });
    addLeg("UnitDetail", [this](engine::Node* s) { unitDetail(s); });
}

bool QuestRoad::arrived() const {
    // The quest map is also passed on the way in, and only the recorded results tell the return
    // from that first visit.
    if (m_results.empty() || screen() != "BaseScene / QuestMap" || !ready()) return false;
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host && !host->isShowDialog();
}

void QuestRoad::legTap(engine::Node* node, const std::string& what) {
    tapOn(node, what);
    // The legs that touch once test this flag, so a further call on the same screen does nothing
    // until screenChanged clears it.
    m_tapped = true;
}

void QuestRoad::screenChanged(const std::string& left, const std::string& entered) {
    m_tapped = false;
    m_dialogTaps = 0;
    m_resultTaps = 0;
    // The battle's first touch counts from its first frame, not from the departure's tap, so that
    // each run plays the same battle however fast the start was answered.
    if (entered == "BattleMain") m_wait = 0;
    if (left != "BattleMain") return;
    // The outcome is read at the moment the battle is left; without result data it stays undecided
    // at 0.
    voskbattle::ResultData* result = voskbattle::BattleDataManager::getInstance()->getResultData();
    m_outcome = result ? result->result : 0;
}

bool QuestRoad::dialog() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host || !host->isShowDialog()) return false;
    engine::Node* dialog = host->getTopModalDlg();
    engine::ControlButton* button = shownButtonBelow(dialog);
    // The count goes up only when there is a button to touch, and stops the touching after eight
    // on one screen. The answer is still true then, so the leg below keeps off its own screen
    // while the dialog is up.
    if (button && m_dialogTaps++ < kResultTouches) {
        std::string title = button->getCurrentTitle();
        // The note falls back from the button's title to its layout name, then to "a button".
        if (title.empty()) title = button->getLayoutMemberName().empty() ? "a button" : button->getLayoutMemberName();
        tapOn(button, title + " (the " + ScreenTree::className(dialog) + " dialog)");
    }
    return true;
}

void QuestRoad::home(engine::Node*) {
    if (dialog() || m_tapped) return;
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    engine::Node* quest = host ? host->button(N_UI::BaseScene::kSceneQuest) : nullptr;
    // While the button cannot be touched, m_tapped stays false and a later call tries again.
    if (touchable(quest)) legTap(quest, "クエスト (the footer's quest button)");
}

void QuestRoad::map(engine::Node* screen) {
    // With results recorded the quest is over, and touching the area again would begin another
    // one.
    if (dialog() || !m_results.empty() || m_tapped) return;
    engine::Node* icon = shownPartReading(screen, "QuestMapItem", "areaName", m_plan.area);
    // Only shown parts are searched, so an area that is not visible leaves the leg waiting without
    // a touch.
    if (!icon) return;
    engine::Node* page = shownNodeOf(screen, "QuestMapWorldItem");
    m_note("world page " + labelNamed(page, "worldName"));
    legTap(icon, "the area " + m_plan.area);
}

void QuestRoad::area(engine::Node* screen) {
    if (dialog() || m_tapped) return;
    engine::Node* row = shownPartReading(screen, "QuestAreaItem", "stageName", m_plan.stage);
    if (row) legTap(row, "the stage " + m_plan.stage);
}

void QuestRoad::helpers(engine::Node* screen) {
    if (dialog() || m_tapped) return;
    // Whichever helper is found first will do; the plan names none.
    engine::Node* row = shownNodeOf(screen, "HelperItem");
    if (row) legTap(row, "the helper " + labelNamed(row, "name"));
}

void QuestRoad::departure(engine::Node* screen) {
    if (dialog() || m_tapped) return;
    engine::Node* start = shownButtonTitled(screen, "出発");
    if (!start) return;
    legTap(start, "出発 (depart)");
}

void QuestRoad::battle(engine::Node* screen) {
    // The cast is unchecked and holds because this leg is registered for the BattleMain class
    // alone.
    auto* battle = static_cast<voskbattle::BattleMain*>(screen);
    m_departed = true;
    // The offer goes before any play: while it shows, neither a skill nor a card is touched.
    if (engine::Node* offer = shownNodeOf(battle, "Continue")) {
        continueOffer(offer);
        return;
    }
    // The player plays once the battle's clock shows, as its start is drawn before the first card.
    voskbattle::BattleUILayer* hud = battle->getUILayer();
    if (!hud || !hud->getCountdownLabel() || !hud->getCountdownLabel()->isVisible()) return;
    // A call makes one kind of move: a card is touched only when no skill was flicked.
    if (!flickReadySkill(battle)) touchNextCard(battle);
}

void QuestRoad::continueOffer(engine::Node* offer) {
    engine::Node* giveUp = shownButtonTitled(offer, "あきらめる");
    if (!giveUp) return;
    // The confirmation page shows its way back beside the give-up.
    const bool confirming = shownButtonTitled(offer, "もどる") != nullptr;
    if (!confirming)
        m_note("the continue offer: " + labelNamed(offer, "needStone") + " magic stones, " +
               labelNamed(offer, "haveStone") + " left");
    tapOn(giveUp, confirming ? "あきらめる (confirm giving up)" : "あきらめる (decline the continue)");
}

void QuestRoad::result(engine::Node* screen, const std::vector<std::string>& figures,
                       const std::vector<std::string>& counted) {
    if (dialog()) return;
    auto* layer = dynamic_cast<engine::Layer*>(screen);
    // The screen is left alone until its layer takes touches, and after eight touches the road
    // stops trying.
    if (!layer || !layer->isTouchEnabled() || m_resultTaps >= kResultTouches) return;
    const std::string name = ScreenTree::className(screen);
    // The figures are noted before the first touch, as that touch may already move the screen on.
    if (m_resultTaps++ == 0) {
        // A result screen entered twice in a row is listed once, though its figures are noted
        // again.
        if (m_results.empty() || m_results.back() != name) m_results.push_back(name);
        noteFigures(screen, figures, counted);
    }
    tapScreen("the " + name + " screen");
}

void QuestRoad::unitDetail(engine::Node* screen) {
    if (dialog() || m_tapped) return;
    engine::Node* back = shownButtonTitled(screen, "戻る");
    if (back) legTap(back, "戻る (back from the unit's detail)");
}

void QuestRoad::friendRequest(engine::Node* screen) {
    if (dialog() || m_tapped) return;
    engine::Node* decline = shownButtonTitled(screen, "申請しない");
    if (!decline) return;
    // Recorded only once the decline button is found; the touch that follows sets m_tapped, so the
    // name is added once per visit.
    m_results.push_back(ScreenTree::className(screen));
    legTap(decline, "申請しない (no friend request)");
}

void QuestRoad::noteFigures(engine::Node* screen, const std::vector<std::string>& members,
                            const std::vector<std::string>& counted) {
    std::string line;
    for (const std::string& member : members) {
        const std::string text = labelNamed(screen, member);
        if (text.empty()) continue;
        line += (line.empty() ? "" : ", ") + member + " " + text;
    }
    // Unlike an empty label, a counted stem is printed even at zero, as in "unitAnim 2 shown,
    // materialAnim 0 shown".
    for (const std::string& stem : counted)
        line += (line.empty() ? "" : ", ") + stem + " " + std::to_string(shownNumbered(screen, stem)) + " shown";
    m_note("figures " + ScreenTree::className(screen) + ": " + (line.empty() ? "(none shown)" : line));
}
