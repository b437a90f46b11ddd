// The story player: one character per step, fast mode while touched, page turns only after a
// page's timeline, the name mark, and the end with and without the progress report.
#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/Quest/QuestStory.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "model/Player.h"
#include "engine/scene/Director.h"
#include "model/RowValue.h"
#include "support/TestSupport.h"

using N_UI::QuestStory;

namespace unittest {
namespace {

// Target for the story's end action: the selector passed to setEndAction lands in end(), and the
// count lets a test tell apart no call yet, one call, and a repeated call.
class Ender : public engine::Object {
public:
    int ended = 0;
    void end() { ++ended; }
};

class QuestStoryTest : public QuestSelFixture {
protected:
    void SetUp() override {
        QuestSelFixture::SetUp();
        auto* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // Appended last, so the folders the base fixture set up are still searched first; with it,
        // loadStoryCCB can open a story by its bare file name.
        paths.push_back(testsupport::builtPath("layouts/Classes/UI/Quest/Select/"));
        files->setSearchPaths(paths);
    }
    // Sets the end action and the parameters before the story is pushed, so both are in place when
    // it starts to run. host is an out parameter for the caller; the result is null when the scene
    // or the layout can't be had. The story calls back into ender, so that object must outlive it.
    QuestStory* open(Ender& ender, bool noReport, N_UI::BaseScene*& host) {
        host = enter(1, 0);
        if (!host) return nullptr;
        auto* story = dynamic_cast<QuestStory*>(QuestStory::loadStoryCCB("story_0001.ccbi"));
        if (!story) return nullptr;
        story->setEndAction(callfunc_selector(Ender::end), &ender, noReport);
        auto* params = engine::Dictionary::create();
        // These two values come back in the progress report when the story ends, where the typing
        // test reads them again.
        params->setObject(engine::String::create("3"), "area_id");
        params->setObject(engine::String::create("1"), "progress");
        story->load(params, nullptr);
        host->pushFullScreenLayer(story);
        settleHost();
        return story;
    }
    // Pages are found by their tag, which counts from 1; a missing child or one of another type
    // gives null.
    engine::LabelTTF* page(QuestStory* s, int tag) {
        return dynamic_cast<engine::LabelTTF*>(s->textAreaRoot()->getChildByTag(tag));
    }
    void step() { seconds(QuestStory::kTypeInterval); }
};

TEST_F(QuestStoryTest, MissingFileGivesNull) {
    EXPECT_EQ(QuestStory::loadStoryCCB("story_9999.ccbi"), nullptr);
    EXPECT_EQ(QuestStory::loadStoryCCB(nullptr), nullptr);
}

TEST_F(QuestStoryTest, NameMarks) {
    EXPECT_EQ(QuestStory::replaceMarks("___USER_NAME___と___USER_NAME___", "Hiro"), "HiroとHiro");
    // An empty name leaves no gap and no mark behind.
    EXPECT_EQ(QuestStory::replaceMarks("a___USER_NAME___b", ""), "ab");
    // A name equal to the mark must not be replaced again; searching the inserted text once more
    // would never finish.
    EXPECT_EQ(QuestStory::replaceMarks("___USER_NAME___", "___USER_NAME___"), "___USER_NAME___");
}

TEST_F(QuestStoryTest, TypingTurningAndTheReport) {
    startServer();
    player(50);
    Ender ender;
    N_UI::BaseScene* host = nullptr;
    QuestStory* story = open(ender, false, host);
    ASSERT_NE(story, nullptr);
    engine::LabelTTF* first = page(story, 1);
    ASSERT_NE(first, nullptr);
    // Page 2 has its name filled in while page 1 is still on show, so the replacement doesn't wait
    // for the page to turn.
    EXPECT_STREQ(page(story, 2)->getString(), "HiroとHiro");
    // Two letters with the line break, then one Japanese character a step, then done.
    const std::vector<std::string> typed = {"ab\n", "ab\nお", "ab\nおは"};
    EXPECT_TRUE(story->isTyping());
    for (const std::string& t : typed) {
        step();
        EXPECT_EQ(first->getString(), t);
        EXPECT_FALSE(story->marker()->isVisible()) << "the marker comes a step after the last character";
    }
    // The fourth step adds no text. It only finds that nothing is left to type, ends the typing
    // and shows the marker.
    step();
    EXPECT_FALSE(story->isTyping());
    EXPECT_TRUE(story->marker()->isVisible());

    // A touch during a running page never turns it; it makes the page run fast.
    engine::Touch touch;
    story->ccTouchBegan(&touch, nullptr);
    story->ccTouchEnded(&touch, nullptr);
    // Typing is over here but the page's timeline is still running, so the end of the typing alone
    // doesn't allow a turn.
    EXPECT_EQ(story->nextPage(), 1);
    seconds(0.6f);
    // The speed outlasts the touch that set it. The scale belongs to the director's scheduler, so
    // the turn below has to put it back to 1, or everything else on that scheduler would run fast
    // too.
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 4.0f);
    story->ccTouchBegan(&touch, nullptr);
    story->ccTouchEnded(&touch, nullptr);
    EXPECT_EQ(story->nextPage(), 2);
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_FALSE(story->marker()->isVisible());
    seconds(0.6f);

    // After the last page the next touch ends the story and reports the progress.
    story->ccTouchBegan(&touch, nullptr);
    story->ccTouchEnded(&touch, nullptr);
    EXPECT_TRUE(story->hasEnded());
    // The story counts as ended at once, but the end action waits for the answer to the report.
    EXPECT_EQ(ender.ended, 0);
    ASSERT_TRUE(waitFor([&] { return ender.ended == 1; }));
    ASSERT_EQ(requestsTo("quest/story").size(), 1u);
    engine::Dictionary* params = paramsOf(requestsTo("quest/story")[0]);
    EXPECT_EQ(RowValue::text(params, "area_id"), "3");
    EXPECT_EQ(RowValue::text(params, "progress"), "1");
    // A touch after the end must not call the end action a second time.
    story->ccTouchEnded(&touch, nullptr);
    EXPECT_EQ(ender.ended, 1);
}

TEST_F(QuestStoryTest, SkipWithoutReport) {
    testsupport::writeBlankPng(m_dir.path() + "02_btn_story_skip.png", 60, 30);
    Ender ender;
    N_UI::BaseScene* host = nullptr;
    QuestStory* story = open(ender, true, host);
    ASSERT_NE(story, nullptr);
    // The skip button hangs from the window's upper right corner, 20 below the top.
    const engine::Size win = director()->getWinSize();
    // The button picture is 60 by 30, so its centre lies 30 in from the right edge and 20 + 15 =
    // 35 below the top.
    tap(engine::Point(win.width - 30, win.height - 35));
    // With noReport set there is no answer to wait for, so the count is already 1 when the tap
    // returns.
    EXPECT_EQ(ender.ended, 1);
    EXPECT_TRUE(requestsTo("quest/story").empty());
}

}  // namespace
}  // namespace unittest
