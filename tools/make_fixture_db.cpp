// Builds keyed "master.db" and "user.db" from the schema, optionally filled by SQL files.
//   make_fixture_db <dir> [--master-sql file] [--user-sql file]
// The key is the configured database key (VOSK_DB_KEY or the built-in default).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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

int usage() {
    fprintf(stderr, "usage: make_fixture_db <dir> [--master-sql file] [--user-sql file]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string dir = argv[1];
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::string masterSql, userSql;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--master-sql" || arg == "--user-sql") && i + 1 < argc) {
            std::string& target = arg == "--master-sql" ? masterSql : userSql;
            if (!readText(argv[++i], target)) {
                fprintf(stderr, "make_fixture_db: cannot read %s\n", argv[i]);
                return 1;
            }
        } else {
            return usage();
        }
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
