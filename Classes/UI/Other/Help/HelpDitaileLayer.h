#pragma once
// The help's third level: one entry's title and text in a scrolling panel; its close button
// calls the close callback first, then removes the panel.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Dictionary;
class ScrollView;
}  // namespace engine

namespace N_UI {

class HelpDitaileLayer : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/Help/UI_HelpDitaileLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static HelpDitaileLayer* create();
    ~HelpDitaileLayer() override;
    void initialize(int helpId) override { m_helpId = helpId; }
    void onEnter() override;

    void SetCallback(engine::SEL_CallFunc member, engine::Object* target);
    // The entry's row (autoreleased), null when there is none.
    engine::Dictionary* getHelpData();
    void btnPressed(engine::Object* sender, unsigned int event);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    int getHelpId() const { return m_helpId; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getItemName() const { return m_itemName; }

private:
    int m_helpId = 0;
    engine::SEL_CallFunc m_callback = nullptr;
    engine::Object* m_target = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_itemName = nullptr;
};

class HelpDitaileLayerLoader : public LayerLoaderOf<HelpDitaileLayerLoader, HelpDitaileLayer> {};

}  // namespace N_UI
