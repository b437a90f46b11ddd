/*
 * Runs a carousel of three cards over three slots on the strip m_items. init loads the cards,
 * onEnter fills the middle slot, and the side slots follow when the entry transition ends. A
 * finished swipe goes from didPan to moveDragon, which slides the strip and changes m_current;
 * unitMoveEnd then deals the cards out around the new index and allows panning again. setData
 * stores the middle dragon and shows its texts, so okPressed and resultModalClosed only have to
 * confirm what is already stored.
 */
#include "UI/Tutorial/TutoGetDragonLayer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ModalDlg.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Tutorial/TutoDragonInfo.h"
#include "UI/Tutorial/TutorialStory.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/UnitMaster.h"

namespace N_UI {

using engine::LayoutMemberBinding;

const char* const TutoGetDragonLayer::kClassName[] = {"TutoGetDragonLayer", "TutoDragonInfo"};
const LoadFunc TutoGetDragonLayer::kLoadFunc[] = {&loaderFunc<TutoGetDragonLayerLoader>,
                                                  &loaderFunc<TutoDragonInfoLoader>};
const LoaderInfo TutoGetDragonLayer::kLoaderInfo = {2, TutoGetDragonLayer::kClassName, TutoGetDragonLayer::kLoadFunc,
                                                    false, false};

TutoGetDragonLayer* TutoGetDragonLayer::create() { return createNode<TutoGetDragonLayer>(); }

TutoGetDragonLayer::~TutoGetDragonLayer() {
    for (auto*& c : m_cards) engine::safeRelease(c);
    for (auto*& s : m_slots) engine::safeRelease(s);
    engine::safeRelease(m_items);
    engine::safeRelease(m_btn);
    engine::safeRelease(m_name);
    engine::safeRelease(m_word);
    engine::safeRelease(m_pan);
    // Only what init obtained is given up: after a failed base init both pointers are still null
    // and the shared instances are left alone.
    if (m_tutorial) Tutorial::destroyInstance();
    if (m_unitMaster) UnitMaster::destroyInstance();
}

bool TutoGetDragonLayer::init() {
    if (!AnimDataLayer::init()) return false;
    m_tutorial = Tutorial::getInstance();
    m_unitMaster = UnitMaster::getInstance();
    engine::Array* dragons = m_tutorial->getDragons();
    for (int i = 0; i < 3; ++i) {
        m_cards[i] = dynamic_cast<TutoDragonInfo*>(loadCCB(TutoDragonInfo::kLoaderInfo));
        // A card that failed to load leaves a gap: put skips it, and the other cards keep their
        // indexes.
        if (!m_cards[i]) continue;
        // The layer needs its own reference because cards are at times without a parent:
        // unitMoveEnd empties the slots before filling them, and a card would be freed in between.
        m_cards[i]->retain();
        auto* row = dragons && static_cast<unsigned int>(i) < dragons->count()
                        ? dynamic_cast<engine::Dictionary*>(dragons->objectAtIndex(i))
                        : nullptr;
        // Card i shows dragon i. With only two dragons in the list, card 2 is initialized with
        // unit id 0.
        m_cards[i]->initialize(row ? RowValue::intOf(row, "unit_id") : 0);
    }
    m_pan = QZPanGestureRecognizer::create();
    m_pan->retain();
    m_pan->setTarget(this, callfuncO_selector(TutoGetDragonLayer::didPan));
    m_pan->setCancelsTouchesInView(true);
    addChild(m_pan);
    // didPan ignores gestures until this is set.
    m_panEnabled = true;
    return true;
}

engine::SEL_CCControlHandler TutoGetDragonLayer::onResolveCCBCCControlSelector(engine::Object* target,
                                                                              const char* name) {
    if (target == this && name && std::strcmp(name, "okPressed") == 0)
        return cccontrol_selector(TutoGetDragonLayer::okPressed);
    return nullptr;
}

bool TutoGetDragonLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const char* src = kSourcePath;
    if (std::strcmp(name, "items") == 0) return LayoutMemberBinding::bind(m_items, node, src, __FUNCTION__, __LINE__), true;
    // The number in the name is the slot index: item0 is left, item1 middle, item2 right.
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, ("item" + std::to_string(i)).c_str()) == 0)
            return LayoutMemberBinding::bind(m_slots[i], node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "btn") == 0) return LayoutMemberBinding::bind(m_btn, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "name") == 0) return LayoutMemberBinding::bind(m_name, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "word") == 0) return LayoutMemberBinding::bind(m_word, node, src, __FUNCTION__, __LINE__), true;
    return false;
}

// A node can have only one parent, so a card still sitting in a slot is not added again. To move
// cards, the caller has to empty their slots first.
void TutoGetDragonLayer::put(int slot, int card) {
    if (m_slots[slot] && m_cards[card] && !m_cards[card]->getParent()) m_slots[slot]->addChild(m_cards[card]);
}

void TutoGetDragonLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(1), 1);  // the plain background picture 1, not a quest one
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(false);
    // On a later entry the middle card is still in its slot, so neither the placement nor the
    // storing is repeated.
    if (m_entered) return;
    m_entered = true;
    put(1, m_current);
    setData(m_current);
}

