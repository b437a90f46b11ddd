/*
 * Carries a screen's requests and their replies, with a loading layer up in between. A request
 * that goes out leaves a copy of its parameters under its tag; its reply enters a queue that two
 * scheduled steps move along, frame by frame, to onControllerCompleted. A failure closes the
 * loading layer and records target, completion, tag and parameters, from which errorCallback can
 * send again. The m_loading flag decides whether the loading layer counts as up, and the reply
 * queue holds one reference for each waiting reply.
 */
#include "UI/NetworkLayer.h"

#include "UI/BaseScene.h"
#include "UI/LoadAnim.h"
#include "UI/ModalLayer.h"
#include "StartScene.h"
#include "UI/TouchPriority.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelBMFont.h"
#include "model/Player.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "webview/PageView.h"

namespace N_UI {

namespace {

const float kSlowDelay = 0.5f;
// Frame times are summed in floats: a hair of slack so that 30 frames of 1/60 s make 0.5 s.
const float kTimeSlack = 1e-4f;

engine::Object* deepCopy(engine::Object* object);

engine::Dictionary* copyDictionary(engine::Dictionary* source) {
    auto* copy = new engine::Dictionary();
    for (const auto& entry : *source) {
        engine::Object* value = deepCopy(entry.second);
        copy->setObject(value, entry.first);
        // A copied container has its creation reference to give back once the dictionary holds it.
        // A leaf comes back as the same pointer with no reference added, so releasing it would
        // take one that belongs to the source.
        if (value != entry.second) value->release();
    }
    return copy;
}

// Dictionaries and arrays are copied (a later send may add to them); leaves are shared. The
// result carries one reference for the caller.
engine::Object* deepCopy(engine::Object* object) {
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(object)) return copyDictionary(dictionary);
    if (auto* array = dynamic_cast<engine::Array*>(object)) {
        auto* copy = new engine::Array();
        for (unsigned int i = 0; i < array->count(); ++i) {
            engine::Object* value = deepCopy(array->objectAtIndex(i));
            copy->addObject(value);
            if (value != array->objectAtIndex(i)) value->release();
        }
        return copy;
    }
    return object;
}

engine::Point windowCentre() {
    engine::Size size = engine::Director::getInstance()->getWinSize();
    return engine::Point(size.width * 0.5f, size.height * 0.5f);
}

}  // namespace

NetworkLayer::~NetworkLayer() {
    // A reply still on its way for this screen must reach nobody.
    ControllerBase::forgetTarget(this);
    // A screen that goes while its request runs must not leave the screen under it blocked.
    if (m_loadingLayer) {
        // The loading layer may hang on the host scene instead of under this layer, so it does not
        // go away with the screen by itself.
        if (m_loading) m_loadingLayer->removeFromParentAndCleanup(true);
        m_loadingLayer->release();
    }
    for (Pending& p : m_pendingReplies) p.reply->release();
    // This layer is never retained as its own error target, so it must not be released as one
    // either.
    if (m_errorTarget && m_errorTarget != this) m_errorTarget->release();
    engine::safeRelease(m_retryParams);
    for (auto& kept : m_sentParams) kept.second->release();
}

// ---- requests ----------------------------------------------------------------------------------

bool NetworkLayer::requestMade(ControllerBase* controller, bool sent) {
    if (!sent) {
        // No reply will come to close the loading layer that getData or putData has just opened,
        // so it is closed here.
        endLoadingAnime();
        return false;
    }
    engine::Dictionary* params = controller->getRequest();
    const std::string& tag = controller->getTag();
    if (params && !tag.empty()) {
        // One slot per tag: a later request with the same tag replaces the earlier copy, so a
        // retry uses the latest parameters sent under that tag.
        engine::Dictionary*& slot = m_sentParams[tag];
        if (slot) slot->release();
        slot = copyDictionary(params);
    }
    return true;
}

// ---- loading layer -----------------------------------------------------------------------------

