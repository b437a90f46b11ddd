#pragma once
// The other menu's buttons (node tags 0 to 11): pages in the web window (one at a time), the
// support site in the browser, the title scene, and the screens of the menu's table. A press
// that became a scroll does nothing.
#include "UI/Layer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/ScrollViewDelegate.h"

namespace N_UI {

class WebWin;

class OtherView : public Layer, public engine::LayoutSelectorResolver, public engine::ScrollViewDelegate {
public:
    static constexpr int kButtons = 12;
    static constexpr int kWebWinPriority = -132;
    static constexpr int kWebWinZOrder = 11;
    // The screen each tag pushes (null: the tag has its own action or none), filled on first use.
    static const LoaderInfo* const* kLoaderInfoL();
    static const int kCCBInitType[kButtons];

    static OtherView* create();
    ~OtherView() override;
    void onEnter() override;
    void onExit() override;

    void btnPressed(engine::Object* sender, unsigned int event);
    void showWebViewDlg(const char* url, const char* title);
    void webWinClosed(engine::Object* window);
    void scrollViewDidScroll(engine::ScrollView*) override { m_scrolled = true; }
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    WebWin* getWebWin() const { return m_webWin; }
    bool isScrolled() const { return m_scrolled; }

private:
    void act(int tag);

    bool m_scrolled = false;
    WebWin* m_webWin = nullptr;  // retained while shown
};

class OtherViewLoader : public LayerLoaderOf<OtherViewLoader, OtherView> {};

}  // namespace N_UI
