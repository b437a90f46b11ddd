// The app in a process of its own on one device, killed (SIGKILL) at each step of a purchase and
// of the next start's registration, the server here: the next start credits each charged
// purchase once, leaves nothing unconsumed and no temporary, shows the server's stones, and no
// receipt reaches any output.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/device/UserDefault.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/DataManager.h"
#include "store/StoreInventory.h"
#include "store/StoreMarket.h"
#include "store/StorePurchase.h"
#include "server/ShopLedger.h"
#include "services/driver/DriverFixture.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using namespace drivertest;

namespace {

struct ChildRun {
    bool killed = false;  // by SIGKILL
    int exitCode = -1;
    std::string out;
};

class PurchaseCrashTest : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        m_storage = setUpReturningPlayer();
        m_server->shop().setBalance(100);
        m_server->shop().setProduct("com.vosk.stone60", 60);
        engine::UserDefault::getInstance()->flush();
        m_program = testsupport::builtPath("purchase_crash_child");
    }
    void TearDown() override {
        m_server->shop().setAfterCredit(nullptr);
        DriverTest::TearDown();
    }

    // The child with args on the device folder (the test's own unless named); killed by the server
    // once it credited, when asked.
    ChildRun run(const std::vector<std::string>& args, bool killWhenCredited = false, std::string device = "") {
        int pipeFds[2];
        ChildRun result;
        if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
        if (device.empty()) device = writable();
        const std::string server = m_server->baseUrl();
        // Everything the child needs is made before the fork: the server's threads run on here.
        std::vector<std::string> argv{m_program}, env{"VOSK_WRITABLE_DIR=" + device, "VOSK_SERVER_URL=" + server};
        argv.insert(argv.end(), args.begin(), args.end());
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "VOSK_WRITABLE_DIR=", 18) != 0 && std::strncmp(*e, "VOSK_SERVER_URL=", 16) != 0)
                env.emplace_back(*e);
        std::vector<char*> av, ev;
        for (std::string& a : argv) av.push_back(a.data());
        for (std::string& e : env) ev.push_back(e.data());
        av.push_back(nullptr);
        ev.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(pipeFds[1], 1);
            dup2(pipeFds[1], 2);
            execve(av[0], av.data(), ev.data());
            _exit(127);
        }
        close(pipeFds[1]);
        if (killWhenCredited) m_server->shop().setAfterCredit([pid](const std::string&) { kill(pid, SIGKILL); });
        char buf[4096];
        ssize_t n;
        while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) result.out.append(buf, static_cast<size_t>(n));
        close(pipeFds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        m_server->shop().setAfterCredit(nullptr);
        result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_outputs += result.out;
        return result;
    }
    // A start that is not killed: it ends complete and says what the device holds.
    void expectACleanStart(const std::vector<std::string>& charged) {
        bool registers = false;
        for (const std::string& tid : charged) registers = registers || storeHolds(tid);
        const ChildRun clean = run({});
        ASSERT_EQ(0, clean.exitCode) << clean.out;
        for (const std::string& tid : charged) EXPECT_EQ(1, m_server->shop().credits(tid)) << tid;
        EXPECT_NE(std::string::npos, clean.out.find("owned 0\n")) << clean.out;
        // What it registered again brings the server's stones, a repeat included.
        if (registers) {
            EXPECT_NE(std::string::npos, clean.out.find("stones " + std::to_string(m_server->shop().balance()) + "\n"))
                << "the stones shown are the server's\n" << clean.out;
        }
        EXPECT_EQ(std::vector<std::string>{}, temporaries());
    }
    // The stones the device saved (the user database as the next start opens it).
    std::string savedStones() {
        DataManager* db = DataManager::getInstance();
        db->setStoragePath(m_storage);
        std::string stones = "(no database)";
        if (db->open() == 0 && db->attach() == 0) {
            // Read afresh from the database, never from a model held from before.
            User::exec(3);
            User* user = User::getInstance();
            stones = RowValue::text(user->getUserBase(), "magic_stone_num");
            User::destroyInstance();
            User::exec(3);
        }
        DataManager::destroyInstance();
        return stones;
    }
    // Whether the device's store still holds that purchase (read here, as the next start would).
    bool storeHolds(const std::string& tid) {
        store::StoreMarket::setStorageDirectory(writable());
        bool held = false;
        for (engine::Object* o : *store::StoreInventory::getUnconsumedPurchases())
            held = held || static_cast<store::StorePurchase*>(o)->getTransactionId() == tid;
        store::StoreMarket::reset();
        store::StoreMarket::setStorageDirectory("");
        return held;
    }
    std::vector<std::string> temporaries() const {
        std::vector<std::string> out;
        if (DIR* d = opendir(writable().c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name).find(".tmp-") != std::string::npos) out.push_back(e->d_name);
            closedir(d);
        }
        return out;
    }

    std::string m_program;
    std::string m_storage;
    std::string m_outputs;  // everything every child wrote
};

}  // namespace

