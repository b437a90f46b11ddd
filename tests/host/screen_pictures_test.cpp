// The pictures of the screens: vosk_screens draws every screen and dialog of the host's table into
// a folder, each under its name in the table, with a page showing them all; vosk_host --pictures draws each screen
// its road settles on. Each picture is a PNG at the device's 640x960 pixels, two runs give the same
// bytes, and a folder that cannot take them is refused before anything is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ShownScreens.h"
#include "host/HostOutput.h"
#include "picture/DrawnNodes.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "support/ZipContents.h"

using testsupport::ProgramRun;

namespace {

std::string screens() { return testsupport::builtPath("tools/vosk_screens"); }

// The file names in a folder, sorted.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) names.insert(e.path().filename().string());
    return names;
}

// A PNG's width and height from its header, or what is wrong with it.
std::string pngSize(const std::string& bytes) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.compare(0, 8, kSignature) != 0) return "no PNG signature";
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return "no IHDR first";
    auto be = [&](size_t at) {
        return (static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3]));
    };
    return std::to_string(be(16)) + "x" + std::to_string(be(20));
}

bool isPicture(const std::string& n) { return n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0; }

// Two folders hold the same files with the same bytes, each a 640x960 PNG but the page.
void expectAlikePictures(const std::string& a, const std::string& b) {
    const std::set<std::string> names = filesIn(a);
    EXPECT_EQ(names, filesIn(b));
    std::string apart, sizes;
    for (const std::string& n : names) {
        const std::string bytes = testsupport::readFile(a + "/" + n);
        if (bytes != testsupport::readFile(b + "/" + n)) apart += " " + n;
        if (isPicture(n)) {
            const std::string size = pngSize(bytes);
            if (size != "640x960") sizes += " " + n + " (" + size + ")";
        }
    }
    EXPECT_EQ("", apart) << "the two runs drew these apart";
    EXPECT_EQ("", sizes) << "pictures not a 640x960 PNG";
}

// The text a picture's drawn nodes show for a header member, or "(not drawn)".
std::string headerText(const std::string& json, const std::string& member) {
    picture::DrawnNodes drawn;
    std::string why;
    if (!picture::DrawnNodes::parse(testsupport::readFile(json), &drawn, &why)) return "(unreadable: " + why + ")";
    for (const picture::DrawnNodes::Node& n : drawn.nodes)
        if (n.in == "header" && n.member == member) return n.text;
    return "(not drawn)";
}

}  // namespace

// A dialog's file is its entry's name, spaces as '_'.
std::string fileOf(const std::string& name, const char* extension = ".png") {
    std::string out = name;
    for (char& c : out)
        if (c == ' ') c = '_';
    return out + extension;
}

