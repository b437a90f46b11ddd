/*
 * Loads the sort-order dialog from its layout, gives it a type, a current choice and an order
 * number, and checks labels, mark and reports. The mark is a single background sprite that moves
 * between the choices, so many checks compare sprite pointers. Presses arrive through real taps,
 * the back key or a direct call, and end up in the listener's tag list. The dialog has to be
 * initialised before its labels and mark mean anything; a listener is optional.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/LoaderInfo.h"
#include "UI/OrderDlg.h"
#include "dialogs_fixture.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"

using dialogstest::DialogsTest;
using dialogstest::Listener;
using N_UI::OrderDlg;

namespace {

std::string title(OrderDlg* dlg, int n) {
    return dlg->getChoice(n)->getTitleForState(engine::kControlStateNormal);
}

engine::Scale9Sprite* normalBg(OrderDlg* dlg, int n) {
    return dlg->getChoice(n)->getBackgroundSpriteForState(engine::kControlStateNormal);
}

class OrderDlgTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // Both frame names must be in the shared cache before a dialog is built, as its normal and
        // selected backgrounds are made from them.
        for (const char* frame : {OrderDlg::kNormalFrame, OrderDlg::kSelectedFrame})
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create("frames.png", engine::Rect(0, 0, 24, 24)), frame);
    }
    // A list's sequence: build, initialise, listen, into the host's holder.
    OrderDlg* open(int type, int current, bool listen) {
        auto* dlg = build(type, current);
        // A failed load gives null before the listener or the host is touched, and the tests stop
        // on it with ASSERT_NE.
        if (!dlg) return nullptr;
        if (listen) dlg->setSelectListener(callfuncI_selector(Listener::pressed), listener);
        host->addModalDlg(dlg, 11);
        loop.stepFrames(1);
        return dlg;
    }
    OrderDlg* build(int type, int current) {
        auto* dlg = dynamic_cast<OrderDlg*>(N_UI::loadCCB(OrderDlg::kLoaderInfo));
        // The fixed third argument is the order number that getOrder() gives back as 5.
        if (dlg) dlg->initialize(type, current, 5);
        return dlg;
    }
};

}  // namespace

TEST_F(OrderDlgTest, InitialiseLabelsByTypeAndMarksTheCurrentChoice) {
    struct Case {
        int type, current;
        const char* first;
        const char* second;
        int marked;
        const char* name;
    };
    // The type picks the label set: 1 starts with "ランク" and 0 with "お気に入り". Choices run from 0 to
    // 8, so the current value 12 is out of range and the mark falls back to 0, with the name of
    // choice 0.
    for (Case c : {Case{1, 0, "ランク", "プレイ", 0, "ランク"}, Case{0, 4, "お気に入り", "入手順", 4, "攻撃力"},
                   Case{1, 8, "ランク", "プレイ", 8, "タイプ"}, Case{0, 12, "お気に入り", "入手順", 0, "お気に入り"}}) {
        SCOPED_TRACE(c.current);
        OrderDlg* dlg = build(c.type, c.current);
        ASSERT_NE(nullptr, dlg);
        EXPECT_EQ(c.first, title(dlg, 0));
        EXPECT_EQ(c.second, title(dlg, 1));
        EXPECT_EQ(c.marked, dlg->getSelected());
        EXPECT_EQ(c.name, dlg->selectedTypeName());
        EXPECT_EQ(5, dlg->getOrder());
        for (int n = 0; n < OrderDlg::kChoiceCount; ++n) {
            EXPECT_EQ(n, dlg->getChoice(n)->getTag());
            // Holds for exactly one n: the marked choice carries the selected background and the
            // other choices must not.
            EXPECT_EQ(n == c.marked, normalBg(dlg, n) == dlg->getSelectedBg()) << n;
        }
    }
}

TEST_F(OrderDlgTest, TapsMoveTheMarkAndReportEveryChoiceWithoutClosing) {
    OrderDlg* dlg = open(0, 2, true);
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(-132, dlg->getChoice(7)->getTouchPriority());
    tapOn(dlg->getChoice(7));
    // Choice 2 was marked at the start, so after the tap it must have its own normal background
    // back.
    EXPECT_EQ(dlg->getNormalBg(2), normalBg(dlg, 2));
    EXPECT_EQ(dlg->getSelectedBg(), normalBg(dlg, 7));
    // The parent check proves that the selected sprite really hangs under choice 7 and is not
    // merely recorded as its background.
    EXPECT_EQ(dlg->getChoice(7), dlg->getSelectedBg()->getParent());
    tapOn(dlg->getChoice(7));  // the marked one again still reports
    EXPECT_EQ((std::vector<int>{7, 7}), listener->tags);
    EXPECT_EQ(dlg->getSelectedBg(), normalBg(dlg, 7));
    EXPECT_EQ("属性", dlg->selectedTypeName());
    EXPECT_EQ(dlg, host->getTopModalDlg());  // the list closes it, not the dialog

    // The back key reports choice 0 like a press on it.
    EXPECT_TRUE(loop.backKey());
    EXPECT_EQ((std::vector<int>{7, 7, 0}), listener->tags);
    EXPECT_EQ(0, dlg->getSelected());
    EXPECT_EQ(dlg->getNormalBg(7), normalBg(dlg, 7));
}

TEST_F(OrderDlgTest, WithoutListenerAPressOnlyMovesTheMarkAndBadNumbersAreIgnored) {
    OrderDlg* dlg = build(0, 1);
    ASSERT_NE(nullptr, dlg);
    // No listener is set yet, so this press must move the mark without calling anything.
    dlg->pressed(3);
    EXPECT_EQ(3, dlg->getSelected());
    dlg->setSelectListener(callfuncI_selector(Listener::pressed), listener);
    // One below and one above the valid range 0 to 8. Neither may move the mark or reach the
    // listener, which is set by now so that a stray report would show.
    for (int bad : {-1, 9})
        dlg->pressed(bad);
    EXPECT_EQ(3, dlg->getSelected());
    EXPECT_TRUE(listener->tags.empty());
    EXPECT_EQ(dlg->getSelectedBg(), normalBg(dlg, 3));
}

TEST_F(OrderDlgTest, LoadedTitlesRelabelTheChoicesInOrder) {
    OrderDlg* dlg = build(0, 1);
    ASSERT_NE(nullptr, dlg);
    engine::Array* titles = engine::Array::create();
    // Ten titles for nine choices: titles 0 to 8 are used in order and the tenth has no choice to
    // go to.
    for (int i = 0; i < 10; ++i) titles->addObject(engine::String::create("並び" + std::to_string(i)));
    dlg->load(titles, nullptr);
    for (int n = 0; n < OrderDlg::kChoiceCount; ++n) EXPECT_EQ("並び" + std::to_string(n), title(dlg, n));
    // Choice 1 was current when the dialog was built, so the selected name follows its new label.
    EXPECT_EQ("並び1", dlg->selectedTypeName());
}

TEST_F(OrderDlgTest, AChoiceOfTheWrongKindIsLoggedAndLeftEmpty) {
    auto* dlg = dynamic_cast<OrderDlg*>(N_UI::loadCCB("orderdlg_wrong_kinds", OrderDlg::kLoaderInfo));
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(logged("Classes/UI/UI_OrderDlg function:onAssignCCBMemberVariable line:"));
    EXPECT_EQ(nullptr, dlg->getChoice(0));
    ASSERT_NE(nullptr, dlg->getChoice(1));
    dlg->setSelectListener(callfuncI_selector(Listener::pressed), listener);
    dlg->initialize(1, 0, 0);
    // Choice 0 is marked but has no button, so there is no title to read and the name is empty.
    EXPECT_EQ("", dlg->selectedTypeName());
    EXPECT_EQ("プレイ", title(dlg, 1));
    dlg->pressed(1);
    dlg->pressed(0);
    // A press on the empty choice 0 is still reported; the number matters, not the button.
    EXPECT_EQ((std::vector<int>{1, 0}), listener->tags);
}
