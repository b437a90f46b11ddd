#pragma once
// Receiver of the messages a page sends to the native side.
namespace engine {
class String;
}

namespace webview {

class PageView;

class PageViewDelegate {
public:
    virtual ~PageViewDelegate() = default;
    virtual void callbackFromJS(PageView* view, engine::String* message) = 0;
};

}  // namespace webview
