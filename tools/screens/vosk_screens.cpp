// A picture of every screen and dialog the host shows: the game's start as a returning player
// against the stand-in server (as vosk_host --returning runs it, the server holding the sample
// player, whose own rows the app loads by its requests as the start does), the table's master
// rows given to the app, then each screen of the host's table opened as the game opens it, left
// to settle, its dialogs closed, and drawn once it takes touches; then each dialog of the table
// opened over its screen as the game opens it, and drawn. Each picture starts from a new host
// scene on the home screen, the player's rows loaded afresh, the same whatever was drawn before.
#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShownScreens.h"
#include "DrawnPicture.h"
#include "StartupRun.h"
#include "services/DataManager.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/ModalLayer.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/device/MissingFiles.h"
#include "engine/device/UnusableFiles.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/Model.h"
#include "server/SamplePlayer.h"
#include "server/ScriptedAnswer.h"
#include "server/StandinServer.h"
#include "tools/InputFile.h"
#include "tools/OutputFile.h"

namespace {

const char* const kUsage =
    R"usage(usage: vosk_screens [--only NAME[,NAME...]] OUT_DIR
       vosk_screens --help
Draws every screen and every dialog the host shows (the table of them its tests check) as a
returning player sees them once the tutorial and its guides are done (the tutorial's own screens
as its player sees them at the checkpoint each belongs to), at the device's 640x960 pixels: the
game's start against the stand-in server as `vosk_host --returning` runs it (the server holding
the sample player, the table's master rows given to the app), then each screen
opened as the game opens it (by its opener's tap or call, over the screen that opens it), with
its header and footer, left to settle (its requests answered by the stand-in server), its dialogs
closed as a player closes them, drawn once it takes touches; then each dialog, opened as the game
opens it over the screen the table opens it on (the home screen when it names none). Each
picture starts from the home screen afresh, so that it is the same drawn alone.
  OUT_DIR         where the pictures go: OUT_DIR/NAME.png per screen and per dialog, named by
                  its class or its entry in the table, spaces as '_' (MyPage.png,
                  UnitDetail.png, StaminaWarnDlg.png, ModalDlg_with_two_buttons.png, ...),
                  each with what it draws beside it (NAME.json, its drawn nodes), and
                  OUT_DIR/index.html, a page showing each picture under its name (open it in a
                  browser). OUT_DIR and the folders above it are made when missing; a run
                  that fails removes what it made (a folder it made, else the files it
                  wrote), and a damaged picture the screens use fails it. The app's
                  clock starts at a fixed time and its random source is a fixed one: two runs
                  give the same bytes
  --only NAMES    only the screens and dialogs named (comma-separated, as above or as their
                  file names without .png), e.g. for a quick look
  --help          print this text
)usage";

int badUsage(const std::string& what) {
    std::fprintf(stderr, "vosk_screens: %s\n", what.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

// Frames a screen is given to settle before it counts as stuck (a minute of the app's time), and
// frames it must stay settled before it is drawn (its opening animations end within them).
constexpr int kMostFrames = 3600;
constexpr int kSettledFrames = 90;
// Frames a dialog is given past its opening before it is drawn.
constexpr int kDialogFrames = 30;
// The settings key of the key the server gives the session.
constexpr const char* kSessionKey = "PrivateKey";

std::string htmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// The picture's file name, without ".png": the entry's name, spaces as '_'.
std::string fileStem(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c == ' ') c = '_';
    return out;
}

void figures(std::ostringstream& page, const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        const std::string name = htmlText(n), file = htmlText(fileStem(n)) + ".png";
        page << "<figure id=\"" << htmlText(fileStem(n)) << "\"><a href=\"" << file << "\"><img src=\"" << file
             << "\" alt=\"" << name << "\"></a><figcaption>" << name << "</figcaption></figure>\n";
    }
}

std::string indexPage(const std::vector<std::string>& screens, const std::vector<std::string>& dialogs) {
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<title>The screens</title>\n<style>\n"
         << "body { font-family: sans-serif; background: #222; color: #eee; }\n"
         << "figure { display: inline-block; margin: 12px; vertical-align: top; }\n"
         << "img { width: 320px; height: 480px; border: 1px solid #888; }\n"
         << "figcaption { text-align: center; margin-top: 4px; }\n</style>\n</head>\n<body>\n"
         << "<h1>The screens (" << screens.size() << ")</h1>\n";
    figures(page, screens);
    page << "<h1>The dialogs (" << dialogs.size() << ")</h1>\n";
    figures(page, dialogs);
    page << "</body>\n</html>\n";
    return page.str();
}

// The tables' rows in the app's database in place of what the start loaded into those tables,
// the models read afresh from them.
bool giveSampleRows() {
    const shownscreens::SampleRowsInPlace sample = shownscreens::sampleRowsInPlace();
    DataManager* db = DataManager::getInstance();
    if (db->remove(sample.wipe.c_str()) != 0 || db->insert(sample.rows.c_str()) != 0) {
        std::fprintf(stderr, "vosk_screens: the table's sample rows do not go into the app's database\n");
        return false;
    }
    shownscreens::releaseReaders();
    return true;
}

class Drawing {
public:
    // Each file it writes goes into written.
    Drawing(const StartupRun::Arrived& app, const std::vector<shownscreens::Screen>& all, const std::string& dir,
            std::vector<std::string>& written)
        : m_app(app), m_all(all), m_dir(dir), m_written(written) {}

