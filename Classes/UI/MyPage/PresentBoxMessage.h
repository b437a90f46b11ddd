/*
 * Gives the layout loader a layer to create for the note: the loader class names the layer as its
 * template argument, and the layer's own overrides turn down every member and selector lookup. It
 * declares no data members, so nothing has to be released here.
 */
#pragma once
// The note under the present list; its whole content is its own layout.
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class PresentBoxMessage : public engine::Layer,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static PresentBoxMessage* create() { return createNode<PresentBoxMessage>(); }
    // False reports that no named node was taken.
    bool onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
};

class PresentBoxMessageLoader : public LayerLoaderOf<PresentBoxMessageLoader, PresentBoxMessage> {};

}  // namespace N_UI
