// The workshop tutorial: each step's text with the accessory's name (an empty one too), the
// pointer, the single free row, the step number handed to the effect, the making request then
// the checkpoint as the stand-in server records them, explanation 7, the effect and overlay
// gone. Then the one road through the host loop: the kettle, the whole tour, an ordinary recipe.
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Dialog.h"
#include "UI/Parts/QZScrollView.h"
#include "engine/base/String.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Village/PartsTutorial/RecipeTutorialParts.h"
#include "UI/Village/Recipe/EffectRecipe.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageScene.h"
#include "UI/Village/VillageView.h"
#include "WorkshopFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using namespace villagetest;

namespace {

// Expected colour of the have counts on the confirmation, checked where have and need show the
// same text.
const engine::Color3B kWhite(255, 255, 255);

// Starts each test with tutorial 2 still to do and with canned replies for the tour's two
// requests. The overlay exists twice, once on the recipe list and once on the effect, so there is
// one accessor for each, and navi and tapThrough take whichever is meant.
class WorkshopTourTest : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        // This runs before any test opens the recipe list, which is then expected to come up in
        // kShowTutorial.
        sql("DELETE FROM u_parts_tutorial WHERE parts_tutorial_id = '2';");
        // The reply carries one accessory with id 4 and lists material 13. The tests look for both
        // in the local data afterwards, through accessoryCount("4") and materialNum(13).
        answer("recipe/tutorial_generate", R"({"send_accessory":"0","generate_accessory":{"accessory_uid":"t1",
            "accessory_id":"4","unit_uid":"","unit_id":""},"material_list":[{"recipe_material_id":"13"}]})");
        answer("partstutorial/update", R"({"part_tutorial":{"parts_tutorial_id":"2","checkpoint":"1"}})");
    }
    // Looked up anew on each call, since the list is rebuilt after the effect. It gives null when
    // there is no recipe list, and also when the list runs without the tour.
    N_UI::RecipeTutorialParts* listTour() { return recipeList() ? recipeList()->getTutorial() : nullptr; }
    N_UI::RecipeTutorialParts* effectTour() { return effect() ? effect()->getTutorial() : nullptr; }
    // "<hidden>" stands for a missing overlay, a missing or invisible navi, or a missing label. An
    // empty string means something else: the navi is visible but its label has no text yet.
    static std::string navi(N_UI::RecipeTutorialParts* t) {
        N_UI::PartsNavi* n = t ? t->getNavi() : nullptr;
        return n && n->isVisible() && n->getCommentLabel() ? n->getCommentLabel()->getString() : "<hidden>";
    }
    // Both halves must hold, the shield node being visible and the host's bars being off, so a
    // shield left over enabled bars does not count.
    bool footerShielded() {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        return host->member("fooderShield")->isVisible() && !host->areBarsEnabled();
    }
    // The overlay's screen-wide button through the host loop: one step on.
    void tapThrough(N_UI::RecipeTutorialParts* t) {
        // A failed ASSERT in this helper leaves the helper but not the calling test, so callers go
        // on to their own checks.
        ASSERT_NE(nullptr, t);
        ASSERT_TRUE(t->getBtn()->isEnabled()) << "step " << t->getTutorialNo();
        // Read before the tap, because the tap itself moves the number on. The check then demands
        // exactly one step: from 4 the overlay must stand at 5, neither at 4 nor at 6.
        const int before = t->getTutorialNo();
        loop.tap(engine::Point(160, 284));
        ASSERT_EQ(before + 1, t->getTutorialNo());
    }
    // Request names in the order they were sent, so that one comparison covers count, order and
    // the absence of extra requests.
    std::vector<std::string> funcs() {
        std::vector<std::string> out;
        for (const Sent& s : sent()) out.push_back(s.func);
        return out;
    }
    // Null when no dialog is open and also when the topmost one is of another kind, such as the
    // message about the added accessory. That makes it usable as a wait condition.
    N_UI::FirstDescriptionDlg* explanation() {
        return dynamic_cast<N_UI::FirstDescriptionDlg*>(N_UI::BaseScene::get()->getTopModalDlg());
    }
};