    // What each entry starts from, whatever was drawn before it: the sample rows afresh, the
    // player's own rows and user base loaded from the server as the start loads them (what a
    // quest's answer or a purchase changed goes), the app's settings as the start left them, the
    // app's clock at one time, the home's tab lit, the bars taking touches.
    // Each starts from a new host scene on the home screen, settled, as after the start.
    bool begin() {
        N_UI::BaseScene* host = atRest("the next entry");
        if (!host || !giveSampleRows() || !restoreSettings()) return false;
        if (!shownscreens::loadThePlayer(steps())) {
            std::fprintf(stderr, "vosk_screens: the player's data does not load from the stand-in server\n");
            return false;
        }
        shownscreens::restoreTutorial();
        m_app.setTime(shownscreens::kEntryTime);
        N_UI::BaseScene::replaceScene(N_UI::BaseScene::kSceneHome, 0, true, true);
        N_UI::DataLayer* home = nullptr;
        for (int i = 0; i < kMostFrames && !home && !m_app.stopping(); ++i) {
            m_app.frame();
            N_UI::BaseScene* now = N_UI::BaseScene::get();
            if (now && now != host && !now->getIsTransition()) home = now->_topLayer();
        }
        if (!home) {
            std::fprintf(stderr, "vosk_screens: the home screen does not come back between two entries\n");
            return false;
        }
        // What a player picked on the entry before (the evolution's base unit, kept by the unit
        // box's model while any screen holds it) is not picked on this one.
        for (Model* model : Model::pool()) model->setSelectedItem(nullptr);
        return settle(home, "the home between two entries", shownscreens::takesTouches);
    }

    // The start's home as a player finishes it: its news window closed by its close button, the
    // login's dialogs by theirs, its badges in.
    bool finishStart() {
        N_UI::BaseScene* host = atRest("the start's home");
        N_UI::DataLayer* home = host ? host->_topLayer() : nullptr;
        if (!home || !settle(home, "the start's home", shownscreens::takesTouches)) return false;
        shownscreens::keepTutorial();
        // The home once at the entries' time, so that its login there (the time since the start's
        // is past its interval) is behind the first entry as it is behind every other.
        if (!begin()) return false;
        keepSettings();
        return true;
    }

