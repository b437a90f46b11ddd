// The accessory sale dialog: the confirmation and the completion with their texts, the back key
// on each, effect 92 once, the callback before the dialog goes, and a long name in full.
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ControlButton.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessorySaleDlg.h"

namespace unittest {
namespace {

using N_UI::AccessorySaleDlg;

// Opens the accessory sale dialog on a scene, fills it as a confirmation or as a completion, and
// checks its texts and its ways of closing. SetUp enters the scene that open needs as host, and
// open loads the dialog, attaches the fixture's probe if wanted and adds the dialog to the scene.
// The probe records each answer's tag and whether the scene still had a dialog up at that moment.
// After each answer the scene must have no dialog left.
class AccessorySaleDlgTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        host = enter(2, 0);
        effects();
    }
    // The callback is attached before the dialog goes on the scene, and one frame is run before
    // the test uses it. With false no listener is set at all, which is how closing without a
    // callback is tested. A failed load gives nullptr.
    AccessorySaleDlg* open(bool withCallback = true) {
        auto* dlg = dynamic_cast<AccessorySaleDlg*>(N_UI::loadCCB2(AccessorySaleDlg::kLoaderInfo));
        if (!dlg) return nullptr;
        if (withCallback) dlg->setCallback(callfuncI_selector(Probe::answered), &probe);
        host->addModalDlg(dlg, 11);
        frames(1);
        return dlg;
    }
    // The probe is a plain member of the fixture, so it outlives the dialogs that point to it and
    // needs no release.
    struct Probe : engine::Object {
        std::vector<int> tags;
        bool dialogWasUp = false;
        void answered(int tag) {
            tags.push_back(tag);
            // This reads the scene during the callback itself. If the dialog were removed first,
            // the flag would be false.
            dialogWasUp = N_UI::BaseScene::get()->isShowDialog();
        }
    } probe;
};

TEST_F(AccessorySaleDlgTest, ConfirmationAndItsKeys) {
    struct Case {
        const char* name;
        bool backKey;
        bool ok;
        int tag;
    };
    for (const Case& c : std::vector<Case>{{"cancel", false, false, 0}, {"back key", true, false, 0}, {"ok", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        // One probe serves all three cases, so the tags of the case before have to go first; the
        // check below expects exactly one.
        probe.tags.clear();
        AccessorySaleDlg* dlg = open();
        ASSERT_NE(dlg, nullptr);
        dlg->showConfirmDlg("指輪", "12500", "7", "3");
        EXPECT_FALSE(dlg->member("saleCompleteDlg")->isVisible());
        EXPECT_TRUE(dlg->member("saleConfirmDlg")->isVisible());
        EXPECT_EQ(labelText(dlg->member("confirmMsg")), "指輪 を売却します");
        EXPECT_EQ(labelText(dlg->member("confirmPrice")), "12,500");
        auto* thumb = dynamic_cast<N_UI::AccessoryItem*>(dlg->member("pictPos")->getChildren()->objectAtIndex(0));
        ASSERT_NE(thumb, nullptr);
        EXPECT_TRUE(dlg->cancelButton()->isVisible());
        // The back key is passed straight to the dialog's handler, while the other two cases go
        // through a real tap. It must give the same tag 0 as Cancel.
        if (c.backKey) dlg->keyBackClickedDlg();
        else tapInDialog(c.ok ? dlg->okButton() : dlg->cancelButton());
        EXPECT_EQ(probe.tags, std::vector<int>{c.tag});
        EXPECT_TRUE(probe.dialogWasUp);
        EXPECT_FALSE(host->isShowDialog());
    }
    EXPECT_EQ(effects(), (std::vector<int>{2, 2}));  // the two tapped buttons' own touches: no sale sound
}

TEST_F(AccessorySaleDlgTest, CompletionWithOneCentredButtonAndItsSound) {
    AccessorySaleDlg* dlg = open();
    ASSERT_NE(dlg, nullptr);
    // The amounts fit together: 999 before plus a price of 1500 gives 2499 after. They also cover
    // both sides of the grouping, as 999 stays without a comma and 2499 becomes 2,499.
    dlg->showCompleteDlg("指輪", "1500", "999", "2499");
    EXPECT_FALSE(dlg->member("saleConfirmDlg")->isVisible());
    EXPECT_EQ(labelText(dlg->member("completeMsg")), "指輪 を\n 1,500 ゴールドで売却しました");
    EXPECT_EQ(labelText(dlg->member("beforeMoney")), "999");
    EXPECT_EQ(labelText(dlg->member("afterMoney")), "2,499");
    EXPECT_FALSE(dlg->cancelButton()->isVisible());
    // Cancel has to be disabled as well as hidden, and OK moves to half the dialog's width to
    // stand alone in the middle.
    EXPECT_FALSE(dlg->cancelButton()->isEnabled());
    EXPECT_FLOAT_EQ(dlg->okButton()->getPosition().x, dlg->getContentSize().width / 2);
    EXPECT_EQ(effects(), std::vector<int>{92});
    dlg->keyBackClickedDlg();  // Cancel hidden: the back key is OK
    EXPECT_EQ(probe.tags, std::vector<int>{1});
    EXPECT_FALSE(host->isShowDialog());
}

TEST_F(AccessorySaleDlgTest, ALongNameIsKeptWholeAndNoCallbackJustCloses) {
    std::string name;
    for (int i = 0; i < 60; ++i) name += "長";  // 180 bytes
    AccessorySaleDlg* dlg = open(false);
    ASSERT_NE(dlg, nullptr);
    dlg->showConfirmDlg(name, "1", "1", "1");
    EXPECT_EQ(labelText(dlg->member("confirmMsg")), name + " を売却します");
    tapInDialog(dlg->okButton());
    // The probe was never attached, so it must stay empty, and the dialog must close all the same.
    EXPECT_TRUE(probe.tags.empty());
    EXPECT_FALSE(host->isShowDialog());
}

}  // namespace
}  // namespace unittest
