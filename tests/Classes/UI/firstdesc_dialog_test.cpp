/*
 * Drives a first-description dialog through its whole life: built from a layout, numbered and
 * typed, shown by a host scene, then closed by a tap or the back key. Most scene tests go through
 * open(), which returns null when loading fails. A tap on the close button counts only after
 * finishIntro(), while the back key needs no such wait. EndTarget records the end action and how
 * many dialogs were still up at that moment, which pins down the order of closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "UI/BaseScene.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/LoaderInfo.h"
#include "UI/ModalDlg.h"
#include "dialogs_fixture.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/ControlButton.h"

using dialogstest::DialogsTest;
using dialogstest::Listener;
using N_UI::FirstDescriptionDlg;

namespace {

// An engine::Object so that a callfunc selector can be aimed at it. It is reference counted: the
// fixture's new holds the one reference that TearDown gives back.
class EndTarget : public engine::Object {
public:
    void ended() {
        ++ends;
        // Sampled inside the callback, because by the time the tap returns the count has already
        // dropped.
        dlgsAtEnd = N_UI::BaseScene::get()->modalDlgCount();
    }
    int ends = 0;
    size_t dlgsAtEnd = 0;
};

class FirstDescTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        target = new EndTarget();
    }
    void TearDown() override {
        target->release();
        DialogsTest::TearDown();
    }
    // The openers' sequence: build, number and type, end action, into the host's holder.
    FirstDescriptionDlg* open(int number, int type, bool withEnd) {
        // The cast gives null both for a failed load and for a root of another class, so callers
        // assert on the result before using it.
        auto* dlg = dynamic_cast<FirstDescriptionDlg*>(N_UI::loadCCB2(FirstDescriptionDlg::kLoaderInfo));
        if (!dlg) return nullptr;
        dlg->initialize(number);
        // A feature dialog skips setType() and so runs with the type it was built with.
        if (type != FirstDescriptionDlg::kTypeFeature) dlg->setType(type);
        if (withEnd) dlg->setEndAction(target, callfunc_selector(EndTarget::ended));
        host->addModalDlg(dlg, 11);
        loop.stepFrames(1);
        return dlg;
    }
    EndTarget* target = nullptr;
};

}  // namespace

TEST_F(FirstDescTest, PictureNamesFollowTheTypeAndNumber) {
    struct Case {
        int type, number;
        const char* file;
    };
    // Type 1 pads the number to two digits, the other types here pad to four under another prefix:
    // 5 becomes 05, 12 becomes 0012. Types 0 and 2 share one name.
    for (Case c : {Case{1, 5, "13_bg_navi_05.png"}, Case{1, 10, "13_bg_navi_10.png"},
                   Case{2, 12, "14_bg_navi_lose_0012.png"}, Case{0, 12, "14_bg_navi_lose_0012.png"},
                   Case{3, 7, "14_bg_navi_lose_0007.png"}})
        EXPECT_EQ(c.file, FirstDescriptionDlg::pictureName(c.type, c.number)) << c.type << "/" << c.number;
}

TEST_F(FirstDescTest, OpensFullWindowWithItsPictureAndClosesOnlyOnceTheIntroEnded) {
    // Must exist before open(), which asks for number 12 as a loss tip and so looks for this very
    // name.
    testsupport::writeBlankPng(dir.path() + "14_bg_navi_lose_0012.png", 40, 30);
    // The host's own touches (the header's read-out) are on and really registered until the
    // dialog turns them off, and again once it is gone.
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_TRUE(host->isTouchEnabled());
    EXPECT_TRUE(touches->isRegistered(host));
    FirstDescriptionDlg* dlg = open(12, FirstDescriptionDlg::kTypeLossTip, true);
    ASSERT_NE(nullptr, dlg);
    ASSERT_NE(nullptr, dlg->getImage());
    ASSERT_NE(nullptr, dlg->getCloseBtn());
    // Keeps the dialog alive after the host drops it, so that getParent() can still be asked at
    // the end; the release() on the last line balances it.
    dlg->retain();

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(win, dlg->getDlgNode()->getContentSize());
    EXPECT_FLOAT_EQ(0.5f * win.width, dlg->getDlgNode()->getPositionX());
    EXPECT_FLOAT_EQ(0.495f * win.height, dlg->getDlgNode()->getPositionY());
    // Centred by the host, the picture and the close button show inside the window.
    for (engine::Node* n : {static_cast<engine::Node*>(dlg->getImage()), static_cast<engine::Node*>(dlg->getCloseBtn())}) {
        const engine::Size& s = n->getContentSize();
        const engine::Point a = n->convertToWorldSpace(engine::Point(0, 0));
        // Lower left and upper right corners of the node in world space; comparing these two with
        // the window is enough as long as the node is not rotated or flipped.
        const engine::Point b = n->convertToWorldSpace(engine::Point(s.width, s.height));
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= win.width && b.y <= win.height)
            << n->getLayoutMemberName() << " at (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
    }
    // The cache hands back the same texture object for a name it already holds, so equal pointers
    // mean the same picture.
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("14_bg_navi_lose_0012.png"), dlg->getImage()->getTexture());
    EXPECT_FALSE(host->isTouchEnabled());
    EXPECT_FALSE(touches->isRegistered(host));
    EXPECT_EQ(-132, dlg->getCloseBtn()->getTouchPriority());

    // Inert while the opening timeline runs.
    tapOn(dlg->getCloseBtn());
    loop.stepFrames(1);
    EXPECT_EQ(0, target->ends);
    EXPECT_EQ(1u, host->modalDlgCount());

    finishIntro();
    // Marks the layer order with a value that closing has to undo: a layer area still at 3
    // afterwards would mean the dialog left the order alone.
    host->changeZorder(1, 2, 3);
    tapOn(dlg->getCloseBtn());
    // One, not two: the tap during the intro was neither run nor saved up for later.
    EXPECT_EQ(1, target->ends);
    EXPECT_EQ(1u, target->dlgsAtEnd);  // the end action runs before the dialog goes
    EXPECT_FALSE(host->hasModalDlg());
    EXPECT_TRUE(host->isTouchEnabled());
    EXPECT_TRUE(touches->isRegistered(host));
    EXPECT_EQ(nullptr, dlg->getParent());
    EXPECT_NE(3, host->getLayerArea()->getZOrder());
    dlg->release();
}

TEST_F(FirstDescTest, BackKeyClosesEvenBeforeTheIntroAndWithoutEndAction) {
    // No picture file for 99: the dialog still opens and closes.
    FirstDescriptionDlg* dlg = open(99, FirstDescriptionDlg::kTypeFeature, false);
    ASSERT_NE(nullptr, dlg);
    host->changeZorder(1, 2, 3);
    EXPECT_TRUE(loop.backKey());
    EXPECT_FALSE(host->hasModalDlg());
    EXPECT_NE(3, host->getLayerArea()->getZOrder());
}

TEST_F(FirstDescTest, ClosingRemovesItselfNotAnOlderDialog) {
    N_UI::ModalDlg::show("下の", callfuncI_selector(Listener::pressed), listener, "OK", nullptr);
    // Taken while the older dialog is still on top; the same pointer must be on top again once the
    // newer one has closed.
    engine::Node* older = host->getTopModalDlg();
    FirstDescriptionDlg* dlg = open(3, FirstDescriptionDlg::kTypeFeature, true);
    ASSERT_NE(nullptr, dlg);
    ASSERT_EQ(2u, host->modalDlgCount());
    finishIntro();
    tapOn(dlg->getCloseBtn());
    EXPECT_EQ(1, target->ends);
    EXPECT_EQ(1u, host->modalDlgCount());
    EXPECT_EQ(older, host->getTopModalDlg());
}

TEST_F(FirstDescTest, MembersOfTheWrongKindAreLoggedAndLeftEmpty) {
    // Same class and load function as the real dialog, so only the kinds of the layout's nodes
    // differ.
    const N_UI::LoaderInfo2 info = {1, FirstDescriptionDlg::kClassName, FirstDescriptionDlg::kLoadFunc};
    auto* dlg = dynamic_cast<FirstDescriptionDlg*>(N_UI::loadCCB("firstdesc_wrong_kinds", info));
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(logged("Classes/UI/UI_FirstDescriptionDlg function:onAssignCCBMemberVariable line:"));
    EXPECT_EQ(nullptr, dlg->getImage());
    EXPECT_EQ(nullptr, dlg->getCloseBtn());
    EXPECT_NE(nullptr, dlg->getDlgNode());  // any node will do
    // From here on the dialog has neither picture nor close button, and numbering, showing and
    // closing must all cope with that. The back key is the only way out.
    dlg->initialize(1);
    host->addModalDlg(dlg, 11);
    loop.stepFrames(1);
    EXPECT_TRUE(loop.backKey());
    EXPECT_FALSE(host->hasModalDlg());
}
