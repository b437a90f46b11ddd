#pragma once
// Builds N_UI::BatchNode for the layout class "BatchNode".
#include "engine/layout/LayoutNodeLoader.h"

namespace N_UI {

class BatchNodeLoader : public engine::LayoutNodeLoader {
public:
    static BatchNodeLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace N_UI
