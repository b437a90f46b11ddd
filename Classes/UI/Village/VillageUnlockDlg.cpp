/*
 * Fills a panel with one row for each village building whose level limit has risen. The layout's
 * nodes have to be bound through onAssignCCBMemberVariable before load runs, because load and its
 * helpers skip a node that is still null. load sizes the frame from the number of rows, writes
 * each row's text and leaves the picture and the showing of the row to setPict. A row without data
 * keeps the visibility the layout gave it.
 */
#include "UI/Village/VillageUnlockDlg.h"

#include <cstdio>
#include <cstring>

#include "UI/LabelEx.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const VillageUnlockDlg::kClassName[] = {"VillageUnlockDlg"};
const LoadFunc VillageUnlockDlg::kLoadFunc[] = {&loaderFunc<VillageUnlockDlgLoader>};
const LoaderInfo2 VillageUnlockDlg::kLoaderInfo = {1, VillageUnlockDlg::kClassName, VillageUnlockDlg::kLoadFunc};

// The member pointers hold references that end here, so a newly bound member needs its own
// release.
VillageUnlockDlg::~VillageUnlockDlg() {
    engine::safeRelease(m_frm);
    for (int i = 0; i < kRows; ++i) {
        engine::safeRelease(m_itemNode[i]);
        engine::safeRelease(m_itemPict[i]);
        engine::safeRelease(m_label[i]);
    }
}

VillageUnlockDlg* VillageUnlockDlg::create() { return createNode<VillageUnlockDlg>(); }

bool VillageUnlockDlg::init() { return engine::Layer::init(); }

bool VillageUnlockDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "frm") == 0) return LayoutMemberBinding::bind(m_frm, node, kSourcePath, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        // The right side is a std::string, so == compares characters, not addresses. Row names
        // count from 0: "itemNode0" to "itemNode3".
        if (name == "itemNode" + n)
            return LayoutMemberBinding::bind(m_itemNode[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
        if (name == "itemPict" + n)
            return LayoutMemberBinding::bind(m_itemPict[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
        if (name == "label" + n)
            return LayoutMemberBinding::bind(m_label[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    }
    return false;
}

void VillageUnlockDlg::load(engine::Dictionary* data) {
    auto* rows = data ? dynamic_cast<engine::Array*>(data->objectForKey("data")) : nullptr;
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    setFrm(count);
    // Rows past the fourth are dropped, though setFrm has seen the full count: 6 rows give the
    // tallest frame and four filled rows.
    for (int i = 0; i < count && i < kRows; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
        char text[512];
        snprintf(text, sizeof text, "%sがレベル%dまで\nあげられるようになりました", RowValue::text(row, "name").c_str(),
                 RowValue::intOf(row, "grade"));
        if (m_label[i]) {
            m_label[i]->setString(text);
            m_label[i]->fitFontSize();
        }
        setPict(i, RowValue::intOf(row, "village_type"), RowValue::intOf(row, "village_type_id"));
    }
}

void VillageUnlockDlg::setFrm(int count) {
    float height = 345;
    // A count other than 1, 2 or 3, 0 included, keeps the height of 345.
    if (count == 1) height = 95;
    if (count == 2) height = 200;
    if (count == 3) height = 260;
    if (m_frm) m_frm->setContentSize(engine::Size(300, height));
}

void VillageUnlockDlg::setPict(int row, int type, int id) {
    if (row < 0 || row >= kRows) return;
    char frame[64];
    snprintf(frame, sizeof frame, "18_thumb_build_%d_%d.png", type, id);
    // Type 1 with id 3 looks up "18_thumb_build_1_3.png". Only the rectangle changes, so the
    // sprite must already use the sheet that holds this frame. When the frame is not found the
    // picture stays as it was and the row is still shown.
    if (m_itemPict[row])
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
            m_itemPict[row]->setTextureRect(f->getRect());
    if (m_itemNode[row]) m_itemNode[row]->setVisible(true);
}

}  // namespace N_UI
