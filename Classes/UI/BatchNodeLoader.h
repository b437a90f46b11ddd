#pragma once
// Builds N_UI::BatchNode for the layout class "BatchNode".
#include "UI/BatchNode.h"
#include "engine/layout/LayoutNodeLoader.h"

namespace N_UI {

class BatchNodeLoader : public engine::LayoutNodeLoader {
public:
    static BatchNodeLoader* loader() {
        auto* l = new BatchNodeLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return BatchNode::create(); }
};

}  // namespace N_UI
