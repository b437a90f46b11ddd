#pragma once
// The workshop's introduction over two screens: steps 0 to 3 on the recipe list (the workshop,
// the accessory the player gets the materials for, the finger on the first recipe), then a new
// overlay on the creation effect from step 4 (the accessory explained), which asks the server to
// make it, stores checkpoint 1 of partial tutorial "2", shows explanation 7 and closes the effect.
#include <string>

#include "UI/LoaderInfo.h"
#include "UI/Village/PartsTutorial/RecipeTutorialPartsDelegate.h"
#include "UI/Village/PartsTutorial/VillageTutorialAbstract.h"

class RecipeController;

namespace N_UI {

class RecipeTutorialParts : public VillageTutorialAbstract {
public:
    static constexpr const char* kTutorialId = "2";
    static constexpr int kPickStep = 3;
    static constexpr int kMakeStep = 9;
    static constexpr int kExplanation = 7;
    static constexpr int kMakeTag = 2;

    // The village overlay's layout, read with this class's loader under that name.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    RecipeTutorialParts() = default;
    ~RecipeTutorialParts() override;
    static RecipeTutorialParts* create();

    virtual std::string getGenerateAccessoryName() const { return m_accessoryName; }
    virtual void setGenerateAccessoryName(std::string name) { m_accessoryName = std::move(name); }
    virtual std::string getSelectedRecipeId() const { return m_recipeId; }
    virtual void setSelectedRecipeId(std::string id) { m_recipeId = std::move(id); }

    void setDelegate(RecipeTutorialPartsDelegate* delegate) { m_delegate = delegate; }
    void setupDisplay() override;
    void apiTutorialUpdateResult() override;
    void onControllerCompleted(engine::Object* reply) override;
    // Only the screen's entry: the hosts display the steps.
    void onEnter() override;

    void callTutorialApi();
    void firstDescriptionDlgClosed();

    RecipeController* getRecipeController() const { return m_recipeCtl; }

private:
    RecipeTutorialPartsDelegate* m_delegate = nullptr;
    std::string m_accessoryName;
    std::string m_recipeId;
    RecipeController* m_recipeCtl = nullptr;
};

class RecipeTutorialPartsLoader : public LayerLoaderOf<RecipeTutorialPartsLoader, RecipeTutorialParts> {};

}  // namespace N_UI
