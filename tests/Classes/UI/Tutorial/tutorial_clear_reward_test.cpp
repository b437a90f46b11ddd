// The tutorial's clear reward: the dropped unit brought on by "unititem1", revealed by the lottery's
// unit reveal, shown as a thumbnail on the way back; the touch grants the stones locally, saves
// checkpoint "5" and plays story 4; a restart at that checkpoint plays story 4 at once.
#include <string>

#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Tutorial/TutorialStory.h"
#include "UI/Start/MainDlScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "model/Tutorial.h"
#include "model/Player.h"
#include "model/User.h"

using N_UI::TutoClearRewardLayer;

namespace tutotest {
namespace {

// Reads one tutorial property as text, copied before the instance is given up.
std::string stored(const char* key) {
    Tutorial* t = Tutorial::getInstance();
    std::string out = testsupport::text(t->getProperties(), key);
    Tutorial::destroyInstance();
    return out;
}

// Reads the stones from the user model, whereas header() reads the label on screen. Comparing both
// shows that a grant changed the model and was also drawn.
std::string stones() {
    User* user = User::getInstance();
    std::string out = testsupport::text(user->getProperties(), "magic_stone_num");
    User::destroyInstance();
    return out;
}

// Insists on exactly one entry, so a match with "501" also proves that the reveal was given a
// single unit. A null dictionary, a missing key and an entry that is no string each end in a
// marker text.
std::string first(engine::Dictionary* d, const char* key) {
    auto* a = d ? dynamic_cast<engine::Array*>(d->objectForKey(key)) : nullptr;
    if (!a || a->count() != 1) return "<not one entry>";
    auto* s = dynamic_cast<engine::String*>(a->objectAtIndex(0));
    return s ? s->str() : "<not text>";
}

class TutoClearRewardTest : public TutorialStage {
protected:
    void SetUp() override {
        TutorialStage::SetUp();
        // Soul pictures told apart by their rectangles' x.
        for (int p = 1; p <= 4; ++p)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create("soul.png", engine::Rect(p * 10.0f, 0, 8, 8)),
                "soul_thumb_000" + std::to_string(p) + ".png");
        // Starts from 3 stones. The value is saved before the instance is destroyed, because the
        // screens and stones() go through getInstance() again, and it is in place before the
        // header's figures are set up.
        User* user = User::getInstance();
        user->setProperty("magic_stone_num", engine::String::create("3"));
        user->save();
        User::destroyInstance();
        Player::setup();  // the header's figures
    }
    // The retain keeps the record alive when the model is destroyed, and the autorelease then
    // gives that reference back, so callers need not release it. A caller that keeps the record
    // past the current pool must retain it. Null when the stage has no record.
    static engine::Dictionary* stage3() {
        Tutorial* t = Tutorial::getInstance();
        engine::Dictionary* record = t->getQuestStageMaster("3");
        if (record) record->retain();
        Tutorial::destroyInstance();
        return record ? static_cast<engine::Dictionary*>(record->autorelease()) : nullptr;
    }
    // The clear reward as the unit result hands it on, over an idle tutorial host.
    TutoClearRewardLayer* open() {
        // Checkpoint 7 opens no screen of its own, which leaves the host idle. Only then is 4
        // stored, so the reward finds the progress it expects while the host has not opened the
        // screen of checkpoint 4.
        progress(7, "ゆうしゃ");
        enterTutorial();
        progress(4, "ゆうしゃ");
        auto* reward = dynamic_cast<TutoClearRewardLayer*>(N_UI::loadCCB2(TutoClearRewardLayer::kLoaderInfo));
        if (!reward) return nullptr;
        // The stage record and mode 3 are handed over before the layer enters the host, so its
        // first entry already finds the drop and the stage name.
        reward->load(stage3(), nullptr);
        reward->initialize(3);
        host->replaceLayer(reward, true, false);
        return reward;
    }
    // The figure as drawn in the host's header, not the one in the model.
    std::string header() const { return unittest::labelText(host->member("userMagicStone")); }
    // SetUp() registers picture p at x = p * 10, so 30 means picture 3 and any other x means the
    // layout's own picture.
    static float soulX(TutoClearRewardLayer* r) {
        return static_cast<engine::Sprite*>(r->member("soulPict"))->getTextureRect().origin.x;
    }
    // Gives an empty string both without an animation manager and when no sequence runs.
    static std::string running(N_UI::AnimDataLayer* l) {
        const char* name = l->animMgr() ? l->animMgr()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(TutoClearRewardTest, TheDropIsRevealedThenTheTouchGrantsSavesAndPlaysStoryFour) {
    TutoClearRewardLayer* reward = open();
    ASSERT_NE(nullptr, reward);
    EXPECT_EQ("試練3", unittest::labelText(reward->member("stageName")));
    EXPECT_FALSE(reward->member("unitItem")->isVisible()) << "hidden until the unit is shown";
    EXPECT_EQ(30.0f, soulX(reward)) << "unit 501 is of rarity 4: soul picture 3";

    // "Enter" finishes on the first entry: the unit comes on with "unititem1".
    ASSERT_TRUE(waitFor([reward] { return reward->member("unitAnim")->isVisible(); }));
    EXPECT_EQ(1, reward->getEntryCount());
    EXPECT_EQ("unititem1", running(reward));
    EXPECT_FALSE(reward->isTouchEnabled());

    // At its end the lottery's reveal comes up with the one dropped unit, of type 103.
    auto* reveal = waitTop<N_UI::GachaGetUnit>();
    ASSERT_NE(nullptr, reveal);
    // The reveal leaves the host by itself further down; the extra reference keeps the object
    // alive until the matching release().
    reveal->retain();
    EXPECT_EQ(103, reveal->getType());
    EXPECT_EQ(1, reveal->getCount());
    EXPECT_EQ("501", first(reveal->getData(), "unit_ids"));
    EXPECT_EQ("501", first(reveal->getData(), "unit_uids")) << "the drop's unit id stands in for a box id";
    EXPECT_EQ("4", first(reveal->getData(), "unit_rarities"));
    EXPECT_TRUE(reward->isTouchEnabled());

    // The reveal ends by itself and returns to the reward: the second entry shows the thumbnail.
    ASSERT_EQ(reward, waitTop<TutoClearRewardLayer>());
    reveal->release();
    // The same reward object is entered again, and the count tells the two entries apart: the
    // first starts the reveal, the second shows the thumbnail.
    EXPECT_EQ(2, reward->getEntryCount());
    EXPECT_TRUE(host->isHeaderShown());
    EXPECT_FALSE(host->isFooterShown());
    EXPECT_TRUE(reward->member("unitItem")->isVisible());
    EXPECT_FALSE(reward->member("soulPict")->isVisible());
    EXPECT_EQ("3", header());
    EXPECT_TRUE(requestsTo("tutorial/save").empty());

    // The touch: the stones first, in the header before the save's reply, then story 4.
    effects();
    press(engine::Point(160, 240));
    release(engine::Point(160, 240));
    // No wait stands between the release and these checks, so they see the state before the
    // answer: loading is on and the stones have already gone from 3 to 25, a rise of 22.
    EXPECT_TRUE(reward->getLoading()) << "the save is under way";
    EXPECT_EQ("25", stones());
    EXPECT_EQ("25", header());
    EXPECT_EQ(std::vector<int>{2}, effects());
    ASSERT_TRUE(waitFor([this] { return !requestsTo("tutorial/save").empty(); }));
    engine::Dictionary* params = paramsOf(requestsTo("tutorial/save").front());
    EXPECT_EQ("5", testsupport::text(params, "checkpoint"));
    EXPECT_EQ("1", testsupport::text(params, "tutorial_id"));
    auto* story = waitTop<N_UI::TutorialStory>();
    ASSERT_NE(nullptr, story);
    EXPECT_EQ(4, story->getStory());
    // Counted once more after story 4 is up, so that a second save made on the way there would be
    // noticed.
    EXPECT_EQ(1u, requestsTo("tutorial/save").size());
    EXPECT_EQ("5", stored("checkpoint"));
    EXPECT_EQ("25", stones()) << "the save's answer leaves the local stones alone";

    // Started again after that save: the host resumes at the reward, which plays story 4 at once.
    m_server->clearRequests();
    // A new host is entered with the checkpoint that the save left behind, "5", and no call to
    // progress() in between.
    enterTutorial();
    story = waitTop<N_UI::TutorialStory>();
    ASSERT_NE(nullptr, story);
    EXPECT_EQ(4, story->getStory());
    // The resumed reward stays at index 0 with the story above it, which is why it is fetched by
    // index and not with topAs().
    ASSERT_EQ(2, host->layerCount());
    auto* resumed = dynamic_cast<TutoClearRewardLayer*>(host->layerAt(0));
    ASSERT_NE(nullptr, resumed);
    // Mode 4 marks the resume, against mode 3 on the way from the battle. The entry count stands
    // at 3, past the reveal (1) and the thumbnail (2), so neither is played again.
    EXPECT_EQ(4, resumed->getMode());
    EXPECT_EQ(3, resumed->getEntryCount());
    EXPECT_TRUE(resumed->member("unitItem")->isVisible());
    EXPECT_EQ("", unittest::labelText(resumed->member("stageName"))) << "no stage record on the resume";
    EXPECT_TRUE(requestsTo("tutorial/save").empty());

    // A touch reaching the resumed screen plays story 4 again and grants nothing.
    User* user = User::getInstance();
    // With the stones set to 0, any further grant would show as a number above it.
    user->setProperty("magic_stone_num", engine::String::create("0"));
    user->save();
    User::destroyInstance();
    effects();
    // Called directly because the story lies over this layer. The handler must do without a touch
    // or an event, as both are null here.
    resumed->ccTouchEnded(nullptr, nullptr);
    settleHost();
    EXPECT_EQ(std::vector<int>{2}, effects());
    auto* again = topAs<N_UI::TutorialStory>();
    ASSERT_NE(nullptr, again);
    EXPECT_NE(story, again);
    EXPECT_EQ(4, again->getStory());
    EXPECT_EQ("0", stones());
    // Gives a wrongly started save some frames to reach the server before the list is checked.
    frames(5);
    EXPECT_TRUE(requestsTo("tutorial/save").empty());
}

// The story file is taken away before the reward opens. The touch must still grant and save, and
// then go on to where the end of story 4 leads, instead of stopping at the layer that cannot be
// loaded.
TEST_F(TutoClearRewardTest, WithoutStoryFourTheTouchGrantsAndSavesOnceAndLeadsToTheMainDownload) {
    removeStory(4);
    TutoClearRewardLayer* reward = open();
    ASSERT_NE(nullptr, reward);
    auto* reveal = waitTop<N_UI::GachaGetUnit>();
    ASSERT_NE(nullptr, reveal);
    ASSERT_EQ(reward, waitTop<TutoClearRewardLayer>());
    // The main download scene replaces the host scene that holds this layer, and the layer is
    // still used afterwards. The reference is given back at the end of the test.
    reward->retain();
    press(engine::Point(160, 240));
    release(engine::Point(160, 240));
    EXPECT_EQ("25", stones());
    ASSERT_TRUE(waitFor([this] { return !requestsTo("tutorial/save").empty(); }));
    ASSERT_TRUE(waitFor([] {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running && running->getChildrenCount() > 0 &&
               dynamic_cast<N_UI::MainDlScene*>(running->getChildren()->objectAtIndex(0));
    })) << "story 4's own end, without the story";
    EXPECT_TRUE(logged("TutorialStory_0004.ccbi cannot be read"));
    EXPECT_FALSE(reward->isTouchEnabled());
    // Touches that still reach it grant and save nothing more.
    User* user = User::getInstance();
    // Set to 0 after the first grant, so that a repeated one could not hide behind the 25 already
    // there.
    user->setProperty("magic_stone_num", engine::String::create("0"));
    user->save();
    User::destroyInstance();
    reward->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ("0", stones()) << "no second grant";
    // A completion delivered by hand, with no controller; neither it nor the extra touch may add a
    // second save.
    reward->onControllerCompleted(nullptr);
    frames(5);
    EXPECT_EQ(1u, requestsTo("tutorial/save").size());
    reward->release();
}

// From rarity 3 on, the picture number is the rarity less one, with 4 as the highest: rarity 3
// gives picture 2 at x 20, rarity 5 gives picture 4 at x 40, and rarity 6 stays at 40. Rarity 2
// leaves the layout's picture in place.
TEST_F(TutoClearRewardTest, SoulPictureByRarity) {
    progress(4);
    sql("INSERT INTO m_unit (unit_id, unit_type, name, rarity, race_id) VALUES (601, 1, 'ユニット601', 6, 1);");
    const struct {
        const char* unit;
        int rarity;
        float x;  // 0: the layout's picture
    } cases[] = {{"101", 2, 0}, {"102", 3, 20}, {"501", 4, 30}, {"401", 5, 40}, {"601", 6, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // A fresh layer for every case, so a picture set by the previous unit cannot pass for the
        // layout's.
        auto* reward = dynamic_cast<TutoClearRewardLayer*>(N_UI::loadCCB2(TutoClearRewardLayer::kLoaderInfo));
        ASSERT_NE(nullptr, reward);
        // Measured before load() can change the picture; the rarity 2 case is compared with this
        // value.
        const float layout = soulX(reward);
        engine::Dictionary* record = stage3();
        ASSERT_NE(nullptr, record);
        // Swaps the dropped unit in the stage's record, so all cases run through the same load()
        // and differ only in the unit.
        record->setObject(engine::String::create(c.unit), "drop_unit_id");
        reward->load(record, nullptr);
        EXPECT_EQ(c.rarity, std::stoi(testsupport::text(reward->unitRecord(), "rarity")));
        EXPECT_EQ(c.x == 0 ? layout : c.x, soulX(reward));
    }
}

}  // namespace
}  // namespace tutotest
