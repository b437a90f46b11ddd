/*
 * Shows one helper row: load hands the row to the item base and writes the unit level into the
 * label that the layout loader bound beforehand.
 */
#include "UI/Quest/HelperItem.h"

#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const HelperItem::kClassName[] = {"HelperItem"};
const LoadFunc HelperItem::kLoadFunc[] = {&loaderFunc<HelperItemLoader>};
const LoaderInfo2 HelperItem::kLoaderInfo = {1, HelperItem::kClassName, HelperItem::kLoadFunc};

HelperItem* HelperItem::create() { return createNode<HelperItem>(); }

HelperItem::~HelperItem() { engine::safeRelease(m_level); }

bool HelperItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::strcmp(name, "level") == 0)
        return engine::LayoutMemberBinding::bind(m_level, node, "Classes/UI/Quest/UI_HelperItem", __FUNCTION__, __LINE__),
               true;
    return false;
}

void HelperItem::load(engine::Dictionary* row, const LoaderInfo2*) {
    // A null row leaves both the item data and the label as they were.
    if (!row) return;
    setItemData(row);
    // The cast gives null when the label was not bound, and the text is then skipped. A unit level
    // of 12 reads "Lv12".
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(m_level))
        label->setString(("Lv" + RowValue::text(row, "unit_level")).c_str());
}

}  // namespace N_UI