// Follows the step number through three screens. The list shows steps 0 to 2 and waits at 3 for
// the row to be tapped, the confirmation carries the 3 along, and the effect starts at 4 and ends
// at 9, where the requests go out.
TEST_F(WorkshopTourTest, TheStepsAcrossTheListTheConfirmationAndTheEffect) {
    ASSERT_NE(nullptr, openRecipeList());
    N_UI::RecipeLayer* list = recipeList();
    ASSERT_EQ(N_UI::RecipeLayer::kShowTutorial, list->getShowStatus());
    ASSERT_EQ(2u, list->getRecipeList()->count()) << "the level-1 ordinary recipes";
    auto* first = dynamic_cast<engine::Dictionary*>(list->getRecipeList()->objectAtIndex(0));
    auto* second = dynamic_cast<engine::Dictionary*>(list->getRecipeList()->objectAtIndex(1));
    EXPECT_EQ("1", RowValue::text(first, "recipe_id"));
    EXPECT_EQ("1", RowValue::text(first, "can_create"));
    EXPECT_EQ("0", RowValue::text(first, "need_mana"));
    EXPECT_EQ("0", RowValue::text(second, "can_create")) << "recipe 7 needs nothing, yet only the first row is free";
    EXPECT_TRUE(list->getBtnPrev()->isEnabled()) << "deaf, not greyed";
    EXPECT_EQ(engine::kControlStateNormal, list->getBtnPrev()->getState());
    EXPECT_FALSE(list->getBtnPrev()->isTouchEnabled());
    EXPECT_FALSE(list->getScrollView()->isTouchEnabled());

    N_UI::RecipeTutorialParts* t = listTour();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0, t->getTutorialNo());
    EXPECT_EQ("炎の指輪", t->getGenerateAccessoryName());
    EXPECT_EQ("おお、錬金所のことが\n知りたくなったか？\nさっそく説明してやろう！", navi(t));
    EXPECT_TRUE(t->getFilter()->isVisible());
    EXPECT_TRUE(footerShielded());
    tapThrough(t);
    EXPECT_EQ("練金所では材料をつかって\nモンスター用のアクセサリーを\n生成することができるのじゃ！", navi(t));
    tapThrough(t);
    EXPECT_EQ("今回は出血大サービスじゃ！\n材料をプレゼントするから「炎の指輪」を\n生成してみるのじゃ！", navi(t));
    // The third tap goes from step 2 to step 3. There the overlay's own button is off and the list
    // scrolls again, so the next touch is meant for the recipe row and not for the overlay.
    tapThrough(t);
    EXPECT_EQ("<hidden>", navi(t));
    EXPECT_FALSE(t->getBtn()->isEnabled());
    EXPECT_TRUE(t->getPointerNode()->isVisible());
    // The pointer is placed by fractions of the overlay's size: for 320 × 568 that is (160,
    // 312.4).
    EXPECT_FLOAT_EQ(t->getContentSize().width * 0.5f, t->getPointerNode()->getPositionX());
    EXPECT_FLOAT_EQ(t->getContentSize().height * 0.55f, t->getPointerNode()->getPositionY());
    EXPECT_EQ(N_UI::PartsTouchPointer::kUp, t->getPointer()->getPointerDirection());
    EXPECT_TRUE(list->getScrollView()->isTouchEnabled());
    EXPECT_TRUE(footerShielded());

    // The back key, the back button and any row but the first do nothing.
    loop.backKey();
    tapOn(list->getBtnPrev());
    tapRow(1);
    // A few frames pass before the check, so that a screen change set off by any of the three
    // inputs would have begun to show.
    step(3);
    ASSERT_EQ(list, recipeList());
    // The spot comes from the pointer and not from the row, so the test fails if the finger is
    // drawn beside the row it should name, even when the row itself works.
    const engine::Point rowTip = tipOf(t->getPointerNode());
    ASSERT_NE(nullptr, row(0));
    ASSERT_TRUE(lands(rowTip, row(0))) << "the finger at (" << rowTip.x << ", " << rowTip.y << ") is not on the first recipe";
    loop.tap(rowTip);  // the player taps where the finger points
    ASSERT_TRUE(waitTop<N_UI::RecipeCreateLayer>());
    step(2);
    N_UI::RecipeCreateLayer* c = confirmation();
    EXPECT_TRUE(c->isTutorial());
    EXPECT_EQ(3, c->getTutorialNo());
    // The step travels to the confirmation as text in the recipe's row, and getTutorialNo gives
    // the same 3 as a number.
    EXPECT_EQ("3", RowValue::text(c->getRow(), "tutorial_no"));
    // Have is compared with need as displayed text, slot by slot. The counts themselves are not
    // fixed here, just that the two agree and that the have count is white.
    for (int slot = 1; slot <= 2; ++slot) {
        EXPECT_EQ(std::string(c->getNeed(slot)->getString()), std::string(c->getHave(slot)->getString())) << slot;
        EXPECT_EQ(kWhite, c->getHave(slot)->getColor()) << slot;
    }
    EXPECT_EQ("0", std::string(c->getNeedMana()->getString()));
    EXPECT_TRUE(c->getPointer()->isVisible());
    EXPECT_EQ(N_UI::PartsTouchPointer::kDown, c->getPointer()->getPointerDirection());
    EXPECT_TRUE(c->getBtnPrev()->isEnabled()) << "deaf, not greyed";
    EXPECT_FALSE(c->getBtnPrev()->isTouchEnabled());
    loop.backKey();
    tapOn(c->getBtnPrev());
    // The button is deaf, so no tap reaches it: its handler's own guard is called directly.
    c->prevPressed(nullptr, 0);
    step(3);
    ASSERT_EQ(c, confirmation());

    const engine::Point tip = tipOf(c->getPointer());
    ASSERT_TRUE(lands(tip, c->getBtnCreate())) << "the finger at (" << tip.x << ", " << tip.y << ") is not on 生成する";
    loop.tap(tip);  // the player taps where the finger points
    ASSERT_TRUE(waitTop<N_UI::EffectRecipe>());
    // Pressing the create button opens the effect without asking the server. The making request
    // waits until the overlay on the effect has been tapped through.
    EXPECT_TRUE(sent().empty()) << "no request on the tutorial's confirmation";
    EXPECT_FLOAT_EQ(2.0f, engine::Director::getInstance()->getContentScaleFactor());
    N_UI::EffectRecipe* e = effect();
    N_UI::RecipeTutorialParts* et = effectTour();
    ASSERT_NE(nullptr, et);
    // The effect adds one to the step it receives: 3 from the confirmation becomes 4.
    EXPECT_EQ(4, et->getTutorialNo()) << "the step after the one handed over";
    EXPECT_EQ("1", et->getSelectedRecipeId());
    EXPECT_EQ("このアクセサリーは、攻撃力を\nアップさせるのじゃ！\n名付けて「炎の指輪」！", navi(et));
    EXPECT_FALSE(e->getSkipBtn()->isVisible());
    // The overlay takes over when "Effect" has played.
    EXPECT_FALSE(e->getTutorialNode()->isVisible());
    loop.stepSeconds(2.2f);
    EXPECT_TRUE(e->getTutorialNode()->isVisible());
    EXPECT_FALSE(e->getMaterialPict(0)->isVisible());
    // Texts for steps 5 to 8, one tap each starting from 4. Steps 7 and 8 share a text, so at the
    // last of them it is the step number checked in tapThrough that proves the overlay moved.
    const char* later[] = {
        "アクセサリーはモンスターに\n持たせることで効果を発動\nできるのじゃ\nあとで装備してみるがよい！",
        "コロシアムの称号によって\n獲得できることもあるから\n経験をつんだら\n挑戦してみるのもよいじゃろう",
        "これで説明は終わりじゃ！\n好きに作ってみるとよい\nくれぐれも装備するのを\n忘れないようにするんじゃよ",
        "これで説明は終わりじゃ！\n好きに作ってみるとよい\nくれぐれも装備するのを\n忘れないようにするんじゃよ",  // 8: shown, going out
    };
    for (const char* text : later) {
        tapThrough(et);
        EXPECT_EQ(text, navi(et)) << et->getTutorialNo();
        EXPECT_TRUE(footerShielded());
    }
    EXPECT_TRUE(sent().empty());
    // This tap goes from 8 to 9. Nothing had been sent up to here, and both requests are on record
    // by the time the explanation opens.
    tapThrough(et);
    EXPECT_EQ(9, et->getTutorialNo());
    EXPECT_FALSE(et->getBtn()->isEnabled());
    // Waits on a condition and not on a fixed number of frames, since two requests have to be
    // answered one after the other first.
    ASSERT_TRUE(stepUntil([this] { return explanation() != nullptr; }));
    EXPECT_EQ((std::vector<std::string>{"recipe/tutorial_generate", "partstutorial/update"}), funcs());
    EXPECT_EQ("1", sent()[0].param("recipe_id"));
    EXPECT_EQ("0", sent()[0].param("restriction_status"));
    EXPECT_EQ("2", sent()[1].param("parts_tutorial_id"));
    EXPECT_EQ("1", sent()[1].param("checkpoint"));
    EXPECT_EQ(N_UI::RecipeTutorialParts::kExplanation, explanation()->getNumber());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("village_firsttime", false));
    EXPECT_EQ(1, accessoryCount("4"));
    EXPECT_EQ("0", materialNum(13));
    EXPECT_EQ(e, effect()) << "the effect waits for the explanation";

    // Answers the explanation by calling its handler directly; the test of the whole road closes
    // it with a real tap. The effect stays until this answer and then gives way to the list.
    explanation()->pressed(0);
    ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    step(2);
    // The list is back in its normal mode without an overlay, and a message about the added
    // accessory lies on top of it.
    EXPECT_EQ(N_UI::RecipeLayer::kShowNormal, recipeList()->getShowStatus());
    EXPECT_EQ(nullptr, recipeList()->getTutorial());
    EXPECT_EQ("アクセサリー追加", modalTitle());
}

