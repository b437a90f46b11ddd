// Data layers: slide and timeline transitions at chosen frames, back-key routing, the count of
// the sprite sheets their layouts loaded, layouts short of a member.
#include "Classes/UI/layers/LayersFixture.h"

#include "UI/Dialog.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/HostLoop.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"

using namespace layerstest;

namespace {

// Moves data layers on frame by frame with step() and checks them just before and exactly on the
// frame where something ends. A transition reports its end to a host scene, whose counters the
// tests read. The back-key cases send one key through HostLoop and see whether the screen, the
// dialog double declared here or a screen used as a dialog noted it. Sheet counts change when a
// screen is destroyed, so that test holds its screens by hand and times their release.
class BackDialog : public N_UI::Dialog {
public:
    static BackDialog* create() {
        auto* d = new BackDialog();
        return engine::autoreleaseIfInit(d, d->init());
    }
    // Counts without calling the base handling, so a key that arrives twice shows as 2 instead of
    // being hidden by a dialog that has closed.
    void keyBackClickedDlg() override { ++calls; }
    int calls = 0;
};

}  // namespace

// In from the right edge and out to it over 0.2 s (12 frames), the host told at each end.
TEST_F(LayersTest, SlidesInAndOutOverTwoTenthsOfASecond) {
    Screen* screen = keep(Screen::create());
    N_UI::BaseScene* host = hostWith(screen);
    float width = engine::Director::getInstance()->getWinSize().width;

    screen->enterTransStarted();
    EXPECT_TRUE(screen->isInTrans());
    EXPECT_FLOAT_EQ(width, screen->getPositionX());
    EXPECT_FLOAT_EQ(0, screen->getPositionY());
    // Six of the 12 frames bring the layer halfway, so x is width / 2, give or take one unit.
    step(6);
    EXPECT_NEAR(width / 2, screen->getPositionX(), 1);
    // This is frame 11 of 12: an end that comes one frame early fails here, and one that comes
    // late fails after the next step.
    step(5);
    EXPECT_TRUE(screen->isInTrans());
    EXPECT_EQ(0, host->enterTransFinishedCount());
    step(1);
    EXPECT_FLOAT_EQ(0, screen->getPositionX());
    EXPECT_EQ(1, host->enterTransFinishedCount());
    EXPECT_FALSE(screen->isInTrans());

    // The exit starts from x = 0, where the enter left the layer, and has its own counter on the
    // host, so the earlier report cannot satisfy the checks below.
    screen->exitTransStarted();
    EXPECT_TRUE(screen->isInTrans());
    step(6);
    EXPECT_NEAR(width / 2, screen->getPositionX(), 1);
    step(5);
    EXPECT_EQ(0, host->exitTransFinishedCount());
    step(1);
    EXPECT_FLOAT_EQ(width, screen->getPositionX());
    EXPECT_EQ(1, host->exitTransFinishedCount());
    EXPECT_FALSE(screen->isInTrans());
}

