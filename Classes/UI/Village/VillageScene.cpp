/*
 * Runs the village screen: it turns button presses into controller requests and their replies into
 * effects and dialogs. An upgrade press remembers the button, sends a condition check and opens
 * the confirmation; OK there sends the level-up, whose reply opens the completion dialog. A
 * harvest goes from its request to an effect and then to its own dialog. Both of these last
 * dialogs return through updateCallback, which reloads the village. During the tutorial the same
 * paths also advance the tour, and scrolling and the footer are locked again after each general
 * unlock.
 */
#include "UI/Village/VillageScene.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Parts/QZScrollView.h"
#include "UI/Parts/QZScrollViewLoader.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/SoundManager.h"
#include "UI/Village/FountainIcon.h"
#include "UI/Village/MaterialBox/MaterialLayer.h"
#include "UI/Village/PartsTutorial/VillageTutorialParts.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageGetDlg.h"
#include "UI/Village/VillageIcon.h"
#include "UI/Village/VillageLvUpCompleteDlg.h"
#include "UI/Village/VillageLvUpConfirmDlg.h"
#include "controller/FountainController.h"
#include "controller/PartsTutorialController.h"
#include "controller/VillageController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "model/RowValue.h"
#include "model/Village.h"

namespace N_UI {

// Names and loader functions are matched by index, and kLoaderInfo's 7 is the length of both
// lists, so a new class needs an entry in each and a higher count.
const char* const VillageScene::kClassName[] = {"VillageScene", "VillageView", "ShieldLayer", "FountainIcon",
                                                "VillageIcon",  "GaugeSprite", "QZScrollView"};
const LoadFunc VillageScene::kLoadFunc[] = {
    &loaderFunc<VillageSceneLoader>,
    &loaderFunc<VillageViewLoader>,
    &loaderFunc<ShieldLayerLoader>,
    &loaderFunc<FountainIconLoader>,
    &loaderFunc<VillageIconLoader>,
    &loaderFunc<GaugeSpriteLoader>,
    &loaderFunc<QZScrollViewLoader>,
};
const LoaderInfo VillageScene::kLoaderInfo = {7, VillageScene::kClassName, VillageScene::kLoadFunc, false, true};

// Counts the living scenes, because they share the sprite sheets that the destructor unloads.
int VillageScene::sClassCount = 0;

namespace {

const char* const kForeground = "OnVoskEventComeToForeground";
const char* const kSheets[] = {"08_village_atls.plist", "08_village_light_atls.plist", "02_story_zeus.plist"};

// Runs a dialog's build with the content scale factor at 2.0, as the dialogs' layouts expect.
struct ScaleTwo {
    // The destructor puts the saved factor back on whichever way the scope is left, so the rest of
    // the game keeps its own scale.
    float saved;
    ScaleTwo() : saved(engine::Director::getInstance()->getContentScaleFactor()) {
        engine::Director::getInstance()->setContentScaleFactor(2.0f);
    }
    ~ScaleTwo() { engine::Director::getInstance()->setContentScaleFactor(saved); }
};

}  // namespace

// The three controllers are created with new and belong to this scene until the destructor
// releases them.
VillageScene::VillageScene()
    : m_fountainCtl(new FountainController()),
      m_villageCtl(new VillageController()),
      m_tutorialCtl(new PartsTutorialController()) {
    setTag(kTag);
    ++sClassCount;
}

VillageScene::~VillageScene() {
    // The observer exists only if onEnter got as far as registering it, which a scene that has
    // just shown the tour does not.
    if (m_observing) engine::NotificationCenter::getInstance()->removeObserver(this, kForeground);
    unschedule(schedule_selector(VillageScene::autoMoveTutorialScrollView));
    unschedule(schedule_selector(VillageScene::finishScrollTouchOff));
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_buttonDispNode);
    engine::safeRelease(m_tutorialNode);
    engine::safeRelease(m_fountainCtl);
    engine::safeRelease(m_villageCtl);
    engine::safeRelease(m_tutorialCtl);
    // With two scenes alive, the first to go lowers the count to 1 and leaves the sheets loaded;
    // the last one unloads them.
    if (--sClassCount == 0)
        for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

VillageScene* VillageScene::create() { return createNode<VillageScene>(); }

bool VillageScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "buttonDispNode") == 0)
        return LayoutMemberBinding::bind(m_buttonDispNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "tutorialNode") == 0)
        return LayoutMemberBinding::bind(m_tutorialNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

// The village view is the scroll view's container. Null is returned when the layout bound no
// scroll view or the container is of another class, and callers test for it.
VillageView* VillageScene::getVillageView() const {
    return m_scrollView ? dynamic_cast<VillageView*>(m_scrollView->getContainer()) : nullptr;
}

// The tour is looked up by tag each time instead of being stored, so no stale pointer remains
// after its removal.
VillageTutorialParts* VillageScene::getTutorial() const {
    return m_tutorialNode ? dynamic_cast<VillageTutorialParts*>(m_tutorialNode->getChildByTag(kTutorialTag)) : nullptr;
}

// Switches scrolling on or off. Clipping changes at once, but switching touch off during a drag is
// put off to finishScrollTouchOff.
void VillageScene::scrollTouch(bool on) {
    if (!m_scrollView) return;
    m_scrollView->setClippingToBounds(on);
    // A scroll view switched off under a finger never hears that touch end and would refuse
    // every later one: it goes off once the finger is up.
    if (!on && m_scrollView->isDragging()) {
        schedule(schedule_selector(VillageScene::finishScrollTouchOff));
        return;
    }
    // Drops a switch-off still waiting from an earlier call; otherwise it would undo a later
    // scrollTouch(true) as soon as the finger lifts.
    unschedule(schedule_selector(VillageScene::finishScrollTouchOff));
    m_scrollView->setTouchEnabled(on);
}

// Runs on the scheduler until the drag has ended, then stops itself and turns touch off.
void VillageScene::finishScrollTouchOff(float) {
    if (m_scrollView && m_scrollView->isDragging()) return;
    unschedule(schedule_selector(VillageScene::finishScrollTouchOff));
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

void VillageScene::advanceTour() {
    if (VillageTutorialParts* tour = getTutorial()) tour->advanceTutorial();
}

// Builds the screen on each entry, including a return from a covering layer. The general unlock
// and reload come first, and the tutorial branch then locks things again, so the two must keep
// this order.
void VillageScene::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(kBgHide, 1);
    BaseScene* host = BaseScene::get();
    if (host) host->changeButton(BaseScene::kSceneVillage);
    setTouchEnabled(true);

    int checkpoint = 0;
    // A finished tutorial leaves the checkpoint at 0, which is not used in normal mode.
    if (m_tutorialCtl->checkTutorial("1", 3)) {
        m_showStatus = kShowNormal;
    } else {
        m_showStatus = kShowTutorial;
        checkpoint = m_tutorialCtl->getCheckPoint("1");
    }
    SoundManager::getInstance()->playBgm(12, 0, false);

    VillageView* view = getVillageView();
    float width = 0;
    if (m_scrollView) {
        width = m_scrollView->getViewSize().width;
        m_scrollView->setDirection(engine::kScrollViewDirectionHorizontal);
        // Starts one view width in from the left end: with a view 640 wide the offset is -640.
        // Offsets run from 0 at the left end down to negative values.
        m_scrollView->setContentOffset(engine::Point(-width, m_scrollView->getContentOffset().y), false);
        if (view) view->setContentSize(engine::Size(view->getContentSize().width, m_scrollView->getViewSize().height));
        m_scrollView->setBounceable(true);
        m_leftEdge = 0;
        // The offset at which the content's right end meets the view's: a view of 640 over content
        // of 1920 gives 640 - 1920 = -1280.
        m_rightEdge = width - m_scrollView->getContentSize().width;
    }
    if (view) {
        // The delegate and show status are set before reload below, so the view already knows its
        // mode when the data arrives.
        view->setDelegate(this);
        view->setShowStatus(m_showStatus);
    }
    // Clears whatever lock or pressed mark an earlier visit left behind.
    cancelExec(0);
    reload();
    if (host) {
        host->shieldFooder(false);
        host->setBtnEnable(true);
    }

    if (m_showStatus == kShowTutorial) {
        // Must follow cancelExec, which has just switched scrolling on.
        scrollTouch(false);
        if (m_scrollView) {
            const float y = m_scrollView->getContentOffset().y;
            // Checkpoint 1 resumes at the left end. Checkpoint 2 resumes two view widths further
            // right: for a width of 640, 640 - 1920 = -1280.
            if (checkpoint == 1) m_scrollView->setContentOffset(engine::Point(0, y), false);
            if (checkpoint == 2) m_scrollView->setContentOffset(engine::Point(width - 3 * width, y), false);
        }
        if (m_tutorialNode) {
            m_tutorialNode->setVisible(true);
            // Entering again (after a covering screen) rebuilds the tour from its checkpoint.
            m_tutorialNode->removeChildByTag(kTutorialTag);
            if (auto* tour = dynamic_cast<VillageTutorialParts*>(loadCCB2(VillageTutorialParts::kLoaderInfo))) {
                tour->setContentSize(getContentSize());
                const engine::Size holder = m_tutorialNode->getContentSize();
                tour->setPosition(engine::Point(holder.width * 0.5f, holder.height));
                tour->setDelegate(this);
                // The checkpoint is restored before setupDisplay, so the display is built for the
                // step being resumed.
                tour->recoveryCheckPoint(checkpoint);
                tour->setupDisplay();
                // getTutorial finds the tour by this tag, and so does the removal on the next
                // entry.
                tour->setTag(kTutorialTag);
                m_tutorialNode->addChild(tour);
            }
        }
        if (host) {
            host->shieldFooder(true);
            host->setBtnEnable(false);
        }
        // The tour leaves here, before the foreground observer is registered.
        return;
    }
    // The flag prevents a second registration when the scene is entered again, which would make
    // one notification reload twice.
    if (!m_observing) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, callfuncO_selector(VillageScene::callbackEnterForeground), kForeground, nullptr);
        m_observing = true;
    }
}

