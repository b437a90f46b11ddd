/*
 * Names the moments of a battle as they begin, by looking at the battle's state on each call and
 * remembering a few flags between calls. The helpers each answer one yes-or-no question about the
 * HUD, the field or the script. next() asks them in a fixed order and returns at the first new
 * moment, so one that coincides with another waits for a later call and is named then if its state
 * still holds.
 */
#include "BattleMoments.h"

#include <cstdlib>

#include "UI/CCBAnimationLayer.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnums.h"
#include "battle/BattleMain.h"
#include "battle/BattleTutorial.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBMFont.h"

namespace {

// The HUD's band at the foot of the screen, below the field.
constexpr float kHudBand = 245;
// How far inside the window's sides a unit stands to count as shown whole.
constexpr float kMargin = 24;

bool shown(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

// The countdown shows and the energy label reads what the player has.
bool started(voskbattle::BattleMain* battle) {
    voskbattle::BattleUILayer* hud = battle->getUILayer();
    voskbattle::BattleUserData* player = voskbattle::BattleDataManager::getInstance()->getPlayerUserData();
    if (!hud || !player || !shown(hud->getCountdownLabel()) || !hud->getSoulLabel()) return false;
    const char* countdown = hud->getCountdownLabel()->getString();
    const char* soul = hud->getSoulLabel()->getString();
    char* end = nullptr;
    const long energy = std::strtol(soul, &end, 10);
    // end stays at soul when the label holds no number, so such text isn't read as 0. With an
    // energy of 35, "35" passes and "34" doesn't; 0 against "0" is no start either.
    return countdown && *countdown && end != soul && energy == static_cast<long>(player->energy) && energy > 0;
}

// Units of both sides stand on the lanes where the field shows them (above the HUD's band).
bool bothSidesOnTheLanes(voskbattle::BattleMain* battle) {
    voskbattle::GameLayer* field = battle->getGameLayer();
    engine::Array* children = field ? field->getLhChildren() : nullptr;
    if (!children) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    bool player = false, enemy = false;
    for (engine::Object* o : *children) {
        auto* unit = dynamic_cast<voskbattle::UnitSprite*>(o);
        if (!unit || unit->isDie() || !unit->isVisible() || !unit->getParent()) continue;
        // A unit's position is relative to its parent, so it must be converted before it is
        // compared with the window.
        const engine::Point at = unit->getParent()->convertToWorldSpace(unit->getPosition());
        // Tests the position point, not the unit's outline: in a window 640 wide, x from 24 to 616
        // passes.
        if (at.x < kMargin || at.x > win.width - kMargin || at.y < kHudBand || at.y > win.height) continue;
        player = player || voskbattle::UnitSprite::isPlayer(unit);
        enemy = enemy || voskbattle::UnitSprite::isEnemy(unit);
    }
    return player && enemy;
}

// The script waits for the player with its message or highlight shown.
bool scriptWaits(voskbattle::BattleTutorial* script) {
    if (!script || !script->isVisible()) return false;
    if (script->getWaitMode() == voskbattle::BattleTutorial::kWaitTouch)
        return script->getIsModal() && script->isAnimationCompleted();
    return script->getWaitMode() == voskbattle::BattleTutorial::kWaitAction;
}

}  // namespace

std::string BattleMoments::next(voskbattle::BattleMain* battle) {
    if (battle != m_battle) {
        *this = BattleMoments();
        m_battle = battle;
    }
    if (!battle) return "";
    auto* result = dynamic_cast<CCBAnimationLayer*>(battle->getChildByTag(voskbattle::kTagResultLayer));
    if (result && !m_result && result->isVisible() && result->isAnimationCompleted()) {
        m_result = true;
        return "result";
    }
    // A result layer still playing or already reported holds back all other moments.
    if (result) return "";
    auto* script = dynamic_cast<voskbattle::BattleTutorial*>(battle->getChildByTag(voskbattle::kTagTutorial));
    const bool waits = scriptWaits(script);
    // Only the change to waiting counts: no, yes, yes, no, yes over five calls gives a step on the
    // second and fifth.
    const bool newWait = waits && !m_waiting;
    m_waiting = waits;
    if (newWait)
        return "step-" + std::to_string(script->getTutorialId()) + "-" + std::to_string(script->getChapterId());
    if (!m_start && started(battle)) {
        m_start = true;
        return "start";
    }
    // "start" has returned by itself, so "fight" comes on a later call at the earliest.
    if (m_start && !m_fight && bothSidesOnTheLanes(battle)) {
        m_fight = true;
        return "fight";
    }
    return "";
}
