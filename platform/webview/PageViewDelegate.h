#pragma once
// Receiver of the messages pages send to the game. The plug-in keeps one receiver for every page
// view: each screen that shows a page makes itself the receiver on its entrance, and the last one
// wins. A receiver that is destroyed while set stops being the receiver.
namespace engine {
class String;
}

namespace webview {

class PageView;

class PageViewDelegate {
public:
    virtual ~PageViewDelegate();
    virtual void callbackFromJS(PageView* view, engine::String* message) = 0;

    // Not owned; null for none.
    static void setReceiver(PageViewDelegate* receiver);
    static PageViewDelegate* getReceiver();
};

}  // namespace webview