bool VillageScene::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    Layer::ccTouchBegan(touch, event);
    return false;  // the scroll view and the buttons take it
}

void VillageScene::reload() {
    if (VillageView* view = getVillageView()) view->loadVillageData(m_villageCtl->getVillageData());
}

// The flag asks for scrolling to be locked behind the list and, during the tutorial, for the
// tour's display to be cleared. Without it the list is simply pushed.
void VillageScene::pushRecipeList(bool tourSteps) {
    if (DataLayer* list = loadCCB2(RecipeLayer::kLoaderInfo)) pushLayer(list, true, true);
    if (!tourSteps) return;
    scrollTouch(false);
    if (m_showStatus == kShowTutorial)
        if (VillageTutorialParts* tour = getTutorial()) tour->cleanDisplay();
}

void VillageScene::pressedVillageButton(int type) {
    // Kept beyond this call because the confirmation answers later, and levelupConfirmCallback
    // works out the facility from it again.
    m_pressedType = type;
    switch (type) {
    case VillageView::kFountain1:
    case VillageView::kFountain2:
    case VillageView::kFountain3:
    case VillageView::kFountain4:
    case VillageView::kFountain5:
    case VillageView::kUpgrade1:
    case VillageView::kUpgrade2:
    case VillageView::kUpgrade3:
        pressedUpgrade();
        break;
    case VillageView::kRecipeKettle:
        pushRecipeList(true);
        break;
    case VillageView::kMaterial:
        if (DataLayer* box = loadCCB2(MaterialLayer::kLoaderInfo)) pushLayer(box, true, true);
        break;
    case VillageView::kRecipe:
        // As long as this check fails, the recipe button opens the recipe list; once it passes, it
        // leads to the upgrade like the other facilities.
        if (!m_tutorialCtl->checkTutorial("2", 1))
            pushRecipeList(false);
        else
            pressedUpgrade();
        break;
    default:
        break;
    }
}

