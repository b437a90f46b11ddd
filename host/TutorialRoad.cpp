/*
 * Walks the game by reacting to whichever screen is showing: the constructor ties each screen name
 * to a leg, and a leg reads its screen's state, picks at most one step and returns. A leg never
 * blocks; when a button, list or animation is not ready it does nothing and leaves the step to a
 * later call. The touch count m_touches, kept with the base class, tells many legs how far they
 * are on their screen. The battle legs also keep m_scriptSteps, m_wait and m_chapter. The road is
 * over when arrived() answers true.
 */
#include "TutorialRoad.h"

#include <utility>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/DataLayer.h"
#include "UI/EditModalDlg.h"
#include "UI/ItemView.h"
#include "UI/Start/PolicyLayer.h"
#include "UI/Tutorial/TutoBaseSelectLayer.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutoGachaLayer.h"
#include "UI/Tutorial/TutoGachaListScene.h"
#include "UI/Tutorial/TutoTeamLayer.h"
#include "UI/Tutorial/TutoTeamOrgLayer.h"
#include "UI/Tutorial/TutoHelperLayer.h"
#include "UI/Tutorial/TutoMaterialSelectLayer.h"
#include "UI/Tutorial/TutoPlayerExpLayer.h"
#include "UI/Tutorial/TutoQuestAreaLayer.h"
#include "UI/Tutorial/TutoReinforceScene.h"
#include "UI/Tutorial/TutoUnitExpLayer.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Tutorial/TutorialStory.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnums.h"
#include "battle/BattleMain.h"
#include "battle/BattleTutorial.h"
#include "battle/UnitData.h"
#include "battle/BattleUILayer.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "model/Tutorial.h"

TutorialRoad::TutorialRoad(Tap tap, Drag drag, Note note, std::string playerName)
    : ScreenRoad(std::move(tap), std::move(drag), std::move(note)), m_name(std::move(playerName)) {
    typedef void (TutorialRoad::*Own)(engine::Node*);
    // Name and handler belong together: many handlers static_cast the node they get to the class
    // of their row without a check, so a handler moved to another name would read the wrong type.
    const std::pair<const char*, Own> legs[] = {
        {"PolicyLayer", &TutorialRoad::terms},
        {"TutorialBase", &TutorialRoad::nameEntry},
        {"TutorialStory", &TutorialRoad::story},
        {"BattleMain", &TutorialRoad::battle},
        {"EffectGacha", &TutorialRoad::drawPresentation},
        {"TutoUnitScene", &TutorialRoad::unitMenu},
        {"TutoBaseSelectLayer", &TutorialRoad::baseSelect},
        {"TutoReinforceScene", &TutorialRoad::reinforce},
        {"TutoMaterialSelectLayer", &TutorialRoad::materialSelect},
        {"TutoQuestAreaLayer", &TutorialRoad::questArea},
        {"TutoHelperLayer", &TutorialRoad::helperChoice},
        {"TutoStartConfLayer", &TutorialRoad::departure},
        {"TutoPlayerExpLayer", &TutorialRoad::playerResult},
        {"TutoUnitExpLayer", &TutorialRoad::unitResult},
        {"TutoClearRewardLayer", &TutorialRoad::clearReward},
        {"TutoGachaListScene", &TutorialRoad::drawList},
        {"TutoGachaLayer", &TutorialRoad::rareDraw},
        {"TutoTeamLayer", &TutorialRoad::team},
        {"TutoTeamOrgLayer", &TutorialRoad::teamOrganisation},
    };
    // The member pointer is copied into the closure because the table is a local that ends with
    // the constructor. The closure also keeps this, so a copied road's legs would still act on the
    // original.
    for (const auto& leg : legs) addLeg(leg.first, [this, own = leg.second](engine::Node* s) { (this->*own)(s); });
    // The handlers for these names (title, unitReveal and wait) are inherited and not declared in
    // this class.
    addLeg("StartScene", [this](engine::Node* s) { title(s); });
    addLeg("GachaGetUnit", [this](engine::Node* s) { unitReveal(s); });
    // The splash, the downloads, the battle's exit (it saves and goes on by itself) and home.
    for (const char* screen : {"SplashScene", "FirstDlScene", "BattleExit", "MainDlScene", "MyPage"})
        addLeg(screen, [this](engine::Node* s) { wait(s); });
}

