/*
 * Checks how a PageView keeps its native view in step with its node, and how page messages reach
 * the one receiver that PageViewDelegate holds for all views. The tests drive nodes in a running
 * scene and read back what the view recorded, such as placements, loaded addresses and the count
 * of live native views. A receiver made here stores what it hears. The creation switch, the
 * receiver and the count are static, so each test resets them or measures from a baseline.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/String.h"
#include "platform/engine/scene/SceneFixture.h"
#include "webview/PageView.h"
#include "webview/PageViewDelegate.h"

using engine::Point;
using engine::Rect;
using engine::Size;
using webview::PageView;
using webview::PageViewDelegate;

namespace {

// A receiver that keeps each message next to its view: messages[i] came from views[i]. With closes
// set, it also takes the view off its parent while the message is still being delivered.
class Screen : public PageViewDelegate {
public:
    void callbackFromJS(PageView* view, engine::String* message) override {
        // A null message is stored as "(null)", since building a std::string from a null pointer
        // is undefined; an empty message stays "" and can be told apart.
        messages.push_back(message ? message->getCString() : "(null)");
        views.push_back(view);
        if (closes) view->removeFromParent();
    }
    std::vector<std::string> messages;
    std::vector<PageView*> views;
    bool closes = false;
};

class PageViewTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene = runScene();
        // Taken before the test makes its own views; later counts are compared with this, not with
        // 0.
        live = PageView::liveNativeViews();
    }
    void TearDown() override {
        // Both settings are static and would carry over into the next test, even after a failed
        // assertion, if they were not put back here.
        PageView::setCreationFails(false);
        PageViewDelegate::setReceiver(nullptr);
        SceneFixture::TearDown();
    }
    engine::Scene* scene = nullptr;
    int live = 0;
};

TEST_F(PageViewTest, TheNativeViewIsPlacedOverTheWorldRectangleWhenSized) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(Point(40, 30));
    holder->setScale(2);
    scene->addChild(holder);
    PageView* page = PageView::create();
    page->setPosition(Point(50, 25));  // its centre, in the holder
    holder->addChild(page);
    EXPECT_EQ(Point(0.5f, 0.5f), page->getAnchorPoint());
    page->setContentSize(Size(60, 20));
    // Holder space (20, 15)-(80, 35), doubled and moved by (40, 30).
    EXPECT_EQ(Rect(80, 60, 120, 40), page->getNativeRect());
    // The earlier setPosition and addChild do not count as placements: only the sizing has placed
    // the view.
    EXPECT_EQ(1, page->placements());
}

TEST_F(PageViewTest, LoadsAndVisibilityAreRecorded) {
    PageView* page = PageView::create();
    scene->addChild(page);
    page->loadURL("https://example.test/whatsnew/index");
    page->loadURL("https://example.test/static/terms");
    EXPECT_EQ("https://example.test/static/terms", page->getURL());
    EXPECT_EQ(2u, page->loadedURLs().size());
    EXPECT_TRUE(page->isNativeVisible());
    page->setVisible(false);
    EXPECT_FALSE(page->isNativeVisible());
    EXPECT_FALSE(page->isVisible());
    page->setVisible(true);
    EXPECT_TRUE(page->isNativeVisible());
}

TEST_F(PageViewTest, WithoutANativeViewEveryPageOperationIsANoOp) {
    PageView::setCreationFails(true);
    PageView* page = PageView::create();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->hasNativeView());
    Screen screen;
    PageViewDelegate::setReceiver(&screen);
    scene->addChild(page);
    page->loadURL("https://example.test/");
    page->setContentSize(Size(100, 100));
    page->setVisible(true);
    EXPECT_TRUE(page->getURL().empty());
    EXPECT_EQ(Rect(), page->getNativeRect());
    EXPECT_EQ(0, page->placements());
    EXPECT_FALSE(page->isNativeVisible());
    EXPECT_FALSE(page->postMessage("cocos2dx://closeDlg"));
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(live, PageView::liveNativeViews());
    page->removeFromParent();  // goes like any node
}

TEST_F(PageViewTest, OneReceiverForAllViewsTheLastOneWins) {
    PageView* a = PageView::create();
    PageView* b = PageView::create();
    scene->addChild(a);
    scene->addChild(b);
    Screen first, second;
    EXPECT_FALSE(a->postMessage("no one listens"));
    PageViewDelegate::setReceiver(&first);
    PageViewDelegate::setReceiver(&second);
    // Messages reach the receiver as they are; which forms mean something is the receiver's business.
    const std::vector<std::string> sent = {"cocos2dx://sendUrl;https://x.test/a;b", "", "CoCoS2dx://closedlg",
                                           "\xff\xfe not text"};
    for (const std::string& m : sent) EXPECT_TRUE(b->postMessage(m));
    EXPECT_TRUE(a->postMessage("cocos2dx://func;2"));
    EXPECT_TRUE(first.messages.empty());
    // Four messages from b, then one from a: indexes 0 to 3, then 4. The assertion stops the test
    // before a missing index is read.
    ASSERT_EQ(5u, second.messages.size());
    EXPECT_EQ(sent[0], second.messages[0]);
    EXPECT_EQ(sent[3], second.messages[3]);
    EXPECT_EQ(b, second.views[0]);
    EXPECT_EQ(a, second.views[4]);
}

TEST_F(PageViewTest, AReceiverThatGoesAwayIsForgotten) {
    PageView* page = PageView::create();
    scene->addChild(page);
    {
        Screen gone;
        PageViewDelegate::setReceiver(&gone);
    }
    // Nobody cleared the receiver by hand; the end of its life at the closing brace has to do it,
    // or the delegate would keep a dangling pointer.
    EXPECT_EQ(nullptr, PageViewDelegate::getReceiver());
    EXPECT_FALSE(page->postMessage("cocos2dx://closeDlg"));
}

TEST_F(PageViewTest, TheNativeViewGoesWithTheNodeEvenWhenTheReceiverDropsItMidMessage) {
    Screen screen;
    screen.closes = true;
    PageViewDelegate::setReceiver(&screen);
    PageView* page = PageView::create();
    scene->addChild(page);
    EXPECT_EQ(live + 1, PageView::liveNativeViews());
    EXPECT_TRUE(page->postMessage("cocos2dx://closeDlg"));
    EXPECT_EQ(0u, scene->getChildrenCount());
    frames(1);  // the pool lets it go
    EXPECT_EQ(live, PageView::liveNativeViews());

    PageView* closed = PageView::create();
    scene->addChild(closed);
    // No frame runs after destroy(), so the native view must go at once, while the node itself
    // still answers calls.
    closed->destroy();
    EXPECT_TRUE(closed->isDestroyed());
    EXPECT_FALSE(closed->postMessage("x"));
    closed->loadURL("https://example.test/");
    EXPECT_TRUE(closed->loadedURLs().empty());
    EXPECT_EQ(live, PageView::liveNativeViews());
}

TEST_F(PageViewTest, AMessageFromThePagesThreadArrivesOnTheMainThreadIfTheViewStillLives) {
    Screen screen;
    PageViewDelegate::setReceiver(&screen);
    PageView* kept = PageView::create();
    PageView* closed = PageView::create();
    scene->addChild(kept);
    scene->addChild(closed);
    std::thread page([&] {
        kept->postMessageFromPage("cocos2dx://func;3");
        closed->postMessageFromPage("cocos2dx://closeDlg");
    });
    // Both posts are done once join() returns, so an empty list below means that delivery waits
    // for a frame, not that the thread was late.
    page.join();
    EXPECT_TRUE(screen.messages.empty());
    closed->destroy();  // closed before the message came round
    frames(1);
    EXPECT_EQ(std::vector<std::string>{"cocos2dx://func;3"}, screen.messages);
    EXPECT_EQ(kept, screen.views[0]);
}

}  // namespace
