// The unit popup: what it shows of a unit, the favourite request both ways with its message, the
// detail with "is_new" cleared, and type 6's change and take-off buttons.
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ControlButton.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitInfo.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelTTF.h"
#include "model/UnitBox.h"
#include "support/NodeSearch.h"

namespace unittest {
namespace {

std::string title(N_UI::ControlButton* b) { return b ? b->getTitleForState(engine::kControlStateNormal) : "<none>"; }

// A null node, or one that doesn't implement RGBAProtocol, counts as not yellow.
bool isYellow(engine::Node* n) {
    auto* rgba = dynamic_cast<engine::RGBAProtocol*>(n);
    return rgba && rgba->getColor().r == 255 && rgba->getColor().g == 255 && rgba->getColor().b == 0;
}

// Drives the popup on a real host with two units of one kind, one just below its limits and one at
// them. The popup reports back through the two callbacks counted in probe.
class UnitInfoTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        kind(10, "Ten", 3, 1, 1, 50);
        // Levels 49 and 50 sit either side of the kind's maximum of 50, so one unit shows a number
        // and the other "MAX".
        unit(5, 10, 49);
        unit(6, 10, 50);
        // Skill level 10 is the top of the "1/10" scale, and the nickname is expected to replace
        // the kind's name "Ten" on unit 6.
        sql("UPDATE u_unitbox SET unit_skill_level = '10', unit_nickname = 'タマ' WHERE unit_uid = '6';");
        decks(1, {{5}});
        host = enter(2, 0);
    }
    // Type 4 over the unit menu for a unit selected as the unit box does it.
    N_UI::UnitInfo* openBox(int uid) {
        // The controller is released before the popup is loaded, and open gets an empty uid, so
        // the popup has to find its unit by the stored selection alone.
        auto* units = new UnitBoxController();
        units->setSelectedItem(units->getUnitItemFromUnitUid(uid));
        units->release();
        return open(N_UI::UnitInfo::kTypeBox, "");
    }
    // Callbacks, type, unit and accessory are all set before addModalDlg, so the popup is complete
    // when the host takes it. An empty uid skips setUnitUid and leaves the unit to the current
    // selection.
    N_UI::UnitInfo* open(int type, const std::string& uid) {
        auto* popup = static_cast<N_UI::UnitInfo*>(N_UI::loadCCB2(N_UI::UnitInfo::kLoaderInfo));
        popup->SetCallback(callfunc_selector(Probe::closed), &probe);
        popup->setCallbackSelect(callfunc_selector(Probe::selected), &probe);
        popup->setType(type);
        if (!uid.empty()) popup->setUnitUid(uid);
        // Given for both types. The second value comes back as the accessory_uid of the take-off
        // request.
        popup->setSelectedAccessory("3", "70");
        host->addModalDlg(popup, 6);
        frames(1);
        return popup;
    }
    // Derives from engine::Object so its methods can serve as callback selectors. Separate
    // counters let a test tell closing the popup from changing the selection, and as a fixture
    // member it outlives the popups used in a test body.
    struct Probe : engine::Object {
        int closes = 0, selects = 0;
        void closed() { ++closes; }
        void selected() { ++selects; }
    } probe;
};

TEST_F(UnitInfoTest, ShowsTheUnit) {
    struct Case {
        int uid;
        std::string name, level, skill;
        bool levelYellow, skillYellow;
    };
    // Unit 5 stays white with "49" and "1/10", while unit 6 has both values at the limit and turns
    // yellow. The name is the kind's for unit 5 and the nickname for unit 6.
    const std::vector<Case> cases = {{5, "Ten", "49", "1/10", false, false}, {6, "タマ", "MAX", "MAX", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        N_UI::UnitInfo* popup = openBox(c.uid);
        EXPECT_EQ(labelText(popup->member("nickName")), c.name);
        EXPECT_EQ(labelText(popup->member("level")), c.level);
        EXPECT_EQ(isYellow(popup->member("level")), c.levelYellow);
        EXPECT_EQ(isYellow(popup->member("levelLabel")), c.levelYellow);
        EXPECT_EQ(labelText(popup->member("sbLv")), c.skill);
        EXPECT_EQ(isYellow(popup->member("sbLvLabel")), c.skillYellow);
        // The expected stats follow from the uid: unit 5 has hp 205 and attack 105, unit 6 has 206
        // and 106. A popup showing the wrong unit would therefore fail here.
        EXPECT_EQ(labelText(popup->member("hp")), std::to_string(200 + c.uid));
        EXPECT_EQ(labelText(popup->member("attack")), std::to_string(100 + c.uid));
        EXPECT_EQ(labelText(popup->member("needSoul")), "5");
        EXPECT_EQ(title(popup->selectButton()), "お気に入りに登録");
        tapInDialog(testsupport::NodeSearch::buttonTitled(popup, "閉じる"), "閉じる");
        EXPECT_FALSE(host->isShowDialog());
    }
    // The probe isn't reset between the two passes, so one close for each popup adds up to 2.
    EXPECT_EQ(probe.closes, 2);
}

TEST_F(UnitInfoTest, FavouriteBothWaysWithItsMessage) {
    N_UI::UnitInfo* popup = openBox(5);
    // The host lets go of the popup when the first pass closes it, yet the same object is added
    // again for the second. This extra reference keeps it alive until the release at the end.
    popup->retain();
    struct Step {
        const char* regist;
        const char* message;
        const char* titleAfter;
    };
    const Step steps[] = {{"1", "Ten を\nお気に入りに登録しました", "お気に入り解除"},
                          {"0", "Ten を\nお気に入り解除しました", "お気に入りに登録"}};
    int sent = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.regist);
        // The answer must be scripted before the tap that sends the request.
        m_server->script("unit/favorite",
                         standin::ScriptedAnswer::ok(std::string(R"({"unit_uid":"5","regist":")") + s.regist + "\"}"));
        tap(popup->selectButton());
        N_UI::NetworkModalDlg* message = networkDialog();
        ASSERT_NE(message, nullptr);
        auto favourites = requestsTo("unit/favorite");
        // Requests pile up over the passes, so the count is 1, then 2, and back() is the one this
        // pass sent.
        ASSERT_EQ(favourites.size(), static_cast<size_t>(++sent));
        EXPECT_EQ(text(paramsOf(favourites.back()), "unit_uid"), "5");
        EXPECT_EQ(text(paramsOf(favourites.back()), "regist"), s.regist);
        EXPECT_EQ(message->getComment()->getString(), std::string(s.message));
        EXPECT_EQ(title(popup->selectButton()), s.titleAfter);
        ::UnitBox* box = ::UnitBox::getInstance();
        // The reply has to reach the stored unit as well as the button title.
        EXPECT_EQ(text(box->getUnitItem("5", false), "favorite_flg"), s.regist);
        ::UnitBox::destroyInstance();
        // With the message still open the popup hasn't reported its close: 0 in the first pass, 1
        // in the second. Only OK on the message brings the count level with sent.
        EXPECT_EQ(probe.closes, sent - 1);
        tapInDialog(message->getBtnOK());
        frames(2);
        EXPECT_EQ(probe.closes, sent);
        EXPECT_FALSE(host->isShowDialog());
        if (sent == 1) host->addModalDlg(popup, 6);  // the same popup again, now a favourite
    }
    popup->release();
}

