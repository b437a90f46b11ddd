// The recipe list from masters and user tables: its order, owned counts, "can_create" and
// "is_new", the rows' marks, the empty list's error, the new-accessory dialog once, the way back.
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageScene.h"
#include "WorkshopFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using namespace villagetest;

namespace {

// Checks the data rows behind the list as well as the cells drawn from them, because the two can
// differ: a row may be makeable in the data and still be greyed on screen.
class RecipeListTest : public WorkshopTest {
protected:
    // Joins one field of every row with spaces, so a single comparison covers both values and
    // order. It needs a filled list, as an empty one has no array to walk.
    std::string column(const char* key) {
        std::string out;
        for (engine::Object* o : *recipeList()->getRecipeList())
            out += (out.empty() ? "" : " ") + RowValue::text(dynamic_cast<engine::Dictionary*>(o), key);
        return out;
    }
    // The index is the position in the list, not the recipe's id: recipe(3) is recipe 1.
    engine::Dictionary* recipe(int index) {
        return dynamic_cast<engine::Dictionary*>(recipeList()->getRecipeList()->objectAtIndex(index));
    }
};

TEST_F(RecipeListTest, OrderCountsMakeableAndNew) {
    // Two of accessory 4, which recipe 1 makes, so the fourth row is the one that counts 2.
    holdAccessories(2, 4);
    ASSERT_NE(nullptr, openRecipeList());
    EXPECT_EQ(N_UI::RecipeLayer::kTag, recipeList()->getTag());
    EXPECT_EQ(N_UI::RecipeLayer::kShowNormal, recipeList()->getShowStatus());
    // Limited ones in their window first (the later end first), then the ordinary ones by sort.
    EXPECT_EQ("4 3 2 1 7", column("recipe_id"));
    EXPECT_EQ("0 0 0 2 0", column("count"));
    // Recipes 4 and 2 each lack a material; the other three have all they need.
    EXPECT_EQ("0 1 0 1 1", column("can_create"));
    EXPECT_EQ("1 1 1 0 0", column("is_new")) << "limited always; ordinary at exactly the workshop's level";
    // Material 13 was never owned: "0" against a need of 1.
    auto* needs = dynamic_cast<engine::Array*>(recipe(2)->objectForKey("need_material_list"));
    ASSERT_EQ(1u, needs->count());
    EXPECT_EQ("0", RowValue::text(RowValue::first(needs), "num"));
    EXPECT_EQ("1", RowValue::text(RowValue::first(needs), "need_num"));

    ASSERT_EQ(5, recipeList()->getScrollView()->numItem());
    N_UI::AccessoryListItem* limited = row(0);
    EXPECT_EQ("風の冠", std::string(limited->getName()->getString()));
    EXPECT_TRUE(limited->getNewIcon()->isVisible());
    EXPECT_TRUE(limited->getLimitLabel()->isVisible());
    EXPECT_EQ("7/15まで生成可能", std::string(limited->getLimitLabel()->getString()));
    EXPECT_TRUE(limited->getFilter()->isVisible());
    EXPECT_TRUE(row(2)->getNotCreate()->isVisible());
    N_UI::AccessoryListItem* ring = row(3);
    EXPECT_EQ("2", std::string(ring->getCount()->getString()));
    EXPECT_FALSE(ring->getFilter()->isVisible());
    EXPECT_FALSE(ring->getNewIcon()->isVisible());
    EXPECT_FALSE(ring->getLimitLabel()->isVisible());
    EXPECT_FALSE(recipeList()->getNoItem()->isVisible());
    // The list is built from local tables alone, without asking the server.
    EXPECT_TRUE(sent().empty());
}

TEST_F(RecipeListTest, ManaIsNotPartOfMakeableButGreysTheRow) {
    // One short of the 100 mana recipe 1 costs. "can_create" looks only at materials and stays
    // "1", while the cell compares mana as well and greys itself.
    setUser({{"village_point", "99"}});
    ASSERT_NE(nullptr, openRecipeList());
    EXPECT_EQ("1", RowValue::text(recipe(3), "can_create"));
    EXPECT_EQ("100", RowValue::text(recipe(3), "need_mana"));
    EXPECT_TRUE(row(3)->getFilter()->isVisible());
    EXPECT_TRUE(row(3)->getNotCreate()->isVisible());
    EXPECT_FALSE(row(4)->getFilter()->isVisible()) << "10 mana is affordable";
}

// Each level adds the recipes that require it: level 2 brings recipe 2, level 3 brings recipe 5.
// An ordinary recipe is new only while its level equals the workshop's, so recipe 2 loses its mark
// at level 3. The limited recipes 4 and 3 are listed and new at every level tried.
TEST_F(RecipeListTest, TheWorkshopLevelDecidesWhatIsListedAndNew) {
    struct Case {
        int level;
        const char *ids, *isNew;
    } cases[] = {{1, "4 3 1 7", "1 1 1 1"}, {2, "4 3 2 1 7", "1 1 1 0 0"}, {3, "4 3 5 2 1 7", "1 1 1 0 0 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setWorkshopLevel(c.level);
        ASSERT_NE(nullptr, openRecipeList());
        EXPECT_EQ(c.ids, column("recipe_id"));
        EXPECT_EQ(c.isNew, column("is_new"));
    }
}

TEST_F(RecipeListTest, AnEmptyListShowsTheErrorAndLeadsToTheVillage) {
    // Both steps are needed for an empty list: level 0 removes the ordinary recipes, but the
    // limited ones are listed whatever the level and have to be deleted.
    setWorkshopLevel(0);
    sql("DELETE FROM m_recipe WHERE restriction_status = 1;");
    ASSERT_NE(nullptr, openRecipeList());
    // An empty result leaves a null array, not one of length zero, so code that reads it must
    // check first.
    EXPECT_EQ(nullptr, recipeList()->getRecipeList());
    EXPECT_EQ(0, recipeList()->getScrollView()->numItem());
    EXPECT_EQ("エラーが発生しました", networkDialogTitle());
    pressNetworkDialog();
    EXPECT_TRUE(waitTop<N_UI::VillageScene>());
}

TEST_F(RecipeListTest, TheNewAccessoryDialogShowsOnce) {
    // This stored flag asks for the dialog, and showing it has to clear the flag.
    engine::UserDefault::getInstance()->setBoolForKey("village_firsttime", true);
    ASSERT_NE(nullptr, openRecipeList());
    EXPECT_EQ("アクセサリー追加", modalTitle());
    EXPECT_EQ("新しいアクセサリーが\n追加されました！", modalText());
    EXPECT_EQ("OK", modalOk());
    EXPECT_FALSE(modalHasCancel());
    // The default passed is true, so a missing key would fail here: false must really have been
    // stored.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("village_firsttime", true));
    pressModal();
    EXPECT_EQ(nullptr, modal());
    // Back to the village and in again: no second dialog.
    tapOn(recipeList()->getBtnPrev());
    ASSERT_TRUE(waitTop<N_UI::VillageScene>());
    EXPECT_FALSE(N_UI::BaseScene::get()->member("header")->isVisible());
    // Entering again through the village's own button builds a new list, which reads the cleared
    // flag.
    village()->pressedVillageButton(N_UI::VillageView::kRecipeKettle);
    ASSERT_TRUE(waitTop<N_UI::RecipeLayer>());
    step(2);
    EXPECT_EQ(nullptr, modal());
}

// The device's back key has to do the same as the on-screen button tested next.
TEST_F(RecipeListTest, BackKeyReturnsToTheVillage) {
    ASSERT_NE(nullptr, openRecipeList());
    EXPECT_TRUE(recipeList()->getBtnPrev()->isEnabled());
    loop.backKey();
    EXPECT_TRUE(waitTop<N_UI::VillageScene>());
}

TEST_F(RecipeListTest, TheBackButtonTakesTouchesOutsideTheTutorial) {
    ASSERT_NE(nullptr, openRecipeList());
    ASSERT_EQ(N_UI::RecipeLayer::kShowNormal, recipeList()->getShowStatus());
    EXPECT_TRUE(recipeList()->getBtnPrev()->isTouchEnabled());
    tapOn(recipeList()->getBtnPrev());
    EXPECT_TRUE(waitTop<N_UI::VillageScene>());
}

}  // namespace

namespace {

// Recipe 4 needs six materials: the sixth, beyond the confirmation's slots, still counts.
TEST_F(RecipeListTest, ASixthMaterialStillCountsForMakeable) {
    // Materials 11 and 12 are already held, so after this only the sixth, 16, is missing.
    for (int id : {13, 14, 15}) setMaterial(id, 1);
    ASSERT_NE(nullptr, openRecipeList());
    EXPECT_EQ("0", RowValue::text(recipe(0), "can_create"));
    setMaterial(16, 1);
    // setMaterial changes only the table. The rows have to be rebuilt first and the cells redrawn
    // from them afterwards, or the old mark would remain.
    recipeList()->createRecipeList();
    recipeList()->reload();
    EXPECT_EQ("1", RowValue::text(recipe(0), "can_create"));
    EXPECT_FALSE(row(0)->getNotCreate()->isVisible());
}

}  // namespace

namespace {

TEST_F(RecipeListTest, APressReportedTwiceOpensOneConfirmation) {
    N_UI::RecipeLayer* list = openRecipeList();
    ASSERT_NE(nullptr, list);
    N_UI::AccessoryListItem* cell = row(3);
    // One press the row reports through both its button and its own touch: no single tap is
    // sure to give both reports, so they are made directly.
    list->selectedRecipePressed(3, 1, cell, nullptr);
    list->selectedRecipeTapped(3, cell);
    ASSERT_TRUE(waitTop<N_UI::RecipeCreateLayer>());
    EXPECT_EQ(3, N_UI::BaseScene::get()->layerCount()) << "the village, the list and one confirmation";
}

}  // namespace
