// A picture of every screen the host shows: the game's start as a returning player against the
// stand-in server (as vosk_host --returning runs it), then each screen of the host's table shown
// in the host's layer area as the host shows it, left to settle, its dialogs closed, and drawn.
#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShownScreens.h"
#include "StartupRun.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/ModalLayer.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/MissingFiles.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "picture/ScenePicture.h"
#include "server/QuestDesk.h"
#include "server/StandinServer.h"
#include "tools/OutputFile.h"

namespace {

const char* const kUsage =
    R"usage(usage: vosk_screens [--only NAME[,NAME...]] OUT_DIR
       vosk_screens --help
Draws every screen the host shows (the table of screens its tests check) as a returning
player sees it once the tutorial and its guides are done, at the device's 640x960 pixels:
the game's start against the stand-in server as `vosk_host --returning` runs it, then each
screen shown in the home screen's place as the host shows it, with its header and footer,
left to settle (its requests answered by the stand-in server), its dialogs closed.
  OUT_DIR         where the pictures go: OUT_DIR/ClassName.png per screen (MyPage.png,
                  UnitDetail.png, ...) and OUT_DIR/index.html, a page showing each picture
                  under its name (open it in a browser). OUT_DIR and the folders above it
                  are made when missing. The app's clock starts at a fixed time and its
                  random source is a fixed one: two runs give the same bytes
  --only NAMES    only the screens named (class names, comma-separated), e.g. for a quick look
  --help          print this text
)usage";

// The stand-in server's reply set of sample rows (tests/server/fixtures/screens/).
const char* const kSampleRows = "screens/";

