// The fruit warning dialog and the stamina recovery screen: full and short stamina, the fruit
// count, the use request and each reply's dialog, and the way to shake-to-match.
#include <gtest/gtest.h>

#include <typeinfo>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Other/StaminaRecoverLayer.h"
#include "UI/Other/StaminaWarnDlg.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Control.h"
#include "model/StaminaFruit.h"

using N_UI::ModalDlg;
using N_UI::StaminaRecoverLayer;
using N_UI::StaminaWarnDlg;

namespace othertest {
namespace {

// Stamina tests store the user's stamina and the fruit count first, then open the dialog or the
// screen that shows them. The use request gets its reply from answerUse, and the dialogs are read
// from the end of the host's dialog list.
class StaminaTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        // 10 of 45 leaves the stamina short, so the screen's warning dialog opens without its
        // warning unless a test stores something else.
        stamina(10);
        enterHost();
    }
    void stamina(int current) {
        setUser({{"user_id", "500"}, {"stamina", std::to_string(current)}, {"max_stamina", "45"},
                 {"stamina_plus_time", "5"}, {"stamina_all_recovery_time", "1700000000"}});
    }
    static void fruit(const char* num, const char* expiry = "") {
        StaminaFruit* f = StaminaFruit::getInstance();
        f->setProperty("num", engine::String::create(num));
        f->setProperty("expire_datetime", engine::String::create(expiry));
        f->save();
        // Saving and then dropping the instance makes the code under test start from the stored
        // fruit and not from this object.
        StaminaFruit::destroyInstance();
    }
    ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<ModalDlg*>(open.back());
    }
    // Separate from topModal because the two cast to different classes; each gives null if the
    // last dialog is of another kind.
    StaminaWarnDlg* topWarn() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<StaminaWarnDlg*>(open.back());
    }
    static std::string commentOf(ModalDlg* d) { return d && d->getComment() ? d->getComment()->getString() : "<none>"; }
    StaminaRecoverLayer* open() {
        auto* s = dynamic_cast<StaminaRecoverLayer*>(N_UI::loadCCB2(StaminaRecoverLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (s) push(s);
        return s;
    }
    void tagged(StaminaRecoverLayer* s, int tag) {
        engine::Node* b = s->getChildByTag(tag);
        ASSERT_NE(nullptr, b) << "tag " << tag;
        tap(b);
    }
    // The maximum stays at the 45 the user is stored with. answerUse("20", "2") yields num 2 with
    // 20 of 45 stamina, so the use leaves 25 missing. It must be called before the press that
    // sends the request.
    void answerUse(const std::string& current, const std::string& num) {
        serveData("shaking/use_stamina_item", R"({"num":")" + num +
                                                  R"(","expire_datetime":"","user_stamina":{"current_stamina":")" +
                                                  current + R"(","updated_at":"1700000000","max_stamina":"45"}})");
    }
};

