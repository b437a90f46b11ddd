#pragma once
// The options frame: background and the scroll view whose content (OptionView) holds the two
// volume sliders and the six switches.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ScrollView;
}

namespace N_UI {

class OptionView;

class Option : public AnimDataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 43;
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_Option";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static Option* create();
    ~Option() override;
    bool init() override;
    void onEnter() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    OptionView* getView() const;

private:
    engine::ScrollView* m_scrollView = nullptr;
};

class OptionLoader : public LayerLoaderOf<OptionLoader, Option> {};

}  // namespace N_UI
