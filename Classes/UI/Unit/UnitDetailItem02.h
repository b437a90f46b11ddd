/*
 * Declares a display-only page that receives its labels from the layout and its texts from load.
 * It resolves no button handlers, so it takes only the assigner interface.
 */
#pragma once
// The skills page of the unit detail: leader skill, active skill and the skill level.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class UnitDetailItem02 : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static UnitDetailItem02* create();
    ~UnitDetailItem02() override;
    // Call it after the layout has been read, since labels that are still null are passed over.
    // The info argument is not used.
    void load(engine::Dictionary* unit, const LoaderInfo2* info) override;
    using Item::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* skillName() const { return m_skillName; }
    engine::Node* skillInfo() const { return m_skillInfo; }
    engine::Node* breakName() const { return m_breakName; }
    engine::Node* breakInfo() const { return m_breakInfo; }
    engine::Node* sbLv() const { return m_sbLv; }

public:
    UnitDetailItem02() = default;

private:
    // These hold references that the destructor releases, so the accessors lend the nodes without
    // passing on ownership.
    engine::Node* m_skillName = nullptr;
    engine::Node* m_skillInfo = nullptr;
    engine::Node* m_breakName = nullptr;
    engine::Node* m_breakInfo = nullptr;
    engine::Node* m_sbLv = nullptr;
};

class UnitDetailItem02Loader : public LayerLoaderOf<UnitDetailItem02Loader, UnitDetailItem02> {};

}  // namespace N_UI