int badUsage(const std::string& what) {
    std::fprintf(stderr, "vosk_screens: %s\n", what.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

// Frames a screen is given to settle before it counts as stuck (a minute of the app's time), and
// frames it must stay settled before it is drawn (its opening animations end within them).
constexpr int kMostFrames = 3600;
constexpr int kSettledFrames = 90;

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

std::string indexPage(const std::vector<std::string>& names) {
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<title>The screens</title>\n<style>\n"
         << "body { font-family: sans-serif; background: #222; color: #eee; }\n"
         << "figure { display: inline-block; margin: 12px; vertical-align: top; }\n"
         << "img { width: 320px; height: 480px; border: 1px solid #888; }\n"
         << "figcaption { text-align: center; margin-top: 4px; }\n</style>\n</head>\n<body>\n"
         << "<h1>The screens (" << names.size() << ")</h1>\n";
    for (const std::string& n : names) {
        const std::string name = htmlText(n);
        page << "<figure id=\"" << name << "\"><a href=\"" << name << ".png\"><img src=\"" << name
             << ".png\" alt=\"" << name << "\"></a><figcaption>" << name << "</figcaption></figure>\n";
    }
    page << "</body>\n</html>\n";
    return page.str();
}

// Closes what stands over the screens (the host's dialogs, a window over the whole scene) as a
// player who has read it closes it; true when there was one.
bool closeDialogs(N_UI::BaseScene* host) {
    bool closed = false;
    while (host->hasModalDlg()) {
        host->removeModalDlg();
        closed = true;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !scene->getChildren()) return closed;
    std::vector<ModalLayer*> windows;
    for (engine::Object* o : scene->getChildren()->objects())
        if (auto* w = dynamic_cast<ModalLayer*>(o)) windows.push_back(w);
    for (ModalLayer* w : windows) w->menuCloseCallback(nullptr);
    return closed || !windows.empty();
}

// Each screen shown, settled and drawn; 0 when every one was.
int drawScreens(const StartupRun::Arrived& app, const std::vector<shownscreens::Screen>& table,
                const std::string& dir) {
    std::vector<std::string> drawn;
    for (const shownscreens::Screen& s : table) {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        if (!host) {
            std::fprintf(stderr, "vosk_screens: the host's scene is gone before %s\n", s.name);
            return 1;
        }
        // The host is at rest between two screens: no dialog, no transition.
        closeDialogs(host);
        for (int i = 0; i < kMostFrames && host->getIsTransition(); ++i) app.frame();
        N_UI::DataLayer* screen = s.build();
        if (!screen) {
            std::fprintf(stderr, "vosk_screens: the layout of %s does not read\n", s.name);
            return 1;
        }
        if (!host->replaceAllLayers(screen, s.header, s.footer)) {
            std::fprintf(stderr, "vosk_screens: the host does not take %s\n", s.name);
            return 1;
        }
        int quiet = 0;
        for (int i = 0; i < kMostFrames && quiet < kSettledFrames; ++i) {
            if (app.stopping()) return 1;
            app.frame();
            // What a screen opens over itself as it starts (a notice, a guide) is closed, as a
            // player who has seen it closes it.
            if (closeDialogs(host)) {
                quiet = 0;
                continue;
            }
            const bool on = host->_topLayer() == screen && StartupRun::settled(screen);
            quiet = on ? quiet + 1 : 0;
        }
        if (quiet < kSettledFrames) {
            std::fprintf(stderr, "vosk_screens: %s did not settle within %d frames\n", s.name, kMostFrames);
            return 1;
        }
        const std::string path = dir + "/" + s.name + ".png";
        std::string why;
        if (!picture::ScenePicture::write(engine::Director::getInstance()->getRunningScene(), path, &why)) {
            std::fprintf(stderr, "vosk_screens: cannot draw %s: %s\n", path.c_str(), why.c_str());
            return 1;
        }
        drawn.push_back(s.name);
        std::printf("picture %s.png\n", s.name);
        engine::AutoreleasePool::current()->drain();
    }
    const std::string index = dir + "/index.html";
    std::ofstream page(index, std::ios::binary | std::ios::trunc);
    page << indexPage(drawn);
    page.close();
    if (!page) {
        std::fprintf(stderr, "vosk_screens: cannot write %s\n", index.c_str());
        return 1;
    }
    std::printf("\n%zu pictures and index.html in %s\n", drawn.size(), dir.c_str());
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
            if (i + 1 >= argc || !*argv[i + 1]) return badUsage("--only needs the names of screens");
            only = argv[++i];
            onlyGiven = true;
        } else if (arg.rfind("-", 0) == 0 && arg.size() > 1) {
            return badUsage("unknown option '" + arg + "'");
        } else if (!dir.empty()) {
            return badUsage("unexpected argument '" + arg + "' (one OUT_DIR only)");
        } else {
            dir = arg;
        }
    }
    if (dir.empty()) return badUsage("no OUT_DIR given");
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();

    std::vector<shownscreens::Screen> table = shownscreens::screens();
    if (onlyGiven) {
        std::set<std::string> known, wanted;
        for (const auto& s : table) known.insert(s.name);
        std::stringstream names(only);
        for (std::string name; std::getline(names, name, ',');) {
            if (!known.count(name)) return badUsage("--only: no screen named '" + name + "'");
            wanted.insert(name);
        }
        if (wanted.empty()) return badUsage("--only needs the names of screens");
        std::vector<shownscreens::Screen> chosen;
        for (const auto& s : table)
            if (wanted.count(s.name)) chosen.push_back(s);
        table = chosen;
    }

    const std::string problem = OutputFile::makeFolder(dir);
    if (!problem.empty()) {
        std::fprintf(stderr, "vosk_screens: cannot draw the pictures into %s: %s\n", dir.c_str(), problem.c_str());
        return 1;
    }

    StartupRun::Options options;
    options.returning = true;
    // Sample rows for the lists (the player's units and teams, accessories, friends, requests,
    // presents, help), the master rows they name among them.
    options.moreMasterRows = standin::QuestDesk::fixture(std::string(kSampleRows) + "master.sql");
    if (options.moreMasterRows.empty()) {
        std::fprintf(stderr, "vosk_screens: no master rows in %s%smaster.sql\n", standin::QuestDesk::fixtureDir().c_str(),
                     kSampleRows);
        return 1;
    }
    options.prepareServer = [](standin::StandinServer& server) { server.useReplySet(kSampleRows); };
    options.onArrival = [&](const StartupRun::Arrived& app) { return drawScreens(app, table, dir); };
    int status = 1;
    try {
        status = StartupRun().run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vosk_screens: %s\n", e.what());
        return 1;
    }
    std::fputs(engine::MissingFiles::report("vosk_screens").c_str(), stderr);
    if (StartupRun::stopSignal()) return 128 + StartupRun::stopSignal();
    return status;
}