// Uses the overlay alone, without list or effect around it. Steps 2 and 4 are the two whose texts
// contain the accessory's name, so these are tried with an empty one; after that a reply with an
// unrelated tag must not move the tour.
TEST_F(WorkshopTourTest, TextsWithAnEmptyNameAndRepliesOfOtherTags) {
    enterVillage();
    auto* t = dynamic_cast<N_UI::RecipeTutorialParts*>(N_UI::loadCCB2(N_UI::RecipeTutorialParts::kLoaderInfo));
    ASSERT_NE(nullptr, t);
    t->setContentSize(engine::Size(320, 568));
    N_UI::BaseScene::get()->addChild(t);
    EXPECT_EQ("", navi(t)) << "entering shows no step by itself";
    EXPECT_FALSE(t->getBtn()->isEnabled());
    t->setGenerateAccessoryName("");
    struct Case {
        int step;
        const char* text;
    } cases[] = {{2, "今回は出血大サービスじゃ！\n材料をプレゼントするから「」を\n生成してみるのじゃ！"},
                 {4, "このアクセサリーは、攻撃力を\nアップさせるのじゃ！\n名付けて「」！"}};
    for (const Case& c : cases) {
        // Jumps straight to a step and then has it displayed, so the steps between need no taps.
        t->setTutorialNo(c.step);
        t->setupDisplay();
        EXPECT_EQ(c.text, navi(t)) << c.step;
        EXPECT_TRUE(t->getBtn()->isEnabled());
    }
    // The shield is taken off first. Otherwise the check after the reply would pass on the shield
    // left from before and would not show that handling the reply puts it back.
    N_UI::BaseScene::get()->shieldFooder(false);
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::String::create("7"), "tag");
    reply->retain();
    t->onControllerCompleted(reply);
    EXPECT_TRUE(footerShielded());
    // The step is still the 4 set by the last case, so the foreign reply advanced nothing.
    EXPECT_EQ(4, t->getTutorialNo());
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(nullptr, explanation());
    // The test hung the overlay into the host itself, so it also takes it out.
    t->removeFromParent();
}

