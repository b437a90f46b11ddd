// The host program's main job, run as the run command runs it: into a pipe (a log) and on a
// terminal; and its command line.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

// Built at each call from the test binaries' directory; callers append arguments and hand the
// whole line to a shell.
std::string host() { return testsupport::binaryDir() + "/platform/host/vosk_host"; }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline, so text that ends in one yields no empty last line, and empty
    // text yields no lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs command with standard output and error on a pseudo-terminal; returns the bytes written.
std::string runOnTerminal(const std::string& command, int* exitCode) {
    termios raw{};
    cfmakeraw(&raw);  // no newline translation: the bytes arrive as written
    int master = -1;
    // Returns in both processes: 0 in the child, whose standard streams are now the terminal, and
    // the child's id in the parent.
    pid_t child = forkpty(&master, nullptr, &raw, nullptr);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    std::string out;
    // If the fork failed, *exitCode stays as the caller set it; the caller here starts it at -1,
    // so its check for 0 fails.
    if (child < 0) return out;
    char buf[4096];
    // Signed, because read can return -1: on Linux that is how a terminal's master side reports
    // that the child's side is closed, so 0 and -1 both end the loop.
    ssize_t n;
    while ((n = read(master, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(master);
    int status = 0;
    // Waited for only after all output is read; a child blocked on a full terminal buffer would
    // never exit. A child ended by a signal counts as -1.
    waitpid(child, &status, 0);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The lines as a terminal leaves them: a carriage return goes back to the line's start and
// "ESC [ K" erases to its end.
std::vector<std::string> screenOf(const std::string& bytes) {
    std::vector<std::string> screen;
    std::string line;
    // Never greater than line.size(), so the erase below can only shorten the line and a write
    // either replaces a byte or appends one. "ab\rc" leaves "cb"; with the erase after the return
    // it leaves "c". Columns are counted in bytes.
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
            // The sequence is three bytes long; the loop's own increment skips the third.
            i += 2;
        } else {
            if (column < line.size()) line[column] = c;
            else line += c;
            ++column;
        }
    }
    // A last line without a newline is still on the screen.
    if (!line.empty()) screen.push_back(line);
    return screen;
}

// find() == 0 means the line begins with the text; the second test wants the closing bracket that
// stands before the percentage.
bool isBar(const std::string& line) { return line.find("  package ") == 0 && line.find("] ") != std::string::npos; }

// Each downloaded package's HEAD and four ranged GETs come before its bar reaches 100 %.
void expectRequestsBeforeTheirBar(const std::vector<std::string>& lines) {
    const char* packages[] = {"database-master.zip", "database-user.zip", "resources-tuto.zip",
                              "resources-tutoHD.zip"};
    // Carries on from one package to the next, so requests are counted only after the previous
    // package's full bar.
    size_t at = 0;
    for (const char* name : packages) {
        SCOPED_TRACE(name);
        int gets = 0;
        bool head = false;
        for (; at < lines.size(); ++at) {
            const std::string& l = lines[at];
            // The "?" ends the file name, so "resources-tuto.zip" does not match the HD package,
            // and the download/check lines do not count either.
            if (l.find("-> HEAD " + std::string(name) + "?") != std::string::npos) head = true;
            if (l.find("-> GET " + std::string(name) + "?") != std::string::npos) ++gets;
            if (isBar(l) && l.find("] 100%") != std::string::npos) break;
        }
        // Running out of lines leaves at equal to the size. The assertion returns from this helper
        // only; the calling test goes on.
        ASSERT_LT(at, lines.size()) << "no bar at 100 %";
        EXPECT_TRUE(head);
        EXPECT_EQ(4, gets);
        ++at;
    }
}

}  // namespace

TEST(HostProgram, RunsTheStartUpChainToState2AndSumsItUp) {
    int exitCode = -1;
    // Both streams go into one pipe, so the checks below also cover what is written to standard
    // error.
    std::string out = testsupport::runCommand(host() + " 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << out;
    size_t at = 0;
    for (const char* step :
         {"serving:", "database-master.zip ", "resources-tutoHD.zip ",
          "resources-tutoSD.zip ", "not fetched, the 640x1136 screen is HD",
          "state 0  login under way", "-> /session/login", "-> download/check database-master.zip",
          "-> download/check database-user.zip", "HEAD database-master.zip?", "] 100%",
          "state 1  master data loaded", "-> download/check resources-tuto.zip",
          "-> download/check resources-tutoHD.zip", "state 2  all packages present",
          "summary", "packages  4 downloaded and unpacked", "database  open (2 schemas attached)",
          "bound     ", "state     2"}) {
        size_t found = out.find(step, at);
        ASSERT_NE(std::string::npos, found) << "missing, in order: " << step << "\n" << out;
        // Stays at the start of the match, so the next text may begin on the same line or even
        // overlap this one.
        at = found;
    }
    EXPECT_EQ(std::string::npos, out.find("state 3")) << out;
    // The name alone does appear, in the list at the start; only a request for the file puts "?"
    // after it.
    EXPECT_EQ(std::string::npos, out.find("resources-tutoSD.zip?")) << "the SD package was fetched\n" << out;

    // Into a pipe: plain lines, at most one per tenth of a package, each request before the bar
    // step it led to.
    EXPECT_EQ(std::string::npos, out.find_first_of("\r\033")) << out;
    std::vector<std::string> lines = linesOf(out);
    expectRequestsBeforeTheirBar(lines);
    int bars = 0;
    // isBar's true adds 1 and false adds 0.
    for (const std::string& l : lines) bars += isBar(l);
    EXPECT_LE(bars, 4 * 12) << out;
}

TEST(HostProgram, OnATerminalTheBarIsRedrawnInPlaceAndLeavesOneLinePerPackage) {
    int exitCode = -1;
    std::string bytes = runOnTerminal(host(), &exitCode);
    EXPECT_EQ(0, exitCode) << bytes;
    // The carriage return before the bar shows that it was drawn over the line it stands on.
    EXPECT_NE(std::string::npos, bytes.find("\r  package 1/2 [")) << bytes;

    // Bars are counted on the screen as it ends up, since the raw bytes hold every redraw.
    std::vector<std::string> screen = screenOf(bytes);
    std::vector<std::string> bars;
    for (const std::string& l : screen) {
        if (isBar(l)) bars.push_back(l);
        // A request printed while a bar stood on the line replaced it entirely.
        if (l.find("-> ") != std::string::npos) {
            // Anything left of a bar in front of the request would move the arrow away from the
            // line's start.
            EXPECT_EQ(0u, l.find("  -> ")) << l;
        }
    }
    ASSERT_EQ(4u, bars.size()) << bytes;
    for (const std::string& bar : bars) EXPECT_NE(std::string::npos, bar.find("] 100%")) << bar;
    expectRequestsBeforeTheirBar(screen);
    EXPECT_NE(std::string::npos, bytes.find("state     2")) << bytes;
}

TEST(HostProgram, AnswersHelpAndNamesWhatIsWrongWithItsCommandLine) {
    testsupport::expectHelpAndBadOption(host(), "vosk_host");
    struct Case {
        const char* args;
        const char* message;
    };
    // A missing value and a bad value for --run have different messages; the bad one is quoted
    // back, and 0 counts as out of range.
    const Case cases[] = {
        {"--run", "vosk_host: --run needs a number of seconds"},
        {"--run soon", "vosk_host: --run needs a number of seconds between 0 and 3600, not 'soon'"},
        {"--run 0", "vosk_host: --run needs a number of seconds between 0 and 3600, not '0'"},
        {"--keep --run 1", "vosk_host: --keep and --run do not go together"},
        {"extra", "vosk_host: unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        ProgramRun run = ProgramRun::shell(host() + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.args;
        // rfind with position 0 can match only at the very start, so the message must open the
        // error output, with the usage on the next line.
        EXPECT_EQ(0u, run.err.rfind(std::string(c.message) + "\nusage: vosk_host ", 0)) << run.err;
        EXPECT_EQ("", run.out) << c.args;
    }
    // A fraction of a second is accepted, and the program ends by itself with a count of its
    // frames.
    ProgramRun frames = ProgramRun::shell(host() + " --run 0.1");
    EXPECT_EQ(0, frames.exitCode) << frames.err;
    EXPECT_NE(std::string::npos, frames.out.find(" frames in ")) << frames.out;
}
