/*
 * Supplies a container layer and its loader to the layout system, with both selector lookups
 * answered by null. It does not derive from the member assigner, so there is no hook here for
 * named nodes.
 */
#pragma once
// A plain container node of the present box's layout.
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class PresentBoxView : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    static PresentBoxView* create() { return createNode<PresentBoxView>(); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
};

class PresentBoxViewLoader : public LayerLoaderOf<PresentBoxViewLoader, PresentBoxView> {};

}  // namespace N_UI
