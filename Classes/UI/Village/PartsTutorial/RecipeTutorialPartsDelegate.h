#pragma once
// What the recipe list does for the workshop tutorial: let the player press the pointed recipe.

namespace N_UI {

class RecipeTutorialPartsDelegate {
public:
    virtual ~RecipeTutorialPartsDelegate() = default;
    virtual void waitTutorialParts() = 0;
};

}  // namespace N_UI
