/*
 * Drives the title from two flags: m_downloadReady, set by the poll in downloadCheck, and
 * m_startAnimeEnded, set by a callback in the layout's timeline. Touches are turned on by the poll
 * once both hold. States that need a dialog or another scene stop the poll, and dialogCallback
 * logs in again and restarts it. The takeover is a separate state machine in changeDlg, driven by
 * button tags and by the transfer controller's answer; m_takeoverMode keeps touches from leaving
 * the title meanwhile. Nodes bound from the layout may be null, because scene() falls back to a
 * bare title, so they are tested before use.
 */
#include "StartScene.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/HSound.h"
#include "UI/Start/MainDlScene.h"
#include "UI/Maintenance.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Start/PolicyLayer.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/SoundManager.h"
#include "UI/TouchPriority.h"
#include "app/AnalyticsManager.h"
#include "app/GameApp.h"
#include "app/NativeCodeLauncher.h"
#include "app/Resolution.h"
#include "controller/OxalController.h"
#include "controller/TransferController.h"
#include "controller/TutorialController.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "model/Tutorial.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/StringUtil.h"
#ifdef VOSK_DEBUG_SCENES
#include "debug/SelectScene.h"
#endif

namespace N_UI {

bool StartScene::mInit = false;

namespace {

const char* const kBoxFrame = "00_frm_id_wh.png";
const char* const kBoxFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
constexpr int kBoxMaxLength = 12;
constexpr int kBoxFontSize = 14;
constexpr int kBoxZOrder = 10;
constexpr float kFadeTime = 1.0f;

// The content scale factor at 2 while an error reaction is built; the earlier one put back.
struct ScaleTwo {
    // Read in the member initialiser, which runs before the constructor body sets 2, so a factor
    // of 1 is put back as 1.
    float before;
    ScaleTwo() : before(engine::Director::getInstance()->getContentScaleFactor()) {
        engine::Director::getInstance()->setContentScaleFactor(2.0f);
    }
    // Runs when the enclosing block is left, also by return, so whatever needs the factor 2 must
    // be built inside that block.
    ~ScaleTwo() { engine::Director::getInstance()->setContentScaleFactor(before); }
};

}  // namespace

StartScene::StartScene() { AnalyticsManager::getInstance()->logEvent("Vosk", "StartScene", "start"); }

StartScene::~StartScene() {
    // The poll calls a member of this object, so it must not outlive it.
    unschedule(schedule_selector(StartScene::downloadCheck));
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    // A box may still be held by its parent node after our release, so its pointer back to this
    // title is cleared first.
    for (engine::EditBox* box : {m_codeBox, m_passBox})
        if (box) box->setDelegate(nullptr);
    engine::safeRelease(m_startPict);
    engine::safeRelease(m_dlg0);
    engine::safeRelease(m_dlg1);
    engine::safeRelease(m_dlg2);
    engine::safeRelease(m_blackShield);
    engine::safeRelease(m_shield);
    engine::safeRelease(m_editBoxPos);
    engine::safeRelease(m_editBoxPosPass);
    // Pairs with the retain in makeBox.
    engine::safeRelease(m_codeBox);
    engine::safeRelease(m_passBox);
    engine::safeRelease(m_btnTransfer);
    engine::safeRelease(m_btnReference);
    engine::safeRelease(m_btnOk);
    engine::safeRelease(m_dlg2Title);
    engine::safeRelease(m_dlg2Msg);
    engine::safeRelease(m_mDlgOk);
    engine::safeRelease(m_transferController);
    engine::safeRelease(m_debugBtn);
    engine::safeRelease(m_debugBtnOffline);
    engine::safeRelease(m_userId);
    engine::safeRelease(m_version);
    engine::safeRelease(m_rewardController);
    // Taken out again only when init added it, so an init that failed early leaves the sheet
    // alone.
    if (m_atlasAdded)
        if (QZTextureAtlasMgr* atlas = QZTextureAtlasMgr::get()) atlas->remove(kStorySheet);
}

StartScene* StartScene::create() { return createNode<StartScene>(); }

engine::Scene* StartScene::scene() {
    engine::Size size = engine::Director::getInstance()->getWinSize();
    if (Resolution::IsIPhone5Aspect()) size.height -= 20;
    engine::LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    // Both loaders must be registered before the read, since the reader looks up the layout's
    // custom classes by these names.
    library->registerCCNodeLoader("StartScene", StartSceneLoader::loader());
    library->registerCCNodeLoader("ShieldLayer", ShieldLayerLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    auto* layer = dynamic_cast<StartScene*>(reader->readNodeGraphFromFile("Start.ccbi", nullptr, size));
    reader->release();
    // Null here means a failed read or a root of another type. The bare title that replaces it has
    // no bound labels, dialogs or buttons.
    if (!layer) {
        engine::log("StartScene: Start.ccbi could not be read");
        layer = create();
    }
    layer->setLayoutFile("Start.ccbi");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool StartScene::init() {
    engine::Director* director = engine::Director::getInstance();
    // A frame 320 wide or less gets factor 1, and one of 640 gets 2. This is the factor that
    // ScaleTwo later saves and puts back.
    director->setContentScaleFactor(director->getOpenGLView()->getFrameSize().width > 320 ? 2.0f : 1.0f);
    director->setAnimationInterval(1.0 / 60);
    if (!DataLayer::init()) return false;
    // Needed for keyBackClicked to be called.
    setKeypadEnabled(true);
    // The boxes are just created here; onEnter hangs them on the layout's holder nodes, which are
    // bound by then.
    m_codeBox = makeBox(false);
    m_passBox = makeBox(true);
    // The first title of a process follows the launch's own login; every later one logs in anew.
    if (mInit) GameApp::login();
    // Stays true for the rest of the process. The title built after a completed takeover therefore
    // finds it set and logs in from its own init.
    mInit = true;
    if (QZTextureAtlasMgr* atlas = QZTextureAtlasMgr::get()) {
        atlas->add(kStorySheet);
        m_atlasAdded = true;
    }
    return true;
}

engine::EditBox* StartScene::makeBox(bool password) {
    // Four fifths of the layer's width: 320 gives a box of 256 x 25.
    engine::Size size(getContentSize().width * 0.8f, 25);
    // The layer may have no size yet during init; the window's width then stands in for it.
    if (size.width <= 0) size.width = engine::Director::getInstance()->getWinSize().width * 0.8f;
    engine::Scale9Sprite* back = engine::Scale9Sprite::createWithSpriteFrameName(kBoxFrame);
    // Without the frame picture the box gets an empty background and can still be used.
    if (!back) back = engine::Scale9Sprite::create();
    engine::EditBox* box = engine::EditBox::create(size, back);
    if (!box) return nullptr;
    // Our own reference, held until the destructor: the box has no parent until onEnter adds it,
    // and would otherwise go with the autorelease pool.
    box->retain();
    box->setFontColor(engine::Color3B(0, 0, 0));
    box->setMaxLength(kBoxMaxLength);
    box->setFont(kBoxFont, kBoxFontSize);
    box->setReturnType(engine::kKeyboardReturnTypeDone);
    // This picks the kind of keyboard and does not limit what can be typed; editBoxReturn checks
    // the text.
    box->setInputMode(engine::kEditBoxInputModeEmailAddr);
    if (password) box->setInputFlag(engine::kEditBoxInputFlagPassword);
    box->setText("");
    box->setDelegate(this);
    // Above the input dialog's shield, which would otherwise take every tap meant for the box.
    box->setTouchPriority(TouchPriority::kEditBox);
    return box;
}

void StartScene::onEnter() {
    DataLayer::onEnter();
    if (m_startPict) m_startPict->setVisible(false);
    // Touches stay off until downloadCheck calls touchEnable, so an early tap cannot pick a scene
    // before the download state is known.
    setTouchEnabled(false);
    m_takeoverMode = false;
    m_startAnimeEnded = false;

    const std::string id = engine::UserDefault::getInstance()->getStringForKey("user_id", "");
    // With no stored id the label keeps the text it has from the layout.
    if (!id.empty() && m_userId) m_userId->setString(("ID:" + withCommas(id)).c_str());
    if (m_version) {
        char text[128];
        // A version text too long for the buffer is cut off, and the result is still terminated.
        std::snprintf(text, sizeof text, "Version: %s", NativeCodeLauncher::getVersion());
        m_version->setString(text);
    }

    SoundManager::getInstance()->playBgm(1, 0, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), HSound::createCv(4), nullptr));

    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        manager->setDelegate(this);
    }
    // The test for children keeps a second onEnter from adding boxes that already have a parent.
    if (m_editBoxPos && m_editBoxPos->getChildrenCount() == 0) {
        if (m_codeBox) m_editBoxPos->addChild(m_codeBox, kBoxZOrder);
        if (m_editBoxPosPass && m_passBox) m_editBoxPosPass->addChild(m_passBox, kBoxZOrder);
    }
    // Unlocked by editBoxReturn once both texts are filled in and accepted.
    if (m_btnOk) m_btnOk->setEnabled(false);
    if (m_debugBtn) m_debugBtn->setVisible(false);
    if (m_debugBtnOffline) m_debugBtnOffline->setVisible(false);
    NativeCodeLauncher::showBanner();
    NativeCodeLauncher::setBackgroundImage();
}

