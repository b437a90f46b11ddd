// The host program's main job, run as the run command runs it, for a new and a returning player:
// into a pipe (a log) and on a terminal; and its command line.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/HostOutput.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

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
    for (const std::string& l : linesOf(out)) bars += isBar(l);
    EXPECT_LE(bars, 2 * 12) << out;
}

TEST(HostProgram, AReturningPlayerGoesThroughTheLoginTimeDownloadAndTheNineLoadsToHome) {
    int exitCode = -1;
    std::string out = testsupport::runCommand(host() + " --returning 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << out;
    expectInOrder(out, {"a returning player", "scene SplashScene", "-> tutorial/continue", "scene StartScene",
                        "tap  the title", "scene MainDlScene", "-> /session/login",
                        "-> download/check resources-home.zip", "  package 1/1 [", "] 100%", "-> partstutorial",
                        "-> accessory/index", "-> village", "-> collection", "-> unit", "-> mypage/get_header",
                        "-> deck/get", "-> quest", "scene BaseScene / MyPage", "screen BaseScene / MyPage",
                        "    Node \"layer\"", "      MyPage", "Sprite \"header\"", "summary",
                        "installed resources-home.zip", "screen    BaseScene / MyPage (as expected)"});
    EXPECT_EQ(std::string::npos, out.find("scene PolicyLayer")) << out;
    EXPECT_EQ(std::string::npos, out.find("state 3")) << out;
}

TEST(HostProgram, OnATerminalTheBarIsRedrawnInPlaceAndLeavesOneLinePerPackage) {
    int exitCode = -1;
    std::string bytes = runOnTerminal(host() + " --returning 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << bytes;
    EXPECT_NE(std::string::npos, bytes.find("\r  package 1/1 [")) << bytes;
    std::vector<std::string> screen = screenOf(bytes);
    std::vector<std::string> bars;
    for (const std::string& l : screen) {
        if (isBar(l)) bars.push_back(l);
        // A line printed while a bar stood on the line replaced it entirely.
        if (l.find("-> ") != std::string::npos) {
            EXPECT_EQ(0u, l.find("  -> ")) << l;
        }
    }
    ASSERT_FALSE(bars.empty()) << bytes;
    for (const std::string& bar : bars) EXPECT_NE(std::string::npos, bar.find("] 100%")) << bar;
}

TEST(HostProgram, AnswersHelpAndNamesWhatIsWrongWithItsCommandLine) {
    testsupport::expectHelpAndBadOption(host(), "vosk_host");
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--run", "vosk_host: --run needs a number of seconds"},
        {"--run soon", "vosk_host: --run needs a number of seconds between 0 and 3600, not 'soon'"},
        {"--run 0", "vosk_host: --run needs a number of seconds between 0 and 3600, not '0'"},
        {"--keep --run 1", "vosk_host: --run goes alone"},
        {"--run 1 --returning", "vosk_host: --run goes alone"},
        {"extra", "vosk_host: unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        ProgramRun run = ProgramRun::shell(host() + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.args;
        EXPECT_EQ(0u, run.err.rfind(std::string(c.message) + "\nusage: vosk_host ", 0)) << run.err;
        EXPECT_EQ("", run.out) << c.args;
    }
    ProgramRun frames = ProgramRun::shell(host() + " --run 0.1");
    EXPECT_EQ(0, frames.exitCode) << frames.err;
    EXPECT_NE(std::string::npos, frames.out.find(" frames in ")) << frames.out;
}

// Packaged assets without the built archive: the start is refused with the file named.
TEST(HostProgram, AMissingPackagedArchiveIsNamedAndTheStartFails) {
    testsupport::TempDir assets;
    ProgramRun run = ProgramRun::shell("VOSK_ASSETS_DIR=" + assets.path() + " " + host());
    EXPECT_EQ(1, run.exitCode) << run.out;
    EXPECT_NE(std::string::npos,
              run.err.find("vosk_host: cannot copy the packaged archive " + assets.path() + "apps.cpk (build the project first)\n"))
        << run.err;
    EXPECT_EQ(std::string::npos, run.out.find("scene ")) << run.out;
}
