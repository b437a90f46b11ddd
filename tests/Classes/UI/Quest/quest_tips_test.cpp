// The tips panel of the loading layer after a quest battle: background, title and hint on their
// tags with their sizes, colour and boxes, centred in the window; the touch prompt once, blinking.
#include <gtest/gtest.h>

#include "UI/LabelEx.h"
#include "UI/Quest/QuestTipsNode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/GLView.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"

using N_UI::QuestTipsNode;

namespace {

// Starts and ends each test with empty engine singletons, on a window whose size makes the
// expected positions come out as round numbers.
class QuestTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        // The 640x960 frame is exactly twice the 320x480 design size on both axes, so the window's
        // centre in design points is (160, 240), the position the first test expects of the panel.
        director()->setFrameSize(640, 960);
        director()->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
        auto* frames = engine::SpriteFrameCache::getInstance();
        // The two frames are registered under the names the panel looks up. A test that wants the
        // pictures missing has to purge the cache after this has run.
        frames->addSpriteFrame(engine::SpriteFrame::create("tips.png", engine::Rect(0, 0, 280, 200)), "00_bg_tips.png");
        frames->addSpriteFrame(engine::SpriteFrame::create("tips.png", engine::Rect(0, 200, 120, 40)), "00_btn_touch.png");
    }
    void TearDown() override {
        reset();
    }
    // Runs before and after each test, so no scene, frame or content scale factor is carried over.
    // The pool is drained last, once the director and both caches have been cleared.
    static void reset() {
        engine::Director::getInstance()->reset();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::TextureCache::purgeSharedTextureCache();
        engine::AutoreleasePool::current()->drain();
    }
    engine::Director* director() { return engine::Director::getInstance(); }
    // Gives null both when no child has the tag and when the child is not a text label, so one
    // null check covers the two cases.
    static engine::LabelTTF* label(engine::Node* panel, int tag) {
        return dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(tag));
    }
};

TEST_F(QuestTipsTest, BackgroundTitleAndHintOnTheirTags) {
    // A known factor is set before the panel is made, so the check after create shows whether
    // building the panel left it changed.
    director()->setContentScaleFactor(1.0f);
    engine::Node* panel = QuestTipsNode::create("森の戦い", "回復スキルを使おう");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(director()->getContentScaleFactor(), 1.0f);
    EXPECT_EQ(panel->getTag(), 0);
    ASSERT_EQ(panel->getChildrenCount(), 3u);
    EXPECT_EQ(panel->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(panel->getPosition(), engine::Point(160, 240));

    auto* bg = dynamic_cast<engine::Sprite*>(panel->getChildByTag(1));
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("00_bg_tips.png")));
    // Positions and boxes below are fractions of the panel's own size, so the test does not depend
    // on how many points the picture measures.
    const engine::Size size = panel->getContentSize();
    EXPECT_GT(size.width, 0);
    EXPECT_EQ(size, bg->getContentSize());
    EXPECT_EQ(bg->getPosition(), engine::Point(size.width / 2, size.height / 2));
    EXPECT_EQ(panel->getChildren()->objectAtIndex(0), bg) << "the background lies under the texts";

    // The labels are anchored at their top centre, so a position's y is the upper edge of the box.
    // On a panel 200 high the title's box would run from 240 down to 60, rising above the picture,
    // and the hint's from 130 down to -50.
    struct Case {
        int tag;
        const char* text;
        float fontSize;
        engine::Point position;
        engine::Size box;
        engine::VerticalTextAlignment vertical;
    } cases[] = {
        {2, "森の戦い", 15, {size.width * 0.5f, size.height * 1.2f}, {size.width, size.height * 0.9f},
         engine::kVerticalTextAlignmentCenter},
        {3, "回復スキルを使おう", 13, {size.width * 0.5f, size.height * 0.65f}, {size.width * 0.9f, size.height * 0.9f},
         engine::kVerticalTextAlignmentTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::LabelTTF* l = label(panel, c.tag);
        ASSERT_NE(l, nullptr);
        EXPECT_STREQ(l->getString(), c.text);
        EXPECT_EQ(l->getFontSize(), c.fontSize);
        EXPECT_STREQ(l->getFontName(), N_UI::LabelEx::kFontName);
        EXPECT_EQ(l->getColor(), engine::Color3B(75, 37, 26));
        EXPECT_EQ(l->getAnchorPoint(), engine::Point(0.5f, 1.0f));
        EXPECT_EQ(l->getPosition(), c.position);
        EXPECT_EQ(l->getDimensions(), c.box);
        EXPECT_EQ(l->getHorizontalAlignment(), engine::kTextAlignmentCenter);
        EXPECT_EQ(l->getVerticalAlignment(), c.vertical);
    }
    EXPECT_EQ(panel->getChildByTag(QuestTipsNode::kTouchPromptTag), nullptr) << "no prompt before the answer";
}

TEST_F(QuestTipsTest, TouchPromptOnceAtItsPlaceBlinkingEveryOneAndAHalfSeconds) {
    // The panel is put into a running scene before the prompt is asked for, so the frames run
    // further down drive its blinking.
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    engine::Node* panel = QuestTipsNode::create("森", "回復");
    ASSERT_NE(panel, nullptr);
    scene->addChild(panel);
    QuestTipsNode::showTouch(panel);
    QuestTipsNode::showTouch(panel);  // a second call adds nothing
    // This test sets no factor itself: 2 is what has to stand after create and both calls.
    EXPECT_EQ(director()->getContentScaleFactor(), 2.0f);
    ASSERT_EQ(panel->getChildrenCount(), 4u);
    auto* prompt = dynamic_cast<engine::Sprite*>(panel->getChildByTag(4));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("00_btn_touch.png")));
    const engine::Size size = panel->getContentSize();
    // The negative factor puts the prompt below the panel's lower edge: 40 points below it for a
    // panel 200 high.
    EXPECT_EQ(prompt->getPosition(), engine::Point(size.width * 0.5f, size.height * -0.2f));
    EXPECT_EQ(prompt->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(prompt->getScale(), 0.8f);

    // Sampled every 0.25 s over two periods: one hidden and one shown stretch per 1.5 s.
    std::string seen;
    // 15 frames of 1/60 s make one 0.25 s step, and 12 steps make 3 s.
    for (int i = 0; i < 12; ++i) {
        director()->runFrames(15, 1.0f / 60);
        seen += prompt->isVisible() ? 'v' : '-';
    }
    // Comparing the halves checks the period without fixing at which sample the prompt goes out. A
    // prompt that never changed would pass this too, so the next two checks require both states.
    EXPECT_EQ(seen.substr(0, 6), seen.substr(6, 6)) << seen;
    EXPECT_NE(seen.find('v'), std::string::npos) << seen;
    EXPECT_NE(seen.find('-'), std::string::npos) << seen;
}

TEST_F(QuestTipsTest, MissingPicturesStillShowTheTexts) {
    // Drops the frames SetUp registered, so both create and showTouch have to work without their
    // pictures.
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::Node* panel = QuestTipsNode::create("森", "回復");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(label(panel, 2), nullptr);
    EXPECT_STREQ(label(panel, 3)->getString(), "回復");
    QuestTipsNode::showTouch(panel);
    // The prompt's node is still added under its tag when its picture cannot be found.
    EXPECT_NE(panel->getChildByTag(4), nullptr);
    // No check follows: the call passes by returning from a null panel without a crash.
    QuestTipsNode::showTouch(nullptr);
}

}  // namespace
