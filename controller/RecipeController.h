#pragma once
// The alchemy workshop: accessories made from materials and mana ("recipe/generate", and the
// workshop tutorial's "recipe/tutorial_generate"), mirrored into the accessories, the materials
// and the user's mana; and the workshop screens' local look-ups.
#include <string>

#include "controller/RequestController.h"

class Accessory;
class Material;
class PartsTutorial;
class Recipe;
class Village;

class RecipeController : public RequestController {
public:
    enum Kind { kGenerate = 1, kTutorialGenerate = 2 };
    static constexpr const char* kNotification = "RecipeNotification";
    static constexpr const char* kTagPrefix = "RecipeComplete";

    RecipeController();
    ~RecipeController() override;

    virtual std::string getSelectedRecipeId() const;
    virtual void setSelectedRecipeId(std::string id);
    virtual std::string getSelectedRestrictionStatus() const;
    virtual void setSelectedRestrictionStatus(std::string status);

    bool generate(engine::Object* target, engine::SEL_CallFuncO selector);
    bool tutorialGenerate(engine::Object* target, engine::SEL_CallFuncO selector);

    // The limited-time recipes on offer now, then the ordinary ones, up to that workshop level.
    engine::Array* getRecipeList(const std::string& level);
    engine::Array* getTutorialRecipeList();
    // The recipe's needed materials, each with the player's "num" ("0" when none).
    engine::Array* getNeedMaterial(const std::string& recipeId);
    std::string getLevel();
    engine::Array* getRecipeMaterialList(const std::string& recipeId);
    engine::Array* getRecipeMaterialList();
    engine::Array* getCacheAccessoryList();

    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    void showErrorModalDlg(const char* title, const char* message);
    void warnDlgCallback(int tag);
    // Back to the village screen.
    void sendErrDlgScene(int tag) override;

private:
    std::string m_recipeId;
    std::string m_restrictionStatus;
    std::string m_sentRecipeId;  // of the last generate request
    Material* m_material;
    Accessory* m_accessory;
    Recipe* m_recipe;
    Village* m_village;
    PartsTutorial* m_partsTutorial;
};
