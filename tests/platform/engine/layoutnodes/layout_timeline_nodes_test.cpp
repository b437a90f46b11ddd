// Timelines of a read layout played on its nodes by the frame loop: keyframe values and easings
// at chosen frames, displayed frames from a sheet, chains, completion notices, pausing, waiting
// off stage, and nothing left behind.
#include <cmath>

#include "LayoutNodesTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutTimelineAction.h"

using namespace engine;

namespace {

// The standard curves, written out here: back out with its usual overshoot, elastic out.
float backOut(float t) {
    const float s = 1.70158f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float elasticOut(float t, float period) {
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * 3.14159265f / period) + 1;
}

class Listener : public Object, public LayoutAnimationManagerDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override { heard.push_back(std::string("delegate ") + name); }
    void done() { heard.push_back("callback"); }
    std::vector<std::string> heard;
};

class LayoutTimelineNodes : public LayoutNodesTest {
protected:
    void SetUp() override {
        LayoutNodesTest::SetUp();
        const std::string dir = tempDir();
        writeBlankPng(dir + "sheet.png", 16, 8);
        writeSheet(dir + "sheet.plist", "sheet.png", {"a.png", "b.png"});
        FileUtils::getInstance()->addSearchPath(dir);
        m_library = defaultLibrary();
        m_library->retain();
        // The screen class of the layout, as a plain layer.
        m_library->registerCCNodeLoader("TestScreen", LayoutLayerLoader::loader());
    }
    void TearDown() override {
        safeRelease(m_library);
        LayoutNodesTest::TearDown();
    }

    Node* read() {
        auto* reader = new LayoutReader(m_library);
        Node* root = reader->readNodeGraphFromFile("timeline.ccbi", nullptr, Size(320, 480));
        EXPECT_NE(root, nullptr) << reader->getLastError();
        reader->release();
        return root;
    }
    static Sprite* spriteOf(Node* root) { return static_cast<Sprite*>(root->getChildren()->objectAtIndex(0)); }
    static LayoutAnimationManager* managerOf(Node* root) { return static_cast<LayoutAnimationManager*>(root->getUserObject()); }
    static bool shows(Sprite* s, const char* frame) { return s->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName(frame)); }

    LayoutNodeLoaderLibrary* m_library = nullptr;
};

}  // namespace

TEST_F(LayoutTimelineNodes, KeyframesAndEasingsFrameByFrameThenTheChain) {
    Node* scene = stage();
    Node* root = read();
    ASSERT_NE(root, nullptr);
    Sprite* sprite = spriteOf(root);
    Listener listener;
    managerOf(root)->setDelegate(&listener);
    managerOf(root)->setAnimationCompletedCallback(&listener, callfunc_selector(Listener::done));

    // Read: the first keyframes are in place; percentages of the 200 x 100 root.
    EXPECT_EQ(sprite->getPosition(), Point(0, 0));
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_TRUE(shows(sprite, "a.png"));
    scene->addChild(root);

    frames(15);  // 0.25 s
    EXPECT_NEAR(sprite->getPositionX(), 50, 0.01);
    EXPECT_NEAR(sprite->getPositionY(), 12.5, 0.01);
    EXPECT_EQ(sprite->getOpacity(), static_cast<int>(255 * 0.25f * 0.25f));  // cubic in, rate 2
    frames(30);  // 0.75 s
    EXPECT_NEAR(sprite->getPositionX(), 150, 0.01);
    EXPECT_EQ(sprite->getOpacity(), static_cast<int>(255 * 0.75f * 0.75f));
    EXPECT_TRUE(listener.heard.empty());

    frames(16);  // past 1 s: Enter is over, Idle runs; both told, the delegate first
    // Idle does not animate the position: back to the layout's own.
    EXPECT_EQ(sprite->getPosition(), Point(100, 50));
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_STREQ(managerOf(root)->getRunningSequenceName(), "Idle");
    EXPECT_EQ(managerOf(root)->getLastCompletedSequenceName(), "Enter");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"delegate Enter", "callback"}));
    // Idle swaps the frame at 0.25 s and starts itself again at 0.5 s.
    EXPECT_TRUE(shows(sprite, "a.png"));
    frames(16);
    EXPECT_TRUE(shows(sprite, "b.png"));
    frames(16);
    EXPECT_TRUE(shows(sprite, "a.png"));
    EXPECT_EQ(listener.heard.back(), "callback");
    EXPECT_EQ(listener.heard.size(), 4u);
    managerOf(root)->setDelegate(nullptr);
    managerOf(root)->setAnimationCompletedCallback(nullptr, nullptr);
}

