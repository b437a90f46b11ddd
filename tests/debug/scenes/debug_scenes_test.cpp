// The debug menu, the sound test and the story test, driven through the frame loop.
#include <string>
#include <vector>

#include "UI/Quest/QuestStory.h"
#include "UI/Tutorial/TutorialStory.h"
#include "StartScene.h"
#include "audio/AudioLog.h"
#include "battle/BattleRaidConnector.h"
#include "debug/DebugWidgets.h"
#include "debug/SelectScene.h"
#include "debug/SoundTest.h"
#include "debug/StoryTest.h"
#include "debug/UnitTest.h"
#include "debug_fixture.h"
#include "engine/base/Array.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/CacheManager.h"

using namespace engine;

namespace {

// It overrides nothing: the tests need just an address to set as the delegate.
class Listener : public CacheManagerDelegateProtocol {};

// Children of other classes are skipped, and a null or childless menu gives an empty list.
std::vector<MenuItemSprite*> items(Node* menu) {
    std::vector<MenuItemSprite*> out;
    if (!menu || !menu->getChildren()) return out;
    for (unsigned i = 0; i < menu->getChildren()->count(); ++i)
        if (auto* item = dynamic_cast<MenuItemSprite*>(menu->getChildren()->objectAtIndex(i))) out.push_back(item);
    return out;
}

// Gives null when no entry has the tag; the tests call activate on the result directly, so a
// missing entry would crash and not fail an expectation.
MenuItemSprite* item(Node* menu, int tag) {
    for (MenuItemSprite* i : items(menu))
        if (i->getTag() == tag) return i;
    return nullptr;
}

EditBox* box(Node* layer, int tag) { return dynamic_cast<EditBox*>(layer->getChildByTag(tag)); }

// Imitates a user's input: the text is set first because the delegate reads it from the box when
// told that editing ended.
void type(EditBox* b, const char* text, EditBoxDelegate* to) {
    b->setText(text);
    to->editBoxReturn(b);
}

TEST(DebugNumbers, TextIsReadByItsLeadingDigits) {
    // Reading stops at the first character that is not a digit, so a sign or a leading blank gives
    // 0. A number too large is held at the highest int, 2147483647.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12ab", 12}, {"", 0}, {"ab", 0}, {"007", 7}, {"-3", 0}, {"+4", 0}, {" 5", 0}, {"99999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(c.value, debugscene::leadingInt(c.text)) << c.text;
}

using SelectSceneTest = DebugSceneTest;

TEST_F(SelectSceneTest, FourEntriesTopToBottomOverTheTitleMusic) {
    show(SelectScene::scene());
    auto* menu = dynamic_cast<Menu*>(top<SelectScene>()->getChildByTag(SelectScene::kMenuTag));
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(SelectScene::kMenuZOrder, menu->getZOrder());
    // Pairs of tag and label, in the order in which the menu must hold them.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "UNIT SSBA TEST"}, {2, "STORY CCB TEST"}, {10, "SOUND TEST"}, {99, "TEST END"}};
    std::vector<MenuItemSprite*> entries = items(menu);
    ASSERT_EQ(expected.size(), entries.size());
    const Size visible = director()->getVisibleSize();
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(expected[i].first, entries[i]->getTag());
        auto* face = dynamic_cast<LayerColor*>(entries[i]->getNormalImage());
        ASSERT_NE(nullptr, face);
        // On the 320 by 480 design area this makes each face 256 wide and 28.8 high.
        EXPECT_FLOAT_EQ(visible.width * 0.8f, face->getContentSize().width);
        EXPECT_FLOAT_EQ(visible.height * 0.06f, face->getContentSize().height);
        EXPECT_EQ(31, face->getColor().r);
        EXPECT_EQ(255, face->getColor().b);
        auto* label = dynamic_cast<LabelTTF*>(face->getChildren()->objectAtIndex(0));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(expected[i].second, label->getString());
        if (i > 0) {
            // Y grows upwards, so each entry must have a smaller y than the one before to stand
            // below it.
            EXPECT_LT(entries[i]->getPositionY(), entries[i - 1]->getPositionY());
        }
    }
    EXPECT_EQ(std::vector<std::string>{"vosk_bgm.acb#1"}, cues());
}

