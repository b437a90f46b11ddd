#pragma once
// The treasure box cell of the drops screen; the screen changes its picture through members of
// its own, so the cell only keeps its "pict".
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Sprite;
}

namespace N_UI {

class TreasureItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static TreasureItem* create();
    ~TreasureItem() override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;
    void setPict(int) {}
    engine::Sprite* getPict() const { return m_pict; }

private:
    engine::Sprite* m_pict = nullptr;
};

class TreasureItemLoader : public LayerLoaderOf<TreasureItemLoader, TreasureItem> {};

}  // namespace N_UI
