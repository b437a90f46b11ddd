#pragma once
// One page of the arena team choice: the deck's number picture, its five units as thumbnails
// (without the new, in-use and favourite marks) with the leader marked, and the leader's leader
// skill. A tap on the page opens team organisation on that deck. The page layout is read once per
// program run through a cached reader.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class ItemView;
class Reader;
class UnitItem;

class ColosseumTeamItem : public Item,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumTeamItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo3 kLoaderInfo;
    static Reader* sReader;
    static Reader* getReader(const LoaderInfo3& info);
    static void deleteReader();

    static ColosseumTeamItem* create();
    ColosseumTeamItem() = default;
    ~ColosseumTeamItem() override;

    void startAnimation() override {}
    void initialize(int kind) override;
    // {"deck_num": deck number as text}.
    void load(engine::Dictionary* request, const LoaderInfo2* info) override;
    using DataObject::load;
    // The page without its thumbnails.
    void reload(engine::Dictionary* request);
    void teamPressed(engine::Object* sender, unsigned int event);
    void setIsActive(bool) {}
    void itemLongTaped(int) {}

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getDeckNo() const { return m_deckNo; }
    UnitItem* unit(int slot) const;
    engine::Node* getLeaderSkill() const { return m_leaderSkill; }
    engine::Node* getSkillEffect() const { return m_skillEffect; }
    engine::Node* getTeamNo() const { return m_teamNo; }
    // The frame the number picture was last given.
    const std::string& teamNoFrame() const { return m_teamNoFrame; }

private:
    // Fills the labels and collects the slot rows; thumbnails only when fill is set.
    void fill(engine::Dictionary* request, bool thumbnails);

    int m_deckNo = 1;
    std::string m_teamNoFrame;
    engine::Node* m_teamNo = nullptr;
    engine::Node* m_leaderSkill = nullptr;
    engine::Node* m_skillEffect = nullptr;
    engine::Node* m_itemView = nullptr;
};

class ColosseumTeamItemLoader : public LayerLoaderOf<ColosseumTeamItemLoader, ColosseumTeamItem> {};

}  // namespace N_UI
