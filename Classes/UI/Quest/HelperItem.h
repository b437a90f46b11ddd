#pragma once
// One row of a helper list. Least form: the row the tutorial's helper choice shows (the helper's
// row kept, its level as text); its own issue completes it.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class HelperItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static HelperItem* create();
    ~HelperItem() override;

    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    engine::Node* m_level = nullptr;  // retained
};

class HelperItemLoader : public LayerLoaderOf<HelperItemLoader, HelperItem> {};

}  // namespace N_UI
