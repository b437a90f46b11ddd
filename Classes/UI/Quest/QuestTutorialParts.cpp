/*
 * Shows one step of a tutorial as an overlay: a navigator with a speech text, in some steps a
 * pointer, and a filter over the screen behind. show builds the guide, adds it to the screen and
 * calls setupDisplay, which clears the display and then sets up the chosen step. The flags raised
 * there decide in ccTouchBegan whether a touch closes the guide or is merely taken.
 */
#include "UI/Quest/QuestTutorialParts.h"

#include "UI/BaseScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Touch.h"

namespace N_UI {

// Names and loaders are paired by position, and the count of 3 in kLoaderInfo has to match both
// lists.
const char* const QuestTutorialParts::kClassName[] = {"QuestTutorialParts", "PartsNavi", "PartsTouchPointer"};
const LoadFunc QuestTutorialParts::kLoadFunc[] = {
    &loaderFunc<QuestTutorialPartsLoader>,
    &loaderFunc<PartsNaviLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo QuestTutorialParts::kLoaderInfo = {3, QuestTutorialParts::kClassName, QuestTutorialParts::kLoadFunc,
                                                    false, true};

namespace {

const PartsNavi::ePositionY kMiddle = PartsNavi::kPositionMiddle;
// Passed where a step names no direction of its own; the arena step sets one afterwards.
const PartsNavi::eDirection kKeepDirection = static_cast<PartsNavi::eDirection>(0);
const PartsTouchPointer::eDirection kDown = PartsTouchPointer::kDown;

}  // namespace

QuestTutorialParts* QuestTutorialParts::create() { return createNode<QuestTutorialParts>(); }

QuestTutorialParts* QuestTutorialParts::show(engine::Node* screen, eTutorialNo step, int tag) {
    // Without a screen the layout is not even loaded.
    auto* guide = screen ? dynamic_cast<QuestTutorialParts*>(loadCCB2(kLoaderInfo)) : nullptr;
    if (!guide) return nullptr;
    guide->setAnchorPoint(engine::Point(0.5f, 0));
    guide->setPosition(engine::Point(engine::Director::getInstance()->getWinSize().width * 0.5f, 0));
    if (tag != -1) screen->addChild(guide, 0, tag);
    else screen->addChild(guide);
    // The step comes after adding, so that it is set over whatever the base displays on entering.
    guide->setupDisplay(step);
    return guide;
}

bool QuestTutorialParts::init() {
    if (!AnimDataLayer::init()) return false;
    // Touches are offered to lower priorities first, so the guide is asked before layers at the
    // default 0.
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

void QuestTutorialParts::onEnter() {
    // The base's entering would run a display of its own; the opener chooses the step.
    AnimDataLayer::onEnter();
    if (engine::Node* swipe = getSwipeNode()) swipe->setVisible(false);
}

// Positions are fractions of the guide's own size; at 320 by 480 the arena pointer stands at 54.4,
// 177.6. The flags are only raised here, never lowered: once step 0, 3 or 4 has been shown, a
// touch no longer closes this guide, even if step 1 is set later.
void QuestTutorialParts::setupDisplay(eTutorialNo step) {
    cleanDisplay();
    setTutorialNo(step);
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    engine::LayerColor* filter = getFilter();
    switch (step) {
        case kToQuest:
            if (filter) filter->setVisible(true);
            setNavi("おお来たか\n早速じゃが出発するぞ！\nクエストをタップするのじゃ", 0.45f * h, kMiddle, kKeepDirection);
            setPointer(0.26f * w, -0.001f * h, kDown);
            m_touchLocked = true;
            break;
        case kWorldMap:
            if (filter) filter->setVisible(true);
            setNavi("ここがワールドマップじゃ\n矢印の出ているエリアを\nタップするのじゃ", 0.5f * h, kMiddle, kKeepDirection);
            // No pointer and no flag in this step, so the first touch inside the guide closes it.
            break;
        case kClose:
            m_closing = true;
            if (PartsNavi* navi = getNavi()) {
                navi->setVisible(true);
                navi->setAnimation("SceneOut");
            }
            // The footer and the buttons are released at once, without waiting for the SceneOut
            // timeline.
            if (BaseScene* host = BaseScene::get()) {
                host->shieldFooder(false);
                host->setBtnEnable(true);
            }
            break;
        case kToArena:
            if (filter) filter->setVisible(true);
            setNavi("待っておったぞ。\nお前にぴったりな設備を\n用意してやったぞ！\nここを押すのじゃ", 0.55f * h, kMiddle,
                    kKeepDirection);
            // This has to follow setNavi, which is given kKeepDirection.
            if (PartsNavi* navi = getNavi()) navi->setNaviDirection(PartsNavi::kDirectionRight);
            setPointer(0.17f * w, 0.37f * h, kDown);
            m_persistent = true;
            setFooterFilter(true);
            break;
        case kToVillage:
            if (filter) filter->setVisible(true);
            setNavi("ちょうど良かった。\nお前のために良いものを\n用意してやったぞ！\nここをタップするのじゃ", 0.45f * h,
                    kMiddle, kKeepDirection);
            setPointer(0.6f * w, 0.0001f * h, kDown);
            m_persistent = true;
            setFooterFilter(true);
            break;
    }
}

bool QuestTutorialParts::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    AnimDataLayer::ccTouchBegan(touch, event);
    if (!isVisible() || !touch) return false;
    engine::Point p = touch->getLocation();
    // boundingBox is in the parent's coordinates, so the touch is converted to them before the
    // test.
    if (getParent()) p = getParent()->convertToNodeSpace(p);
    if (!boundingBox().containsPoint(p)) return false;  // the footer below still takes it
    // Step 1, and the closing itself: a touch while the closing timeline plays starts it again.
    if (!m_persistent && !m_touchLocked) setupDisplay(kClose);
    return true;
}

}  // namespace N_UI
