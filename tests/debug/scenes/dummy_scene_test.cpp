// The developer test menu: its entries by window height, the drag within its clamps, the
// dictionary file round trip, the quest request and the close.
#include <string>

#include "debug/DummyScene.h"
#include "debug/SelectScene.h"
#include "debug_fixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TransitionFadeTR.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "server/StandinServer.h"
#include "services/AppConfig.h"
#include "services/PlistDictionaryFile.h"
#include "support/DatabaseFixture.h"
#include "support/WaitLimit.h"

#include <memory>

using namespace engine;

namespace {

// Log lines land in logs through a sink that holds this fixture, and the helpers reach into the
// scene by tag and by direct handler calls. Each test opens its own scene, so window size and
// files must be set up before open().
class DummySceneTest : public DebugSceneTest {
protected:
    void SetUp() override {
        DebugSceneTest::SetUp();
        Log::setSink([this](const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it is replaced before the base teardown runs and before the
        // fixture is destroyed. A sink left in place would write to a dead vector.
        Log::setSink({});
        DebugSceneTest::TearDown();
    }
    // Width stays at 320. Callers open a new scene afterwards, so the menu is laid out under the
    // new height.
    void windowHeight(float h) { director()->getOpenGLView()->setDesignResolutionSize(320, h, kResolutionShowAll); }
    DummyScene* open() {
        show(DummyScene::scene());
        return top<DummyScene>();
    }
    // Separator rows share the menu with the entries, so the search goes by tag and not by index.
    // Returns null when no sprite item carries the tag; callers use the result at once, so the tag
    // must exist.
    MenuItemSprite* entry(DummyScene* s, int tag) {
        Node* menu = s->getChildByTag(DummyScene::kMenuTag);
        for (unsigned i = 0; i < menu->getChildrenCount(); ++i) {
            auto* item = dynamic_cast<MenuItemSprite*>(menu->getChildren()->objectAtIndex(i));
            if (item && item->getTag() == tag) return item;
        }
        return nullptr;
    }
    void drag(DummyScene* s, float dy) {
        Touch* touch = Touch::create(1);
        touch->setTouchInfo(1, Point(100, 100), Point(100, 100));
        // The first call places the touch, and this one moves it, which leaves a distance between
        // the previous and the current place. The two points run opposite ways in y: dy = 40 gives
        // (100, 60) and (100, 140). A positive dy raises the menu.
        touch->setTouchInfo(1, Point(100, 100 - dy), Point(100, 100 + dy));
        Set* set = Set::create();
        set->addObject(touch);
        s->ccTouchesMoved(set, nullptr);
    }
    // Matches a part of any line since SetUp. The list is not cleared within a test, so a check
    // that something was not logged has to come before the step that logs it.
    bool logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> logs;
};

TEST_F(DummySceneTest, EntryFontFollowsTheWindowHeight) {
    // The two heights lie on either side of the 1024 limit: 480 expects font size 14, and 1136
    // expects 34.
    for (float height : {480.0f, 1136.0f}) {
        windowHeight(height);
        DummyScene* s = open();
        ASSERT_NE(nullptr, s);
        Node* menu = s->getChildByTag(DummyScene::kMenuTag);
        // Separators count as children too: the child at index 1 is a row of 72 asterisks.
        ASSERT_EQ(10u, menu->getChildrenCount());
        auto* label = dynamic_cast<LabelTTF*>(entry(s, 8)->getNormalImage());
        EXPECT_FLOAT_EQ(height > 1024 ? 34 : 14, label->getFontSize());
        EXPECT_EQ(std::string(72, '*'),
                  dynamic_cast<LabelTTF*>(dynamic_cast<MenuItemSprite*>(menu->getChildren()->objectAtIndex(1))
                                              ->getNormalImage())
                      ->getString());
        // Every row takes the entry height plus a gap of 5, the last one included. With entries 20
        // high, ten rows would make 250.
        EXPECT_FLOAT_EQ(10 * (entry(s, 8)->getContentSize().height + 5), s->menuHeight());
    }
}

TEST_F(DummySceneTest, TheMenuDragsOnlyWhenTallerThanTheWindowAndStopsAtItsClamps) {
    DummyScene* s = open();
    Node* menu = s->getChildByTag(DummyScene::kMenuTag);
    const float y0 = menu->getPositionY();
    drag(s, 40);
    EXPECT_FLOAT_EQ(y0, menu->getPositionY());  // 480 high: the menu fits

    windowHeight(100);
    // The scene is opened again because the height changed, and both s and menu must then point
    // into the new scene.
    s = open();
    menu = s->getChildByTag(DummyScene::kMenuTag);
    const float h = s->menuHeight();
    // Without a menu taller than the window the drags below would be ignored, and the clamp checks
    // would test nothing.
    ASSERT_GT(h, 100);
    drag(s, 1000);
    // The limits are h / 2 above and 100 - h / 2 below, so the travel is h - 100. For h = 250 that
    // is from 125 down to -25, and drags of 1000 and -2000 overshoot either end.
    EXPECT_FLOAT_EQ(h / 2, menu->getPositionY());
    // Already at the upper clamp, a further small drag up must not move the menu.
    drag(s, 30);
    EXPECT_FLOAT_EQ(h / 2, menu->getPositionY());
    drag(s, -2000);
    EXPECT_FLOAT_EQ(100 - h / 2, menu->getPositionY());
}

TEST_F(DummySceneTest, TheDictionaryFileRoundTrip) {
    DummyScene* s = open();
    entry(s, 8)->activate();  // before any save: an empty dictionary, no line
    EXPECT_FALSE(logged("arytest1"));

    entry(s, 7)->activate();
    // The file is read here directly, so what entry 7 saved is checked apart from entry 8, which
    // loads and logs it.
    Dictionary* stored = _load_ccdictionary("test.dat");
    auto* array = dynamic_cast<Array*>(stored->objectForKey("testArray"));
    ASSERT_NE(nullptr, array);
    EXPECT_EQ(2u, array->count());
    auto* inner = dynamic_cast<Dictionary*>(stored->objectForKey("testDic"));
    ASSERT_NE(nullptr, inner);
    EXPECT_STREQ("2", dynamic_cast<String*>(inner->objectForKey("dic2"))->getCString());
    // The flag and the number come back as text, hence the casts to String and the comparison with
    // "true" and "2".
    EXPECT_STREQ("true", dynamic_cast<String*>(stored->objectForKey("testBool"))->getCString());

    // The same entry as at the start; only the save lies between, so the new log lines must come
    // from the file.
    entry(s, 8)->activate();
    EXPECT_TRUE(logged("arytest1"));
    EXPECT_TRUE(logged("dic1"));
}

TEST_F(DummySceneTest, CloseFadesBackToTheDebugMenu) {
    // The close button's pictures, as the package gives them.
    testsupport::writeBlankPng(dir.path() + "CloseNormal.png", 40, 40);
    testsupport::writeBlankPng(dir.path() + "CloseSelected.png", 40, 40);
    DummyScene* s = open();
    // The close button: the one item of the menu beside the entries' menu, at the window's lower right.
    MenuItemSprite* close = nullptr;
    for (unsigned i = 0; i < s->getChildrenCount() && !close; ++i) {
        auto* menu = dynamic_cast<Menu*>(s->getChildren()->objectAtIndex(i));
        // The entries' own menu is ruled out by its tag, and the single child tells the close menu
        // from any other.
        if (menu && menu->getTag() != DummyScene::kMenuTag && menu->getChildrenCount() == 1)
            close = dynamic_cast<MenuItemSprite*>(menu->getChildren()->objectAtIndex(0));
    }
    ASSERT_NE(nullptr, close) << "the close button";
    const Size size = close->getContentSize();
    // The button's centre is converted from its own coordinates to world ones, since the touch
    // goes in through the view and not to the item.
    const Point at = close->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    EXPECT_TRUE(at.x > 0 && at.x < 320 && at.y > 0 && at.y < 480) << "inside the window";
    director()->getOpenGLView()->touchBegin(1, at);
    director()->getOpenGLView()->touchEnd(1, at);
    // The scene change is looked for only after a frame has run, because the director swaps scenes
    // in its loop.
    frames(1);
    auto* fade = dynamic_cast<TransitionFadeTR*>(director()->getRunningScene());
    ASSERT_NE(nullptr, fade) << "a fade from the top right";
    EXPECT_FLOAT_EQ(0.5f, fade->getDuration());
    // These frames have to outlast the 0.5 second fade; until it ends the running scene is the
    // transition.
    frames(40);
    EXPECT_NE(nullptr, top<SelectScene>());
}

TEST_F(DummySceneTest, TheQuestEntrySendsTheQuestRequestAndLogsTheReply) {
    testsupport::DatabaseFixture::openClean();
    // The configuration is shared by the whole process, so the address is kept here and put back
    // at the end.
    const std::string baseUrl = AppConfig::instance().serverBaseUrl();
    const int limit = static_cast<int>(testsupport::WaitLimit::wholeSeconds());
    HttpClient::getInstance()->setTimeoutForConnect(limit);
    HttpClient::getInstance()->setTimeoutForRead(limit);
    // The server gets the same protocol key as the client configuration, so both ends of the
    // exchange agree on it.
    auto server = std::make_unique<standin::StandinServer>(AppConfig::instance().protocolKey());
    ASSERT_TRUE(server->start());
    ASSERT_TRUE(server->writeKeyFile(dir.path()));
    // Must come after start() and before the entry is activated, so that the request goes to the
    // local server.
    AppConfig::instance().setServerBaseUrl(server->baseUrl());

    DummyScene* s = open();
    entry(s, 1)->activate();
    EXPECT_TRUE(s->getLoading());
    // The wait runs the main loop itself, as nothing else advances the scene here; it ends when
    // the loading flag drops or the limit is reached.
    EXPECT_TRUE(testsupport::WaitLimit::until([s] { return !s->getLoading(); },
                                              [this] { director()->mainLoop(1.0f / 60); }));
    bool sent = false;
    // Keeps a hit once found, so other requests before or after the quest one do not matter.
    for (const auto& r : server->requests()) sent = sent || r.func == "quest";
    EXPECT_TRUE(sent);
    EXPECT_TRUE(logged("\"data-type\""));  // the reply on the debug log

    server.reset();
    AppConfig::instance().setServerBaseUrl(baseUrl);
}

}  // namespace
