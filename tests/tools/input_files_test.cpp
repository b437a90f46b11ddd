// The tools' input files: a folder, a missing file, a damaged or incomplete one are refused with
// what is wrong and where, exit 1, and nothing that looks whole is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

std::string program(const char* path) { return testsupport::builtPath(path); }

// The first folder from the root down to path (path itself included) that others may not pass
// through, or "" when every one lets them.
std::string closedToOthers(const std::string& path) {
    std::filesystem::path way;
    for (const std::filesystem::path& part : std::filesystem::absolute(path)) {
        way /= part;
        struct stat st;
        if (stat(way.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & S_IXOTH) == 0) return way.string();
    }
    return "";
}

struct Refusal {
    std::string command;
    std::string message;
};

// Each command exits with 1, its message alone on standard error and nothing on standard output.
void expectRefusals(const std::vector<Refusal>& refusals) {
    for (const Refusal& r : refusals) {
        ProgramRun run = ProgramRun::shell(r.command);
        EXPECT_EQ(1, run.exitCode) << r.command;
        EXPECT_EQ(r.message, run.err) << r.command;
        EXPECT_EQ("", run.out) << r.command;
    }
}

}  // namespace

TEST(ToolInputFiles, AFolderOrAMissingFileIsRefusedWithTheSystemsReason) {
    testsupport::TempDir tmp;
    const std::string folder = tmp.path() + "in";
    std::filesystem::create_directory(folder);
    const std::string none = tmp.path() + "none";
    expectRefusals({
        {program("tools/layout/layout_compile") + " " + folder + " " + tmp.path() + "out.ccbi",
         folder + ": cannot read: Is a directory\n"},
        {program("tools/layout/layout_compile") + " --print " + folder, folder + ": cannot read: Is a directory\n"},
        {program("tools/ssba/ssba_write") + " " + folder + " " + tmp.path() + "out.ssba",
         folder + ": cannot read: Is a directory\n"},
        {program("tools/ssba/ssba_write") + " " + none + " " + tmp.path() + "out.ssba",
         none + ": cannot read: No such file or directory\n"},
        {program("tools/make_fixture_db") + " " + tmp.path() + "db --master-sql " + folder,
         "make_fixture_db: cannot read " + folder + ": Is a directory\n"},
        {program("tools/make_fixture_db") + " " + tmp.path() + "db --user-sql " + folder,
         "make_fixture_db: cannot read " + folder + ": Is a directory\n"},
        {program("vosk_battle") + " " + folder, "vosk_battle: cannot read " + folder + ": Is a directory\n"},
        {program("vosk_battle") + " " + none, "vosk_battle: cannot read " + none + ": No such file or directory\n"},
        {program("tools/standin/standin_make") + " " + folder + " " + tmp.path() + "out",
         "standin_make: cannot read the content list " + folder + ": Is a directory\n"},
        {program("tools/standin/standin_make") + " " + none + " " + tmp.path() + "out",
         "standin_make: cannot read the content list " + none + ": No such file or directory\n"},
    });
    // Nothing was written: no output file, no fixture folder, no temporary file.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(tmp.path()), std::filesystem::directory_iterator()));
}

TEST(ToolInputFiles, TheAnimationWriterRefusesReferencesToNothing) {
    testsupport::TempDir tmp;
    const std::string in = tmp.path() + "in.txt", out = tmp.path() + "out.ssba";
    const std::string head = "flags 8\nimage body.png\npart root -1 -1\n";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {head + "part body 2 0\n", "part 1 'body': parent 2 is neither -1 nor a lower-numbered part"},
        {head + "part body 1 0\n", "part 1 'body': parent 1 is neither -1 nor a lower-numbered part"},
        {head + "part body 0 1\n", "part 1 'body': image 1 is neither -1 nor one of the 1 images"},
        {head + "part body 0 -2\n", "part 1 'body': image -2 is neither -1 nor one of the 1 images"},
        {head + "frame\nentry part=0 src=0,0,1,1 pos=0,0\nframe\nentry part=0 src=0,0,1,1 pos=0,0\n"
                "entry part=1 src=0,0,1,1 pos=0,0\n",
         "frame 2, entry 2: part 1 is not one of the 1 part"},
        {head + "frame\nuser part=3 int=1\n", "frame 1, user datum 1: part 3 is not one of the 1 part"},
    };
    const std::string tool = program("tools/ssba/ssba_write");
    for (const Case& c : cases) {
        testsupport::writeFile(in, c.text);
        ProgramRun run = ProgramRun::shell(tool + " " + in + " " + out);
        EXPECT_EQ(1, run.exitCode) << c.text;
        EXPECT_EQ(in + ": " + c.message + "\n", run.err);
        EXPECT_FALSE(std::filesystem::exists(out)) << c.text;
    }
    // A part without an image (-1) and a root without a parent are whole.
    testsupport::writeFile(in, head + "part body 0 0\npart shadow 0 -1\nframe\nentry part=2 src=0,0,1,1 pos=0,0\n");
    ProgramRun whole = ProgramRun::shell(tool + " " + in + " " + out);
    EXPECT_EQ(0, whole.exitCode) << whole.err;
    EXPECT_TRUE(std::filesystem::exists(out));
    // A write that fails leaves what stood there before and no temporary file.
    const std::string taken = tmp.path() + "taken.ssba";
    std::filesystem::create_directory(taken);
    ProgramRun failed = ProgramRun::shell(tool + " " + in + " " + taken);
    EXPECT_EQ(1, failed.exitCode);
    EXPECT_EQ(taken + ": cannot write: Is a directory\n", failed.err);
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_FALSE(std::filesystem::exists(taken + ".tmp"));
}

