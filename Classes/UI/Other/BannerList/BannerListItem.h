#pragma once
// One information banner of the banner list: its picture centred in "pos" (none for an empty name).
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class BannerListItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Other/BannerList/UI_BannerListItem";

    static BannerListItem* create();
    ~BannerListItem() override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using Item::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* getPos() const { return m_pos; }

private:
    engine::Node* m_pos = nullptr;  // retained
};

class BannerListItemLoader : public LayerLoaderOf<BannerListItemLoader, BannerListItem> {};

}  // namespace N_UI
