// The sub-quest notice: its texts and new-area mark, and how buttons and the back key answer with
// and without a callback.
#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/ControlButton.h"
#include "UI/Quest/SubQuestDlg.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"

using N_UI::SubQuestDlg;

namespace unittest {
namespace {

// Opens the sub-quest dialog over a base scene, reads its texts and new-area mark, then presses
// its OK button and the back key. With a callback, the dialog passes it a number, 1 for OK and 0
// for back, and stays open until the caller removes it; without one, only the back key closes it.
// The tests reach the dialog through the host's top modal slot and run a frame after each closing
// before they look at the stack again.
class Listener : public engine::Object {
public:
    // Keeps order and repeats, so {1, 0} proves one answer from OK and then one from the back key.
    std::vector<int> answers;
    void answered(int tag) { answers.push_back(tag); }
};

class SubQuestDlgTest : public QuestSelFixture {
protected:
    // A null newArea leaves the key out altogether, a case apart from the text "0".
    engine::Dictionary* info(const char* newArea) {
        auto* d = engine::Dictionary::create();
        d->setObject(engine::String::create("サブクエストが出現しました！"), "comment");
        d->setObject(engine::String::create("Forest"), "area_name");
        d->setObject(engine::String::create("Wolves"), "quest_name");
        if (newArea) d->setObject(engine::String::create(newArea), "new_area");
        return d;
    }
    // Null when no dialog is open or the top one is of another type.
    SubQuestDlg* top(N_UI::BaseScene* host) { return dynamic_cast<SubQuestDlg*>(host->getTopModalDlg()); }
};

TEST_F(SubQuestDlgTest, TextsAndTheNewAreaMark) {
    N_UI::BaseScene* host = enter(1, 0);
    ASSERT_NE(host, nullptr);
    host->removeModalDlg();
    struct Case {
        const char* newArea;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{"1", true}, {"0", false}, {nullptr, false}}) {
        SCOPED_TRACE(c.newArea ? c.newArea : "none");
        SubQuestDlg::show(info(c.newArea), nullptr, nullptr);
        SubQuestDlg* dlg = top(host);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(labelText(dlg->areaName()), "エリア名：Forest");
        EXPECT_EQ(labelText(dlg->questName()), "クエスト名：Wolves");
        EXPECT_EQ(labelText(dlg->getComment()), "サブクエストが出現しました！");
        EXPECT_EQ(dlg->newArea()->isVisible(), c.shown);
        dlg->close();
        frames(1);
    }
}

TEST_F(SubQuestDlgTest, AnswersGoOnlyToTheCallback) {
    N_UI::BaseScene* host = enter(1, 0);
    ASSERT_NE(host, nullptr);
    // Dialogs may already be open after entering, so the later counts are compared with this one
    // and not with zero.
    const size_t before = host->modalDlgCount();
    Listener listener;
    SubQuestDlg::show(info("1"), callfuncI_selector(Listener::answered), &listener);
    SubQuestDlg* dlg = top(host);
    ASSERT_NE(dlg, nullptr);
    frames(30);
    tap(dlg->getBtnOK());
    EXPECT_EQ(listener.answers, std::vector<int>{1});
    EXPECT_EQ(top(host), dlg);  // still open until the callback removes it
    dlg->keyBackClickedDlg();
    EXPECT_EQ(listener.answers, (std::vector<int>{1, 0}));
    EXPECT_EQ(top(host), dlg);
    host->removeModalDlg(dlg);
    frames(1);
    EXPECT_EQ(host->modalDlgCount(), before);

    // Without a callback a button does nothing; the back key closes.
    SubQuestDlg::show(info("0"), nullptr, nullptr);
    dlg = top(host);
    ASSERT_NE(dlg, nullptr);
    tap(dlg->getBtnOK());
    EXPECT_EQ(top(host), dlg);
    dlg->keyBackClickedDlg();
    frames(1);
    EXPECT_EQ(host->modalDlgCount(), before);
}

}  // namespace
}  // namespace unittest
