// Failures injected one at a time into every fallible operation of the start-up chain, over an
// earlier install that an update of two packages replaces.
#include <filesystem>
#include <map>

#include "app/GameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FaultInjection.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/DataManager.h"
#include "services/driver/DriverFixture.h"
#include "support/DatabaseFixture.h"

using namespace drivertest;
namespace fs = std::filesystem;

namespace {

class FaultChainTest : public PackageChainTest {
protected:
    void TearDown() override {
        engine::FaultInjection::disarm();
        PackageChainTest::TearDown();
    }

    std::string storage() const { return writable() + "tmpdir/"; }

    // The hash list as name -> hash; null-like (empty, ok false) when it does not read.
    std::map<std::string, std::string> hashList(bool& ok) {
        std::map<std::string, std::string> out;
        engine::Dictionary* d =
            engine::FileUtils::getInstance()->createDictionaryWithContentsOfFile(writable() + "voskdhd.dat");
        ok = d != nullptr;
        if (d)
            for (const auto& e : *d)
                if (auto* s = dynamic_cast<engine::String*>(e.second)) out[e.first] = s->str();
        return out;
    }

    // The writable folder put back as it was after the earlier install, and the singletons and
    // in-memory settings dropped: a new start over the same files.
    void restore(const std::string& snapshot) {
        resetSingletons();
        for (const auto& e : fs::directory_iterator(writable())) fs::remove_all(e.path());
        fs::copy(snapshot, writable(), fs::copy_options::recursive);
        engine::UserDefault::purgeSharedUserDefault();
        AppCacheData::GetInstance()->clear();
    }
};

}  // namespace

TEST_F(FaultChainTest, EachFailureIsRepeatedPastOrEndsInState3WithTheEarlierFilesWhole) {
    const std::string key = AppConfig::instance().protocolKey();
    testsupport::TempDir v1, v2;
    testsupport::DatabaseFixture::createPair(v1.path());
    testsupport::DatabaseFixture::createPair(v2.path());
    const std::string userV2 = testsupport::readFile(v2.path() + "user.db");
    add("database-master.zip", {{"master.db", testsupport::readFile(v1.path() + "master.db")}}, key);
    add("database-user.zip", {{"user.db", testsupport::readFile(v1.path() + "user.db")}}, key);
    add("resources-tuto.zip", {{"resources-tuto.cpk", std::string(70000, '1')}}, key);
    add("resources-tutoHD.zip", {{"resources-tutoHD.cpk", std::string(90001, 'h')}}, key);
    announce();
    // The start-up data load mirrors nothing, so user.db is exactly the downloaded file.
    m_server->setStandingAnswer("tutorial/continue", standin::ScriptedAnswer::ok());
    ASSERT_EQ(kDownloadComplete, runChain().back());
    settle();
    bool ok = false;
    const std::map<std::string, std::string> before = hashList(ok);
    ASSERT_TRUE(ok);
    const std::string userBefore = testsupport::readFile(storage() + "user.db");
    const std::string tutoBefore = testsupport::readFile(storage() + "resources-tuto.cpk");
    testsupport::TempDir snapshot;
    fs::copy(writable(), snapshot.path(), fs::copy_options::recursive);

    // The update: a new user database and a new tutorial archive.
    add("database-user.zip", {{"user.db", userV2}}, key);
    add("resources-tuto.zip", {{"resources-tuto.cpk", std::string(70000, '2')}}, key);
    announce();
    std::map<std::string, std::string> after(hashes.begin(), hashes.end());

    // The update in place: the new hashes recorded, the new files whole, the database open.
    auto expectUpdated = [&] {
        bool read = false;
        EXPECT_EQ(after, hashList(read));
        EXPECT_EQ(userV2, testsupport::readFile(storage() + "user.db"));
        EXPECT_EQ(std::string(70000, '2'), testsupport::readFile(storage() + "resources-tuto.cpk"));
        EXPECT_TRUE(DataManager::getInstance()->isOpen());
    };

    int points = 0, recovered = 0;
    std::map<std::string, int> byKind;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("failure point " + std::to_string(n));
        restore(snapshot.path());
        engine::FaultInjection::arm(n);
        const int state = runChain().back();
        settle();
        const bool fired = engine::FaultInjection::fired();
        const std::string where = fired ? engine::FaultInjection::firedAt() : "";
        engine::FaultInjection::disarm();
        if (!fired) {
            // Every operation of a whole run passed: nothing is left to inject.
            EXPECT_EQ(kDownloadComplete, state);
            expectUpdated();
            break;
        }
        ++points;
        ++byKind[where];
        SCOPED_TRACE(where);
        if (state == kDownloadComplete) {
            // A failure the chain repeats past (a package transfer's next try, the settings
            // store's next flush) must leave nothing behind.
            ++recovered;
            expectUpdated();
        } else {
            // A failed request of the start-up data load (hidden dialogs) ends in state 4.
            EXPECT_TRUE(state == kDownloadError || state == kDownloadControllerError) << state;
            // The hash list reads and names, for each package, the earlier or the new package;
            // the user database and the archive are the earlier or the new file, whole.
            const std::map<std::string, std::string> list = hashList(ok);
            ASSERT_TRUE(ok);
            for (const auto& h : list)
                EXPECT_TRUE(h.second == before.at(h.first) || h.second == after.at(h.first)) << h.first;
            const std::string user = testsupport::readFile(storage() + "user.db");
            EXPECT_TRUE(user == userBefore || user == userV2);
            if (list.at("database-user.zip") == after.at("database-user.zip")) {
                EXPECT_EQ(user, userV2);
            }
            const std::string tuto = testsupport::readFile(storage() + "resources-tuto.cpk");
            EXPECT_TRUE(tuto == tutoBefore || tuto == std::string(70000, '2'));

            // The next start, without failures, completes the update.
            resetSingletons();
            ASSERT_EQ(kDownloadComplete, runChain().back());
            settle();
            expectUpdated();
        }
        if (HasFailure() || points > 1000) break;
    }
    std::string kinds;
    for (const auto& k : byKind) kinds += " " + k.first + " " + std::to_string(k.second) + ",";
    std::printf("failure points tried: %d (%d repeated past; by kind:%s)\n", points, recovered, kinds.c_str());
    EXPECT_GT(points - recovered, 20);
}
