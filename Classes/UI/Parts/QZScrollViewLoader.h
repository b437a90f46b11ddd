#pragma once
// Layouts name the elastic scroll view "QZScrollView".
#include "UI/Parts/QZScrollView.h"
#include "engine/layout/LayoutScrollViewLoader.h"

namespace N_UI {

class QZScrollViewLoader : public engine::LayoutScrollViewLoader {
public:
    static QZScrollViewLoader* loader() {
        auto* l = new QZScrollViewLoader();
        l->autorelease();
        return l;
    }

    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return QZScrollView::create(); }
};

}  // namespace N_UI
