/*
 * Opens two modal dialogs that share one listener and follows them from press to clean-up. The
 * first dialog closes when answered, while the second was opened with the last argument true and
 * stays open. Both report to the listener's tag list, so its order shows which dialog answered
 * when.
 */
#include <gtest/gtest.h>

#include "UI/NetworkModalDlg.h"
#include "engine/base/AutoreleasePool.h"

namespace {
class Listener : public engine::Object {
public:
    void pressed(int tag) { tags.push_back(tag); }
    std::vector<int> tags;
};
}  // namespace

TEST(NetworkModalDlg, PressCallsBackWithTheTagThenClosesUnlessNoClose) {
    auto* listener = new Listener();
    N_UI::NetworkModalDlg* a = N_UI::NetworkModalDlg::show(
        "タイトル", "本文", callfuncI_selector(Listener::pressed), listener, "はい", nullptr, false);
    N_UI::NetworkModalDlg* b = N_UI::NetworkModalDlg::show(
        "更新", "本文", callfuncI_selector(Listener::pressed), listener, "Google Play へ", nullptr, true);
    ASSERT_EQ(2u, N_UI::NetworkModalDlg::openDialogs().size());
    EXPECT_EQ(b, N_UI::NetworkModalDlg::topDialog());
    EXPECT_EQ("はい", a->firstButton());
    EXPECT_FALSE(a->hasSecondButtonText());

    b->press(N_UI::NetworkModalDlg::kFirstButton);
    EXPECT_TRUE(b->isOpen());  // noClose
    a->pressBack();
    EXPECT_FALSE(a->isOpen());
    // The first button of b reported 1, then the back key on a reported 0.
    EXPECT_EQ((std::vector<int>{1, 0}), listener->tags);
    a->press(1);  // a closed dialog does nothing
    EXPECT_EQ(2u, listener->tags.size());

    // The closed dialog a still counts in the history, so the size is 2 although one dialog is
    // open.
    EXPECT_EQ(2u, N_UI::NetworkModalDlg::history().size());
    N_UI::NetworkModalDlg::clearHistory();
    EXPECT_TRUE(N_UI::NetworkModalDlg::openDialogs().empty());
    EXPECT_TRUE(N_UI::NetworkModalDlg::history().empty());
    // Once the history is cleared the dialogs hold no reference to the listener, and the test's
    // own release() drops the last one.
    EXPECT_EQ(1u, listener->retainCount());
    listener->release();
}
