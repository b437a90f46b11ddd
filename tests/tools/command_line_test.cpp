// The command lines of the tools and of the stand-in server program: --help, and every wrong
// command line named before the usage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

// The result goes unquoted into shell lines below, so a build path with a space in it would split
// into several words.
std::string program(const char* path) { return testsupport::builtPath(path); }

// Lists one level only, files and folders alike, by bare name. Sorted because a directory iterator
// gives entries in no set order, and the callers compare the result with a fixed vector.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Paths relative to the build tree, as program() takes them. The last component is also the name a
// tool gives itself in its messages: tests/server/standin_server_app speaks as
// "standin_server_app".
const char* const kMakeFixtureDb = "tools/make_fixture_db";
const char* const kLayoutCompile = "tools/layout/layout_compile";
const char* const kStandin = "tests/server/standin_server_app";
const char* const kBattle = "vosk_battle";
const char* const kSsbaWrite = "tools/ssba/ssba_write";
const char* const kStandinMake = "tools/standin/standin_make";
const char* const kCrashChild = "purchase_crash_child";

}  // namespace

TEST(ToolCommandLines, EachAnswersHelpAndNamesAnUnknownOption) {
    for (const char* path : {kMakeFixtureDb, kLayoutCompile, kStandin, kBattle, kSsbaWrite, kStandinMake}) {
        SCOPED_TRACE(path);
        testsupport::expectHelpAndBadOption(program(path), std::filesystem::path(path).filename().string());
    }
}