TEST(ScreenPictures, EveryScreenAndDialogOfTheTableIsDrawnUnderItsNameAlikeInTwoRuns) {
    testsupport::TempDir tmp;
    // Folders that are not there yet, one below another.
    const std::string first = tmp.path() + "/one/pictures", second = tmp.path() + "/two/pictures";
    auto runA = std::async(std::launch::async, [&] { return ProgramRun::shell(screens() + " " + first); });
    auto runB = std::async(std::launch::async, [&] { return ProgramRun::shell(screens() + " " + second + "/"); });
    // A picture does not hang on what was drawn before it: drawn alone or with others, it has the
    // bytes of the full run's. The first picture of a run (the home's login at the entries' time
    // before it), the unit the evolution's base picker leaves picked (the reinforcement and its
    // dialogs, the material picker), the book's rows a quest's result adds, the arena's tab lit
    // by the village before it, the results in a host scene of their own, a dialog the shop opens,
    // the home's login dialogs, the first-visit note of the sale under its dialogs, screens and
    // dialogs each drawn apart once, the tutorial's screens at their checkpoints and the returning
    // player's screen after them.
    const std::vector<std::string> alone = {
        "FliFliLayer,UnitBookLayer",
        "ColosseumTeam,ColosseumTop,FriendAppli,HelperLayer,MaterialSelect,OpponentSelect,Option,OtherScene,"
        "PlayerDetaileLayer,PlayerExp,ReinforceScene,ReinforceScene_with_its_base,StaminaRecoverLayer,StartConf,"
        "SupportLayer,TeamOrg2,UnitExp_of_a_lost_quest,LoginDlg_of_helpers,SubQuestDlg,UnitWarnDlg,UnitWarnDlg2,"
        "UnitCachingDlg,OrderDlg,StoneDetailDlg",
        // The tutorial's checkpoints, each given back before the next picture.
        "TutoClearRewardLayer,TutoTeamOrgLayer,UnitBookLayer"};
    std::vector<std::future<ProgramRun>> aloneRuns;
    for (size_t i = 0; i < alone.size(); ++i)
        aloneRuns.push_back(std::async(std::launch::async, [&, i] {
            return ProgramRun::shell(screens() + " --only '" + alone[i] + "' " + tmp.path() + "/only" + std::to_string(i));
        }));
    const ProgramRun a = runA.get(), b = runB.get();
    ASSERT_EQ(0, a.exitCode) << a.err;
    ASSERT_EQ(0, b.exitCode) << b.err;
    // Every picture, sheet, font and animation a screen asks for is there: the tool names each one
    // missing ("vosk_screens: no file ...", "... no frame ...").
    EXPECT_EQ(std::string::npos, a.err.find("vosk_screens: no ")) << a.err;

    std::set<std::string> expected = {"index.html"};
    // Each picture with what it draws beside it.
    for (const shownscreens::Screen& s : shownscreens::screens())
        for (const char* extension : {".png", ".json"}) expected.insert(fileOf(s.name, extension));
    const size_t screenFiles = expected.size();
    for (const shownscreens::Dialog& d : shownscreens::dialogs())
        for (const char* extension : {".png", ".json"}) expected.insert(fileOf(d.name, extension));
    EXPECT_GT(screenFiles, 160u);
    EXPECT_EQ(screenFiles + 2 * shownscreens::dialogs().size(), expected.size()) << "two entries share a file name";
    EXPECT_EQ(expected, filesIn(first));
    expectAlikePictures(first, second);

    for (size_t i = 0; i < alone.size(); ++i) {
        SCOPED_TRACE("--only " + alone[i]);
        const ProgramRun run = aloneRuns[i].get();
        ASSERT_EQ(0, run.exitCode) << run.err;
        const std::string only = tmp.path() + "/only" + std::to_string(i);
        std::string apart;
        for (const std::string& n : filesIn(only))
            if (n != "index.html" && testsupport::readFile(only + "/" + n) != testsupport::readFile(first + "/" + n))
                apart += " " + n;
        EXPECT_EQ("", apart) << "drawn alone these differ from the full run's";
        const size_t named = static_cast<size_t>(std::count(alone[i].begin(), alone[i].end(), ',')) + 1;
        EXPECT_EQ(2 * named + 1, filesIn(only).size()) << "each picture, its drawn-node file and the page";
    }

    // The page shows each picture under its name.
    const std::string page = testsupport::readFile(first + "/index.html");
    for (const char* name : {"MyPage", "UnitDetail", "TutoTeamLayer", "VillageScene", "StaminaWarnDlg"})
        EXPECT_NE(std::string::npos, page.find(std::string("<img src=\"") + name + ".png\" alt=\"" + name +
                                               "\"></a><figcaption>" + name + "</figcaption>"))
            << name;
    EXPECT_NE(std::string::npos, page.find("<img src=\"ModalDlg_with_two_buttons.png\" alt=\"ModalDlg with two "
                                           "buttons\"></a><figcaption>ModalDlg with two buttons</figcaption>"));
    // What each draws names it, says whether it is a screen or a dialog and which bars show.
    EXPECT_EQ(0u, testsupport::readFile(first + "/MyPage.json")
                      .rfind("{\"name\": \"MyPage\", \"kind\": \"screen\", \"header\": true, \"footer\": true, \"nodes\": [\n", 0));
    const std::string dialog = testsupport::readFile(first + "/StaminaWarnDlg.json");
    EXPECT_EQ(0u, dialog.rfind("{\"name\": \"StaminaWarnDlg\", \"kind\": \"dialog\", ", 0)) << dialog.substr(0, 80);
    EXPECT_NE(std::string::npos, dialog.find("\"in\": \"dialog\""));
}