// The layout's "Enter" (0.5 s) and "Exit" (0.25 s) replace the slides; the back nodes are hidden
// meanwhile, the back key and the host's shield follow the exit; a screen's own timeline ends
// with isTransAnim() false.
TEST_F(LayersTest, TimelinesCarryTheTransitionsOfAnimatedScreens) {
    // The layout read next loads this sheet, so the sheet has to be written first.
    writeSheet("layers_sheet_a.plist", "layers_sheet_a.png", {"a.png", "b.png"});
    auto* screen = dynamic_cast<AnimScreen*>(readScreen("layers_anim"));
    ASSERT_NE(nullptr, screen);
    keep(screen);
    N_UI::BaseScene* host = hostWith(screen);
    ASSERT_NE(nullptr, screen->animMgr());
    ASSERT_NE(nullptr, screen->bgScreen());
    ASSERT_NE(nullptr, screen->bgGradie());

    screen->enterTransStarted();
    EXPECT_TRUE(screen->isInTrans());
    EXPECT_STREQ("Enter", screen->animMgr()->getRunningSequenceName());
    EXPECT_FALSE(screen->bgScreen()->isVisible());
    EXPECT_FALSE(screen->bgGradie()->isVisible());
    // At 60 frames a second 0.5 s is 30 frames: nothing has ended after 29, and the next one ends
    // "Enter".
    step(29);
    EXPECT_TRUE(screen->ended.empty());
    EXPECT_EQ(0, host->enterTransFinishedCount());
    step(1);
    ASSERT_EQ((std::vector<std::string>{"Enter"}), screen->ended);
    // Entries here pair with those in ended by index: true for a timeline that carried a
    // transition, false for "Own" further down.
    EXPECT_TRUE(screen->transAfterBase[0]);
    EXPECT_EQ(1, host->enterTransFinishedCount());
    EXPECT_FALSE(screen->isInTrans());
    EXPECT_TRUE(screen->bgScreen()->isVisible());
    EXPECT_TRUE(screen->bgGradie()->isVisible());
    EXPECT_FALSE(host->isShielded());

    screen->exitTransStarted();
    // No step() separates this from the call above, so the shield, the keypad and the hidden back
    // nodes all change inside exitTransStarted() itself.
    EXPECT_TRUE(host->isShielded());
    EXPECT_FALSE(screen->isKeypadEnabled());
    EXPECT_STREQ("Exit", screen->animMgr()->getRunningSequenceName());
    EXPECT_FALSE(screen->bgScreen()->isVisible());
    // The exit's 0.25 s are 15 frames, checked as 14 and then 1.
    step(14);
    EXPECT_EQ(0, host->exitTransFinishedCount());
    step(1);
    EXPECT_EQ(1, host->exitTransFinishedCount());
    EXPECT_EQ("Exit", screen->ended.back());
    EXPECT_TRUE(screen->transAfterBase.back());

    // A timeline that is neither "Enter" nor "Exit" must not count as a transition: the host's
    // exit count stays at the 1 reached above.
    screen->animMgr()->runAnimationsForSequenceNamed("Own");
    step(7);
    EXPECT_EQ("Own", screen->ended.back());
    EXPECT_FALSE(screen->transAfterBase.back());
    // The flag is static, shared by all layers of this class, so a value left true by one screen
    // would be seen by the others.
    EXPECT_FALSE(N_UI::AnimDataLayer::isTransAnim());
    EXPECT_EQ(1, host->exitTransFinishedCount());
}

// No "Enter" or "Exit" in the layout: each transition ends inside its own start; the member
// the layout lacks stays empty and is skipped.
TEST_F(LayersTest, ALayoutWithoutTimelinesOrAMemberFinishesAtOnce) {
    auto* screen = dynamic_cast<AnimScreen*>(readScreen("layers_bare_anim"));
    ASSERT_NE(nullptr, screen);
    keep(screen);
    N_UI::BaseScene* host = hostWith(screen);
    // One member is missing and the other present, so the same two transitions cover both the
    // skipped node and the one that is shown again.
    EXPECT_EQ(nullptr, screen->bgGradie());
    ASSERT_NE(nullptr, screen->bgScreen());

    screen->enterTransStarted();
    EXPECT_EQ(1, host->enterTransFinishedCount());
    EXPECT_FALSE(screen->isInTrans());
    EXPECT_TRUE(screen->bgScreen()->isVisible());
    screen->exitTransStarted();
    EXPECT_EQ(1, host->exitTransFinishedCount());
    // The end handling still runs under both names although the layout has no such timelines.
    EXPECT_EQ((std::vector<std::string>{"Enter", "Exit"}), screen->ended);

    // Never on stage: no timeline manager taken, the transitions still end.
    AnimScreen* loose = keep(AnimScreen::create());
    loose->enterTransStarted();
    // This screen has no parent, yet the same host's count goes from 1 to 2.
    EXPECT_EQ(2, host->enterTransFinishedCount());
}

// What lies on the host as modal dialog when the key comes. OtherKind is a plain node with no back
// handling, so the key is expected to reach the screen as if nothing were there.
enum class Top { None, Dialog, DataLayerDialog, OtherKind };

// One row of the table below, filled by position, so the field order must match the initializers.
// A row without a host must use Top::None, because the other values are added through the host
// pointer.
struct BackCase {
    const char* name;
    bool host;
    Top top;
    bool loading;
    bool inTransition;
    bool shielded;
    int prevPressed;    // calls of the screen's back button
    int dialogCalls;    // calls of the dialog's back handling
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKey : public LayersTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, GoesToTheDialogOnTopOrTheScreensBackButton) {
    const BackCase& c = GetParam();
    Screen* screen = keep(Screen::create());
    N_UI::BaseScene* host = nullptr;
    if (c.host) host = hostWith(screen);
    else running()->addChild(screen);
    step();
    BackDialog* dialog = keep(BackDialog::create());
    // Both dialogs exist in every case but at most one is attached, so the counts can be read
    // without null checks.
    Screen* layerDialog = keep(Screen::create());
    switch (c.top) {
    case Top::None: break;
    case Top::Dialog: host->addModalDlg(dialog); break;
    case Top::DataLayerDialog: host->addModalDlg(layerDialog); break;
    case Top::OtherKind: host->addModalDlg(engine::Node::create()); break;
    }
    // The states are set after the dialog is in place and no step() follows, so the key meets a
    // transition that has only just started.
    if (c.loading) screen->startLoadingAnime(false);
    if (c.inTransition) screen->enterTransStarted();
    if (c.shielded) screen->shield(true);

    engine::HostLoop loop;
    loop.backKey();
    EXPECT_EQ(c.prevPressed, screen->prevPressedCalls);
    // The dialog double counts calls, while a screen used as dialog records button tags. With None
    // or OtherKind the unattached screen is read and gives 0.
    int dialogCalls = c.top == Top::Dialog ? dialog->calls : static_cast<int>(layerDialog->pressedTags.size());
    EXPECT_EQ(c.dialogCalls, dialogCalls);
    // EXPECT_EQ does not stop the test, so the size is checked again before the first tag is read.
    if (c.top == Top::DataLayerDialog && dialogCalls) {
        EXPECT_EQ(0, layerDialog->pressedTags[0]);  // cancel
    }
}

