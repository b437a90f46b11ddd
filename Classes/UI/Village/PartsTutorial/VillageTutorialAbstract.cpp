/*
 * Runs the step counter, the shared display elements and the checkpoint request for scripted
 * overlays. The layout loader binds the elements by name, onEnter() displays the current step, and
 * each press adds one to the step and calls the subclass's setupDisplay() again. Replies to
 * requests arrive in onControllerCompleted(), which hands a saved checkpoint to
 * apiTutorialUpdateResult(). A subclass sets the tutorial id and checkpoint on m_controller before
 * it calls callCheckPointApi().
 */
#include "UI/Village/PartsTutorial/VillageTutorialAbstract.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "controller/PartsTutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ControlButton.h"
#include "model/RowValue.h"

namespace N_UI {

VillageTutorialAbstract::VillageTutorialAbstract() : m_controller(new PartsTutorialController()) {}

// Gives up the references to the bound elements and to the controller made in the constructor.
// Elements the layout did not supply are still null here.
VillageTutorialAbstract::~VillageTutorialAbstract() {
    engine::safeRelease(m_btn);
    engine::safeRelease(m_navi);
    engine::safeRelease(m_pointerNode);
    engine::safeRelease(m_pointer);
    engine::safeRelease(m_swipeNode);
    engine::safeRelease(m_swipAnimation);
    engine::safeRelease(m_filter);
    engine::safeRelease(m_controller);
}

bool VillageTutorialAbstract::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
// Binds the node and then, through the comma operator, returns true from the enclosing function,
// so the first matching name ends the search.
#define VILLAGE_BIND(key, member) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    VILLAGE_BIND("btn", m_btn);
    VILLAGE_BIND("navi", m_navi);
    VILLAGE_BIND("pointerNode", m_pointerNode);
    VILLAGE_BIND("pointer", m_pointer);
    VILLAGE_BIND("swipeNode", m_swipeNode);
    VILLAGE_BIND("swipAnimation", m_swipAnimation);
    VILLAGE_BIND("filter", m_filter);
#undef VILLAGE_BIND
    return false;
}

// pressedTutorial() is virtual, so the returned selector reaches a subclass's override.
engine::SEL_CCControlHandler VillageTutorialAbstract::onResolveCCBCCControlSelector(engine::Object* target,
                                                                                    const char* name) {
    if (target == this && strcmp(name, "pressedTutorial") == 0)
        return cccontrol_selector(VillageTutorialAbstract::pressedTutorial);
    return nullptr;
}

// A step chosen with setTutorialNo() before the overlay enters is the one shown first.
void VillageTutorialAbstract::onEnter() {
    AnimDataLayer::onEnter();
    setupDisplay();
}

void VillageTutorialAbstract::cleanDisplay() {
    if (m_navi) m_navi->setVisible(false);
    if (m_pointerNode) m_pointerNode->setVisible(false);
    if (m_swipeNode) m_swipeNode->setVisible(false);
    if (m_filter) m_filter->setVisible(false);
    if (m_btn) m_btn->setEnabled(false);
}

// The flag reaches the shield alone, so setFooterFilter(false) does not undo the button part of
// setFooterFilter(true).
void VillageTutorialAbstract::setFooterFilter(bool on) {
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(on);
        host->setBtnEnable(false);
    }
}

void VillageTutorialAbstract::setNavi(std::string text, float y, PartsNavi::ePositionY position,
                                      PartsNavi::eDirection direction) {
    if (!m_navi) return;
    // Negative heights are ignored like 0. Each setter is called just when the value differs from
    // the present one.
    if (y > 0 && y != m_navi->getPositionY()) m_navi->setPositionY(y);
    if (position != 0 && position != m_navi->getNaviPosition()) m_navi->setNaviPosition(position);
    if (direction != 0 && direction != m_navi->getNaviDirection()) m_navi->setNaviDirection(direction);
    m_navi->setComment(text.c_str());
    m_navi->setVisible(true);
}

// Unlike setNavi(), this accepts negative coordinates, since just 0 means "keep". For example, (0,
// 300, 4) moves the finger to height 300 and leaves its x and direction alone.
void VillageTutorialAbstract::setPointer(float x, float y, PartsTouchPointer::eDirection direction) {
    if (!m_pointerNode) return;
    if (x != 0 && x != m_pointerNode->getPositionX()) m_pointerNode->setPositionX(x);
    if (y != 0 && y != m_pointerNode->getPositionY()) m_pointerNode->setPositionY(y);
    if (m_pointer && static_cast<int>(direction) != 4 && direction != m_pointer->getPointerDirection())
        m_pointer->setPointerDirection(direction);
    m_pointerNode->setVisible(true);
}

// The step grows before the display, so setTutorialNo(3) followed by this call shows step 4. There
// is no upper limit here; the subclass must cope with steps past its script.
void VillageTutorialAbstract::advanceTutorial() {
    ++m_step;
    setupDisplay();
}

void VillageTutorialAbstract::pressedTutorial(engine::Object*, unsigned int) { advanceTutorial(); }

void VillageTutorialAbstract::callCheckPointApi() {
    startLoadingAnime(false);
    if (!m_controller->update(this, completion())) {
        endLoadingAnime();
        static_cast<ControllerBase*>(m_controller)->errorProc();
    }
}

// Uses up one reference to the reply. An override that reads the reply after calling this must
// retain it first, as RecipeTutorialParts does.
void VillageTutorialAbstract::onControllerCompleted(engine::Object* reply) {
    retain();  // the subclass's reaction may take this overlay off the screen
    setFooterFilter(true);
    // Other tags belong to the subclass's own requests and are left to its override.
    if (RowValue::intOf(dynamic_cast<engine::Dictionary*>(reply), "tag") == 1) apiTutorialUpdateResult();
    if (reply) reply->release();
    release();
}

}  // namespace N_UI
