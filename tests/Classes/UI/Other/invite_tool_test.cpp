// The invitation tool and the invitation text: the count request once per screen, the code-input
// button, each share channel's platform call, messages composed from master data, copy.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "support/NodeSearch.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendInviteLayer.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Other/Friend/FriendInviteView.h"
#include "engine/base/Random.h"
#include "engine/text/LabelTTF.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "java/JavaVM.h"
#include "services/AppConfig.h"

using N_UI::FriendInviteLayer;
using N_UI::FriendInviteToolLayer;
using N_UI::FriendInviteView;

namespace othertest {
namespace {

// Checks the invitation tool and the invitation text by tapping their buttons and reading back the
// platform calls that the shared JavaVM recorded. The server's scripted "invite" reply supplies
// the count and the code, rows inserted by message() supply the texts, and FixedRandom decides
// which valid row is drawn. These sources are shared state, so SetUp puts them in place before the
// host starts, and a test changes the reply or the user before open(). Calls pile up in the JavaVM
// until clearCalls(), which loops run before each round so that their counts start from zero.
class FixedRandom : public engine::RandomSource {
public:
    long next() override { return value; }
    // Zero picks the first valid row, which is enough for tests that insert a single message.
    long value = 0;
};

class InviteToolTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        AppConfig::instance().reload();
        engine::Random::setSource(&random);
        setUser({{"user_id", "123456"}, {"invited", "0"}});
        serveData("invite", R"({"invite_count":"3","invite_code":"X1Y2"})");
        enterHost();
        // Cleared last, so that calls made while the host scene started do not count in a test.
        java::JavaVM::shared()->clearCalls();
    }
    void TearDown() override {
        // The source is a member of this fixture, so the engine must let go of it before the
        // fixture is destroyed, or it would keep a dangling pointer.
        engine::Random::setSource(nullptr);
        AppConfig::instance().reload();
        OtherFixture::TearDown();
    }
    FriendInviteToolLayer* open() {
        auto* s = dynamic_cast<FriendInviteToolLayer*>(N_UI::loadCCB2(FriendInviteToolLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        push(s);
        // The count and the code come with the reply, so the wait makes sure that the view has
        // them before a test looks.
        waitIdle();
        return s;
    }
    // The defaults give a row that suits the shares tested here: type 0 and device 0 set no limit,
    // and the period runs from 2023 to 2030. The text goes between single quotes as it is, so
    // callers pass text without one.
    void message(int id, const std::string& text, int type = 0, int device = 0,
                 const std::string& from = "2023-01-01 00:00:00", const std::string& to = "2030-01-01 00:00:00") {
        sql("INSERT INTO m_friend_invite_message (invite_message_id, message, invite_type, device_type, "
            "start_datetime, end_datetime) VALUES (" + std::to_string(id) + ", '" + text + "', " +
            std::to_string(type) + ", " + std::to_string(device) + ", '" + from + "', '" + to + "');");
    }
    // A button of the view by its node tag.
    static engine::ControlButton* button(FriendInviteView* view, int tag) {
        // Null when no child has the tag or the child is not a button; tapShown stops on that.
        return dynamic_cast<engine::ControlButton*>(view->getChildByTag(tag));
    }
    // A tap on a button of the list where it is drawn, the list first scrolled to show it.
    void tapShown(FriendInviteView* view, engine::Node* b) {
        ASSERT_NE(nullptr, b);
        engine::ScrollView* list = nullptr;
        // Climbs from the view to the nearest scroll view above it, since the view itself is the
        // content and does not know its window.
        for (engine::Node* n = view->getParent(); n && !list; n = n->getParent()) list = dynamic_cast<engine::ScrollView*>(n);
        ASSERT_NE(nullptr, list) << "the view scrolls in the tool's list";
        const float viewH = list->getViewSize().height;
        const float lowest = viewH - view->getContentSize().height;
        // Offset 0 shows the bottom of the content and lowest shows its top. With a window of 300
        // and content of 800, lowest is -500: a button at 400 gives -250 and sits in the middle,
        // one at 100 gives 50 and is held to 0, one at 700 gives -550 and is held to -500. Content
        // shorter than the window ends at 0.
        const float offset = std::min(0.0f, std::max(lowest, viewH / 2 - b->getPositionY()));
        list->setContentOffset(engine::Point(0, offset), false);
        frames(1);
        const engine::Point c = centre(b);
        const engine::Point o = list->convertToWorldSpace(engine::Point(0, 0));
        // A tap at a point outside the window would miss the button, and a test that expects no
        // call would then pass for the wrong reason.
        EXPECT_TRUE(c.y >= o.y && c.y <= o.y + viewH) << "the button shows in the list";
        tap(b);
    }
    void press(FriendInviteView* view, int tag) { tapShown(view, button(view, tag)); }
    void copy(FriendInviteView* view) { tapShown(view, testsupport::NodeSearch::buttonTitled(view, "コピー")); }
    static std::vector<std::string> calls() { return java::JavaVM::shared()->describeCalls(); }
    static std::vector<java::JavaCall> callsTo(const char* method) { return java::JavaVM::shared()->callsTo(method); }

    FixedRandom random;
};

TEST_F(InviteToolTest, CountAndCodeComeOnceFromTheServer) {
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(FriendInviteToolLayer::kNodeTag, s->getTag());
    FriendInviteView* view = s->getView();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ("3人", labelText(view->getCountLabel()));
    EXPECT_EQ("X1Y2", labelText(view->getIdLabel()));
    EXPECT_TRUE(s->getIdInputBtn()->isVisible());
    // Covered and uncovered again: the same screen does not ask twice.
    auto* above = dynamic_cast<FriendInviteLayer*>(N_UI::loadCCB2(FriendInviteLayer::kLoaderInfo));
    push(above);
    // Popping the layer above makes the tool the top layer again, the moment at which a second
    // request could be sent.
    N_UI::BaseScene::get()->popLayer(true, true);
    settleHost();
    waitIdle();
    EXPECT_EQ(1u, requestsTo("invite").size());
}

TEST_F(InviteToolTest, AZeroCountAndALongCodeAreShownWhole) {
    // Forty characters are far more than the usual four, so a cut or shortened label would differ
    // from the code.
    const std::string code(40, 'Z');
    serveData("invite", R"({"invite_count":"0","invite_code":")" + code + R"("})");
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    // Zero is a count like any other and must not be treated as a missing value and left blank.
    EXPECT_EQ("0人", labelText(s->getView()->getCountLabel()));
    EXPECT_EQ(code, labelText(s->getView()->getIdLabel()));
}

TEST_F(InviteToolTest, AnInvitedPlayerHasNoCodeInputButton) {
    setUser({{"user_id", "123456"}, {"invited", "1"}});
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(s->getIdInputBtn()->isVisible());
    // Hidden and disabled are checked apart, because setting one does not set the other.
    EXPECT_FALSE(dynamic_cast<engine::Control*>(s->getIdInputBtn())->isEnabled());
}

TEST_F(InviteToolTest, EachShareTagMakesItsOwnCall) {
    // $$_ID_$$ gives way to the code from the reply and ¥n to a line break, so the row reads as
    // the text below.
    message(1, "コード$$_ID_$$¥n遊ぼう");
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    FriendInviteView* view = s->getView();
    const int layers = N_UI::BaseScene::get()->layerCount();
    const std::string text = "コードX1Y2\n遊ぼう";
    // The two link shares carry the text percent-encoded inside a URL, while the mail takes it raw
    // with its real line break.
    const std::string enc = java::JavaVM::percentEncode(text);
    const AppConfig& config = AppConfig::instance();
    const struct {
        int tag;
        std::string call;
    } cases[] = {
        {1, "openURL(" + config.storePageUrl() + ")"},
        {3, "openURL(https://twitter.com/intent/tweet?text=" + enc +
                "&hashtags=" + java::JavaVM::percentEncode("ゼルモラ") + ")"},
        {4, "openLine(http://line.me/R/msg/text/?" + enc + ")"},
        {5, "sendMail(『ゼルモラ』で遊ぼうよ！, " + text + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        java::JavaVM::shared()->clearCalls();
        press(view, c.tag);
        std::vector<std::string> made;
        // The encoding is itself a platform call and lands in the same record, so calls whose
        // description starts with getUrlEncParam are left out before the comparison.
        for (const std::string& d : calls())
            if (d.rfind("getUrlEncParam", 0) != 0) made.push_back(d);
        // Comparing whole lists also catches a second call or one to another channel.
        EXPECT_EQ(std::vector<std::string>{c.call}, made);
    }
    EXPECT_EQ(layers, N_UI::BaseScene::get()->layerCount()) << "no screen was pushed";
}

TEST_F(InviteToolTest, OtherTagsOpenTheInvitationTextWithTheButtonsTitle) {
    // The placeholder stands twice, so replacing just the first one would show.
    message(1, "$$_ID_$$と$$_ID_$$");
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    for (int tag : {2, 6}) {
        SCOPED_TRACE(tag);
        press(s->getView(), tag);
        settleHost();
        auto* text = dynamic_cast<FriendInviteLayer*>(top());
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(tag, text->getBtnId());
        EXPECT_EQ("X1Y2とX1Y2", labelText(text->getWordLabel()));
        // The expected title is read from the pressed button itself, so the test holds if the
        // layout's wording changes.
        const std::string title = button(s->getView(), tag)->getTitleForState(engine::kControlStateNormal);
        EXPECT_EQ(title, labelText(text->getViewTitle()));
        EXPECT_EQ(title, dynamic_cast<engine::ControlButton*>(text->getShareType())->getTitleForState(engine::kControlStateNormal));
        // Back to the tool for the next tag; s was covered and not replaced, so its view can still
        // be used.
        N_UI::BaseScene::get()->popLayer(true, true);
        settleHost();
    }
}

TEST_F(InviteToolTest, APressThatScrolledSharesNothingAndTheNextTapShares) {
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    FriendInviteView* view = s->getView();
    // The finger lands on the button and drags the list 20 points before it lifts.
    const engine::Point at = centre(button(view, 1));
    // The point must be reachable by a finger, or the missing call below would prove nothing about
    // the drag.
    ASSERT_TRUE(untouchable(at).empty()) << untouchable(at);
    const float before = s->getScrollView()->getContentOffset().y;
    // Qualified because the press(view, tag) of this fixture hides the inherited press that takes
    // a point.
    ScreenFixture::press(at);
    for (int i = 1; i <= 4; ++i) move(engine::Point(at.x, at.y + 5 * i));
    release(engine::Point(at.x, at.y + 20));
    EXPECT_NE(before, s->getScrollView()->getContentOffset().y) << "the drag scrolled the list";
    EXPECT_TRUE(callsTo("openURL").empty());
    // The same button shares once on a plain tap, so the press that turned into a drag left
    // nothing behind that blocks it.
    press(view, 1);
    EXPECT_EQ(1u, callsTo("openURL").size());
}

TEST_F(InviteToolTest, MessagesFollowTheTableTheClockAndTheRandomDraw) {
    // Now is 2023-11-15 07:13 in Tokyo. Valid for mail (type 5) and device 0 or 2: rows 1, 2 and 5.
    message(1, "一¥n二");
    message(2, "三￥n四", 5, 2);
    // Each row left out fails on one point alone: this one belongs to type 4, row 4 to device 1,
    // and row 6 ended at 07:00, thirteen minutes before now. Row 5 is valid for the hour around
    // now.
    message(3, "他", 4);
    message(4, "端末", 0, 1);
    message(5, "五\\n六", 0, 0, "2023-11-15 07:00:00", "2023-11-15 08:00:00");
    message(6, "過去", 0, 0, "2023-01-01 00:00:00", "2023-11-15 07:00:00");
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    // Only the half-width yen sign and n break the line.
    const char* expected[] = {"一\n二", "三￥n四", "五\\n六"};
    for (long draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        // Set after the screen is open, so the draw has to happen at the press. Draws 0, 1 and 2
        // give rows 1, 2 and 5, the valid rows in id order.
        random.value = draw;
        java::JavaVM::shared()->clearCalls();
        press(s->getView(), 5);
        ASSERT_EQ(1u, callsTo("sendMail").size());
        // Argument 0 is the mail's subject and argument 1 its text.
        EXPECT_EQ(expected[draw], callsTo("sendMail")[0].args.at(1).text);
    }
}

TEST_F(InviteToolTest, WithoutAValidMessageTheShareCarriesAnEmptyText) {
    // The single row ended in 2020, which leaves nothing to draw from; the mail must still open,
    // with its text empty.
    message(1, "古い", 0, 0, "2020-01-01 00:00:00", "2020-12-31 00:00:00");
    FriendInviteToolLayer* s = open();
    ASSERT_NE(nullptr, s);
    press(s->getView(), 5);
    ASSERT_EQ(1u, callsTo("sendMail").size());
    EXPECT_EQ("", callsTo("sendMail")[0].args.at(1).text);
}

TEST_F(InviteToolTest, CopyAndCodeSharesWaitForTheReply) {
    // The reply succeeds but its data is empty. hasData() turns true all the same, so it tells
    // that a reply came, not that a code was in it.
    m_server->setStandingAnswer("invite", standin::ScriptedAnswer::raw(R"({"result":"OK","data":{}})"));
    // Loaded by hand because open() waits for the reply, and this test needs the time before it.
    auto* s = dynamic_cast<FriendInviteToolLayer*>(N_UI::loadCCB2(FriendInviteToolLayer::kLoaderInfo));
    push(s);
    FriendInviteView* view = s->getView();
    ASSERT_NE(nullptr, view);
    ASSERT_FALSE(view->hasData());
    // The loading shield takes a player's taps meanwhile: the handlers' own waits are reached directly.
    const auto direct = [view](int tag) {
        // A press is a touch down followed by a lift inside the button, so both events are sent in
        // that order.
        view->btnPressed(button(view, tag), engine::kControlEventTouchDown);
        view->btnPressed(button(view, tag), engine::kControlEventTouchUpInside);
    };
    view->btnCopy(nullptr, 0);
    for (int tag : {2, 3, 4, 5}) direct(tag);
    EXPECT_TRUE(callsTo("copyPasteBoard").empty());
    EXPECT_TRUE(callsTo("openURL").empty() && callsTo("openLine").empty() && callsTo("sendMail").empty());
    // The copy tells the player of its success in a dialog, so an open one here would mean that it
    // went ahead without a code.
    EXPECT_TRUE(hostDialogs().empty());
    direct(1);
    EXPECT_EQ(1u, callsTo("openURL").size()) << "the store page needs no code";
    waitIdle();
    ASSERT_TRUE(view->hasData());
    copy(view);
    ASSERT_EQ(1u, callsTo("copyPasteBoard").size());
    ASSERT_EQ(1u, hostDialogs().size());
    EXPECT_EQ("招待コードをクリップボードにコピーしました。",
              labelText(dynamic_cast<N_UI::ModalDlg*>(hostDialogs()[0])->getComment()));
}

TEST_F(InviteToolTest, TheInvitationTextCopiesAndOnlyTheFacebookIdShares) {
    for (int id : {2, 6}) {
        SCOPED_TRACE(id);
        java::JavaVM::shared()->clearCalls();
        auto* text = dynamic_cast<FriendInviteLayer*>(N_UI::loadCCB2(FriendInviteLayer::kLoaderInfo));
        ASSERT_NE(nullptr, text);
        // The three values are set before the push, so they are in place when the layer enters.
        text->setBtnId(id);
        // The Facebook link takes the game site's address and not the text, so it must open even
        // when the text is empty.
        text->setWord(id == 2 ? "" : "本文");
        text->setLabel(engine::String::create("題"));
        push(text);
        tap(text->getShareType());
        if (id == 2) {
            ASSERT_EQ(1u, callsTo("openURL").size());
            EXPECT_EQ("https://www.facebook.com/sharer.php?u=" +
                          java::JavaVM::percentEncode(AppConfig::instance().gameSiteUrl()),
                      callsTo("openURL")[0].args.at(0).text);
        }
        else
            EXPECT_TRUE(callsTo("openURL").empty());
        tapTitled(text, "コピー");
        ASSERT_EQ(1u, callsTo("copyPasteBoard").size());
        EXPECT_EQ(id == 2 ? "" : "本文", callsTo("copyPasteBoard")[0].args.at(0).text);
        // Dialogs still open after the copy are removed before the pop, so that the second round
        // starts from an uncovered host.
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        while (host->hasModalDlg()) host->removeModalDlg();
        host->popLayer(true, true);
        settleHost();
    }
}

}  // namespace
}  // namespace othertest