// A failed build leaves neither a new master.db nor a new user.db: an earlier pair stays as it was,
// and a folder the run made goes again.
TEST(ToolInputFiles, AFailedFixtureDatabaseBuildLeavesNoPairThatLooksWhole) {
    testsupport::TempDir tmp;
    const std::string tool = program("tools/make_fixture_db");
    testsupport::writeFile(tmp.path() + "bad.sql", "INSERT INTO no_such_table VALUES (1);");
    testsupport::writeFile(tmp.path() + "good.sql", "CREATE TABLE extra (id INTEGER);");

    ProgramRun fresh = ProgramRun::shell(tool + " " + tmp.path() + "db --user-sql " + tmp.path() + "bad.sql");
    EXPECT_EQ(1, fresh.exitCode);
    EXPECT_EQ("make_fixture_db: " + tmp.path() + "bad.sql: no such table: no_such_table\n", fresh.err);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() + "db"));

    ProgramRun first = ProgramRun::shell(tool + " " + tmp.path() + "db --user-sql " + tmp.path() + "good.sql");
    ASSERT_EQ(0, first.exitCode) << first.err;
    const std::string master = testsupport::readFile(tmp.path() + "db/master.db");
    const std::string user = testsupport::readFile(tmp.path() + "db/user.db");
    ProgramRun again = ProgramRun::shell(tool + " " + tmp.path() + "db --master-sql " + tmp.path() + "bad.sql");
    EXPECT_EQ(1, again.exitCode);
    EXPECT_EQ(master, testsupport::readFile(tmp.path() + "db/master.db"));
    EXPECT_EQ(user, testsupport::readFile(tmp.path() + "db/user.db"));
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(tmp.path() + "db"), std::filesystem::directory_iterator()))
        << "a temporary file was left";
}

// A hand-off the battle program cannot use is named with what is wrong and where.
TEST(ToolInputFiles, TheBattleProgramSaysWhatIsWrongWithAHandOff) {
    testsupport::TempDir tmp;
    const std::string file = tmp.path() + "handoff.json";
    const std::string player = R"("user_data": {"tower_hp": 100}, "cost_lv": [{"level": 1, "cost": 1}])";
    struct Case {
        std::string text;
        std::string message;  // after "vosk_battle: "
    };
    const Case cases[] = {
        {"", file + " is empty, not a JSON object"},
        {"{\n  \"user_data\": {\"tower_hp\": 1},\n  \"cost_lv\" [1]\n}\n", file + ": not JSON at line 3, column 13"},
        {"{} trailing", file + ": not JSON at line 1, column 4"},
        {"[1, 2]", file + " holds a JSON list, not a JSON object"},
        {"\"text\"", file + " holds a JSON text, not a JSON object"},
        {R"({"master": "{\"m_skill\": [}"})", "\"master\" is not JSON at line 1, column 14"},
        {R"({"master": [1]})", "\"master\" must be a JSON object of master tables"},
        {R"({"user_data": {}})", "the hand-off was refused (code 3): \"user_data\" must be a JSON object with members"},
        {R"({"user_data": {"tower_hp": 100}, "cost_lv": []})",
         "the hand-off was refused (code 3): \"cost_lv\" must be a non-empty JSON list of production levels"},
        {"{" + player + R"(, "player_deck": [{"uid": 5}]})",
         "the hand-off was refused (code 4): \"player_deck\" must be a non-empty JSON list of units, and a unit "
         "with a \"uid\" needs a \"chara_id\" other than 0"},
        {"{" + player + R"(, "player_deck": [{"uid": 5, "chara_id": 1}], "stage_data": {"stage_id": 1}})",
         "the hand-off was refused (code 5): \"stage_data\" must hold an object with a \"battle_uid\", and a "
         "\"stage_id\" and a \"bg_no\" other than 0"},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(file, c.text);
        ProgramRun run = ProgramRun::shell(program("vosk_battle") + " " + file + " --seconds 1");
        EXPECT_EQ(1, run.exitCode) << c.text;
        EXPECT_EQ("", run.out) << c.text;
        EXPECT_EQ("vosk_battle: " + c.message + "\n", run.err) << c.text;
    }
}