// From the village's kettle through the whole tour by taps, then an ordinary recipe.
TEST_F(WorkshopTourTest, OneRoadFromTheKettleThroughTheTourToAnOrdinaryRecipe) {
    enterVillage();
    N_UI::VillageView* view = village()->getVillageView();
    engine::Node* kettle = view->button(N_UI::VillageView::kRecipeKettle);
    // Bring the kettle on screen, then tap it as the device would.
    engine::Point at = kettle->convertToWorldSpace(engine::Point(kettle->getContentSize().width / 2,
                                                                 kettle->getContentSize().height / 2));
    // Shifts the village sideways until the kettle's centre is at x = 160. With the centre at 400
    // and the offset at 0, the new offset is 0 - (400 - 160) = -240, which moves the kettle 240 to
    // the left.
    village()->getScrollView()->setContentOffset(
        engine::Point(village()->getScrollView()->getContentOffset().x - (at.x - 160), 0), false);
    step(1);
    tapOn(kettle);
    ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    step(2);
    // Three taps take the list's overlay from step 0 to step 3, where the row can be picked.
    for (int i = 0; i < 3; ++i) tapThrough(listTour());
    tapRow(0);
    ASSERT_TRUE(waitTop<N_UI::RecipeCreateLayer>());
    step(2);
    tapOn(confirmation()->getBtnCreate());
    ASSERT_TRUE(waitTop<N_UI::EffectRecipe>());
    loop.stepSeconds(2.2f);
    // Five taps take the effect's overlay from step 4 to step 9. They start after the effect has
    // played, when the overlay is shown.
    for (int i = 0; i < 5; ++i) tapThrough(effectTour());
    // An open dialog is not enough here: the close button must take touches as well, because the
    // next line really taps it.
    ASSERT_TRUE(stepUntil([this] { return explanation() != nullptr && explanation()->getCloseBtn()->isTouchEnabled(); }));
    tapOn(explanation()->getCloseBtn());
    step(2);
    ASSERT_EQ(nullptr, explanation()) << N_UI::BaseScene::get()->hasModalDlg();
    ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    step(2);
    ASSERT_EQ("アクセサリー追加", modalTitle());
    loop.stepSeconds(0.5f);  // the dialog's opening
    tapOn(modal()->getBtnOK());
    step(2);
    EXPECT_EQ(nullptr, modal());

    // An ordinary recipe now: recipe 1, the fourth row, made and shown on the rebuilt list.
    answer("recipe/generate", R"({"generate_accessory":{"accessory_uid":"m2","accessory_id":"4"},"after_village_point":"400"})");
    ASSERT_EQ("1", RowValue::text(dynamic_cast<engine::Dictionary*>(recipeList()->getRecipeList()->objectAtIndex(3)),
                                  "recipe_id"));
    // The tour's accessory has id 4, and so has the one about to be made with uid m2. The count of
    // 1 here therefore has to read 2 on the rebuilt list.
    EXPECT_EQ("1", std::string(row(3)->getCount()->getString()));
    tapRow(3);
    ASSERT_TRUE(waitTop<N_UI::RecipeCreateLayer>());
    step(2);
    tapOn(confirmation()->getBtnCreate());
    ASSERT_TRUE(waitTop<N_UI::EffectRecipe>());
    // Leaving an ordinary effect takes two inputs. The skip button makes it closable, and a
    // further tap on the screen closes it.
    tapOn(effect()->getSkipBtn());
    ASSERT_TRUE(effect()->isClosable());
    loop.tap(engine::Point(160, 284));
    ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    step(2);
    EXPECT_EQ("2", std::string(row(3)->getCount()->getString()));
    EXPECT_EQ("7", materialNum(11));
    // Covers the whole road: the tour's two requests were not repeated, and the ordinary recipe
    // added just one of its own.
    EXPECT_EQ((std::vector<std::string>{"recipe/tutorial_generate", "partstutorial/update", "recipe/generate"}), funcs());
}

}  // namespace

