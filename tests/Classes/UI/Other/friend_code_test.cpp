// The invitation code entry: local refusals, the request and its success, the three return
// screens, one text field after re-entry and the nine-character limit.
#include <gtest/gtest.h>

#include <typeinfo>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"
#include "model/Player.h"
#include "model/RowValue.h"

using N_UI::FriendIdInputLayer;
using N_UI::ModalDlg;

namespace othertest {
namespace {

// Plays a user with id 123456 who has not been invited yet, while the server answers each
// invitation with success. A refusal seen in these tests therefore comes from the screen itself.
class FriendCodeTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "123456"}, {"invited", "0"}});
        serveData("invite/invite", R"({"status":"SUCCESS"})");
        enterHost();
    }
    // The index chooses the screen to return to and is set before the layer enters the stage. The
    // layer replaces the top one, so opening several in turn does not pile them up.
    FriendIdInputLayer* open(int index) {
        auto* s = dynamic_cast<FriendIdInputLayer*>(N_UI::loadCCB2(FriendIdInputLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        s->initialize(index);
        N_UI::BaseScene::get()->replaceLayer(s, true, true);
        settleHost();
        return s;
    }
    ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<ModalDlg*>(open.back());
    }
    static std::string textOf(engine::LabelTTF* l) { return l ? l->getString() : "<none>"; }
};

TEST_F(FriendCodeTest, EmptyAndOwnIdAreRefusedHere) {
    FriendIdInputLayer* s = open(0);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(FriendIdInputLayer::kNodeTag, s->getTag());
    // An empty field is ignored without a dialog, while the user's own id brings one up and leaves
    // the typed text in place.
    tapTitled(s, "OK");
    EXPECT_TRUE(hostDialogs().empty());
    s->getEditBox()->typeText("123456");
    tapTitled(s, "OK");
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("使用できないIDです\n再度入力してください", textOf(topModal()->getComment()));
    EXPECT_EQ("123456", std::string(s->getEditBox()->getText()));
    // Gives a wrongly sent request some frames to go out before the log is checked.
    frames(5);
    EXPECT_TRUE(requestsTo("invite/invite").empty());
}

TEST_F(FriendCodeTest, ACodeIsSentAndItsSuccessLeadsBackByTheReturnIndex) {
    const struct {
        int index;
        // Comparing typeid demands the exact class; a dynamic_cast would also accept a subclass of
        // the expected screen.
        bool (*back)(N_UI::DataLayer*);
    } cases[] = {
        {0, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendScene); }},
        {1, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendInviteToolLayer); }},
        {2, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendSearchLayer); }},
    };
    // The request log is not cleared between cases, so the expected total grows from 1 to 3 and
    // back() is the newest request.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        FriendIdInputLayer* s = open(c.index);
        ASSERT_NE(nullptr, s);
        const int layers = N_UI::BaseScene::get()->layerCount();
        s->getEditBox()->typeText("987654");
        tapTitled(s, "OK");
        waitIdle();
        ASSERT_EQ(++sent, requestsTo("invite/invite").size());
        EXPECT_EQ("987654", RowValue::text(paramsOf(requestsTo("invite/invite").back()), "code"));
        ModalDlg* done = topModal();
        ASSERT_NE(nullptr, done);
        EXPECT_EQ("お友達に報酬が届きました", textOf(done->getTitle()));
        EXPECT_FALSE(s->getOk()->isVisible());
        done->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        frames(2);
        settleHost();
        ASSERT_NE(nullptr, top());
        EXPECT_TRUE(c.back(top()));
        EXPECT_EQ(layers, N_UI::BaseScene::get()->layerCount()) << "replaced, not pushed";
    }
}

TEST_F(FriendCodeTest, OneFieldAfterReEntryAndNineCharactersAtMost) {
    FriendIdInputLayer* s = open(0);
    ASSERT_NE(nullptr, s);
    // Ten characters are typed and the tenth is dropped, leaving 123456789.
    s->getEditBox()->typeText("1234567890");
    EXPECT_EQ("123456789", std::string(s->getEditBox()->getText()));
    // The extra reference keeps the screen alive between leaving its parent and being added again;
    // the release at the end gives it back. Entering twice must still leave a single child in the
    // field's holder.
    s->retain();
    s->removeFromParent();
    N_UI::BaseScene::get()->addChild(s);
    frames(1);
    EXPECT_EQ(1u, s->getEditBoxPos()->getChildrenCount());
    s->removeFromParent();
    s->release();
}

}  // namespace
}  // namespace othertest