// Translates the remembered button into the type and id strings the village controller works with.
// Fountains are type 1, recipes type 2 with the fixed id 1, and upgrades type 3 counted from
// kUpgrade1, so the button one above kUpgrade1 becomes type 3, id 2. Buttons outside these ranges
// report an error and return false, which keeps the callers from sending a request.
bool VillageScene::setTargetFacility() {
    const int t = m_pressedType;
    std::string type, id;
    if (t >= VillageView::kFountain1 && t <= VillageView::kFountain5) {
        type = "1";
        // Uses the button value directly, without subtracting kFountain1 as the upgrade branch
        // does with its own start, so the fountain ids depend on where the enum places the
        // fountains.
        id = std::to_string(t + 1);
    } else if (t >= VillageView::kUpgrade1 && t <= VillageView::kUpgrade3) {
        type = "3";
        id = std::to_string(t - VillageView::kUpgrade1 + 1);
    } else if (t == VillageView::kRecipe) {
        type = "2";
        id = "1";
    } else {
        static_cast<ControllerBase*>(m_fountainCtl)->errorProc();
        return false;
    }
    m_villageCtl->setTargetVillageType(type);
    m_villageCtl->setTargetVillageTypeId(id);
    return true;
}

// The first half of a level-up: it only asks for the conditions. The level-up request itself waits
// for OK in the confirmation.
void VillageScene::pressedUpgrade() {
    if (setTargetFacility()) callConditionCheckApi();
}

