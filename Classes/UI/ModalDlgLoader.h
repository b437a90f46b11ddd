#pragma once
// The layout root "ModalDlg" made as an N_UI::ModalDlg.
#include "UI/ModalDlg.h"
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

class ModalDlgLoader : public engine::LayoutLayerLoader {
public:
    static ModalDlgLoader* loader() {
        auto* l = new ModalDlgLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ModalDlg::create(); }
};

}  // namespace N_UI
