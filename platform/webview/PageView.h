#pragma once
// The web-view plug-in's page-view node. It owns one native page view (headless: a record of what
// the page would show), created by init() when the plug-in can, destroyed with the node or by
// destroy(). Without a native view (creation failed, or destroyed) every page operation is a no-op.
//
// - The native view follows the node's visibility and is placed over the node's world rectangle
//   whenever the content size is set (and by updateRect()).
// - Page messages go to the plug-in's one receiver (PageViewDelegate::setReceiver), whichever view
//   sent them. postMessage() is the page's side on the main thread; postMessageFromPage() may be
//   called from any thread and delivers on the main thread at the next frame, when the view still
//   has its native view then.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace webview {

class PageView : public engine::Node {
public:
    static PageView* create();
    ~PageView() override;
    // Always succeeds; the native view may still be missing (hasNativeView()).
    bool init() override;

    void loadURL(const std::string& url);
    // The last address loaded ("" when none).
    const std::string& getURL() const { return m_url; }
    // Every address loaded, in order (tests).
    const std::vector<std::string>& loadedURLs() const { return m_loads; }

    void setVisible(bool visible) override;
    void setContentSize(const engine::Size& size) override;
    // Places the native view over the node's rectangle in world points.
    void updateRect();

    bool hasNativeView() const { return m_native; }
    // Whether the native view is shown (false without one).
    bool isNativeVisible() const { return m_native && m_nativeVisible; }
    // Where the native view lies, world points (empty without one).
    engine::Rect getNativeRect() const { return m_native ? m_nativeRect : engine::Rect(); }
    // How many times the native view was placed (tests).
    int placements() const { return m_placements; }

    // The page sends a message: handed to the receiver as it is. False when it went nowhere (no
    // native view, no receiver).
    bool postMessage(const std::string& message);
    void postMessageFromPage(const std::string& message);

    // Closes the native view; the node stays.
    void destroy();
    bool isDestroyed() const { return m_destroyed; }

    // Test switch: native views cannot be created while it is set.
    static void setCreationFails(bool fails);
    // Native views alive now (tests).
    static int liveNativeViews();

protected:
    PageView() = default;

private:
    unsigned long m_nativeId = 0;  // 0: none; never reused, so a late message finds no stranger
    bool m_native = false;
    bool m_destroyed = false;
    bool m_nativeVisible = true;
    engine::Rect m_nativeRect;
    int m_placements = 0;
    std::string m_url;
    std::vector<std::string> m_loads;
};

}  // namespace webview
