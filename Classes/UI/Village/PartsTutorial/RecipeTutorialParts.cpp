/*
 * Plays a scripted explanation as a switch over the step number, redrawing the overlay for each
 * step. Step 9 sends the generate request. Its reply carries tag 2 and starts a checkpoint
 * request, whose reply with tag 1 comes back through the base class and opens a closing dialog.
 * Closing that dialog pops the full-screen layer and removes the overlay. The accessory name must
 * be set before steps 2 and 4, and the recipe id before step 9.
 */
#include "UI/Village/PartsTutorial/RecipeTutorialParts.h"

#include "UI/BaseScene.h"
#include "UI/FirstDescriptionDlg.h"
#include "controller/PartsTutorialController.h"
#include "controller/RecipeController.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ControlButton.h"
#include "model/RowValue.h"

namespace N_UI {

// Entry i here is paired with loader i in kLoadFunc, and the 3 in kLoaderInfo is the length of
// both lists, so the three change together.
const char* const RecipeTutorialParts::kClassName[] = {"VillageTutorialParts", "PartsNavi", "PartsTouchPointer"};
const LoadFunc RecipeTutorialParts::kLoadFunc[] = {
    &loaderFunc<RecipeTutorialPartsLoader>,
    &loaderFunc<PartsNaviLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo RecipeTutorialParts::kLoaderInfo = {3, RecipeTutorialParts::kClassName,
                                                     RecipeTutorialParts::kLoadFunc, false, true};

namespace {
// Zero is the value setNavi() takes as "leave it as it is".
constexpr PartsNavi::ePositionY kKeepPosition = static_cast<PartsNavi::ePositionY>(0);
constexpr PartsNavi::eDirection kKeepDirection = static_cast<PartsNavi::eDirection>(0);
}  // namespace

RecipeTutorialParts* RecipeTutorialParts::create() { return createNode<RecipeTutorialParts>(); }

RecipeTutorialParts::~RecipeTutorialParts() { engine::safeRelease(m_recipeCtl); }

// Skips VillageTutorialAbstract::onEnter(), which would run setupDisplay() again for a step the
// host has already displayed.
void RecipeTutorialParts::onEnter() { AnimDataLayer::onEnter(); }

void RecipeTutorialParts::setupDisplay() {
    // Hides every element and disables the button, so each case below turns on just what its step
    // needs.
    cleanDisplay();
    const int step = getTutorialNo();
    const engine::Size size = getContentSize();
    const std::string name = m_accessoryName;
    auto filter = [this] {
        if (getFilter()) getFilter()->setVisible(true);
    };
    switch (step) {
    case 0:
        filter();
        setNavi("おお、錬金所のことが\n知りたくなったか？\nさっそく説明してやろう！", size.height * 0.5f,
                static_cast<PartsNavi::ePositionY>(1), kKeepDirection);
        break;
    case 1:
        filter();
        setNavi("練金所では材料をつかって\nモンスター用のアクセサリーを\n生成することができるのじゃ！", 0,
                kKeepPosition, kKeepDirection);
        break;
    case 2:
        filter();
        setNavi("今回は出血大サービスじゃ！\n材料をプレゼントするから「" + name + "」を\n生成してみるのじゃ！",
                size.height * 0.2f, static_cast<PartsNavi::ePositionY>(3), kKeepDirection);
        break;
    case 3:
        // The button stays disabled here, so the step moves on when the host calls
        // advanceTutorial(), not through pressedTutorial().
        setPointer(size.width * 0.5f, size.height * 0.55f, PartsTouchPointer::kUp);
        if (m_delegate) m_delegate->waitTutorialParts();
        break;
    case 4:
        setNavi("このアクセサリーは、攻撃力を\nアップさせるのじゃ！\n名付けて「" + name + "」！", size.height * 0.35f,
                kKeepPosition, kKeepDirection);
        break;
    case 5:
        setNavi("アクセサリーはモンスターに\n持たせることで効果を発動\nできるのじゃ\nあとで装備してみるがよい！", 0,
                kKeepPosition, kKeepDirection);
        break;
    case 6:
        setNavi("コロシアムの称号によって\n獲得できることもあるから\n経験をつんだら\n挑戦してみるのもよいじゃろう", 0,
                kKeepPosition, kKeepDirection);
        break;
    case 7:
        setNavi("これで説明は終わりじゃ！\n好きに作ってみるとよい\nくれぐれも装備するのを\n忘れないようにするんじゃよ", 0,
                kKeepPosition, kKeepDirection);
        break;
    case 8:
        // cleanDisplay() has just hidden the guide, so it is shown again for its exit animation,
        // still with the text of step 7.
        if (PartsNavi* navi = getNavi()) {
            navi->setVisible(true);
            navi->setAnimation("SceneOut");
        }
        break;
    case kMakeStep:
        callTutorialApi();
        break;
    default:
        break;
    }
    // Steps 3 and 9 wait for the host and the server, so a tap on the overlay must not advance
    // them.
    if (step != kPickStep && step != kMakeStep && getBtn()) getBtn()->setEnabled(true);
    setFooterFilter(true);
}

void RecipeTutorialParts::callTutorialApi() {
    // Created at the first request and reused after that; the destructor releases it.
    if (!m_recipeCtl) m_recipeCtl = new RecipeController();
    m_recipeCtl->setSelectedRecipeId(m_recipeId);
    m_recipeCtl->setSelectedRestrictionStatus("0");
    startLoadingAnime(false);
    // A false result is handled here at once: the loading animation ends and the controller
    // reports the error.
    if (!m_recipeCtl->tutorialGenerate(this, completion())) {
        endLoadingAnime();
        static_cast<ControllerBase*>(m_recipeCtl)->errorProc();
    }
}

void RecipeTutorialParts::onControllerCompleted(engine::Object* reply) {
    retain();
    if (reply) reply->retain();  // the base releases its reference
    // For tag 2 the base just sets the footer and releases the reply. For tag 1 it also calls
    // apiTutorialUpdateResult(), and the branch below is skipped.
    VillageTutorialAbstract::onControllerCompleted(reply);
    if (RowValue::intOf(dynamic_cast<engine::Dictionary*>(reply), "tag") == kMakeTag) {
        // Both targets must be on the controller before callCheckPointApi() sends them.
        m_controller->setTargetPartsTutorialId(kTutorialId);
        m_controller->setTargetCheckPoint("1");
        callCheckPointApi();
    }
    if (reply) reply->release();
    release();
}

void RecipeTutorialParts::apiTutorialUpdateResult() {
    if (auto* dlg = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo))) {
        dlg->initialize(kExplanation);
        dlg->setEndAction(this, callfunc_selector(RecipeTutorialParts::firstDescriptionDlgClosed));
        if (BaseScene* host = BaseScene::get()) host->addModalDlg(dlg, 11);
    }
    // The flag is stored even when the dialog could not be loaded.
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey("village_firsttime", true);
    settings->flush();
}

void RecipeTutorialParts::firstDescriptionDlgClosed() {
    // The pop may drop the layer that holds this overlay, so the extra reference keeps the object
    // valid for the removal after it.
    retain();
    if (BaseScene* host = BaseScene::get()) host->popFullScreenLayer(true, true);
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace N_UI
