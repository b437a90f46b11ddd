#include "webview/PageView.h"

#include "engine/base/String.h"
#include "webview/PageViewDelegate.h"

namespace webview {

PageView* PageView::create() {
    auto* view = new PageView();
    view->autorelease();
    return view;
}

void PageView::postMessage(const std::string& message) {
    if (m_destroyed || !m_delegate) return;
    retain();  // the delegate may drop its reference to the view
    m_delegate->callbackFromJS(this, engine::String::create(message));
    release();
}

void PageView::destroy() {
    m_destroyed = true;
    m_delegate = nullptr;
}

}  // namespace webview