TEST_F(SelectSceneTest, EveryPressDetachesTheDownloadDelegateThenOpensItsScene) {
    Listener listener;
    show(SelectScene::scene());
    Node* menu = top<SelectScene>()->getChildByTag(SelectScene::kMenuTag);
    // A delegate is set before each press; without it the check for null would pass even if the
    // press did nothing.
    CacheManager::getInstance()->setDelegate(&listener);
    item(menu, SelectScene::kSoundTag)->activate();
    EXPECT_EQ(nullptr, CacheManager::getInstance()->getDelegate());
    // The press detaches the delegate at once, but the new scene is there only after a frame.
    frames(1);
    ASSERT_NE(nullptr, top<SoundTest>());

    // Back through the sound test's quit item: the music, which the sound test stopped, again.
    audio::AudioLog::clearLogs();
    top<SoundTest>()->Quit(nullptr);
    frames(1);
    ASSERT_NE(nullptr, top<SelectScene>());
    EXPECT_EQ(std::vector<std::string>{"vosk_bgm.acb#1"}, cues());

    CacheManager::getInstance()->setDelegate(&listener);
    item(top<SelectScene>()->getChildByTag(SelectScene::kMenuTag), SelectScene::kStoryTag)->activate();
    EXPECT_EQ(nullptr, CacheManager::getInstance()->getDelegate());
    frames(1);
    EXPECT_NE(nullptr, top<StoryTest>());

    show(SelectScene::scene());
    CacheManager::getInstance()->setDelegate(&listener);
    item(top<SelectScene>()->getChildByTag(SelectScene::kMenuTag), SelectScene::kUnitTag)->activate();
    EXPECT_EQ(nullptr, CacheManager::getInstance()->getDelegate());
    frames(1);
    EXPECT_NE(nullptr, top<UnitTest>());
}

TEST_F(SelectSceneTest, TestEndReleasesTheRaidSocketAndOpensTheTitle) {
    // The second round covers leaving the menu when no connector exists: releasing must cope with
    // that too.
    for (bool socketExists : {true, false}) {
        if (socketExists) voskbattle::BattleRaidConnector::getInstance()->setUserId("77");
        show(SelectScene::scene());
        item(top<SelectScene>()->getChildByTag(SelectScene::kMenuTag), SelectScene::kEndTag)->activate();
        // A fresh connector: the old one, with its user id, is gone.
        EXPECT_EQ("", voskbattle::BattleRaidConnector::getInstance()->getUserId());
        // The check above created a new connector by asking for it. Releasing it lets the second
        // round start without one.
        voskbattle::BattleRaidConnector::releaseInstance();
        frames(1);
        EXPECT_NE(nullptr, top<N_UI::StartScene>()) << socketExists;
    }
}

using SoundTestTest = DebugSceneTest;

TEST_F(SoundTestTest, EachBoxPlaysItsKindByNumber) {
    show(SoundTest::scene());
    SoundTest* t = top<SoundTest>();
    ASSERT_NE(nullptr, t);
    EXPECT_TRUE(cues().empty());  // the music stopped, nothing started
    // The sound effect box starts with a playable number, while the skill box starts empty.
    EXPECT_STREQ("1", box(t, SoundTest::kSeTag)->getText());
    EXPECT_STREQ("", box(t, SoundTest::kSkillTag)->getText());

    // Effects and voices share one sheet and are told apart by an offset: effect 1 is cue 1001 and
    // voice 12, read from "12ab", is cue 2012. Music uses its own sheet with the number as it is.
    // The 0 and the empty text start nothing, so three cues remain.
    t->editBoxReturn(box(t, SoundTest::kSeTag));  // the unchanged "1"
    type(box(t, SoundTest::kCvTag), "12ab", t);
    type(box(t, SoundTest::kBgmTag), "5", t);
    type(box(t, SoundTest::kSeTag), "0", t);  // below 1: nothing
    type(box(t, SoundTest::kCvTag), "", t);
    EXPECT_EQ((std::vector<std::string>{"vosk_se.acb#1001", "vosk_se.acb#2012", "vosk_bgm.acb#5"}), cues());
}

TEST_F(SoundTestTest, SkillEffectsPlayOverEachOtherAndRemoveThemselvesWithTheScaleKept) {
    show(SoundTest::scene());
    SoundTest* t = top<SoundTest>();
    // A scale other than 1 makes it visible if playing an effect changed the scale and did not put
    // it back.
    director()->setContentScaleFactor(2);
    const unsigned before = t->getChildrenCount();

    type(box(t, SoundTest::kSkillTag), "9", t);  // no such layout
    // A number without a layout must add no child and leave the scale as it was.
    EXPECT_EQ(before, t->getChildrenCount());
    EXPECT_FLOAT_EQ(2, director()->getContentScaleFactor());

    type(box(t, SoundTest::kSkillTag), "3", t);
    // At 60 frames a second this is 0.25 s, half of the first effect's time, so the second one
    // starts while the first still plays.
    frames(15);
    t->SkillEffect(3);
    EXPECT_EQ(before + 2, t->getChildrenCount());
    EXPECT_FLOAT_EQ(2, director()->getContentScaleFactor());
    // The first effect is now at 35 frames, about 0.58 s, and gone; the second is at 20 frames,
    // about 0.33 s, and still there. Another 30 frames take the second past 0.5 s too.
    frames(20);  // the first one's 0.5 s are over
    EXPECT_EQ(before + 1, t->getChildrenCount());
    frames(30);
    EXPECT_EQ(before, t->getChildrenCount());
}

