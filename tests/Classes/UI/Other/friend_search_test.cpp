// The search by id: the own id shown with separators, local refusals, the search and its result
// screen, the code entry button by the invited flag, one field after re-entry, and the ways out.
#include <gtest/gtest.h>

#include <typeinfo>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "controller/FriendController.h"
#include "engine/text/LabelTTF.h"
#include "UI/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "model/RowValue.h"

using N_UI::FriendSearchLayer;
using N_UI::ModalDlg;

namespace othertest {
namespace {

// Drives the friend search screen by taps and typed text and checks the layer on top, the dialogs
// and the requests that follow. SetUp fixes the user and the scripted "friend/search" reply before
// the host scene starts, so a test that needs another user calls setUser again before open(). From
// there typeId fills the field, a tap on the search button starts the search, and topModal or
// top() gives what came up.
class FriendSearchTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "1234567"}, {"invited", "0"}});
        serveData("friend/search", R"({"user":{"user_id":"77","name":"ミオ","level":"3"},)"
                                   R"("leader_unit":{"unit_id":"10","level":"1"},"friend_num":"2","friend_max":"50",)"
                                   R"("is_friend":"0"})");
        enterHost();
    }
    FriendSearchLayer* open() {
        auto* s = dynamic_cast<FriendSearchLayer*>(N_UI::loadCCB2(FriendSearchLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        N_UI::BaseScene::get()->replaceLayer(s, true, true);
        settleHost();
        return s;
    }
    // Types into the id field as a player does: a tap on it, the text, the keyboard closed.
    void typeId(FriendSearchLayer* s, const char* text) {
        engine::EditBox* box = s->getEditBox();
        // A failed ASSERT in a helper ends the helper and not the test, so the caller runs on
        // after it.
        ASSERT_NE(nullptr, box);
        tap(box);
        ASSERT_TRUE(box->isEditing()) << "the field opened";
        box->typeText(text);
        box->pressReturn();
    }
    ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        // The last dialog in the list is taken as the topmost; the result is null when none is
        // open or when it is of another type.
        return open.empty() ? nullptr : dynamic_cast<ModalDlg*>(open.back());
    }
};

TEST_F(FriendSearchTest, OwnIdShownAndLocalRefusals) {
    FriendSearchLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(FriendSearchLayer::kNodeTag, s->getTag());
    EXPECT_EQ("1,234,567", s->getIdText());
    EXPECT_TRUE(s->getFriendIdInputBtn()->isVisible());
    // With the field still empty the search opens no dialog, and the request check further down
    // covers this tap too.
    tapTitled(s, "検索");
    EXPECT_TRUE(hostDialogs().empty());
    typeId(s, "1234567");
    tapTitled(s, "検索");
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("自分のIDは検索できません", std::string(topModal()->getComment()->getString()));
    // A few frames give a request the chance to go out, so the empty list after them shows that
    // the refusal was local.
    frames(5);
    EXPECT_TRUE(requestsTo("friend/search").empty());
    tap(topModal()->getBtnOK());
    // Eleven digits go in and the first ten stay. The earlier 1234567 is gone as well, or the
    // field would read 1234567123.
    typeId(s, "12345678901");
    EXPECT_EQ("1234567890", std::string(s->getEditBox()->getText())) << "ten characters at most";
}

TEST_F(FriendSearchTest, ASearchOpensTheResultWithTheReply) {
    FriendSearchLayer* s = open();
    ASSERT_NE(nullptr, s);
    typeId(s, "77");
    tapTitled(s, "検索");
    waitIdle();
    settleHost();
    ASSERT_EQ(1u, requestsTo("friend/search").size());
    EXPECT_EQ("77", RowValue::text(paramsOf(requestsTo("friend/search")[0]), "user_id"));
    ASSERT_NE(nullptr, top());
    EXPECT_TRUE(testsupport::dynamicType(top()) == typeid(N_UI::FriendSearchResultLayer));
    auto* found = dynamic_cast<engine::Dictionary*>(s->getController()->getSelectedItem("search"));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("50", RowValue::text(found, "friend_max"));

    // The result was pushed over the search screen, so popping it must bring back the same object
    // s, not a newly loaded one.
    top()->popLayer(true, true);
    settleHost();
    EXPECT_EQ(s, top());
    EXPECT_EQ(1u, s->getEditBoxPos()->getChildrenCount()) << "one field after re-entry";
}

TEST_F(FriendSearchTest, InvitedPlayersSeeNoCodeButtonAndTheWaysOut) {
    setUser({{"user_id", "1234567"}, {"invited", "1"}});
    FriendSearchLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(s->getFriendIdInputBtn()->isVisible());
    // The depth taken here must hold to the end: the code entry, the search and the friend screen
    // replace one another and do not pile up.
    const int layers = N_UI::BaseScene::get()->layerCount();
    // The button is hidden, so no tap reaches it: its handler is called directly.
    s->btnInput(nullptr, 0);
    settleHost();
    auto* input = dynamic_cast<N_UI::FriendIdInputLayer*>(top());
    ASSERT_NE(nullptr, input);
    EXPECT_EQ(2, input->getReturnIndex());
    EXPECT_EQ(layers, N_UI::BaseScene::get()->layerCount());
    tapTitled(input, "戻る");
    settleHost();
    // The way back is followed on whatever layer is now on top, because s was replaced and may no
    // longer exist.
    auto* again = dynamic_cast<FriendSearchLayer*>(top());
    ASSERT_NE(nullptr, again);
    tapTitled(again, "戻る");
    settleHost();
    EXPECT_TRUE(testsupport::dynamicType(top()) == typeid(N_UI::FriendScene));
    EXPECT_EQ(layers, N_UI::BaseScene::get()->layerCount());
}

}  // namespace
}  // namespace othertest