    // The table's screen entry, shown as the table shows it (over its opener when it has one),
    // settled, what opened over it closed; null (said why) when it cannot be.
    N_UI::DataLayer* show(const shownscreens::Screen& s, bool onTop = false) {
        N_UI::BaseScene* host = atRest(s.name);
        if (!host) return nullptr;
        if (s.opener && !onTop) {
            const shownscreens::Screen* opener = entry(s.opener);
            if (!opener || !show(*opener)) return nullptr;
            return show(s, true);
        }
        N_UI::DataLayer* screen = nullptr;
        if (s.reach) {
            screen = s.reach(steps());
            if (!screen) {
                std::fprintf(stderr, "vosk_screens: %s does not come up as the game brings it up\n", s.name);
                return nullptr;
            }
        } else {
            // A screen that replaces the others is built as the footer builds it, at the device's
            // factor; one pushed over its opener at the factor its opener left in force.
            if (!onTop) engine::Director::getInstance()->setContentScaleFactor(N_UI::BaseScene::deviceScaleFactor());
            screen = s.build();
            if (!screen) {
                std::fprintf(stderr, "vosk_screens: the layout of %s does not read\n", s.name);
                return nullptr;
            }
            if (s.prepare) s.prepare(screen);
            const bool taken = onTop ? host->pushLayer(screen, s.header, s.footer)
                                     : host->replaceAllLayers(screen, s.header, s.footer);
            if (!taken) {
                std::fprintf(stderr, "vosk_screens: the host does not take %s\n", s.name);
                return nullptr;
            }
        }
        if (!settle(screen, s.name, s.ready)) return nullptr;
        if (s.play) {
            s.play(screen, [this](float seconds) { pass(seconds); });
            if (!settle(screen, s.name, s.ready)) return nullptr;
        }
        return screen;
    }

    bool drawScreen(const shownscreens::Screen& s) {
        if (!begin() || !show(s)) return false;
        return draw(s.name, "screen");
    }

