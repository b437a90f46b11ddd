// The request road of a screen: loading layer, delayed delivery, refusals, the failure record,
// retries with the original parameters, the reset to the title.
#include "Classes/UI/layers/LayersFixture.h"

#include "UI/ModalLayer.h"
#include "StartScene.h"
#include "app/GameApp.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/HostLoop.h"
#include "engine/device/JsonReader.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBMFont.h"
#include "model/Player.h"
#include "services/HttpManager.h"
#include "webview/PageView.h"
#include "webview/PageViewDelegate.h"

using namespace layerstest;
using standin::ScriptedAnswer;

namespace {

engine::SEL_CallFuncO completionOf() {
    return static_cast<engine::SEL_CallFuncO>(&N_UI::NetworkLayer::onNetworkLayerCompleted);
}

std::string textAt(const engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return s ? s->str() : "<absent>";
}

// A reply as the session's worker delivers it: inside the next frame, before its updates.
void arriveInNextFrame(std::function<void()> arrival) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(arrival));
}

class Counter : public engine::Object {
public:
    void touched() { ++calls; }
    int calls = 0;
};

struct Placement {
    const char* what;
    bool inHost;
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const Placement& c, std::ostream* os) { *os << c.what; }

}  // namespace

class LoadingPlacement : public LayersTest, public ::testing::WithParamInterface<Placement> {};

// One request end to end: the loading layer where the screen sits, then the reply two frames
// after it arrived, the loading layer closing in that same frame.
TEST_P(LoadingPlacement, GetDataShowsTheLoadingLayerAndDeliversTwoFramesAfterArrival) {
    startServer();
    m_server->script("unit/list", ScriptedAnswer::ok(R"({"units":["1","2"]})"));
    Screen* screen = keep(Screen::create());
    N_UI::BaseScene* host = nullptr;
    if (GetParam().inHost) host = hostWith(screen);
    else running()->addChild(screen);
    Controller* controller = keep(Controller::create());

    ASSERT_TRUE(screen->getData(controller, &Controller::fetch));
    ModalLayer* loading = screen->getLoadingLayer();
    ASSERT_NE(nullptr, loading);
    keep(loading);
    EXPECT_EQ(GetParam().inHost ? static_cast<engine::Node*>(host) : screen, loading->getParent());
    EXPECT_EQ(N_UI::NetworkLayer::kLoadingZOrder, loading->getZOrder());
    EXPECT_EQ(-138, loading->getTouchPriority());
    // A second start while it is up changes nothing.
    screen->startLoadingAnime(false);
    EXPECT_EQ(loading, screen->getLoadingLayer());
    EXPECT_EQ(1u, loading->getParent()->getChildrenCount() - (GetParam().inHost ? 1u : 0u));

    ASSERT_TRUE(stepUntil([&] { return !screen->arrivedAt.empty(); }));
    unsigned int arrived = screen->arrivedAt[0];
    EXPECT_TRUE(screen->deliveredAt.empty());
    step();
    EXPECT_TRUE(screen->deliveredAt.empty());
    EXPECT_TRUE(screen->getLoading());
    step();
    ASSERT_EQ(1u, screen->deliveredAt.size());
    EXPECT_EQ(arrived + 2, screen->deliveredAt[0]);
    EXPECT_FALSE(screen->getLoading());
    EXPECT_EQ(nullptr, loading->getParent());
    ASSERT_EQ(1u, screen->replies.size());
    auto* result = dynamic_cast<engine::Dictionary*>(screen->replies[0]);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("TEST_1", textAt(result, "tag"));
    ASSERT_NE(nullptr, dynamic_cast<engine::Dictionary*>(result->objectForKey("data")));
    // Delivered and drained: the screen's reference is the only one left.
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(1u, result->retainCount());
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingPlacement,
                         ::testing::Values(Placement{"in the host scene's layer area", true},
                                           Placement{"anywhere else", false}),
                         [](const auto& info) { return info.param.inHost ? "InHost" : "Elsewhere"; });

