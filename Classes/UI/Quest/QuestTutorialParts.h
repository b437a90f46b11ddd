#pragma once
// The guide the home screen and the quest map lay over themselves for the quest and facility
// tutorials: one step per use (0 to 4), chosen by the screen. Step 1 closes on the first touch
// inside the guide (step 2), and a touch while its closing timeline plays starts that again;
// steps 0, 3 and 4 stay until the screen removes them.
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Village/PartsTutorial/VillageTutorialAbstract.h"

namespace N_UI {

class QuestTutorialParts : public VillageTutorialAbstract {
public:
    enum eTutorialNo { kToQuest = 0, kWorldMap = 1, kClose = 2, kToArena = 3, kToVillage = 4 };
    static constexpr int kTouchPriority = -129;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static QuestTutorialParts* create();
    // The guide built, stood on the lower edge of screen, added to it (with tag when not -1) and
    // showing step; null when its layout cannot be read.
    static QuestTutorialParts* show(engine::Node* screen, eTutorialNo step, int tag = -1);
    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void setupDisplay(eTutorialNo step);
    void setupDisplay(int step) { setupDisplay(static_cast<eTutorialNo>(step)); }
    using VillageTutorialAbstract::setupDisplay;

    bool isTouchLocked() const { return m_touchLocked; }
    bool isPersistent() const { return m_persistent; }
    bool isClosing() const { return m_closing; }

private:
    bool m_touchLocked = false;
    bool m_persistent = false;
    bool m_closing = false;
};

class QuestTutorialPartsLoader : public LayerLoaderOf<QuestTutorialPartsLoader, QuestTutorialParts> {};

}  // namespace N_UI
