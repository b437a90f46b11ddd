/*
 * Chooses a one-row or two-row layout by the number of units, fills it with thumbnails and opens
 * it. show() counts the "units" array to pick the layout, then load() reads the same array again
 * to build and place the cells. A cell that loads correctly is both a child of the dialog and held
 * in m_cells, whose references the destructor gives up.
 */
#include "UI/Unit/UnitWarnDlg.h"

#include <algorithm>
#include <vector>

#include "UI/Item.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const UnitWarnDlg::kClassName[] = {"UnitWarnDlg", "UnitWarnDlg2"};
const LoadFunc UnitWarnDlg::kLoadFunc[] = {&loaderFunc<UnitWarnDlgLoader>};
const LoaderInfo2 UnitWarnDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

UnitWarnDlg* UnitWarnDlg::create() { return createNode<UnitWarnDlg>(); }

UnitWarnDlg::~UnitWarnDlg() {
    for (int i = 0; i < m_cellCount; ++i) engine::safeRelease(m_cells[i]);
    delete[] m_cells;
}

UnitWarnDlg* UnitWarnDlg::show(engine::Dictionary* dictionary, engine::SEL_CallFuncI callback, engine::Object* target) {
    auto* units = dictionary ? dynamic_cast<engine::Array*>(dictionary->objectForKey("units")) : nullptr;
    const int n = units ? static_cast<int>(units->count()) : 0;
    // Six units or more take the two-row layout; load() tests the same limit when it places the
    // cells, so the two must agree.
    auto* dlg = dynamic_cast<UnitWarnDlg*>(loadCCB(n > kRowLength ? "UnitWarnDlg2" : "UnitWarnDlg", kLoaderInfo));
    if (!dlg) return nullptr;
    dlg->load(dictionary);
    dlg->setCallback(callback, target);
    open(dlg);
    return dlg;
}

void UnitWarnDlg::load(engine::Dictionary* dictionary) {
    // Cells are built once: after a load that found units, a further call changes nothing.
    if (m_cellCount != 0) return;
    Dialog::load(dictionary);
    auto* units = dictionary ? dynamic_cast<engine::Array*>(dictionary->objectForKey("units")) : nullptr;
    const int n = units ? static_cast<int>(units->count()) : 0;
    if (n == 0) return;
    std::vector<Item*> items(static_cast<size_t>(n), nullptr);
    loadCCB(items.data(), n, UnitItem::kLoaderInfo3);
    m_cellCount = n;
    m_cells = new UnitItem*[static_cast<size_t>(n)];
    for (int i = 0; i < n; ++i) {
        m_cells[i] = dynamic_cast<UnitItem*>(items[static_cast<size_t>(i)]);
        // A root of another class is not kept.
        if (!m_cells[i]) engine::safeRelease(items[static_cast<size_t>(i)]);
    }
    const engine::Size size = getContentSize();
    const float pitch = (m_cells[0] ? m_cells[0]->getContentSize().width : 0) + 2;
    // Centres the first row. With width 640, pitch 100 and 3 cells, startX is 320 - 50 * 2 = 220,
    // so the cells sit at 220, 320 and 420.
    const float startX = size.width * 0.5f - pitch * 0.5f * static_cast<float>(std::min(n, kRowLength) - 1);
    float x = startX;
    float y = size.height * 0.47f + (n > kRowLength ? pitch * 0.5f : 0);
    for (int i = 0; i < n; ++i) {
        if (UnitItem* cell = m_cells[i]) {
            cell->initialize(0);
            cell->load(dynamic_cast<engine::Dictionary*>(units->objectAtIndex(static_cast<unsigned int>(i))), nullptr);
            cell->setPosition(engine::Point(x, y));
            addChild(cell);
        }
        x += pitch;
        // After the fifth cell x has moved five pitches; taking them off returns it to startX, so
        // the second row fills from the left.
        if (i == kRowLength - 1) {
            x -= pitch * kRowLength;
            y -= pitch;
        }
    }
}

}  // namespace N_UI