TEST_F(LayersTest, LoadingLayerCarriesTheAnimationAndABlinkingCaption) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Point centre(win.width / 2, win.height / 2);
    for (bool half : {false, true}) {
        SCOPED_TRACE(half ? "half scale" : "full scale");
        Screen* screen = keep(Screen::create());
        screen->setTouchMode(engine::kTouchesOneByOne);
        screen->setTouchEnabled(true);
        running()->addChild(screen);
        screen->startLoadingAnime(half);
        ModalLayer* loading = keep(screen->getLoadingLayer());
        engine::Node* anim = loading->getChildByTag(N_UI::NetworkLayer::kLoadingAnimTag);
        ASSERT_NE(nullptr, anim);
        EXPECT_EQ(centre, anim->getPosition());
        auto* caption = dynamic_cast<engine::LabelBMFont*>(loading->getChildByTag(N_UI::NetworkLayer::kLoadingCaptionTag));
        ASSERT_NE(nullptr, caption);
        EXPECT_STREQ("Loading", caption->getString());
        EXPECT_EQ(0u, caption->missingCharacters());
        EXPECT_FLOAT_EQ(half ? 0.25f : 0.5f, caption->getScale());
        EXPECT_EQ(engine::Point(0.5f, 0.5f), caption->getAnchorPoint());
        EXPECT_EQ(engine::Point(centre.x, centre.y - 50), caption->getPosition());
        // Out over 0.5 s, in over 0.5 s, again and again.
        step(15);
        EXPECT_NEAR(128, caption->getOpacity(), 20);
        step(15);
        EXPECT_LE(caption->getOpacity(), 10);
        step(30);
        EXPECT_GE(caption->getOpacity(), 245);
        step(15);
        EXPECT_NEAR(128, caption->getOpacity(), 20);

        // "Touch to continue": the caption and the animation hidden, a touch calls back once.
        screen->setLoadingAnimeVisible(false);
        EXPECT_FALSE(anim->isVisible());
        EXPECT_FALSE(caption->isVisible());
        Counter* counter = keep(new Counter());
        counter->release();
        screen->setTouchCallback(callfunc_selector(Counter::touched), counter);
        engine::HostLoop loop;
        loop.tap(centre);
        loop.tap(centre);
        EXPECT_EQ(1, counter->calls);
        EXPECT_EQ(0, screen->touches);  // the loading layer swallowed them
        screen->endLoadingAnime();
        EXPECT_FALSE(screen->getLoading());
        EXPECT_EQ(nullptr, loading->getParent());
        screen->endLoadingAnime();  // nothing up: nothing happens
        screen->removeFromParent();
    }
}

TEST_F(LayersTest, ARefusedRequestLeavesNoLoadingLayer) {
    Screen* screen = keep(Screen::create());
    running()->addChild(screen);
    Controller* controller = keep(Controller::create());
    EXPECT_FALSE(screen->getData(controller, &Controller::refuse));
    EXPECT_FALSE(screen->getLoading());
    EXPECT_EQ(nullptr, screen->getLoadingLayer());
    EXPECT_EQ(0u, screen->getChildrenCount());
    step(3);
    EXPECT_TRUE(screen->deliveredAt.empty());
}

// Replies that arrive before the earlier ones were delivered: all delivered, in order, each two
// frames after its own arrival; the slow variant half a second and a frame later.
TEST_F(LayersTest, RepliesArrivingTogetherAreQueuedAndDeliveredInOrder) {
    Screen* screen = keep(Screen::create());
    running()->addChild(screen);
    screen->startLoadingAnime(false);
    std::vector<engine::Dictionary*> sent;
    for (int i = 0; i < 3; ++i) {
        engine::Dictionary* reply = engine::Dictionary::create();
        reply->setObject(engine::String::create(std::to_string(i)), "tag");
        reply->retain();
        sent.push_back(reply);
    }
    arriveInNextFrame([&] { screen->onNetworkLayerCompleted(sent[0]); });
    step();
    arriveInNextFrame([&] { screen->onNetworkLayerCompleted(sent[1]); });
    arriveInNextFrame([&] { screen->onNetworkLayerCompleted2(sent[2]); });
    step();
    ASSERT_EQ(3u, screen->arrivedAt.size());
    EXPECT_EQ(3u, screen->pendingReplyCount());
    step();
    ASSERT_EQ(1u, screen->deliveredAt.size());
    EXPECT_FALSE(screen->getLoading());  // the first delivery closes it
    step(40);
    ASSERT_EQ(3u, screen->deliveredAt.size());
    EXPECT_EQ(screen->arrivedAt[0] + 2, screen->deliveredAt[0]);
    EXPECT_EQ(screen->arrivedAt[1] + 2, screen->deliveredAt[1]);
    EXPECT_EQ(screen->arrivedAt[2] + 31, screen->deliveredAt[2]);
    EXPECT_EQ(0u, screen->pendingReplyCount());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i], screen->replies[i]);
        EXPECT_EQ(2u, sent[i]->retainCount());  // ours and the screen's: nothing leaked
        sent[i]->release();
    }
}

