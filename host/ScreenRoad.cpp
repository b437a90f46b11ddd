/*
 * Turns what the live node tree shows into taps and drags, which go out through the callbacks
 * given to the constructor. Once a frame step() asks visibleScreen() for the current node, clears
 * the per-screen counts if it changed, and runs the leg stored under its class name while ready()
 * holds. Legs act through helpers that raise m_touches and set m_wait. step() compares the first
 * to see whether a leg acted and counts the second down, so a leg that touches by other means must
 * update both.
 */
#include "ScreenRoad.h"

#include <cfloat>
#include <utility>

#include "ScreenTree.h"
#include "StartScene.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/NetworkLayer.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/device/HttpClient.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "services/JsonWriter.h"

namespace {

// Each node carries its own visible flag, so a hidden ancestor is found only by climbing. A null
// node gives true; shownButtonBelow() then turns it into null.
bool shownUpToScene(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

ScreenRoad::ScreenRoad(Tap tap, Drag drag, Note note)
    : m_tap(std::move(tap)), m_drag(std::move(drag)), m_note(std::move(note)) {}

void ScreenRoad::addLeg(const std::string& screen, Leg leg) { m_legs[screen] = std::move(leg); }

// The name is cleared before the first early return, so a null result comes with an empty name.
engine::Node* ScreenRoad::visibleScreen(std::string& name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    name.clear();
    if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || scene->getChildrenCount() == 0) return nullptr;
    auto* first = dynamic_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0));
    if (!first) return nullptr;
    name = ScreenTree::className(first);
    // Under the host scene the node returned is its top layer, while the name keeps both classes.
    // Without a top layer the host itself is the screen.
    if (auto* host = dynamic_cast<N_UI::BaseScene*>(first)) {
        if (N_UI::DataLayer* top = host->_topLayer()) {
            name += " / " + ScreenTree::className(top);
            return top;
        }
    }
    return first;
}

void ScreenRoad::step() {
    // Counted down before the look: a pause of 20 set in one step reaches 0 in the twentieth step
    // after it, which may touch again. A screen change does not clear it.
    if (m_wait > 0) --m_wait;
    std::string name;
    engine::Node* screen = visibleScreen(name);
    // A new screen object (or a new one where an old one was freed, under another name).
    if (screen != m_current || name != m_screen) {
        // The battle leaves in the frame it is decided.
        if (m_inBattle) reportBattle();
        const std::string entered = screen ? ScreenTree::className(screen) : "";
        // Runs before the counts are zeroed, so an override can still read those of the screen
        // left. The left name is the full one, such as "BaseScene / X", while the entered one is
        // the bare class, or empty during a transition.
        screenChanged(m_screen, entered);
        m_inBattle = entered == "BattleMain";
        m_current = screen;
        m_touches = 0;
        m_scriptSteps = 0;
        m_skills = 0;
        m_idle = 0;
        // Each battle's touches begin at its first card, so that a battle plays alike wherever the
        // road began (a restarted app's road has played no battle before it).
        m_card = 0;
    }
    m_screen = name;
    m_served = false;
    if (!screen) return;
    // Looked up by bare class, so a layer under the host scene is registered without the
    // "BaseScene / " prefix.
    auto leg = m_legs.find(ScreenTree::className(screen));
    if (leg == m_legs.end()) {
        ++m_idle;
        return;
    }
    m_served = true;
    const int before = m_touches;
    if (ready()) leg->second(screen);
    // Frames spent waiting for ready() count as idle too; only a touch sets the count back to 0.
    m_idle = m_touches == before ? m_idle + 1 : 0;
}

// Without a host scene, or with a top layer that is no NetworkLayer, the checks concerned are
// passed over and do not block the road.
bool ScreenRoad::atRest() {
    if (engine::HttpClient::getInstance()->pendingRequestCount() > 0) return false;
    if (engine::Director::getInstance()->getNextScene()) return false;
    if (N_UI::BaseScene* host = N_UI::BaseScene::get()) {
        if (host->getIsTransition()) return false;
        if (auto* top = dynamic_cast<N_UI::NetworkLayer*>(host->_topLayer()))
            if (top->getLoading()) return false;
    }
    return true;
}