void StartScene::onExit() {
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    m_animationManager = nullptr;
    DataLayer::onExit();
}

void StartScene::onEnterTransitionDidFinish() {
    DataLayer::onEnterTransitionDidFinish();
    // The poll starts after the transition, so that no state can replace the scene or open a
    // dialog while the fade is running. Clearing the flag makes the first tick read the state
    // again, and the unschedule keeps a second entry from adding a second poll.
    m_downloadReady = false;
    unschedule(schedule_selector(StartScene::downloadCheck));
    schedule(schedule_selector(StartScene::downloadCheck), kPollInterval);
}

std::string StartScene::withCommas(const std::string& digits) {
    std::string out = digits;
    // Works from the right, so the positions still to come are not shifted by commas already put
    // in. For "12345678" the commas go in at 5 and then at 2, and -1 ends the loop; three digits
    // start at 0 and get none. The cast to int lets a shorter text go negative instead of wrapping
    // around.
    for (int at = static_cast<int>(out.size()) - 3; at > 0; at -= 3) out.insert(static_cast<size_t>(at), ",");
    return out;
}

// ---- the poll -----------------------------------------------------------------------------------

void StartScene::stopPoll() { unschedule(schedule_selector(StartScene::downloadCheck)); }

void StartScene::showStateDialog(const char* title, const char* message, const char* button, bool noClose,
                                 engine::SEL_CallFuncI callback) {
    NetworkModalDlg::show(title, message, callback, this, button, nullptr, noClose);
}