TEST_F(LayersTest, RepliesStillWaitingAreReleasedWithTheScreen) {
    Screen* screen = Screen::create();
    screen->retain();
    running()->addChild(screen);
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->retain();
    screen->onNetworkLayerCompleted(reply);
    EXPECT_EQ(3u, reply->retainCount());
    screen->removeFromParent();
    screen->release();
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(1u, reply->retainCount());
    reply->release();
}

// Non-dictionary replies, no reply at all and replies to the application object come at once.
TEST_F(LayersTest, SomeRepliesAreDeliveredAtOnce) {
    Screen* screen = keep(Screen::create());
    running()->addChild(screen);

    screen->startLoadingAnime(false);
    screen->onNetworkLayerCompleted(engine::String::create("not a dictionary"));
    screen->onNetworkLayerCompleted(nullptr);
    EXPECT_EQ((std::vector<std::string>{"other", "null"}), screen->kinds);
    EXPECT_FALSE(screen->getLoading());

    // The slow variant delivers at once too, but leaves the loading layer up.
    screen->startLoadingAnime(false);
    screen->onNetworkLayerCompleted2(engine::String::create("x"));
    EXPECT_EQ(3u, screen->kinds.size());
    EXPECT_TRUE(screen->getLoading());

    // Without the auto-close flag a delivery leaves it up as well.
    screen->setAutoLoadingClosesFlag(false);
    screen->onNetworkLayerCompleted(engine::String::create("y"));
    EXPECT_TRUE(screen->getLoading());
    screen->endLoadingAnime();

    GameApp* app = GameApp::getInstance();
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->retain();
    app->startLoadingAnime(false);
    app->onNetworkLayerCompleted(reply);
    EXPECT_EQ(0u, app->pendingReplyCount());
    EXPECT_FALSE(app->getLoading());
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(1u, reply->retainCount());  // delivered and released by the base hook
    reply->release();
    GameApp::destroyInstance();
}

