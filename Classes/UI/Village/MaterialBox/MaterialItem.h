#pragma once
// The cell of one recipe material: picture, a frame coloured by rarity, name, "× count" and a
// "new" mark. Built from its own layout and placed by the material lists, the harvest dialog and
// the reward icons of other screens.
#include <string>

#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class MaterialItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Village/MaterialBox/UI_MaterialItem";

    MaterialItem() = default;
    ~MaterialItem() override;
    static MaterialItem* create();

    // Type 1 hides the count and the "new" mark.
    void initialize(int type) override;
    // "num" (a text) as the count, "name", then picture and frame from "recipe_material_id" and "rarity".
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using Item::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void setPict(int materialId, int rarity);
    void setCount(const std::string& text);
    void setCountClear();
    void setName(const std::string& text);
    void setNameClear();
    void setImageGray();
    // The empty slot; the cell cannot show a material again afterwards.
    void setImageClear();
    void showNewPict();

    // The frame picture of a rarity.
    static const char* frameName(int rarity);

    engine::Sprite* getPict() const { return m_pict; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::LabelBMFont* getCountLabel() const { return m_count; }
    engine::Sprite* getFramePict() const { return m_framePict; }
    engine::Sprite* getNewPict() const { return m_new; }

private:
    engine::Sprite* m_pict = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelBMFont* m_count = nullptr;
    engine::Sprite* m_framePict = nullptr;
    engine::Sprite* m_new = nullptr;
};

class MaterialItemLoader : public LayerLoaderOf<MaterialItemLoader, MaterialItem> {};

}  // namespace N_UI
