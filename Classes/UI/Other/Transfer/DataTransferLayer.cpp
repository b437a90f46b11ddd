/*
 * Takes a code and a password in two edit boxes, sends them through TransferController and ends in
 * a dialog that restarts at the title. The boxes are made in init, before they have a parent, and
 * placed into the layout's holder nodes in onEnter; two flags record which references the layer
 * still has to release. The OK button stays off until an edit ends with both boxes filled. Replies
 * arrive in onControllerCompleted and errors in onControllerError, and both dialogs lead to
 * toTitle.
 */
#include "UI/Other/Transfer/DataTransferLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/NetworkModalDlg.h"
#include "StartScene.h"
#include "controller/TransferController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/GLView.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "services/ControllerBase.h"
#include "services/HttpManagerResponse.h"

using namespace engine;

namespace N_UI {

const char* const DataTransferLayer::kClassName[] = {"DataTransferLayer"};
const LoadFunc DataTransferLayer::kLoadFunc[] = {&loaderFunc<DataTransferLayerLoader>};
const LoaderInfo DataTransferLayer::kLoaderInfo = {1, DataTransferLayer::kClassName, DataTransferLayer::kLoadFunc,
                                                   false, false};

Scene* DataTransferLayer::scene() {
    Director* director = Director::getInstance();
    // A frame 640 wide gets factor 2, one of exactly 320 gets 1.
    director->setContentScaleFactor(director->getOpenGLView()->getFrameSize().width > 320 ? 2.0f : 1.0f);
    director->setAnimationInterval(1.0 / 60);
    Scene* scene = Scene::create();
    DataLayer* layer = loadCCB2(kLoaderInfo);
    // A plain layer still gives a valid scene when the layout cannot be loaded; it has no holders,
    // so its edit boxes are never placed.
    if (!layer) layer = create();
    if (layer) {
        layer->setPosition(Point(0, 0));
        scene->addChild(layer);
    }
    return scene;
}

DataTransferLayer* DataTransferLayer::create() { return createNode<DataTransferLayer>(); }

// The boxes are handled before the holders are released, because a holder may own the last
// reference to its box. Clearing the delegate keeps a box that lives on from calling into a
// destroyed layer.
DataTransferLayer::~DataTransferLayer() {
    for (EditBox* box : {m_codeBox, m_passBox}) {
        if (!box) continue;
        box->setDelegate(nullptr);
        if (m_ownsBoxes) box->release();
    }
    // No double release with the loop: onEnter clears m_ownsBoxes in the same step in which it may
    // set m_ownsPassBox.
    if (m_ownsPassBox && m_passBox) m_passBox->release();
    safeRelease(m_editBoxPos);
    safeRelease(m_editBoxPosPass);
    safeRelease(m_btnOk);
    safeRelease(m_controller);
}

// Returns a box carrying one extra reference that the caller has to release, or null if it cannot
// be created.
EditBox* DataTransferLayer::makeBox(bool password) {
    Size size(getContentSize().width * 0.8f, 25);
    // The layer may have no size yet when init runs, so the window width stands in; a width of 320
    // gives a box 256 wide.
    if (size.width <= 0) size.width = Director::getInstance()->getWinSize().width * 0.8f;
    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("00_frm_id_wh.png");
    if (!back) back = Scale9Sprite::create();
    EditBox* box = EditBox::create(size, back);
    if (!box) return nullptr;
    // The box has no parent yet, and without this reference the autorelease pool would free it
    // before onEnter.
    box->retain();
    box->setFontColor(Color3B(0, 0, 0));
    box->setMaxLength(kMaxLength);
    box->setFont(kFont, 14);
    box->setReturnType(kKeyboardReturnTypeDone);
    if (password) box->setInputFlag(kEditBoxInputFlagPassword);
    box->setDelegate(this);
    box->setZOrder(10);
    return box;
}

bool DataTransferLayer::init() {
    if (!DataLayer::init()) return false;
    m_codeBox = makeBox(false);
    m_passBox = makeBox(true);
    // Set even if a box came back null; the code that releases them checks each pointer.
    m_ownsBoxes = true;
    return true;
}

ControllerBase* DataTransferLayer::getController() const { return m_controller; }

bool DataTransferLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "editBoxPos") == 0)
        return LayoutMemberBinding::bind(m_editBoxPos, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "editBoxPosPass") == 0)
        return LayoutMemberBinding::bind(m_editBoxPosPass, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "btnOk") == 0)
        return LayoutMemberBinding::bind(m_btnOk, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler DataTransferLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "okPressed") == 0) return cccontrol_selector(DataTransferLayer::okPressed);
    if (strcmp(name, "cancelPressed") == 0) return cccontrol_selector(DataTransferLayer::cancelPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(DataTransferLayer::prevPressed);
    return nullptr;
}

