#pragma once
// A player cell of the helper list. Least form: the nearby-player form (type 2) with the name,
// the level and the charge note; its own subsystem completes it.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class HelperItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNearby = 2;
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_HelperItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static HelperItem* create();
    ~HelperItem() override;
    void initialize(int type) override { m_type = type; }
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getType() const { return m_type; }
    engine::Node* getUserName() const { return m_userName; }
    engine::Node* getNote() const { return m_note; }

private:
    int m_type = 0;
    engine::Node* m_userName = nullptr;
    engine::Node* m_userLevel = nullptr;
    engine::Node* m_note = nullptr;
};

class HelperItemLoader : public LayerLoaderOf<HelperItemLoader, HelperItem> {};

}  // namespace N_UI
