#pragma once
// The workshop's test stage on top of the village's: accessory, recipe and material masters,
// the player's materials and accessories, and helpers that open the recipe list from the
// village and read the screens on top.
#include <string>

#include "UI/BaseScene.h"
#include "VillageFixture.h"

namespace engine {
class Dictionary;
}
namespace N_UI {
class AccessoryListItem;
class Dialog;
class EffectRecipe;
class RecipeCreateLayer;
class RecipeLayer;
}  // namespace N_UI

namespace villagetest {

class WorkshopTest : public VillageTest {
protected:
    // Recipes (workshop level 2, 2014-06-01): 4 and 3 limited (4 ends later), 2 level 2,
    // 1 and 7 level 1 (sort 2, 3); 5 needs level 3; 6 limited and over. Recipe 1 can be made
    // (materials 11 x3, 12 x2), 2 needs material 13, never owned, 4 needs six materials.
    void SetUp() override;

    void setWorkshopLevel(int level);
    void setMaterial(int id, int num);
    // n accessories with this id held.
    void holdAccessories(int n, int accessoryId = 9);
    int accessoryCount(const std::string& accessoryId);
    std::string materialNum(int id);
    std::string userValue(const char* key);

    // The village (tour done) and its kettle pressed: the recipe list on top, entered.
    N_UI::RecipeLayer* openRecipeList();
    N_UI::RecipeLayer* recipeList() const;
    N_UI::RecipeCreateLayer* confirmation() const;
    N_UI::EffectRecipe* effect() const;
    N_UI::AccessoryListItem* row(int index) const;
    // The top layer is T and no transition runs.
    template <class T>
    bool waitTop() {
        return stepUntil([this] { return top<T>() != nullptr; });
    }
    template <class T>
    T* top() const {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        if (!host || host->getIsTransition()) return nullptr;
        return dynamic_cast<T*>(host->getCurrentLayer());
    }
    // Row index of the list tapped through the host loop.
    void tapRow(int index);
    N_UI::Dialog* modal() const;
    std::string modalTitle() const;
    std::string modalText() const;
    std::string modalOk() const;
    bool modalHasCancel() const;
    void pressModal(int tag = 1);
};

}  // namespace villagetest
