/*
 * Fills, shows and closes a message panel with one or two buttons, and finds the panels open in a
 * scene. The layout binding supplies the labels and buttons first, then initialize sets their
 * texts, and open hangs the dialog on a fresh window layer. The m_host pointer marks the dialog as
 * open and is cleared by close.
 */
#include "UI/NetworkDialog.h"

#include <algorithm>
#include <cstring>

#include "UI/ControlButton.h"
#include "UI/DialogLayout.h"
#include "UI/ModalLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Control.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/NetworkDialog";

// Gives the first network dialog directly under a window layer, or null when the node is another
// kind, has no children or holds none.
NetworkDialog* dialogOn(engine::Node* host) {
    if (!dynamic_cast<ModalLayer*>(host) || !host->getChildren()) return nullptr;
    engine::Array* children = host->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i)
        if (auto* d = dynamic_cast<NetworkDialog*>(children->objectAtIndex(i))) return d;
    return nullptr;
}
}  // namespace

NetworkDialog::~NetworkDialog() {
    engine::safeRelease(m_title);
    engine::safeRelease(m_comment);
    engine::safeRelease(m_btnOK);
    engine::safeRelease(m_btnCancel);
}

bool NetworkDialog::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    return target == this && bindDialogMember(name, node, m_title, m_comment, m_btnOK, m_btnCancel, kSource);
}

void NetworkDialog::initialize(const char* title, const char* comment, const char* ok, const char* cancel) {
    setKeypadEnabled(true);
    if (m_btnOK) m_btnOK->setTouchPriority(kButtonTouchPriority);
    if (m_btnCancel) m_btnCancel->setTouchPriority(kButtonTouchPriority);
    if (title && m_title) m_title->setString(title);
    // Unlike the title, a null comment clears the layout's text instead of keeping it.
    if (m_comment) m_comment->setString(comment ? comment : "");
    if (ok && m_btnOK) {
        m_btnOK->setTitleForState(ok, engine::kControlStateNormal);
        if (cancel && m_btnCancel) m_btnCancel->setTitleForState(cancel, engine::kControlStateNormal);
    }
    if (!cancel) {
        if (m_btnOK) {
            // With one button, OK moves to half the dialog's width: a width of 400 puts it at x =
            // 200.
            m_btnOK->setPositionX(getContentSize().width / 2);
            m_btnOK->fitButtonWidth();
        }
        if (m_btnCancel) m_btnCancel->setVisible(false);
    } else {
        if (m_btnOK) m_btnOK->fitLabelSize();
        if (m_btnCancel) m_btnCancel->fitLabelSize();
    }
}

void NetworkDialog::open(engine::Object*) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) {
        engine::log("NetworkDialog: no running scene to show the dialog on");
        return;
    }
    ModalLayer* host = ModalLayer::create();
    host->setTouchPriority(kHostTouchPriority);
    host->setBackScreen();
    m_host = host;
    scene->addChild(host, kHostZOrder);
    const engine::Size size = director->getWinSize();
    setPosition(engine::Point(size.width / 2, size.height / 2));
    host->addChild(this);
}

// Removing the window layer can drop the last reference to this dialog, so m_host is cleared first
// and no member is touched afterwards. A second call finds no host and does nothing.
void NetworkDialog::close() {
    ModalLayer* host = m_host;
    if (!host) return;
    m_host = nullptr;
    host->setVisible(false);
    host->removeFromParentAndCleanup(true);
}

// The host must also still have a parent: one taken off the scene without close leaves m_host set.
bool NetworkDialog::isOpen() const { return m_host != nullptr && m_host->getParent() != nullptr; }

std::vector<NetworkDialog*> NetworkDialog::openIn(engine::Node* scene) {
    std::vector<engine::Node*> hosts;
    if (scene && scene->getChildren()) {
        engine::Array* children = scene->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i)
            if (auto* n = dynamic_cast<engine::Node*>(children->objectAtIndex(i)))
                if (dialogOn(n)) hosts.push_back(n);
    }
    // Sorted by z-order, then by order of arrival, so of two hosts at z-order 2480 the later one
    // comes last.
    std::stable_sort(hosts.begin(), hosts.end(), [](engine::Node* a, engine::Node* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    std::vector<NetworkDialog*> dialogs;
    for (engine::Node* h : hosts) dialogs.push_back(dialogOn(h));
    return dialogs;
}

}  // namespace N_UI