TEST(ScreenPictures, OnlyTheScreensAndDialogsNamedAreDrawnAndAnUnknownNameIsRefused) {
    testsupport::TempDir tmp;
    // A dialog by its entry's name or by its file's; one opened over a screen of the table.
    const ProgramRun run = ProgramRun::shell(screens() + " --only 'UnitDetail,MyPage,StaminaWarnDlg,ModalDlg with a "
                                                        "title,ModalDlg_grey,UnitInfo' " + tmp.path() + "/p");
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ((std::set<std::string>{"MyPage.png", "UnitDetail.png", "StaminaWarnDlg.png", "ModalDlg_with_a_title.png",
                                     "ModalDlg_grey.png", "UnitInfo.png", "MyPage.json", "UnitDetail.json",
                                     "StaminaWarnDlg.json", "ModalDlg_with_a_title.json", "ModalDlg_grey.json",
                                     "UnitInfo.json", "index.html"}),
              filesIn(tmp.path() + "/p"));

    const ProgramRun bad = ProgramRun::shell(screens() + " --only MyPage,NoSuchLayer " + tmp.path() + "/q");
    EXPECT_EQ(2, bad.exitCode);
    EXPECT_EQ(0u, bad.err.rfind("vosk_screens: --only: no screen or dialog named 'NoSuchLayer'\nusage: ", 0)) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(tmp.path() + "/q"));
}

TEST(ScreenPictures, TheScreensToolAnswersHelpAndNamesAnUnknownOption) {
    testsupport::expectHelpAndBadOption(screens(), "vosk_screens");
    const ProgramRun none = ProgramRun::shell(screens());
    EXPECT_EQ(2, none.exitCode);
    EXPECT_EQ(0u, none.err.rfind("vosk_screens: no OUT_DIR given\nusage: ", 0)) << none.err;
}

TEST(ScreenPictures, TheReturningStartIsDrawnAtEachScreenItSettlesOnAlikeInTwoRuns) {
    testsupport::TempDir tmp;
    const std::string first = tmp.path() + "/a", second = tmp.path() + "/b";
    auto runA = std::async(std::launch::async, [&] {
        return ProgramRun::shell(hostoutput::host() + " --returning --pictures " + first + " 2>/dev/null");
    });
    auto runB = std::async(std::launch::async, [&] {
        return ProgramRun::shell(hostoutput::host() + " --returning --pictures " + second + " 2>/dev/null");
    });
    const ProgramRun a = runA.get(), b = runB.get();
    ASSERT_EQ(0, a.exitCode) << a.out;
    ASSERT_EQ(0, b.exitCode) << b.out;
    EXPECT_EQ((std::set<std::string>{"001-SplashScene.png", "002-StartScene.png", "003-MyPage.png", "001-SplashScene.json",
                                     "002-StartScene.json", "003-MyPage.json"}),
              filesIn(first));
    hostoutput::expectInOrder(a.out, {"scene SplashScene", "picture 001-SplashScene.png", "scene StartScene",
                                      "picture 002-StartScene.png", "scene BaseScene / MyPage",
                                      "picture 003-MyPage.png"});
    expectAlikePictures(first, second);
}