void TutoGetDragonLayer::enterTransFinished() {
    // A missing slot counts as empty. The side cards are added only after the transition; with
    // m_current 0, the left slot gets card 2 and the right slot card 1.
    const bool emptySides = (!m_slots[0] || m_slots[0]->getChildrenCount() == 0) &&
                            (!m_slots[2] || m_slots[2]->getChildrenCount() == 0);
    if (emptySides) {
        put(0, wrap(m_current - 1));
        put(2, wrap(m_current + 1));
    }
    AnimDataLayer::enterTransFinished();
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

void TutoGetDragonLayer::exitTransStarted() {
    // Only the side cards leave before the exit transition; the middle one stays visible. They are
    // detached without cleanup and live on through m_cards, and enterTransFinished puts them back
    // on a return.
    for (engine::Node* s : {m_slots[0], m_slots[2]})
        if (s) s->removeAllChildrenWithCleanup(false);
    AnimDataLayer::exitTransStarted();
}

void TutoGetDragonLayer::didPan(engine::Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    if (!m_panEnabled || !pan || !m_items) return;
    const float width = getContentSize().width;
    if (!pan->ended) {
        // The strip follows the finger sideways only; the vertical part is dropped.
        m_items->setPositionX(m_items->getPositionX() + pan->delta.x);
        return;
    }
    m_items->stopAllActions();
    // A gesture that ended without movement puts the strip back at once, with no animation.
    if (!pan->moved) {
        m_items->setPositionX(width * 0.5f);
        return;
    }
    // More than 30 percent of the width turns the carousel. At a width of 640 the limit is 192: a
    // translation of -200 brings the next dragon, 200 the previous one, and -150 lets the strip
    // slide back to the centre.
    if (std::fabs(pan->translation.x) > width * 0.3f) {
        moveDragon(pan->translation.x < 0 ? 1 : -1);
        return;
    }
    m_items->runAction(engine::MoveTo::create(0.2f, engine::Point(width * 0.5f, m_items->getPositionY())));
}

void TutoGetDragonLayer::moveDragon(int direction) {
    // Panning stays off until unitMoveEnd, so a second swipe cannot change m_current during the
    // slide.
    m_panEnabled = false;
    const float width = getContentSize().width;
    if (m_items) {
        // The strip rests at half the width and moves one full width: at 640 it goes from 320 to
        // -320 for direction 1, and to 960 for direction -1.
        const float x = direction < 1 ? width * 1.5f : width * -0.5f;
        m_items->runAction(engine::Sequence::create(
            engine::MoveTo::create(kMoveSpeed, engine::Point(x, m_items->getPositionY())),
            engine::CallFunc::create(this, callfunc_selector(TutoGetDragonLayer::unitMoveEnd)), nullptr));
    }
    // The index changes while the slide is still to run, so unitMoveEnd already works with the new
    // one.
    m_current = wrap(m_current + direction);
    // With no strip there is no action to call back, and without this call panning would stay off.
    if (!m_items) unitMoveEnd();
}

void TutoGetDragonLayer::unitMoveEnd() {
    // All the slots are emptied first, since put refuses a card that has a parent. Going on from
    // dragon 2, m_current becomes 0 and the slots then hold cards 2, 0 and 1.
    for (engine::Node* s : m_slots)
        if (s) s->removeAllChildrenWithCleanup(false);
    put(1, m_current);
    put(0, wrap(m_current - 1));
    put(2, wrap(m_current + 1));
    // The strip jumps back as the cards are dealt out, so the new middle card stands where the
    // slide had brought it. This needs the strip to be as wide as the layer, whose width measured
    // the slide.
    if (m_items) m_items->setPositionX(m_items->getContentSize().width * 0.5f);
    setData(m_current);
    m_panEnabled = true;
}

void TutoGetDragonLayer::setData(int index) {
    engine::Array* dragons = m_tutorial ? m_tutorial->getDragons() : nullptr;
    auto* dragon = dragons && index >= 0 && static_cast<unsigned int>(index) < dragons->count()
                       ? dynamic_cast<engine::Dictionary*>(dragons->objectAtIndex(index))
                       : nullptr;
    // Without a row for this index nothing is stored, and the labels keep their earlier text.
    if (!dragon) return;
    const std::string id = RowValue::text(dragon, "unit_id");
    m_tutorial->setProperty("unit_id", engine::String::create(id));
    m_tutorial->save();
    // A dragon with no master row is still stored; only its texts are empty.
    engine::Dictionary* row = m_unitMaster ? m_unitMaster->getUnitItem(id.c_str()) : nullptr;
    if (m_name) m_name->setString(row ? RowValue::text(row, "name").c_str() : "");
    if (m_word) m_word->setString(row ? RowValue::text(row, "description").c_str() : "");
}

void TutoGetDragonLayer::okPressed(engine::Object*, unsigned int) {
    // Built as a whole string: a long name is never cut inside a character.
    const std::string message = std::string(m_name ? m_name->getString() : "") + "で\nよろしいですか？";
    // The dragon must not change between the question and the answer; the callback allows panning
    // again for either answer.
    m_panEnabled = false;
    ModalDlg::show(message.c_str(), callfuncI_selector(TutoGetDragonLayer::resultModalClosed), this, "OK!", "変える");
}

// Answer 0 returns to the carousel with the choice still open; another answer goes on, but only
// the first time.
void TutoGetDragonLayer::resultModalClosed(int answer) {
    m_panEnabled = true;
    // The dialog closes itself after its callback; removing the top dialog here could take another.
    if (answer == 0 || m_chosen) return;
    // The choice is made once: a missing story leads on through its end action, not twice.
    m_chosen = true;
    TutorialStory::play(3);
}

}  // namespace N_UI