// Although const, this ends the shared Tutorial instance once the home screen is reached, so no
// caller may hold a pointer to it across the call.
bool TutorialRoad::arrived() const {
    if (screen() != "BaseScene / MyPage" || N_UI::BaseScene::sInitLayer != 0) return false;
    Tutorial* tutorial = Tutorial::getInstance();
    // The answer is taken before the instance is destroyed; the pointer must not be used after
    // that.
    const bool finished = tutorial->isFinished();
    Tutorial::destroyInstance();
    return finished;
}

// Without the reset, a second battle opening in the chapter number where the last one ended would
// not have that chapter noted.
void TutorialRoad::screenChanged(const std::string&, const std::string&) { m_chapter = 0; }

// ---- the legs ---------------------------------------------------------------------------------

void TutorialRoad::terms(engine::Node* screen) {
    engine::Node* agree = buttonTitled(screen, "同意する");
    // The zero test keeps this to one tap while the screen stays; before the button exists the leg
    // just waits.
    if (m_touches == 0 && agree) tapOn(agree, "同意する (agree to the terms)");
}

// Works over several calls: one taps the field and types, and a later one finds the text in place
// and presses OK. While the box is being edited and holds another text, neither branch acts.
void TutorialRoad::nameEntry(engine::Node*) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // The top dialog may be absent or of another kind; the cast then gives null and the leg waits.
    auto* dialog = host ? dynamic_cast<N_UI::EditModalDlg*>(host->getTopModalDlg()) : nullptr;
    engine::EditBox* box = dialog ? dialog->getEditBox() : nullptr;
    if (!box || !dialog->getBtnOK()) return;
    if (!box->isEditing() && box->getText() != m_name) {
        tapOn(box, "the name field");
        // Typing needs the tap to have opened the editor. If it did not, the call ends here and
        // the next one taps the field again.
        if (box->isEditing()) {
            m_note("type " + m_name);
            box->typeText(m_name.c_str());
            box->pressReturn();
        }
        return;
    }
    if (box->getText() == m_name) tapOn(dialog->getBtnOK(), "OK (the name " + m_name + ")");
}

// There is no limit on touches here, since each page wants its own; the visible arrow is what
// holds a touch back.
void TutorialRoad::story(engine::Node* screen) {
    auto* story = static_cast<N_UI::TutorialStory*>(screen);
    // A page ends with the forward arrow; the touch turns it.
    if (story->isStarted() && story->arrow() && story->arrow()->isVisible())
        tapScreen("the story page (story " + std::to_string(story->getStory()) + ")");
}

// Chooses by the script's wait mode: a message gets a tap, an awaited action goes to battleAction,
// and with no script or any other mode the cards are played freely through touchNextCard.
void TutorialRoad::battle(engine::Node* screen) {
    auto* battle = static_cast<voskbattle::BattleMain*>(screen);
    auto* script = dynamic_cast<voskbattle::BattleTutorial*>(battle->getChildByTag(voskbattle::kTagTutorial));
    // Notes a chapter only when it changes: calls that see chapters 3, 3, 4 write two notes.
    if (script && script->getChapterId() != m_chapter) {
        m_chapter = script->getChapterId();
        m_note("script tutorial " + std::to_string(script->getTutorialId()) + " in chapter " + std::to_string(m_chapter));
    }
    // A message that is not ready returns from here instead of falling through, so no card is
    // played while the script holds the battle.
    if (script && script->getWaitMode() == voskbattle::BattleTutorial::kWaitTouch) {
        // The message window takes a tap once its chapter's timeline has run.
        if (!script->getIsModal() || !script->isVisible() || !script->isAnimationCompleted()) return;
        m_note("tap  the battle script (tutorial " + std::to_string(script->getTutorialId()) + ", chapter " +
               std::to_string(script->getChapterId()) + ")");
        // This tap goes straight to the callback at the script's own point, so the counters and
        // the pause are set by hand below.
        m_tap(script->getTapPoint());
        ++m_touches;
        ++m_scriptSteps;
        // Two taps closer than the gestures' double-tap time would make a double tap.
        m_wait = kPause;
        return;
    }
    if (script && script->getWaitMode() == voskbattle::BattleTutorial::kWaitAction) {
        battleAction(battle, script->getTutorialId(), script->getChapterId());
        return;
    }
    touchNextCard(battle);
}

