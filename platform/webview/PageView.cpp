/*
 * Keeps the native side of a page view as flags, a rectangle and a list of loads, and routes page
 * messages to one shared receiver. init() registers the view under a fresh id and destroy()
 * removes it. A message from another thread carries only that id through the scheduler's queue, is
 * looked up again on the main thread and then takes the same path as postMessage().
 */
#include "webview/PageView.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "webview/PageViewDelegate.h"

namespace webview {

namespace {
bool s_creationFails = false;
int s_liveNative = 0;
PageViewDelegate* s_receiver = nullptr;

// Views with a native view, by id, for messages that cross threads.
std::mutex s_liveMutex;
std::map<unsigned long, PageView*> s_live;
unsigned long s_lastId = 0;

// The lock ends on return and the view is not retained, so the pointer is for immediate use on the
// main thread.
PageView* liveView(unsigned long id) {
    std::lock_guard<std::mutex> lock(s_liveMutex);
    auto it = s_live.find(id);
    return it == s_live.end() ? nullptr : it->second;
}
}  // namespace

PageViewDelegate::~PageViewDelegate() {
    // Clears the shared pointer only if it is this delegate, so destroying an old receiver leaves
    // its replacement in place.
    if (s_receiver == this) s_receiver = nullptr;
}

void PageViewDelegate::setReceiver(PageViewDelegate* receiver) { s_receiver = receiver; }
PageViewDelegate* PageViewDelegate::getReceiver() { return s_receiver; }

PageView* PageView::create() {
    auto* view = new PageView();
    view->init();
    view->autorelease();
    return view;
}

PageView::~PageView() { destroy(); }

bool PageView::init() {
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (!s_creationFails) {
        m_native = true;
        ++s_liveNative;
        std::lock_guard<std::mutex> lock(s_liveMutex);
        // Incremented before use, so the first id is 1 and 0 can mean no native view.
        m_nativeId = ++s_lastId;
        s_live[m_nativeId] = this;
    }
    return true;
}

void PageView::setCreationFails(bool fails) { s_creationFails = fails; }
int PageView::liveNativeViews() { return s_liveNative; }

void PageView::loadURL(const std::string& url) {
    if (!m_native) return;
    m_url = url;
    m_loads.push_back(url);
}

void PageView::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    m_nativeVisible = visible;
}

void PageView::setContentSize(const engine::Size& size) {
    engine::Node::setContentSize(size);
    updateRect();
}

void PageView::updateRect() {
    if (!m_native) return;
    // All four corners are needed because a rotated node's box is not spanned by two of them: a
    // 100 by 50 node turned a quarter gives a box 50 wide and 100 high.
    const engine::Point corners[4] = {
        convertToWorldSpace(engine::Point(0, 0)),
        convertToWorldSpace(engine::Point(m_contentSize.width, 0)),
        convertToWorldSpace(engine::Point(0, m_contentSize.height)),
        convertToWorldSpace(engine::Point(m_contentSize.width, m_contentSize.height)),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Point& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    m_nativeRect = engine::Rect(minX, minY, maxX - minX, maxY - minY);
    ++m_placements;
}

bool PageView::postMessage(const std::string& message) {
    if (!m_native || !s_receiver) return false;
    retain();  // the receiver may drop its reference to the view
    s_receiver->callbackFromJS(this, engine::String::create(message));
    release();
    return true;
}

void PageView::postMessageFromPage(const std::string& message) {
    unsigned long id;
    {
        std::lock_guard<std::mutex> lock(s_liveMutex);
        id = m_nativeId;
    }
    // Checked outside the lock, which is thus not held while the scheduler is called.
    if (id == 0) return;
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([id, message] {
        if (PageView* view = liveView(id)) view->postMessage(message);
    });
}

void PageView::destroy() {
    // Makes a repeated call harmless: the destructor calls destroy() again after an explicit one,
    // and the live count must drop once per native view.
    if (m_native) {
        --s_liveNative;
        std::lock_guard<std::mutex> lock(s_liveMutex);
        s_live.erase(m_nativeId);
        m_nativeId = 0;
    }
    m_native = false;
    m_destroyed = true;
}

}  // namespace webview
