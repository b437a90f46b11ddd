// The login driver: directories, the login answer and the change of user, the package check and
// its answers, the download start and the database attach.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/AnalyticsManager.h"
#include "app/NativeCodeLauncher.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "server/PackageCatalog.h"
#include "services/AppCacheData.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/driver/DriverFixture.h"
#include "support/DatabaseFixture.h"

using namespace drivertest;
using standin::ScriptedAnswer;

namespace {

std::string hashOf(int index) {
    engine::Dictionary* entry = CacheManager::getInstance()->getDownloadEntry(index);
    auto* hash = entry ? dynamic_cast<engine::String*>(entry->objectForKey("hash")) : nullptr;
    return hash ? hash->str() : "<none>";
}

std::string nameOf(int index) {
    engine::Dictionary* entry = CacheManager::getInstance()->getDownloadEntry(index);
    auto* name = entry ? dynamic_cast<engine::String*>(entry->objectForKey("name")) : nullptr;
    return name ? name->str() : "<none>";
}

// Writes a dictionary from package name to hash, the form in which the device keeps its hash list.
// The function returns void because ASSERT_TRUE needs that, and a failure leaves this helper but
// not the test that called it.
void writeHashList(const std::string& path, std::vector<std::pair<std::string, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (auto& e : entries) d->setObject(engine::String::create(e.second), e.first);
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(d, path));
}

}  // namespace