void StartScene::downloadCheck(float) {
    // Once ready, the state is not read again; later ticks just wait for the animation.
    if (!m_downloadReady) {
        const int state = AssetDownLoader::getInstance()->state();
        switch (state) {
        // The login is still running: nothing is shown and the next tick looks again.
        case kDownloadLogin:
            break;
        case kDownloadError:
        case kDownloadControllerError: {
            // Stopped before the dialog opens, or another dialog would be opened every half
            // second. The branches below do the same.
            stopPoll();
            ScaleTwo scale;
            showStateDialog("エラーが発生しました", "通信エラーが発生しました。\nリトライします", "はい", false,
                            static_cast<engine::SEL_CallFuncI>(&StartScene::dialogCallback));
            return;
        }
        case kDownloadMaintenance: {
            stopPoll();
            ScaleTwo scale;
            // The scene is an argument, so it is built while the factor is 2.
            engine::Director::getInstance()->replaceScene(Maintenance::scene());
            return;
        }
        case kDownloadUpdateApp:
            // updateAppCallback opens the store page and does not restart the poll, so the title
            // goes no further in this state.
            stopPoll();
            showStateDialog("アプリバージョンアップ", "新しいバージョンがあります\nアップデートして下さい",
                            "Google Play へ", true, static_cast<engine::SEL_CallFuncI>(&StartScene::updateAppCallback));
            return;
        case kDownloadClockWrong: {
            stopPoll();
            ScaleTwo scale;
            showStateDialog("端末の日時が不正です",
                            "ご利用端末の日時が正しく設定されていません。\nご利用端末の日時が正しく設定されていることを"
                            "ご確認の上、\n「OK」ボタンを押して下さい",
                            "OK", false, static_cast<engine::SEL_CallFuncI>(&StartScene::dialogCallback));
            return;
        }
        case kDownloadServerError: {
            stopPoll();
            ScaleTwo scale;
            char message[160];
            // The state carries no code of its own, so the number shown is the fixed 109999.
            std::snprintf(message, sizeof message, "運営までお問い合わせください。\nエラーコード:%d",
                          kOtherServerErrorCode);
            showStateDialog("エラーが発生しました", message, "OK", false,
                            static_cast<engine::SEL_CallFuncI>(&StartScene::dialogCallback));
            return;
        }
        default:
            // States not listed above count as far enough, a finished download among them.
            m_downloadReady = true;
            break;
        }
    }
    // The two conditions can come true in either order. If the download is ready first, the poll
    // keeps ticking until endAnime has set the flag, and the next tick goes on from here.
    if (!m_downloadReady || !m_startAnimeEnded) return;
    stopPoll();
    // The title does not wait for the reward's answer: touches are enabled below in the same tick.
    // A false return is treated as already finished, and the controller is released at once.
    if (!m_rewardController) {
        m_rewardController = new OxalController();
        if (!m_rewardController->getOxalReward(this, callfuncO_selector(StartScene::rewardOnCompleted)))
            rewardOnCompleted(nullptr);
    }
    // Ends the loading animation that dialogCallback started for a retry.
    if (getLoading()) endLoadingAnime();
    touchEnable();
}

