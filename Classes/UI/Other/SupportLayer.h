/*
 * Declares a layer that is told its page type through initialize and acts on it in onEnter, so
 * initialize has to come before the layer enters the scene. The web view and title are bound from
 * the layout and released in the destructor.
 */
#pragma once
// One server page in an embedded web view under a title line, with back.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class WebView;

class SupportLayer : public AnimDataLayer,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutMemberVariableAssigner {
public:
    // Set on the layer in init, so a parent can find it by this tag.
    static constexpr int kNodeTag = 44;
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_SupportLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static SupportLayer* create();
    ~SupportLayer() override;
    bool init() override;
    // Only stores the type; a call after onEnter changes nothing until the next entry.
    void initialize(int type) override { m_type = type; }
    void onEnter() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    WebView* getWebView() const { return m_webView; }
    engine::Node* getTitle() const { return m_title; }

private:
    // Without a call to initialize, this default selects the credit page.
    int m_type = 0;
    WebView* m_webView = nullptr;
    engine::Node* m_title = nullptr;
};

class SupportLayerLoader : public LayerLoaderOf<SupportLayerLoader, SupportLayer> {};

}  // namespace N_UI
