// Builds keyed "master.db" and "user.db" from the schema, optionally filled by SQL files.
//   make_fixture_db DIR [--master-sql FILE] [--user-sql FILE]
// The key is the configured database key (VOSK_DB_KEY or the built-in default).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "InputFile.h"
#include "OutputFile.h"
#include "fixtures/FixtureDatabase.h"
#include "services/AppConfig.h"

namespace {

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
            return badUsage("unknown option " + InputFile::quoted(arg));
        } else if (dir.empty()) {
            dir = arg;
        } else {
            return badUsage("unexpected argument " + InputFile::quoted(arg) + " (one folder only)");
        }
    }
    if (dir.empty()) return badUsage("no folder given");
    if (dir.back() != '/') dir += '/';
    std::string masterSql, userSql, why;
    for (auto [file, target] : {std::pair{masterFile, &masterSql}, std::pair{userFile, &userSql}}) {
        if (file && !InputFile::read(file, *target, why)) {
            fprintf(stderr, "make_fixture_db: cannot read %s: %s\n", file, why.c_str());
            return 1;
        }
    }
    std::error_code made;
    const bool folderWasThere = std::filesystem::exists(dir, made);
    if (const std::string problem = OutputFile::makeFolder(dir); !problem.empty()) {
        fprintf(stderr, "make_fixture_db: %s\n", problem.c_str());
        return 1;
    }
    // Each file is built under a temporary name and takes its own only when both are whole, so a
    // failed run leaves no half-filled pair (and an earlier pair stays as it was).
    const std::string& key = AppConfig::instance().databaseKey();
    const std::string master = dir + "master.db", user = dir + "user.db";
    const std::string masterTemp = master + ".tmp", userTemp = user + ".tmp";
    std::string error;
    bool built = FixtureDatabase::createFile(masterTemp, key, "m_", &error) &&
                 FixtureDatabase::createFile(userTemp, key, "u_", &error);
    for (auto [file, sql, target] : {std::tuple{masterFile, &masterSql, &masterTemp}, std::tuple{userFile, &userSql, &userTemp}})
        if (built && !sql->empty() && !FixtureDatabase::execute(*target, key, *sql, &error)) {
            // The database quotes the file's text (near "...": syntax error), which may be any bytes.
            error = std::string(file) + ": " + InputFile::printable(error, 200);
            built = false;
        }
    if (built && std::rename(masterTemp.c_str(), master.c_str()) != 0) {
        error = "cannot rename " + masterTemp + " to " + master + ": " + std::strerror(errno);
        built = false;
    }
    if (built && std::rename(userTemp.c_str(), user.c_str()) != 0) {
        error = "cannot rename " + userTemp + " to " + user + ": " + std::strerror(errno);
        std::remove(master.c_str());
        built = false;
    }
    if (!built) {
        std::remove(masterTemp.c_str());
        std::remove(userTemp.c_str());
        if (!folderWasThere) std::filesystem::remove(dir, made);
        fprintf(stderr, "make_fixture_db: %s\n", InputFile::printable(error, std::string::npos).c_str());
        return 1;
    }
    printf("%smaster.db\n%suser.db\n", dir.c_str(), dir.c_str());
    return 0;
}
