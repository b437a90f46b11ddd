// Who runs which step of the install-build-test scripts: only the package step needs root; under
// sudo the build and the tests run as the user who called it, so build/ stays theirs. The
// scripts run in a scratch copy of tools/ with stand-in commands (id, sudo, apt-get, dpkg-query,
// the build and ctest) first on the PATH, each logging how it was called.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

class InstallSteps : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_dir.path() + "bin");
        std::filesystem::create_directories(m_dir.path() + "tree/tools");
        std::filesystem::create_directories(m_dir.path() + "tree/build");
        // FAKE_UID is the caller's uid; sudo logs its words and runs what follows its options.
        stub("id", "[ \"$1\" = -u ] && echo \"${FAKE_UID}\"");
        stub("sudo", "echo \"sudo $*\" >>\"$LOG\"; while [ \"$1\" != -- ] && [ \"${1#-}\" != \"$1\" ]; do\n"
                     "  case \"$1\" in -u) shift 2 ;; *) shift ;; esac\ndone\n[ \"$1\" = -- ] && shift\nexec \"$@\"");
        stub("apt-get", "echo \"apt-get $* as ${FAKE_UID} DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}\" >>\"$LOG\"");
        stub("dpkg-query", "for p in $FAKE_INSTALLED; do [ \"$p\" = \"${!#}\" ] && { echo 'install ok installed'; exit 0; }; done\n"
                           "exit 1");
        stub("ctest", "echo \"ctest $*\" >>\"$LOG\"");
        for (const char* script : {"install-deps.sh", "test.sh", "run.sh", "build.sh", "jobs.sh", "as-user.sh"})
            std::filesystem::copy_file(testsupport::sourceDir() + "/tools/" + script,
                                       m_dir.path() + "tree/tools/" + script);
        testsupport::writeFile(m_dir.path() + "tree/tools/debian-packages.txt", "# the list\nlibfoo\n\nlibbar\n");
    }

    void stub(const std::string& name, const std::string& body) {
        const std::string path = m_dir.path() + "bin/" + name;
        testsupport::writeFile(path, "#!/usr/bin/env bash\n" + body + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }

    // Runs `bash tree/tools/<script>` with the stand-ins and the given environment words.
    ProgramRun run(const std::string& env, const std::string& script) {
        return ProgramRun::shell("cd " + m_dir.path() + " && env -u SUDO_USER PATH=" + m_dir.path() + "bin:$PATH LOG=" +
                                 m_dir.path() + "log " + env + " bash tree/tools/" + script + " 2>&1");
    }

    std::string log() const { return testsupport::readFile(m_dir.path() + "log"); }

    testsupport::TempDir m_dir;
};

TEST_F(InstallSteps, PackagesAreInstalledThroughSudoOnlyWhenNotRootAndOnlyWhenMissing) {
    struct Case {
        const char* env;
        const char* expected;
    };
    const Case cases[] = {
        {"FAKE_UID=1000 FAKE_INSTALLED=libbar",
         "sudo env DEBIAN_FRONTEND=noninteractive apt-get update\n"
         "apt-get update as 1000 DEBIAN_FRONTEND=noninteractive\n"
         "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends libfoo\n"
         "apt-get install -y --no-install-recommends libfoo as 1000 DEBIAN_FRONTEND=noninteractive\n"},
        {"FAKE_UID=0 FAKE_INSTALLED=",
         "apt-get update as 0 DEBIAN_FRONTEND=noninteractive\n"
         "apt-get install -y --no-install-recommends libfoo libbar as 0 DEBIAN_FRONTEND=noninteractive\n"},
        // Nothing missing: no root needed at all, so no password asked.
        {"FAKE_UID=1000 FAKE_INSTALLED='libfoo libbar'", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_dir.path() + "log");
        testsupport::writeFile(m_dir.path() + "log", "");
        ProgramRun r = run(c.env, "install-deps.sh");
        EXPECT_EQ(0, r.exitCode) << c.env << "\n" << r.out;
        EXPECT_EQ(c.expected, log()) << c.env;
    }
}