TEST_F(UnitInfoTest, DetailClearsNewAndClosesFirst) {
    sql("UPDATE u_unitbox SET is_new = '1' WHERE unit_uid = '5';");
    N_UI::UnitInfo* popup = openBox(5);
    engine::Dictionary* record = popup->record();
    // Tapping the detail button closes the popup, so the record is held here to be read
    // afterwards.
    record->retain();
    tap(popup->detailButton());
    // Read from the very dictionary the popup was showing, so the flag must be cleared in place.
    EXPECT_EQ(text(record, "is_new"), "0");
    EXPECT_EQ(probe.closes, 1);
    EXPECT_FALSE(host->isShowDialog());
    auto* detail = waitTop<N_UI::UnitDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->mode(), N_UI::UnitDetail::kMine);
    EXPECT_EQ(detail->unitUid(), "5");
    EXPECT_FALSE(host->member("footer")->isVisible());
    record->release();
}

TEST_F(UnitInfoTest, AccessoryTypeChangesOrTakesOff) {
    N_UI::UnitInfo* popup = open(N_UI::UnitInfo::kTypeAccessory, "6");
    EXPECT_EQ(title(popup->selectButton()), "変更する");
    EXPECT_EQ(title(popup->detailButton()), "外す");
    EXPECT_EQ(labelText(popup->member("nickName")), "タマ");

    // Take off: the list's callback only once the reply is in.
    m_server->script("accessory/equip", standin::ScriptedAnswer::ok(R"({"accessory_uid":"70","unit_uid":"6"})"));
    // Its handler, not a tap: the frames of a tap could let the reply in before the first check.
    popup->btnPressed(popup->detailButton(), 0);
    // Straight after the handler the request is still out: no callback yet, and a dialog is still
    // up.
    EXPECT_EQ(probe.selects, 0);
    EXPECT_TRUE(host->isShowDialog());
    ASSERT_TRUE(waitFor([this] { return probe.selects == 1; }));
    auto sent = requestsTo("accessory/equip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(text(paramsOf(sent[0]), "unit_uid"), "6");
    EXPECT_EQ(text(paramsOf(sent[0]), "accessory_uid"), "70");
    EXPECT_EQ(text(paramsOf(sent[0]), "equip_flg"), "0");
    frames(1);
    EXPECT_FALSE(host->isShowDialog());

    // Change: the picker in accessory mode, no callback.
    popup = open(N_UI::UnitInfo::kTypeAccessory, "6");
    tap(popup->selectButton());
    EXPECT_FALSE(host->isShowDialog());
    auto* picker = waitTop<N_UI::BaseSelect>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getType(), N_UI::BaseSelect::kTypeAccessory);
    // Still the 1 from the take-off, so opening the picker added none. closes stays 0 because
    // neither path of this type uses the close callback.
    EXPECT_EQ(probe.selects, 1);
    EXPECT_EQ(probe.closes, 0);
}

// Uid 404 matches neither unit, so there is no record. The titles still follow the type, but both
// taps must send nothing, open no screen and leave the popup on top.
TEST_F(UnitInfoTest, WithoutAUnitTheButtonsDoNothing) {
    N_UI::UnitInfo* popup = open(N_UI::UnitInfo::kTypeAccessory, "404");
    EXPECT_EQ(popup->record(), nullptr);
    EXPECT_EQ(title(popup->selectButton()), "変更する");
    tap(popup->detailButton());
    tap(popup->selectButton());
    // Gives anything the taps might have started time to show before the checks.
    frames(2);
    EXPECT_TRUE(requestsTo("accessory/equip").empty());
    EXPECT_EQ(host->getTopModalDlg(), popup);
    EXPECT_NE(dynamic_cast<N_UI::UnitLayer*>(top()), nullptr);
}

}  // namespace
}  // namespace unittest
