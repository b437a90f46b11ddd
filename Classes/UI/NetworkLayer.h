#pragma once
// The layer through which a screen talks to the server: a request goes through a feature
// controller with this layer as its listener, a loading layer blocks the screen meanwhile, and
// the reply reaches the screen's onControllerCompleted two frames after it arrived.
//
// Reply ownership: the layer takes its own reference of every reply when it arrives; that
// reference is handed to onControllerCompleted, whose receiver owns it (the base releases it).
// Replies that arrive while earlier ones wait are queued and delivered in arrival order.
//
// A failed request of which this layer was the session's target is recorded (target, completion,
// tag) together with a copy of the parameters the request went out with, so that errorCallback(1)
// sends the same request again.
#include <deque>
#include <map>
#include <string>

#include "UI/Layer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selector.h"
#include "services/CacheManagerDelegateProtocol.h"
#include "services/ControllerBase.h"
#include "webview/PageViewDelegate.h"

class HttpManagerResponse;
class ModalLayer;

namespace N_UI {

class NetworkLayer : public Layer, public CacheManagerDelegateProtocol, public webview::PageViewDelegate {
public:
    static constexpr int kLoadingZOrder = 2480;
    // Tags of the loading layer's children.
    static constexpr int kLoadingAnimTag = 1;
    static constexpr int kLoadingCaptionTag = 2;
    static constexpr const char* kLoadingFont = "dmg_numbers.fnt";

    NetworkLayer() = default;
    ~NetworkLayer() override;

    // Shows the loading layer and asks the controller; false (loading layer gone again) when the
    // controller refused, and then no reply will come.
    template <class T, class R>
    bool getData(T* controller, bool (R::*operation)(engine::Object*, engine::SEL_CallFuncO)) {
        startLoadingAnime(false);
        bool sent = controller && operation && (controller->*operation)(this, completion());
        return requestMade(controller, sent);
    }
    template <class T, class R, class A, class B>
    bool putData(T* controller, bool (R::*operation)(engine::Object*, engine::SEL_CallFuncO, A), B argument) {
        startLoadingAnime(false);
        bool sent = controller && operation && (controller->*operation)(this, completion(), argument);
        return requestMade(controller, sent);
    }

    // A second start while the loading layer is up changes nothing.
    virtual void startLoadingAnime(bool halfScale);
    virtual void endLoadingAnime();
    // The loading layer must be up.
    virtual void addLoadingAnimeLayer(engine::Node* node);
    // The completion handed to controllers: a dictionary is delivered two frames later;
    // anything else (or any reply to the application object) at once.
    virtual void onNetworkLayerCompleted(engine::Object* reply);
    // The same, the first step 0.5 s later; the immediate case leaves the loading layer up.
    virtual void onNetworkLayerCompleted2(engine::Object* reply);
    // The session's failure delivery: closes the loading layer, then onControllerError.
    virtual void onNetworkLayerError(engine::Object* response);
    // The screen's hook; the receiver owns the reply's reference (the base releases it).
    virtual void onControllerCompleted(engine::Object* reply);
    // Records the failed request from the session's answer record (which the session owns).
    virtual void onControllerError(engine::Object* response);
    // Buttons of a network error dialog: 1 sends the failed request again, any other resets.
    virtual void errorCallback(int button);
    // Back to the title scene, with the player profile dropped.
    virtual void resetCallback(int button);
    virtual bool getLoading() const { return m_loading; }
    virtual void setLoading(bool loading) { m_loading = loading; }
    virtual bool getAutoLoadingClosesFlag() const { return m_autoLoadingCloses; }
    virtual void setAutoLoadingClosesFlag(bool flag) { m_autoLoadingCloses = flag; }
    // A page's message: closes the page view that sent it.
    void callbackFromJS(webview::PageView* view, engine::String* message) override;

    void isTouchLayerEnable(bool enable) { m_touchLayer = enable; }
    bool getTouchLayerEnable() const { return m_touchLayer; }
    // A touch that ends on the loading layer calls member on target once (loading layer up).
    void setTouchCallback(engine::SEL_CallFunc member, engine::Object* target);
    // Shows or hides the caption and the animation of the loading layer.
    void setLoadingAnimeVisible(bool visible);
    void onDelayCompleted(float dt);
    void onDelayCompleted2(float dt);

    // The loading layer while it is up, else null.
    ModalLayer* getLoadingLayer() const { return m_loading ? m_loadingLayer : nullptr; }
    size_t pendingReplyCount() const { return m_pendingReplies.size(); }
    engine::Object* getErrorTarget() const { return m_errorTarget; }
    engine::SEL_CallFuncO getErrorCallback() const { return m_errorCallback; }
    const std::string& getErrorTag() const { return m_errorTag; }
    engine::Dictionary* getRetryParams() const { return m_retryParams; }

protected:
    // True for the application object, whose replies are never delayed.
    virtual bool isApplicationObject() const { return false; }
    static engine::SEL_CallFuncO completion() {
        return static_cast<engine::SEL_CallFuncO>(&NetworkLayer::onNetworkLayerCompleted);
    }

private:
    struct Pending {
        engine::Object* reply;  // the layer's reference
        bool slow;              // the 0.5 s variant
        int stage;              // 0 waiting for the first step, 1 for the second
        unsigned int frame;     // the frame in which it entered its stage
        float waited;           // time counted by the first step (slow replies)
    };

    bool requestMade(ControllerBase* controller, bool sent);
    void queueReply(engine::Object* reply, bool slow);
    void deliver(engine::Object* reply);
    void armFirstStep();

    bool m_loading = false;
    bool m_autoLoadingCloses = true;
    bool m_touchLayer = false;
    ModalLayer* m_loadingLayer = nullptr;  // retained while held
    // Retained unless it is this layer itself (that would keep the layer alive forever).
    engine::Object* m_errorTarget = nullptr;
    engine::SEL_CallFuncO m_errorCallback = nullptr;
    std::string m_errorTag;
    engine::Dictionary* m_retryParams = nullptr;
    // Copies of the parameters of the requests made through this layer, by request tag.
    std::map<std::string, engine::Dictionary*> m_sentParams;
    std::deque<Pending> m_pendingReplies;
};

}  // namespace N_UI
