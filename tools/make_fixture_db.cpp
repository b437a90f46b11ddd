// Builds keyed "master.db" and "user.db" from the schema, optionally filled by SQL files.
//   make_fixture_db DIR [--master-sql FILE] [--user-sql FILE]
// The key is the configured database key (VOSK_DB_KEY or the built-in default).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "fixtures/FixtureDatabase.h"
#include "services/AppConfig.h"

namespace {

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void usage(FILE* out) {
    fprintf(out,
            "usage: make_fixture_db DIR [--master-sql FILE] [--user-sql FILE]\n"
            "  builds the keyed DIR/master.db and DIR/user.db from the schema (DIR is made when absent)\n"
            "  --master-sql FILE   then runs the SQL in FILE on master.db\n"
            "  --user-sql FILE     then runs the SQL in FILE on user.db\n"
            "  --help              print this text\n"
            "The key is the configured database key (VOSK_DB_KEY or the built-in default).\n");
}

// A wrong command line: what was wrong, then the usage, on standard error.
int badUsage(const std::string& what) {
    fprintf(stderr, "make_fixture_db: %s\n", what.c_str());
    usage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    const char* masterFile = nullptr;
    const char* userFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg == "--master-sql" || arg == "--user-sql") {
            if (i + 1 >= argc) return badUsage(arg + " needs a file");
            (arg == "--master-sql" ? masterFile : userFile) = argv[++i];
        } else if (arg.rfind("-", 0) == 0) {
            return badUsage("unknown option '" + arg + "'");
        } else if (dir.empty()) {
            dir = arg;
        } else {
            return badUsage("unexpected argument '" + arg + "' (one folder only)");
        }
    }
    if (dir.empty()) return badUsage("no folder given");
    if (dir.back() != '/') dir += '/';
    std::string masterSql, userSql;
    for (auto [file, target] : {std::pair{masterFile, &masterSql}, std::pair{userFile, &userSql}}) {
        if (file && !readText(file, *target)) {
            fprintf(stderr, "make_fixture_db: cannot read %s\n", file);
            return 1;
        }
    }
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    if (made) {
        fprintf(stderr, "make_fixture_db: cannot make the folder %s: %s\n", dir.c_str(), made.message().c_str());
        return 1;
    }
    const std::string& key = AppConfig::instance().databaseKey();
    std::string error;
    if (!FixtureDatabase::createPair(dir, key, &error) ||
        (!masterSql.empty() && !FixtureDatabase::execute(dir + "master.db", key, masterSql, &error)) ||
        (!userSql.empty() && !FixtureDatabase::execute(dir + "user.db", key, userSql, &error))) {
        fprintf(stderr, "make_fixture_db: %s\n", error.c_str());
        return 1;
    }
    printf("%smaster.db\n%suser.db\n", dir.c_str(), dir.c_str());
    return 0;
}
