/*
 * Turns the rows of a present-box reply into the text of the dialog's scrolling label. The layout
 * reader binds the label, initialize stores the kind, and load picks the row array out of the
 * reply and writes the lines. The kind has to be set before load, which ignores everything but
 * kinds 1 and 2.
 */
#include "UI/Gacha/GachaProbabilityView.h"

#include <cstring>

#include "controller/GachaController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "services/N_QZ.h"

namespace N_UI {

GachaProbabilityView* GachaProbabilityView::create() { return createNode<GachaProbabilityView>(); }

GachaProbabilityView::GachaProbabilityView() : m_controller(new GachaController()) {}

GachaProbabilityView::~GachaProbabilityView() {
    engine::safeRelease(m_word);
    engine::safeRelease(m_rows);
    if (m_controller) m_controller->release();
}

void GachaProbabilityView::onEnter() { DataLayer::onEnter(); }

bool GachaProbabilityView::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || std::strcmp(name, "word") != 0) return false;
    engine::LayoutMemberBinding::bind(m_word, node, kSourcePath, __func__, __LINE__);
    return true;
}

std::string GachaProbabilityView::receivedText(engine::Array* rows, int kind) {
    std::string text;
    // A null array gives no lines, and an entry that is not a dictionary is skipped.
    for (unsigned int i = 0; rows && i < rows->count(); ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
        if (!row) continue;
        const std::string num = RowValue::text(row, "num");
        const std::string grouped = N_QZ::intNumberFormat(RowValue::intOf(row, "num"));
        std::string amount;
        switch (RowValue::intOf(row, "item_type")) {
        case 1:
        case 9: amount = grouped; break;
        // Type 2 is decided by item_id: 1 shows the plain number text, 2 the formatted one, and
        // any other id leaves the amount blank after the × sign.
        case 2: {
            const int currency = RowValue::intOf(row, "item_id");
            amount = currency == 1 ? num : currency == 2 ? grouped : "";
            break;
        }
        case 3:
        case 4:
        case 5:
        case 7: amount = num; break;
        default: break;
        }
        text += RowValue::text(row, "name") + " × " + amount + "\n";
    }
    if (kind == 2) text += "一部受け取れないアイテムがあります\n";
    return text;
}

void GachaProbabilityView::load(engine::Dictionary* data, const LoaderInfo2*) {
    if (m_kind != 1 && m_kind != 2) return;
    auto* d = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("data")) : nullptr;
    auto* rows = d ? dynamic_cast<engine::Array*>(d->objectForKey("receive")) : nullptr;
    // A missing or empty array still replaces the kept rows, but the label keeps its earlier text,
    // so the kind 2 note is not written either.
    engine::assignRetained(m_rows, rows);
    if (!rows || rows->count() == 0) return;
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(m_word)) label->setString(receivedText(rows, m_kind).c_str());
}

}  // namespace N_UI