// In no row do the two expected counts add up to more than 1: a key is handled once or dropped.
// The two transition rows differ only in the host: with one the key is dropped, without one the
// back button still gets it. The names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackKey,
    ::testing::Values(BackCase{"NoDialog", true, Top::None, false, false, false, 1, 0},
                      BackCase{"WhileLoading", true, Top::None, true, false, false, 0, 0},
                      BackCase{"DuringATransition", true, Top::None, false, true, false, 0, 0},
                      BackCase{"Shielded", true, Top::None, false, false, true, 0, 0},
                      BackCase{"DialogOnTop", true, Top::Dialog, false, false, false, 0, 1},
                      BackCase{"ScreenAsDialogOnTop", true, Top::DataLayerDialog, false, false, false, 0, 1},
                      BackCase{"OtherKindOnTop", true, Top::OtherKind, false, false, false, 1, 0},
                      BackCase{"TransitionWithoutHost", false, Top::None, false, true, false, 1, 0}),
    [](const auto& info) { return info.param.name; });

// Two screens share one sheet: it stays counted and cached until the second goes.
TEST_F(LayersTest, SheetsAreCountedPerScreenAndFreedWithTheLast) {
    writeSheet("layers_sheet_a.plist", "layers_sheet_a.png", {"a.png", "b.png"});
    writeSheet("layers_sheet_b.plist", "layers_sheet_b.png", {"c.png"});
    QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();

    N_UI::DataLayer* first = readScreen("layers_anim");
    N_UI::DataLayer* second = readScreen("layers_two_sheets");
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    first->retain();
    second->retain();
    // With the pool drained, the references taken above are the last ones, so each release() below
    // destroys its screen at once.
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ((std::vector<std::string>{"layers_sheet_a.plist"}), first->getLoadedAtlas());
    EXPECT_EQ((std::vector<std::string>{"layers_sheet_a.plist", "layers_sheet_b.plist"}), second->getLoadedAtlas());
    // Both screens use sheet a and only the second uses b, hence 2 and 1. The releases then take a
    // from 2 to 1 to 0, and its frames stay cached until the 0.
    EXPECT_EQ(2, atlases->getCount("layers_sheet_a.plist"));
    EXPECT_EQ(1, atlases->getCount("layers_sheet_b.plist"));

    first->release();
    EXPECT_EQ(1, atlases->getCount("layers_sheet_a.plist"));
    EXPECT_TRUE(frames->hasSpriteFrame("a.png"));
    second->release();
    EXPECT_EQ(0, atlases->getCount("layers_sheet_a.plist"));
    EXPECT_EQ(0, atlases->getCount("layers_sheet_b.plist"));
    EXPECT_FALSE(frames->hasSpriteFrame("a.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("c.png"));

    // A screen that recorded a sheet twice gives it back twice.
    atlases->add("layers_sheet_a.plist");
    Screen* twice = Screen::create();
    twice->retain();
    twice->setLoadedAtlas({"layers_sheet_a.plist"});
    twice->setLoadedAtlas({"layers_sheet_a.plist"});
    // One count from the direct add and two from the screen make 3; destroying the screen gives
    // two back and leaves 1.
    EXPECT_EQ(3, atlases->getCount("layers_sheet_a.plist"));
    twice->release();
    // The reference from create() is still in the pool, so the screen goes only with this drain.
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(1, atlases->getCount("layers_sheet_a.plist"));
    EXPECT_TRUE(frames->hasSpriteFrame("a.png"));
    // Gives back the count the test itself added.
    atlases->remove("layers_sheet_a.plist");
}
