#pragma once
// A layout loader whose node factory is T::create(); Self is the named loader class, so that
// Self::loader() gives that class (struct MyPageLoader : LayerLoaderOf<MyPageLoader, MyPage> {}).
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

template <class Self, class T, class Base = engine::LayoutLayerLoader>
class LayerLoaderOf : public Base {
public:
    static Self* loader() {
        auto* l = new Self();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
};

}  // namespace N_UI

namespace N_UI {

// A descriptor's loader function for loader class L.
template <class L>
engine::LayoutNodeLoader* loaderFunc() {
    return L::loader();
}

// T made and initialised, autoreleased; null when its init fails.
template <class T>
T* createNode() {
    auto* node = new T();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace N_UI
