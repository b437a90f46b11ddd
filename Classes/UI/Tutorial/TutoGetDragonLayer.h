/*
 * Declares the carousel and its state: cards indexed by dragon, slots indexed by position, and
 * m_current, the dragon in the middle, from 0 to 2. Cards move between slots, so card and slot
 * numbers agree only while m_current is 1. m_panEnabled links the gesture, the slide and the
 * dialog, each of which may have to hold off the next swipe.
 */
#pragma once
// A tutorial starter-dragon choice: three cards in a wrap-around carousel turned by swiping; the
// dragon in the middle is stored at once as the tutorial's unit, and a confirmed choice plays
// story 3. The tutorial's road does not open it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class Tutorial;
class UnitMaster;
class QZPanGestureRecognizer;

namespace engine {
class LabelTTF;
}

namespace N_UI {

class TutoDragonInfo;

class TutoGetDragonLayer : public AnimDataLayer,
                           public engine::LayoutSelectorResolver,
                           public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Tutorial/TutoGetDragonLayer";
    // Duration of a full turn in seconds.
    static constexpr float kMoveSpeed = 0.2f;

    static TutoGetDragonLayer* create();
    TutoGetDragonLayer() = default;
    ~TutoGetDragonLayer() override;
    bool init() override;

    void onEnter() override;
    void enterTransFinished() override;
    void exitTransStarted() override;

    void didPan(engine::Object* pan);
    // Takes 1 for the next dragon and -1 for the previous one.
    void moveDragon(int direction);
    void unitMoveEnd();
    using DataLayer::setData;
    // The using line above keeps the base class's overloads visible, which this one would
    // otherwise hide.
    void setData(int index);
    void okPressed(engine::Object* sender, unsigned int event);
    void resultModalClosed(int answer);

    int getCurrent() const { return m_current; }
    bool isPanEnabled() const { return m_panEnabled; }
    // Null for an index outside 0 to 2, and also for a card that could not be loaded.
    TutoDragonInfo* card(int index) const { return index >= 0 && index < 3 ? m_cards[index] : nullptr; }
    engine::Node* slot(int index) const { return index >= 0 && index < 3 ? m_slots[index] : nullptr; }
    engine::Node* items() const { return m_items; }
    engine::Node* button() const { return m_btn; }
    engine::LabelTTF* nameLabel() const { return m_name; }
    engine::LabelTTF* wordLabel() const { return m_word; }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    // Right for one step past either end: -1 gives 2 and 3 gives 0. It is no true modulo, as 4
    // gives 0 and not 1.
    static int wrap(int index) { return index < 0 ? 2 : (index > 2 ? 0 : index); }
    void put(int slot, int card);

    TutoDragonInfo* m_cards[3] = {};  // retained
    engine::Node* m_slots[3] = {};    // retained
    engine::Node* m_items = nullptr;  // retained
    engine::Node* m_btn = nullptr;    // retained
    // Both labels are released in the destructor, like the nodes marked as retained.
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_word = nullptr;
    QZPanGestureRecognizer* m_pan = nullptr;  // retained
    // Fetched in init; null tells the destructor that there is nothing to give up.
    Tutorial* m_tutorial = nullptr;
    UnitMaster* m_unitMaster = nullptr;
    int m_current = 0;
    bool m_panEnabled = false;
    // Set on the first onEnter, so the middle card is placed only once.
    bool m_entered = false;
    bool m_chosen = false;  // the choice was confirmed
};

class TutoGetDragonLayerLoader : public LayerLoaderOf<TutoGetDragonLayerLoader, TutoGetDragonLayer> {};

}  // namespace N_UI