// Sets the target again from the remembered button before sending. The int from the dialog is not
// needed, since cancelling takes a different callback.
void VillageScene::levelupConfirmCallback(int) {
    if (setTargetFacility()) callLevelupApi();
}

// Scrolling stays locked through the request, the effect and the result dialog, until
// updateCallback lifts it.
void VillageScene::pressedHarvest(std::string fountainId) {
    scrollTouch(false);
    m_fountainCtl->setTargetFountainId(fountainId);
    callFountainHarbestApi();
}

// Starts any controller request that has this signature. The loading animation begins before the
// call; if the controller refuses by returning false, it is ended here and the error is reported.
template <class C>
void VillageScene::send(C* controller, bool (C::*operation)(engine::Object*, engine::SEL_CallFuncO)) {
    startLoadingAnime(false);
    if (!(controller->*operation)(this, completion())) {
        endLoadingAnime();
        static_cast<ControllerBase*>(m_fountainCtl)->errorProc();
    }
}

void VillageScene::callFountainHarbestApi() { send(m_fountainCtl, &FountainController::harvest); }
void VillageScene::callConditionCheckApi() { send(m_villageCtl, &VillageController::conditionCheck); }
void VillageScene::callLevelupApi() { send(m_villageCtl, &VillageController::levelup); }