TEST_F(StaminaTest, WarningDialogWithFullAndShortStamina) {
    // The flag decides both the warning and the OK button: 0 shows the warning and disables OK, 1
    // hides it and enables OK. The second row has no fruit at all and OK still works, so the count
    // is merely displayed here.
    const struct {
        int flag;
        const char* num;
        const char* count;
        bool warning, okEnabled;
    } cases[] = {{0, "2", "現在の所持数：2個", true, false}, {1, "0", "現在の所持数：0個", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        fruit(c.num);
        auto* dlg = dynamic_cast<StaminaWarnDlg*>(N_UI::loadCCB2(StaminaWarnDlg::kLoaderInfo));
        ASSERT_NE(nullptr, dlg);
        std::vector<int> answers;
        // The callback needs an engine object as its target. It lives on the stack of this loop
        // pass, so the dialog has to be closed before the pass ends.
        struct Sink : engine::Object {
            std::vector<int>* out;
            void got(int tag) { out->push_back(tag); }
        } sink;
        sink.out = &answers;
        dlg->initialize(c.flag);
        // Flag and callback are in place before the dialog is added to the host, so it is never
        // shown without them.
        dlg->setCallback(callfuncI_selector(Sink::got), &sink);
        N_UI::BaseScene::get()->addModalDlg(dlg, 11);
        EXPECT_EQ(c.count, labelText(dlg->getCount()));
        EXPECT_EQ(c.warning, dlg->getWarning()->isVisible());
        auto* ok = dynamic_cast<engine::Control*>(dlg->getBtnOk());
        EXPECT_EQ(c.okEnabled, ok->isEnabled());
        EXPECT_EQ(c.okEnabled, ok->isTouchEnabled());
        tapTitled(dlg, "閉じる");
        // Closing answers exactly once, with 0, the value a refusal carries.
        EXPECT_EQ(std::vector<int>{0}, answers);
        EXPECT_TRUE(hostDialogs().empty());
    }
}

TEST_F(StaminaTest, NoFruitDisablesTheRecoverButton) {
    // Stored before the screen opens, since the label and the button's state are checked without a
    // further action.
    fruit("0");
    StaminaRecoverLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(StaminaRecoverLayer::kNodeTag, s->getTag());
    EXPECT_EQ("0個", labelText(s->getCount()));
    EXPECT_FALSE(dynamic_cast<engine::Control*>(s->getBtnRecover())->isEnabled());
}

TEST_F(StaminaTest, AFruitThatFillsTheStaminaIsAnnounced) {
    fruit("2");
    // The reply reaches the maximum, 45 of 45, and leaves one fruit. The label's step from 2個 to
    // 1個 therefore follows the reply.
    answerUse("45", "1");
    StaminaRecoverLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("2個", labelText(s->getCount()));
    tagged(s, 1);
    StaminaWarnDlg* dlg = topWarn();
    ASSERT_NE(nullptr, dlg);
    EXPECT_FALSE(dlg->getWarning()->isVisible()) << "stamina short";
    tapTitled(dlg, "閉じる");
    EXPECT_TRUE(requestsTo("shaking/use_stamina_item").empty()) << "cancel sends nothing";
    // Pressed again after the refusal, which shows that a cancelled dialog does not block the next
    // one.
    tagged(s, 1);
    tapTitled(topWarn(), "使う");
    waitIdle();
    EXPECT_EQ(1u, requestsTo("shaking/use_stamina_item").size());
    EXPECT_EQ("スタミナが全回復しました", commentOf(topModal()));
    EXPECT_EQ("1個", labelText(s->getCount()));
}

TEST_F(StaminaTest, AShortUseOffersTheNextFruitOrSaysNoneAreLeft) {
    fruit("3");
    answerUse("20", "2");
    StaminaRecoverLayer* s = open();
    ASSERT_NE(nullptr, s);
    tagged(s, 1);
    // Answers the warning dialog with 1, the value for using a fruit, without going through its
    // button.
    topWarn()->pressed(1);
    waitIdle();
    ModalDlg* offer = topModal();
    // The amount offered is what is missing: 45 - 20 = 25. The number of fruits, 2, is the one
    // from the reply and no longer the 3 stored at the start.
    EXPECT_EQ("スタミナが足りません\nスタミナの実を使うと\nスタミナが25回復します\n\n現在の所持数2個", commentOf(offer));
    // The second reply has to be in place before OK is pressed, because that press sends the next
    // use. It gives 30 of 45 with no fruit left, so the stamina is still short but there is
    // nothing more to offer.
    answerUse("30", "0");
    offer->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    waitIdle();
    EXPECT_EQ(2u, requestsTo("shaking/use_stamina_item").size());
    EXPECT_EQ("スタミナの実がなくなりました", commentOf(topModal()));
    EXPECT_EQ("0個", labelText(s->getCount()));
}

TEST_F(StaminaTest, AFailedUseAnnouncesNothing) {
    fruit("2");
    startServer();
    // The reply says OK but has neither a fruit count nor stamina in it. The request is still sent
    // once, and the screen must not announce a recovery on the strength of the result word.
    m_server->setStandingAnswer("shaking/use_stamina_item", standin::ScriptedAnswer::raw(R"({"result":"OK"})"));
    StaminaRecoverLayer* s = open();
    ASSERT_NE(nullptr, s);
    tagged(s, 1);
    topWarn()->pressed(1);
    waitIdle();
    EXPECT_EQ(1u, requestsTo("shaking/use_stamina_item").size());
    EXPECT_EQ(nullptr, topModal()) << "no data is no success";
}

TEST_F(StaminaTest, TagZeroPushesShakeToMatch) {
    StaminaRecoverLayer* s = open();
    ASSERT_NE(nullptr, s);
    tagged(s, 0);
    settleHost();
    ASSERT_NE(nullptr, top());
    // Compares the exact class of the top layer, so a subclass of the shake screen would not pass.
    EXPECT_TRUE(testsupport::dynamicType(top()) == typeid(N_UI::FliFliLayer));
}

}  // namespace
}  // namespace othertest