void TutorialRoad::battleAction(engine::Node* screen, int tutorialId, int chapter) {
    auto* battle = static_cast<voskbattle::BattleMain*>(screen);
    voskbattle::BattleUILayer* hud = battle->getUILayer();
    engine::Array* cards = hud ? hud->getCardNodes() : nullptr;
    if (!hud || !cards) return;
    const std::string where = " (tutorial " + std::to_string(tutorialId) + ", chapter " + std::to_string(chapter) + ")";
    // Counted and paused before the search, so these rise with each attempt, even one that finds
    // no card ready; the pause then spaces the attempts.
    ++m_touches;
    ++m_scriptSteps;
    m_wait = kPause;
    // This step waits for the level-up sphere alone. It returns even when the sphere is not there
    // yet, so that no card is touched in its place.
    if (tutorialId == 3 && chapter == 8) {
        if (engine::Node* sphere = hud->getLvSphereNode()) {
            m_note("tap  the level-up sphere" + where);
            m_tap(centreOf(sphere));
        }
        return;
    }
    voskbattle::BattleDataManager* data = voskbattle::BattleDataManager::getInstance();
    // Only this step wants a flick; every other awaited action that gets here is a tap on a card.
    const bool flick = tutorialId == 2 && chapter == 5;
    for (unsigned int i = 0; i < cards->count(); ++i) {
        auto* card = dynamic_cast<engine::Node*>(cards->objectAtIndex(i));
        // Card tags count from 1 and deck indexes from 0: the card tagged 3 is looked up as deck
        // index 2.
        voskbattle::UnitData* unit = card ? data->getUnitDataByPlayerDeckIdx(card->getTag() - 1) : nullptr;
        if (!unit || !card->isVisible()) continue;
        // Flick and tap have separate locks, so a card still locked for a summon can serve for its
        // skill. The first visible card with a zero lock is used.
        if (flick && unit->flickLockTime == 0) {
            // The flick goes up by a fifth of the screen, well past the HUD's swipe threshold.
            const engine::Point from = centreOf(cardPicture(card));
            // Y grows upward here. In a window 480 high the rise is 96, so a flick begun at y 60
            // ends at y 156.
            const float rise = engine::Director::getInstance()->getWinSize().height / 5;
            m_note("flick card " + std::to_string(card->getTag() - 1) + " up (its skill)" + where);
            m_drag(from, engine::Point(from.x, from.y + rise));
            return;
        }
        if (!flick && unit->tapLockTime == 0) {
            m_note("tap  card " + std::to_string(card->getTag() - 1) + " (a summon)" + where);
            m_tap(centreOf(cardPicture(card)));
            return;
        }
    }
}

void TutorialRoad::drawPresentation(engine::Node*) { tapScreen("the draw"); }

// Met at two points of the tutorial, told apart by the menu's step: step 1 leads to the
// reinforcement once the menu has counted two guide touches, any other step to the team.
void TutorialRoad::unitMenu(engine::Node* screen) {
    auto* menu = static_cast<N_UI::TutoUnitScene*>(screen);
    if (menu->getStep() == 1) {
        if (menu->touchCount() < 2) tapScreen("the unit menu's guide");
        else if (touchable(menu->member("reinforce"))) tapOn(menu->member("reinforce"), "強化 (reinforce)");
    } else if (touchable(menu->member("team"))) {
        tapOn(menu->member("team"), "編成 (team)");
    }
}

// The list can be missing or empty while the layer builds up, so its first item is asked for only
// once there is one.
void TutorialRoad::baseSelect(engine::Node* screen) {
    auto* select = static_cast<N_UI::TutoBaseSelectLayer*>(screen);
    if (select->itemView() && select->itemView()->numItem() > 0 && m_touches == 0)
        tapOn(select->itemView()->getItem(0), "the unit to reinforce");
}

void TutorialRoad::reinforce(engine::Node* screen) {
    auto* r = static_cast<N_UI::TutoReinforceScene*>(screen);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // In mode 0 the guide goes first while the scene takes touches, then the material slot. The
    // limit of three is on m_touches as a whole, not on slot taps alone.
    if (r->getMode() == 0) {
        if (r->isTouchEnabled()) tapScreen("the reinforcement's guide");
        else if (r->slots() && r->slots()->numItem() > 0 && m_touches < 3)
            tapOn(r->slots()->getItem(0), "the material slot");
        return;
    }
    // The finished state is tested first, so the reinforce button is not pressed again after the
    // result. Before that, a running gauge holds the press back.
    if (r->isFinished()) {
        if (host && host->button(1)) tapOn(host->button(1), "クエスト (the footer's quest button)");
    } else if (touchable(r->reinforceButton()) && !r->isGaugeRunning()) {
        tapOn(r->reinforceButton(), "強化する (reinforce)");
    }
}

