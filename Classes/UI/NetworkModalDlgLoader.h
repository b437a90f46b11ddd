#pragma once
// The layout root "ModalDlg" made as an N_UI::NetworkModalDlg.
#include "UI/NetworkModalDlg.h"
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

class NetworkModalDlgLoader : public engine::LayoutLayerLoader {
public:
    static NetworkModalDlgLoader* loader() {
        auto* l = new NetworkModalDlgLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return NetworkModalDlg::create(); }
};

}  // namespace N_UI