TEST_F(LayoutTimelineNodes, OvershootingCurvesAndStepsAtChosenTimes) {
    Node* scene = stage();
    Node* root = read();
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    Sprite* sprite = spriteOf(root);
    managerOf(root)->runAnimationsForSequenceNamed("Exit");
    // Properties the Exit timeline does not animate go back to the layout's values.
    EXPECT_EQ(sprite->getPosition(), Point(100, 50));
    EXPECT_EQ(sprite->getOpacity(), 255);

    frames(12);  // 0.2 s of 0.5: p = 0.4
    const float p = 12.0f / 60 / 0.5f;
    EXPECT_NEAR(sprite->getScaleX(), 1 + backOut(p), 1e-3);
    EXPECT_NEAR(sprite->getRotation(), 90 * elasticOut(p, 0.3f), 1e-2);
    EXPECT_NEAR(sprite->getColor().r, 255 - 200 * p, 1);
    EXPECT_TRUE(sprite->isVisible());
    frames(6);  // 0.3 s: backOut is past 2, the flag is off
    EXPECT_GT(sprite->getScaleX(), 2.0f);
    EXPECT_FALSE(sprite->isVisible());
    frames(13);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    EXPECT_EQ(sprite->getColor(), Color3B(55, 155, 255));
    EXPECT_EQ(managerOf(root)->getRunningSequenceName(), nullptr);
    // Done: nothing steps the root any more.
    EXPECT_EQ(root->getActionByTag(LayoutTimelineAction::kTag), nullptr);
}

TEST_F(LayoutTimelineNodes, TimelinesPauseWithTheirRootAndWaitForTheStage) {
    Node* scene = stage();
    Node* root = read();
    ASSERT_NE(root, nullptr);
    root->retain();
    Sprite* sprite = spriteOf(root);
    frames(30);  // off stage: Enter waits at its start
    EXPECT_EQ(sprite->getPosition(), Point(0, 0));

    scene->addChild(root);
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 50, 0.01);
    root->pauseSchedulerAndActions();
    frames(30);
    EXPECT_NEAR(sprite->getPositionX(), 50, 0.01);
    root->resumeSchedulerAndActions();
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 100, 0.01);

    // Off stage and back: it goes on where it was.
    root->removeFromParentAndCleanup(false);
    frames(30);
    EXPECT_NEAR(sprite->getPositionX(), 100, 0.01);
    scene->addChild(root);
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 150, 0.01);

    // Cleaned up: stopped; a new run starts it again.
    root->removeFromParentAndCleanup(true);
    scene->addChild(root);
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 150, 0.01);
    managerOf(root)->runAnimationsForSequenceNamed("Enter");
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 50, 0.01);
    root->release();
}

TEST_F(LayoutTimelineNodes, ReadTreesLeaveNothingBehind) {
    Node* scene = stage();
    read();  // the sheet and its picture stay in their caches
    frames(1);
    const long before = Object::liveObjects();
    // Never on stage, with its auto-play sequence waiting.
    read();
    frames(3);
    EXPECT_EQ(Object::liveObjects(), before);
    // On stage, playing a looping timeline, then removed.
    Node* root = read();
    scene->addChild(root);
    frames(70);
    EXPECT_STREQ(managerOf(root)->getRunningSequenceName(), "Idle");
    root->removeFromParent();
    frames(3);
    EXPECT_EQ(Object::liveObjects(), before);
}
