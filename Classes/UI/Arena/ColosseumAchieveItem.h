#pragma once
// One arena title with the points it needs and its reward. The player's current title is
// framed; titles two or more steps ahead hide their name and points but still show the reward.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class ColosseumAchieveItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumAchieveItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static ColosseumAchieveItem* create();
    ColosseumAchieveItem() = default;
    ~ColosseumAchieveItem() override;

    void initialize(int kind) override { m_kind = kind; }
    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* member(const char* name) const;

private:
    int m_kind = 0;
    engine::Node* m_nodes[6] = {};
};

class ColosseumAchieveItemLoader : public LayerLoaderOf<ColosseumAchieveItemLoader, ColosseumAchieveItem> {};

}  // namespace N_UI