// A road's battle is drawn at its moments, each tied to the battle's state: its start (the clock
// shown, the energy read out before the first card), units of both sides on the lanes, and its
// result; the quest draws alike in two runs.
TEST(ScreenPictures, TheQuestsBattleIsDrawnAtItsStartMidFightAndResultAlikeInTwoRuns) {
    testsupport::TempDir tmp;
    const std::string first = tmp.path() + "/a", second = tmp.path() + "/b";
    auto run = [](const std::string& dir) {
        return std::async(std::launch::async, [dir] {
            return ProgramRun::shell(hostoutput::host() + " --quest --pictures " + dir + " 2>/dev/null");
        });
    };
    auto runA = run(first), runB = run(second);
    const ProgramRun a = runA.get(), b = runB.get();
    ASSERT_EQ(0, a.exitCode) << a.out;
    ASSERT_EQ(0, b.exitCode) << b.out;
    std::vector<std::string> battle;
    for (const std::string& n : filesIn(first))
        if (n.find("-BattleMain") != std::string::npos && isPicture(n)) battle.push_back(n.substr(4));
    EXPECT_EQ((std::vector<std::string>{"BattleMain-start.png", "BattleMain-fight.png", "BattleMain-result.png"}), battle);
    hostoutput::expectInOrder(a.out, {"scene BattleMain", "-BattleMain-start.png", "-BattleMain-fight.png",
                                      "-BattleMain-result.png", "the battle is won after", "scene BattleExit"});
    expectAlikePictures(first, second);
    // The header as the player sees it on the home screen and after the battle: the stamina the
    // stand-in account holds below its maximum (5 spent on the quest, the cap raised by the rank
    // gained), the time to its next point (5 minutes a point) counted down beside it.
    const std::pair<const char*, const char*> headers[] = {{"-MyPage.json", "30/40"}, {"-PlayerExp.json", "25/42"}};
    for (const auto& [screen, stamina] : headers) {
        SCOPED_TRACE(screen);
        std::string json;
        for (const std::string& n : filesIn(first))
            if (json.empty() && n.size() > std::strlen(screen) && n.compare(n.size() - std::strlen(screen), std::string::npos, screen) == 0)
                json = first + "/" + n;
        ASSERT_FALSE(json.empty());
        EXPECT_EQ(stamina, headerText(json, "stamina"));
        const std::string countdown = headerText(json, "staminaMoreTime");
        EXPECT_TRUE(std::regex_match(countdown, std::regex("0[0-4]:[0-5][0-9]"))) << countdown;
    }
}

// The tutorial's battles are drawn at each wait of their scripts for the player, before the
// road answers it, and each at its result; its stories once their text has typed out.
TEST(ScreenPictures, TheTutorialsBattlesAreDrawnAtEachStepThatWaitsForThePlayer) {
    testsupport::TempDir tmp;
    const ProgramRun run = ProgramRun::shell(hostoutput::host() + " --tutorial --pictures " + tmp.path() + "/p 2>/dev/null");
    ASSERT_EQ(0, run.exitCode) << run.out;
    const std::set<std::string> files = filesIn(tmp.path() + "/p");
    std::set<std::string> steps;
    for (const std::string& n : files) {
        const size_t at = n.find("-BattleMain-step-");
        if (at != std::string::npos && isPicture(n)) steps.insert(n.substr(at + 17, n.size() - at - 21));
    }
    // Each answer of the road to a wait names the step it answers: "(tutorial T, chapter C)".
    std::set<std::string> answered, pictured;
    for (const std::string& line : testsupport::linesOf(run.out)) {
        const size_t drawn = line.rfind("picture ", 0) == 0 ? line.find("-BattleMain-step-") : std::string::npos;
        if (drawn != std::string::npos) pictured.insert(line.substr(drawn + 17, line.size() - drawn - 21));
        const size_t at = line.find("(tutorial ");
        if (at == std::string::npos || line.find(", chapter ", at) == std::string::npos) continue;
        const std::string tutorial = line.substr(at + 10, line.find(',', at) - at - 10);
        const size_t chapter = line.find(", chapter ", at) + 10;
        const std::string step = tutorial + "-" + line.substr(chapter, line.find(')', chapter) - chapter);
        answered.insert(step);
        EXPECT_EQ(1u, pictured.count(step)) << line << ": answered before it was drawn";
    }
    EXPECT_GE(answered.size(), 20u);
    EXPECT_EQ(answered, steps);
    // Each of the three battles is drawn at its result.
    for (const char* end : {"-BattleEnter.png", "-BattleMain-result.png"})
        EXPECT_EQ(3, std::count_if(files.begin(), files.end(),
                                   [end](const std::string& n) { return n.find(end) != std::string::npos; }))
            << end;
    // Each story is drawn once its first page has typed out: its forward arrow shows in the corner.
    int stories = 0;
    for (const std::string& n : files) {
        if (n.find("-TutorialStory.json") == std::string::npos) continue;
        ++stories;
        picture::DrawnNodes drawn;
        std::string why;
        ASSERT_TRUE(picture::DrawnNodes::parse(testsupport::readFile(tmp.path() + "/p/" + n), &drawn, &why)) << n << why;
        EXPECT_TRUE(std::any_of(drawn.nodes.begin(), drawn.nodes.end(), [](const picture::DrawnNodes::Node& d) {
            return d.kind == "picture" && d.box.x1 == 320 && d.box.y0 >= 0 && d.box.y1 < 40;
        })) << n << ": drawn before its text had typed out";
    }
    EXPECT_EQ(4, stories);
}