struct RetryCase {
    const char* name;
    const char* tag;
    const char* func;
    const char* path;
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class FailedRequest : public LayersTest, public ::testing::WithParamInterface<RetryCase> {};

// A request of which the screen is the session's target fails: the loading layer closes, the
// failure is recorded, and the retry sends the very parameters of the first send, on its road.
TEST_P(FailedRequest, IsRecordedAndSentAgainWithItsParameters) {
    const RetryCase& c = GetParam();
    startServer();
    m_server->setStandingAnswer(c.func, ScriptedAnswer::ok());  // the retry is answered OK
    m_server->script(c.func, ScriptedAnswer::http(500));
    Screen* screen = keep(Screen::create());
    hostWith(screen);
    Controller* controller = keep(Controller::create(c.tag));
    controller->func = c.func;

    ASSERT_TRUE(screen->putData(controller, &Controller::direct, params({{"unit_id", "42"}, {"price", "300"}})));
    EXPECT_TRUE(screen->getLoading());
    ASSERT_TRUE(stepUntil([&] { return screen->getErrorTag() == c.tag; }));
    EXPECT_FALSE(screen->getLoading());
    EXPECT_EQ(screen, screen->getErrorTarget());
    EXPECT_EQ(completionOf(), screen->getErrorCallback());
    EXPECT_TRUE(screen->deliveredAt.empty());
    // What the controller does with its own dictionary afterwards does not reach the retry.
    auto* own = dynamic_cast<engine::Dictionary*>(controller->getRequest()->objectForKey("params"));
    ASSERT_NE(nullptr, own);
    own->setObject(engine::String::create("99"), "unit_id");
    ASSERT_NE(nullptr, screen->getRetryParams());
    EXPECT_EQ(c.func, textAt(screen->getRetryParams(), "func"));

    ASSERT_EQ(1u, requestsTo(c.path).size());
    screen->errorCallback(1);
    ASSERT_TRUE(stepUntil([&] { return !screen->kinds.empty(); }));
    // The answer record is no dictionary: delivered at once.
    EXPECT_EQ("answer", screen->kinds[0]);
    EXPECT_EQ(screen->arrivedAt[0], screen->deliveredAt[0]);

    auto sent = requestsTo(c.path);
    ASSERT_EQ(2u, sent.size());
    for (const auto& request : sent) {
        engine::JsonNode* json = engine::JsonReader::parse(request.json);
        ASSERT_NE(nullptr, json) << request.json;
        EXPECT_STREQ(c.func, json->memberString("func", ""));
        engine::JsonNode* p = json->member("params");
        ASSERT_NE(nullptr, p);
        EXPECT_STREQ("42", p->memberString("unit_id", ""));
        EXPECT_STREQ("300", p->memberString("price", ""));
        engine::JsonReader::dispose(json);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FailedRequest,
    ::testing::Values(RetryCase{"Normal", "DIRECT_1", "unit/sale", "/app"},
                      RetryCase{"Multi", "MULTI_DIRECT_1", "shop/buy", "/app/multi/shop/buy"}),
    [](const auto& info) { return info.param.name; });

struct ResetCase {
    int button;
    bool host;
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const ResetCase& c, std::ostream* os) { *os << "button " << c.button << (c.host ? " with" : " without") << " a host scene"; }

class Reset : public LayersTest, public ::testing::WithParamInterface<ResetCase> {};

// Cancel and any button but retry go back to the title with the player profile dropped, with
// or without a host scene; the process goes on.
TEST_P(Reset, ReturnsToTheTitle) {
    Screen* screen = keep(Screen::create());
    if (GetParam().host) hostWith(screen);
    else running()->addChild(screen);
    Player::setup();
    screen->errorCallback(GetParam().button);
    EXPECT_EQ(nullptr, Player::get());
    EXPECT_EQ(nullptr, screen->getRetryParams());
    engine::Scene* next = nextScene();
    ASSERT_NE(nullptr, next);
    ASSERT_EQ(1u, next->getChildrenCount());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::StartScene*>(next->getChildren()->objectAtIndex(0)));
}

INSTANTIATE_TEST_SUITE_P(Buttons, Reset,
                         ::testing::Values(ResetCase{0, true}, ResetCase{2, true}, ResetCase{0, false},
                                           ResetCase{2, false}),
                         [](const auto& info) {
                             return "Button" + std::to_string(info.param.button) +
                                    (info.param.host ? "WithHost" : "WithoutHost");
                         });

TEST_F(LayersTest, BadFailureInputIsLoggedAndChangesNothing) {
    Screen* screen = keep(Screen::create());
    running()->addChild(screen);
    screen->onNetworkLayerError(engine::String::create("no answer record"));
    EXPECT_TRUE(logged("a failure without its answer record"));
    EXPECT_EQ(nullptr, screen->getErrorTarget());
    EXPECT_EQ("", screen->getErrorTag());
    // Retry with nothing failed: nothing is sent, nothing breaks.
    screen->errorCallback(1);
    EXPECT_TRUE(logged("no failed request to send again"));
    EXPECT_EQ(nullptr, nextScene());
}

TEST_F(LayersTest, APageMessageClosesThePageView) {
    Screen* screen = keep(Screen::create());
    webview::PageView* view = keep(webview::PageView::create());
    webview::PageViewDelegate::setReceiver(screen);
    EXPECT_TRUE(view->postMessage("cocos2dx://closeDlg"));
    EXPECT_TRUE(view->isDestroyed());
    webview::PageViewDelegate::setReceiver(nullptr);
}
