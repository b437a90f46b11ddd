/*
 * Checks the battle's result window headless: where its text lines and buttons land, and how a
 * press reaches the caller and closes the window. The fixture sets a manual clock, a temporary
 * picture folder, a log sink and a running scene under the window, and TearDown undoes the global
 * parts. Positions are worked out in a design space of 320 x 480. Taps travel through the host
 * loop, so the tests that tap first add the window to the scene and hold an extra reference to
 * read it after it has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleResultLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/HostLoop.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TouchHandler.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "support/ScreenState.h"
#include "support/TestSupport.h"

using voskbattle::BattleResultLayer;

namespace {

// Stands in for whoever opened the window. It records the sender and event of each press and, at
// that moment, the window's parent, which is how a test can tell that the callback runs before the
// window leaves the scene.
class Caller : public engine::Object {
public:
    void pressed(engine::Object* sender, unsigned int event) {
        senders.push_back(sender);
        events.push_back(event);
        // The window is still on stage when the caller hears of the press.
        parentAtCall = window ? window->getParent() : nullptr;
    }
    std::vector<engine::Object*> senders;
    std::vector<unsigned int> events;
    engine::Node* window = nullptr;
    engine::Node* parentAtCall = nullptr;
};

class ResultLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetScreenState();
        clock.setSeconds(1700000000);
        // The old source is read before the manual clock replaces it, so that TearDown can put it
        // back; the manual clock is a member and dies with the fixture.
        previous = engine::Clock::source();
        engine::Clock::setSource(&clock);
        director()->setFrameSize(640, 960);
        // Frame and design size share the ratio 2:3, so the picture is scaled by 2 both ways and
        // no bars shift the tap positions.
        director()->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
        // Frame pictures exist for the numbers 2 and 3; the missing-picture test relies on number
        // 9 having none.
        for (const char* name : {"close.png", "s9wnd_02.png", "s9wnd_03.png"}) testsupport::writeBlankPng(dir.path() + name, 24, 24);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
    }
    void TearDown() override {
        testsupport::resetScreenState();
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        engine::Log::setSink({});
        engine::Clock::setSource(previous);
    }
    engine::Director* director() { return engine::Director::getInstance(); }
    void tap(const engine::Point& p) {
        loop.tap(p);
        // 0.1 s is about six frames of 1/60 s, which gives the press and the closing time to
        // finish before the checks.
        loop.stepSeconds(0.1f);
    }
    bool logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir dir;
    engine::ManualClock clock;
    engine::HostLoop loop{&clock, 1.0f / 60};
    engine::ClockSource* previous = nullptr;
    engine::Scene* scene = nullptr;
    std::vector<std::string> logs;
};

}  // namespace

TEST_F(ResultLayerTest, LinesStackDownFromTheTopCentreOfTheFrame) {
    BattleResultLayer* window = BattleResultLayer::create();
    ASSERT_NE(nullptr, window);
    ASSERT_NE(nullptr, window->getBackScreen());
    EXPECT_EQ(127, window->getBackScreen()->getOpacity());
    ASSERT_NE(nullptr, window->getFrame());
    EXPECT_EQ(engine::Size(300, 360), window->getFrame()->getPreferredSize());
    // A 300 x 360 frame centred on the 320 x 480 window: its top at 420.
    EXPECT_EQ(engine::Point(160, 420), window->getCursor());

    std::vector<float> ys;
    for (const char* line : {"勝利", "経験値 120", "コイン 30"}) {
        engine::LabelTTF* label = window->addText(line);
        EXPECT_EQ(window, label->getParent());
        EXPECT_EQ(engine::Point(0.5f, 0.5f), label->getAnchorPoint());
        EXPECT_EQ(16, label->getFontSize());
        EXPECT_EQ(160, label->getPosition().x);
        ys.push_back(label->getPosition().y);
    }
    // The first line is centred one font size below the top, 420 - 16 = 404, and the following
    // ones go down by 16 each.
    EXPECT_EQ((std::vector<float>{404, 388, 372}), ys);

    // The shift starts from the last line: 160 + 10 = 170 and 372 - 10 = 362.
    EXPECT_EQ(engine::Point(170, 362), window->shiftLocate(engine::Point(10, -10)));
    // A new size puts the cursor back at the frame's top.
    window->setWndSize(engine::Size(200, 100));
    // The frame stays centred at height 240, so its new top is 240 + 100 / 2 = 290.
    EXPECT_EQ(engine::Point(160, 290), window->getCursor());
    engine::AutoreleasePool::current()->drain();
}

TEST_F(ResultLayerTest, ButtonsKeepTheCursorCallTheCallerAndClose) {
    BattleResultLayer* window = BattleResultLayer::create();
    window->retain();  // read after a button has closed it
    auto* caller = new Caller();
    caller->window = window;
    window->addText("勝利");
    const engine::Point cursor = window->getCursor();
    engine::ControlButton* a = window->addButton("OK", 3, engine::Size(120, 40), engine::Point(0, -200), caller,
                                                 cccontrol_selector(Caller::pressed));
    engine::ControlButton* b = window->addButton("OK", 3, engine::Size(120, 40), engine::Point(0, -200), caller,
                                                 cccontrol_selector(Caller::pressed));
    EXPECT_EQ(cursor, window->getCursor());
    EXPECT_EQ(a->getPosition(), b->getPosition());
    // The offset counts from the cursor, which one text line has moved to 404: 404 - 200 = 204.
    EXPECT_EQ(engine::Point(160, 204), a->getPosition());
    EXPECT_EQ(engine::Size(120, 40), a->getPreferredSize());
    EXPECT_EQ(engine::Point(0.5f, 0.5f), a->getAnchorPoint());
    EXPECT_EQ(window, a->getParent());
    ASSERT_NE(nullptr, a->getBackgroundSprite());
    EXPECT_FALSE(logged("Assert:"));

    scene->addChild(window);
    engine::TouchHandler* handler = director()->getTouchDispatcher()->findHandler(a);
    ASSERT_NE(nullptr, handler);
    EXPECT_EQ(BattleResultLayer::kButtonPriority, handler->priority);

    // A tap elsewhere in the window closes nothing.
    tap(engine::Point(160, 400));
    EXPECT_EQ(scene, window->getParent());
    EXPECT_TRUE(caller->senders.empty());

    // One of the two overlapping buttons takes the tap, once, before the window does.
    tap(engine::Point(160, 204));
    ASSERT_EQ(1u, caller->senders.size());
    // Both buttons cover the same spot, so the test leaves open which one wins; what matters is
    // that a single press is reported.
    EXPECT_TRUE(caller->senders[0] == a || caller->senders[0] == b);
    EXPECT_EQ(static_cast<unsigned int>(engine::kControlEventTouchUpInside), caller->events[0]);
    EXPECT_EQ(scene, caller->parentAtCall);
    EXPECT_EQ(nullptr, window->getParent());
    window->release();
    caller->release();
    engine::AutoreleasePool::current()->drain();
}

TEST_F(ResultLayerTest, AMissingButtonPictureIsLoggedAndTheButtonStillCloses) {
    BattleResultLayer* window = BattleResultLayer::create();
    window->retain();
    engine::ControlButton* button =
        window->addButton("閉じる", 9, engine::Size(120, 40), engine::Point(0, -200), nullptr, nullptr);
    EXPECT_TRUE(logged("Assert:"));
    EXPECT_TRUE(logged("BattleResultLayer.cpp"));
    ASSERT_NE(nullptr, button);
    scene->addChild(window);
    // No text was added, so the cursor is still at 420 and the button sits at 420 - 200 = 220.
    tap(engine::Point(160, 220));
    EXPECT_EQ(nullptr, window->getParent());
    window->release();
    engine::AutoreleasePool::current()->drain();
}