TEST_F(InstallSteps, UnderSudoTheBuildTestsAndHostRunAsTheCallingUser) {
    // The package step logs who runs it; the build is the stand-in tree's own.
    testsupport::writeFile(m_dir.path() + "tree/tools/install-deps.sh", "echo \"install-deps\" >>\"$LOG\"\n");
    testsupport::writeFile(m_dir.path() + "tree/tools/build.sh", "echo \"build\" >>\"$LOG\"\n");
    std::filesystem::create_directories(m_dir.path() + "tree/build/host");
    stub("../tree/build/host/vosk_host", "echo \"vosk_host $*\" >>\"$LOG\"");
    const std::string tree = m_dir.path() + "tree";
    struct Case {
        const char* env;
        const char* script;
        std::string expected;
    };
    const Case cases[] = {
        {"FAKE_UID=0 SUDO_USER=alice VOSK_JOBS=3", "test.sh",
         "install-deps\nsudo -H -E -u alice -- bash " + tree + "/tools/build.sh\nbuild\n"
         "sudo -H -E -u alice -- ctest --output-on-failure -j3\nctest --output-on-failure -j3\n"},
        {"FAKE_UID=0 SUDO_USER=alice", "run.sh --returning",
         "install-deps\nsudo -H -E -u alice -- bash " + tree + "/tools/build.sh\nbuild\n"
         "sudo -H -E -u alice -- " + tree + "/build/host/vosk_host --returning\nvosk_host --returning\n"},
        // Root itself, or a user without sudo: every step as it is.
        {"FAKE_UID=0 VOSK_JOBS=3", "test.sh", "install-deps\nbuild\nctest --output-on-failure -j3\n"},
        {"FAKE_UID=0 SUDO_USER=root VOSK_JOBS=3", "test.sh", "install-deps\nbuild\nctest --output-on-failure -j3\n"},
        {"FAKE_UID=1000 VOSK_JOBS=3", "test.sh", "install-deps\nbuild\nctest --output-on-failure -j3\n"},
        {"FAKE_UID=1000", "run.sh", "install-deps\nbuild\nvosk_host \n"},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(m_dir.path() + "log", "");
        ProgramRun r = run(c.env, c.script);
        EXPECT_EQ(0, r.exitCode) << c.env << " " << c.script << "\n" << r.out;
        EXPECT_EQ(c.expected, log()) << c.env << " " << c.script;
    }
}

// The build has warnings as errors under CI alone (CI=true), and says so to cmake either way: a
// build/ that CI configured once keeps no -Werror for the user's own build after it.
TEST_F(InstallSteps, TheBuildHasWarningsAsErrorsUnderCiAndAsWarningsElsewhere) {
    stub("cmake", "echo \"cmake $*\" >>\"$LOG\"");
    const std::string tree = m_dir.path() + "tree";
    const std::string configure = "cmake -S " + tree + " -B " + tree + "/build -DCMAKE_BUILD_TYPE=RelWithDebInfo ";
    const std::string build = "cmake --build " + tree + "/build -j3\n";
    for (const auto& [env, werror] : {std::pair{"CI=true", "ON"}, std::pair{"CI=", "OFF"}, std::pair{"CI=false", "OFF"}}) {
        testsupport::writeFile(m_dir.path() + "log", "");
        ProgramRun r = run(std::string(env) + " VOSK_JOBS=3", "build.sh");
        EXPECT_EQ(0, r.exitCode) << env << "\n" << r.out;
        EXPECT_EQ(configure + "-DVOSK_WERROR=" + werror + "\n" + build, log()) << env;
    }
}

}  // namespace