bool ScreenRoad::ready() const { return m_wait <= 0 && atRest(); }

void ScreenRoad::tapOn(engine::Node* node, const std::string& what) {
    m_note("tap  " + what);
    m_tap(centreOf(node));
    ++m_touches;
    m_wait = kPause;
}

void ScreenRoad::tapScreen(const std::string& what) {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    m_note("tap  " + what);
    m_tap(engine::Point(size.width / 2, size.height / 2));
    ++m_touches;
    m_wait = kPause;
}

// Half the content size is a point in the node's own space, (50, 30) for a 100 by 60 node, so it
// must be converted to world space before it can be tapped.
engine::Point ScreenRoad::centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// The cast of a null node is null, so the node test alone decides that case. Parents are not
// looked at: a node under a hidden parent can still pass.
bool ScreenRoad::touchable(engine::Node* node) {
    auto* layer = dynamic_cast<engine::Layer*>(node);
    return node && node->isVisible() && (!layer || layer->isTouchEnabled());
}

// Depth first in child order, hidden and disabled buttons included. The search does not go below a
// button, whether its title matches or not.
engine::ControlButton* ScreenRoad::buttonTitled(engine::Node* node, const std::string& title) {
    if (!node) return nullptr;
    if (auto* button = dynamic_cast<engine::ControlButton*>(node))
        return button->getCurrentTitle() == title ? button : nullptr;
    if (engine::Array* children = node->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            if (auto* b = buttonTitled(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), title)) return b;
    return nullptr;
}

// shownButtonBelow() checks visibility only from the node downwards, so the parents are checked
// here first.
engine::ControlButton* ScreenRoad::shownButtonTitled(engine::Node* node, const std::string& title) {
    return shownUpToScene(node) ? shownButtonBelow(node, &title) : nullptr;
}

// A hidden node cuts off its whole subtree. A disabled button, or one with another title, gives
// null and the search goes on with its siblings.
engine::ControlButton* ScreenRoad::shownButtonBelow(engine::Node* node, const std::string* title) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* button = dynamic_cast<engine::ControlButton*>(node))
        return button->isEnabled() && (!title || button->getCurrentTitle() == *title) ? button : nullptr;
    if (engine::Array* children = node->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            if (auto* b = shownButtonBelow(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), title)) return b;
    return nullptr;
}

// The root itself may match, and an outer node wins over one nested in it.
engine::Node* ScreenRoad::shownNodeOf(engine::Node* root, const std::string& cls) {
    if (!root || !root->isVisible()) return nullptr;
    if (ScreenTree::className(root) == cls) return root;
    if (engine::Array* children = root->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            if (engine::Node* n = shownNodeOf(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), cls)) return n;
    return nullptr;
}

// A matching label with empty text looks like no match, so the search goes on among its siblings.
// A matching node that is no label is searched below.
std::string ScreenRoad::labelNamed(engine::Node* root, const std::string& member) {
    if (!root || !root->isVisible()) return "";
    if (root->getLayoutMemberName() == member) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(root)) return label->getString();
        if (auto* font = dynamic_cast<engine::LabelBMFont*>(root)) return font->getString();
    }
    if (engine::Array* children = root->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i) {
            const std::string text = labelNamed(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), member);
            if (!text.empty()) return text;
        }
    return "";
}