namespace {

// The effect closed while the making request is out: its reply is mirrored, and nothing follows.
TEST_F(WorkshopTourTest, AMakingReplyAfterTheEffectWentIsDropped) {
    ASSERT_NE(nullptr, openRecipeList());
    // Sets the list's overlay to the picking step in place of three taps; setupDisplay then puts
    // that step into effect before the row is tapped.
    listTour()->setTutorialNo(N_UI::RecipeTutorialParts::kPickStep);
    listTour()->setupDisplay();
    tapRow(0);
    ASSERT_TRUE(waitTop<N_UI::RecipeCreateLayer>());
    step(2);
    tapOn(confirmation()->getBtnCreate());
    ASSERT_TRUE(waitTop<N_UI::EffectRecipe>());
    // Placed one step before the making step, so that the single advance lands on it and sends the
    // request without waiting for the effect to play.
    effectTour()->setTutorialNo(N_UI::RecipeTutorialParts::kMakeStep - 1);
    effectTour()->advanceTutorial();
    // The test steps no frames between sending and closing, so the effect is popped while the
    // reply is still outstanding.
    N_UI::BaseScene::get()->popFullScreenLayer(true, true);
    ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    // First lets the reply come in, then gives ten more frames in which an unwanted checkpoint
    // request or explanation could appear.
    settle();
    step(10);
    // The checkpoint request belongs to the overlay's handling of the making reply. With the
    // overlay gone it is not sent, and the "village_firsttime" flag stays unset too.
    EXPECT_EQ((std::vector<std::string>{"recipe/tutorial_generate"}), funcs());
    EXPECT_EQ(nullptr, explanation());
    EXPECT_EQ(1, accessoryCount("4")) << "the reply is still mirrored";
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("village_firsttime", false));
}

}  // namespace
