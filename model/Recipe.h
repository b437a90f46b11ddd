#pragma once
// The recipes of the alchemy workshop, read from the masters m_recipe, m_accessory,
// m_recipe_composition and m_recipe_material.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class Recipe : public StorageModel {
    VOSK_MODEL_ACCESSOR(Recipe)

public:
    Recipe();
    ~Recipe() override;

    void setList(engine::Array* rows) override;

    // Limited-time recipes on offer now up to the workshop level, latest end first.
    engine::Array* getLimitRecipeList(const std::string& level);
    // Permanent recipes up to the workshop level, in sort order.
    engine::Array* getRecipeList(const std::string& level);
    // At most count permanent recipes of exactly that level, in sort order.
    engine::Array* getRecipeListLimitCount(const std::string& level, const std::string& count);
    engine::Array* getNeedMaterial(const std::string& recipeId);
};
