/*
 * Keeps six buttons in step with flags stored in UserDefault. kMembers maps the layout names to
 * slots in m_buttons, onEnter draws the stored state, and the button handlers redraw what they
 * affect, store the flag and flush. Paired buttons share one handler and differ by node tag: tag 1
 * takes the off branch in btnRec and btnReal and the icon branch in btnTool. Highlighting shows
 * which choice is active, while grayOut sets whether a button is enabled, so the two are set side
 * by side.
 */
#include "UI/Other/RecLayer.h"

#include <cstring>

#include "UI/ControlButton.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"

using namespace engine;

namespace N_UI {

const char* const RecLayer::kClassName[] = {"RecLayer"};
const LoadFunc RecLayer::kLoadFunc[] = {&loaderFunc<RecLayerLoader>};
const LoaderInfo RecLayer::kLoaderInfo = {1, RecLayer::kClassName, RecLayer::kLoadFunc, true, true};
// The order has to match the enum kRecOn to kIcon, because the index found here is used as the
// index into m_buttons.
const char* const RecLayer::kMembers[kCount] = {"recOn", "recOff", "realOn", "realOff", "camera", "icon"};

namespace {

void highlight(ControlButton* b, bool on) {
    if (b) b->setHighlighted(on);
}

void enable(ControlButton* b, bool on) {
    if (b) b->setEnabled(on);
}

// A sender that is no node counts as tag 0 and so takes the same branch as the buttons whose tag
// is not 1.
int tagOf(Object* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    return node ? node->getTag() : 0;
}

// A key that was never stored reads as false, so recording and live commentary start switched off.
bool stored(const char* key) { return UserDefault::getInstance()->getBoolForKey(key, false); }

void store(const char* key, bool value) { UserDefault::getInstance()->setBoolForKey(key, value); }

}  // namespace

RecLayer* RecLayer::create() { return createNode<RecLayer>(); }

RecLayer::~RecLayer() {
    // The loop variable is a reference to the pointer, so safeRelease works on the slot in the
    // array.
    for (ControlButton*& b : m_buttons) safeRelease(b);
    safeRelease(m_realSeting);
}

bool RecLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kCount; ++i)
        if (strcmp(name, kMembers[i]) == 0)
            return LayoutMemberBinding::bind(m_buttons[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "realSeting") == 0)
        return LayoutMemberBinding::bind(m_realSeting, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler RecLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnRec") == 0) return cccontrol_selector(RecLayer::btnRec);
    if (strcmp(name, "btnReal") == 0) return cccontrol_selector(RecLayer::btnReal);
    if (strcmp(name, "btnTool") == 0) return cccontrol_selector(RecLayer::btnTool);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(RecLayer::prevPressed);
    return nullptr;
}

// Null means an unknown name or a button the layout did not bind.
ControlButton* RecLayer::getButton(const char* member) const {
    for (int i = 0; i < kCount; ++i)
        if (strcmp(member, kMembers[i]) == 0) return m_buttons[i];
    return nullptr;
}

void RecLayer::grayOut(ControlButton* button, bool gray) {
    if (!button) return;
    // A button that already carries a child with the overlay tag counts as greyed and is left as
    // it is.
    if (gray && button->getChildByTag(kGrayOverlayTag)) return;
    button->setEnabled(!gray);
}

void RecLayer::onEnter() {
    AnimDataLayer::onEnter();
    // Both flags are read once, and each on and off pair is drawn from one flag, so exactly one
    // button of a pair is highlighted at first.
    const bool rec = stored(kRecKey);
    const bool live = stored(kLiveKey);
    ControlButton** b = m_buttons;
    highlight(b[kRecOn], rec);
    highlight(b[kRecOff], !rec);
    highlight(b[kRealOn], live);
    highlight(b[kRealOff], !live);
    if (live) {
        highlight(b[kCamera], false);
        highlight(b[kIcon], false);
        grayOut(b[kCamera], true);
        grayOut(b[kIcon], true);
        if (auto* label = dynamic_cast<LabelProtocol*>(m_realSeting)) label->setString(kVoiceOnly);
    } else {
        enable(b[kCamera], false);
        enable(b[kIcon], false);
        grayOut(b[kCamera], true);
        grayOut(b[kIcon], true);
    }
    // Has to come last, as it overrides what the live flag drew above. With recording off and live
    // commentary on, realOn is highlighted first and cleared here, while the stored live flag
    // stays true.
    if (!rec) {
        for (int i : {kRealOn, kRealOff, kCamera, kIcon}) highlight(b[i], false);
        for (int i : {kCamera, kIcon, kRealOn, kRealOff}) grayOut(b[i], true);
    }
}

void RecLayer::btnRec(Object* sender, unsigned int) {
    ControlButton** b = m_buttons;
    if (tagOf(sender) == 1) {
        highlight(b[kRecOn], false);
        highlight(b[kRecOff], true);
        highlight(b[kCamera], false);
        highlight(b[kIcon], false);
        grayOut(b[kCamera], true);
        grayOut(b[kIcon], true);
        highlight(b[kRealOn], false);
        highlight(b[kRealOff], false);
        grayOut(b[kRealOn], true);
        grayOut(b[kRealOff], true);
        // The live flag is not touched, so the earlier choice comes back when recording is
        // switched on again.
        store(kRecKey, false);
    } else {
        highlight(b[kRecOn], true);
        highlight(b[kRecOff], false);
        // Brings back the choice made before recording was switched off: a stored true highlights
        // realOn, a false or missing one realOff.
        const bool live = stored(kLiveKey);
        grayOut(b[kRealOn], false);
        grayOut(b[kRealOff], false);
        highlight(b[kRealOn], live);
        highlight(b[kRealOff], !live);
        store(kRecKey, true);
    }
    // Writes the settings out at once, so the choice survives if the app ends while this screen is
    // still open.
    UserDefault::getInstance()->flush();
}

void RecLayer::btnReal(Object* sender, unsigned int) {
    ControlButton** b = m_buttons;
    if (tagOf(sender) == 1) {
        highlight(b[kRealOn], false);
        highlight(b[kRealOff], true);
        highlight(b[kCamera], false);
        highlight(b[kIcon], false);
        grayOut(b[kCamera], true);
        grayOut(b[kIcon], true);
        store(kLiveKey, false);
    } else {
        highlight(b[kRealOn], true);
        highlight(b[kRealOff], false);
        grayOut(b[kIcon], false);
        grayOut(b[kCamera], false);
        store(kLiveKey, true);
    }
    UserDefault::getInstance()->flush();
    // Reads back what the branch above has just stored: false after tag 1, true after any other
    // tag.
    const bool live = stored(kLiveKey);
    enable(b[kCamera], live);
    enable(b[kIcon], live);
    highlight(b[kCamera], false);
    highlight(b[kIcon], false);
    grayOut(b[kCamera], true);
    grayOut(b[kIcon], true);
}

void RecLayer::btnTool(Object* sender, unsigned int) {
    // The icon becomes the commentary source: the highlight moves from camera to icon, the label
    // follows, and the camera flag is stored as false.
    if (tagOf(sender) == 1) {
        highlight(m_buttons[kCamera], false);
        highlight(m_buttons[kIcon], true);
        if (auto* label = dynamic_cast<LabelProtocol*>(m_realSeting)) label->setString(kIconText);
        store(kCameraKey, false);
    }
    UserDefault::getInstance()->flush();
}

void RecLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
