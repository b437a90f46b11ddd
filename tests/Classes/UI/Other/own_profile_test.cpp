// The own profile: the name and comment edits with their local checks, what is sent, and the
// card refilled from the stored profile after the reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/EditModalDlg.h"
#include "UI/ModalDlg.h"
#include "engine/widgets/EditBox.h"
#include "UI/Other/Friend/PlayerDetaileLayer.h"
#include "engine/text/LabelTTF.h"
#include "model/Player.h"
#include "model/RowValue.h"

using N_UI::PlayerDetaileLayer;

namespace othertest {
namespace {

// Profile tests go through the real entry dialog. open() shows the player's own card, a change
// button opens the dialog, the typed text passes the screen's checks, and the outcome is read from
// the notices, from the parameters of the update request and from the refilled card.
class OwnProfileTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        // The stored name and comment are what the unchanged cases type again, so a change here
        // has to be repeated in the tables below.
        setUser({{"user_id", "123"}, {"name", "いまの名"}, {"comment", "よろしく"}, {"colosseum_point", "0"}});
        // The reply is the same whatever was sent. After a first successful name change the stored
        // name is therefore 新しい名前, while the comment is still よろしく.
        serveData("player/update_profile", R"({"name":"新しい名前","comment":"よろしく"})");
        enterHost();
    }
    PlayerDetaileLayer* open() {
        auto* s = dynamic_cast<PlayerDetaileLayer*>(N_UI::loadCCB2(PlayerDetaileLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        // Kind 2 is also what the menu test finds on the layer that the menu's tag 0 pushes. It is
        // set before the push, so the layer is entered with its kind known.
        s->initialize(2);
        push(s);
        return s;
    }
    // Joins title and comment with a bar, so one string compares both. A notice without a title
    // starts with the bar, as in the length notices below.
    std::vector<std::string> dialogTexts() {
        std::vector<std::string> out;
        for (engine::Node* n : hostDialogs())
            if (auto* d = dynamic_cast<N_UI::ModalDlg*>(n)) out.push_back(labelText(d->getTitle()) + "|" + labelText(d->getComment()));
        return out;
    }
    // The player's edit: a tap on the name's or the comment's 変更, the text typed into the entry
    // dialog, then its OK (button 1) or its cancel (0).
    void edit(PlayerDetaileLayer* s, bool name, int button, const std::string& text) {
        tapTitled(s->getMember(name ? "nameChange" : "commentChange"), "変更");
        auto* dlg = dynamic_cast<N_UI::EditModalDlg*>(N_UI::BaseScene::get()->getTopModalDlg());
        ASSERT_NE(nullptr, dlg) << "the entry dialog";
        // Button 1 confirms and another number cancels. The compared text is the helper's marker
        // for a missing dialog, so any other return value means the entry took place.
        EXPECT_NE("<no entry dialog>", typeInEntryDialog(text, button == 1));
    }
    // A dialog left open would cover the change buttons, so the tests call this before the next
    // edit is tapped.
    void clearDialogs() {
        while (N_UI::BaseScene::get()->hasModalDlg()) N_UI::BaseScene::get()->removeModalDlg();
    }
};

TEST_F(OwnProfileTest, EntriesAreCheckedLocallyBeforeTheyAreSent) {
    PlayerDetaileLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(PlayerDetaileLayer::kNodeTag, s->getTag());
    EXPECT_TRUE(s->isLoaded());
    // The name's limit is 8 characters and the comment's is 16: nine typed characters are sent as
    // their first eight, seventeen as their first sixteen, each with a notice. The row with the
    // unchanged いまの名 has to come before a name is sent, because the reply then replaces the stored
    // name and the same text would count as a change.
    const struct {
        bool name;
        int button;
        std::string text;
        std::string sentName, sentComment;  // empty pair: nothing sent
        std::string notice;
    } cases[] = {
        {true, 1, "いまの名", "", "", ""},
        {true, 1, "八文字の名前です", "八文字の名前です", "", ""},
        {true, 1, "九文字の長い名前だ", "九文字の長い名前", "", "|文字数が\nオーバーしています"},
        {true, 1, "", "", "", ""},
        {true, 0, "別の名", "", "", ""},
        {true, 1, "it's", "", "", "禁則文字|ユーザー名に使用できない文字が含まれています。"},
        {false, 1, "あいうえおかきくけこさしすせそたち", "", "あいうえおかきくけこさしすせそた", "|文字数が\nオーバーしています"},
        {false, 1, "よろしく", "", "", ""},
        {false, 1, "a\"b", "", "", "禁則文字|コメントに使用できない文字が含まれています。"},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit(s, c.name, c.button, c.text);
        const bool sends = !c.sentName.empty() || !c.sentComment.empty();
        // Read before waitIdle, so what is seen here comes from the local check and not from the
        // server's reply.
        EXPECT_EQ(c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice}, dialogTexts());
        clearDialogs();
        waitIdle();
        // The request log covers the whole test, so the expected size is the running count, plus
        // one if this row sends. An unwanted request fails here as well as a missing one.
        ASSERT_EQ(sent + (sends ? 1 : 0), requestsTo("player/update_profile").size());
        if (sends) {
            engine::Dictionary* params = paramsOf(requestsTo("player/update_profile").back());
            // The field that was not edited must read as empty, so a name change never carries a
            // comment and the other way round.
            EXPECT_EQ(c.sentName, RowValue::text(params, "name"));
            EXPECT_EQ(c.sentComment, RowValue::text(params, "comment"));
            ++sent;
        }
        // Cleared a second time for a dialog that may have come with the reply.
        clearDialogs();
    }
}

// Through the change buttons and the dialog's field: the field takes the whole entry, so the
// screen's own length notice shows and it sends the first characters up to its limit.
TEST_F(OwnProfileTest, ATypedEntryIsCheckedForItsLengthWhenTheDialogCloses) {
    PlayerDetaileLayer* s = open();
    ASSERT_NE(nullptr, s);
    // Limits count characters, not bytes: abcdefghi is cut to eight letters just like the nine
    // Japanese characters, although those take three bytes each in UTF-8. The rows that exactly
    // reach the limit are sent whole and without a notice.
    const struct {
        const char* button;  // the layout holder of the change button
        std::string typed, sentName, sentComment;
        bool notice;
    } cases[] = {
        {"nameChange", "九文字の長い名前だ", "九文字の長い名前", "", true},
        {"nameChange", "abcdefghi", "abcdefgh", "", true},
        {"nameChange", "八文字の名前です", "八文字の名前です", "", false},
        {"commentChange", "あいうえおかきくけこさしすせそたち", "", "あいうえおかきくけこさしすせそた", true},
        {"commentChange", "あいうえおかきくけこさしすせそた", "", "あいうえおかきくけこさしすせそた", false},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* holder = s->getMember(c.button);
        ASSERT_NE(nullptr, holder);
        // The holder is a layout node with the button as its single child, so child 0 can be
        // tapped without a search by title.
        ASSERT_EQ(1u, holder->getChildrenCount());
        tap(static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(0)));
        ASSERT_EQ(1u, hostDialogs().size());
        EXPECT_EQ(c.typed, typeInEntryDialog(c.typed)) << "the field takes all that is typed";
        EXPECT_EQ(c.notice ? std::vector<std::string>{"|文字数が\nオーバーしています"} : std::vector<std::string>{},
                  dialogTexts());
        clearDialogs();
        ASSERT_TRUE(waitFor([&] { return requestsTo("player/update_profile").size() == sent + 1; }));
        // Every row of this table sends, so the old count is the index of this row's request; the
        // increment then readies it for the next row.
        engine::Dictionary* params = paramsOf(requestsTo("player/update_profile")[sent++]);
        EXPECT_EQ(c.sentName, RowValue::text(params, "name"));
        EXPECT_EQ(c.sentComment, RowValue::text(params, "comment"));
        waitIdle();
        EXPECT_TRUE(s->isLongPressEnabled());
    }
}

TEST_F(OwnProfileTest, OneEditDialogAtATimeAndTheCardFollowsTheReply) {
    PlayerDetaileLayer* s = open();
    ASSERT_NE(nullptr, s);
    tapTitled(s->getMember("nameChange"), "変更");
    ASSERT_EQ(1u, hostDialogs().size());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::EditModalDlg*>(hostDialogs()[0]));
    // Long press is off while the entry dialog is open, and the check after typing wants it back
    // on as soon as the dialog closes, before the reply is waited for.
    EXPECT_FALSE(s->isLongPressEnabled());
    // A tap would land on the open dialog: the second presses reach the handlers directly.
    s->btnComment(nullptr, 0);
    s->btnName(nullptr, 0);
    EXPECT_EQ(1u, hostDialogs().size()) << "a second press opens nothing";
    // Five characters stay under the limit of eight, so no length notice comes between the dialog
    // and the request.
    typeInEntryDialog("新しい名前");
    EXPECT_TRUE(s->isLongPressEnabled());
    waitIdle();
    EXPECT_EQ("新しい名前", labelText(s->getMember("friendName")));
    EXPECT_EQ(std::string("新しい名前"), Player::get()->name());
}

}  // namespace
}  // namespace othertest