// Exit code 2 stands for a command line the tool refuses; the tests further down expect 1 where
// the command line is right but the work fails, such as a file that cannot be read.
TEST(ToolCommandLines, WrongArgumentsAreNamedBeforeTheUsage) {
    struct Case {
        const char* path;
        const char* args;
        // Without its line end: the check adds "\nusage: " itself, so the message must be the
        // whole first line and the usage must follow at once.
        const char* message;
    };
    const Case cases[] = {
        {kMakeFixtureDb, "", "make_fixture_db: no folder given"},
        {kMakeFixtureDb, "out --master-sql", "make_fixture_db: --master-sql needs a file"},
        {kMakeFixtureDb, "out other", "make_fixture_db: unexpected argument 'other' (one folder only)"},
        {kLayoutCompile, "--print", "layout_compile: --print needs one file, IN.ccbi"},
        {kLayoutCompile, "in.layout", "layout_compile: needs two files, IN.layout and OUT.ccbi"},
        {kStandin, "--key-dir", "standin_server_app: --key-dir needs a directory"},
        {kStandin, "extra", "standin_server_app: unexpected argument 'extra'"},
        // An empty folder name would run the server and write no key.
        {kStandin, "--key-dir ''", "standin_server_app: --key-dir needs a directory"},
        {kCrashChild, "extra", "purchase_crash_child: unexpected argument 'extra'"},
        {kCrashChild, "--kill-at", "purchase_crash_child: option '--kill-at' needs its values"},
        {kBattle, "", "vosk_battle: no hand-off file given"},
        {kBattle, "a.json --seed", "vosk_battle: --seed needs a value"},
        {kBattle, "a.json b.json", "vosk_battle: unexpected argument 'b.json' (one hand-off file only)"},
        {kSsbaWrite, "in.txt", "ssba_write: needs two files, IN.txt and OUT.ssba"},
        {kSsbaWrite, "a b c", "ssba_write: needs two files, IN.txt and OUT.ssba"},
        {kStandinMake, "list.txt", "standin_make: needs two arguments, LIST and OUTDIR"},
    };
    testsupport::TempDir tmp;
    for (const Case& c : cases) {
        // Run from the scratch folder so that relative names such as out or OUT.ccbi would land
        // there, where the emptiness check after the loop sees them. The program's path therefore
        // has to be absolute.
        ProgramRun run = ProgramRun::shell("cd " + tmp.path() + " && " + program(c.path) + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.path << " " << c.args;
        // rfind with position 0 tries a match at the start only, so a result of 0 means "begins
        // with"; text found later in the output does not count.
        EXPECT_EQ(0u, run.err.rfind(std::string(c.message) + "\nusage: ", 0)) << run.err;
    }
    // No wrong command line made a folder or a file.
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

// An argument a message quotes is printable and cut short, as file contents are: bytes that are no
// UTF-8 as \xNN, a control byte escaped, a 100,000-character one cut at 80 columns with "...".
TEST(ToolCommandLines, AnArgumentIsQuotedPrintableAndCutShort) {
    const std::string bench = program("layout_bench");
    // Each command with the start of its message. The script is run through bash by its source
    // path, yet names itself run.sh.
    std::vector<std::pair<std::string, std::string>> programs = {
        {program("host/vosk_host"), "vosk_host: unknown option "},
        {program("tools/vosk_screens"), "vosk_screens: unknown option "},
        {program(kBattle), "vosk_battle: unknown option "},
        {program(kStandin), "standin_server_app: unknown option "},
        {program(kLayoutCompile), "layout_compile: unknown option "},
        {program(kCrashChild), "purchase_crash_child: unknown option "},
        {"bash " + testsupport::sourceDir() + "/tools/run.sh", "run.sh: unknown option "},
    };
    // Benchmarks may be left out of a build, so this one joins only when it exists. Unlike the
    // others, it names itself by the whole path it was started with.
    if (std::filesystem::exists(bench)) programs.push_back({bench, bench + ": unknown option "});
    // Two dashes and 99,998 x make 100,000 characters. That stays below the 131,072 bytes Linux
    // allows one argument (with 4 KiB pages); a longer one would keep the program from starting at
    // all.
    const std::string longName = "--" + std::string(100000 - 2, 'x');
    const struct {
        std::string arg;  // as the shell is given it
        // In the first row the shell's printf turns the octal escapes into two dashes, the bytes
        // FF and 01, and the two bytes of a UTF-8 "é". FF and 01 must come back as the visible
        // text \xff and \x01, the é unchanged. In the second, 2 dashes and 78 x fill the 80
        // columns, and the dots come after them.
        std::string quoted;
    } args[] = {
        {"\"$(printf '\\055\\055\\377\\001\\303\\251')\"", "'--\\xff\\x01\xc3\xa9'"},
        {longName, "'--" + std::string(78, 'x') + "...'"},
    };
    for (const auto& p : programs) {
        for (const auto& a : args) {
            SCOPED_TRACE(p.first + " " + a.arg.substr(0, 40));
            const ProgramRun run = ProgramRun::shell(p.first + " " + a.arg);
            EXPECT_EQ(2, run.exitCode);
            EXPECT_EQ(0u, run.err.find(p.second + a.quoted + "\n")) << run.err.substr(0, 300);
            // Far below the argument's 100,000 characters, so the usage or any later line that
            // repeated it in full would fail here.
            EXPECT_LT(run.err.size(), 20000u);
        }
    }
}

// A value outside what the usage names would play another battle: a mistyped seed would not reproduce.
TEST(ToolCommandLines, TheBattleProgramTakesOnlyTheValuesItsUsageNames) {
    struct Case {
        const char* args;
        // Used in two ways: in cases it is only the value as the program sees it, after the shell
        // has taken the quotes off (' 5' arrives as a space and a 5); in choices it is the whole
        // first line.
        const char* message;
    };
    const std::string seed = "--seed needs a whole number from 0 to 18446744073709551615, not '";
    const std::string seconds = "--seconds needs a number of battle seconds above 0 and at most 3600, not '";
    // The seed one past the range is 2^64, which would wrap to 0 in 64 bits. Several of the
    // seconds (1e3, +5, 0x10, .5, a leading space) are forms strtod reads as numbers within the
    // range, so they are refused for how they are written, not for their size.
    const Case cases[] = {
        {"--seed abc", "abc"}, {"--seed -1", "-1"}, {"--seed 5x", "5x"}, {"--seed ''", ""},
        {"--seed 18446744073709551616", "18446744073709551616"},
        {"--seconds -1", "-1"}, {"--seconds 0", "0"}, {"--seconds 5s", "5s"}, {"--seconds nan", "nan"},
        {"--seconds 3601", "3601"}, {"--seconds 3600.5", "3600.5"}, {"--seconds 1e3", "1e3"}, {"--seconds +5", "+5"},
        {"--seconds ' 5'", " 5"}, {"--seconds 0x10", "0x10"}, {"--seconds inf", "inf"}, {"--seconds .5", ".5"},
        {"--seconds 5.", "5."}, {"--seconds ''", ""},
    };
    // A real fixture, so that the option's value is the only thing wrong and the message cannot be
    // about the file.
    const std::string file = testsupport::sourceDir() + "/tools/battle/fixtures/quest_simple.json";
    for (const Case& c : cases) {
        ProgramRun run = ProgramRun::shell(program(kBattle) + " " + file + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.args;
        EXPECT_EQ("", run.out) << c.args;
        // Chosen by the option's name: "--seed 5x" is checked against the seed sentence with 5x
        // between its quotes, "--seconds 0" against the other. Both branches are named const
        // strings, so the reference binds to one of them and not to a temporary.
        const std::string& kind = std::string(c.args).rfind("--seed", 0) == 0 ? seed : seconds;
        EXPECT_EQ(0u, run.err.rfind("vosk_battle: " + kind + c.message + "'\nusage: vosk_battle ", 0)) << run.err;
    }
    const Case choices[] = {
        {"--fps 45", "vosk_battle: --fps needs 30 or 60, not '45'"},
        {"--fps 60.0", "vosk_battle: --fps needs 30 or 60, not '60.0'"},
        {"--continue 2", "vosk_battle: --continue needs 0 or 1, not '2'"},
        {"--continue yes", "vosk_battle: --continue needs 0 or 1, not 'yes'"},
    };
    for (const Case& c : choices) {
        ProgramRun run = ProgramRun::shell(program(kBattle) + " " + file + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.args;
        EXPECT_EQ(0u, run.err.rfind(std::string(c.message) + "\nusage: vosk_battle ", 0)) << run.err;
    }
}

// The benchmarks: an unknown option is refused before anything runs, a case that erred fails the
// run, and colour codes go only to a terminal.
TEST(ToolCommandLines, ABenchmarkRefusesUnknownOptionsAndFailsWhenACaseErred) {
    const std::string bench = program("layout_bench");
    if (!std::filesystem::exists(bench)) GTEST_SKIP() << "no benchmarks in this build (" << bench << ")";
    // A damaged published layout makes the reading case err, at once.
    testsupport::TempDir fixtures;
    std::filesystem::create_directory(fixtures.path() + "ccbi");
    testsupport::writeFile(fixtures.path() + "ccbi/damaged.ccbi", "not a layout");
    // The filter keeps the run to the one case the damaged file makes err, which is why the count
    // expected below is exactly 1. The runs below append their own options to this line.
    const std::string erring =
        "VOSK_SHARED_FIXTURES=" + fixtures.path() + " " + bench + " --benchmark_filter=BM_ReadLayoutView";

    // One letter short of the library's own --benchmark_repetitions. The case would err if it ran,
    // so the exit code 2 and the empty standard output together show that it did not. Standard
    // error is compared whole: no usage follows here.
    ProgramRun misspelt = ProgramRun::shell(erring + " --benchmark_repetition=5");
    EXPECT_EQ(2, misspelt.exitCode);
    EXPECT_EQ("", misspelt.out);
    EXPECT_EQ(bench + ": unknown option '--benchmark_repetition=5'\n", misspelt.err);

    // An output file it cannot write is named with the system's reason before anything runs (the
    // library would say only "invalid file name").
    const std::string out = fixtures.path() + "none/out.json";
    // The folder "none" does not exist, so opening the file fails with the system's "No such file
    // or directory". The option itself is known, hence 1 and not 2.
    ProgramRun unwritable = ProgramRun::shell(erring + " --benchmark_out=" + out);
    EXPECT_EQ(1, unwritable.exitCode);
    EXPECT_EQ("", unwritable.out);
    EXPECT_EQ(bench + ": cannot write the output file '" + out + "': No such file or directory\n", unwritable.err);

    ProgramRun erred = ProgramRun::shell(erring);
    EXPECT_EQ(1, erred.exitCode);
    EXPECT_NE(std::string::npos, erred.out.find("BM_ReadLayoutView ERROR OCCURRED")) << erred.out;
    EXPECT_NE(std::string::npos, erred.err.find(bench + ": 1 run erred\n")) << erred.err;
    // 0x1b is the escape character that begins a terminal colour code; the output is captured
    // here, not shown on a terminal.
    EXPECT_EQ(std::string::npos, erred.out.find('\x1b')) << "colour codes in a pipe";

    // A filter that matches no case counts as a failure and is named, so a mistyped name does not
    // pass for a run that measured nothing.
    ProgramRun none = ProgramRun::shell(bench + " --benchmark_filter=NoSuchBenchmark");
    EXPECT_EQ(1, none.exitCode);
    EXPECT_NE(std::string::npos, none.err.find("NoSuchBenchmark")) << none.err;
}

// Help wins over everything else on the line; otherwise the SQL files are read before the folder
// is made, so a file that cannot be read leaves no folder behind.
TEST(ToolCommandLines, MakeFixtureDbTakesHelpAnywhereAndOptionsBeforeTheFolder) {
    testsupport::TempDir tmp;
    const std::string tool = program(kMakeFixtureDb);
    // In the third line x.sql does not exist, so exit code 0 also shows that help is answered
    // before the option's file is opened.
    for (const char* args : {"--help", "out --help", "--user-sql x.sql --help"}) {
        ProgramRun run = ProgramRun::shell("cd " + tmp.path() + " && " + tool + " " + args);
        EXPECT_EQ(0, run.exitCode) << args;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << "--help was taken for a folder";

    testsupport::writeFile(tmp.path() + "user.sql", "CREATE TABLE extra (id INTEGER);");
    ProgramRun made = ProgramRun::shell(tool + " --user-sql " + tmp.path() + "user.sql " + tmp.path() + "db");
    EXPECT_EQ(0, made.exitCode) << made.err;
    // Both databases are made though only the user one was given SQL, and their paths are printed
    // one to a line, the master first.
    EXPECT_EQ(tmp.path() + "db/master.db\n" + tmp.path() + "db/user.db\n", made.out);

    // Here the option stands after the folder. The message is the whole of standard error, without
    // a usage, since the command line itself is right.
    ProgramRun unreadable = ProgramRun::shell(tool + " " + tmp.path() + "db2 --master-sql " + tmp.path() + "none.sql");
    EXPECT_EQ(1, unreadable.exitCode);
    EXPECT_EQ("make_fixture_db: cannot read " + tmp.path() + "none.sql: No such file or directory\n", unreadable.err);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() + "db2"));
}

// The job count build.sh and test.sh use (read here on its own: running the scripts would build).
TEST(ToolCommandLines, TheBuildJobCountIsVoskJobsOrEveryCore) {
    // The outer shell gets this inside single quotes, so $vosk_jobs is left for the inner bash to
    // expand after it has sourced the script. When the script refuses the value, the echo does not
    // run: standard output stays empty and the exit code is the script's.
    const std::string jobs = "source " + testsupport::sourceDir() + "/tools/jobs.sh && echo \"$vosk_jobs\"";
    // Unset first, because the test run itself may have been started with VOSK_JOBS in its
    // environment.
    ProgramRun all = ProgramRun::shell("unset VOSK_JOBS; bash -c '" + jobs + "'");
    EXPECT_EQ(testsupport::runCommand("nproc"), all.out);
    EXPECT_EQ("4\n", ProgramRun::shell("VOSK_JOBS=4 bash -c '" + jobs + "'").out);
    for (const char* bad : {"0", "many", "-3", "2x"}) {
        ProgramRun run = ProgramRun::shell(std::string("VOSK_JOBS=") + bad + " bash -c '" + jobs + "'");
        EXPECT_EQ(2, run.exitCode) << bad;
        EXPECT_EQ("", run.out);
        EXPECT_EQ(std::string("VOSK_JOBS must be a whole number of jobs, 1 or more, not '") + bad + "'\n", run.err);
    }
}

// The fuzz run's one argument is checked before anything is built (a stand-in cmake logs any call).
TEST(ToolCommandLines, TheFuzzRunTakesAWholeNumberOfSecondsBeforeItBuilds) {
    testsupport::TempDir tmp;
    // The script is copied because it takes the tree above its own folder as the source tree: the
    // cmake call expected at the end names the scratch tree after -S.
    std::filesystem::create_directories(tmp.path() + "tree/tools");
    std::filesystem::create_directories(tmp.path() + "bin");
    for (const char* script : {"fuzz.sh", "jobs.sh"})
        std::filesystem::copy_file(testsupport::sourceDir() + "/tools/" + script, tmp.path() + "tree/tools/" + script);
    testsupport::writeFile(tmp.path() + "bin/cmake", "#!/usr/bin/env bash\necho \"cmake $*\" >>" + tmp.path() + "calls\nexit 1\n");
    std::filesystem::permissions(tmp.path() + "bin/cmake", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    const std::string fuzz = "PATH=" + tmp.path() + "bin:$PATH VOSK_FUZZ_BUILD=" + tmp.path() + "out bash " + tmp.path() +
                             "tree/tools/fuzz.sh ";
    // The inner quotes are for the shell: they pass a leading space and an empty argument through.
    // 010 is refused although it is all digits, as bash arithmetic would read it as octal 8.
    for (const char* bad : {"abc", "0", "1.5", "-5", "+5", "' 5'", "1e3", "''", "010"}) {
        ProgramRun run = ProgramRun::shell(fuzz + bad);
        EXPECT_EQ(2, run.exitCode) << bad;
        std::string shown = bad;
        // Takes off the quotes the shell removes, to get the value as the script saw it: "' 5'"
        // becomes a space and a 5, "''" becomes nothing.
        shown.erase(std::remove(shown.begin(), shown.end(), '\''), shown.end());
        EXPECT_EQ("fuzz.sh: SECONDS must be a whole number of seconds, 1 or more, not '" + shown + "'\n", run.err);
    }
    ProgramRun extra = ProgramRun::shell(fuzz + "10 20");
    EXPECT_EQ(2, extra.exitCode);
    EXPECT_EQ("fuzz.sh: takes one argument, SECONDS, not 2\n", extra.err);
    // The file appears with the first cmake call, so its absence covers all the refused runs
    // above. The message's readFile is evaluated only when the check fails, that is, when there is
    // a file to read.
    EXPECT_FALSE(std::filesystem::exists(tmp.path() + "calls")) << testsupport::readFile(tmp.path() + "calls");
    // A right one goes on to the build.
    EXPECT_NE(0, ProgramRun::shell(fuzz + "10").exitCode);
    EXPECT_EQ(0u, testsupport::readFile(tmp.path() + "calls").rfind("cmake -S " + tmp.path() + "tree -B " + tmp.path() + "out ", 0));
}

// The whole-binary runner, over a tree of stand-in test binaries: each runs once, shuffled; a failing
// one is named with its cases and its seed, and the closing lines count the binaries and the cases.
TEST(ToolCommandLines, TheWholeRunnerRunsEachBinaryOnceAndNamesTheFailingOnes) {
    testsupport::TempDir tmp;
    const std::string tree = tmp.path() + "tree/";
    std::filesystem::create_directories(tree + "tools");
    std::filesystem::create_directories(tree + "build");
    for (const char* script : {"test-whole.sh", "jobs.sh"})
        std::filesystem::copy_file(testsupport::sourceDir() + "/tools/" + script, tree + "tools/" + script);
    // Writes an executable script into the scratch build folder that first logs how it was called,
    // its arguments and its TZ, then runs body, which prints GoogleTest's lines and sets the exit
    // code.
    auto binary = [&](const std::string& name, const std::string& body) {
        testsupport::writeFile(tree + "build/" + name, "#!/usr/bin/env bash\necho \"$0 $* TZ=$TZ\" >>" + tmp.path() +
                                                           "calls\n" + body + "\n");
        std::filesystem::permissions(tree + "build/" + name, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    };
    // The counts here are what the runner has to add up: 3 cases with 2 skipped, and 1 case from
    // test_bad, give "4 ran, 2 of them skipped".
    binary("test_good", "echo '[==========] 3 tests from 2 test suites ran. (5 ms total)'\n"
                        "echo '[  SKIPPED ] 2 tests, listed below:'\nexit 0");
    binary("test_bad", "echo \"Note: Randomizing tests' orders with a seed of 42 .\"\n"
                       "echo '[  FAILED  ] Suite.Case (3 ms)'\n"
                       "echo '[==========] 1 test from 1 test suite ran. (3 ms total)'\n"
                       "echo '[  FAILED  ] 1 test, listed below:'\nexit 1");
    // Begins with test_ like the binaries but is none; were it taken for one, the pass and fail
    // counts below would change.
    testsupport::writeFile(tree + "build/test_notes.cmake", "not a binary");

    ProgramRun run = ProgramRun::shell("VOSK_JOBS=2 bash " + tree + "tools/test-whole.sh");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    EXPECT_NE(std::string::npos, run.out.find("--- test_bad failed run whole (exit 1): " + tree + "build/whole/test_bad.log\n"))
        << run.out;
    EXPECT_NE(std::string::npos, run.out.find("Note: Randomizing tests' orders with a seed of 42 .\n")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("[  FAILED  ] Suite.Case (3 ms)\n")) << run.out;
    // GoogleTest's closing "listed below" line also begins with [  FAILED  ], so the runner has to
    // tell it from the lines that name a case.
    EXPECT_EQ(std::string::npos, run.out.find("1 test, listed below")) << run.out;
    EXPECT_EQ(std::string::npos, run.out.find("test_good")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("whole: 1 passed, 1 failed\ncases: 4 ran, 2 of them skipped\n")) << run.out;
    const std::string calls = testsupport::readFile(tmp.path() + "calls");
    // $0 is ./test_good, so each binary is started from inside the build folder. The command above
    // sets no TZ; the value comes from the runner.
    EXPECT_NE(std::string::npos, calls.find("./test_good --gtest_shuffle TZ=Asia/Tokyo\n")) << calls;
    EXPECT_NE(std::string::npos, calls.find("./test_bad --gtest_shuffle TZ=Asia/Tokyo\n")) << calls;
    // One line is logged for each start, so two lines, one found for each binary, mean that each
    // ran exactly once.
    EXPECT_EQ(2, std::count(calls.begin(), calls.end(), '\n')) << calls;

    ProgramRun extra = ProgramRun::shell("bash " + tree + "tools/test-whole.sh --fast");
    EXPECT_EQ(2, extra.exitCode);
    EXPECT_EQ("test-whole.sh: takes no arguments, not '--fast'\n", extra.err);
    std::filesystem::remove_all(tree + "build");
    // The folder is made again, empty, so that the run meets a build folder without binaries
    // rather than no folder.
    std::filesystem::create_directories(tree + "build");
    ProgramRun none = ProgramRun::shell("bash " + tree + "tools/test-whole.sh");
    EXPECT_EQ(1, none.exitCode);
    EXPECT_EQ("test-whole.sh: no test binary in " + tree + "build (build first: bash tools/build.sh)\n", none.err);
}

// The build and test scripts answer --help and refuse what they do not take before they install,
// configure or build anything, or make a folder: they run in a scratch copy of tools/ from an empty
// folder, with stand-ins for every command they could start, each logging its call.
TEST(ToolCommandLines, TheScriptsAnswerHelpAndRefuseWhatTheyDoNotTakeBeforeTheyBuild) {
    testsupport::TempDir tmp;
    const std::string tree = tmp.path() + "tree/", here = tmp.path() + "here/";
    // copy_file makes no folders, so tools/battle must exist before profiled-build.sh is copied
    // into it.
    for (const char* dir : {"tree/tools/battle", "bin", "here"}) std::filesystem::create_directories(tmp.path() + dir);
    for (const char* script : {"asan.sh", "tsan.sh", "build.sh", "test.sh", "install-deps.sh", "test-whole.sh",
                               "fuzz.sh", "jobs.sh", "as-user.sh", "debian-packages.txt", "battle/profiled-build.sh"})
        std::filesystem::copy_file(testsupport::sourceDir() + "/tools/" + script, tree + "tools/" + script);
    for (const char* command : {"cmake", "ctest", "sudo", "apt-get", "dpkg-query", "clang", "clang++"}) {
        const std::string path = tmp.path() + "bin/" + command;
        testsupport::writeFile(path, "#!/usr/bin/env bash\necho \"" + std::string(command) + " $*\" >>" + tmp.path() +
                                         "calls\nexit 1\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }
    struct Case {
        const char* script;
        const char* args;
        int exitCode;
        // Help is matched by its start, since more may follow the usage line; a refusal is matched
        // whole, so nothing may be printed beside it.
        std::string said;  // the start of standard output (0) or the whole of standard error
    };
    const char* const noArguments[] = {"asan.sh", "tsan.sh", "build.sh", "test.sh", "install-deps.sh", "test-whole.sh"};
    std::vector<Case> cases;
    for (const char* script : noArguments) {
        const std::string name = script;
        // Case keeps the pointer from noArguments, a literal that outlives the loop; a pointer
        // into name would dangle after this turn.
        cases.push_back({script, "--help", 0, "usage: bash tools/" + name + "\n"});
        cases.push_back({script, "-h", 0, "usage: bash tools/" + name + "\n"});
        cases.push_back({script, "--bogus", 2, name + ": takes no arguments, not '--bogus'\n"});
        // These scripts look at the first argument, so --help after a wrong one does not help;
        // profiled-build.sh below answers it in second place too.
        cases.push_back({script, "extra --help", 2, name + ": takes no arguments, not 'extra'\n"});
    }
    cases.push_back({"fuzz.sh", "--help", 0, "usage: bash tools/fuzz.sh [SECONDS]\n"});
    cases.push_back({"fuzz.sh", "--bogus", 2,
                     "fuzz.sh: SECONDS must be a whole number of seconds, 1 or more, not '--bogus'\n"});
    const std::string see = " (see bash tools/battle/profiled-build.sh --help)\n";
    cases.push_back({"battle/profiled-build.sh", "--help", 0,
                     "usage: bash tools/battle/profiled-build.sh [TRAINING_TREE] [PROFILED_TREE]\n"});
    cases.push_back({"battle/profiled-build.sh", "a --help", 0,
                     "usage: bash tools/battle/profiled-build.sh [TRAINING_TREE] [PROFILED_TREE]\n"});
    cases.push_back({"battle/profiled-build.sh", "--bogus", 2, "profiled-build.sh: unknown option '--bogus'" + see});
    cases.push_back({"battle/profiled-build.sh", "a b c", 2, "profiled-build.sh: takes at most two build trees, not 3" + see});
    // Relative trees are resolved against the folder the script is started from: both become here
    // + "a".
    cases.push_back({"battle/profiled-build.sh", "a a", 2,
                     "profiled-build.sh: the training tree and the profiled tree must be two folders, not both " + here +
                         "a" + see});
    // From here/, ../tree is the scratch tree whose tools/ holds the script, which the script
    // takes for its source tree.
    cases.push_back({"battle/profiled-build.sh", "../tree", 2,
                     "profiled-build.sh: a build tree cannot be the source tree " + tmp.path() + "tree" + see});
    // A plain file where a folder would be needed, for the next case. It is also the one name the
    // loop expects to find in here/ after every run.
    testsupport::writeFile(here + "file", "a file");
    cases.push_back({"battle/profiled-build.sh", "a file/b", 2,
                     "profiled-build.sh: cannot make the build tree " + here + "file/b: " + here + "file is not a folder" +
                         see});
    for (const Case& c : cases) {
        const std::string line = std::string(c.script) + " " + c.args;
        ProgramRun run = ProgramRun::shell("cd " + here + " && PATH=" + tmp.path() + "bin:$PATH bash " + tree + "tools/" +
                                           c.script + " " + c.args);
        EXPECT_EQ(c.exitCode, run.exitCode) << line << "\n" << run.err;
        if (c.exitCode == 0) {
            EXPECT_EQ(0u, run.out.rfind(c.said, 0)) << line << "\n" << run.out;
            EXPECT_EQ("", run.err) << line;
        } else {
            EXPECT_EQ("", run.out) << line;
            EXPECT_EQ(c.said, run.err) << line;
        }
        EXPECT_FALSE(std::filesystem::exists(tmp.path() + "calls")) << line << "\n" << testsupport::readFile(tmp.path() + "calls");
        // Removed so that one case that did call a command does not make every later case fail
        // too; removing a file that is not there is no error.
        std::filesystem::remove(tmp.path() + "calls");
        // A build tree such as a or b would show up here, and one made beside tools/ in the check
        // after this.
        EXPECT_EQ(std::vector<std::string>{"file"}, namesIn(here)) << line;
        EXPECT_EQ(std::vector<std::string>{"tools"}, namesIn(tree)) << line;
    }
}