// Runs whichever button was pressed. m_downloadReady is still false here, because the dialogs that
// lead here are opened before it is set, so the restarted poll reads the state afresh.
void StartScene::dialogCallback(int) {
    startLoadingAnime(false);
    GameApp::login();
    schedule(schedule_selector(StartScene::downloadCheck), kPollInterval);
}

void StartScene::updateAppCallback(int) { NativeCodeLauncher::openURL(AppConfig::instance().storePageUrl().c_str()); }

void StartScene::rewardOnCompleted(engine::Object*) { engine::safeRelease(m_rewardController); }

void StartScene::touchEnable() {
    if (m_startPict) m_startPict->setVisible(true);
    setTouchEnabled(true);
}

// ---- touch, back key, buttons -------------------------------------------------------------------

void StartScene::ccTouchesBegan(engine::Set* touches, engine::Event* event) {
    DataLayer::ccTouchesBegan(touches, event);
    // Touches can be on during a takeover, for instance while the result dialog is shown, or when
    // the poll gets ready behind an open dialog. This flag is what stops such a tap from changing
    // the scene.
    if (m_takeoverMode) return;
    // Poll and touches are stopped before a scene is chosen, so that neither a late dialog nor a
    // second tap can interfere with the change.
    stopPoll();
    setTouchEnabled(false);
    SoundManager::getInstance()->playSe(1);
    NativeCodeLauncher::closeBanner();
    engine::Director* director = engine::Director::getInstance();

    bool finished = Tutorial::getInstance()->isFinished();
    if (!finished) {
        auto* tutorial = new TutorialController();
        const int checkPoint = tutorial->getCheckPoint();
        // The controller was needed for this one reading.
        tutorial->release();
        // An unfinished tutorial still at check point 0 leads to the policy page, whatever the
        // download state. Any other check point goes on to the choice below.
        if (checkPoint == 0) {
            director->replaceScene(engine::TransitionFade::create(kFadeTime, PolicyLayer::scene()));
            Tutorial::destroyInstance();
            if (m_animationManager) m_animationManager->setDelegate(nullptr);
            return;
        }
    }
    // Dropped, so that the next getInstance builds the tutorial state anew; each path out of this
    // method does so before it ends.
    Tutorial::destroyInstance();
    // This scene may stay on screen during the fade, and a timeline ending then must not start the
    // default one again.
    if (m_animationManager) m_animationManager->setDelegate(nullptr);

    // With the download complete, a finished tutorial leads to MainDlScene and an unfinished one,
    // say at check point 3, to the home scene. Any other state goes to FirstDlScene.
    if (AssetDownLoader::getInstance()->state() == kDownloadComplete) {
        finished = Tutorial::getInstance()->isFinished();
        Tutorial::destroyInstance();
        if (finished) director->replaceScene(MainDlScene::scene());
        else BaseScene::replaceScene(BaseScene::kSceneHome, 1, false, false);
        return;
    }
    director->replaceScene(engine::TransitionFade::create(kFadeTime, FirstDlScene::scene()));
}

