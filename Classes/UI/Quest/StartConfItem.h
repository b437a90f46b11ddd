#pragma once
// One page of the departure screen: a deck's five units with their costs, its number and leader
// skill, and the helper unit in the sixth thumbnail, its level capped at the deck's average. A
// long press opens a unit's detail; the team button opens the team organisation for the deck.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
class Dictionary;
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class ItemView;
class Reader;

class StartConfItem : public Item,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kUnits = 5;
    static constexpr int kRedLayerTag = 999;
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_StartConfItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo3 kLoaderInfo;

    static StartConfItem* create();
    StartConfItem() = default;
    ~StartConfItem() override;
    // One read of the page layout for every page.
    static Reader* getReader(const LoaderInfo3& info);
    static void deleteReader();

    void startAnimation() override;
    void initialize(int kind) override;
    void load(engine::Dictionary* page, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void itemLongTaped(int index);
    void teamPressed(engine::Object* sender, unsigned int event);
    void setIsActive(bool) {}
    bool isExistRedLayer() const;

    int getDeckId() const { return m_deckId; }
    engine::Dictionary* getTeam() const { return m_team; }
    engine::Dictionary* getHelperUnit() const { return m_helperUnit; }
    engine::Array* getUnitList() const { return m_units; }
    ItemView* getItemView() const { return m_itemView; }
    engine::Node* member(const char* name) const;

private:
    static Reader* sReader;

    engine::Sprite* m_teamNo = nullptr;
    engine::Sprite* m_bgPict = nullptr;
    engine::LabelTTF* m_leaderSkill = nullptr;
    engine::LabelTTF* m_skillEffect = nullptr;
    engine::LabelTTF* m_noSkill = nullptr;
    engine::LabelTTF* m_friendSkill = nullptr;
    engine::LabelTTF* m_friendSkillEffect = nullptr;
    engine::LabelTTF* m_enagy[kUnits] = {};
    engine::LabelTTF* m_helperEnagy = nullptr;
    engine::LabelBMFont* m_friendLabel = nullptr;
    ItemView* m_itemView = nullptr;
    int m_deckId = 1;
    engine::Dictionary* m_team = nullptr;
    engine::Dictionary* m_helperUnit = nullptr;
    engine::Array* m_units = nullptr;
};

class StartConfItemLoader : public LayerLoaderOf<StartConfItemLoader, StartConfItem> {};

}  // namespace N_UI