using StoryTestTest = DebugSceneTest;

TEST_F(StoryTestTest, QuestStoryByNumberEndsWithoutAReportAndCanRunAgain) {
    show(StoryTest::scene());
    StoryTest* t = top<StoryTest>();
    ASSERT_NE(nullptr, t);
    EditBox* number = box(t, StoryTest::kBoxTag);
    ASSERT_NE(nullptr, number);
    // The number is taken over when editing ends, not when a story starts.
    type(number, "7x", t);
    EXPECT_EQ(7, t->storyNumber());

    t->runStory();
    auto* story = dynamic_cast<N_UI::QuestStory*>(t->getChildByTag(StoryTest::kStoryTag));
    ASSERT_NE(nullptr, story);
    frames(1);
    // Without the skip picture in this folder's resources the story draws no skip button to tap:
    // its handler is called directly.
    story->skipPressed(nullptr);
    EXPECT_EQ(nullptr, story->getLoadingLayer());  // no progress request went out
    // The ended story is looked for after one more frame, by which time the test scene has removed
    // it and emptied the box.
    frames(1);
    EXPECT_EQ(nullptr, t->getChildByTag(StoryTest::kStoryTag));
    EXPECT_STREQ("", number->getText());

    // The run uses the stored 7 and not the box, which is empty by now. That the tag is free again
    // lets a second story start.
    t->runStory();  // the number survived the emptied box
    EXPECT_NE(nullptr, dynamic_cast<N_UI::QuestStory*>(t->getChildByTag(StoryTest::kStoryTag)));
}

TEST_F(StoryTestTest, ArenaStoryAndNumbersWithoutAFile) {
    show(StoryTest::scene());
    StoryTest* t = top<StoryTest>();
    // For 8 there is an arena story but neither a quest nor a tutorial one, so the first two calls
    // must add no child.
    type(box(t, StoryTest::kBoxTag), "8", t);
    const unsigned before = t->getChildrenCount();
    t->runStory();
    t->runTutorialStory();
    EXPECT_EQ(before, t->getChildrenCount());

    t->runColosseumStory();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::QuestStory*>(t->getChildByTag(StoryTest::kStoryTag)));
}

// All three kinds of story are added under the same tag; the class found there tells which one was
// started.
TEST_F(StoryTestTest, ATutorialStoryPlaysByItsNumber) {
    show(StoryTest::scene());
    StoryTest* t = top<StoryTest>();
    type(box(t, StoryTest::kBoxTag), "2", t);
    t->runTutorialStory();
    auto* story = dynamic_cast<N_UI::TutorialStory*>(t->getChildByTag(StoryTest::kStoryTag));
    ASSERT_NE(nullptr, story) << "TutorialStory_0002";
    EXPECT_EQ(engine::Point(0, 0), story->getAnchorPoint());
}

}  // namespace

namespace {

using TitleDebugButtonTest = DebugSceneTest;

// The title's hidden debug buttons open the menu in a build with the debug scenes (the option's
// default); a build without them holds no debug scene, so these tests are not built there.
TEST_F(TitleDebugButtonTest, TheHiddenButtonsOpenTheDebugMenu) {
    for (const char* name : {"debugBtn", "debugBtnOffline"}) {
        // This static flag outlives a scene, so it is cleared in each round to let the title start
        // afresh for the second button.
        N_UI::StartScene::mInit = false;
        show(N_UI::StartScene::scene());
        N_UI::StartScene* title = top<N_UI::StartScene>();
        ASSERT_NE(nullptr, title);
        ControlButton* button = title->getButton(name);
        ASSERT_NE(nullptr, button) << name;
        EXPECT_FALSE(button->isVisible());
        // Hidden, the button takes no tap: its handler is called directly.
        Node tagged;
        // The handler gets a plain node carrying the button's tag as its sender, with 1 used if
        // the button has none.
        tagged.setTag(button->getTag() ? button->getTag() : 1);
        title->btnPressed(&tagged, 0);
        // The menu replaces the title in the next frame, so the check has to wait for it.
        frames(1);
        EXPECT_NE(nullptr, top<SelectScene>()) << name;
    }
}

}  // namespace
