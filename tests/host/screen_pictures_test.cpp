// The pictures of the screens: vosk_screens draws every screen and dialog of the host's table into
// a folder, each under its name in the table, with a page showing them all; vosk_host --pictures draws each screen
// its road settles on. Each picture is a PNG at the device's 640x960 pixels, two runs give the same
// bytes, and a folder that cannot take them is refused before anything is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "ShownScreens.h"
#include "host/HostOutput.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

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

// Two folders hold the same files with the same bytes, each a 640x960 PNG but the page.
void expectAlikePictures(const std::string& a, const std::string& b) {
    const std::set<std::string> names = filesIn(a);
    EXPECT_EQ(names, filesIn(b));
    std::string apart, sizes;
    for (const std::string& n : names) {
        const std::string bytes = testsupport::readFile(a + "/" + n);
        if (bytes != testsupport::readFile(b + "/" + n)) apart += " " + n;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0) {
            const std::string size = pngSize(bytes);
            if (size != "640x960") sizes += " " + n + " (" + size + ")";
        }
    }
    EXPECT_EQ("", apart) << "the two runs drew these apart";
    EXPECT_EQ("", sizes) << "pictures not a 640x960 PNG";
}

}  // namespace

// A dialog's file is its entry's name, spaces as '_'.
std::string fileOf(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c == ' ') c = '_';
    return out + ".png";
}

TEST(ScreenPictures, EveryScreenAndDialogOfTheTableIsDrawnUnderItsNameAlikeInTwoRuns) {
    testsupport::TempDir tmp;
    // Folders that are not there yet, one below another.
    const std::string first = tmp.path() + "/one/pictures", second = tmp.path() + "/two/pictures";
    auto runA = std::async(std::launch::async, [&] { return ProgramRun::shell(screens() + " " + first); });
    auto runB = std::async(std::launch::async, [&] { return ProgramRun::shell(screens() + " " + second + "/"); });
    const ProgramRun a = runA.get(), b = runB.get();
    ASSERT_EQ(0, a.exitCode) << a.err;
    ASSERT_EQ(0, b.exitCode) << b.err;
    // Every picture, sheet, font and animation a screen asks for is there: the tool names each one
    // missing ("vosk_screens: no file ...", "... no frame ...").
    EXPECT_EQ(std::string::npos, a.err.find("vosk_screens: no ")) << a.err;

    std::set<std::string> expected = {"index.html"};
    for (const shownscreens::Screen& s : shownscreens::screens()) expected.insert(fileOf(s.name));
    const size_t screenFiles = expected.size();
    for (const shownscreens::Dialog& d : shownscreens::dialogs()) expected.insert(fileOf(d.name));
    EXPECT_GT(screenFiles, 80u);
    EXPECT_EQ(screenFiles + shownscreens::dialogs().size(), expected.size()) << "two entries share a file name";
    EXPECT_EQ(expected, filesIn(first));
    expectAlikePictures(first, second);

    // A picture does not hang on what was drawn before it: drawn alone (or with others), it has
    // the bytes of the full run's (the village's tab lit before the arena, the quest's results in
    // a host scene of their own, a dialog the shop opens, the home's login dialogs).
    const std::string only = tmp.path() + "/only";
    const ProgramRun alone = ProgramRun::shell(screens() + " --only 'ColosseumTop,PlayerExp,UnitExp_of_a_lost_quest,"
                                                           "StoneDetailDlg,LoginDlg_of_helpers,HelperLayer' " + only);
    ASSERT_EQ(0, alone.exitCode) << alone.err;
    std::string apart;
    for (const std::string& n : filesIn(only))
        if (n != "index.html" && testsupport::readFile(only + "/" + n) != testsupport::readFile(first + "/" + n))
            apart += " " + n;
    EXPECT_EQ("", apart) << "drawn alone these differ from the full run's";
    EXPECT_EQ(7u, filesIn(only).size());

    // The page shows each picture under its name.
    const std::string page = testsupport::readFile(first + "/index.html");
    for (const char* name : {"MyPage", "UnitDetail", "TutoTeamLayer", "VillageScene", "StaminaWarnDlg"})
        EXPECT_NE(std::string::npos, page.find(std::string("<img src=\"") + name + ".png\" alt=\"" + name +
                                               "\"></a><figcaption>" + name + "</figcaption>"))
            << name;
    EXPECT_NE(std::string::npos, page.find("<img src=\"ModalDlg_with_two_buttons.png\" alt=\"ModalDlg with two "
                                           "buttons\"></a><figcaption>ModalDlg with two buttons</figcaption>"));
}

TEST(ScreenPictures, OnlyTheScreensAndDialogsNamedAreDrawnAndAnUnknownNameIsRefused) {
    testsupport::TempDir tmp;
    // A dialog by its entry's name or by its file's; one opened over a screen of the table.
    const ProgramRun run = ProgramRun::shell(screens() + " --only 'UnitDetail,MyPage,StaminaWarnDlg,ModalDlg with a "
                                                        "title,ModalDlg_grey,UnitInfo' " + tmp.path() + "/p");
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ((std::set<std::string>{"MyPage.png", "UnitDetail.png", "StaminaWarnDlg.png", "ModalDlg_with_a_title.png",
                                     "ModalDlg_grey.png", "UnitInfo.png", "index.html"}),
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
    EXPECT_EQ((std::set<std::string>{"001-SplashScene.png", "002-StartScene.png", "003-MyPage.png"}), filesIn(first));
    hostoutput::expectInOrder(a.out, {"scene SplashScene", "picture 001-SplashScene.png", "scene StartScene",
                                      "picture 002-StartScene.png", "scene BaseScene / MyPage",
                                      "picture 003-MyPage.png"});
    expectAlikePictures(first, second);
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