engine::Node* ScreenRoad::firstButton(engine::Node* node) {
    if (!node) return nullptr;
    if (dynamic_cast<engine::ControlButton*>(node)) return node;
    if (engine::Array* children = node->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            if (engine::Node* b = firstButton(dynamic_cast<engine::Node*>(children->objectAtIndex(i)))) return b;
    return nullptr;
}

void ScreenRoad::title(engine::Node* screen) {
    // The cast is unchecked, so this leg may be registered for StartScene only.
    auto* title = static_cast<N_UI::StartScene*>(screen);
    // The title takes touches once its "touch to start" picture shows.
    if (m_touches == 0 && title->isTouchEnabled() && title->getStartPict() && title->getStartPict()->isVisible())
        tapOn(title, "the title");
}

void ScreenRoad::unitReveal(engine::Node*) {
    // The limit lets idleFrames() grow after the sixth touch if the reveal never moves on; without
    // it each touch would reset that count.
    if (m_touches < 6) tapScreen("the unit reveal");
}

// The picture is the child tagged 1 of the card's child tagged 1; if either is absent the card
// itself is used. The card must not be null.
engine::Node* ScreenRoad::cardPicture(engine::Node* card) {
    engine::Node* frame = card->getChildByTag(1);
    engine::Node* picture = frame ? frame->getChildByTag(1) : nullptr;
    return picture ? picture : card;
}

void ScreenRoad::touchNextCard(voskbattle::BattleMain* battle) {
    voskbattle::BattleUILayer* hud = battle->getUILayer();
    engine::Array* cards = hud ? hud->getCardNodes() : nullptr;
    if (!cards || cards->count() == 0) return;
    // The counter goes round the hand: with 5 cards, 7 gives index 2. It advances for a hidden
    // card too, which costs no pause, so the next ready frame tries the following card.
    auto* card = dynamic_cast<engine::Node*>(cards->objectAtIndex(static_cast<unsigned int>(m_card++) % cards->count()));
    if (!card || !card->isVisible()) return;
    ++m_touches;
    m_tap(centreOf(cardPicture(card)));
    m_wait = kCardPause;
}

bool ScreenRoad::flickReadySkill(voskbattle::BattleMain* battle) {
    voskbattle::BattleUILayer* hud = battle->getUILayer();
    engine::Array* cards = hud ? hud->getCardNodes() : nullptr;
    // Cards are non-null only when the HUD is, so the HUD can be used after the first test.
    if (!cards || hud->isUserControllsLocked() || hud->getDisUI()) return false;
    voskbattle::BattleDataManager* data = voskbattle::BattleDataManager::getInstance();
    for (unsigned int i = 0; i < cards->count(); ++i) {
        auto* card = dynamic_cast<engine::Node*>(cards->objectAtIndex(i));
        // Card tags count from 1 and deck indexes from 0: tag 3 is deck index 2.
        voskbattle::UnitData* unit = card ? data->getUnitDataByPlayerDeckIdx(card->getTag() - 1) : nullptr;
        if (!unit || !card->isVisible() || !unit->isSkillReady()) continue;
        // The flick goes up by a fifth of the screen, well past the HUD's swipe threshold.
        const engine::Point from = centreOf(cardPicture(card));
        const float rise = engine::Director::getInstance()->getWinSize().height / 5;
        m_note("flick card " + std::to_string(card->getTag() - 1) + " up (its skill)");
        m_drag(from, engine::Point(from.x, from.y + rise));
        // A flick raises both counts, since reportBattle() subtracts the skills from all touches.
        ++m_touches;
        ++m_skills;
        m_wait = kPause;
        return true;
    }
    return false;
}

// Must run before step() zeroes the counts. The outcome comes from the data manager, not from the
// battle's node, which may already be freed; a null result reads as undecided.
void ScreenRoad::reportBattle() {
    voskbattle::ResultData* result = voskbattle::BattleDataManager::getInstance()->getResultData();
    const int outcome = result ? result->result : 0;
    // Touches on cards are what remains of the total: 30 touches with 4 for the script and 2
    // flicks give 24. This needs each script touch counted in m_touches as well as in
    // m_scriptSteps.
    std::string line = std::string("the battle is ") +
                       (outcome == 1 ? "won" : outcome == -1 ? "lost" : "undecided") + " after " +
                       std::to_string(m_touches - m_scriptSteps - m_skills) + " touches on the cards, " +
                       std::to_string(m_skills) + " skill flicks and " + std::to_string(m_scriptSteps) +
                       " for its script";
    // FLT_MAX stands for no clear time, so it is left out of the line.
    if (result && outcome == 1 && result->clearTime != FLT_MAX) {
        // Written as the battle report carries it, so that both lines give the same figure.
        std::string time;
        outputObject(time, engine::Float::create(result->clearTime), "");
        line += ", clear time " + time + " s";
    }
    m_note(line);
}
