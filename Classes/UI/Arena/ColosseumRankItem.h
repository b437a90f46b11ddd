#pragma once
// One ranking row: the leader unit, the player's name, title, points and record, and the rank as
// a picture (1 to 3) or as "%d位". A row marked "line" is the separator, one marked "word" the
// closing note.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class UnitItem;

class ColosseumRankItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumRankItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static ColosseumRankItem* create();
    ColosseumRankItem() = default;
    ~ColosseumRankItem() override;

    void initialize(int type) override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    virtual UnitItem* getUnitItem() const { return m_unitItem; }
    virtual void setUnitItem(UnitItem* item);
    void setRankPict(int rank);

    engine::Node* member(const char* name) const;
    // The frame the rank picture was last given.
    const std::string& rankFrame() const { return m_rankFrame; }

private:
    int m_type = 0;
    std::string m_rankFrame;
    UnitItem* m_unitItem = nullptr;
    engine::Node* m_nodes[9] = {};
};

class ColosseumRankItemLoader : public LayerLoaderOf<ColosseumRankItemLoader, ColosseumRankItem> {};

}  // namespace N_UI
