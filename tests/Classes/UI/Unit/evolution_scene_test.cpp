// Evolution: the thumbnails per needed copy with greying and red counts, the refusal texts in
// code order, the favourite warning only without refusal, the cost, the after-values and their
// colours, "evolve/evolve" with the first needed free uids, then the effect (sound once, one move
// on, the reveal's arrays), the new unit's detail and back to the picker.
#include "support/ShownPicture.h"
#include "Classes/UI/Unit/StrengthFixture.h"
#include "UI/ControlButton.h"
#include "audio/AudioLog.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/ItemTableView.h"
#include "UI/ModalDlg.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Evolution/EffectEvolution.h"
#include "UI/Unit/Evolution/EvolutionScene.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/EvolutionController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelTTF.h"

using N_UI::EvolutionScene;

namespace unittest {
namespace {

// Plays an evolution from the picker to the new unit's detail, and checks what can stop it on the
// way. SetUp creates a base at its maximum level, one material more than needed and enough gold,
// so the plain path has no refusal; the other tests take something away or mark a favourite. Each
// test opens the screen through a real picker and presses its evolution button. From there either
// a dialog comes up or a request goes to the scripted server, whose answer feeds the effect, the
// reveal and the detail. The helpers before the fixture read texts and colours from engine
// objects.
std::string text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}
// A node that is null or has no colour gives the odd value (1, 2, 3), so a comparison with a real
// colour such as white or red fails without a crash.
engine::Color3B colour(engine::Node* n) {
    auto* c = dynamic_cast<engine::RGBAProtocol*>(n);
    return c ? c->getColor() : engine::Color3B(1, 2, 3);
}
// Anything that is not an array gives an empty list, and elements that are not strings are left
// out, so a wrong type shows up as a failed comparison.
std::vector<std::string> texts(engine::Object* o) {
    std::vector<std::string> out;
    if (auto* a = dynamic_cast<engine::Array*>(o))
        for (engine::Object* e : a->objects())
            if (auto* s = dynamic_cast<engine::String*>(e)) out.push_back(s->str());
    return out;
}

class EvolutionSceneTest : public StrengthFixture {
protected:
    void SetUp() override {
        StrengthFixture::SetUp();
        kind(10, "Ten", 3, 1, 1, 50);
        kind(11, "Eleven", 4, 2, 1, 60);
        kind(20, "Twenty", 2, 1, 1, 5);
        kind(21, "TwentyOne", 2, 3, 1, 5);
        // The needed kinds are listed mixed, as 20, 21, 20, 20. The screen puts equal kinds
        // together, so thumbnails 0 to 2 are the copies of 20 and thumbnail 3 is the 21.
        evolution(10, 11, {20, 21, 20, 20});
        unit(1, 10, 50);
        // Four units of kind 20 are owned where three are needed, which leaves uid 5 over and lets
        // a test see which ones are chosen.
        for (int uid : {2, 3, 4, 5}) unit(uid, 20);
        unit(6, 21);
        decks(1, {{}});
        sql("INSERT INTO u_collection (unit_id, level) VALUES ('11', '1');");
        money(100000);
        engine::UserDefault::getInstance()->setBoolForKey("fEvo", true);
    }
    // The picker is kept in the fixture so that a test can check that the way back ends at this
    // same object. If it does not open, the result is nullptr.
    EvolutionScene* open() {
        picker = openPicker(1);
        if (!picker) return nullptr;
        tapCell(picker->grid(), 1);
        return waitTop<EvolutionScene>();
    }
    std::string dialogText() {
        auto* dlg = dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
        return dlg ? dlg->getComment()->getString() : "<none>";
    }
    // Tag 1 presses OK and any other value Cancel. The two frames afterwards let the dialog's
    // answer take effect, and with no dialog up nothing is pressed.
    void closeDialog(int tag = 1) {
        auto* dlg = dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
        if (dlg) tapInDialog(tag == 1 ? dlg->getBtnOK() : dlg->getBtnCancel());
        frames(2);
    }
    N_UI::BaseSelect* picker = nullptr;
};

TEST_F(EvolutionSceneTest, ShowsCostAfterValuesAndSendsTheFirstNeededUids) {
    EvolutionScene* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->reasons().empty());
    // Three copies of 20 (owned four) and one of 21: four thumbnails, the fifth left as it was.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(s->materialCount(i)->isVisible()) << i;
    EXPECT_FALSE(s->materialCount(4)->isVisible());
    // The label tells how many are owned, not how many are needed: every copy of 20 reads 4
    // although three are used.
    EXPECT_EQ(labelText(s->materialCount(0)), "4体所持");
    EXPECT_EQ(labelText(s->materialCount(2)), "4体所持");
    EXPECT_EQ(labelText(s->materialCount(3)), "1体所持");
    EXPECT_EQ(labelText(s->member("needMoney")), "60,000");
    EXPECT_EQ(labelText(s->member("afterLv")), "1");
    EXPECT_EQ(labelText(s->member("afterHP")), "200");
    EXPECT_EQ(colour(s->member("afterHP")), engine::Color3B::WHITE);  // equal to the base's: the layout's colour
    EXPECT_EQ(labelText(s->member("afterSkillLv")), "1");
    EXPECT_EQ(testsupport::shownPict(s->evolutionUnit()), "unit_thumb_0011_01.png");
    EXPECT_EQ(testsupport::shownPict(s->baseUnit()),
              "unit_thumb_0010_01.png");
    EXPECT_EQ(testsupport::shownFrame(s->evolutionUnit()), "00_frm_thumb_02.png");
    ASSERT_NE(s->evolutionUnit()->typePict(), nullptr);
    EXPECT_TRUE(s->evolutionUnit()->typePict()->isVisible());

