#pragma once
// The help's second level: the titles of one category under its name. A title opens its page as
// a panel over the list; while it is open the list, the screen, the back button and the footer
// take no touches, and the back key closes the page.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace N_UI {

class HelpDitaileLayer;
class ItemScrollView;

class HelpCategryLayer : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 37;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Help/UI_HelpCategryLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static HelpCategryLayer* create();
    ~HelpCategryLayer() override;
    bool init() override;
    void initialize(int categoryId) override { m_categoryId = categoryId; }
    void onEnter() override;

    // A new array of the category's entries (empty when none); the caller releases it.
    engine::Array* getHelpCateList();
    // The category's name row (autoreleased; empty when none).
    engine::Dictionary* getHelpCateName();
    void itemPressed(int index);
    void dlgClosed();
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void keyBackClickedView() override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    int getCategoryId() const { return m_categoryId; }
    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getGenreName() const { return m_genreName; }
    engine::Node* getReturnBtn() const { return m_return; }
    engine::Node* getShield() const { return m_shield; }
    HelpDitaileLayer* getOpenPage() const { return m_page; }
    engine::Array* getList() const { return m_list; }

private:
    void lock(bool locked);

    int m_categoryId = 0;
    engine::Array* m_list = nullptr;
    HelpDitaileLayer* m_page = nullptr;  // not owned: the page removes itself
    ItemScrollView* m_scrollView = nullptr;
    engine::Node* m_genreName = nullptr;
    engine::Node* m_return = nullptr;
    engine::Node* m_shield = nullptr;
    engine::Node* m_titleBar = nullptr;
};

class HelpCategryLayerLoader : public LayerLoaderOf<HelpCategryLayerLoader, HelpCategryLayer> {};

}  // namespace N_UI
