#pragma once
// The village tab of the host scene: the horizontally scrolling village and its two roads,
// harvesting a fountain (the harvest dialog) and raising a building's level (the confirmation
// and complete dialogs); it opens the recipe list and the material box and hosts the village
// tour while partial tutorial "1" is unfinished.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Village/PartsTutorial/VillageTutorialPartsDelegate.h"
#include "UI/Village/VillageView.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FountainController;
class PartsTutorialController;
class VillageController;

namespace N_UI {

class QZScrollView;
class VillageTutorialParts;

class VillageScene : public AnimDataLayer,
                     public engine::LayoutMemberVariableAssigner,
                     public engine::LayoutSelectorResolver,
                     public VillageViewDelegate,
                     public VillageTutorialPartsDelegate {
public:
    enum eShowStatus { kShowNormal = 0, kShowTutorial = 1 };
    static constexpr int kTag = 45;
    static constexpr int kTutorialTag = 100;
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageScene";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    // Live village scenes; the village's sprite sheets go with the last one.
    static int sClassCount;

    VillageScene();
    ~VillageScene() override;
    static VillageScene* create();

    virtual eShowStatus getShowStatus() const { return m_showStatus; }
    virtual void setShowStatus(eShowStatus status) { m_showStatus = status; }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
    void pressedVillageButton(int type) override;
    void pressedHarvest(std::string fountainId) override;
    void positionEdgeLR(bool left) override;
    void endHarvestEffect() override;
    void waitTutorialParts() override;
    void showTutorialSpotlight(VillageView::ePressedType type) override;

    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onControllerCompleted(engine::Object* reply) override;

    void pressedUpgrade();
    void levelupConfirmCallback(int tag = 1);
    void cancelExec(int tag);
    void updateCallback(int tag = 0);
    void reload();
    void callFountainHarbestApi();
    void callConditionCheckApi();
    void callLevelupApi();
    void autoMoveTutorialScrollView(float dt);
    void callbackEnterForeground(engine::Object* notification);
    // The scroll view's touch goes off once no finger is on it.
    void finishScrollTouchOff(float dt);

    QZScrollView* getScrollView() const { return m_scrollView; }
    VillageView* getVillageView() const;
    engine::Node* getTutorialNode() const { return m_tutorialNode; }
    VillageTutorialParts* getTutorial() const;
    int getPressedType() const { return m_pressedType; }
    FountainController* getFountainController() const { return m_fountainCtl; }
    VillageController* getVillageController() const { return m_villageCtl; }
    float getAutoScrollTarget() const { return m_autoTarget; }
    bool isAutoScrolling() const { return m_autoScrolling; }

private:
    // The facility of the pressed building on the village controller; false for other buildings.
    bool setTargetFacility();
    template <class C>
    void send(C* controller, bool (C::*operation)(engine::Object*, engine::SEL_CallFuncO));
    void scrollTouch(bool on);
    void advanceTour();
    void pushRecipeList(bool tourSteps);

    eShowStatus m_showStatus = kShowNormal;
    QZScrollView* m_scrollView = nullptr;
    engine::Node* m_buttonDispNode = nullptr;
    engine::Node* m_tutorialNode = nullptr;
    int m_pressedType = VillageView::kNone;
    FountainController* m_fountainCtl = nullptr;
    VillageController* m_villageCtl = nullptr;
    PartsTutorialController* m_tutorialCtl = nullptr;
    float m_leftEdge = 0;
    float m_rightEdge = 0;
    float m_autoTarget = 0;
    bool m_halving = false;
    bool m_autoScrolling = false;
    bool m_observing = false;
};

class VillageSceneLoader : public LayerLoaderOf<VillageSceneLoader, VillageScene> {};

}  // namespace N_UI
