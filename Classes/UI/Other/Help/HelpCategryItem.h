/*
 * Declares a cell that receives its button through the layout's member hook and its contents
 * through load, in that order.
 */
#pragma once
// One cell of both help lists: a button titled with its row's "title".
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class HelpCategryItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/Help/UI_HelpCategryItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static HelpCategryItem* create();
    ~HelpCategryItem() override;
    // The number passed in has no effect; what the cell shows depends on the row given to load.
    void initialize(int) override {}
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* getCategoryBtn() const { return m_categoryBtn; }

private:
    // Null until the layout is read; a load before that does nothing.
    engine::Node* m_categoryBtn = nullptr;
};

class HelpCategryItemLoader : public LayerLoaderOf<HelpCategryItemLoader, HelpCategryItem> {};

}  // namespace N_UI
