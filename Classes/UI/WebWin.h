#pragma once
// The in-game web window: a frame with a title, a close button and one web view. Pages shown in
// it command the game through short messages: open a link outside the app, close the window, or
// jump to one of the game's screens.
#include <string>

#include "UI/Layer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "webview/PageViewDelegate.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

namespace N_UI {

class WebView;

class WebWin : public Layer,
               public webview::PageViewDelegate,
               public engine::LayoutMemberVariableAssigner,
               public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/UI_WebWin";
    // The page-view band: the web view keeps this much off the frame's edges.
    static constexpr float kSideMargin = 20;
    static constexpr float kBottomMargin = 4;

    WebWin() = default;
    ~WebWin() override;
    static WebWin* create();
    bool init() override;

    // 1 shows the title label; any other type leaves it as the layout has it.
    void initialize(int type);
    // Loaded once the window's entrance has finished.
    void setUrl(const char* url);
    // Loaded at once; null is ignored.
    void loadUrl(const char* url);
    void setTitle(const char* text);
    // Called with the window itself when the close button or a page closes it.
    void setCloseCallback(engine::SEL_CallFuncO selector, engine::Object* target);
    void setTouchPriority(int priority) override;
    // 20 points lower on the tall screen; the parts follow once the web view is bound.
    void setContentSize(const engine::Size& size) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void callbackFromJS(webview::PageView* view, engine::String* message) override;
    void closePressed(engine::Object* sender, unsigned int event);
    virtual void pressed(int tag);
    void commandOpenUrl(const std::string& url);
    void commandClose();
    void commandFunction(const std::string& number);
    void updateParts();

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    WebView* getWebView() const { return m_webView; }
    engine::Layer* getCloseButton() const { return m_closeBtn; }
    engine::LabelTTF* getTitleLabel() const { return m_title; }
    bool isPartsLaidOut() const { return m_laidOut; }
    const std::string& getPendingUrl() const { return m_pendingUrl; }

private:
    WebView* m_webView = nullptr;
    engine::Layer* m_closeBtn = nullptr;
    engine::LabelTTF* m_title = nullptr;
    engine::Scale9Sprite* m_frame = nullptr;
    bool m_laidOut = false;
    engine::Object* m_closeTarget = nullptr;
    engine::SEL_CallFuncO m_closeSelector = nullptr;
    std::string m_pendingUrl;
};

class WebWinLoader : public LayerLoaderOf<WebWinLoader, WebWin> {};

}  // namespace N_UI