namespace {

// The run command refuses a wrong command line before it installs or builds anything, by the host
// program's rules: on each command line of the table it and the program (the built one) say the
// same words with exit 2, every value of --run and --stop-after-save included. A right one goes
// through to the program as it was given.
TEST_F(InstallSteps, TheRunCommandChecksItsOptionsBeforeItBuildsByTheProgramsRules) {
    testsupport::writeFile(m_dir.path() + "tree/tools/install-deps.sh", "echo \"install-deps\" >>\"$LOG\"\n");
    testsupport::writeFile(m_dir.path() + "tree/tools/build.sh", "echo \"build\" >>\"$LOG\"\n");
    std::filesystem::create_directories(m_dir.path() + "tree/build/host");
    stub("../tree/build/host/vosk_host", "echo \"vosk_host $*\" >>\"$LOG\"");
    struct Refused {
        std::string args;
        std::string message;  // after "run.sh: " and "vosk_host: "
    };
    std::vector<Refused> refused = {
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"extra", "unexpected argument 'extra'"},
        {"--returning --tutorial", "--returning and --tutorial exclude each other"},
        {"--quest --returning", "--quest goes without --returning and --tutorial (its player has finished the tutorial)"},
        {"--lose", "--lose goes with --quest"},
        {"--stop-after-save", "--stop-after-save needs a save number"},
        {"--tutorial --stop-after-save 8", "--stop-after-save needs a save number from 1 to 7, not '8'"},
        {"--run", "--run needs a number of seconds"},
        {"--run 1 --keep", "--run goes alone"},
        {"--pictures", "--pictures needs a folder"},
        {"--returning --pictures ''", "--pictures needs a folder"},
        {"--run 1 --pictures pictures", "--run goes alone"},
        {"--bogus --help", "unknown option '--bogus'"},
        {"--run --help", "--run needs a number of seconds above 0 and at most 3600, not '--help'"},
    };
    // Each value with an option that does not go with it: a value taken is then refused for that,
    // one not taken for itself. A plain decimal number of seconds, a save number as one digit.
    const struct {
        const char* value;
        bool taken;
    } seconds[] = {
        {"5", true}, {"0.5", true}, {"90.25", true}, {"3600", true}, {"3600.0", true}, {"007.50", true},
        {"0.001", true}, {"1e3", false}, {"+5", false}, {"-1", false}, {"0", false}, {"0.0", false},
        {"3600.5", false}, {"3600.0000000000000001", false}, {"3601", false}, {".5", false}, {"5.", false},
        {"0x10", false}, {"inf", false}, {"nan", false}, {" 5", false}, {"5 ", false}, {"", false},
        {"soon", false},
    }, saves[] = {
        {"1", true}, {"7", true}, {"0", false}, {"8", false}, {"07", false}, {"+3", false}, {" 3", false},
        {"3 ", false}, {"3.0", false}, {"", false},
    };
    for (const auto& v : seconds)
        refused.push_back({std::string("--run '") + v.value + "' --keep",
                           v.taken ? "--run goes alone"
                                   : std::string("--run needs a number of seconds above 0 and at most 3600, not '") +
                                         v.value + "'"});
    for (const auto& v : saves)
        refused.push_back({std::string("--stop-after-save '") + v.value + "'",
                           v.taken ? "--stop-after-save goes with --tutorial"
                                   : std::string("--stop-after-save needs a save number from 1 to 7, not '") +
                                         v.value + "'"});
    const std::string host = testsupport::builtPath("host/vosk_host");
    for (const Refused& c : refused) {
        testsupport::writeFile(m_dir.path() + "log", "");
        ProgramRun r = run("FAKE_UID=1000", "run.sh " + c.args);
        EXPECT_EQ(2, r.exitCode) << c.args << "\n" << r.out;
        EXPECT_EQ("run.sh: " + c.message + "\nrun.sh: see 'bash tools/run.sh --help' for the options\n", r.out)
            << c.args;
        EXPECT_EQ("", log()) << c.args;
        ProgramRun program = ProgramRun::shell(host + " " + c.args);
        EXPECT_EQ(2, program.exitCode) << c.args;
        EXPECT_EQ("vosk_host: " + c.message + "\nvosk_host: see 'vosk_host --help' for the options\n", program.err)
            << c.args;
    }
    for (const char* args : {"--quest --lose --keep --debug", "--tutorial --stop-after-save 3", "--run 0.5",
                             "--run 3600", "--tutorial --stop-after-save 7 --keep"}) {
        testsupport::writeFile(m_dir.path() + "log", "");
        ProgramRun r = run("FAKE_UID=1000", std::string("run.sh ") + args);
        EXPECT_EQ(0, r.exitCode) << args << "\n" << r.out;
        EXPECT_EQ(std::string("install-deps\nbuild\nvosk_host ") + args + "\n", log()) << args;
    }
}

// --help prints the program's own text at once, with nothing installed or built, wherever the
// program would take it.
TEST_F(InstallSteps, TheRunCommandsHelpIsTheProgramsTextWithNothingBuilt) {
    testsupport::writeFile(m_dir.path() + "tree/tools/install-deps.sh", "echo \"install-deps\" >>\"$LOG\"\n");
    testsupport::writeFile(m_dir.path() + "tree/tools/build.sh", "echo \"build\" >>\"$LOG\"\n");
    std::filesystem::create_directories(m_dir.path() + "tree/host");
    std::filesystem::copy_file(testsupport::sourceDir() + "/host/main.cpp", m_dir.path() + "tree/host/main.cpp");
    ProgramRun program = ProgramRun::shell(testsupport::builtPath("host/vosk_host") + " --help");
    ASSERT_EQ(0, program.exitCode);
    ASSERT_EQ(0u, program.out.rfind("usage: vosk_host ", 0)) << program.out;
    for (const char* args : {"--help", "-h", "--keep --help", "--tutorial --returning --help", "--run 5 --help"}) {
        testsupport::writeFile(m_dir.path() + "log", "");
        ProgramRun r = run("FAKE_UID=1000", std::string("run.sh ") + args);
        EXPECT_EQ(0, r.exitCode) << args;
        EXPECT_EQ(program.out, r.out) << args;
        EXPECT_EQ("", log()) << args;
        EXPECT_EQ(program.out, ProgramRun::shell(testsupport::builtPath("host/vosk_host") + " " + args).out) << args;
    }
}

}  // namespace
