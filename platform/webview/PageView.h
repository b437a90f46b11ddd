#pragma once
// A native page view of the web-view plug-in. Headless: there is no page; the view only knows
// whether it has been closed and which address it was asked to load.
#include <string>

#include "engine/base/Object.h"

namespace webview {

class PageViewDelegate;

class PageView : public engine::Object {
public:
    static PageView* create();

    void setDelegate(PageViewDelegate* delegate) { m_delegate = delegate; }
    PageViewDelegate* getDelegate() const { return m_delegate; }
    void loadURL(const std::string& url) { m_url = url; }
    const std::string& getURL() const { return m_url; }

    // A page's message to the native side; goes to the delegate.
    void postMessage(const std::string& message);
    // Closes the native view; it shows nothing and sends nothing afterwards.
    void destroy();
    bool isDestroyed() const { return m_destroyed; }

private:
    PageView() = default;
    PageViewDelegate* m_delegate = nullptr;  // not owned
    std::string m_url;
    bool m_destroyed = false;
};

}  // namespace webview
