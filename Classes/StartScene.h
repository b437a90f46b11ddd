#pragma once
// The title screen. While the application's start-up chain runs it polls the download state
// every 0.5 s, turns error states into dialogs and, once the chain is far enough and the title
// animation has reached its end mark, claims a stored reward campaign and waits for a touch,
// which picks the next scene (terms, first-start download, login-time download, or the opening
// tutorial). It also carries the account takeover dialogs.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/EditBoxDelegate.h"

namespace engine {
class ControlButton;
class EditBox;
class LabelTTF;
class LayerColor;
class LayoutAnimationManager;
class Scene;
class Sprite;
}  // namespace engine

class OxalController;
class TransferController;

namespace N_UI {

class StartScene : public DataLayer,
                   public engine::LayoutAnimationManagerDelegate,
                   public engine::LayoutSelectorResolver,
                   public engine::LayoutMemberVariableAssigner,
                   public engine::EditBoxDelegate {
public:
    // The takeover dialog switch.
    enum DialogType : int {
        kDialogBegin = 0,
        kDialogInput = 1,
        kDialogExecute = 2,
        kDialogClose = 3,
        kDialogFailure = 4,
        kDialogComplete = 5,
    };
    static constexpr const char* kSourcePath = "jni/../../Classes/StartScene";
    static constexpr const char* kStorySheet = "02_story_zeus.plist";
    static constexpr float kPollInterval = 0.5f;
    static constexpr int kOtherServerErrorCode = 109999;

    // Whether a title was initialised before in this process.
    static bool mInit;

    StartScene();
    ~StartScene() override;
    static StartScene* create();
    // The title from "Start.ccbi" (a bare title when it cannot be read). Autoreleased.
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void keyBackClicked() override;
    void onControllerCompleted(engine::Object* result) override;

    void downloadCheck(float dt);
    void dialogCallback(int button);
    void updateAppCallback(int button);
    void rewardOnCompleted(engine::Object* result);
    void touchEnable();

    // Layout selectors.
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnHijackPressed(engine::Object* sender, unsigned int event);
    void helpPressed(engine::Object* sender, unsigned int event);
    void okPressed(engine::Object* sender, unsigned int event);
    void cancelPressed(engine::Object* sender, unsigned int event);
    void endAnime(engine::Node* sender);

    // Takeover.
    void changeDlg(int type);
    // The transfer dialog last switched to (changeDlg's type).
    int getDlgType() const { return m_dlgType; }
    void hijackExec();
    void hijackErrorDlgCallback();
    void hijackCompleteDlgCallback();
    void editBoxReturn(engine::EditBox* editBox) override;

    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;

    // The user id as the title shows it: a comma before every group of three digits from the
    // right ("12345678" -> "12,345,678").
    static std::string withCommas(const std::string& digits);

    engine::Sprite* getStartPict() const { return m_startPict; }
    engine::Node* getDialog(int i) const { return i == 0 ? m_dlg0 : i == 1 ? m_dlg1 : m_dlg2; }
    engine::LayerColor* getBlackShield() const { return m_blackShield; }
    engine::Node* getShield() const { return m_shield; }
    engine::EditBox* getCodeBox() const { return m_codeBox; }
    engine::EditBox* getPassBox() const { return m_passBox; }
    engine::ControlButton* getButton(const std::string& name) const;
    engine::LabelTTF* getLabel(const std::string& name) const;
    bool isTakeoverMode() const { return m_takeoverMode; }
    bool isStartAnimeEnded() const { return m_startAnimeEnded; }
    bool isDownloadReady() const { return m_downloadReady; }
    OxalController* getRewardController() const { return m_rewardController; }
    const std::string& getCodeText() const { return m_codeText; }
    const std::string& getPassText() const { return m_passText; }

private:
    int m_dlgType = 0;
    engine::EditBox* makeBox(bool password);
    void setButtonsTouch(bool enabled);
    void closeTakeover();
    void stopPoll();
    void showStateDialog(const char* title, const char* message, const char* button, bool noClose,
                         engine::SEL_CallFuncI callback);

    engine::Sprite* m_startPict = nullptr;
    engine::Node* m_dlg0 = nullptr;
    engine::Node* m_dlg1 = nullptr;
    engine::Node* m_dlg2 = nullptr;
    engine::LayerColor* m_blackShield = nullptr;
    engine::Node* m_shield = nullptr;
    engine::Node* m_editBoxPos = nullptr;
    engine::Node* m_editBoxPosPass = nullptr;
    engine::EditBox* m_codeBox = nullptr;
    engine::EditBox* m_passBox = nullptr;
    engine::ControlButton* m_btnTransfer = nullptr;
    engine::ControlButton* m_btnReference = nullptr;
    engine::ControlButton* m_btnOk = nullptr;
    engine::LabelTTF* m_dlg2Title = nullptr;
    engine::LabelTTF* m_dlg2Msg = nullptr;
    engine::ControlButton* m_mDlgOk = nullptr;
    TransferController* m_transferController = nullptr;
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // the layout's, not owned
    engine::ControlButton* m_debugBtn = nullptr;
    engine::ControlButton* m_debugBtnOffline = nullptr;
    engine::LabelTTF* m_userId = nullptr;
    engine::LabelTTF* m_version = nullptr;
    std::string m_codeText;
    std::string m_passText;
    bool m_takeoverMode = false;
    OxalController* m_rewardController = nullptr;
    bool m_startAnimeEnded = false;
    bool m_downloadReady = false;
    bool m_atlasAdded = false;
};

class StartSceneLoader : public LayerLoaderOf<StartSceneLoader, StartScene> {};

}  // namespace N_UI