TEST_F(PurchaseCrashTest, KilledAtEachStepOfAPurchaseTheNextStartCreditsItOnce) {
    const struct {
        const char* step;
        bool charged;
    } steps[] = {{"before-charge", false}, {"charged", true}, {"sent", true},    {"credited", true},
                 {"arrived", true},        {"consumed", true}, {"", true}};
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(*s.step ? s.step : "not killed");
        const std::string tid = "T-A" + std::to_string(++n), receipt = "RECEIPT-SECRET-A" + std::to_string(n);
        std::vector<std::string> args{"--buy", tid, receipt};
        const bool byServer = std::string(s.step) == "credited";
        if (*s.step && !byServer) args.insert(args.end(), {"--kill-at", s.step});
        const ChildRun bought = run(args, byServer);
        EXPECT_EQ(*s.step != 0, bought.killed) << bought.out;
        // Let go by the store: the stones it brought are on the device already.
        if (s.charged && !storeHolds(tid)) {
            EXPECT_EQ(std::to_string(m_server->shop().balance()), savedStones()) << "stale stones";
        }
        expectACleanStart(s.charged ? std::vector<std::string>{tid} : std::vector<std::string>{});
        if (!s.charged) {
            EXPECT_EQ(0, m_server->shop().registrations(tid));
        }
    }
    EXPECT_EQ(std::string::npos, m_outputs.find("RECEIPT-SECRET")) << m_outputs;
}

TEST_F(PurchaseCrashTest, KilledAtEachStepOfTheNextStartsRegistrationOfTwoPurchases) {
    int n = 0;
    for (const char* step : {"sent", "credited", "arrived", "consumed"}) {
        SCOPED_TRACE(step);
        const std::string a = "T-B" + std::to_string(++n), b = "T-B" + std::to_string(++n);
        const ChildRun charged = run({"--charge", a, "RECEIPT-SECRET-" + a, "--charge", b, "RECEIPT-SECRET-" + b});
        ASSERT_EQ(0, charged.exitCode) << charged.out;
        const bool byServer = std::string(step) == "credited";
        const ChildRun started = byServer ? run({}, true) : run({"--kill-at", step});
        EXPECT_TRUE(started.killed) << started.out;
        expectACleanStart({a, b});
    }
    EXPECT_EQ(std::string::npos, m_outputs.find("RECEIPT-SECRET")) << m_outputs;
}

TEST_F(PurchaseCrashTest, TheChildRefusesABadCommandLine) {
    testsupport::expectHelpAndBadOption(m_program, "purchase_crash_child");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--kill-at", "nowhere"}, std::vector<std::string>{"--buy", "T-1"}}) {
        const ChildRun bad = run(args);
        EXPECT_EQ(2, bad.exitCode) << bad.out;
        EXPECT_EQ(0u, bad.out.find("purchase_crash_child: ")) << bad.out;
    }
    // A device folder that is a file, or is not there, is refused before the server hears anything.
    const std::string file = writable() + "device-file";
    testsupport::writeFile(file, "not a folder");
    const size_t before = m_server->requestCount();
    for (const auto& [device, reason] : {std::pair{file, "Not a directory"},
                                         std::pair{writable() + "none", "No such file or directory"}}) {
        const ChildRun refused = run({}, false, device);
        EXPECT_EQ(1, refused.exitCode) << refused.out;
        EXPECT_EQ("purchase_crash_child: cannot use the device folder " + device + " that VOSK_WRITABLE_DIR names: " +
                      reason + "\n",
                  refused.out);
    }
    EXPECT_EQ(before, m_server->requestCount());
}