TEST_F(DriverTest, MakesThePackageAndModelDirectoriesAndEmptiesTheModelOne) {
    std::string outside = writable() + "outside.txt";
    testsupport::writeFile(outside, "keep");
    ASSERT_EQ(0, mkdir((writable() + "model").c_str(), 0700));
    ASSERT_EQ(0, mkdir((writable() + "model/sub").c_str(), 0700));
    testsupport::writeFile(writable() + "model/User.plist", "x");
    testsupport::writeFile(writable() + "model/sub/deep", "x");
    // The link sits in the directory to be emptied but points outside it, so clearing must remove
    // the link itself and not follow it.
    ASSERT_EQ(0, symlink(outside.c_str(), (writable() + "model/link").c_str()));

    // Creating the loader is what makes and empties the directories, so the files above have to be
    // in place before this call.
    AssetDownLoader* loader = AssetDownLoader::getInstance();

    EXPECT_EQ(writable() + "tmpdir/", loader->getStoragePath());
    // The loader and the cache must agree on the directory, since the cache downloads into it and
    // the loader opens the databases from it.
    EXPECT_EQ(loader->getStoragePath(), CacheManager::getInstance()->getStoragePath());
    struct stat st {};
    ASSERT_EQ(0, stat((writable() + "tmpdir").c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask 077 picks the group and other bits: mode 0700 leaves 0, while 0755 would leave 055.
    EXPECT_EQ(0u, st.st_mode & 077);  // nobody else's business
    ASSERT_EQ(0, stat((writable() + "model").c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_FALSE(exists(writable() + "model/User.plist"));
    EXPECT_FALSE(exists(writable() + "model/sub/deep"));
    // lstat looks at the link itself. A failure means the link is gone, whatever became of its
    // target, which the next line reads.
    EXPECT_NE(0, lstat((writable() + "model/link").c_str(), &st));
    EXPECT_EQ("keep", testsupport::readFile(outside));
    EXPECT_EQ(kDownloadLogin, loader->state());
    EXPECT_EQ(nullptr, loader->getView());
}

TEST_F(DriverTest, FirstStartIsANewUserAndKeepsTheOtherSettings) {
    // Stored as 0 and read back below with a default of 1, so a 0 there proves that the setting
    // was kept and not merely missing.
    engine::UserDefault::getInstance()->setIntegerForKey("pSr", 0);
    testsupport::writeFile(writable() + "voskdhd.dat", "x");
    testsupport::writeFile(writable() + "savbatdat.dat", "x");
    // The known hashes exist twice, in the voskdhd.dat file and in AppCacheData. Both have to go
    // for a new user, or packages of the previous one would pass for present.
    AppCacheData::GetInstance()->setDownloadHashs({{"database-master.zip", "m0"}});
    RecordingView view;

    loginWith(view);

    EXPECT_EQ(std::vector<std::string>{"success 1 1000001"}, view.calls);
    // A good login does not move the state; the caller learns of it through the view alone.
    EXPECT_EQ(kDownloadLogin, AssetDownLoader::getInstance()->state());
    EXPECT_FALSE(exists(writable() + "voskdhd.dat"));
    EXPECT_FALSE(exists(writable() + "savbatdat.dat"));
    EXPECT_TRUE(AppCacheData::GetInstance()->getDownloadHashs().empty());
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    EXPECT_EQ("1000001", settings->getStringForKey("user_id", ""));
    EXPECT_EQ(0, settings->getIntegerForKey("pSr", 1));
    EXPECT_EQ("1000001", NativeCodeLauncher::lastGuid());
    const auto& events = AnalyticsManager::getInstance()->events();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ("NewUser", events[0].name);
    EXPECT_EQ((std::map<std::string, std::string>{{"type", "NewUser"}, {"message", "1000001"}}), events[0].params);

    // The same user again keeps what this device holds.
    testsupport::writeFile(writable() + "savbatdat.dat", "x");
    loginWith(view);
    // The view was not cleared, so 2 means one call for each login. The event count below stays at
    // 1 because the second login brought no new user.
    EXPECT_EQ(2u, view.calls.size());
    EXPECT_TRUE(exists(writable() + "savbatdat.dat"));
    EXPECT_EQ(1u, AnalyticsManager::getInstance()->events().size());
}

TEST_F(DriverTest, ReceivedUserIdsAreComparedExactly) {
    struct Case {
        const char* stored;
        const char* answer;
        bool newUser;
        const char* storedAfter;
    };
    // "234" lies inside "12345", and "123456" begins with it, so a search for a substring or a
    // prefix would take them for the same user. An empty or absent id in the answer does not count
    // as a change, and the stored id stays.
    const Case cases[] = {
        {"12345", R"({"result":"OK","user_id":"12345"})", false, "12345"},
        {"12345", R"({"result":"OK","user_id":"234"})", true, "234"},
        {"12345", R"({"result":"OK","user_id":"123456"})", true, "123456"},
        {"", R"({"result":"OK","user_id":""})", false, ""},
        {"12345", R"({"result":"OK"})", false, "12345"},
        {"", R"({"result":"OK"})", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.answer);
        engine::UserDefault::getInstance()->setStringForKey("user_id", c.stored);
        // This file is the marker for a wipe: a change of user deletes it, and any other login
        // leaves it.
        testsupport::writeFile(writable() + "savbatdat.dat", "x");
        // The AnalyticsManager lives through the whole loop, so events of an earlier case would be
        // counted again.
        AnalyticsManager::getInstance()->clearEvents();
        m_server->script("/session/login", ScriptedAnswer::raw(c.answer));
        RecordingView view;
        loginWith(view);
        EXPECT_EQ(std::vector<std::string>{std::string("success 1 ") + c.storedAfter}, view.calls);
        EXPECT_EQ(c.newUser, !exists(writable() + "savbatdat.dat"));
        EXPECT_EQ(c.newUser ? 1u : 0u, AnalyticsManager::getInstance()->events().size());
        // The default "-" differs from the empty text, so an id stored as empty is told apart from
        // one that was removed.
        EXPECT_EQ(c.storedAfter, engine::UserDefault::getInstance()->getStringForKey("user_id", "-"));
    }
}

TEST_F(DriverTest, AnAnswerWithoutUserIdKeepsWhatTheStoredUserHas) {
    // No id, and an empty id: both are the stored user.
    for (const char* first : {R"({"result":"OK"})", R"({"result":"OK","user_id":""})"}) {
        SCOPED_TRACE(first);
        engine::UserDefault::getInstance()->setStringForKey("user_id", "12345");
        writeHashList(writable() + "voskdhd.dat", {{"database-user.zip", "u1"}});
        testsupport::writeFile(writable() + "savbatdat.dat", "x");
        AppCacheData::GetInstance()->setDownloadHashs({{"database-master.zip", "m0"}});
        AnalyticsManager::getInstance()->clearEvents();
        RecordingView view;

        m_server->script("/session/login", ScriptedAnswer::raw(first));
        loginWith(view);
        // The same account on the next login, this time named by the server.
        m_server->script("/session/login", ScriptedAnswer::raw(R"({"result":"OK","user_id":"12345"})"));
        // The second login shows what the first one stored. Had the missing id overwritten "12345"
        // with an empty text, this answer would look like a new user and delete the files and
        // hashes checked below.
        loginWith(view);

        EXPECT_EQ((std::vector<std::string>{"success 1 12345", "success 1 12345"}), view.calls);
        EXPECT_TRUE(exists(writable() + "voskdhd.dat"));
        EXPECT_TRUE(exists(writable() + "savbatdat.dat"));
        EXPECT_EQ(1u, AppCacheData::GetInstance()->getDownloadHashs().size());
        EXPECT_TRUE(AnalyticsManager::getInstance()->events().empty());
        EXPECT_EQ("12345", engine::UserDefault::getInstance()->getStringForKey("user_id", ""));
        EXPECT_EQ("12345", NativeCodeLauncher::lastGuid());
    }
}

TEST_F(DriverTest, LoginFailuresEndInTheirStates) {
    struct Case {
        const char* what;
        ScriptedAnswer answer;
        int state;
        std::vector<std::string> calls;
    };
    // The second number names the step that failed: 1 for the login, 2 for a package check.
    const std::vector<std::string> error{"error 1 1"};
    // Failures with a state of their own leave the view uncalled, and the general kDownloadError
    // comes with an error call. Values of the wrong JSON type fall under the general error: 100001
    // as text means an update is required, but as a number it is not accepted.
    const Case cases[] = {
        {"update required", ScriptedAnswer::error("100001", "x"), kDownloadUpdateApp, {}},
        {"clock wrong", ScriptedAnswer::error("100005", "x"), kDownloadClockWrong, {}},
        {"other server error", ScriptedAnswer::error("109999", "x"), kDownloadServerError, {}},
        {"unknown code", ScriptedAnswer::error("100014", "x"), kDownloadError, error},
        {"maintenance", ScriptedAnswer::http(503), kDownloadMaintenance, {}},
        {"HTTP 500", ScriptedAnswer::http(500), kDownloadError, error},
        {"unreadable answer", ScriptedAnswer::malformed(ScriptedAnswer::Malform::NotJson), kDownloadError, error},
        {"code as a number", ScriptedAnswer::raw(R"({"result":"ERROR","code":100001})"), kDownloadError, error},
        {"user id as a number", ScriptedAnswer::raw(R"({"result":"OK","user_id":1000001})"), kDownloadError, error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The id and the file are set anew for each case, because a failed login must change
        // neither. The numeric user id matters most here: it must not replace 777 or count as a
        // new user.
        engine::UserDefault::getInstance()->setStringForKey("user_id", "777");
        testsupport::writeFile(writable() + "savbatdat.dat", "x");
        m_server->script("/session/login", c.answer);
        RecordingView view;
        loginWith(view);
        EXPECT_EQ(c.state, AssetDownLoader::getInstance()->state());
        EXPECT_EQ(c.calls, view.calls);
        EXPECT_EQ("777", engine::UserDefault::getInstance()->getStringForKey("user_id", ""));
        EXPECT_TRUE(exists(writable() + "savbatdat.dat"));
    }
    EXPECT_TRUE(AnalyticsManager::getInstance()->events().empty());
}

TEST_F(DriverTest, CheckSendsTheStoredHashTheSizeAndTheScreen) {
    RecordingView view;
    loginWith(view);
    // Written after the login, since that login is a new user's and deletes the list. It knows one
    // package, so the first check sends an empty hash and the second sends "u1".
    writeHashList(writable() + "voskdhd.dat", {{"database-user.zip", "u1"}});

    // Called directly instead of through checkWith, which would wait for the answer; the request
    // has to be seen while it is still in flight.
    AssetDownLoader::getInstance()->check("database-master.zip");
    EXPECT_TRUE(HttpManager::getInstance()->isInFlight(AssetDownLoader::kCheckTag));
    EXPECT_STREQ("POST Check Download Tag", AssetDownLoader::kCheckTag);
    EXPECT_NE(nullptr, AssetDownLoader::getInstance()->getPendingRequest());
    settle();
    checkWith(view, "database-user.zip");

    auto checks = requestsOf("download/check");
    ASSERT_EQ(2u, checks.size());
    // The size travels as the text "0", while width and height are numbers. They are the frame
    // size that resetSingletons sets.
    for (const char* part : {R"("func":"download/check")", R"("name":"database-master.zip")", R"("hash":"")",
                             R"("size":"0")", R"("screen":{"width":640,"height":1136})"})
        EXPECT_NE(std::string::npos, checks[0].find(part)) << part << " in " << checks[0];
    // Name and hash are matched as one piece, so "u1" is known to belong to this package.
    EXPECT_NE(std::string::npos, checks[1].find(R"("name":"database-user.zip","hash":"u1")")) << checks[1];
    // Both checks go to the one path /app; the func inside the request tells them apart from
    // others.
    for (const auto& r : m_server->requests()) {
        if (r.func == "download/check") {
            EXPECT_EQ("/app", r.path);
        }
    }
    EXPECT_EQ(nullptr, AssetDownLoader::getInstance()->getPendingRequest());
    // The name outlives the request: the pending request is gone, but the package last checked can
    // still be asked for.
    EXPECT_EQ("database-user.zip", AssetDownLoader::getInstance()->getCurrentName());
}

TEST_F(DriverTest, ADownloadNeededQueuesThePackageAndDropsAnEarlierPartialFile) {
    RecordingView view;
    loginWith(view);
    // Drops the login's call, so that the list compared below holds the checks alone.
    view.calls.clear();
    std::string storage = AssetDownLoader::getInstance()->getStoragePath();
    testsupport::writeFile(storage + "temp-package-database-master.zip", "partial");
    testsupport::writeFile(storage + "temp-package-database-user.zip", "partial");
    m_server->packages().setPackage("database-master.zip", "m1");
    // This answer serves the first check, for database-user.zip, and carries an offset but no
    // hash. The second check is answered from the package set above with hash m1.
    m_server->script("download/check",
                     ScriptedAnswer::raw(R"({"result":"OK","code":"100000","data":{"name":"database-user.zip","offset":"512"}})"));

    checkWith(view, "database-user.zip");
    checkWith(view, "database-master.zip");

    // Queued packages are reported as "success 2" with their name, in the order they were checked.
    EXPECT_EQ((std::vector<std::string>{"success 2 database-user.zip", "success 2 database-master.zip"}), view.calls);
    ASSERT_EQ(2, CacheManager::getInstance()->getDownloadFileCount());
    EXPECT_EQ("database-user.zip", nameOf(0));
    // An answer without a hash still gets a hash entry in the queue, the text "0", so readers of
    // the queue find a String there.
    EXPECT_EQ("0", hashOf(0));  // no hash given
    EXPECT_EQ("database-master.zip", nameOf(1));
    EXPECT_EQ("m1", hashOf(1));
    EXPECT_TRUE(exists(storage + "temp-package-database-user.zip"));  // offset 512: go on from it
    // No offset to go on from means the download starts over, and bytes left from an earlier
    // attempt must not end up in the new file.
    EXPECT_FALSE(exists(storage + "temp-package-database-master.zip"));
    EXPECT_EQ(kDownloadLogin, AssetDownLoader::getInstance()->state());

    // Checked again with the same hash, nothing is queued twice.
    checkWith(view, "database-master.zip");
    // The count stays at 2, so checking a package again does not make the cache fetch it twice.
    EXPECT_EQ(2, CacheManager::getInstance()->getDownloadFileCount());
}

TEST_F(DriverTest, NothingToDownloadFinishesOnlyAnEmptyQueueInState1) {
    RecordingView view;
    loginWith(view);
    view.calls.clear();
    AssetDownLoader* loader = AssetDownLoader::getInstance();

    checkWith(view, "resources-tuto.zip");  // unknown to the server: 100007
    // The queue is empty here, but the state is still login, so the check does not finish the
    // chain.
    EXPECT_EQ(kDownloadLogin, loader->state());

    loader->setState(kDownloadChecking);
    // Now the state is right but one package waits. Moving to complete at this point would skip
    // its download.
    CacheManager::getInstance()->setDownloadFileName("resources-tutoHD.zip");
    m_server->script("download/check", ScriptedAnswer::raw(R"({"result":"OK","code":"100006"})"));
    checkWith(view, "resources-tuto.zip");
    EXPECT_EQ(kDownloadChecking, loader->state());

    // Empties the queue, the last condition that was missing; the same check then moves the state
    // to kDownloadComplete.
    CacheManager::getInstance()->init();
    checkWith(view, "resources-tuto.zip");
    EXPECT_EQ(kDownloadComplete, loader->state());
    // The view hears of all three checks alike, whether or not the state moved, and the codes
    // 100007 and 100006 lead to the same call.
    EXPECT_EQ(std::vector<std::string>(3, "success 2 resources-tuto.zip"), view.calls);
}

TEST_F(DriverTest, CheckFailuresEndInTheirStatesAndQueueNothing) {
    // The login gets a view of its own, so the views of the cases below record check calls alone.
    RecordingView login;
    loginWith(login);
    struct Case {
        const char* what;
        ScriptedAnswer answer;
        int state;
        bool error;
    };
    // Wraps data into an answer that asks for a download: {"name":7} becomes
    // {"result":"OK","code":"100000","data":{"name":7}}. The cases built with it differ in data
    // alone, so a failure comes from the name.
    auto needed = [](const std::string& data) {
        return ScriptedAnswer::raw(R"({"result":"OK","code":"100000","data":)" + data + "}");
    };
    // A package name has to be a text, not empty, ending in .zip and without a folder part. The
    // name becomes part of a file path in the storage directory, so "../x.zip" would land outside
    // it.
    const Case cases[] = {
        {"no data", ScriptedAnswer::raw(R"({"result":"OK","code":"100000"})"), kDownloadError, true},
        {"no name", needed(R"({"hash":"h"})"), kDownloadError, true},
        {"empty name", needed(R"({"name":""})"), kDownloadError, true},
        {"not a zip", needed(R"({"name":"readme.txt"})"), kDownloadError, true},
        {"climbs out", needed(R"({"name":"../x.zip"})"), kDownloadError, true},
        {"has a folder", needed(R"({"name":"sub/x.zip"})"), kDownloadError, true},
        {"name as a number", needed(R"({"name":7})"), kDownloadError, true},
        {"code as a number", ScriptedAnswer::raw(R"({"result":"OK","code":100000})"), kDownloadError, true},
        {"no code", ScriptedAnswer::raw(R"({"result":"OK"})"), kDownloadError, true},
        {"unknown code", ScriptedAnswer::error("100014", "x"), kDownloadError, true},
        {"update required", ScriptedAnswer::error("100001", "x"), kDownloadUpdateApp, false},
        {"clock wrong", ScriptedAnswer::error("100005", "x"), kDownloadClockWrong, false},
        {"maintenance", ScriptedAnswer::http(503), kDownloadMaintenance, false},
        {"HTTP 500", ScriptedAnswer::http(500), kDownloadError, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left a failure state behind. Starting from checking shows that the state
        // found afterwards was set by this answer.
        AssetDownLoader::getInstance()->setState(kDownloadChecking);
        m_server->script("download/check", c.answer);
        RecordingView view;
        checkWith(view, "database-master.zip");
        EXPECT_EQ(c.state, AssetDownLoader::getInstance()->state());
        EXPECT_EQ(c.error ? std::vector<std::string>{"error 1 2"} : std::vector<std::string>{}, view.calls);
        // The queue is not cleared between cases, so a package queued by one of them would also
        // show up in those that follow.
        EXPECT_EQ(0, CacheManager::getInstance()->getDownloadFileCount());
        EXPECT_EQ(nullptr, AssetDownLoader::getInstance()->getPendingRequest());
    }
}

TEST_F(DriverTest, DownloadReportsAnEmptyQueueAtOnceAndHandsAFullOneToTheCache) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    CacheManager* cache = CacheManager::getInstance();
    // Without a view there is nobody to report to, and the call returns before it touches the
    // cache.
    loader->download();  // no view: nothing
    EXPECT_EQ(nullptr, cache->getDelegate());

    RecordingView view;
    loader->setView(&view);
    loader->download();
    // For an empty queue the loader reports the end itself, progress first and then success with
    // no text. The cache takes no part, so its delegate stays null.
    EXPECT_EQ((std::vector<std::string>{"progress 100", "success 3 (null)"}), view.calls);
    EXPECT_EQ(nullptr, cache->getDelegate());

    view.calls.clear();
    cache->setDownloadFileName("database-master.zip");
    // cancel comes before download so that the worker has nothing to fetch, while the handover can
    // still be observed.
    loader->cancel();  // nothing is fetched here: the worker has its own tests
    EXPECT_TRUE(cache->isCancel());
    loader->download();
    // With a package queued, the view becomes the cache's delegate, and later reports come from
    // there. The loader makes no call of its own, as the empty list shows.
    EXPECT_EQ(&view, cache->getDelegate());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(DriverTest, AttachSQLiteOpensTheDatabaseInTheStorageDirectory) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // The files have to exist first, because opening does not create them. Asking the loader for
    // the path also makes it create the directory.
    testsupport::DatabaseFixture::createPair(loader->getStoragePath());
    // The result is read from DataManager below, as nothing is taken from this call itself. It
    // covers setting the path, opening and attaching.
    loader->attachSQLite();
    DataManager* db = DataManager::getInstance();
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(loader->getStoragePath(), db->storagePath());
    // database_list gives one row for each schema on the connection. A single row would mean that
    // the master file opened but the user file was not attached.
    engine::Array* schemas = db->select_ar("PRAGMA database_list");
    EXPECT_EQ(2u, schemas->count());  // main and user
}
