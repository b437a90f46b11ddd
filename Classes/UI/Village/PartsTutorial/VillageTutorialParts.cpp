/*
 * Runs a tour from a table with one row per step, plus a few extras tied to fixed step numbers.
 * setupDisplay() clears the overlay, shows the row's text, then either enables the tap button,
 * asks the host to wait for the player, or leaves the step to the host or a server reply. Steps 9,
 * 17 and 21 save checkpoints 1, 2 and 3, and recoveryCheckPoint() turns a saved value back into a
 * starting step. The reply to the last checkpoint replaces the host's layer with a new village
 * screen.
 */
#include "UI/Village/PartsTutorial/VillageTutorialParts.h"

#include <cmath>

#include "UI/BaseScene.h"
#include "UI/Village/VillageScene.h"
#include "controller/PartsTutorialController.h"
#include "engine/widgets/ControlButton.h"

namespace N_UI {

// Names and loaders are paired by index, and kLoaderInfo repeats their count of 3.
const char* const VillageTutorialParts::kClassName[] = {"VillageTutorialParts", "PartsNavi", "PartsTouchPointer"};
const LoadFunc VillageTutorialParts::kLoadFunc[] = {
    &loaderFunc<VillageTutorialPartsLoader>,
    &loaderFunc<PartsNaviLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo VillageTutorialParts::kLoaderInfo = {3, VillageTutorialParts::kClassName,
                                                      VillageTutorialParts::kLoadFunc, false, true};

namespace {

constexpr PartsNavi::ePositionY kKeepPosition = static_cast<PartsNavi::ePositionY>(0);
constexpr PartsNavi::eDirection kKeepDirection = static_cast<PartsNavi::eDirection>(0);

// One step of the script: the guide's text (null: hidden) and its height as a fraction of the
// overlay's height (0 keeps its place), how the step goes on, and the spotlights in order.
enum Next { kTap, kWait, kHost, kReply, kNothing };
// The position is used just when y is above 0. In setupDisplay(), kTap enables the button and
// kWait calls the host; the other values trigger nothing and leave the button disabled.
struct Step {
    const char* text;
    float y;
    int position;
    Next next;
    std::initializer_list<int> spots;
};

// The row index is the step number. The switch in setupDisplay(), the saving steps 9, 17 and 21,
// the starting steps 10 and 18 and kLastStep all rely on it, so adding or removing a row means
// shifting those numbers too.
const Step kSteps[] = {
    {"どうじゃ！すごいじゃろう！\nここはタワー撃破のために\nワシが建てた村なのじゃ！", 0.5f, 1, kTap, {11}},
    {"ここにはモンスター召喚に\n必要なエナジーの強化や、\nアクセサリーを生成できる\n錬金所などがあるのじゃ", 0, 0, kTap,
     {11}},
    {"ここが錬金所じゃ！\nモンスターに持たせると\nさらなる力を与えられる\n「アクセサリー」が作れるぞ！", 0.3f, 3, kTap,
     {11, 10, 5}},
    {"ここが倉庫じゃ！\nアクセサリー生成に必要な\n材料をたくわえておくことが\nできる設備じゃ", 0, 0, kTap, {11, 6}},
    {"次は、村の西側にある設備を\n紹介してやろう", 0.5f, 1, kTap, {11}},
    {"指をなぞって左にスワイプ\nしてみるのじゃ", 0, 0, kWait, {}},
    {"村の西側には、\nアクセサリーの生成に必要な\n材料を採取できる土地が\n広がっているのじゃ！", 0, 0, kTap,
     {11, 0, 1, 2, 3, 4}},
    {"早速、採取してみるか…\nマークが現れている箇所を\nタッチしてみるのじゃ", 0.3f, 3, kTap, {11, 4}},
    {nullptr, 0, 0, kWait, {}},
    {nullptr, 0, 0, kHost, {}},
    {"うむ、採取できたようじゃな！\n材料は村以外にもバトルでも\n入手することができるぞ", 0, 0, kTap, {11, 4}},
    {"再び材料を採取するには\n一定時間待つ必要がある…\nマメに村を訪れるがよい", 0, 0, kTap, {11, 4}},
    {"最後に、村の東側にある\n設備を紹介するかのう…", 0.5f, 1, kTap, {11}},
    {"指をなぞって右にスワイプじゃ", 0, 0, kWait, {}},
    {"村の東側には、\nモンスターの召喚に必要な\nエナジーを強化したり\nゲートの耐久度をアップできる\n設備があるのじゃ！", 0, 0,
     kTap, {11, 7, 8, 9}},
    {"それでは、先ほど採取した\nマナを使って、タンクを\nアップグレードしてみるぞ！", 0.3f, 3, kTap, {11, 7}},
    {nullptr, 0, 0, kWait, {}},
    {nullptr, 0, 0, kHost, {}},
    {"アップグレード成功じゃ！\nはじめのうちは、タンクや\nブースターを強化するのが\nおすすめじゃ", 0.5f, 1, kTap, {11}},
    {"ちなみに…\n施設のアップグレードには、\n必要なランクが定めてある\nバトルでランクがあがったら\n設備を強化するとよいぞ！", 0, 0,
     kTap, {11}},
    {"強化に必要なマナは、さっきの\n泉でも採れるが、クエストでも\n溜めることができるぞ！\n覚えておくとよい", 0, 0, kTap, {}},
    {nullptr, 0, 0, kReply, {}},
};
constexpr int kStepCount = static_cast<int>(sizeof kSteps / sizeof kSteps[0]);

}  // namespace

VillageTutorialParts* VillageTutorialParts::create() { return createNode<VillageTutorialParts>(); }

// Each saved checkpoint resumes one step after the one that saved it: 1 is saved at step 9 and
// resumes at 10, 2 is saved at 17 and resumes at 18. This sets the number without displaying it,
// so call it before the overlay enters.
void VillageTutorialParts::recoveryCheckPoint(int checkpoint) {
    switch (checkpoint) {
    case 0:
        setTutorialNo(0);
        break;
    case 1:
        setTutorialNo(10);
        break;
    case 2:
        setTutorialNo(18);
        break;
    default:
        break;
    }
}

void VillageTutorialParts::onEnter() {
    // This displays the starting step before the tutorial id is set below. That works for starting
    // steps 0, 10 and 18, because none of them sends a checkpoint.
    VillageTutorialAbstract::onEnter();
    m_controller->setTargetPartsTutorialId(kTutorialId);
}

// The host receives the types one by one in the order of the row. Without a delegate nothing is
// highlighted.
void VillageTutorialParts::spots(std::initializer_list<int> types) {
    if (!m_delegate) return;
    for (int t : types) m_delegate->showTutorialSpotlight(static_cast<VillageView::ePressedType>(t));
}

void VillageTutorialParts::wait() {
    if (m_delegate) m_delegate->waitTutorialParts();
}

void VillageTutorialParts::saveCheckPoint(const char* checkpoint) {
    m_controller->setTargetCheckPoint(checkpoint);
    callCheckPointApi();
}

void VillageTutorialParts::setupDisplay() {
    cleanDisplay();
    setFooterFilter(true);
    const int step = getTutorialNo();
    // Guards the table access. A step such as 22 leaves the overlay cleared and the footer
    // shielded.
    if (step < 0 || step >= kStepCount) return;
    const Step& s = kSteps[step];
    const engine::Size size = getContentSize();
    if (s.text) {
        // On an overlay 1000 high, step 2 puts the guide at 300, and step 3 with y 0 keeps it
        // there. A tour resumed at step 10 has no earlier move, so the guide starts where the
        // layout put it.
        if (s.y > 0)
            setNavi(s.text, size.height * s.y, static_cast<PartsNavi::ePositionY>(s.position), kKeepDirection);
        else
            setNavi(s.text, 0, kKeepPosition, kKeepDirection);
    }
    switch (step) {
    case 5:
        if (getSwipeNode()) getSwipeNode()->setVisible(true);
        break;
    case 13:
        if (getSwipeNode()) getSwipeNode()->setVisible(true);
        // Mirrored for a swipe to the right; shown again, it stays mirrored.
        if (getSwipAnimation()) getSwipAnimation()->setScaleX(-std::fabs(getSwipAnimation()->getScaleX()));
        break;
    case 8:
        // Steps 8 and 16 have no text, so the finger alone shows the player where to press.
        setPointer(size.width * 0.65f, size.height * 0.35f, PartsTouchPointer::kUp);
        break;
    case 16:
        setPointer(size.width * 0.75f, size.height * 0.5f, PartsTouchPointer::kDown);
        break;
    case 20:
        if (BaseScene* host = BaseScene::get()) host->activateVillageBtn(false);
        break;
    default:
        break;
    }
    // cleanDisplay() disabled the button, so a tap can advance the tour just in kTap steps.
    switch (s.next) {
    case kTap:
        if (getBtn()) getBtn()->setEnabled(true);
        break;
    case kWait:
        wait();
        break;
    default:
        break;
    }
    spots(s.spots);
    // The reply to checkpoints 1 and 2 does not advance the tour; the host has to move it past
    // steps 9 and 17.
    if (step == 9) saveCheckPoint("1");
    if (step == 17) saveCheckPoint("2");
    if (step == 21) {
        saveCheckPoint("3");
        setFooterFilter(true);
    }
}

void VillageTutorialParts::apiTutorialUpdateResult() {
    // Replies to the earlier checkpoints arrive here too and must not rebuild the screen in
    // mid-tour.
    if (getTutorialNo() != kLastStep) return;
    BaseScene* host = BaseScene::get();
    if (!host) return;
    // Replacing the layer may drop this overlay; the reference the base takes in
    // onControllerCompleted() keeps it valid until this method returns.
    if (DataLayer* village = loadCCB2(VillageScene::kLoaderInfo)) host->replaceLayer(village, false, true);
    host->changeButton(3);
}

}  // namespace N_UI
