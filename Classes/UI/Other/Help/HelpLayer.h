#pragma once
// The help's first level: one button per help category, in numeric category order; a category
// replaces this screen by its titles, so moving between the levels never deepens the stack.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
}

namespace N_UI {

class ItemScrollView;

class HelpLayer : public AnimDataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 36;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Help/UI_HelpLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static HelpLayer* create();
    ~HelpLayer() override;
    bool init() override;
    void onEnter() override;

    // A new array of the "m_help_title" rows (empty when none); the caller releases it.
    engine::Array* getCateList();
    void itemPressed(int index);
    void btnPressed(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::Array* getList() const { return m_list; }

private:
    void openCategory(int categoryId);

    ItemScrollView* m_scrollView = nullptr;
    engine::Array* m_list = nullptr;
};

class HelpLayerLoader : public LayerLoaderOf<HelpLayerLoader, HelpLayer> {};

}  // namespace N_UI