void StartScene::keyBackClicked() {
    // The back key is ignored during loading, so a login or a transfer in progress is not
    // interrupted by it.
    if (getLoading()) return;
    const bool dialogShown = (m_dlg0 && m_dlg0->isVisible()) || (m_dlg1 && m_dlg1->isVisible()) ||
                             (m_dlg2 && m_dlg2->isVisible());
    // With a dialog open, the back key closes it and the title stays; pressed again, it leaves the
    // application.
    if (dialogShown || m_takeoverMode) {
        closeTakeover();
        return;
    }
    AssetDownLoader::getInstance()->cancel();
    NativeCodeLauncher::finishApp();
}

void StartScene::closeTakeover() {
    // This also shows the start picture and turns touches and buttons back on.
    changeDlg(kDialogClose);
    m_takeoverMode = false;
}

void StartScene::helpPressed(engine::Object*, unsigned int) {
    if (!m_startAnimeEnded) return;
    NativeCodeLauncher::openURL(AppConfig::instance().supportSiteUrl().c_str());
}

void StartScene::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A tag other than 0 marks a debug button. A sender that is not a node is handled like tag 0.
    if (node && node->getTag() != 0) {
#ifdef VOSK_DEBUG_SCENES
        engine::Director::getInstance()->replaceScene(SelectScene::scene());
#else
        // The debug menu is not part of this build; the buttons are hidden and never shown.
        engine::log("StartScene: the debug menu is not available");
#endif
        return;
    }
    setTouchEnabled(false);
}

// Called from the layout's timeline at its end mark. Besides the poll, the help and takeover
// buttons wait for this flag.
void StartScene::endAnime(engine::Node*) { m_startAnimeEnded = true; }

void StartScene::completedAnimationSequenceNamed(const char*) {
    // The name is ignored: whichever timeline ends, the default one is started, and since its own
    // end is reported here too, it repeats until the delegate is cleared.
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}

// ---- takeover -----------------------------------------------------------------------------------

void StartScene::btnHijackPressed(engine::Object*, unsigned int) {
    if (!m_startAnimeEnded) return;
    // Set before the dialog opens, so that touches are already ignored when it appears.
    m_takeoverMode = true;
    changeDlg(kDialogBegin);
}

void StartScene::okPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // One handler serves the OK buttons of the dialogs, told apart by tag. Tags 2 and 3 are put on
    // the result dialog's button by changeDlg; a sender without a known tag leads to the input
    // dialog.
    switch (node ? node->getTag() : 0) {
    case 1: changeDlg(kDialogExecute); break;
    case 2: hijackErrorDlgCallback(); break;
    case 3: hijackCompleteDlgCallback(); break;
    default: changeDlg(kDialogInput); break;
    }
}

void StartScene::cancelPressed(engine::Object*, unsigned int) { closeTakeover(); }

void StartScene::setButtonsTouch(bool enabled) {
    for (engine::ControlButton* button : {m_btnTransfer, m_btnReference, m_debugBtn, m_debugBtnOffline})
        if (button) button->setTouchEnabled(enabled);
}