void NetworkLayer::startLoadingAnime(bool halfScale) {
    if (m_loading) return;
    m_loading = true;
    // A layer left over from a cleared flag stays where it is; this one is new.
    engine::safeRelease(m_loadingLayer);

    ModalLayer* layer = ModalLayer::create();
    layer->setBackScreen();
    BaseScene* host = BaseScene::get();
    engine::Node* parent = getParent();
    // When this layer's parent sits directly on the host scene, the loading layer goes on the
    // host, beside that parent. In any other arrangement it becomes a child of this layer.
    if (host && parent && parent->getParent() == host) host->addChild(layer, kLoadingZOrder);
    else addChild(layer, kLoadingZOrder);
    layer->retain();
    m_loadingLayer = layer;

    engine::Point centre = windowCentre();
    engine::Node* anim = halfScale ? LoadAnim::createHalfScale() : LoadAnim::create(LoadAnim::kZeus);
    if (anim) {
        anim->setPosition(centre);
        anim->setTag(kLoadingAnimTag);
        layer->addChild(anim);
    }

    engine::LabelBMFont* caption = engine::LabelBMFont::create("Loading", kLoadingFont);
    if (caption) {
        caption->setScale(halfScale ? 0.25f : 0.5f);
        caption->setAnchorPoint(engine::Point(0.5f, 0.5f));
        caption->setPosition(engine::Point(centre.x, centre.y - 50));
        // One fade out and in takes 0.5 s + 0.5 s, so the caption pulses once a second until its
        // layer goes.
        caption->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f), nullptr)));
        caption->setTag(kLoadingCaptionTag);
        layer->addChild(caption);
    } else {
        engine::log("NetworkLayer: no caption font %s", kLoadingFont);
    }

    layer->setTouchPriority(TouchPriority::kLoading);
}

void NetworkLayer::endLoadingAnime() {
    if (!m_loading) return;
    m_loading = false;
    if (!m_loadingLayer) return;
    ModalLayer* layer = m_loadingLayer;
    // Flag and pointer are cleared before the layer is removed, so a call made during the removal
    // returns at once; the local pointer keeps the reference until the release below.
    m_loadingLayer = nullptr;
    layer->setVisible(false);
    layer->removeFromParentAndCleanup(true);
    layer->release();
}

void NetworkLayer::addLoadingAnimeLayer(engine::Node* node) {
    if (ModalLayer* layer = getLoadingLayer()) {
        if (node) layer->addChild(node);
    } else {
        engine::log("NetworkLayer: addLoadingAnimeLayer without a loading layer");
    }
}

void NetworkLayer::setTouchCallback(engine::SEL_CallFunc member, engine::Object* target) {
    if (ModalLayer* layer = getLoadingLayer()) layer->setTouchCallback(member, target);
    else engine::logDebug("NetworkLayer: setTouchCallback without a loading layer");
}

// Only the caption and the animation change; the loading layer itself stays up with its touch
// priority.
void NetworkLayer::setLoadingAnimeVisible(bool visible) {
    ModalLayer* layer = getLoadingLayer();
    if (!layer) return;
    for (int tag : {kLoadingCaptionTag, kLoadingAnimTag})
        if (engine::Node* child = layer->getChildByTag(tag)) child->setVisible(visible);
}

// ---- replies -----------------------------------------------------------------------------------

void NetworkLayer::onNetworkLayerCompleted(engine::Object* reply) {
    // Null fails the cast too, so an empty reply is delivered at once and does not wait behind
    // queued ones.
    if (!dynamic_cast<engine::Dictionary*>(reply) || isApplicationObject()) {
        if (m_autoLoadingCloses) endLoadingAnime();
        deliver(reply);
        return;
    }
    queueReply(reply, false);
}

void NetworkLayer::onNetworkLayerCompleted2(engine::Object* reply) {
    if (!dynamic_cast<engine::Dictionary*>(reply) || isApplicationObject()) {
        deliver(reply);
        return;
    }
    queueReply(reply, true);
}

// The receiver releases the reply whichever way it came. A queued reply brings the reference taken
// on arrival, so the immediate path has to take one here.
void NetworkLayer::deliver(engine::Object* reply) {
    if (reply) reply->retain();
    onControllerCompleted(reply);
}

void NetworkLayer::queueReply(engine::Object* reply, bool slow) {
    reply->retain();
    m_pendingReplies.push_back(Pending{reply, slow, 0, engine::Director::getInstance()->getTotalFrames(), 0.f});
    armFirstStep();
}

void NetworkLayer::armFirstStep() {
    // A step already due keeps its frame: scheduling it again would restart its count.
    if (!isScheduled(schedule_selector(NetworkLayer::onDelayCompleted)))
        scheduleOnce(schedule_selector(NetworkLayer::onDelayCompleted), 0);
}

// Moves replies from stage 0 to stage 1. A normal reply that arrives in frame 100 is ready in
// frame 101 and delivered in 102. A slow one at 1/60 s per frame gathers 0.5 s over frames 101 to
// 130 and is delivered in 131.
void NetworkLayer::onDelayCompleted(float dt) {
    unsigned int frame = engine::Director::getInstance()->getTotalFrames();
    bool waiting = false, advanced = false;
    for (Pending& p : m_pendingReplies) {
        if (p.stage != 0) continue;
        bool ready;
        if (p.slow) {
            // Time counts from the frame after the arrival, like a timer's.
            if (p.frame < frame) p.waited += dt;
            ready = p.waited + kTimeSlack >= kSlowDelay;
        } else {
            ready = p.frame < frame;
        }
        if (ready) {
            p.stage = 1;
            p.frame = frame;
            advanced = true;
        } else {
            waiting = true;
        }
    }
    if (waiting) scheduleOnce(schedule_selector(NetworkLayer::onDelayCompleted), 0);
    // The second step may already be due for an earlier reply, so it is scheduled only when it is
    // not.
    if (advanced && !isScheduled(schedule_selector(NetworkLayer::onDelayCompleted2)))
        scheduleOnce(schedule_selector(NetworkLayer::onDelayCompleted2), 0);
}

