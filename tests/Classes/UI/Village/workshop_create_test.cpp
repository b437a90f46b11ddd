// The recipe confirmation and the creation effect: slots with red counts and grey cells, the
// refusals in their order, the box-full boundary, one "recipe/generate" and the effect on the
// virtual clock, the server's refusal codes, and the effect's banner and colour by rarity.
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "engine/text/LabelBMFont.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/Recipe/EffectRecipe.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageScene.h"
#include "WorkshopFixture.h"
#include "audio/AudioLog.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using namespace villagetest;

namespace {

// White is the untinted state; a short slot turns its owned count red and its picture grey, while
// its needed count is not checked for colour.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGrey(100, 100, 100);

// Adds the walk from the list to a confirmation and back, plus the scripted reply and a request
// counter, so each test only states which row it wants and what should follow.
class RecipeCreateTest : public WorkshopTest {
protected:
    // The list's row index chosen: its confirmation on top.
    N_UI::RecipeCreateLayer* choose(int index) {
        // A list already on the stage is reused, so a test can call this repeatedly, after back()
        // or after a refusal has returned to the list.
        if (!recipeList()) openRecipeList();
        tapRow(index);
        // gtest's ASSERT macros need a void function, so a failure here is recorded but does not
        // stop the helper. Callers check the returned pointer themselves before using it.
        EXPECT_TRUE(waitTop<N_UI::RecipeCreateLayer>()) << index;
        step(2);
        return confirmation();
    }
    // Needs a confirmation on the stage, since it is dereferenced unchecked. A failed ASSERT
    // leaves only this helper, not the calling test.
    void back() {
        tapOn(confirmation()->getBtnPrev());
        ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    }
    int generates() {
        int n = 0;
        // Each comparison adds 0 or 1, so requests under other names do not disturb the count.
        for (const Sent& s : sent()) n += s.func == "recipe/generate";
        return n;
    }
    // Must be scripted before the button is pressed. The mana left is 400 because recipe 1 costs
    // 100 of the 500 held. The reply lists no materials, so any change in those has to come from
    // the client.
    void answerGenerate() {
        answer("recipe/generate", R"({"generate_accessory":{"accessory_uid":"m1","accessory_id":"4"},
            "after_village_point":"400"})");
    }
};

TEST_F(RecipeCreateTest, SlotsShowNeededAndOwnedWithShortOnesMarked) {
    // Recipe 4 needs six materials: five slots, the sixth never addressed.
    N_UI::RecipeCreateLayer* c = choose(0);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(N_UI::RecipeCreateLayer::kTag, c->getTag());
    EXPECT_EQ("風の冠", std::string(c->getAccessoryListItem()->getName()->getString()));
    // In the list this same row is greyed by its filter. Here the filter stays off and only the
    // not-creatable mark remains.
    EXPECT_FALSE(c->getAccessoryListItem()->getFilter()->isVisible());
    EXPECT_TRUE(c->getAccessoryListItem()->getNotCreate()->isVisible());
    // Owned counts against a need of 1 each: 10 and 5 are enough, the three zeros are not, so
    // marking starts at slot 3. Slots count from 1, hence the slot - 1 below.
    const char* have[] = {"10", "5", "0", "0", "0"};
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(c->getMaterialNode(slot)->isVisible());
        EXPECT_EQ("1", std::string(c->getNeed(slot)->getString()));
        EXPECT_EQ(have[slot - 1], std::string(c->getHave(slot)->getString()));
        const bool shortOne = slot >= 3;
        EXPECT_EQ(shortOne ? kRed : kWhite, c->getHave(slot)->getColor());
        EXPECT_EQ(shortOne ? kGrey : kWhite, c->getMaterial(slot)->getPict()->getColor());
        // The cell's own count label stays empty because the needed and owned numbers have labels
        // of their own.
        EXPECT_EQ("", std::string(c->getMaterial(slot)->getCountLabel()->getString()));
    }
    EXPECT_EQ("30", std::string(c->getNeedMana()->getString()));
    // The two shortages are tracked separately: 30 mana is covered by 500, yet the materials still
    // fall short.
    EXPECT_FALSE(c->isManaShort());
    EXPECT_TRUE(c->isMaterialShort());
    EXPECT_FALSE(c->getPointer()->isVisible());
    back();

    // Recipe 2: one slot, and 1,500 mana against 500.
    c = choose(2);
    EXPECT_TRUE(c->getMaterialNode(1)->isVisible());
    for (int slot = 2; slot <= 5; ++slot) EXPECT_FALSE(c->getMaterialNode(slot)->isVisible()) << slot;
    EXPECT_EQ("1,500", std::string(c->getNeedMana()->getString()));
    // For mana the needed amount turns red, whereas for materials it is the owned count.
    EXPECT_EQ(kRed, c->getNeedMana()->getColor());
    EXPECT_TRUE(c->isManaShort());
    EXPECT_TRUE(c->getBtnCreate()->isEnabled()) << "a grey button still explains its refusal";
}