TEST(ScreenPictures, AFolderThatCannotTakeThePicturesIsRefusedAndNothingIsWritten) {
    testsupport::TempDir tmp;
    const std::string file = tmp.path() + "/file";
    { std::ofstream(file) << "not a folder"; }
    const std::string locked = tmp.path() + "/locked";
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0500);
    struct Case {
        std::string dir;
        std::string problem;
    };
    std::vector<Case> cases = {
        {file, file + " is not a folder"},
        {file + "/below", file + " is not a folder"},
    };
    // Root writes into any folder.
    if (geteuid() != 0) {
        cases.push_back({locked, "cannot write into the folder " + locked + ": Permission denied"});
        cases.push_back({locked + "/below", "cannot make the folder " + locked + "/below: Permission denied"});
    }
    const std::string programs[] = {screens() + " ", hostoutput::host() + " --returning --pictures "};
    const std::string names[] = {"vosk_screens", "vosk_host"};
    for (int p = 0; p < 2; ++p) {
        for (const Case& c : cases) {
            SCOPED_TRACE(programs[p] + c.dir);
            const ProgramRun run = ProgramRun::shell(programs[p] + c.dir);
            EXPECT_EQ(1, run.exitCode);
            EXPECT_EQ(names[p] + ": cannot draw the pictures into " + c.dir + ": " + c.problem + "\n", run.err);
            EXPECT_EQ("", run.out);
        }
    }
    EXPECT_EQ("not a folder", testsupport::readFile(file));
    EXPECT_TRUE(filesIn(locked).empty());
    EXPECT_EQ((std::set<std::string>{"file", "locked"}), filesIn(tmp.path()));
    chmod(locked.c_str(), 0700);

    const ProgramRun bare = ProgramRun::shell(hostoutput::host() + " --returning --pictures");
    EXPECT_EQ(2, bare.exitCode);
    EXPECT_NE(std::string::npos, bare.err.find("vosk_host: --pictures needs a folder\n")) << bare.err;
}