void NetworkLayer::onDelayCompleted2(float /*dt*/) {
    unsigned int frame = engine::Director::getInstance()->getTotalFrames();
    retain();  // a screen may drop itself from inside its delivery
    // Only the front may leave, which keeps arrival order. If a slow reply arrives in frame 100
    // and a normal one in 101, the normal one reaches stage 1 in 102 but waits for the slow one,
    // and both go out in 131.
    while (!m_pendingReplies.empty() && m_pendingReplies.front().stage == 1 && m_pendingReplies.front().frame < frame) {
        engine::Object* reply = m_pendingReplies.front().reply;
        // Taken off the queue before delivery: the receiver now owns the reference, and the
        // destructor must not release it again.
        m_pendingReplies.pop_front();
        // Closed before the delivery, so that a request made from inside onControllerCompleted can
        // open a loading layer of its own.
        if (m_autoLoadingCloses) endLoadingAnime();
        onControllerCompleted(reply);  // hands over the queue's reference
    }
    bool more = false;
    // A reply held up behind a slow one is also in stage 1, so this step runs again each frame
    // until the front is free.
    for (const Pending& p : m_pendingReplies) more = more || p.stage == 1;
    if (more) scheduleOnce(schedule_selector(NetworkLayer::onDelayCompleted2), 0);
    release();
}

void NetworkLayer::onControllerCompleted(engine::Object* reply) {
    if (reply) reply->release();
}

// ---- failures ----------------------------------------------------------------------------------

void NetworkLayer::onNetworkLayerError(engine::Object* response) {
    // A failure closes the loading layer even when the auto-close flag is off.
    endLoadingAnime();
    onControllerError(response);
}

void NetworkLayer::onControllerError(engine::Object* response) {
    auto* answer = dynamic_cast<HttpManagerResponse*>(response);
    if (!answer) {
        engine::log("NetworkLayer: a failure without its answer record");
        return;
    }
    engine::Object* target = answer->getObject();
    // The new target is retained before the old one is released, because both may be the same
    // object.
    if (target && target != this) target->retain();
    if (m_errorTarget && m_errorTarget != this) m_errorTarget->release();
    m_errorTarget = target;
    m_errorCallback = answer->getCallFunc0();
    m_errorTag = answer->getTag();
    auto kept = m_sentParams.find(m_errorTag);
    // A second copy, so that whatever the resend adds stays out of the kept one, and another
    // failure under this tag starts from the same parameters. A tag with nothing kept gives null.
    engine::Dictionary* params = kept != m_sentParams.end() ? copyDictionary(kept->second) : nullptr;
    engine::safeRelease(m_retryParams);
    m_retryParams = params;
}

void NetworkLayer::errorCallback(int button) {
    if (button != 1) {
        resetCallback(button);
        return;
    }
    if (!m_errorTarget || !m_errorCallback || m_errorTag.empty()) {
        engine::log("NetworkLayer: no failed request to send again");
        return;
    }
    HttpManager* session = HttpManager::getInstance();
    // The tag picks the transfer: one containing "MULTI_" goes out as a multi-request and needs a
    // "func" entry in its parameters, while any other is sent even with null parameters.
    if (m_errorTag.find("MULTI_") != std::string::npos) {
        if (!m_retryParams || !m_retryParams->objectForKey("func")) {
            engine::log("NetworkLayer: the multi-request %s has no \"func\" to send again", m_errorTag.c_str());
            return;
        }
        session->multipleTransfer(m_errorTarget, m_errorCallback, m_errorTag.c_str(), m_retryParams);
    } else {
        session->normalTransfer(m_errorTarget, m_errorCallback, m_errorTag.c_str(), m_retryParams);
    }
}

void NetworkLayer::resetCallback(int /*button*/) {
    engine::safeRelease(m_retryParams);
    // Without a host scene too: a dialog's cancel never ends the process.
    if (!BaseScene::get()) engine::log("NetworkLayer: reset outside the host scene, back to the title");
    Player::dispose();
    engine::Director::getInstance()->replaceScene(StartScene::scene());
}

void NetworkLayer::callbackFromJS(webview::PageView* view, engine::String* /*message*/) {
    if (view) view->destroy();
}

}  // namespace N_UI