// Row 2 lacks both mana and materials, so its dialog proves which check wins. Row 3 lacks neither,
// which leaves the 100 held accessories as its only reason to be refused. That case comes last
// because its dialog leads away from the list, and the loop does not walk back from there.
TEST_F(RecipeCreateTest, RefusalsInOrderAndTheFullBox) {
    struct Case {
        int row, held;
        const char *title, *text, *ok;
    } cases[] = {
        {2, 0, "マナ不足", "マナが\n不足しています", "OK"},  // mana and materials short: mana first
        {0, 0, "材料不足", "材料が\n不足しています", "OK"},
        {3, 100, "アクセサリーBOXがいっぱいです", "アクセサリーの売却を\n行ってください", "アクセサリー売却"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        holdAccessories(c.held);
        N_UI::RecipeCreateLayer* screen = choose(c.row);
        ASSERT_NE(nullptr, screen);
        screen->getBtnCreate()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        EXPECT_EQ(c.title, modalTitle());
        EXPECT_EQ(c.text, modalText());
        EXPECT_EQ(c.ok, modalOk());
        EXPECT_FALSE(modalHasCancel());
        // A refusal must leave the button usable; it is disabled only once a request is under way.
        EXPECT_TRUE(screen->getBtnCreate()->isEnabled());
        pressModal();
        // Only the full box's dialog opens another screen. The other two close onto the very same
        // confirmation, compared by pointer, so a rebuilt copy would fail.
        if (c.held == 100) {
            ASSERT_TRUE(waitTop<N_UI::AccessoryLayer>());
            auto* sale = top<N_UI::AccessoryLayer>();
            EXPECT_EQ(1, sale->getShowType());
            EXPECT_EQ(1, sale->getFromType());
        } else {
            EXPECT_EQ(screen, confirmation());
            back();
        }
    }
    // Settling first gives a request started by mistake time to reach the log before zero is
    // expected.
    settle();
    EXPECT_EQ(0, generates());
}

// 99 is the last count that still passes, one below the 100 refused above. The test then follows
// one creation all the way: request, stored result, effect, and the list rebuilt underneath.
TEST_F(RecipeCreateTest, NinetyNineHeldSendsOnceThenTheEffectAndTheRebuiltList) {
    holdAccessories(99);
    answerGenerate();
    N_UI::RecipeCreateLayer* c = choose(3);
    ASSERT_NE(nullptr, c);
    c->getBtnCreate()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The first press has already disabled the button, so the handler is called directly. It has
    // to ignore the call by itself, or the count of requests below would be 2.
    c->createPressed(nullptr, 0);  // pressed again before the reply
    EXPECT_FALSE(c->getBtnCreate()->isEnabled());
    EXPECT_TRUE(c->getLoading());
    ASSERT_TRUE(waitTop<N_UI::EffectRecipe>());
    EXPECT_EQ(1, generates());
    const Sent s = sent().back();
    // Row 3 is recipe 1, as the list runs 4 3 2 1 7. It is an ordinary recipe, and its restriction
    // status is sent as "0"; the limited ones carry 1 in the master table.
    EXPECT_EQ("1", s.param("recipe_id"));
    EXPECT_EQ("0", s.param("restriction_status"));
    // Read while the effect is up and again after it has closed: the scale factor has to be 2 both
    // times, so the effect may not leave it altered.
    EXPECT_FLOAT_EQ(2.0f, engine::Director::getInstance()->getContentScaleFactor());
    EXPECT_EQ(1, accessoryCount("4"));
    // Deducted on the client, since the reply names no materials: material 11 goes from 10 to 7.
    EXPECT_EQ("7", materialNum(11));
    EXPECT_EQ("3", materialNum(12));
    EXPECT_EQ("400", userValue("village_point"));

    // The effect: touches do nothing while "Effect" plays; its end makes it closable.
    N_UI::EffectRecipe* e = effect();
    // Recipe 1 uses two materials, so the third picture stays hidden. Indices start at 0 here,
    // unlike the confirmation's slots.
    EXPECT_TRUE(e->getMaterialPict(0)->isVisible());
    EXPECT_TRUE(e->getMaterialPict(1)->isVisible());
    EXPECT_FALSE(e->getMaterialPict(2)->isVisible());
    bool played = false;
    // The whole log is searched, as other sounds may have started before or after this one.
    for (const auto& started : audio::AudioLog::started()) played = played || started.cueId == 1000 + N_UI::EffectRecipe::kSe;
    EXPECT_TRUE(played);
    loop.tap(engine::Point(160, 284));
    step(2);
    EXPECT_EQ(e, effect());
    EXPECT_FALSE(e->isClosable());
    // The banner arrives before the effect ends: after about 1.6 seconds it shows while the screen
    // still cannot be closed, and about 0.6 seconds later it can.
    loop.stepSeconds(1.6f);
    EXPECT_TRUE(e->getBanner("nomal")->isVisible());
    EXPECT_FALSE(e->isClosable());
    loop.stepSeconds(0.6f);
    ASSERT_TRUE(e->isClosable());
    EXPECT_FALSE(e->getSkipBtn()->isVisible());
    // The same tap that was ignored during the animation now closes the effect.
    loop.tap(engine::Point(160, 284));
    ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    step(2);
    // The list was rebuilt from the stored result: the new accessory counts as 1, and the 7 and 3
    // materials left still cover another creation, so "can_create" stays "1".
    EXPECT_EQ("1", std::string(row(3)->getCount()->getString()));
    EXPECT_EQ("1", RowValue::text(dynamic_cast<engine::Dictionary*>(recipeList()->getRecipeList()->objectAtIndex(3)),
                                  "can_create"));
    EXPECT_FLOAT_EQ(2.0f, engine::Director::getInstance()->getContentScaleFactor());
    EXPECT_EQ(1, generates());
}

// Here the client's own checks pass and the server says no. The message comes in the network
// dialog rather than the modal, even where its wording equals the local material refusal.
TEST_F(RecipeCreateTest, ServerRefusalsLeadBackToTheList) {
    struct Case {
        const char *code, *title, *text;
    } cases[] = {{"1200201", "作成できません", "作成期限の過ぎたアクセサリーです。"},
                 {"1200202", "材料不足", "材料が\n不足しています"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_server->script("recipe/generate", standin::ScriptedAnswer::error(c.code, "x"));
        N_UI::RecipeCreateLayer* screen = choose(3);
        ASSERT_NE(nullptr, screen);
        tapOn(screen->getBtnCreate());
        // The reply takes an unknown number of frames, so the loop runs until a dialog title
        // appears.
        ASSERT_TRUE(stepUntil([] { return networkDialogTitle() != "<none>"; }));
        EXPECT_EQ(c.title, networkDialogTitle());
        EXPECT_EQ(c.text, networkDialogText());
        pressNetworkDialog();
        ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
        // Opened from the village, the list would have the village beneath it. A count of 1 shows
        // that the refusal replaces the whole stack instead of removing just the confirmation.
        EXPECT_EQ(1, N_UI::BaseScene::get()->layerCount());
        EXPECT_TRUE(N_UI::BaseScene::get()->member("header")->isVisible());
        // Nothing is deducted for a refused creation.
        EXPECT_EQ("10", materialNum(11));
        step(2);
    }
}

// The request outlives the screen that sent it. Its result must still reach the user tables, but
// the effect may not open over a screen the player has since moved to.
TEST_F(RecipeCreateTest, AReplyAfterTheConfirmationWentIsDropped) {
    answerGenerate();
    N_UI::RecipeCreateLayer* c = choose(3);
    ASSERT_NE(nullptr, c);
    tapOn(c->getBtnCreate());
    // Gone before the reply: the host leaves for the village.
    N_UI::BaseScene::get()->replaceAllLayers(N_UI::loadCCB2(N_UI::VillageScene::kLoaderInfo), false, true);
    settle();
    step(10);
    EXPECT_NE(nullptr, top<N_UI::VillageScene>());
    EXPECT_EQ(nullptr, top<N_UI::EffectRecipe>());
    EXPECT_EQ(1, accessoryCount("4")) << "the reply is still mirrored";
}

TEST_F(RecipeCreateTest, AResultOfAnotherTagOnlyGoes) {
    N_UI::RecipeCreateLayer* c = choose(3);
    ASSERT_NE(nullptr, c);
    engine::Dictionary* result = engine::Dictionary::create();
    // A tag this screen does not act on: the result is released and the confirmation stays where
    // it was.
    result->setObject(engine::String::create("2"), "tag");
    result->retain();  // the screen's reference, which it releases
    c->onControllerCompleted(result);
    step(5);
    EXPECT_EQ(c, confirmation());
}

// Builds the effect straight from a hand-made row, so rarity, material count and tutorial state
// can be varied without a confirmation or a request.
class EffectRecipeTest : public WorkshopTest {
protected:
    // An effect on the stage for a row of this rarity with `materials` needed materials.
    N_UI::EffectRecipe* show(int rarity, int materials, const char* tutorialNo = nullptr) {
        enterVillage();
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create("4"), "accessory_id");
        row->setObject(engine::String::create(std::to_string(rarity)), "accessory_rarity");
        row->setObject(engine::String::create("炎の指輪"), "accessory_name");
        row->setObject(engine::String::create("1"), "recipe_id");
        // Outside the tutorial the key is left out altogether rather than set to an empty value.
        if (tutorialNo) row->setObject(engine::String::create(tutorialNo), "tutorial_no");
        engine::Array* needs = engine::Array::create();
        // Six materials get ids 11 to 16 and rarities 1 to 5, then 0; more would start over at
        // rarity 1.
        const int rarities[] = {1, 2, 3, 4, 5, 0};
        for (int i = 0; i < materials; ++i) {
            engine::Dictionary* need = engine::Dictionary::create();
            need->setObject(engine::String::create(std::to_string(11 + i)), "recipe_material_id");
            need->setObject(engine::String::create(std::to_string(rarities[i % 6])), "rarity");
            needs->addObject(need);
        }
        row->setObject(needs, "need_material_list");
        auto* e = dynamic_cast<N_UI::EffectRecipe*>(N_UI::loadCCB2(N_UI::EffectRecipe::kLoaderInfo));
        // The row is loaded before the layer is pushed, so the effect already has its data when it
        // enters the stage.
        e->load(row, nullptr);
        N_UI::BaseScene::get()->pushFullScreenLayer(e);
        EXPECT_TRUE(waitTop<N_UI::EffectRecipe>());
        return e;
    }
};

// Colour follows rarity minus one, capped at 3: rarity 1 advances system 0, while 4, 5 and 7 all
// advance system 3. Zero and negative rarities advance none. The banner does not cap the same way:
// the unknown rarity 7 falls back to "nomal".
TEST_F(EffectRecipeTest, BannerAndColourEffectByRarity) {
    struct Case {
        int rarity;
        const char* banner;
        int color;  // -1: none advanced
    } cases[] = {{1, "nomal", 0},     {2, "nomal", 1}, {3, "rare", 2},   {4, "greatRare", 3},
                 {5, "superRare", 3}, {7, "nomal", 3}, {0, "nomal", -1}, {-2, "nomal", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        N_UI::EffectRecipe* e = show(c.rarity, 2);
        // One system is half a second ahead of the others, which run with the frames.
        const float base = e->getColor((c.color + 1 + 4) % 4)->getElapsed();
        for (int i = 0; i < N_UI::EffectRecipe::kColors; ++i)
            EXPECT_NEAR(i == c.color ? base + 0.5f : base, e->getColor(i)->getElapsed(), 1e-4) << i;
        for (const char* b : {"nomal", "rare", "greatRare", "superRare"}) EXPECT_FALSE(e->getBanner(b)->isVisible()) << b;
        // Called directly instead of waiting for the timeline. With every banner hidden
        // beforehand, exactly the one for this rarity may show afterwards.
        e->showRarityEffect(nullptr);
        for (const char* b : {"nomal", "rare", "greatRare", "superRare"})
            EXPECT_EQ(std::string(b) == c.banner, e->getBanner(b)->isVisible()) << b;
        engine::Director::getInstance()->reset();
        step(1);
    }
}

// Six needs meet five slots, so the last one, with rarity 0, has to be left out. Rarities 1 and 2
// share the bronze frame, 3 and 4 the silver one, and 5 gets gold.
TEST_F(EffectRecipeTest, FilledSlotsAndTheirFrames) {
    N_UI::EffectRecipe* e = show(3, 6);
    // One entry per slot: if kSlots grows, this table has to grow too, or the loop reads past its
    // end.
    const char* frames[] = {"03_frm_recipe_thumb_bronze.png", "03_frm_recipe_thumb_bronze.png",
                            "03_frm_recipe_thumb_silva.png", "03_frm_recipe_thumb_silva.png",
                            "03_frm_recipe_thumb_gold.png"};
    for (int slot = 0; slot < N_UI::EffectRecipe::kSlots; ++slot) {
        EXPECT_TRUE(e->getMaterialPict(slot)->isVisible()) << slot;
        // Frames are told apart by their x origin in the texture, which works only while the three
        // sit at different x positions.
        EXPECT_FLOAT_EQ(frameX(frames[slot]), e->getMaterialFramePict(slot)->getTextureRect().origin.x) << slot;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(win.width * 0.9f, e->getSkipBtn()->getPositionX());
    EXPECT_FLOAT_EQ(win.height * 0.95f, e->getSkipBtn()->getPositionY());
}

// Skipping has to reach the same closable state as waiting. The village appears after the tap
// because show() pushes the effect directly over it.
TEST_F(EffectRecipeTest, SkipEntersTheFinalStateAndATouchCloses) {
    N_UI::EffectRecipe* e = show(5, 1);
    ASSERT_TRUE(e->getSkipBtn()->isVisible());
    tapOn(e->getSkipBtn());
    EXPECT_TRUE(e->isClosable());
    EXPECT_FALSE(e->getSkipBtn()->isVisible());
    EXPECT_FALSE(e->getSkipBtn()->isTouchEnabled());
    EXPECT_STREQ("Default Timeline", e->animMgr()->getRunningSequenceName());
    loop.tap(engine::Point(160, 284));
    EXPECT_TRUE(waitTop<N_UI::VillageScene>());
}

TEST_F(EffectRecipeTest, InTheTutorialSkipIsHiddenAndTouchesNeverClose) {
    N_UI::EffectRecipe* e = show(1, 1, "3");
    EXPECT_TRUE(e->isTutorial());
    EXPECT_FALSE(e->getSkipBtn()->isVisible());
    EXPECT_FALSE(e->getSkipBtn()->isTouchEnabled());
    // The button is hidden, so no tap reaches it: its handler's own guard is called directly.
    e->skipPressed(nullptr, 0);
    EXPECT_FALSE(e->isClosable());
    // Longer than the roughly 2.2 seconds after which an ordinary effect can be closed, so only
    // the tutorial keeps this one open.
    loop.stepSeconds(2.5f);
    EXPECT_FALSE(e->isClosable());
    EXPECT_TRUE(e->getTutorialNode()->isVisible());
    // Slot 0 was given a material, yet its picture is hidden once the tutorial node shows.
    EXPECT_FALSE(e->getMaterialPict(0)->isVisible());
    EXPECT_EQ(e, effect());
}

}  // namespace
