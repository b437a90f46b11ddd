#pragma once
// Asks to confirm an action on rare units and shows them: one centred row of up to five unit
// thumbnails, or two rows ("UnitWarnDlg2") when there are more. The callback gets the pressed
// button's tag (1 confirms), or 0 from the back key.
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/ModalDlg.h"

namespace engine {
class Dictionary;
}

namespace N_UI {

class UnitItem;

class UnitWarnDlg : public ModalDlg {
public:
    static constexpr int kRowLength = 5;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static UnitWarnDlg* create();
    // The dialog it opened (owned by the host scene), or null.
    static UnitWarnDlg* show(engine::Dictionary* dictionary, engine::SEL_CallFuncI callback, engine::Object* target);
    ~UnitWarnDlg() override;

    void load(engine::Dictionary* dictionary) override;

    int cellCount() const { return m_cellCount; }
    UnitItem* cell(int i) const { return i >= 0 && i < m_cellCount ? m_cells[i] : nullptr; }

public:
    UnitWarnDlg() = default;

private:
    int m_cellCount = 0;
    UnitItem** m_cells = nullptr;
};

class UnitWarnDlgLoader : public LayerLoaderOf<UnitWarnDlgLoader, UnitWarnDlg> {};

}  // namespace N_UI
