// The engine's application class, plug-ins by name, and file utilities replaced by an app's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "engine/device/Application.h"
#include "engine/device/FileUtils.h"
#include "engine/device/PluginManager.h"
#include "support/TestSupport.h"

namespace {

// The launch result is fixed at construction, and launches is public so that a test can count how
// often run() reached the launch hook.
class CountingApp : public engine::Application {
public:
    explicit CountingApp(bool comesUp) : m_comesUp(comesUp) {}
    bool applicationDidFinishLaunching() override {
        ++launches;
        return m_comesUp;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int launches = 0;

private:
    bool m_comesUp;
};

// Needs a process with no live Application at its start. The shared pointer follows the object's
// lifetime: it is set before run() and null again once the inner scope ends.
TEST(ApplicationTest, RunLaunchesOnceAndTheSharedAppIsTheLiveOne) {
    EXPECT_EQ(nullptr, engine::Application::sharedApplication());
    {
        CountingApp app(true);
        EXPECT_EQ(&app, engine::Application::sharedApplication());
        EXPECT_EQ(0, app.run());
        // A second run() gives the same result without another launch, so launches stays at 1.
        EXPECT_EQ(0, app.run());
        EXPECT_EQ(1, app.launches);
    }
    EXPECT_EQ(nullptr, engine::Application::sharedApplication());
    CountingApp failing(false);
    EXPECT_EQ(1, failing.run());
    // Failure is remembered as well: the result is 1 both times and the hook is not tried again.
    EXPECT_EQ(1, failing.run());
    EXPECT_EQ(1, failing.launches);
}

struct Plugin : engine::Object {
    static int alive;
    Plugin() { ++alive; }
    ~Plugin() override { --alive; }
};
int Plugin::alive = 0;

TEST(PluginManagerTest, LoadsOneInstancePerNameAndNothingForUnknownNames) {
    engine::PluginManager* pm = engine::PluginManager::getInstance();
    std::vector<std::string> made;
    // The lambda holds a reference to the local made, so it must not be called after this test
    // returns.
    pm->registerPlugin("AnalyticsFlurry", [&](const std::string& name) -> engine::Object* {
        made.push_back(name);
        auto* p = new Plugin();
        // Hands the creator's reference to the pool, so the manager must retain the object itself
        // if it is to outlive the next drain.
        p->autorelease();
        return p;
    });
    pm->registerPlugin("Broken", [](const std::string&) -> engine::Object* { return nullptr; });
    engine::Object* first = pm->loadPlugin("AnalyticsFlurry");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, pm->loadPlugin("AnalyticsFlurry"));
    EXPECT_EQ(nullptr, pm->loadPlugin("Broken"));
    EXPECT_EQ(nullptr, pm->loadPlugin("Unknown"));
    EXPECT_EQ(std::vector<std::string>{"AnalyticsFlurry"}, made);
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(1, Plugin::alive);  // the manager holds it
    pm->unloadPlugin("AnalyticsFlurry");
    // The pool let go of its reference at the drain above, so unloading drops the last one and the
    // destructor runs at once.
    EXPECT_EQ(0, Plugin::alive);
    EXPECT_FALSE(pm->isLoaded("AnalyticsFlurry"));
    pm->loadPlugin("AnalyticsFlurry");
    engine::AutoreleasePool::current()->drain();
    engine::PluginManager::end();
    EXPECT_EQ(0, Plugin::alive);
}

// Serves a property list for whatever path it is asked, with that path as the value, so reads
// succeed without a file on disk. The path goes into the XML unescaped and must hold no markup
// characters.
class NamedFiles : public engine::FileUtils {
public:
    std::string fullPathForFilename(const std::string& name) override { return "/archive/" + name; }
    bool getFileData(const std::string& path, std::vector<unsigned char>& out) override {
        std::string text = "<plist version=\"1.0\"><dict><key>from</key><string>" + path + "</string></dict></plist>";
        out.assign(text.begin(), text.end());
        return true;
    }
};

TEST(FileUtilsReplaceTest, AReplacementKeepsTheSettingsAndServesTheVirtualReads) {
    testsupport::TempDir dir;
    engine::FileUtils* plain = engine::FileUtils::getInstance();
    plain->setWritablePath(dir.path());
    plain->setSearchPaths({"ccbi"});
    engine::FileUtils::setInstance(new NamedFiles());
    engine::FileUtils* now = engine::FileUtils::getInstance();
    EXPECT_NE(plain, now);
    EXPECT_EQ(dir.path(), now->getWritablePath());
    EXPECT_EQ((std::vector<std::string>{"ccbi/", ""}), now->getSearchPaths());
    EXPECT_EQ("/archive/a.png", now->fullPathForFilename("a.png"));
    // The property-list readers read through the replacement. What they return is the pool's:
    // it is freed here, at the drain, and by nobody else.
    engine::AutoreleasePool::current()->drain();
    // Counted after a drain: objects still waiting in the pool would otherwise be freed by the
    // next one and leave the total below this mark.
    const long before = engine::Object::liveObjects();
    engine::Dictionary* d = now->createDictionaryWithContentsOfFile("x.plist");
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(d->isAutoreleased());
    EXPECT_EQ(1u, d->retainCount());
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(before, engine::Object::liveObjects());
    // The replaced object is still usable by a caller that kept it.
    EXPECT_EQ(dir.path(), plain->getWritablePath());
    // Removes the replacement, so the next getInstance() gives an object of another class. The
    // second call removes that one too.
    engine::FileUtils::destroyInstance();
    EXPECT_EQ(nullptr, dynamic_cast<NamedFiles*>(engine::FileUtils::getInstance()));
    engine::FileUtils::destroyInstance();
}

}  // namespace