namespace {

// Does nothing for a null node or one that is not a Control, so it can be called before the button
// is bound.
void setButtonOn(Node* button, bool on) {
    if (auto* control = dynamic_cast<Control*>(button)) {
        control->setTouchEnabled(on);
        control->setEnabled(on);
    }
}

bool hasText(EditBox* box) { return box && box->getText() && *box->getText(); }

}  // namespace

void DataTransferLayer::onEnter() {
    DataLayer::onEnter();
    // On a later entry the holder already has its child, so the boxes are not added a second time.
    if (m_editBoxPos && m_editBoxPos->getChildrenCount() == 0) {
        if (m_codeBox) m_editBoxPos->addChild(m_codeBox);
        if (m_editBoxPosPass && m_passBox) m_editBoxPosPass->addChild(m_passBox);
        if (m_ownsBoxes) {
            // Placed: the holders keep them now (a password field without a holder stays ours).
            if (m_codeBox) m_codeBox->release();
            if (m_passBox && !m_passBox->getParent()) m_ownsPassBox = true;
            else if (m_passBox) m_passBox->release();
            m_ownsBoxes = false;
        }
    }
    // Runs on each entry, so even boxes that still hold text need another finished edit before OK
    // works.
    setButtonOn(m_btnOk, false);
}

// This only switches the button on. Emptying a box afterwards leaves it on, and okPressed
// therefore checks both texts again.
void DataTransferLayer::editBoxReturn(EditBox*) {
    if (hasText(m_codeBox) && hasText(m_passBox)) setButtonOn(m_btnOk, true);
}

void DataTransferLayer::okPressed(Object*, unsigned int) {
    if (!hasText(m_codeBox) || !hasText(m_passBox)) return;
    // Locks the input while the request runs. Nothing in this class unlocks it, as both result
    // dialogs leave the scene.
    m_codeBox->setTouchEnabled(false);
    m_passBox->setTouchEnabled(false);
    // Created on first use and kept for later presses; the destructor releases it.
    if (!m_controller) m_controller = new TransferController();
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(m_codeBox->getText()), "code");
    params->setObject(String::create(m_passBox->getText()), "pass");
    putData(m_controller, &TransferController::migrate, params);
}

// Takes over one reference to the reply and releases it on every path. A reply without a data
// dictionary, or for another request, shows no dialog.
void DataTransferLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    auto* data = result ? dynamic_cast<Dictionary*>(result->objectForKey("data")) : nullptr;
    if (data && RowValue::text(data, "request") == "execute_transfer") {
        if (RowValue::text(data, "result") == "OK")
            NetworkModalDlg::show(kDoneText, callfuncI_selector(DataTransferLayer::closeFinishDlgCallback), this, "OK",
                                  nullptr, false);
        else
            NetworkModalDlg::show(kFailText, callfuncI_selector(DataTransferLayer::errorDlgCallback), this, "OK",
                                  nullptr, false);
    }
    // Has to stay last, since result and data point into the reply.
    if (reply) reply->release();
}

void DataTransferLayer::onControllerError(Object* response) {
    NetworkLayer::onControllerError(response);
    auto* answer = dynamic_cast<HttpManagerResponse*>(response);
    const char* kind = TransferController::kExecuteNotification;
    // Compares only the first strlen(kind) characters, so a tag with something appended to the
    // notification name still matches.
    if (answer && strncmp(answer->getTag(), kind, strlen(kind)) == 0)
        NetworkModalDlg::show(kFailText, callfuncI_selector(DataTransferLayer::errorDlgCallback), this, "OK", nullptr,
                              false);
}

// Drops the session before the title scene is built: updates stop, controller data is reset and
// the player is disposed, so the new scene does not start from the old player. The first two steps
// apply only when a BaseScene exists.
void DataTransferLayer::toTitle() {
    if (BaseScene* host = BaseScene::get()) {
        host->unscheduleUpdate();
        ControllerBase::resetData();
    }
    Player::dispose();
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, StartScene::scene()));
}

void DataTransferLayer::closeFinishDlgCallback(int) { toTitle(); }

void DataTransferLayer::errorDlgCallback(int) { toTitle(); }

// Nothing has been transferred at this point, so the scene is replaced directly, without the
// cleanup or the one-second fade of toTitle.
void DataTransferLayer::cancelPressed(Object*, unsigned int) { Director::getInstance()->replaceScene(StartScene::scene()); }

void DataTransferLayer::prevPressed(Object*, unsigned int) { Director::getInstance()->replaceScene(StartScene::scene()); }

}  // namespace N_UI
