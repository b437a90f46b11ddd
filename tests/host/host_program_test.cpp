// The host program's main job, run as the run command runs it, for a new and a returning player:
// into a pipe (a log) and on a terminal; its standard error, its work folder, and its command line.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostOutput.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "support/ZipContents.h"

using testsupport::ProgramRun;

namespace {

using hostoutput::expectInOrder;
using hostoutput::host;

using testsupport::linesOf;

// Runs command with standard output and error on a pseudo-terminal; returns the bytes written.
std::string runOnTerminal(const std::string& command, int* exitCode) {
    termios raw{};
    cfmakeraw(&raw);  // no newline translation: the bytes arrive as written
    int master = -1;
    pid_t child = forkpty(&master, nullptr, &raw, nullptr);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string out;
    if (child < 0) return out;
    char buf[4096];
    ssize_t n;
    while ((n = read(master, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The lines as a terminal leaves them: a carriage return goes back to the line's start and
// "ESC [ K" erases to its end.
std::vector<std::string> screenOf(const std::string& bytes) {
    std::vector<std::string> screen;
    std::string line;
    size_t column = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\n') {
            screen.push_back(line);
            line.clear();
            column = 0;
        } else if (c == '\r') {
            column = 0;
        } else if (bytes.compare(i, 3, "\033[K") == 0) {
            line.resize(column);
            i += 2;
        } else {
            if (column < line.size()) line[column] = c;
            else line += c;
            ++column;
        }
    }
    if (!line.empty()) screen.push_back(line);
    return screen;
}

bool isBar(const std::string& line) { return line.find("  package ") == 0 && line.find("] ") != std::string::npos; }

// The bar's "k/n" label, "" for another line.
std::string barLabel(const std::string& line) {
    const size_t at = line.find("  package ");
    if (at == std::string::npos || line.find("] ", at) == std::string::npos) return "";
    return line.substr(at + 10, line.find(' ', at + 10) - at - 10);
}

// The folders a run left in dir.
std::vector<std::string> leftIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().string());
    return names;
}

// The host run with TMPDIR=tmpdir, standard error into errFile, stopped by signal once its standard
// output shows a scene change. Its standard output; how it ended in *status (waitpid's form).
std::string runAndStop(const std::string& args, const std::string& tmpdir, const std::string& errFile, int signal,
                       int* status) {
    int out[2];
    if (pipe(out) != 0) return "";
    const std::string command = "exec " + host() + " " + args + " 2>" + errFile;
    pid_t child = fork();
    if (child == 0) {
        // The program keeps a signal its caller ignores, as a background job's SIGINT is: the
        // test's own caller may be one, and the test is about a signal the program takes.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        setenv("TMPDIR", tmpdir.c_str(), 1);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    bool sent = false;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        text.append(buf, static_cast<size_t>(n));
        if (!sent && text.find("\nscene ") != std::string::npos) {
            sent = true;
            kill(child, signal);
        }
    }
    close(out[0]);
    if (!sent) kill(child, signal);
    waitpid(child, status, 0);
    return text;
}

const char* const kSeeHelp = "vosk_host: see 'vosk_host --help' for the options\n";

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(HostProgram, ANewPlayerGoesFromTheSplashThroughTheTermsAndTheDownloadToTheTutorial) {
    int exitCode = -1;
    std::string out = testsupport::runCommand(host() + " 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << out;
    expectInOrder(out, {"a new player", "serving:", "scene SplashScene", "state 0  login under way",
                        "-> /session/login", "-> download/check database-master.zip",
                        "-> download/check database-user.zip", "state 1  master data loaded",
                        "-> download/check resources-tuto.zip",
                        "-> download/check resources-tutoHD.zip", "scene StartScene", "tap  the title",
                        "scene PolicyLayer", "tap  同意する", "scene FirstDlScene", "  package 2/2 [",
                        "] 100%", "state 2  all packages present", "scene BaseScene / TutorialBase",
                        "screen BaseScene / TutorialBase", "  BaseScene", "TutorialBase", "summary",
                        "packages  4 downloaded and unpacked", "database  open", "state     2",
                        "screen    BaseScene / TutorialBase (as expected)"});
    // The tutorial progress load goes out between the database and the tutorial packages; one
    // poll of the trace may print its request before or after the state it leads to.
    expectInOrder(out, {"-> download/check database-user.zip", "-> tutorial/continue",
                        "-> download/check resources-tuto.zip"});
    EXPECT_EQ(std::string::npos, out.find("state 3")) << out;
    EXPECT_EQ(std::string::npos, out.find("scene MainDlScene")) << out;
    EXPECT_EQ(std::string::npos, out.find("resources-tutoSD.zip?")) << "the SD package was fetched\n" << out;
    // Into a pipe: plain lines, at most one per tenth of a package.
    EXPECT_EQ(std::string::npos, out.find_first_of("\r\033")) << out;
    int bars = 0;
    // Each package's bar begins at 0 %, whatever the gauge showed when the screen came.
    std::map<std::string, std::string> firstBar;
    for (const std::string& l : linesOf(out)) {
        bars += isBar(l);
        if (isBar(l)) firstBar.emplace(barLabel(l), l);
    }
    EXPECT_LE(bars, 2 * 12) << out;
    EXPECT_EQ(2u, firstBar.size()) << out;
    for (const auto& [label, line] : firstBar) EXPECT_NE(std::string::npos, line.find("]   0%")) << line;
}

// Into a file, each package's bar prints a line at 0 %, at each tenth and at 100 %, however the
// asset host's pieces fall.
TEST(HostProgram, IntoAFileEachPackagesBarPrintsZeroEachTenthAndFull) {
    testsupport::TempDir tmp;
    const std::string file = tmp.path() + "out.txt";
    int exitCode = -1;
    testsupport::runCommand(host() + " >" + file + " 2>/dev/null", &exitCode);
    const std::string out = fileText(file);
    EXPECT_EQ(0, exitCode) << out;
    EXPECT_EQ(std::string::npos, out.find_first_of("\r\033")) << out;
    std::vector<std::string> labels;
    std::map<std::string, std::vector<std::string>> figures;
    for (const std::string& l : linesOf(out)) {
        if (!isBar(l)) continue;
        const std::string label = barLabel(l);
        if (figures.find(label) == figures.end()) labels.push_back(label);
        std::string figure = l.substr(l.find("] ") + 2);
        figures[label].push_back(figure.erase(0, figure.find_first_not_of(' ')));
    }
    const std::vector<std::string> tenths = {"0%",  "10%", "20%", "30%", "40%", "50%",
                                             "60%", "70%", "80%", "90%", "100%"};
    EXPECT_EQ((std::vector<std::string>{"1/2", "2/2"}), labels) << out;
    for (const std::string& label : labels) EXPECT_EQ(tenths, figures[label]) << label << "\n" << out;
}

TEST(HostProgram, AReturningPlayerGoesThroughTheLoginTimeDownloadAndTheNineLoadsToHome) {
    int exitCode = -1;
    testsupport::TempDir tmp;
    std::string out =
        testsupport::runCommand("TMPDIR=" + tmp.path() + " " + host() + " --returning 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << out;
    // Its work folder under TMPDIR, gone after the run.
    EXPECT_NE(std::string::npos, out.find("  work directory " + tmp.path() + "vosk-host-")) << out;
    EXPECT_TRUE(leftIn(tmp.path()).empty()) << leftIn(tmp.path())[0];
    // The login-time download's own login set state 0; on the home screen that no longer means a
    // login under way.
    EXPECT_NE(std::string::npos,
              out.find("  state     0 (set by the login-time download's own login; that download finished and "
                       "nothing after it changes the state)\n"))
        << out;
    EXPECT_EQ(std::string::npos, out.find("(login under way)")) << out;
    expectInOrder(out, {"a returning player", "scene SplashScene", "-> tutorial/continue", "scene StartScene",
                        "tap  the title", "scene MainDlScene", "-> /session/login",
                        "-> download/check resources-home.zip", "  package 1/1 [", "] 100%", "-> partstutorial",
                        "-> accessory/index", "-> village", "-> collection", "-> unit", "-> mypage/get_header",
                        "-> deck/get", "-> quest", "scene BaseScene / MyPage", "screen BaseScene / MyPage",
                        "    Node \"layer\"", "      MyPage", "Sprite \"header\"", "summary",
                        "installed resources-home.zip", "screen    BaseScene / MyPage (as expected)"});
    // The account's figures from the server, in the header's nodes as the screen tree shows them.
    expectInOrder(out, {"    Sprite \"header\"\n", "      LabelTTF \"level\"  text: 3\n",
                        "      LabelEx \"name\"  text: ヴォスク\n", "      LabelTTF \"exp\"  text: 60\n",
                        "      LabelTTF \"expMore\"  text: 940\n", "      LabelTTF \"userMoney\"  text: 8,800\n",
                        "      LabelTTF \"userMana\"  text: 310\n", "      LabelTTF \"userMagicStone\"  text: 25\n",
                        "      LabelBMFont \"stamina\"  text: 24/24\n", "\nsummary\n"});
    // Archives of the work directory named from it.
    expectInOrder(out, {"\n  bound     device/tmpdir/resources-home.cpk\n", "\n  bound     apps.cpk\n"});
    EXPECT_EQ(std::string::npos, out.find("scene PolicyLayer")) << out;
    EXPECT_EQ(std::string::npos, out.find("state 3")) << out;
}

// On a terminal, standard error (the engine's log) on it too: each bar is drawn in place until it
// is full, then stays where it ended; no later line brings it back, and no log line lands on it.
TEST(HostProgram, OnATerminalEachBarEndsAtFullAndLogLinesStayOffIt) {
    int exitCode = -1;
    std::string bytes = runOnTerminal(host() + " --quest", &exitCode);
    EXPECT_EQ(0, exitCode) << bytes;
    EXPECT_NE(std::string::npos, bytes.find("\r  package 1/2 [")) << bytes;
    const std::string full = "[" + std::string(40, '#') + "] 100%";
    std::map<std::string, int> fullDraws;
    for (size_t at = bytes.find(full); at != std::string::npos; at = bytes.find(full, at + 1))
        ++fullDraws[barLabel(bytes.substr(bytes.rfind('\r', at) + 1, at + full.size() - bytes.rfind('\r', at) - 1))];
    // The first start's two packages and the login-time download's one, each drawn full once.
    EXPECT_EQ((std::map<std::string, int>{{"1/1", 1}, {"1/2", 1}, {"2/2", 1}}), fullDraws) << bytes;
    std::vector<std::string> bars;
    for (const std::string& l : screenOf(bytes)) {
        if (isBar(l)) bars.push_back(l);
        // A line printed while a bar stood on the line replaced it entirely.
        if (l.find("-> ") != std::string::npos) {
            EXPECT_EQ(0u, l.find("  -> ")) << l;
        }
        if (l.find("log: ") != std::string::npos) {
            EXPECT_EQ(0u, l.find("log: ")) << l;
        }
    }
    ASSERT_EQ(3u, bars.size()) << bytes;
    for (const std::string& bar : bars) EXPECT_NE(std::string::npos, bar.find("] 100%")) << bar;
}

// Standard error holds the engine's log, each message once and whole, without a folder of the
// machine that built it; the debug dumps come with --debug only, each whole.
TEST(HostProgram, StandardErrorCarriesTheLogAndTheDumpsOnlyWithDebug) {
    ProgramRun plain = ProgramRun::shell(host() + " --quest");
    ProgramRun debug = ProgramRun::shell(host() + " --quest --debug");
    ASSERT_EQ(0, plain.exitCode) << plain.err;
    ASSERT_EQ(0, debug.exitCode) << debug.err;
    // An assertion line names its source from the tree's root (with every stand-in packaged the
    // road may log none).
    for (const ProgramRun* run : {&plain, &debug}) {
        EXPECT_EQ(std::string::npos, run->err.find(VOSK_SOURCE_DIR)) << run->err;
        EXPECT_EQ(std::string::npos, run->err.find("log: ../")) << run->err;
        for (const std::string& l : linesOf(run->err)) {
            EXPECT_TRUE(l.rfind("log: ", 0) == 0 || l.rfind("dump: ", 0) == 0) << l;
            if (l.find(" function:") != std::string::npos) {
                EXPECT_TRUE(l.rfind("log: Classes/", 0) == 0 || l.rfind("log: jni/", 0) == 0) << l;
            }
            // A dump's line is never taken for a log message.
            EXPECT_NE(0u, l.find("log:  ")) << l;
            EXPECT_NE(0u, l.find("log: \"")) << l;
        }
    }
    EXPECT_EQ(std::string::npos, plain.err.find("dump: ")) << plain.err;
    // The app's debug messages are of the debug level: with --debug only.
    for (const char* message : {"log: NetworkLayer: setTouchCallback without a loading layer\n",
                                "log: BattleExit: reply \"\"\n", "log: QuestMap send dictionary: 0 keys\n",
                                "log: QuestController: quest tables, 3 keys\n",
                                "log: BattleDataManager: loading a battle input of 7 keys\n"}) {
        EXPECT_EQ(std::string::npos, plain.err.find(message)) << plain.err;
        EXPECT_NE(std::string::npos, debug.err.find(message)) << debug.err;
    }
    // The battle report's answer, as the experience screen dumps it: under its label, each value
    // after its key or its index, each list and record under the key that holds it.
    expectInOrder(debug.err, {"dump: \"PlayerExp\" :\n", "dump:   \"win\" : 1\n", "dump:   \"user_data\" :\n",
                              "dump:     \"level\" : 13\n", "dump:     \"exp\" : 1625\n",
                              "dump:     \"get_village_point\" : 40\n", "dump:   \"deck_unit_data\" :\n",
                              "dump:     \"unit_uids\" :\n", "dump:       [0] : 501\n", "dump:       [1] : 502\n",
                              "dump:   \"drop_unit_records\" :\n", "dump:     [0] :\n", "dump:       \"unit_uid\" : 601\n"});
    expectInOrder(debug.err, {"dump: \"unit\" :\n", "dump:   \"unit_uid\" : 601\n", "dump:   \"unit_id\" : 13\n",
                              "dump:   \"unit_skill_level\" : \n", "dump:   \"exp\" : 0\n", "dump:   \"level\" : 1\n"});
    // No line of a dump stands without its key or index, and each dump is printed once.
    std::map<std::string, int> labels;
    for (const std::string& l : linesOf(debug.err)) {
        if (l.rfind("dump: ", 0) != 0) continue;
        const std::string line = l.substr(6);
        const size_t text = line.find_first_not_of(' ');
        ASSERT_NE(std::string::npos, text) << l;
        EXPECT_TRUE(line[text] == '"' || line[text] == '[' || line.rfind("tutorial ", 0) == 0) << l;
        if (text == 0 && line.back() == ':') ++labels[line];
    }
    EXPECT_EQ((std::map<std::string, int>{{"\"FriendAppli\" :", 1}, {"\"PlayerExp\" :", 1}, {"\"unit\" :", 1}}), labels)
        << debug.err;
    // Without dumps the log is a few lines a message.
    EXPECT_LT(plain.err.size(), debug.err.size() / 2 + 2048) << plain.err;
}

// A wrong command line: what is wrong, then one line that points at the usage, not the usage.
TEST(HostProgram, AnswersHelpAndNamesWhatIsWrongWithItsCommandLine) {
    ProgramRun help = ProgramRun::shell(host() + " --help");
    EXPECT_EQ(0, help.exitCode);
    EXPECT_EQ(0u, help.out.rfind("usage: vosk_host ", 0)) << help.out;
    EXPECT_EQ("", help.err);
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--run", "vosk_host: --run needs a number of seconds"},
        {"--no-such-option", "vosk_host: unknown option '--no-such-option'"},
        {"--run soon", "vosk_host: --run needs a number of seconds above 0 and at most 3600, not 'soon'"},
        {"--run 0", "vosk_host: --run needs a number of seconds above 0 and at most 3600, not '0'"},
        {"--keep --run 1", "vosk_host: --run goes alone"},
        {"--run 1 --returning", "vosk_host: --run goes alone"},
        {"extra", "vosk_host: unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        ProgramRun run = ProgramRun::shell(host() + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.args;
        EXPECT_EQ(std::string(c.message) + "\n" + kSeeHelp, run.err);
        EXPECT_EQ("", run.out) << c.args;
    }
    ProgramRun frames = ProgramRun::shell(host() + " --run 0.1");
    EXPECT_EQ(0, frames.exitCode) << frames.err;
    EXPECT_NE(std::string::npos, frames.out.find(" frames in ")) << frames.out;
}

// Packaged assets without the archive, or with a damaged one: the start is refused with the file
// and the reason named, and the run's work folder goes.
TEST(HostProgram, AMissingOrDamagedPackagedArchiveIsNamedAndTheStartFails) {
    testsupport::TempDir missing, damaged, tmp;
    { std::ofstream(damaged.path() + "apps.cpk") << "not an archive"; }
    const struct {
        std::string dir;
        std::string message;
    } cases[] = {
        {missing.path(), "vosk_host: cannot copy the packaged archive " + missing.path() +
                             "apps.cpk: No such file or directory (VOSK_ASSETS_DIR names its folder)\n"},
        {damaged.path(),
         "vosk_host: cannot read the packaged archive " + damaged.path() + "apps.cpk: Not a zip archive\n"},
    };
    for (const auto& c : cases) {
        ProgramRun run = ProgramRun::shell("TMPDIR=" + tmp.path() + " VOSK_ASSETS_DIR=" + c.dir + " " + host());
        EXPECT_EQ(1, run.exitCode) << run.out;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << run.err;
        EXPECT_EQ(std::string::npos, run.out.find("scene ")) << run.out;
        EXPECT_TRUE(leftIn(tmp.path()).empty()) << leftIn(tmp.path())[0];
    }
}

// A start whose host scene's layout is garbage builds no host scene: it fails naming the file, never
// counted as arrived on its expected screen, and the work folder goes.
TEST(HostProgram, AStartThatBuildsNoHostSceneFailsNamingTheLayout) {
    testsupport::TempDir assets, tmp;
    std::string garbage, error;
    for (unsigned x = 7; garbage.size() < 2000;) garbage += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    ASSERT_TRUE(testsupport::ZipContents::copyWithEntry(testsupport::builtPath("resources/apps/apps.cpk"),
                                                        assets.path() + "apps.cpk", "BaseScene.ccbi", garbage, error))
        << error;
    ProgramRun run = ProgramRun::shell("TMPDIR=" + tmp.path() + " VOSK_ASSETS_DIR=" + assets.path() + " " + host());
    EXPECT_EQ(1, run.exitCode) << run.out;
    EXPECT_NE(std::string::npos, run.err.find("vosk_host: cannot use BaseScene.ccbi: it built no host scene (")) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("\nstopped: a file the app read could not be used (named on standard "
                                              "error)\n"))
        << run.out;
    EXPECT_EQ(std::string::npos, run.out.find("as expected")) << run.out;
    EXPECT_TRUE(leftIn(tmp.path()).empty()) << leftIn(tmp.path())[0];
}

// Stopped by SIGINT or SIGTERM the run ends at its next frame, its work folder removed unless it is
// kept, and the program ends as that signal ends it.
TEST(HostProgram, AStopSignalEndsTheRunAndRemovesItsWorkFolderUnlessKept) {
    const struct {
        int signal;
        const char* args;
        const char* message;
        bool kept;
    } cases[] = {
        {SIGINT, "--returning", "vosk_host: stopped by SIGINT on ", false},
        {SIGTERM, "--quest --keep", "vosk_host: stopped by SIGTERM on ", true},
    };
    for (const auto& c : cases) {
        testsupport::TempDir tmp, logs;
        int status = 0;
        const std::string out = runAndStop(c.args, tmp.path(), logs.path() + "err", c.signal, &status);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
            << c.args << " status " << status << "\n" << out;
        const std::string err = fileText(logs.path() + "err");
        EXPECT_NE(std::string::npos, err.find(c.message)) << err;
        EXPECT_EQ(std::string::npos, out.find("\nsummary\n")) << out;
        const std::vector<std::string> left = leftIn(tmp.path());
        if (c.kept) {
            ASSERT_EQ(1u, left.size()) << out;
            EXPECT_NE(std::string::npos, out.find("  work directory " + left[0] + "/ (kept)")) << out;
            EXPECT_NE(std::string::npos, err.find("; the work directory is kept")) << err;
        } else {
            EXPECT_TRUE(left.empty()) << left[0];
        }
    }
}

// The packaged archive the phone starts from is the built one with the server's key added: the key's
// entry carries the archives' fixed time, not the clock at which the run wrote the key file.
TEST(HostProgram, TheServerKeyItAddsToThePackagedArchiveCarriesNoClock) {
    testsupport::TempDir tmp, logs;
    int status = 0;
    const std::string out = runAndStop("--keep", tmp.path(), logs.path() + "err", SIGTERM, &status);
    const std::vector<std::string> left = leftIn(tmp.path());
    ASSERT_EQ(1u, left.size()) << out;
    const std::string copy = testsupport::readFile(left[0] + "/assets/apps.cpk");
    EXPECT_EQ("", testsupport::ZipContents::unstamped(copy));
    testsupport::ZipContents::Entries built, held;
    std::string error;
    ASSERT_TRUE(testsupport::ZipContents::unpack(
        testsupport::readFile(testsupport::builtPath("resources/apps/apps.cpk")), "", built, error))
        << error;
    ASSERT_TRUE(testsupport::ZipContents::unpack(copy, "", held, error)) << error;
    built.emplace_back("vosk_public", testsupport::readFile(left[0] + "/server/vosk_public"));
    EXPECT_TRUE(built == held) << held.size() << " entries, the built archive and the key " << built.size();
}