    // The dialog opened over its screen as the table opens it, left to settle, drawn, closed.
    bool drawDialog(const shownscreens::Dialog& d) {
        const shownscreens::Screen* under = entry(d.over ? d.over : "MyPage");
        if (!under || !begin() || !show(*under)) return false;
        engine::Node* dialog = d.reach ? d.reach(steps()) : d.open();
        if (!dialog) {
            std::fprintf(stderr, "vosk_screens: %s does not open\n", d.name);
            return false;
        }
        dialog->retain();
        // Its opening ("Intro") ends before it is drawn; half a second on, it is drawn, so that a
        // dialog that closes itself after a second (the village's harvest) is drawn while it shows.
        auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(dialog->getUserObject());
        const auto opening = [manager] {
            return manager && manager->getRunningSequenceName() &&
                   std::string(manager->getRunningSequenceName()) == "Intro";
        };
        for (int i = 0; i < kMostFrames && !m_app.stopping() && (i < kDialogFrames || opening()); ++i)
            m_app.frame();
        if (!dialog->getParent()) {
            std::fprintf(stderr, "vosk_screens: %s closed before it was drawn\n", d.name);
            dialog->release();
            return false;
        }
        const bool drawn = !m_app.stopping() && draw(d.name, "dialog");
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        if (host && dialog->getParent() == host->getDialogHolder()) host->removeModalDlg(dialog);
        else if (dialog->getParent()) dialog->removeFromParentAndCleanup(true);
        dialog->release();
        return drawn;
    }

private:
    void pass(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f) && !m_app.stopping(); ++i) m_app.frame();
    }

    shownscreens::Steps steps() {
        shownscreens::Steps steps;
        steps.pass = [this](float seconds) { pass(seconds); };
        steps.until = [this](const std::function<bool()>& done) {
            for (int i = 0; i < kMostFrames && !m_app.stopping(); ++i) {
                if (done()) return true;
                m_app.frame();
            }
            return done();
        };
        steps.answerNext = [this](const std::string& func, const std::string& data) {
            m_app.server.script(func, standin::ScriptedAnswer::raw("{\"result\":\"OK\",\"data\":" + data + "}"));
        };
        return steps;
    }

    const shownscreens::Screen* entry(const char* name) const {
        for (const shownscreens::Screen& e : m_all)
            if (name == std::string(e.name)) return &e;
        std::fprintf(stderr, "vosk_screens: the table names %s, which is not among its screens\n", name);
        return nullptr;
    }

    // The host at rest between two screens: no dialog, no transition.
    N_UI::BaseScene* atRest(const char* name) {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        for (int i = 0; i < kMostFrames && host && (host->getIsTransition() || shownscreens::closeAsAPlayer(host)); ++i) {
            m_app.frame();
            host = N_UI::BaseScene::get();
        }
        if (!host) std::fprintf(stderr, "vosk_screens: the host's scene is gone before %s\n", name);
        return host;
    }

    // Up, settled and ready for kSettledFrames frames in a row (the host may be a new one: the
    // results come in a new host scene).
    bool settle(N_UI::DataLayer* screen, const char* name, const std::function<bool(N_UI::DataLayer*)>& ready) {
        int quiet = 0;
        for (int i = 0; i < kMostFrames && quiet < kSettledFrames; ++i) {
            if (m_app.stopping()) return false;
            m_app.frame();
            N_UI::BaseScene* host = N_UI::BaseScene::get();
            if (!host) continue;
            // What a screen opens over itself as it starts (a notice, a guide) is closed, as a
            // player who has seen it closes it.
            if (shownscreens::closeAsAPlayer(host)) {
                quiet = 0;
                continue;
            }
            const bool on = !host->getIsTransition() && host->_topLayer() == screen &&
                            StartupRun::settled(screen) && (!ready || ready(screen));
            quiet = on ? quiet + 1 : 0;
        }
        if (quiet < kSettledFrames) {
            std::fprintf(stderr, "vosk_screens: %s did not settle within %d frames\n", name, kMostFrames);
            return false;
        }
        return true;
    }

    // NAME.png and, beside it, what it draws (NAME.json).
    bool draw(const std::string& name, const char* kind) {
        const std::string file = fileStem(name) + ".png", path = m_dir + "/" + file;
        // A file the screen could not use (named after the run) would leave it drawn without it.
        if (engine::UnusableFiles::count() > 0) {
            std::fprintf(stderr, "vosk_screens: %s is not drawn: a file it read could not be used\n", name.c_str());
            return false;
        }
        // Noted first, so that a write that fails half-way is taken back too.
        m_written.push_back(path);
        m_written.push_back(m_dir + "/" + fileStem(name) + ".json");
        std::string why;
        if (!DrawnPicture::write(m_dir, fileStem(name), kind, &why)) {
            std::fprintf(stderr, "vosk_screens: cannot draw %s: %s\n", InputFile::pathText(path).c_str(), why.c_str());
            return false;
        }
        std::printf("picture %s\n", file.c_str());
        engine::AutoreleasePool::current()->drain();
        return true;
    }

    // The app's settings as the entries start from them (the first visits' notes each screen
    // shows once, a list's order a player chose): kept once the start is over, put back before
    // each entry.
    void keepSettings() {
        std::ifstream in(engine::UserDefault::getXMLFilePath(), std::ios::binary);
        m_settingsKept = true;
        m_settingsThere = static_cast<bool>(in);
        m_settings.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool restoreSettings() {
        if (!m_settingsKept) return true;
        // The session's key follows the server, which each answer may renew: it stays.
        const std::string sessionKey = engine::UserDefault::getInstance()->getStringForKey(kSessionKey);
        const std::string path = engine::UserDefault::getXMLFilePath();
        if (m_settingsThere) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << m_settings;
            if (!out.flush()) {
                std::fprintf(stderr, "vosk_screens: cannot put the app's settings back in %s\n",
                             InputFile::pathText(path).c_str());
                return false;
            }
        } else {
            std::remove(path.c_str());
        }
        // Read afresh from the file by the next use.
        engine::UserDefault::purgeSharedUserDefault();
        if (!sessionKey.empty()) engine::UserDefault::getInstance()->setStringForKey(kSessionKey, sessionKey);
        return true;
    }

    const StartupRun::Arrived& m_app;
    const std::vector<shownscreens::Screen>& m_all;
    const std::string m_dir;
    std::vector<std::string>& m_written;
    bool m_settingsKept = false;
    bool m_settingsThere = false;
    std::string m_settings;
};

