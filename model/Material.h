#pragma once
// The player's material box (u_recipe_material: recipe_material_id, num). Additions never raise
// a count above 999.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Material : public StorageModel {
    VOSK_MODEL_ACCESSOR(Material)

public:
    static const int kMaxCount = 999;

    Material();
    ~Material() override;

    // Replaces the box; an empty array keeps it.
    void setList(engine::Array* rows) override;

    using StorageModel::addItem;
    // Adds num to the material's count up to 999; the first addition stores num as it comes.
    void addItem(const std::string& recipeMaterialId, const std::string& num);
    // Subtracts num (no floor, nothing without a row).
    void useItem(const std::string& recipeMaterialId, const std::string& num);
    // Sets the count of the dictionary's "recipe_material_id" to its "num".
    void updateItem(engine::Dictionary* material);
    engine::Dictionary* getUserMaterial(const std::string& recipeMaterialId);
    engine::Dictionary* getMaterial(const std::string& recipeMaterialId);
    engine::Array* getRecipeMaterialMasterData(const std::string& recipeId);
    // The box with the master columns, in material id order.
    engine::Array* getUserMaterialInfoList();
};