    // The answer agrees with the screen: 100000 gold less the cost of 60000 leaves 40000. It is
    // scripted before the tap that sends the request.
    m_server->script("evolve/evolve", standin::ScriptedAnswer::ok(
        R"({"base":"1","materials":["2","3","4","6"],"last_unit_uid":"50","evo_unit_id":"11","after_money":"40000",
        "unlock_stage_ids":[],"initUnit":{"unit_id":"11","level":"1","atk":"100","hp":"200"}})"));
    tap(findNamed(s, "btnEvolutionScene"));
    ASSERT_TRUE(waitFor([this] { return !requestsTo("evolve/evolve").empty(); }));
    engine::Dictionary* params = paramsOf(requestsTo("evolve/evolve")[0]);
    EXPECT_EQ(text(params, "base"), "1");
    // The uids follow the grouping of the thumbnails: 2, 3 and 4 for the copies of 20, then 6 for
    // the 21. The spare uid 5 must not be sent.
    EXPECT_EQ(texts(params->objectForKey("materials")), (std::vector<std::string>{"2", "3", "4", "6"}));

    auto* effect = waitTop<N_UI::EffectEvolution>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(host->layerCount(), 3);  // the picker stays below
    // Slots count from 0, so the four materials end at slot 3 and slot 4 has to stay hidden.
    EXPECT_TRUE(effect->slot(2)->isVisible());
    EXPECT_TRUE(effect->slot(3)->isVisible());
    EXPECT_FALSE(effect->slot(4)->isVisible());
    // The starts of this cue are counted over the whole log, so a sound played twice would fail as
    // well as a missing one.
    int se211 = 0;
    for (const audio::PlayerEvent& e : audio::AudioLog::started()) se211 += e.cueId == 1211 ? 1 : 0;
    EXPECT_EQ(se211, 1);
    // The tap may already take the effect off the scene, and goNextLayer is still called on it
    // afterwards, so a reference is held until then.
    effect->retain();
    tap(centre(effect));
    EXPECT_TRUE(effect->hasMovedOn());
    effect->goNextLayer();  // a timeline end after the touch: nothing more
    effect->release();
    auto* reveal = waitTop<N_UI::GachaGetUnit>();
    ASSERT_NE(reveal, nullptr);
    // Each array has one entry, and they come from different places: the unit id 11 and the uid 50
    // are in the server's answer, while the rarity 4 is the one kind 11 was registered with.
    EXPECT_EQ(texts(reveal->getData()->objectForKey("unit_ids")), (std::vector<std::string>{"11"}));
    EXPECT_EQ(texts(reveal->getData()->objectForKey("unit_rarities")), (std::vector<std::string>{"4"}));
    EXPECT_EQ(texts(reveal->getData()->objectForKey("unit_uids")), (std::vector<std::string>{"50"}));
    tap(centre(reveal));
    auto* detail = waitTop<N_UI::UnitDetail>();
    ASSERT_NE(detail, nullptr);
    tapBack(detail);
    EXPECT_EQ(waitTop<N_UI::BaseSelect>(), picker);
}