void TutorialRoad::materialSelect(engine::Node* screen) {
    auto* select = static_cast<N_UI::TutoMaterialSelectLayer*>(screen);
    if (select->itemView() && select->itemView()->numItem() > 0 && m_touches == 0)
        tapOn(select->itemView()->getItem(0), "the material");
}

void TutorialRoad::questArea(engine::Node* screen) {
    auto* area = static_cast<N_UI::TutoQuestAreaLayer*>(screen);
    if (area->itemView() && area->itemView()->numItem() > 0 && m_touches == 0)
        tapOn(area->itemView()->getItem(0), "the tutorial stage");
}

// The guide is followed by the layer's own count, the helper by m_touches. With the two guide taps
// counted there, values 2 and 3 leave two tries at the helper.
void TutorialRoad::helperChoice(engine::Node* screen) {
    auto* helper = static_cast<N_UI::TutoHelperLayer*>(screen);
    if (helper->touchCount() < 2) tapScreen("the helper choice's guide");
    else if (helper->itemView() && helper->itemView()->numItem() > 0 && m_touches < 4)
        tapOn(helper->itemView()->getItem(0), "the helper");
}

void TutorialRoad::departure(engine::Node* screen) {
    engine::Node* start = buttonTitled(screen, "出発");
    // Finding the button is not enough: it must also take touches, or the single tap allowed here
    // would be lost.
    if (start && touchable(start) && m_touches == 0) tapOn(start, "出発 (depart)");
}

void TutorialRoad::playerResult(engine::Node* screen) {
    auto* result = static_cast<N_UI::TutoPlayerExpLayer*>(screen);
    if (result->isTouchEnabled() && m_touches == 0) tapScreen("the player result");
}

void TutorialRoad::unitResult(engine::Node* screen) {
    auto* result = static_cast<N_UI::TutoUnitExpLayer*>(screen);
    // Up to three taps, at counts 0, 1 and 2, where the player result gets one.
    if (result->isTouchEnabled() && m_touches < 3) tapScreen("the unit result");
}

void TutorialRoad::clearReward(engine::Node* screen) {
    auto* reward = static_cast<N_UI::TutoClearRewardLayer*>(screen);
    // Back from the reveal the reward stands as a thumbnail; the touch saves and plays story 4.
    if (reward->getEntryCount() == 2 && reward->isTouchEnabled() && m_touches == 0) tapScreen("the clear reward");
}

void TutorialRoad::drawList(engine::Node* screen) {
    engine::Node* button = static_cast<N_UI::TutoGachaListScene*>(screen)->member("pBtn");
    if (m_touches == 0 && touchable(button)) tapOn(button, "the lottery (the free rare draw)");
}

void TutorialRoad::rareDraw(engine::Node* screen) {
    // The button is taken by position, not by title or name, so a button placed before it on this
    // screen would be tapped instead.
    engine::Node* button = firstButton(screen);
    if (m_touches == 0 && touchable(button)) tapOn(button, "the draw button");
}

// Serves two visits. Mode 0 leads on to the organisation; otherwise, once the reload is done,
// m_touches orders the two steps: the panel at 0, the home button at 1.
void TutorialRoad::team(engine::Node* screen) {
    auto* team = static_cast<N_UI::TutoTeamLayer*>(screen);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (team->getMode() == 0) {
        if (m_touches == 0 && team->isTouchEnabled()) tapScreen("the team panel (to the organisation)");
        return;
    }
    if (!team->isReloaded()) return;
    if (m_touches == 0 && team->isTouchEnabled()) {
        tapScreen("the team panel (the reload done)");
    } else if (m_touches == 1 && host && touchable(host->button(N_UI::BaseScene::kSceneHome))) {
        tapOn(host->button(N_UI::BaseScene::kSceneHome), "ホーム (the footer's home button)");
    }
}

// Three steps in a fixed order: the guide, the unit, the return button. The last two are keyed to
// m_touches being exactly 1 and 2, so an extra tap on this screen would make the leg skip a step
// or stall.
void TutorialRoad::teamOrganisation(engine::Node* screen) {
    auto* org = static_cast<N_UI::TutoTeamOrgLayer*>(screen);
    N_UI::ItemView* list = org->itemView();
    if (org->touchCount() == 0 && org->isTouchEnabled()) {
        tapScreen("the team organisation's guide");
    } else if (m_touches == 1 && list && list->isTouchEnabled() && list->numItem() > 0) {
        tapOn(list->getItem(0), "the unit for the fifth slot");
    } else if (m_touches == 2 && touchable(org->returnButton())) {
        tapOn(org->returnButton(), "the return button");
    }
}
