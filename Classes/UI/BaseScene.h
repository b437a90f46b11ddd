#pragma once
// The one host scene of the menu screens: header and footer bars, a stack of at most eight
// screens with the transitions between them, and the holder of modal dialogs.
//
// A transition runs in three steps: the start (the caller), the middle (finishExitTrans, when
// the leaving top has finished its exit movement) and the end (finishEnterTrans, when the
// arriving screen has finished its enter movement); so the exit always ends before the enter.
#include <map>
#include <string>
#include <vector>

#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
class Dictionary;
class LabelBMFont;
class LayerColor;
class LayoutAnimationManager;
class ParticleSystem;
class Scale9Sprite;
class Scene;
class Sprite;
}  // namespace engine

class ControllerBase;
class Player;

namespace N_UI {

class ControlButton;
class DataLayer;
class GaugeSprite;
class LabelEx;

// Background kinds: -1 hides the picture, 0 a quest area's picture, k > 0 picture k.
enum EBG : int { kBgHide = -1, kBgQuest = 0 };
typedef int NaviCommentId;

class BaseScene : public engine::Layer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner,
                  public engine::LayoutAnimationManagerDelegate {
public:
    // Scene numbers; the footer buttons use the same numbers.
    enum EScene { kSceneHome = 0, kSceneQuest, kSceneUnit, kSceneVillage, kSceneShop, kSceneSummon };
    typedef int EBtn;

    static constexpr int kSceneCount = 6;
    static constexpr int kMaxLayers = 8;
    // Duration in seconds of a screen's enter and exit movement.
    static constexpr float kTransTime = 0.2f;
    static const float kHeaderHeight;
    // Z orders inside the scene.
    static constexpr int kZFooter = 5;
    static constexpr int kZHeader = 10;
    static constexpr int kZFullScreen = 11;
    static constexpr int kZTopShield = 12;
    static constexpr int kZDialog = 11;
    static constexpr int kDialogPriority = -131;

    // Start state of the next host scene.
    static int sInitScene;
    static int sInitLayer;
    static bool sIsShowH;
    static bool sIsShowF;
    // The stamina refresh's time accumulator, one for all host scenes.
    static float getStaminaClock();
    static void setStaminaClock(float seconds);

    // First screens by scene number and initial layer number.
    static const LoaderInfo* const* const kLoaderInfo[kSceneCount];
    static const int kLoaderInfoCount[kSceneCount];
    // The record for scene/layer, null outside the table.
    static const LoaderInfo* firstScreen(int scene, int layer);
    static const char* const kBtnSprName[kSceneCount];

    static BaseScene* create();
    // A scene holding a host scene read from "BaseScene.ccbi" (the host scene is its first child).
    static engine::Scene* scene();
    // The live host scene, else null.
    static BaseScene* get();

    // Leave the running scene for a new host scene opening kLoaderInfo[scene][layer].
    static void replaceScene(EScene scene, int layer, bool showHeader, bool showFooter);
    // The same, handing the battle result to the new host scene.
    static void replaceSceneFromBattle(engine::Dictionary* result, EScene scene, int layer, bool showHeader,
                                       bool showFooter);
    // Leave for the title scene with every cached datum dropped.
    static void reloadScene();

    ~BaseScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object* target, const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    virtual void bonusAnnounceCallback();
    virtual bool getIsTransition() const { return m_isTransition; }
    virtual void setIsTransition(bool on) { m_isTransition = on; }
    virtual bool getThrowLoginbonusCheckFlg() const { return m_throwLoginbonusCheck; }
    virtual void setThrowLoginbonusCheckFlg(bool on) { m_throwLoginbonusCheck = on; }
    virtual engine::Dictionary* getBattleResult() const { return m_battleResult; }
    virtual void setBattleResult(engine::Dictionary* result);

    // Transitions. Each returns whether it started: every one is refused while another runs, a
    // push onto a full stack and a pop without a layer below are refused, and so is a null layer.
    bool replaceLayer(DataLayer* layer, bool header, bool footer);                // kind 1
    bool pushLayer(DataLayer* layer, bool header, bool footer);                   // kind 2
    bool popLayer(bool header, bool footer);                                      // kind 3
    bool replaceFullScreenLayer(DataLayer* layer);                                // kind 4
    bool pushFullScreenLayer(DataLayer* layer);                                   // kind 5
    bool popFullScreenLayer(bool header, bool footer);                            // kind 6
    bool replaceLayerToFullScreenLayer(DataLayer* layer);                         // kind 7
    bool replaceAllLayersToFullScreenLayer(DataLayer* layer);                     // kind 8
    bool replaceFullScreenLayerToLayer(DataLayer* layer, bool header, bool footer);      // kind 9
    bool replaceFullScreenAllLayersToLayer(DataLayer* layer, bool header, bool footer);  // kind 10
    bool replaceAllLayers(DataLayer* layer, bool header, bool footer);            // kind 0
    void finishExitTrans();
    void finishEnterTrans();
    int getTransKind() const { return m_transKind; }
    // How many ends of exits and entries reached the scene (with or without a transition).
    int exitTransFinishedCount() const { return m_exitTransFinished; }
    int enterTransFinishedCount() const { return m_enterTransFinished; }
    DataLayer* getPendingLayer() const { return m_pending; }

    DataLayer* _topLayer() const;
    DataLayer* parentLayer() const;
    int layerCount() const { return static_cast<int>(m_stack.size()); }
    DataLayer* layerAt(int i) const;
    // Stack edits without transition; a push onto a full stack returns false.
    bool _pushLayer(DataLayer* layer);
    void _popLayer();
    void _popAllLayer();
    void _replaceLayer(DataLayer* layer);
    void popParentLayer();
    ControllerBase* getController(bool includeTop) const;
    engine::Dictionary* getSendDictionary(bool includeTop) const;
    engine::Dictionary* getSelectedDictionary() const;

    // Modal dialogs (kept above the screens and both bars; the footer is disabled meanwhile).
    void addModalDlg(engine::Node* dialog, int zOrder = kZDialog);
    // More than one shown: the oldest goes; else all go and the holder is detached.
    void removeModalDlg();
    // That dialog goes (the others stay); the last one detaches the holder.
    void removeModalDlg(engine::Node* dialog);
    engine::Node* getModalDlg() const;
    // The newest shown dialog, or null.
    engine::Node* getTopModalDlg() const;
    bool hasModalDlg() const;
    bool isShowDialog() const;
    size_t modalDlgCount() const;
    engine::Layer* getDialogHolder() const { return m_dialogHolder; }

    void shield(bool on);
    bool isShielded() const { return m_shielded; }
    void changeZorder(int header, int footer, int layerArea);
    void resetZorder();
    void setScaleFactor(float factor);
    float getScaleFactor() const { return m_scaleFactor; }
    // The device's content scale factor: 2 on a frame wider than 320 pixels, else 1.
    static float deviceScaleFactor();
    void btnPressed(engine::Object* sender, unsigned int event);

    // Bars.
    void updateHeader();
    void updateStamina();
    void updateFooter();
    bool isBadgeWide() const;
    void setNaviCommnet(NaviCommentId id);
    void changeBgPict(EBG kind, int number);
    EBG getBgKind() const { return m_bgKind; }
    int getBgNumber() const { return m_bgNumber; }
    void changeButton(EBtn button);
    int getSelectedButton() const { return m_activeButton; }
    int getActiveScene() const { return m_activeScene; }
    void setBtnEnable(bool on);
    bool areBarsEnabled() const { return m_barsEnabled; }
    void activateFooterBtn(bool on, int layer, EBtn button);
    void finishTutorial();
    void shieldFooder(bool on);
    void shieldTouchFooder(bool on);
    void shieldVillage(bool locked);
    void activateVillageBtn(bool on);
    bool isVillageLocked() const { return m_villageLocked; }
    void setupExpDialog(float x, float left, float half);
    // The stamina gauge runs down by spent, then target's selector is called.
    void runSpendStaminaAnimation(engine::Object* target, engine::SEL_CallFunc selector, int spent);
    // The stamina gauge runs up by amount (at most the maximum); the bars refresh at its end.
    void runRecoveryStaminaAnimation(int amount);
    void updateStaminaAnimation(float dt);
    void endStaminaAnimation();

    // The bound layout nodes, for the screens and tests.
    engine::Node* member(const std::string& name) const;
    ControlButton* button(int i) const { return i >= 0 && i < kSceneCount ? m_btn[i] : nullptr; }
    engine::Node* getLayerArea() const { return m_layer; }
    engine::Node* getFullScreenArea() const { return m_originLayer; }
    // Kept for callers of the earlier host scene: the top screen and the bars' visibility.
    DataLayer* getCurrentLayer() const { return _topLayer(); }
    bool isHeaderShown() const;
    bool isFooterShown() const;

private:
    BaseScene();

    // The layer's y and the bars' visibility for a screen with or without them.
    void applyBars(DataLayer* layer, bool header, bool footer);
    bool startTransition(int kind, DataLayer* pending);
    void startTopExit();
    void endTransition();
    void attach(DataLayer* layer, engine::Node* area);
    void detachTop();
    void prepareTutorialPlayer();
    bool villageTutorialLocked() const;
    void setText(const char* member, const std::string& text);
    void dropUnusedTextures();

    std::vector<DataLayer*> m_stack;
    DataLayer* m_pending = nullptr;
    bool m_isTransition = false;
    int m_transKind = 0;
    int m_activeScene = 0;
    int m_activeButton = -1;
    EBG m_bgKind = kBgHide;
    int m_bgNumber = 0;
    bool m_shielded = false;
    int m_exitTransFinished = 0;
    int m_enterTransFinished = 0;
    bool m_villageLocked = false;
    bool m_firstEntry = true;
    bool m_barsEnabled = true;
    bool m_throwLoginbonusCheck = false;
    bool m_badgeWide = false;
    float m_scaleFactor = 2;
    int m_layerZ = 0;
    engine::Point m_commentStart;
    engine::Layer* m_dialogHolder = nullptr;
    engine::Dictionary* m_battleResult = nullptr;
    engine::LayoutAnimationManager* m_animationManager = nullptr;
    std::map<std::string, std::string> m_naviComments;
    Player* m_player = nullptr;

    // Bound members (retained).
    std::map<std::string, engine::Node*> m_members;
    engine::Sprite* m_header = nullptr;
    engine::Sprite* m_footer = nullptr;
    engine::Node* m_layer = nullptr;
    engine::Node* m_originLayer = nullptr;
    ControlButton* m_btn[kSceneCount] = {};
};

class BaseSceneLoader;

}  // namespace N_UI
