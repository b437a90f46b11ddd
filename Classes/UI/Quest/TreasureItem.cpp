/*
 * Creates a treasure cell and binds the layout's "pict" sprite to it, leaving other names
 * unclaimed.
 */
#include "UI/Quest/TreasureItem.h"

#include <cstring>

#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"

namespace N_UI {

TreasureItem* TreasureItem::create() { return createNode<TreasureItem>(); }

TreasureItem::~TreasureItem() { engine::safeRelease(m_pict); }

bool TreasureItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    // False tells the layout that this cell does not own the name.
    if (target != this || !name || strcmp(name, "pict") != 0) return false;
    engine::LayoutMemberBinding::bind(m_pict, node, "jni/../../Classes/UI/Quest/UI_TreasureItem", __FUNCTION__, __LINE__);
    return true;
}

}  // namespace N_UI