// Each chosen screen and dialog drawn, then the page; 0 when every one was.
// Each file written goes into written.
int drawAll(const StartupRun::Arrived& app, const std::set<std::string>& wanted, const std::string& dir,
            std::vector<std::string>& written) {
    if (!giveSampleRows()) return 1;
    const std::vector<shownscreens::Screen> all = shownscreens::screens();
    Drawing drawing(app, all, dir, written);
    if (!drawing.finishStart()) return 1;
    const auto chosen = [&wanted](const std::string& name) { return wanted.empty() || wanted.count(name) > 0; };
    std::vector<std::string> screens, dialogs;
    for (const shownscreens::Screen& s : all) {
        if (!chosen(s.name)) continue;
        if (!drawing.drawScreen(s)) return 1;
        screens.push_back(s.name);
    }
    for (const shownscreens::Dialog& d : shownscreens::dialogs()) {
        if (!chosen(d.name)) continue;
        if (!drawing.drawDialog(d)) return 1;
        dialogs.push_back(d.name);
    }
    const std::string index = dir + "/index.html";
    written.push_back(index);
    std::ofstream page(index, std::ios::binary | std::ios::trunc);
    page << indexPage(screens, dialogs);
    page.close();
    if (!page) {
        std::fprintf(stderr, "vosk_screens: cannot write %s\n", InputFile::pathText(index).c_str());
        return 1;
    }
    std::printf("\n%zu pictures of screens, %zu of dialogs and index.html in %s\n", screens.size(), dialogs.size(),
                InputFile::pathText(dir).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::string only;
    bool onlyGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--only") {
            if (i + 1 >= argc || !*argv[i + 1]) return badUsage("--only needs the names of screens or dialogs");
            only = argv[++i];
            onlyGiven = true;
        } else if (arg.rfind("-", 0) == 0 && arg.size() > 1) {
            return badUsage("unknown option " + InputFile::quoted(arg));
        } else if (!dir.empty()) {
            return badUsage("unexpected argument " + InputFile::quoted(arg) + " (one OUT_DIR only)");
        } else {
            dir = arg;
        }
    }
    if (dir.empty()) return badUsage("no OUT_DIR given");
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();

    // The table's entries by their names and their file names.
    std::map<std::string, std::string> known;
    for (const auto& s : shownscreens::screens()) known[s.name] = known[fileStem(s.name)] = s.name;
    for (const auto& d : shownscreens::dialogs()) known[d.name] = known[fileStem(d.name)] = d.name;
    std::set<std::string> wanted;
    if (onlyGiven) {
        std::stringstream names(only);
        for (std::string name; std::getline(names, name, ',');) {
            const auto it = known.find(name);
            if (it == known.end()) return badUsage("--only: no screen or dialog named " + InputFile::quoted(name));
            wanted.insert(it->second);
        }
        if (wanted.empty()) return badUsage("--only needs the names of screens or dialogs");
    }

    // What a failed run made is taken back: the folder when it made it, else the files it wrote.
    std::string madeFolder;
    std::vector<std::string> written;
    const std::string problem = OutputFile::makeFolder(dir, &madeFolder);
    if (!problem.empty()) {
        std::fprintf(stderr, "vosk_screens: cannot draw the pictures into %s: %s\n", InputFile::pathText(dir).c_str(),
                     InputFile::pathText(problem).c_str());
        return 1;
    }
    const auto takeBack = [&] {
        if (madeFolder.empty() && written.empty()) return;
        OutputFile::takeBack(madeFolder, written);
        std::fprintf(stderr, "vosk_screens: the run failed: %s\n",
                     madeFolder.empty() ? ("what it wrote in " + InputFile::pathText(dir) + " is removed").c_str()
                                        : ("the folder it made, " + InputFile::pathText(madeFolder) + ", is removed").c_str());
    };

    StartupRun::Options options;
    options.returning = true;
    options.program = "vosk_screens";
    // The server holds the sample player: the app learns it through its own requests.
    options.prepareServer = [](standin::StandinServer& server) {
        standin::SamplePlayer::serve(server, shownscreens::kArenaStamp, shownscreens::sampleAnswers());
    };
    options.onArrival = [&](const StartupRun::Arrived& app) { return drawAll(app, wanted, dir, written); };
    int status = 1;
    try {
        status = StartupRun().run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vosk_screens: %s\n", e.what());
        takeBack();
        return 1;
    }
    std::fputs(engine::MissingFiles::report("vosk_screens").c_str(), stderr);
    std::fputs(engine::UnusableFiles::report("vosk_screens").c_str(), stderr);
    if (engine::UnusableFiles::count() > 0 && status == 0) status = 1;
    if (status != 0 || StartupRun::stopSignal()) takeBack();
    if (StartupRun::stopSignal()) return 128 + StartupRun::stopSignal();
    return status;
}
