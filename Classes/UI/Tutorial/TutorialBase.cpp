/*
 * Reads the saved checkpoint once the screen has finished appearing and sends the player to the
 * matching step: name entry, a story, the unit menu or the clear reward. At checkpoint 0 the name
 * dialog reopens until editDlgClose accepts a text; the name is then saved locally, sent with
 * checkpoint 1 by closeDlg, and completion moves on to FirstDlScene. Tutorial and User are shared
 * instances that these methods fetch and destroy again, so a pointer to either must not be kept
 * from one method to the next.
 */
#include "UI/Tutorial/TutorialBase.h"

#include "UI/BaseScene.h"
#include "UI/EditModalDlg.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Tutorial/TutorialStory.h"
#include "controller/TutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "model/Tutorial.h"
#include "model/User.h"
#include "services/StringUtil.h"

namespace N_UI {

namespace {

// One check shared by all instances. Until setEmojiCheck installs it, hasEmoji answers false and
// no name is refused for emoji.
TutorialBase::EmojiCheck sEmojiCheck = nullptr;

// The screens sit below the application's floor: the application installs the platform's check.
bool hasEmoji(const std::string& text) { return sEmojiCheck && sEmojiCheck(text.c_str()); }

std::string storedName(Tutorial* tutorial) {
    // A username that is absent or not a string gives an empty name instead of a null pointer.
    auto* name = dynamic_cast<engine::String*>(tutorial->getProperty("username"));
    return name ? name->str() : std::string();
}

}  // namespace

const char* const TutorialBase::kClassName[] = {"TutorialBase"};
const LoadFunc TutorialBase::kLoadFunc[] = {
    &loaderFunc<TutorialBaseLoader>,
};
const LoaderInfo TutorialBase::kLoaderInfo = {1, TutorialBase::kClassName, TutorialBase::kLoadFunc, false, false};

TutorialBase* TutorialBase::create() { return createNode<TutorialBase>(); }

TutorialBase::TutorialBase() : m_controller(new TutorialController()) {}

TutorialBase::~TutorialBase() { engine::safeRelease(m_controller); }

void TutorialBase::setEmojiCheck(EmojiCheck check) { sEmojiCheck = check; }

void TutorialBase::onEnter() {
    DataLayer::onEnter();
    setTouchMode(engine::kTouchesAllAtOnce);
    setTouchEnabled(true);
}

void TutorialBase::onEnterTransitionDidFinish() {
    DataLayer::onEnterTransitionDidFinish();
    dispatch();
}

void TutorialBase::dispatch() {
    // The engine can report a finished transition again when the scene returns to the front; the
    // flag keeps the routing from running twice.
    if (m_started) return;
    m_started = true;
    Tutorial* tutorial = Tutorial::getInstance();
    User* user = User::getInstance();
    // A short-lived controller, released at the end of this method. m_controller is separate
    // because the save started in closeDlg reports back later and needs one that lives as long as
    // the layer.
    auto* controller = new TutorialController();
    const int checkpoint = controller->getCheckPoint();
    // A resumed tutorial copies the stored name into User. At checkpoint 0 the dialog opens
    // instead and the switch below falls to its default, leaving this layer in place.
    if (checkpoint != 0)
        user->setProperty("name", engine::String::create(storedName(tutorial)));
    else
        showEditDlg();
    controller->updateUserData(false, true);
    // The user pointer must not be used below this call.
    User::destroyInstance();

    BaseScene* host = BaseScene::get();
    switch (checkpoint) {
    case 1:
        engine::Director::getInstance()->setContentScaleFactor(2.0f);
        playStory(1);
        break;
    case 2:
    case 3:
        playStory(checkpoint);
        break;
    case 4:
    case 6:
        if (DataLayer* menu = loadCCB2(TutoUnitScene::kLoaderInfo)) {
            // Checkpoint 4 gives mode 1, which leads to the reinforcement button; checkpoint 6
            // gives mode 0, which leads to the team button. The mode is set before the host
            // receives the menu, because the menu reads it when its entry transition ends.
            menu->initialize(checkpoint == 4 ? 1 : 0);
            if (!host) break;
            if (checkpoint == 4)
                host->replaceLayer(menu, true, true);
            else
                host->replaceFullScreenLayerToLayer(menu, true, true);
        }
        break;
    case 5:
        if (DataLayer* reward = loadCCB2(TutoClearRewardLayer::kLoaderInfo)) {
            reward->initialize(4);
            if (host) host->replaceLayer(reward, true, false);
        }
        break;
    default:
        break;
    }
    controller->release();
    Tutorial::destroyInstance();
}

void TutorialBase::showEditDlg() {
    ++m_nameEntryOpenings;
    EditModalDlg::show(kPrompt, editresult_selector(TutorialBase::editDlgClose), this, nullptr, nullptr, kNameLength,
                       nullptr);
}

void TutorialBase::reopenNameEntry(int /*tag*/) { showEditDlg(); }

// Judges the result by the text alone, since the button is ignored. The first failing test decides
// the message: empty, then too long, then emoji. A name of exactly kNameLength passes the length
// test and one more is refused. Each refusal leads back to the name entry through reopenNameEntry.
void TutorialBase::editDlgClose(int /*button*/, const std::string& text) {
    const char* refusal = nullptr;
    const char* ok = "OK";
    if (text.empty()) {
        refusal = kEmptyName;
        ok = nullptr;
    } else if (StringUtil::wlen(text.c_str()) > kNameLength) {
        refusal = kLongName;
    } else if (hasEmoji(text)) {
        refusal = kBadName;
    }
    if (refusal) {
        ModalDlg::show(refusal, callfuncI_selector(TutorialBase::reopenNameEntry), this, ok, nullptr);
        return;
    }
    Tutorial* tutorial = Tutorial::getInstance();
    tutorial->setProperty("username", engine::String::create(text));
    // The save has to come before the instance is destroyed, because closeDlg receives no name and
    // reads it back from a newly fetched Tutorial.
    tutorial->save();
    Tutorial::destroyInstance();
    User* user = User::getInstance();
    user->setProperty("name", engine::String::create(text));
    user->save();
    User::destroyInstance();
    closeDlg();
}

void TutorialBase::closeDlg() {
    startLoadingAnime(false);
    Tutorial* tutorial = Tutorial::getInstance();
    engine::Dictionary* params = engine::Dictionary::create();
    // Once the checkpoint reads 1, dispatch plays story 1 instead of asking for a name.
    params->setObject(engine::String::create("1"), "checkpoint");
    params->setObject(engine::String::create(storedName(tutorial)), "username");
    Tutorial::destroyInstance();
    // When the call returns false the loading animation is ended here; otherwise it keeps running
    // after this method returns.
    if (!m_controller->saveTutorialProgress(this, completion(), params)) endLoadingAnime();
}

void TutorialBase::checkErrorDlg() {
    if (getLoading()) endLoadingAnime();
    engine::Director* director = engine::Director::getInstance();
    // The scale is 2 only while the dialog is being built: a previous value of 1 becomes 2 for the
    // show call and is 1 again afterwards, so the rest of the screen keeps its scale.
    float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    NetworkModalDlg::show(kBadName, callfuncI_selector(TutorialBase::reopenNameEntry), this, "OK", nullptr, false);
    director->setContentScaleFactor(previous);
}

void TutorialBase::onControllerCompleted(engine::Object* result) {
    // The handler owns a reference to the result and gives it back without reading it; a null
    // result is accepted and moves on in the same way.
    if (result) result->release();
    engine::Director::getInstance()->replaceScene(FirstDlScene::scene());
}

void TutorialBase::playStory(int story) { TutorialStory::play(story); }

}  // namespace N_UI
