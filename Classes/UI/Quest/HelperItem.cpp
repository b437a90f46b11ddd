#include "UI/Quest/HelperItem.h"

#include <cstring>

#include "UI/BatchNodeLoader.h"
#include "UI/Unit/UnitItem.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const HelperItem::kClassName[] = {"HelperItem", "UnitItem", "BatchNode"};
const LoadFunc HelperItem::kLoadFunc[] = {&loaderFunc<HelperItemLoader>, &loaderFunc<UnitItemLoader>,
                                          &loaderFunc<BatchNodeLoader>};
const LoaderInfo2 HelperItem::kLoaderInfo = {3, HelperItem::kClassName, HelperItem::kLoadFunc};

HelperItem* HelperItem::create() { return createNode<HelperItem>(); }

HelperItem::~HelperItem() {
    safeRelease(m_userName);
    safeRelease(m_userLevel);
    safeRelease(m_note);
}

bool HelperItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "userName") == 0)
        return LayoutMemberBinding::bind(m_userName, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "userLevel") == 0)
        return LayoutMemberBinding::bind(m_userLevel, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "note") == 0) return LayoutMemberBinding::bind(m_note, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void HelperItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    if (auto* label = dynamic_cast<LabelProtocol*>(m_userName)) label->setString(RowValue::text(row, "user_name").c_str());
    if (auto* label = dynamic_cast<LabelProtocol*>(m_userLevel))
        label->setString(("Lv" + RowValue::text(row, "user_level")).c_str());
    if (m_type != kNearby) return;
    const char* note = "";
    if (RowValue::text(row, "is_matched") != "0" && !RowValue::text(row, "is_matched").empty())
        note = "本日すでにチャージ済みです";
    else if (RowValue::text(row, "is_limit") != "0" && !RowValue::text(row, "is_limit").empty())
        note = "チャージ回数の上限を超えています";
    if (auto* label = dynamic_cast<LabelProtocol*>(m_note)) label->setString(note);
}

}  // namespace N_UI