// A picture run that fails once it began leaves nothing it made: a pictures folder it made goes
// again with what it drew; in a folder the user had, only the pictures it drew go and the user's own
// files stay. A damaged picture the app reads is named and fails the run.
TEST(ScreenPictures, ARunThatFailsLeavesNothingItMade) {
    testsupport::TempDir tmp;
    const std::string built = testsupport::builtPath("resources/apps/apps.cpk");
    const std::string damagedPicture = tmp.path() + "picture/", damagedArchive = tmp.path() + "archive/";
    std::filesystem::create_directories(damagedPicture);
    std::filesystem::create_directories(damagedArchive);
    std::string error, png;
    testsupport::ZipContents::Entries entries;
    ASSERT_TRUE(testsupport::ZipContents::unpack(testsupport::readFile(built), "", entries, error)) << error;
    for (const auto& entry : entries)
        if (entry.first == "00_common_atls.png") png = entry.second;
    ASSERT_GT(png.size(), 40u);
    ASSERT_TRUE(testsupport::ZipContents::copyWithEntry(built, damagedPicture + "apps.cpk", "00_common_atls.png",
                                                        png.substr(0, 40), error))
        << error;
    testsupport::writeFile(damagedArchive + "apps.cpk", "not an archive");
    // The host scene's layout of garbage: the road's first pictures are drawn before it is read.
    const std::string damagedLayout = tmp.path() + "layout/";
    std::filesystem::create_directories(damagedLayout);
    std::string garbage;
    for (unsigned x = 12345; garbage.size() < 2000;) garbage += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    ASSERT_TRUE(testsupport::ZipContents::copyWithEntry(built, damagedLayout + "apps.cpk", "BaseScene.ccbi", garbage,
                                                        error))
        << error;
    const std::string cut = "vosk_%s: cannot use /00_common_atls.png: not a whole PNG image (the file ends before "
                            "the image does)\n";
    struct Case {
        std::string environment;
        std::string program;
        bool usersFolder;
        std::string message;  // %s: the program's name after "vosk_"
    };
    const std::string host = hostoutput::host() + " --returning --pictures ";
    const Case cases[] = {
        {"TMPDIR=" + tmp.path() + "none", screens() + " ", false,
         "vosk_%s: cannot make a work directory under " + tmp.path() + "none: No such file or directory\n"},
        {"TMPDIR=" + tmp.path() + "none", screens() + " ", true,
         "vosk_%s: cannot make a work directory under " + tmp.path() + "none: No such file or directory\n"},
        {"VOSK_ASSETS_DIR=" + damagedArchive, screens() + " ", false,
         "vosk_%s: cannot read the packaged archive " + damagedArchive + "apps.cpk: Not a zip archive\n"},
        {"VOSK_ASSETS_DIR=" + damagedPicture, screens() + " ", false, cut},
        {"VOSK_ASSETS_DIR=" + damagedPicture, host, false, cut},
        {"VOSK_ASSETS_DIR=" + damagedLayout, host, true, "vosk_%s: cannot use BaseScene.ccbi: it built no host scene ("},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string top = tmp.path() + "run" + std::to_string(++n);
        const std::string dir = c.usersFolder ? top : top + "/new/pictures";
        if (c.usersFolder) {
            std::filesystem::create_directories(top);
            testsupport::writeFile(top + "/mine.txt", "the user's");
        }
        SCOPED_TRACE(c.environment + " " + c.program + dir);
        const ProgramRun run = ProgramRun::shell(c.environment + " " + c.program + dir);
        EXPECT_EQ(1, run.exitCode) << run.out;
        // Whatever it drew before it failed is named as taken back.
        if (run.out.find("\npicture ") != std::string::npos) {
            EXPECT_NE(std::string::npos, run.err.find(" the run failed: ")) << run.err;
        }
        const std::string name = c.program == host ? "host" : "screens";
        char message[512];
        std::snprintf(message, sizeof message, c.message.c_str(), name.c_str());
        EXPECT_NE(std::string::npos, run.err.find(message)) << run.err;
        EXPECT_EQ(std::string::npos, run.err.find("vosk_" + std::string(name == "host" ? "screens" : "host") + ":"))
            << run.err;
        if (c.usersFolder) {
            EXPECT_EQ((std::set<std::string>{"mine.txt"}), filesIn(top)) << run.out;
        } else {
            EXPECT_FALSE(std::filesystem::exists(top)) << filesIn(top + "/new/pictures").size() << " files left";
        }
    }
}

