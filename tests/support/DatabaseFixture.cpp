#include "support/DatabaseFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "fixtures/FixtureDatabase.h"
#include "services/AppConfig.h"
#include "services/DataManager.h"
#include "support/TestSupport.h"

namespace testsupport {

namespace {

// Built once per schema and key under the build directory and shared by every test process:
// ctest runs each test in a process of its own, and building costs two key derivations.
std::string& templateDir() {
    static std::string path;
    if (!path.empty()) return path;
    namespace fs = std::filesystem;
    const std::string& key = AppConfig::instance().databaseKey();
    size_t hash = std::hash<std::string>()(FixtureDatabase::schema() + '\n' + key);
    std::string dir = binaryDir() + "/test-fixture-db/" + std::to_string(hash) + "/";
    if (!fs::exists(dir + "user.db")) {
        std::error_code ec;
        fs::create_directories(binaryDir() + "/test-fixture-db", ec);
        TempDir scratch;
        std::string error;
        if (!FixtureDatabase::createPair(scratch.path(), key, &error)) ADD_FAILURE() << "fixture databases: " << error;
        std::string staging = dir.substr(0, dir.size() - 1) + ".tmp" + std::to_string(getpid());
        fs::create_directories(staging, ec);
        fs::copy_file(scratch.path() + "master.db", staging + "/master.db", fs::copy_options::overwrite_existing, ec);
        fs::copy_file(scratch.path() + "user.db", staging + "/user.db", fs::copy_options::overwrite_existing, ec);
        // Another process may have won the race; its copy is as good.
        fs::rename(staging, dir.substr(0, dir.size() - 1), ec);
        if (ec) fs::remove_all(staging, ec);
    }
    path = dir;
    return path;
}

}  // namespace

const std::string& DatabaseFixture::directory() { return templateDir(); }

void DatabaseFixture::createPair(const std::string& dir) {
    // Copies of the template files: building anew would derive the key twice more.
    namespace fs = std::filesystem;
    std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    fs::copy_file(directory() + "master.db", base + "master.db", fs::copy_options::overwrite_existing);
    fs::copy_file(directory() + "user.db", base + "user.db", fs::copy_options::overwrite_existing);
}

DataManager* DatabaseFixture::openClean() {
    static TempDir live;
    static bool copied = false;
    if (!copied) {
        createPair(live.path());
        copied = true;
    }
    DataManager* dm = DataManager::getInstance();
    if (!dm->isOpen() || dm->storagePath() != live.path()) {
        DataManager::destroyInstance();
        dm = DataManager::getInstance();
        dm->setStoragePath(live.path());
        EXPECT_EQ(dm->open(), 0);
        EXPECT_EQ(dm->attach(), 0);
    }
    std::string sql;
    for (const std::string& t : FixtureDatabase::tableNames("m_")) sql += "DELETE FROM " + t + ";";
    for (const std::string& t : FixtureDatabase::tableNames("u_")) sql += "DELETE FROM " + t + ";";
    EXPECT_EQ(dm->remove(sql.c_str()), 0);
    return dm;
}

}  // namespace testsupport