namespace {

// Each tool that writes a file, given the folder it is to write in: the command, the file it makes
// there, and how it names what stands in the way of the folder as it was given.
struct Writer {
    const char* name;
    std::string (*command)(const std::string& tmp, const std::string& folder);
    const char* made;
    std::string (*refusal)(const std::string& folder, const std::string& problem);
};

// The inputs the writers read, readable by anyone.
void writeInputs(const std::string& tmp) {
    testsupport::writeFile(tmp + "in.layout", "node CCNode {\n}\n");
    testsupport::writeFile(tmp + "in.txt", "image body.png\npart root -1 0\nframe\nentry part=0 src=0,0,1,1 pos=0,0\n");
    testsupport::writeFile(tmp + "list.txt", "image x.png 4 4\n");
    using std::filesystem::perms;
    const perms read = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    std::filesystem::permissions(tmp, read | perms::owner_exec | perms::group_exec | perms::others_exec);
    for (const char* name : {"in.layout", "in.txt", "list.txt"}) std::filesystem::permissions(tmp + name, read);
}

const Writer kWriters[] = {
    {"layout_compile",
     [](const std::string& tmp, const std::string& folder) {
         return program("tools/layout/layout_compile") + " " + tmp + "in.layout " + folder + "/out.ccbi";
     },
     "out.ccbi", [](const std::string& folder, const std::string& problem) { return folder + "/out.ccbi: " + problem; }},
    {"ssba_write",
     [](const std::string& tmp, const std::string& folder) {
         return program("tools/ssba/ssba_write") + " " + tmp + "in.txt " + folder + "/out.ssba";
     },
     "out.ssba", [](const std::string& folder, const std::string& problem) { return folder + "/out.ssba: " + problem; }},
    {"standin_make",
     [](const std::string& tmp, const std::string& folder) {
         return program("tools/standin/standin_make") + " " + tmp + "list.txt " + folder;
     },
     "x.png", [](const std::string&, const std::string& problem) { return "standin_make: " + problem; }},
    {"make_fixture_db",
     [](const std::string&, const std::string& folder) { return program("tools/make_fixture_db") + " " + folder; },
     "master.db", [](const std::string&, const std::string& problem) { return "make_fixture_db: " + problem; }},
    {"standin_server_app",
     [](const std::string&, const std::string& folder) {
         return program("tests/server/standin_server_app") + " --key-dir " + folder;
     },
     "vosk_public", [](const std::string&, const std::string& problem) { return "standin_server_app: " + problem; }},
    {"pack_archive",
     [](const std::string& tmp, const std::string& folder) {
         return program("tools/archive/pack_archive") + " " + folder + "/out.cpk " + tmp + " in.txt";
     },
     "out.cpk",
     [](const std::string& folder, const std::string& problem) {
         return "pack_archive: cannot write " + folder + "/out.cpk: " + problem;
     }},
};

}  // namespace