TEST_F(EvolutionSceneTest, RefusalsInCodeOrderAndTheWarningOnlyWithoutThem) {
    struct Case {
        const char* name;
        std::string setup;
        std::string shown;
    } cases[] = {
        {"level and gold", "UPDATE u_unitbox SET level = '10' WHERE unit_uid = '1'; UPDATE u_user_info SET money = '5';",
         std::string(EvolutionScene::errMessage[0]) + "\n" + EvolutionScene::errMessage[1]},
        {"too few and in a team", "DELETE FROM u_unitbox WHERE unit_uid IN ('4', '5'); UPDATE u_unitbox SET is_using = '1' "
                                  "WHERE unit_uid = '6';",
         std::string(EvolutionScene::errMessage[2]) + "\n" + EvolutionScene::errMessage[3]},
        {"a favourite material", "UPDATE u_unitbox SET favorite_flg = '1' WHERE unit_uid = '6';",
         EvolutionScene::errMessage[4]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The base is made a favourite in every case, so a warning would be due if nothing else
        // stood in the way. The exact match of the dialog text shows that the refusal comes alone.
        sql(c.setup + "UPDATE u_unitbox SET favorite_flg = '1' WHERE unit_uid = '1';");
        // Only the first case, whose name starts with l, keeps its 5 gold. The others get the full
        // amount again, because the end of each round deletes the user's row.
        money(c.name[0] == 'l' ? 5 : 100000);
        EvolutionScene* s = open();
        ASSERT_NE(s, nullptr);
        tap(findNamed(s, "btnEvolutionScene"));
        EXPECT_EQ(dialogText(), c.shown);  // the favourite warning does not follow
        closeDialog();
        EXPECT_EQ(top(), s);
        EXPECT_TRUE(requestsTo("evolve/evolve").empty());
        tapBack(s);
        waitTop<N_UI::BaseSelect>();
        // Each round changes the units in its own way, so they are deleted and created again with
        // the same uids before the next one.
        sql("DELETE FROM u_unitbox; DELETE FROM u_user_info;");
        setUnitNum(100);
        unit(1, 10, 50);
        for (int uid : {2, 3, 4, 5}) unit(uid, 20);
        unit(6, 21);
    }
}

TEST_F(EvolutionSceneTest, ShortCopiesGreyTheLaterThumbnails) {
    sql("DELETE FROM u_unitbox WHERE unit_uid IN ('3', '4', '5');");  // one of three copies owned
    EvolutionScene* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(labelText(s->materialCount(0)), "1体所持");
    // Red marks a kind that is short as a whole, so the first copy has a red count too, although
    // its thumbnail is not greyed below.
    EXPECT_EQ(colour(s->materialCount(0)), engine::Color3B(255, 0, 0));
    EXPECT_EQ(colour(s->materialCount(1)), engine::Color3B(255, 0, 0));
    EXPECT_EQ(colour(s->materialCount(3)), colour(s->member("lv")));  // 21 is enough
    // Reason 2 is listed three times here, while the refusal test above expects its text only once
    // in the dialog.
    EXPECT_EQ(s->reasons(), (std::vector<int>{2, 2, 2}));
    // The copies beyond the one owned are greyed on the thumbnails the player sees.
    const bool grey[] = {false, true, true, false};
    const char* const pict[] = {"unit_thumb_0020_01.png", "unit_thumb_0020_01.png", "unit_thumb_0020_01.png",
                                "unit_thumb_0021_01.png"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        N_UI::UnitItem* thumb = s->materialUnit(i);
        ASSERT_NE(thumb, nullptr);
        EXPECT_EQ(testsupport::shownPict(thumb), pict[i]);
        ASSERT_NE(thumb->grayoutPict(), nullptr) << "the thumbnail is its own layout";
        EXPECT_EQ(thumb->grayoutPict()->isVisible(), grey[i]);
    }
}

TEST_F(EvolutionSceneTest, AFavouriteBaseIsWarnedCancelStaysOkSends) {
    favourite(1);
    EvolutionScene* s = open();
    ASSERT_NE(s, nullptr);
    // The index picks the message: 0 is the favourite base, whose text the dialog shows below.
    EXPECT_EQ(s->warnIndex(), 0);
    tap(findNamed(s, "btnEvolutionScene"));
    EXPECT_EQ(dialogText(), EvolutionScene::warnMessage[0]);
    closeDialog(0);
    EXPECT_EQ(top(), s);
    // A request sent in spite of Cancel gets a few frames to arrive before the list is checked.
    frames(3);
    EXPECT_TRUE(requestsTo("evolve/evolve").empty());
    m_server->script("evolve/evolve", standin::ScriptedAnswer::ok(
        R"({"base":"1","materials":["2","3","4","6"],"last_unit_uid":"50","evo_unit_id":"11","after_money":"40000",
        "initUnit":{"unit_id":"11","level":"1"}})"));
    // Cancel must not count as consent, so the second press has to bring the dialog again, and
    // only its OK sends the request.
    tap(findNamed(s, "btnEvolutionScene"));
    closeDialog(1);
    ASSERT_TRUE(waitFor([this] { return !requestsTo("evolve/evolve").empty(); }));
}

}  // namespace
}  // namespace unittest