void StartScene::changeDlg(int type) {
    // Recorded before the switch, so an unknown type is stored as well although it changes nothing
    // on screen.
    m_dlgType = type;
    auto show = [](engine::Node* node, bool visible) {
        if (node) node->setVisible(visible);
    };
    switch (type) {
    case kDialogBegin:
        setTouchEnabled(false);
        setButtonsTouch(false);
        show(m_dlg0, true);
        show(m_blackShield, true);
        show(m_dlg1, false);
        show(m_dlg2, false);
        return;
    // The black shield is not touched here and stays as kDialogBegin left it.
    case kDialogInput:
        show(m_shield, true);
        show(m_dlg1, true);
        show(m_dlg0, false);
        show(m_dlg2, false);
        return;
    case kDialogExecute:
        show(m_dlg1, false);
        // When nothing could be sent, hijackExec calls changeDlg again with kDialogInput, so
        // m_dlgType is then 1 and not 2 on return.
        hijackExec();
        return;
    case kDialogClose:
    case kDialogFailure:
    case kDialogComplete:
        // These three types first put the plain title back. Failure and completion then go on
        // below and show the result dialog on top of it.
        for (engine::Node* node : {m_dlg0, m_dlg1, m_dlg2, m_shield}) show(node, false);
        show(m_blackShield, false);
        show(m_startPict, true);
        setTouchEnabled(true);
        setButtonsTouch(true);
        break;
    default:
        return;
    }
    if (type == kDialogClose) return;
    const bool failed = type == kDialogFailure;
    show(m_dlg2, true);
    if (m_dlg2Title) m_dlg2Title->setString(failed ? "引き継ぎできませんでした" : "引き継ぎ完了");
    if (m_dlg2Msg)
        m_dlg2Msg->setString(failed ? "ユーザIDもしくはパスワードが\n間違っている可能性があります\n再度お試しください"
                                    : "データの引き継ぎが完了しました");
    // The tag decides what okPressed does next: 2 goes back to the first dialog, 3 finishes the
    // takeover and loads a new title.
    if (m_mDlgOk) m_mDlgOk->setTag(failed ? 2 : 3);
}

// Called for either box, so both texts are read each time. While one of them is empty nothing is
// checked and no dialog appears.
void StartScene::editBoxReturn(engine::EditBox*) {
    m_codeText = m_codeBox ? m_codeBox->getText() : "";
    m_passText = m_passBox ? m_passBox->getText() : "";
    if (m_codeText.empty() || m_passText.empty()) return;
    // One failed test on either text is enough to refuse the input.
    const bool refused = NativeCodeLauncher::isEmojiExist(m_codeText.c_str()) ||
                         NativeCodeLauncher::isEmojiExist(m_passText.c_str()) ||
                         StringUtil::isExistNgword(m_codeText) || StringUtil::isExistNgword(m_passText) ||
                         !StringUtil::isAllHankakuAlphanumeric(m_codeText) ||
                         !StringUtil::isAllHankakuAlphanumeric(m_passText);
    if (refused) {
        // The plain dialog opens only in the host scene; the title has the network dialog's.
        NetworkModalDlg::show("禁則文字", "使用できない文字が含まれています。", nullptr, nullptr, nullptr, nullptr, false);
        return;
    }
    if (m_btnOk) m_btnOk->setEnabled(true);
}

void StartScene::hijackExec() {
    // Made on the first attempt and kept for later ones; the destructor releases it.
    if (!m_transferController) m_transferController = new TransferController();
    startLoadingAnime(false);
    engine::Dictionary* params = engine::Dictionary::create();
    // The texts sent are the ones editBoxReturn last stored, not a new reading of the boxes.
    params->setObject(engine::String::create(m_codeText), "code");
    params->setObject(engine::String::create(m_passText), "pass");
    if (!m_transferController->migrate(this, completion(), params)) {
        // Has to end here, since keyBackClicked does nothing while loading is shown and the player
        // is about to get the input dialog back.
        endLoadingAnime();
        // Nothing was sent: the player is told so and gets the input back.
        NetworkModalDlg::show("エラーが発生しました", "通信エラーが発生しました。", nullptr, nullptr, nullptr, nullptr, false);
        changeDlg(kDialogInput);
    }
}

void StartScene::hijackErrorDlgCallback() { changeDlg(kDialogBegin); }

void StartScene::hijackCompleteDlgCallback() {
    for (engine::Node* node : {m_dlg0, m_dlg1, m_dlg2, m_shield}) if (node) node->setVisible(false);
    if (m_blackShield) m_blackShield->setVisible(false);
    if (m_startPict) m_startPict->setVisible(true);
    setTouchEnabled(true);
    setButtonsTouch(true);
    // The loading state also blocks the back key until the new title takes over.
    startLoadingAnime(false);
    m_takeoverMode = false;
    // The running download belongs to the old login; the new title logs in again from init,
    // because mInit is already set.
    AssetDownLoader::getInstance()->cancel();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeTime, StartScene::scene()));
}

