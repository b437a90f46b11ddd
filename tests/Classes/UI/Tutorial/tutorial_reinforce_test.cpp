// The tutorial's reinforcement road from checkpoint 4, on the fixture masters and without any
// request: the base selection and its dictionary, the reinforcement screen in mode 0 (guide to
// the slot), the material selection, mode 1's effect and gauge run one segment per level with
// "levelup", the finish comment 1.0 s later and the quest footer button as the only way on.
#include <string>
#include <vector>

#include "support/ShownPicture.h"
#include "Classes/UI/Tutorial/TutorialStage.h"
#include "engine/widgets/ControlButton.h"
#include "UI/ControlButton.h"
#include "UI/GaugeSprite.h"
#include "UI/ItemView.h"
#include "UI/Tutorial/TutoBaseSelectLayer.h"
#include "UI/Tutorial/TutoMaterialSelectLayer.h"
#include "UI/Tutorial/TutoQuestAreaLayer.h"
#include "UI/Tutorial/TutoReinforceScene.h"
#include "UI/Tutorial/TutoUnitInfo.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "model/RowValue.h"

using N_UI::TutoReinforceScene;

namespace tutotest {
namespace {

// Joins the "unit_id" of each entry in list order, so three units give "202,301,201". Null or an
// object that is no Array gives an empty string, which turns a missing key into a failed
// comparison and not a crash.
std::string ids(engine::Object* list) {
    std::string out;
    if (auto* a = dynamic_cast<engine::Array*>(list))
        for (engine::Object* o : *a) out += (out.empty() ? "" : ",") + testsupport::text(o, "unit_id");
    return out;
}

// Fixture for the reinforcement road: unit menu, base selection, reinforcement in mode 0, material
// selection, reinforcement in mode 1. The base selection builds one dictionary that the later
// screens pass on. The helpers stop at different points of that road and return null when a screen
// on the way does not appear.
class TutoReinforceTest : public TutorialStage {
protected:
    // Starts from the unit menu, which gets two screen touches before its "reinforce" member is
    // tapped. The sounds of the way are dropped at the end.
    N_UI::TutoBaseSelectLayer* openBaseSelect() {
        progress(4, "ゆうしゃ");
        enterTutorial();
        auto* menu = waitTop<N_UI::TutoUnitScene>();
        if (!menu) return nullptr;
        tapScreen();
        tapScreen();
        tap(centre(menu->member("reinforce")));
        auto* s = waitTop<N_UI::TutoBaseSelectLayer>();
        effects();
        return s;
    }
    // The road to mode 1: the base, one touch, the slot, the material.
    TutoReinforceScene* openModeOne() {
        // Each wait is checked before its screen is used, so a break in the road comes back as
        // null to the test's own assertion.
        N_UI::TutoBaseSelectLayer* select = openBaseSelect();
        if (!select) return nullptr;
        tap(centre(select->itemView()->getItem(0)));
        TutoReinforceScene* r = waitTop<TutoReinforceScene>();
        if (!r) return nullptr;
        // In mode 0 the slots take no touch until the screen has been touched once.
        tapScreen();
        tap(centre(r->slots()->getItem(0)));
        // Waiting for the material selection also separates the two reinforcement screens: once it
        // is on top, the next wait for a TutoReinforceScene cannot be met by the one in mode 0.
        auto* material = waitTop<N_UI::TutoMaterialSelectLayer>();
        if (!material) return nullptr;
        tap(centre(material->itemView()->getItem(0)));
        TutoReinforceScene* s = waitTop<TutoReinforceScene>();
        effects();
        return s;
    }
    // A name without a member counts as not shown, so a false result does not tell a hidden node
    // from an absent one.
    static bool shown(TutoReinforceScene* r, const char* name) {
        return r->member(name) && r->member(name)->isVisible();
    }
    static std::string label(TutoReinforceScene* r, const char* name) { return unittest::labelText(r->member(name)); }
    // Presses the reinforcement button and steps until the finish comment, counting the starts
    // of "levelup" and recording "expMore" while the gauge runs.
    struct Run {
        int levelups = 0;
        std::vector<std::string> timelines;  // in the order they started
        // One value for each frame in which the gauge runs, so equal neighbours are possible.
        std::vector<int> expMore;
    };
    // Steps one frame at a time, because timelines and the gauge can only be observed between
    // frames. It returns what it has recorded even if the finish comment never came, so callers
    // check isFinished() themselves.
    Run reinforce(TutoReinforceScene* r) {
        Run run;
        tap(r->member("btnReinforce"));
        bool wasLevelup = false;
        // The limit keeps a run that never finishes from hanging the test; at 60 frames a second
        // 900 frames are 15 seconds.
        for (int f = 0; f < 900 && !r->isFinished(); ++f) {
            frames(1);
            // Null while no timeline runs, hence the checks before it is compared or stored.
            const char* now = r->animMgr()->getRunningSequenceName();
            const bool levelup = now && std::string(now) == "levelup";
            // A name is stored only when it differs from the last one stored, so a timeline seen
            // over many frames gives one entry, and so does a repeat with no other timeline in
            // between.
            if (now && (run.timelines.empty() || run.timelines.back() != now)) run.timelines.push_back(now);
            // Counts the change from not running to running. A "levelup" that lasts 40 frames adds
            // one, and a second one after a gap adds another, which the list of names would not
            // show.
            if (levelup && !wasLevelup) ++run.levelups;
            wasLevelup = levelup;
            // std::stoi throws on text without a leading number, so the label has to hold a figure
            // for as long as the gauge runs.
            if (r->isGaugeRunning()) run.expMore.push_back(std::stoi(label(r, "expMore")));
        }
        return run;
    }
};

TEST_F(TutoReinforceTest, TheBaseSelectionBuildsTheRoadsDictionary) {
    N_UI::TutoBaseSelectLayer* s = openBaseSelect();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(N_UI::TutoBaseSelectLayer::kNodeTag, s->getTag());
    engine::Dictionary* d = s->reinforceDictionary();
    ASSERT_NE(nullptr, d);
    EXPECT_EQ("202,301,201", ids(d->objectForKey("unitData"))) << "the team past checkpoint 2";
    auto* team = dynamic_cast<engine::Array*>(d->objectForKey("unitData"));
    auto* base = dynamic_cast<engine::Array*>(d->objectForKey("baseData"));
    ASSERT_EQ(1u, base->count());
    // Pointers are compared, so a copy of the first team member with equal figures would fail.
    EXPECT_EQ(team->objectAtIndex(0), base->objectAtIndex(0)) << "the same object";
    EXPECT_EQ("301", ids(d->objectForKey("materialUnit")));
    auto* material = dynamic_cast<engine::Dictionary*>(dynamic_cast<engine::Array*>(d->objectForKey("materialUnit"))->objectAtIndex(0));
    EXPECT_EQ("1", testsupport::text(material, "level"));
    EXPECT_EQ("ユニット301", testsupport::text(material, "name"));
    EXPECT_EQ("90", RowValue::textOf(d->objectForKey("getExp")));
    auto* after = dynamic_cast<engine::Dictionary*>(d->objectForKey("afterStatus"));
    EXPECT_EQ("2", testsupport::text(after, "lv")) << "exp 1 + 90 lies between 30 and 100";
    // These figures are only required to be present; their values are not checked.
    for (const char* key : {"atk", "hp", "next_exp", "growth_pattern_id"}) EXPECT_NE("", testsupport::text(after, key)) << key;

    // Cells 0 and 1 show team members 1 and 2; the last cell shows the material at level 1.
    EXPECT_EQ("unit_thumb_0301_01.png", testsupport::shownPict(s->cell(0)));
    EXPECT_EQ("unit_thumb_0201_01.png", testsupport::shownPict(s->cell(1)));
    EXPECT_EQ("unit_thumb_0301_01.png", testsupport::shownPict(s->cell(4)));
    // The base is not among the plain cells: it is the single item of the item view, and so the
    // only one openModeOne() can tap.
    ASSERT_EQ(1, s->itemView()->numItem()) << "one pressable cell: the base";
    EXPECT_EQ("unit_thumb_0202_01.png", testsupport::shownPict(dynamic_cast<N_UI::UnitItem*>(s->itemView()->getItem(0))));
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_EQ(3, host->getBgKind());
}

TEST_F(TutoReinforceTest, ModeZeroGuidesToTheSlotAndTheMaterialReturnsInModeOne) {
    N_UI::TutoBaseSelectLayer* select = openBaseSelect();
    ASSERT_NE(nullptr, select);
    engine::Dictionary* dictionary = select->reinforceDictionary();
    // The tap below replaces the screen that handed out the dictionary. The reference taken here
    // keeps the pointer valid for the comparisons on the later screens, until the matching
    // release() near the end.
    dictionary->retain();
    tap(centre(select->itemView()->getItem(0)));
    TutoReinforceScene* r = waitTop<TutoReinforceScene>();
    ASSERT_NE(nullptr, r);
    effects();
    EXPECT_EQ(0, r->getMode());
    EXPECT_EQ(dictionary, r->reinforceDictionary());
    // Two layers in all; had the reinforcement been pushed over the selection, there would be one
    // more.
    EXPECT_EQ(1, host->layerCount() - 1) << "the base selection was replaced";
    // Button and slots both start shut, so the first touch can only go to the screen.
    EXPECT_FALSE(r->reinforceButton()->isTouchEnabled());
    EXPECT_FALSE(r->slots()->isTouchEnabled());
    EXPECT_EQ(15, host->getLayerArea()->getZOrder());
    EXPECT_EQ("1", label(r, "lv"));
    EXPECT_EQ("29", label(r, "expMore")) << "30 - 1";
    EXPECT_EQ(5, r->slots()->numItem());

    tapScreen();
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_FALSE(shown(r, "label0"));
    EXPECT_TRUE(shown(r, "label1"));
    EXPECT_TRUE(shown(r, "sign"));
    EXPECT_EQ(10, r->member("materialNode")->getZOrder());
    // The touch passes from the screen to the slots: the list opens and the screen itself stops
    // listening, which leaves the slot as the way on.
    EXPECT_TRUE(r->slots()->isTouchEnabled());
    EXPECT_FALSE(r->isTouchEnabled());

    tap(centre(r->slots()->getItem(0)));
    auto* material = waitTop<N_UI::TutoMaterialSelectLayer>();
    ASSERT_NE(nullptr, material);
    EXPECT_EQ(dictionary, material->reinforceDictionary());
    // The cells are laid out differently from the base selection, where cell 0 showed unit 301.
    // Here the base and the other member are plain cells and the material is the pressable item.
    EXPECT_EQ("unit_thumb_0202_01.png", testsupport::shownPict(material->cell(0))) << "here the base is cell 0";
    EXPECT_EQ("unit_thumb_0201_01.png", testsupport::shownPict(material->cell(2)));
    ASSERT_EQ(1, material->itemView()->numItem());
    EXPECT_EQ("unit_thumb_0301_01.png", testsupport::shownPict(dynamic_cast<N_UI::UnitItem*>(material->itemView()->getItem(0))));

    tap(centre(material->itemView()->getItem(0)));
    // From here r means the screen in mode 1; the pointer to the one in mode 0 is not used again.
    r = waitTop<TutoReinforceScene>();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(1, r->getMode());
    EXPECT_EQ(dictionary, r->reinforceDictionary());
    EXPECT_FALSE(shown(r, "firstComment"));
    EXPECT_TRUE(shown(r, "secondComment"));
    EXPECT_TRUE(r->reinforceButton()->isTouchEnabled());
    EXPECT_EQ(3, r->reinforceButton()->getZOrder());
    // Gain and level are shown before the button is pressed: 1 + 90 = 91 reaches the 30 of level 2
    // but not the 100 of the next.
    EXPECT_EQ("90", label(r, "getExp"));
    EXPECT_EQ("2", label(r, "afterLv"));
    EXPECT_EQ("unit_thumb_0301_01.png", testsupport::shownPict(dynamic_cast<N_UI::UnitItem*>(r->slots()->getItem(0))));
    // Clears the sounds of the way here, so the empty record after the touch proves that the touch
    // made none.
    effects();
    tapScreen();
    EXPECT_TRUE(effects().empty()) << "mode 1 ignores screen touches";
    EXPECT_FALSE(r->slots()->isTouchEnabled());
    dictionary->release();
    EXPECT_TRUE(requestsTo("tutorial/save").empty());
}

TEST_F(TutoReinforceTest, TheRunFillsOneSegmentPerLevelThenTheFinishCommentOpensTheQuestButton) {
    TutoReinforceScene* r = openModeOne();
    ASSERT_NE(nullptr, r);
    effects();
    // The run starts at level 1 with exp 1 and a gain of 90. The first segment takes 29 to reach
    // 30 and level 2; the remaining 61 lead to 91, short of 100, so the second segment ends
    // without a "levelup".
    Run run = reinforce(r);
    ASSERT_TRUE(r->isFinished());
    EXPECT_EQ(1, run.levelups) << "1 -> 30 crosses level 2; the rest ends inside level 2";
    EXPECT_EQ((std::vector<std::string>{"build_unit_anime", "normal_success", "levelup", "Default Timeline"}),
              run.timelines);
    EXPECT_EQ(2, r->currentLevel());
    EXPECT_EQ(91, r->currentExp());
    EXPECT_EQ(0, r->remainingGain());
    ASSERT_FALSE(run.expMore.empty());
    EXPECT_GT(run.expMore.front(), run.expMore.back()) << "counts down while the gauge runs";
    EXPECT_EQ("9", label(r, "expMore")) << "100 - 91";
    EXPECT_FALSE(shown(r, "grow"));
    EXPECT_FALSE(shown(r, "buildAnim"));
    EXPECT_TRUE(shown(r, "light0"));
    EXPECT_FALSE(shown(r, "light1"));
    EXPECT_TRUE(shown(r, "finishComment"));
    EXPECT_TRUE(shown(r, "questSign"));
    EXPECT_TRUE(shown(r, "bgColor"));
    // The button stood at order 3 when mode 1 opened and now drops below its siblings of order 0.
    EXPECT_EQ(-1, r->reinforceButton()->getZOrder());
    EXPECT_EQ(3, N_UI::BaseScene::sInitLayer);
    for (int b = 0; b < N_UI::BaseScene::kSceneCount; ++b) {
        // Not every index has a button, so the empty ones are passed over; of the others only
        // number 1 may take touches.
        if (!host->button(b)) continue;
        EXPECT_EQ(b == 1, host->button(b)->isTouchEnabled()) << "footer button " << b;
    }
    EXPECT_TRUE(requestsTo("tutorial/save").empty());

    // The quest button opens the quest scene at the tutorial's quest area.
    tap(centre(host->button(1)));
    auto* area = waitTop<N_UI::TutoQuestAreaLayer>();
    ASSERT_NE(nullptr, area);
    // The checkpoint is still 4, as no save was sent, so the area offers the same stage 3 as on
    // the quest road.
    EXPECT_EQ(3, area->getStageNumber());
    EXPECT_FALSE(host->button(1)->isTouchEnabled()) << "the activation ends when the screen leaves";
}

TEST_F(TutoReinforceTest, TheFinishCommentComesOneSecondAfterTheGainIsUsedUp) {
    TutoReinforceScene* r = openModeOne();
    ASSERT_NE(nullptr, r);
    tap(r->member("btnReinforce"));
    // The gauge starts only after other timelines, so its start is awaited first; waiting for its
    // end alone would succeed at once, before it had begun.
    ASSERT_TRUE(waitFor([r] { return r->isGaugeRunning(); }));
    ASSERT_TRUE(waitFor([r] { return !r->isGaugeRunning(); }));
    // The two waits bracket the delay: nothing yet at 0.9 s, finished by 1.1 s.
    seconds(0.9f);
    EXPECT_FALSE(r->isFinished());
    seconds(0.2f);
    EXPECT_TRUE(r->isFinished());
}

TEST_F(TutoReinforceTest, AGainPastThePatternsLastLevelEndsThere) {
    // The master row is changed before the road begins, because the base selection already puts
    // the gain into the dictionary.
    sql("UPDATE m_tutorial_unit SET init_exp = '900' WHERE grant_type = 'material';");
    TutoReinforceScene* r = openModeOne();
    ASSERT_NE(nullptr, r);
    Run run = reinforce(r);
    EXPECT_TRUE(r->isFinished()) << "the run ends and the finish comment follows";
    // From level 1 to level 4 there are three steps, each with its own "levelup".
    EXPECT_EQ(3, run.levelups);
    EXPECT_EQ(4, r->currentLevel()) << "the pattern's last level";
    EXPECT_EQ(500, r->currentExp());
    // The ordinary run ends with a remainder of 0; here the unused part stays, so the end of the
    // run cannot depend on the gain reaching 0.
    EXPECT_GT(r->remainingGain(), 0) << "the rest had no level to fill";
}

}  // namespace
}  // namespace tutotest

