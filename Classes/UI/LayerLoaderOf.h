#pragma once
// The engine's layer loader whose node factory is T::create(); Loader is the derived loader
// class, whose loader() this gives. Layouts name the class the loader is registered under.
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

template <typename T, typename Loader>
class LayerLoaderOf : public engine::LayoutLayerLoader {
public:
    static Loader* loader() {
        auto* l = new Loader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
};

}  // namespace N_UI