// Receives the replies of the three requests and tells them apart by their tag: 0 plays the
// harvest effect, 1 opens the confirmation and 2 the completion dialog. The data part may be null
// when the reply has another shape.
void VillageScene::onControllerCompleted(engine::Object* reply) {
    // Keeps the scene alive to the end of the method, whatever the dialogs and callbacks do to the
    // scene tree meanwhile.
    retain();
    auto* result = dynamic_cast<engine::Dictionary*>(reply);
    auto* data = result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("data")) : nullptr;
    BaseScene* host = BaseScene::get();
    switch (RowValue::intOf(result, "tag")) {
    case 0:
        if (VillageView* view = getVillageView())
            view->playHarvestEffect(std::atoi(m_fountainCtl->getTargetFountainId().c_str()));
        // The tour keeps the footer shielded throughout.
        if (host && m_showStatus != kShowTutorial) host->shieldFooder(false);
        break;
    case 1: {
        // The reply is matched with the target set before sending, so the target must not change
        // while a request is under way.
        const std::string type = m_villageCtl->getTargetVillageType();
        const std::string id = m_villageCtl->getTargetVillageTypeId();
        engine::Dictionary* texts = m_villageCtl->getVillageCoditionData(type, id, data);
        // Lasts to the end of this case, so loading, filling and adding the dialog all run at the
        // changed scale.
        ScaleTwo scale;
        if (auto* dlg = dynamic_cast<VillageLvUpConfirmDlg*>(loadCCB2(VillageLvUpConfirmDlg::kLoaderInfo))) {
            // Status and callbacks go in before load, and the dialog is added to the host once it
            // is filled.
            dlg->setShowStatus(m_showStatus);
            dlg->setCallback(this, callfuncI_selector(VillageScene::levelupConfirmCallback),
                             callfuncI_selector(VillageScene::cancelExec));
            dlg->load(texts, nullptr);
            if (host) host->addModalDlg(dlg, 11);
        }
        break;
    }
    case 2: {
        const std::string type = m_villageCtl->getTargetVillageType();
        const std::string id = m_villageCtl->getTargetVillageTypeId();
        Village* village = Village::getInstance();
        engine::Dictionary* row = village->getData(type, id);
        {
            // The inner braces end the changed scale before the checks and the tour steps that
            // follow.
            ScaleTwo scale;
            if (auto* dlg = dynamic_cast<VillageLvUpCompleteDlg*>(loadCCB2(VillageLvUpCompleteDlg::kLoaderInfo))) {
                dlg->setCallback(callfuncI_selector(VillageScene::updateCallback), this);
                dlg->setShowStatus(m_showStatus);
                dlg->load(row, nullptr);
                if (host) host->addModalDlg(dlg, 11);
            }
        }
        // The checks ask about the level after the one in the row: a row at level 4 asks about
        // level 5.
        const int next = RowValue::intOf(row, "level") + 1;
        // Type 3 has a separate check for each of its ids, type 2 has one in all, and type 1
        // passes the fountain's id along.
        if (type == "3") {
            if (id == "1") m_villageCtl->checkCanNextLevelupMaxup(next);
            if (id == "2") m_villageCtl->checkCanNextLevelupRecoverySpeed(next);
            if (id == "3") m_villageCtl->checkCanNextLevelupTowerHpUp(next);
        } else if (type == "2") {
            m_villageCtl->checkCanNextLevelupRecipe(next);
        } else if (type == "1") {
            m_villageCtl->checkCanNextLevelupFountain(id, next);
        }
        if (m_showStatus == kShowTutorial) {
            // Moves the tour on when the completion dialog opens; closing it moves the tour again
            // through updateCallback.
            advanceTour();
            scrollTouch(false);
        }
        // Comes last because row was obtained from this instance and is used up to the level
        // check.
        Village::destroyInstance();
        break;
    }
    default:
        break;
    }
    // This handler gives up the reply's reference, so neither result nor data may be used after
    // this line.
    if (reply) reply->release();
    release();
}

// Opens the harvest result from the controller's cached data. The order matters: the dialog loads
// the cache first, and the cache is cleaned afterwards even if no dialog could be built, so the
// next harvest does not find old data.
void VillageScene::endHarvestEffect() {
    if (auto* dlg = dynamic_cast<VillageGetDlg*>(loadCCB2(VillageGetDlg::kLoaderInfo))) {
        dlg->setCallback(callfuncI_selector(VillageScene::updateCallback), this);
        dlg->setShowStatus(m_showStatus);
        dlg->load(m_fountainCtl->getCacheHarvestData(), nullptr);
        if (BaseScene* host = BaseScene::get()) host->addModalDlg(dlg, 11);
    }
    m_fountainCtl->cleanCacheHarvestData();
    if (m_showStatus == kShowTutorial) {
        advanceTour();
        scrollTouch(false);
    }
}

// Common end of the harvest and the level-up, run from their result dialogs. It shows the new
// state and unlocks the screen through cancelExec; in the tutorial the tour then advances and the
// locks go back on, which has to happen after cancelExec.
void VillageScene::updateCallback(int) {
    reload();
    BaseScene* host = BaseScene::get();
    if (host) host->updateFooter();
    cancelExec(0);
    if (m_showStatus != kShowTutorial) return;
    advanceTour();
    scrollTouch(false);
    if (host) {
        host->setBtnEnable(false);
        host->shieldFooder(true);
    }
}

// Returns the screen to its idle state: scrolling on, no pressed mark, footer usable. It serves
// both as the confirmation's cancel callback and as a plain reset, so the int is ignored.
void VillageScene::cancelExec(int) {
    scrollTouch(true);
    if (VillageView* view = getVillageView()) view->setOffTouchDisp();
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(false);
        host->setBtnEnable(true);
    }
}

