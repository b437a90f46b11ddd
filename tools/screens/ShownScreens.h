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
class BaseScene;
class DataLayer;
}  // namespace N_UI

namespace shownscreens {

// What the tool drawing the table lends an entry that brings its screen up as the game does.
struct Steps {
    // Lets s seconds of the app run, the answers coming in.
    std::function<void(float)> pass;
    // Lets the app run until done() holds (at most a minute of its time); false when it did not.
    std::function<bool(const std::function<bool()>&)> until;
    // The stand-in server's next answer to func is {"result":"OK","data": data}.
    std::function<void(const std::string& func, const std::string& data)> answerNext;
};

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
    // How the game brings it up, when that is not the push of build's screen: from the screen
    // below it (its opener, shown and settled first) by a tap where the opener draws its button or
    // row, or by the opener's own call with the data it hands; the screen shown, null when none came.
    std::function<N_UI::DataLayer*(const Steps&)> reach = nullptr;
    // Whether it is up as a player looks at it (it takes touches once its counts, reveals and
    // entrance timelines are over); null: once it has settled.
    std::function<bool(N_UI::DataLayer*)> ready = nullptr;
};

std::vector<Screen> screens();

// A dialog the host holds above both bars, opened as the game opens it.
struct Dialog {
    const char* name;
    // Loads it as its opener does and hands it to the host's dialog holder; null when it cannot.
    std::function<engine::Node*()> open;
    // The screen entry it is opened over, pushed first (null: it is opened alone).
    const char* over = nullptr;
    // As the game brings it up over that screen (a tap where the screen draws what opens it, the
    // answer it waits for); the dialog shown, null when none came. Null: open() does.
    std::function<engine::Node*(const Steps&)> reach = nullptr;
};

// A player's tap at the middle of node as it is drawn; false when it is not on the window.
bool tap(engine::Node* node);
// The first button below root (root itself included) titled title.
engine::Node* titled(engine::Node* root, const std::string& title);
// The first node below root (root itself included) that its layout names member, shown or not.
engine::Node* named(engine::Node* root, const std::string& member);
// Closes what a screen opened over itself as a player who has read it closes it: the news window
// and the login's dialogs by their own buttons (what follows them then comes), any other by the
// host; true when there was one.
bool closeAsAPlayer(N_UI::BaseScene* host);

// Every dialog class the host holds is here, but these, looked at elsewhere or never held by it:
// WebWin and the first-visit notes of other screens are looked at as their screens open them
// ("MyPage > WebWin"); VillageUnlockDlg is a part of PlayerExp's layout, LoginDlgView and the
// level-up dialog's top and under parts lie inside LoginDlg and VillageLvUpConfirmDlg;
// QuestGiveUP, Continue, BattleResultLayer and ModalDlg::showBattle belong to the battle's scene,
// which shows no bars and is not the host; the mission, friend and player details are screens of
// the table. QuestStageDetailDlg opens on its stage list's row-button action, yet the rows
// (QuestAreaItem) carry no button: it is opened here as that action opens it.
std::vector<Dialog> dialogs();

// The app's time at the start of each screen's picture (epoch seconds): an hour past the start.
constexpr long long kEntryTime = 1767236400;
// The stamp of the sample player's arena stamina: 80 minutes before, one point regained.
constexpr long long kArenaStamp = kEntryTime - 4800;
// Keeps the player's tutorial progress as the start left it (a returning player's: finished);
// gives it back, whatever checkpoint a tutorial screen's entry put the player at.
void keepTutorial();
void restoreTutorial();
// The screen takes touches (its counts and reveals are over).
bool takesTouches(N_UI::DataLayer* screen);

// Drops the models the table's screens read (before a stage and after it).
void dropModels();
// Drops the item readers the table's lists keep.
void releaseReaders();
// SQL statements giving the lists the master rows they read (units, accessories, recipes and
// their materials, help pages, quests, events, arena titles, banners, lotteries, springs), as the
// master database holds them, and the player's property row; so each list shows cells and most
// scroll. The player's own rows come from the stand-in server (loadThePlayer, and the requests of
// the screens on the way, as the events of the map's event button).
const char* sampleRows();
// The server's answers ("data" of each function): what the stand-in server holds of the sample
// world beside the player's header (the units, decks, accessories and materials, the village, the
// quests and events opened, the guides seen, the login, the badges and missions, the friends, the helpers,
// the lottery's rates, the medal offers, the ranking, the presents).
std::vector<std::pair<std::string, std::string>> sampleAnswers();
// The player's own rows as the start loads them after its login: each start-up controller asks
// the server for its list, one after another, and stores the answer (what a picture before changed
// goes); false when one does not answer. steps.until lets the app run.
bool loadThePlayer(const Steps& steps);
// The sample rows, and the statements emptying first each table they fill, so that the rows stand
// in place of what the start loaded into those tables.
struct SampleRowsInPlace {
    std::string wipe, rows;
};
SampleRowsInPlace sampleRowsInPlace();

}  // namespace shownscreens
