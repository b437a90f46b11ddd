#pragma once
// What the host shows a player, as a table: the screens it stacks in its layer area with a bar
// shown, each with the record the host reads it by (its descriptor's bars) and whether it lifts
// itself above the bars while shown, and the dialogs it holds above both bars, each opened as its
// opener does; with the models they read and sample rows for their lists. Left out: cells and
// overlay parts (they show inside these) and the full-screen screens (their area shows no bar).
// The check of what a player sees reads it; vosk_screens draws it.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace N_UI {
class DataLayer;
}  // namespace N_UI

namespace shownscreens {

struct Screen {
    const char* name;
    bool header;
    bool footer;
    // The screen raises the host's layer area over both bars while it is shown.
    bool overBars;
    std::function<N_UI::DataLayer*()> build;
    // Members holding pages parked off the window until a swipe brings them in.
    std::set<std::string> offPages;
    // What its opener gives it before the push (empty when nothing).
    std::function<void(N_UI::DataLayer*)> prepare;
    // The entry of the screen that opens it, pushed beneath it first as the game stacks them (its
    // dialogs closed unlooked); null when its list needs no screen below it.
    const char* opener = nullptr;
    // What the player does once it is up and settled before its list fills (the shake of the
    // nearby search); pass(s) lets s seconds run with the answers coming in.
    std::function<void(N_UI::DataLayer*, const std::function<void(float)>& pass)> play;
};

std::vector<Screen> screens();

// A dialog the host holds above both bars, opened as the game opens it.
struct Dialog {
    const char* name;
    // Loads it as its opener does and hands it to the host's dialog holder; null when it cannot.
    std::function<engine::Node*()> open;
    // The screen entry it is opened over, pushed first (null: it is opened alone).
    const char* over = nullptr;
};

// Every dialog class the host holds is here, but these, looked at elsewhere or never held by it:
// WebWin and the first-visit notes of other screens are looked at as their screens open them
// ("MyPage > WebWin"); VillageUnlockDlg is a part of PlayerExp's layout, LoginDlgView and the
// level-up dialog's top and under parts lie inside LoginDlg and VillageLvUpConfirmDlg;
// QuestGiveUP, Continue, BattleResultLayer and ModalDlg::showBattle belong to the battle's scene,
// which shows no bars and is not the host; the mission, friend and player details are screens of
// the table. QuestStageDetailDlg opens on its stage list's row-button action, yet the rows
// (QuestAreaItem) carry no button: it is opened here as that action opens it.
std::vector<Dialog> dialogs();

// Drops the models the table's screens read (before a stage and after it).
void dropModels();
// Drops the item readers the table's lists keep.
void releaseReaders();
// SQL statements giving the lists rows (units, decks, accessories, recipes and their materials,
// help pages, quests, events, friends, arena titles, banners, lotteries), so each list shows cells
// and most scroll.
const char* sampleRows();
// The server's answers ("data" of each function) giving the lists fed from it rows.
std::vector<std::pair<std::string, std::string>> sampleAnswers();
// SQL statements marking every guide done, for the screens as a returning player sees them (the
// check looks at them with their guides up, as on a first visit).
const char* guidesDone();

}  // namespace shownscreens