void StartScene::onControllerCompleted(engine::Object* result) {
    auto* answer = dynamic_cast<engine::Dictionary*>(result);
    // An answer that is no dictionary, or has no integer under "tag", gives null and does not
    // count as completed.
    auto* tag = answer ? dynamic_cast<engine::Integer*>(answer->objectForKey("tag")) : nullptr;
    if (tag && tag->getValue() == 1) changeDlg(kDialogComplete);
    // Released last, because the tag read above belongs to this dictionary.
    if (result) result->release();
}

// ---- layout binding -----------------------------------------------------------------------------

engine::ControlButton* StartScene::getButton(const std::string& name) const {
    // The keys are the layout's variable names, as in onAssignCCBMemberVariable; an unknown name
    // gives null.
    if (name == "btnTransfer") return m_btnTransfer;
    if (name == "btnReference") return m_btnReference;
    if (name == "btnOk") return m_btnOk;
    if (name == "mDlg_ok") return m_mDlgOk;
    if (name == "debugBtn") return m_debugBtn;
    if (name == "debugBtnOffline") return m_debugBtnOffline;
    return nullptr;
}

engine::LabelTTF* StartScene::getLabel(const std::string& name) const {
    if (name == "userId") return m_userId;
    if (name == "version") return m_version;
    if (name == "dlg2_title") return m_dlg2Title;
    if (name == "dlg2_msg") return m_dlg2Msg;
    return nullptr;
}

bool StartScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    // The null test must come before the std::string below, which cannot be built from a null
    // pointer.
    if (target != this || !name) return false;
    using engine::LayoutMemberBinding;
    const std::string n = name;
// The return inside the macro leaves the whole method, so the first matching key ends the search.
// Being a macro, it also lets __FUNCTION__ and __LINE__ name the place of the binding.
#define VOSK_BIND(key, member)                                                    \
    if (n == key) {                                                               \
        LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__); \
        return true;                                                              \
    }
    // Keys must match the layout's variable names exactly, including case; a name that matches
    // none falls through to false.
    VOSK_BIND("startPict", m_startPict)
    VOSK_BIND("dlg0", m_dlg0)
    VOSK_BIND("dlg1", m_dlg1)
    VOSK_BIND("dlg2", m_dlg2)
    VOSK_BIND("blackShield", m_blackShield)
    VOSK_BIND("shield", m_shield)
    VOSK_BIND("editBoxPos", m_editBoxPos)
    VOSK_BIND("editBoxPosPass", m_editBoxPosPass)
    VOSK_BIND("btnTransfer", m_btnTransfer)
    VOSK_BIND("btnReference", m_btnReference)
    VOSK_BIND("btnOk", m_btnOk)
    VOSK_BIND("dlg2_title", m_dlg2Title)
    VOSK_BIND("dlg2_msg", m_dlg2Msg)
    VOSK_BIND("mDlg_ok", m_mDlgOk)
    VOSK_BIND("debugBtn", m_debugBtn)
    VOSK_BIND("debugBtnOffline", m_debugBtnOffline)
    VOSK_BIND("userId", m_userId)
    VOSK_BIND("version", m_version)
#undef VOSK_BIND
    return false;
}

engine::SEL_CCControlHandler StartScene::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string n = name;
    // The cast turns a StartScene method into the engine's general handler type. Calling it is
    // valid just on a StartScene, which the test of target against this ensures.
    if (n == "btnPressed") return static_cast<engine::SEL_CCControlHandler>(&StartScene::btnPressed);
    if (n == "btnHijackPressed") return static_cast<engine::SEL_CCControlHandler>(&StartScene::btnHijackPressed);
    if (n == "helpPressed") return static_cast<engine::SEL_CCControlHandler>(&StartScene::helpPressed);
    if (n == "okPressed") return static_cast<engine::SEL_CCControlHandler>(&StartScene::okPressed);
    if (n == "cancelPressed") return static_cast<engine::SEL_CCControlHandler>(&StartScene::cancelPressed);
    return nullptr;
}

engine::SEL_CallFuncN StartScene::onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    // The one timeline callback of this layout. Without this match m_startAnimeEnded would stay
    // false, and the poll would not enable touches.
    if (std::strcmp(name, "endAnime") == 0) return static_cast<engine::SEL_CallFuncN>(&StartScene::endAnime);
    return nullptr;
}

}  // namespace N_UI