// One rule for every tool that writes a file: the folders it is to go in are made when missing; one
// of them that is a file, or the file's name taken by a folder, is named with exit 1.
TEST(ToolInputFiles, AToolMakesTheFoldersItWritesInAndNamesAFileInTheWay) {
    testsupport::TempDir tmp;
    writeInputs(tmp.path());
    const std::string file = tmp.path() + "file";
    testsupport::writeFile(file, "a file");
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        const std::string missing = tmp.path() + w.name + "/none/deeper";
        ProgramRun made = ProgramRun::shell(w.command(tmp.path(), missing));
        EXPECT_EQ(0, made.exitCode) << made.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(missing + "/" + w.made));
        // "make_fixture_db: cannot make the folder FILE/: File exists" named the file for a folder.
        for (const std::string& folder : {file, file + "/under"}) {
            ProgramRun run = ProgramRun::shell(w.command(tmp.path(), folder));
            EXPECT_EQ(1, run.exitCode) << folder;
            EXPECT_EQ(w.refusal(folder, file + " is not a folder") + "\n", run.err);
            EXPECT_EQ("", run.out);
        }
    }
    // The file to write, or the key file, is a folder.
    const std::string taken = tmp.path() + "taken";
    std::filesystem::create_directories(taken + "/x.png");
    std::filesystem::create_directories(taken + "/vosk_public");
    expectRefusals({
        {kWriters[2].command(tmp.path(), taken), "standin_make: cannot write " + taken + "/x.png: Is a directory\n"},
        {kWriters[4].command(tmp.path(), taken),
         "standin_server_app: cannot write " + taken + "/vosk_public: Is a directory\n"},
    });
}

// A folder the tool may not write in is named with the system's reason. Root may write in any, so
// as root each tool runs as the user nobody (setpriv), whom the folder's permissions bind; nobody
// must reach the tools and the inputs, so the test's folder goes under the temporary folder only
// when others may pass through every folder on its way (a `mktemp -d` folder, mode 0700, they may
// not), else under /tmp.
TEST(ToolInputFiles, AReadOnlyFolderToWriteInIsNamedWithTheSystemsReason) {
    std::string as = "";
    std::string parent = std::filesystem::temp_directory_path().string();
    if (geteuid() == 0) {
        if (testsupport::runCommand("command -v setpriv").empty())
            GTEST_SKIP() << "run as root, and no setpriv to run the tools as another user: root writes in a "
                            "read-only folder all the same";
        as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        for (const char* folder : {"tools/", "tests/server/"}) {
            const std::string closed = closedToOthers(testsupport::builtPath(folder));
            if (!closed.empty())
                GTEST_SKIP() << "run as root, the tools run as the user nobody, who may not pass through " << closed
                             << " to reach them in " << testsupport::builtPath(folder);
        }
        if (!closedToOthers(parent).empty()) parent = "/tmp";
        const std::string closed = closedToOthers(parent);
        if (!closed.empty())
            GTEST_SKIP() << "run as root, the tools run as the user nobody, who may not pass through " << closed
                         << " to reach their inputs, and no other temporary folder is open to others";
    }
    testsupport::TempDir tmp(parent);
    writeInputs(tmp.path());
    const std::string readOnly = tmp.path() + "read-only";
    std::filesystem::create_directory(readOnly);
    using std::filesystem::perms;
    std::filesystem::permissions(readOnly, perms::owner_read | perms::owner_exec | perms::group_read |
                                               perms::group_exec | perms::others_read | perms::others_exec);
    for (const Writer& w : kWriters) {
        // make_fixture_db names the folder as it takes it, DIR/.
        const std::string named = readOnly + (std::string(w.name) == "make_fixture_db" ? "/" : "");
        for (const auto& [folder, problem] :
             {std::pair{readOnly, "cannot write into the folder " + named + ": Permission denied"},
              std::pair{readOnly + "/sub", "cannot make the folder " + readOnly + "/sub: Permission denied"}}) {
            ProgramRun run = ProgramRun::shell(as + w.command(tmp.path(), folder));
            EXPECT_EQ(1, run.exitCode) << w.name << " " << folder;
            EXPECT_EQ(w.refusal(folder, problem) + "\n", run.err) << w.name;
            EXPECT_EQ("", run.out) << w.name;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
}

// The player refuses an animation without a part or a frame, so the writer does too: an empty
// text is no animation.
TEST(ToolInputFiles, TheAnimationWriterRefusesATextWithoutPartsOrFrames) {
    testsupport::TempDir tmp;
    const std::string in = tmp.path() + "in.txt", out = tmp.path() + "out.ssba";
    const std::string frame = "frame\n", part = "image body.png\npart root -1 0\n";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", "no part and no frame"},
        {"# only a comment\n\nflags 8\n", "no part and no frame"},
        {part, "no frame"},
        {frame + frame, "no part"},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(in, c.text);
        ProgramRun run = ProgramRun::shell(program("tools/ssba/ssba_write") + " " + in + " " + out);
        EXPECT_EQ(1, run.exitCode) << c.text;
        EXPECT_EQ(in + ": " + c.message + ": an animation needs at least one of each\n", run.err) << c.text;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.text;
    }
}

// A file of garbage is named with what is wrong, and what the message quotes of it is printable:
// control bytes and bytes that are no UTF-8 escaped, a long run cut short, Japanese text kept.
TEST(ToolInputFiles, WhatAMessageQuotesOfAGarbageFileIsPrintable) {
    testsupport::TempDir tmp;
    const std::string garbage = tmp.path() + "garbage";
    const std::string line = "\x01\x02\xff\xfe\x1b[31m\t\xe3\x83\xb4\xc3" + std::string(300, 'A');
    testsupport::writeFile(garbage, line + "\n\x7f\x80\n");
    const std::string shown = "\\x01\\x02\\xff\\xfe\\x1b[31m\\t\xe3\x83\xb4\\xc3" + std::string(49, 'A') + "...";
    expectRefusals({
        {program("tools/standin/standin_make") + " " + garbage + " " + tmp.path() + "out",
         "standin_make: " + garbage + ":1: cannot read '" + shown + "'\n"},
        {program("tools/ssba/ssba_write") + " " + garbage + " " + tmp.path() + "out.ssba",
         garbage + ": line 1: unknown line '\\x01\\x02\\xff\\xfe\\x1b[31m'\n"},
        {program("tools/layout/layout_compile") + " " + garbage + " " + tmp.path() + "out.ccbi",
         garbage + ": line 1: unknown statement '\\x01\\x02\\xff\\xfe\\x1b[31m'\n"},
        {program("tools/make_fixture_db") + " " + tmp.path() + "db --master-sql " + garbage,
         "make_fixture_db: " + garbage + ": unrecognized token: \"\\x01\"\n"},
    });
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(tmp.path()), std::filesystem::directory_iterator()))
        << "a refused input left a file";
}