// Prepares the village for the tour step now waiting. Steps 5 and 13 let the player scroll, and
// positionEdgeLR ends them at the left and right edge; steps 8 and 16 have the view allow a touch.
// Other steps just pass their number on.
void VillageScene::waitTutorialParts() {
    VillageTutorialParts* tour = getTutorial();
    VillageView* view = getVillageView();
    if (!tour || !view) return;
    const int no = tour->getTutorialNo();
    // The view gets the number first, so the calls below already find it on the current step.
    view->setTutorialNo(no);
    if (no == 5 || no == 13) {
        scrollTouch(true);
        view->setOffTouchDisp();
    } else if (no == 8 || no == 16) {
        view->tutorialCanTouch();
    }
}

void VillageScene::showTutorialSpotlight(VillageView::ePressedType type) {
    if (VillageView* view = getVillageView()) view->setSpotLight(type);
}

// Called with the edge the village has come near. In the tour, step 5 accepts the left edge and
// step 13 the right one, and the scene then completes the scroll by itself. Outside the tour, or
// with a scroll already running, nothing happens.
void VillageScene::positionEdgeLR(bool left) {
    if (m_showStatus != kShowTutorial || m_autoScrolling) return;
    scrollTouch(false);
    // The tour's own step: the view's copy stays behind once the tour has moved on.
    VillageTutorialParts* tour = getTutorial();
    // Without a tour the step becomes -1, which matches neither case below.
    const int no = tour ? tour->getTutorialNo() : -1;
    if (left && no == 5) {
        m_halving = true;
        m_autoTarget = m_leftEdge;
    } else if (!left && no == 13) {
        m_halving = false;
        m_autoTarget = m_rightEdge;
    } else {
        return;
    }
    m_autoScrolling = true;
    schedule(schedule_selector(VillageScene::autoMoveTutorialScrollView));
}

// Moves the village closer to the target on each tick, by half the remaining way to the left or a
// quarter to the right. From -100 towards 0 the steps are 50, then 25; from -1200 towards -1280
// the first step is -20.
void VillageScene::autoMoveTutorialScrollView(float) {
    if (!m_scrollView) return;
    // The village's own coasting would carry it past the target.
    m_scrollView->unschedule(schedule_selector(engine::ScrollView::deaccelerateScrolling));
    const engine::Point offset = m_scrollView->getContentOffset();
    const float d = m_autoTarget - offset.x;
    float step;
    if (m_halving) {
        step = d / 2;
        // Steps under half a unit are replaced by the whole remainder, or the approach would go on
        // in ever smaller moves. An offset already past the left edge gives a negative step and so
        // also returns in one move.
        if (step < 0.5f) step = d;
    } else {
        step = d / 4;
        // The same for the other direction, where steps are negative: at a distance of -1.6 the
        // quarter is -0.4, so the whole -1.6 is taken.
        if (step > -0.5f) step = d;
    }
    float x = offset.x + step;
    // Adding the remainder to the offset may miss the target by a rounding error, and the exact
    // comparison below would then not succeed.
    if (step == d) x = m_autoTarget;  // the last step lands exactly
    m_scrollView->setContentOffset(engine::Point(x, offset.y), false);
    // Arrived, and no finger left on the village that could drag it on.
    if (x != m_autoTarget || m_scrollView->isDragging()) return;
    unschedule(schedule_selector(VillageScene::autoMoveTutorialScrollView));
    // Cleared before the tour advances, so a following step can start its own scroll.
    m_autoScrolling = false;
    advanceTour();
    scrollTouch(false);
}

// Refreshes the village when the app returns to the foreground. An open modal dialog or a visible
// tour prevents it, so the view is not rebuilt beneath them.
void VillageScene::callbackEnterForeground(engine::Object*) {
    BaseScene* host = BaseScene::get();
    if (host && host->hasModalDlg()) return;
    if (m_tutorialNode && m_tutorialNode->isVisible()) return;
    reload();
}

}  // namespace N_UI
