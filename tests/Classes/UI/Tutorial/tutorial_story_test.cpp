// The story player: typing by UTF-8 characters every 0.05 s, lines at four times the speed while
// touched, page turns and the "resume" point, the player's name in the texts, skip, and the end
// actions (battles 1 and 2, the friend draw of story 3 leading to the unit menu).
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Tutorial/TutorialBase.h"
#include "UI/Tutorial/TutorialStory.h"
#include "battle/BattleEnter.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"

using N_UI::TutorialStory;

namespace tutotest {
namespace {

// Fixture that puts one story file on the host's full screen and follows it page by page. Labels
// carry their page's number, from 1, as tag, and nextPage() counts from 0, so while a page is up
// its tag equals nextPage(). The arrow tells that the text has typed out, running() that the
// page's timeline has not ended; tests wait for one or the other, since a touch turns only a page
// whose timeline is over.
class TutorialStoryTest : public TutorialStage {
protected:
    // The story of that file on the host scene's full screen, its first page started.
    TutorialStory* play(const char* file, int number, int checkpoint = 7, const std::string& name = "") {
        progress(7, name);
        enterTutorial();  // a host screen that opens nothing itself
        // The checkpoint the test wants is stored only once the host is up; stored earlier, it
        // could make the host open a screen of its own.
        progress(checkpoint, name);
        TutorialStory* story = TutorialStory::loadStoryCCB(file);
        EXPECT_NE(nullptr, story);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // above and the way out is taken here.
        if (!story) return nullptr;
        story->initialize(number);
        host->pushFullScreenLayer(story);
        // Holds the story while the wait steps frames. The autorelease() below gives this
        // reference up later, so a test that needs the story after its screen has gone must retain
        // it itself.
        story->retain();
        waitFor([story] { return story->isStarted(); });
        EXPECT_TRUE(story->isStarted());
        story->autorelease();
        return story;
    }
    // Null when the child with that tag is no text label, as on page 4 of story 9, so text() is
    // only for pages that have one.
    static engine::LabelTTF* label(TutorialStory* s, int tag) {
        return dynamic_cast<engine::LabelTTF*>(s->textArea()->getChildByTag(tag));
    }
    static std::string text(TutorialStory* s, int tag) { return label(s, tag)->getString(); }
    // The animation manager names no sequence once the page's timeline has ended.
    static bool running(TutorialStory* s) { return s->animMgr()->getRunningSequenceName() != nullptr; }
    // The scale belongs to the director's scheduler and not to the story, so a raised one would
    // speed up whatever runs next.
    float scale() { return director()->getScheduler()->getTimeScale(); }
    void untilPageEnds(TutorialStory* s) {
        waitFor([s] { return !running(s); });
    }
};

TEST_F(TutorialStoryTest, EachTickShowsOneMoreCharacterThenTheArrow) {
    TutorialStory* s = play("TutorialStory_0009.ccbi", 9);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("", text(s, 1));
    EXPECT_FALSE(s->arrow()->isVisible());
    // Both lists start with the empty text at frame 0, so index 1 is the first character.
    std::vector<size_t> shown{0};
    std::vector<int> at{0};
    int frame = 0;
    // Stops after 60 frames if the arrow never comes; the checks below then fail.
    while (!s->arrow()->isVisible() && frame < 60) {
        frames(1);
        ++frame;
        // The size is in bytes. Each of these characters takes three in UTF-8, so the steps are 0,
        // 3, 6, 9; a value between them would mean a character cut in two.
        const size_t n = text(s, 1).size();
        if (shown.empty() || shown.back() != n) {
            shown.push_back(n);
            at.push_back(frame);
        }
    }
    EXPECT_EQ((std::vector<size_t>{0, 3, 6, 9}), shown);
    EXPECT_EQ("あいう", text(s, 1));
    ASSERT_EQ(4u, at.size());
    // Ticks 0.05 s (three frames) apart; the fourth shows the arrow.
    EXPECT_EQ(3, at[2] - at[1]);
    EXPECT_EQ(3, at[3] - at[2]);
    // The loop left frame at the moment the arrow appeared, one tick after the last character.
    EXPECT_EQ(3, frame - at[3]);
    EXPECT_TRUE(running(s)) << "the page's timeline still runs";
}

TEST_F(TutorialStoryTest, TouchSpeedsUpByLinesAndTurnsOnlyAFinishedPage) {
    TutorialStory* s = play("TutorialStory_0009.ccbi", 9);
    ASSERT_NE(nullptr, s);
    untilPageEnds(s);
    EXPECT_TRUE(s->arrow()->isVisible());
    press(engine::Point(160, 240));
    release(engine::Point(160, 240));  // the first page has ended: the next begins
    EXPECT_FALSE(s->arrow()->isVisible());
    EXPECT_EQ(2, s->nextPage());
    EXPECT_EQ(1.0f, scale());

    // Press and release are sent apart here, so the speed and the lines can be checked while the
    // finger is still down.
    press(engine::Point(160, 240));
    EXPECT_EQ(4.0f, scale()) << "touched while the page runs";
    // The text right after the press is the first entry, and it already holds the whole first
    // line.
    std::vector<std::string> lines{text(s, 2)};
    for (int i = 0; i < 30 && text(s, 2) != "一\n二\n三"; ++i) {
        frames(1);
        if (lines.empty() || lines.back() != text(s, 2)) lines.push_back(text(s, 2));
    }
    EXPECT_EQ((std::vector<std::string>{"一\n", "一\n二\n", "一\n二\n三"}), lines);
    release(engine::Point(160, 240));
    EXPECT_EQ(2, s->nextPage()) << "the release of a running page's touch does not turn it";
    // The earlier release was spent on a running page, so the turn needs this page to end and then
    // a new touch.
    untilPageEnds(s);
    tapScreen();
    EXPECT_EQ(1.0f, scale()) << "every page starts at normal speed";
    EXPECT_EQ(3, s->nextPage());

    // Leaving resets a raised scale.
    press(engine::Point(160, 240));
    EXPECT_EQ(4.0f, scale());
    host->popFullScreenLayer(false, false);
    // Lets the removal finish before the scale is read; the story pointer is no longer used.
    settleHost();
    EXPECT_EQ(1.0f, scale());
}

TEST_F(TutorialStoryTest, TheNameGoesIntoEveryLabelAndResumeTurnsByItself) {
    struct Case {
        const char* name;
        const char* page3;
        const char* nested;
    };
    // With a name, the placeholder is replaced in plain and nested labels alike; with an empty
    // name it stays in the text as written.
    const Case cases[] = {
        {"ゆうしゃAB", "ゆうしゃABさんAB", "ようこそゆうしゃAB"},
        {"", "___USER_NAME___さんAB", "ようこそ___USER_NAME___"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialStory* s = play("TutorialStory_0009.ccbi", 9, 7, c.name);
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(std::string("/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf"), label(s, 1)->getFontName());
        // Pages 1 and 2 have to be turned by hand; page 3 then turns without a touch.
        for (int page = 1; page <= 2; ++page) {
            untilPageEnds(s);
            tapScreen();
        }
        ASSERT_EQ(3, s->nextPage());
        waitFor([s] { return s->arrow()->isVisible(); });
        EXPECT_EQ(c.page3, text(s, 3)) << "ASCII bytes shown with the next character or the end";
        // Page 3's "resume" point: page 4 starts as soon as page 3 completes.
        waitFor([s] { return s->nextPage() == 4; });
        EXPECT_EQ(4, s->nextPage());
        // The label of page 4 is the first child of the node with that tag, so the replacement has
        // to go down the tree and label() would give null here.
        auto* nested = dynamic_cast<engine::LabelTTF*>(
            dynamic_cast<engine::Node*>(s->textArea()->getChildByTag(4)->getChildren()->objectAtIndex(0)));
        ASSERT_NE(nullptr, nested);
        EXPECT_EQ(c.nested, std::string(nested->getString()));
        untilPageEnds(s);
        EXPECT_TRUE(s->arrow()->isVisible()) << "a page without a text label still shows the arrow";
        tapScreen();  // after the last page: story 9 has no end action
        EXPECT_EQ(s, top());
        // Takes the story off before the next case enters the tutorial again with another name.
        host->popFullScreenLayer(false, false);
        settleHost();
    }
}

TEST_F(TutorialStoryTest, SkipActsOnceAndAStoryWithoutEndActionStays) {
    TutorialStory* s = play("TutorialStory_0009.ccbi", 9);
    ASSERT_NE(nullptr, s);
    s->onMenuSkip(nullptr);
    EXPECT_TRUE(s->isSkipped());
    // The second call must change nothing; without the skipped mark it would run the story's end
    // twice.
    s->onMenuSkip(nullptr);
    // Stays at -1 when no battle was entered, against 0 after a successful hand-off.
    EXPECT_EQ(-1, s->lastBattleCode());
    EXPECT_EQ(s, top()) << "story 9 ends with nothing";
}

class StoryBattleTest : public TutorialStoryTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoryBattleTest, TheSkipButtonEntersTheStorysBattle) {
    // One number serves as story, file and checkpoint: 1 plays TutorialStory_0001.ccbi at
    // checkpoint 1.
    const int battle = GetParam();
    char file[32];
    std::snprintf(file, sizeof file, "TutorialStory_%04d.ccbi", battle);
    TutorialStory* s = play(file, battle, battle, "ゆうしゃ");
    ASSERT_NE(nullptr, s);
    // The battle replaces the host scene and the story with it, so this reference keeps
    // lastBattleCode() readable until the release() at the end.
    s->retain();
    engine::Node* skip = s->skipItem();
    // The centre is computed in the item's own coordinates, half its width and height, and then
    // turned into the world coordinates that tap() takes.
    tap(skip->convertToWorldSpace(engine::Point(skip->getContentSize().width / 2, skip->getContentSize().height / 2)));
    EXPECT_TRUE(s->isSkipped());
    EXPECT_EQ(0, s->lastBattleCode()) << "the loader takes the hand-off";
    EXPECT_TRUE(voskbattle::BattleEnter::isLoaded());
    engine::Scene* running = director()->getRunningScene();
    ASSERT_NE(nullptr, running);
    EXPECT_EQ(nullptr, dynamic_cast<N_UI::BaseScene*>(running->getChildrenCount()
                                                          ? running->getChildren()->objectAtIndex(0)
                                                          : nullptr))
        << "the battle's way in replaced the host scene";
    s->release();
}

// The generator gives the cases the readable names story1 and story2; GoogleTest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Battles, StoryBattleTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "story" + std::to_string(info.param); });

TEST_F(TutorialStoryTest, StoryThreeShowsTheFriendDrawWhoseRevealOpensTheUnitMenu) {
    TutorialStory* s = play("TutorialStory_0003.ccbi", 3, 3, "ゆうしゃ");
    ASSERT_NE(nullptr, s);
    s->onMenuSkip(nullptr);
    auto* draw = waitTop<N_UI::EffectGacha>();
    ASSERT_NE(nullptr, draw);
    // The draw hangs in the full screen area, where the story was, and not among the host's
    // layers.
    EXPECT_EQ(host->getFullScreenArea(), draw->getParent());
    // Called directly in place of the touch that would lead from the gate to the reveal.
    draw->goNextLayer();
    auto* reveal = waitTop<N_UI::GachaGetUnit>();
    ASSERT_NE(nullptr, reveal);
    tap(reveal->member("skipBtn"));
    auto* menu = waitTop<N_UI::TutoUnitScene>();
    ASSERT_NE(nullptr, menu);
    // This road enters the menu at step 1, while the reveal of the rare draw enters it at step 0.
    EXPECT_EQ(1, menu->getStep());
    // The whole way from the skip to the menu sends a single save, which moves the checkpoint from
    // 3 to 4.
    ASSERT_EQ(1u, requestsTo("tutorial/save").size());
    EXPECT_EQ("4", testsupport::text(paramsOf(requestsTo("tutorial/save")[0]), "checkpoint"));
}

// Left alone, each page of the packaged stories lasts until its text has typed out, a name of ten
// characters included: no page turns by itself, nor ends with the rest of its text put up at once.
TEST_F(TutorialStoryTest, EachPackagedPageLastsUntilItsTextHasTypedOut) {
    const std::string name = "ゆうしゃゆうしゃゆう";
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE("story " + std::to_string(number));
        char file[32];
        std::snprintf(file, sizeof file, "TutorialStory_%04d.ccbi", number);
        TutorialStory* s = play(file, number, 7, name);
        ASSERT_NE(nullptr, s);
        // Each page is one sequence of the animation manager, so their number is the number of
        // pages.
        const int pages = static_cast<int>(s->animMgr()->getSequences().size());
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            ASSERT_EQ(page, s->nextPage()) << "the index of the page after the one shown";
            engine::LabelTTF* shown = label(s, page);
            ASSERT_NE(nullptr, shown);
            size_t before = 0, jump = 0;
            // Three things end the loop: the arrow, a page that turned by itself, or 600 frames.
            // The checks after it tell them apart.
            for (int frame = 0; frame < 600 && s->nextPage() == page && !s->arrow()->isVisible(); ++frame) {
                frames(1);
                const size_t now = std::string(shown->getString()).size();
                // Keeps the largest growth in one frame, in bytes; the limit of 9 below equals
                // three characters of three bytes. The sizes are unsigned, so a text that shrank
                // would wrap to a huge jump and fail as well.
                jump = std::max(jump, now - before);
                before = now;
            }
            EXPECT_TRUE(s->arrow()->isVisible()) << "not typed out on its page: " << text(s, page);
            EXPECT_EQ(page, s->nextPage()) << "turned before its text had typed out";
            // A tick shows one more character, with the two-byte ones and punctuation beside it.
            EXPECT_LE(jump, 9u) << "the text was put up at once: " << text(s, page);
            EXPECT_EQ(std::string::npos, text(s, page).find("___USER_NAME___"));
            untilPageEnds(s);
            // A page with a "resume" point has already moved on by now, and a touch would then hit
            // the next page and speed it up. The last page gets no touch, so the story's end
            // action does not run.
            if (s->nextPage() == page && page < pages) {
                press(engine::Point(160, 240));
                release(engine::Point(160, 240));
            }
        }
    }
}

TEST_F(TutorialStoryTest, AMissingStoryIsNullAndItsScreenGoesOn) {
    EXPECT_EQ(nullptr, TutorialStory::loadStoryCCB("TutorialStory_0042.ccbi"));
    // A null file name is answered like a file that does not exist.
    EXPECT_EQ(nullptr, TutorialStory::loadStoryCCB(nullptr));
    progress(7);
    enterTutorial();
    auto* base = dynamic_cast<N_UI::TutorialBase*>(top());
    ASSERT_NE(nullptr, base);
    // The same missing file by way of the screen: it logs the failure and stays on top, with no
    // story over it.
    base->playStory(42);
    frames(2);
    EXPECT_TRUE(logged("TutorialStory_0042.ccbi cannot be read"));
    EXPECT_EQ(base, top());
}

}  // namespace
}  // namespace tutotest