// VOSK_ASSETS_DIR naming no folder, or a folder where the packaged archive should be, is named as
// such, not as a file the folder lacks.
TEST(ToolInputFiles, APackagedAssetsPlaceThatIsNoFolderOrNoArchiveIsNamed) {
    testsupport::TempDir tmp, work;
    const std::string none = tmp.path() + "none", file = tmp.path() + "file", folder = tmp.path() + "assets/";
    testsupport::writeFile(file, "a file");
    std::filesystem::create_directories(folder + "apps.cpk");
    const std::string battle =
        program("vosk_battle") + " " + testsupport::sourceDir() + "/tools/battle/fixtures/quest_simple.json";
    const std::string host = "TMPDIR=" + work.path() + " " + program("host/vosk_host");
    struct Case {
        std::string dir;
        std::string command;
        std::string message;
    };
    const Case cases[] = {
        {none, battle,
         "vosk_battle: cannot use the folder " + none + "/ that VOSK_ASSETS_DIR names: No such file or directory\n"},
        {file, battle, "vosk_battle: cannot use the folder " + file + "/ that VOSK_ASSETS_DIR names: Not a directory\n"},
        {none, host,
         "vosk_host: cannot use the packaged assets' folder " + none +
             "/: No such file or directory (VOSK_ASSETS_DIR names its folder)\n"},
        {file, host,
         "vosk_host: cannot use the packaged assets' folder " + file + "/: Not a directory (VOSK_ASSETS_DIR names its folder)\n"},
        {folder, host, "vosk_host: cannot read the packaged archive " + folder + "apps.cpk: Is a directory\n"},
    };
    for (const Case& c : cases) {
        ProgramRun run = ProgramRun::shell("VOSK_ASSETS_DIR=" + c.dir + " " + c.command);
        EXPECT_EQ(1, run.exitCode) << c.command;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << run.err;
        EXPECT_EQ(std::string::npos, run.out.find("scene ")) << run.out;
    }
}

// A write that fails once the folders for it were made takes them back: a name too long for the
// system leaves no new folder behind (layout_compile), and a folder that was there stays as it was.
TEST(ToolInputFiles, AFailedWriteTakesBackTheFoldersMadeForIt) {
    testsupport::TempDir tmp;
    writeInputs(tmp.path());
    const std::string name(300, 'n');
    // In folders it makes, and in the folder that was there.
    for (const std::string& out : {tmp.path() + "new/deeper/" + name + ".ccbi", tmp.path() + name + ".ccbi"}) {
        const ProgramRun run =
            ProgramRun::shell(program("tools/layout/layout_compile") + " " + tmp.path() + "in.layout " + out);
        EXPECT_EQ(1, run.exitCode);
        EXPECT_NE(std::string::npos, run.err.find(": cannot write: File name too long\n")) << run.err;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ((std::vector<std::string>{"in.layout", "in.txt", "list.txt"}), names);
    }
}
