#pragma once
// One opponent row: the leader unit's thumbnail, the opponent's player rank, name, title and
// record. Loading a record rewrites its "rank", "level" and "unit_id" in place (the player level
// and the leader's level and id), so the confirmation reads the same shape as the player's.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class UnitItem;

class OpponentItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/UI_OpponentItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static OpponentItem* create();
    OpponentItem() = default;
    ~OpponentItem() override;

    void initialize(int kind) override;
    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    virtual UnitItem* getUnitItem() const { return m_unitItem; }
    virtual void setUnitItem(UnitItem* item);

    engine::Node* getName() const { return m_name; }
    engine::Node* getResult() const { return m_result; }
    engine::Node* getTitle() const { return m_title; }
    engine::Node* getRank() const { return m_rank; }

private:
    int m_kind = 0;
    UnitItem* m_unitItem = nullptr;
    engine::Node* m_name = nullptr;
    engine::Node* m_result = nullptr;
    engine::Node* m_title = nullptr;
    engine::Node* m_rank = nullptr;
};

class OpponentItemLoader : public LayerLoaderOf<OpponentItemLoader, OpponentItem> {};

}  // namespace N_UI
