#pragma once
// The layout root "CloseModalDlg" made as an N_UI::CloseModalDlg.
#include "UI/CloseModalDlg.h"
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

class CloseModalDlgLoader : public engine::LayoutLayerLoader {
public:
    static CloseModalDlgLoader* loader() {
        auto* l = new CloseModalDlgLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return CloseModalDlg::create(); }
};

}  // namespace N_UI