namespace tutotest {
namespace {

TEST_F(TutoReinforceTest, TheUnitPanelShowsTheBaseAndOpensTheReinforcement) {
    N_UI::TutoBaseSelectLayer* select = openBaseSelect();
    ASSERT_NE(nullptr, select);
    // The panel is loaded directly, not opened by a touch, and gets the dictionary of the base
    // selection still on screen.
    auto* info = dynamic_cast<N_UI::TutoUnitInfo*>(N_UI::loadCCB2(N_UI::TutoUnitInfo::kLoaderInfo));
    ASSERT_NE(nullptr, info);
    info->load(select->reinforceDictionary(), nullptr);
    EXPECT_EQ("unit_thumb_0202_01.png", testsupport::shownPict(info->unitItem()));
    EXPECT_EQ("ユニット202", unittest::labelText(info->member("name")));
    EXPECT_EQ("1", unittest::labelText(info->member("level")));
    EXPECT_EQ("12", unittest::labelText(info->member("needSoul")));
    EXPECT_EQ("1", unittest::labelText(info->member("sbLv")));
    // The panel has to hang in the running scene before a tap can reach its button.
    host->addModalDlg(info);
    frames(1);
    tapTitled(info, "強化");
    // The one button does both: it closes the panel and opens the reinforcement in mode 0, as a
    // tap on the base does.
    EXPECT_FALSE(host->hasModalDlg());
    TutoReinforceScene* r = waitTop<TutoReinforceScene>();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0, r->getMode());
    EXPECT_NE(nullptr, r->reinforceDictionary());
}

}  // namespace
}  // namespace tutotest
