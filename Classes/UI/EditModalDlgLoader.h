#pragma once
// The layout root "EditModalDlg" made as an N_UI::EditModalDlg.
#include "UI/EditModalDlg.h"
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

class EditModalDlgLoader : public engine::LayoutLayerLoader {
public:
    static EditModalDlgLoader* loader() {
        auto* l = new EditModalDlgLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return EditModalDlg::create(); }
};

}  // namespace N_UI
