// The tutorial's team panel in both modes and the team organisation between them: the two
// reorders with bounded slots, the organisation's three steps, the finishing save followed by the
// nine reloads one at a time, the home button left as the only way on, and a reload step that
// fails once and is retried without a second save.
#include <algorithm>
#include <string>
#include <vector>

#include "support/ShownPicture.h"
#include "Classes/UI/Tutorial/TutorialStage.h"
#include "support/CaseName.h"
#include "UI/ControlButton.h"
#include "UI/ItemView.h"
#include "UI/MyPage/MyPage.h"
#include "UI/NetworkDialog.h"
#include "UI/Tutorial/TutoTeamLayer.h"
#include "UI/Tutorial/TutoTeamOrgLayer.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Unit/Team/TeamUnit.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FriendController.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "services/AssetDownLoader.h"

using N_UI::TutoTeamLayer;
using N_UI::TutoTeamOrgLayer;
using standin::ScriptedAnswer;

namespace tutotest {
namespace {

// What the nine reload steps send, from index 8 down; the friend step (index 0) sends nothing.
const std::vector<std::string> kReloads = {"partstutorial", "accessory/index", "village", "collection",
                                           "unit", "mypage/get_header", "deck/get", "quest"};

class TutoTeamTest : public TutorialStage {
protected:
    void SetUp() override {
        TutorialStage::SetUp();
        // Each unit shows its id as its cost and has a leader skill of its own.
        sql("UPDATE m_unit SET cost = unit_id, leader_skill_id = unit_id;");
        for (const char* id : {"101", "102", "201", "202", "301", "401", "501"})
            put("m_unit_leader_skill",
                {{{"leader_skill_id", id}, {"name", std::string("統率") + id}, {"description", std::string("効果") + id}}});
    }
    // A tutorial team of `count` units (3 to 7): the drawn unit 501, the fixture's two initial
    // units and more initial units.
    void team(int count) {
        static const char* const kMore[] = {"101", "102", "401", "301"};
        for (int i = 0; i + 3 < count; ++i)
            put("m_tutorial_unit", {{{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", kMore[i]}}});
        progress(6, "ゆうしゃ", "501");
    }
    // The team's unit ids as the tutorial controller hands them over (u0 first).
    static std::vector<std::string> deck() {
        auto* controller = new TutorialController();
        engine::Array* units = controller->getActiveDeckUnits(true, "10");
        std::vector<std::string> ids;
        for (unsigned int i = 0; i < units->count(); ++i)
            ids.push_back(RowValue::text(dynamic_cast<engine::Dictionary*>(units->objectAtIndex(i)), "unit_id"));
        controller->release();
        return ids;
    }
    static std::string shown(N_UI::TeamUnit* u) {
        return u && u->isVisible() ? unittest::labelText(u->energyLabel()) : "-";
    }
    static std::string pict(N_UI::UnitItem* u) { return u ? testsupport::shownPict(u) : "?"; }
    static std::string thumb(const std::string& id) { return "unit_thumb_0" + id + "_01.png"; }
    static bool visible(engine::Node* n) { return n && n->isVisible(); }
    static bool touchable(N_UI::ControlButton* b) { return b && b->isTouchEnabled(); }

    // The unit menu at checkpoint 6, its team button, the panel in mode 0.
    TutoTeamLayer* openModeZero() {
        enterTutorial();
        auto* menu = waitTop<N_UI::TutoUnitScene>();
        if (!menu) return nullptr;
        tap(centre(menu->member("team")));
        return waitTop<TutoTeamLayer>();
    }
    TutoTeamOrgLayer* openOrganisation() {
        if (!openModeZero()) return nullptr;
        effects();
        tapScreen();
        return waitTop<TutoTeamOrgLayer>();
    }
    // The panel in mode 1 put straight over the unit menu, as the organisation's return does;
    // without `settled` before a frame has passed, so before the save can have been answered.
    TutoTeamLayer* openModeOne(bool settled = true) {
        enterTutorial();
        if (!waitTop<N_UI::TutoUnitScene>()) return nullptr;
        auto* team = dynamic_cast<TutoTeamLayer*>(N_UI::loadCCB2(TutoTeamLayer::kLoaderInfo));
        if (!team) return nullptr;
        team->initialize(1);
        host->replaceLayer(team, true, true);
        return settled ? waitTop<TutoTeamLayer>() : team;
    }
    // The functions the game server was asked, logins and logs left out.
    std::vector<std::string> funcs() const {
        std::vector<std::string> out;
        for (const auto& r : m_server->requests())
            if (r.func != "/session/login" && r.func != "/log") out.push_back(r.func);
        return out;
    }
    N_UI::NetworkDialog* networkDialog() {
        auto open = N_UI::NetworkDialog::openIn(director()->getRunningScene());
        return open.empty() ? nullptr : open.back();
    }
    // Steps until the reload has ended, recording each reload index seen and checking that no
    // step's request goes out before the step before it has been answered (`again`: requests
    // sent again after a failure).
    std::vector<int> runReload(TutoTeamLayer* team, size_t again = 0) {
        std::vector<int> seen;
        waitFor(
            [&] {
                const int index = team->getReloadIndex();
                if (seen.empty() || seen.back() != index) seen.push_back(index);
                const std::vector<std::string> sent = funcs();
                // At index k the steps 8..k have started: at most 9 - k requests after the save.
                const size_t started = index < 0 ? 0 : static_cast<size_t>(9 - index);
                EXPECT_LE(sent.size(), 1 + again + std::min(started, kReloads.size())) << "index " << index;
                return team->isReloaded() || team->isRetryOffered();
            });
        return seen;
    }
};

TEST_F(TutoTeamTest, BothModesReorderTheTeamIntoBoundedSlots) {
    struct Case {
        int units, mode;
        std::vector<int> slots;  // deck positions shown in slots 0-4, -1 hidden
        int leaderSlot;
    };
    const std::vector<Case> cases = {
        {5, 1, {2, 3, 4, 1, 0}, 4},     // u0..u4 -> u2, u3, u4, u1, u0
        {5, 0, {2, 3, 4, 1, -1}, 0},    // the tutorial's own unit is left out
        {3, 1, {2, 1, 0, -1, -1}, 2},   // a short team: the leader is the last unit present
        {3, 0, {2, 1, -1, -1, -1}, 0},
        {7, 1, {2, 3, 4, 5, 6}, 4},     // a long one: five slots at most
        {7, 0, {2, 3, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " units, mode " << c.mode);
        sql("DELETE FROM m_tutorial_unit WHERE grant_type = 'initial' AND unit_id NOT IN ('201', '202');");
        team(c.units);
        const std::vector<std::string> ids = deck();
        ASSERT_EQ(static_cast<size_t>(c.units), ids.size());
        auto* panel = dynamic_cast<TutoTeamLayer*>(N_UI::loadCCB2(TutoTeamLayer::kLoaderInfo));
        ASSERT_NE(nullptr, panel);
        panel->initialize(c.mode);
        for (int s = 0; s < TutoTeamLayer::kSlots; ++s) {
            EXPECT_EQ(c.slots[s] < 0 ? "-" : ids[c.slots[s]], shown(panel->slot(s))) << "slot " << s;
            EXPECT_EQ(s == c.leaderSlot, visible(panel->slot(s)->leader())) << "leader mark, slot " << s;
        }
        const std::string leader = ids[c.slots[c.leaderSlot]];
        EXPECT_EQ("統率" + leader, unittest::labelText(panel->member("skillName")));
        EXPECT_EQ("効果" + leader, unittest::labelText(panel->member("skillExp")));
        EXPECT_EQ(c.mode == 0, visible(panel->member("comment0")));
        EXPECT_EQ(c.mode == 1, visible(panel->member("comment1")));
        EXPECT_FALSE(visible(panel->member("comment2")));
        EXPECT_FALSE(visible(panel->member("questSign")));
        engine::AutoreleasePool::current()->drain();
    }
    EXPECT_FALSE(logged("UI_TutoTeamLayer")) << "every member bound with its kind";
}

TEST_F(TutoTeamTest, ModeZeroTakesOneTouchToTheOrganisation) {
    team(5);
    TutoTeamLayer* panel = openModeZero();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(0, panel->getMode());
    EXPECT_EQ(TutoTeamLayer::kNodeTag, panel->getTag());
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_EQ(2, host->getBgKind());
    EXPECT_EQ(15, host->getLayerArea()->getZOrder()) << "drawn above both bars";
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(-1, panel->getReloadIndex());
    panel->keyBackClicked();
    settleHost();
    EXPECT_EQ(panel, top()) << "the back key does nothing here";
    effects();
    tapScreen();
    EXPECT_EQ(std::vector<int>{2}, effects());
    auto* org = waitTop<TutoTeamOrgLayer>();
    ASSERT_NE(nullptr, org);
    EXPECT_EQ(TutoTeamOrgLayer::kNodeTag, org->getTag());
    EXPECT_EQ(2, host->layerCount()) << "the panel replaced itself over the unit menu";
    EXPECT_TRUE(funcs().empty()) << "nothing is sent before the organisation ends";
}

TEST_F(TutoTeamTest, TheOrganisationFillsTheFifthSlotOnlyAfterTheListTap) {
    team(5);
    const std::vector<std::string> ids = deck();
    TutoTeamOrgLayer* org = openOrganisation();
    ASSERT_NE(nullptr, org);
    for (int s = 0; s < 4; ++s) {
        const std::string want = thumb(ids[std::vector<int>{2, 3, 4, 1}[s]]);
        EXPECT_EQ(want, pict(org->teamUnit(s))) << "bar slot " << s;
        EXPECT_EQ(want, pict(org->rowUnit(s))) << "row slot " << s;
    }
    EXPECT_EQ("", pict(org->teamUnit(4))) << "the fifth slot starts empty";
    ASSERT_EQ(1, org->itemView()->numItem());
    auto* offered = dynamic_cast<N_UI::UnitItem*>(org->itemView()->getItem(0));
    EXPECT_EQ(thumb(ids[0]), pict(offered)) << "the list offers the tutorial's own unit";
    EXPECT_TRUE(visible(org->member("comment0")));
    EXPECT_FALSE(org->itemView()->isTouchEnabled());
    EXPECT_FALSE(touchable(org->returnButton()));
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_FALSE(logged("UI_TutoTeamOrgLayer")) << "every member bound with its kind";

    // The list takes no touch yet: a tap on it is the screen's first touch.
    effects();
    tap(centre(offered));
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_EQ(1, org->touchCount());
    EXPECT_EQ("", pict(org->teamUnit(4)));
    EXPECT_FALSE(visible(org->member("comment0")));
    EXPECT_TRUE(visible(org->member("comment1")));
    EXPECT_TRUE(org->itemView()->isTouchEnabled());
    EXPECT_EQ(2, org->itemView()->getZOrder());
    EXPECT_FALSE(org->isTouchEnabled());
    tapScreen();
    EXPECT_EQ(1, org->touchCount()) << "the screen takes one touch only";
    EXPECT_FALSE(touchable(org->returnButton()));

    for (int pass = 0; pass < 2; ++pass) {  // a second tap on the entry repeats the same steps
        SCOPED_TRACE(pass);
        tap(centre(offered));
        EXPECT_EQ(thumb(ids[0]), pict(org->teamUnit(4)));
        EXPECT_FALSE(visible(org->member("comment1")));
        EXPECT_TRUE(visible(org->member("comment2")));
        EXPECT_EQ(3, org->member("comment2")->getZOrder());
        EXPECT_EQ(-1, org->itemView()->getZOrder());
        EXPECT_TRUE(touchable(org->returnButton()));
        EXPECT_EQ(3, org->returnButton()->getZOrder());
    }
    EXPECT_EQ(pict(org->teamUnit(4)), thumb(RowValue::text(
                                          dynamic_cast<engine::Dictionary*>(org->listArray()->objectAtIndex(0)), "unit_id")));

    tap(centre(org->returnButton()));
    auto* panel = waitTop<TutoTeamLayer>();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(1, panel->getMode());
    ASSERT_TRUE(waitFor([panel] { return panel->isReloaded(); }));
}

TEST_F(TutoTeamTest, TheOrganisationBarTakesFourUnitsOfALongTeam) {
    team(7);
    const std::vector<std::string> ids = deck();
    auto* org = dynamic_cast<TutoTeamOrgLayer*>(N_UI::loadCCB2(TutoTeamOrgLayer::kLoaderInfo));
    ASSERT_NE(nullptr, org);
    org->load(engine::Dictionary::create(), nullptr);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(thumb(ids[static_cast<size_t>(s) + 2]), pict(org->teamUnit(s))) << s;
    EXPECT_EQ("", pict(org->teamUnit(4)));
    ASSERT_EQ(1, org->itemView()->numItem());
    EXPECT_EQ(thumb(ids[0]), pict(dynamic_cast<N_UI::UnitItem*>(org->itemView()->getItem(0))));
    engine::AutoreleasePool::current()->drain();
}

TEST_F(TutoTeamTest, TheBackKeyLeavesTheOrganisationForModeOneAtTheFirstStep) {
    team(5);
    TutoTeamOrgLayer* org = openOrganisation();
    ASSERT_NE(nullptr, org);
    org->keyBackClicked();
    auto* panel = waitTop<TutoTeamLayer>();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(1, panel->getMode());
    ASSERT_TRUE(waitFor([panel] { return panel->isReloaded(); }));
}

TEST_F(TutoTeamTest, ModeOneSavesThenReloadsStepByStepAndLeavesOnlyTheHomeButton) {
    team(5);
    TutoTeamLayer* panel = openModeOne(false);
    ASSERT_NE(nullptr, panel);
    const std::vector<int> seen = runReload(panel);
    ASSERT_TRUE(panel->isReloaded());
    EXPECT_EQ(panel, top());
    EXPECT_EQ((std::vector<int>{-1, 8, 7, 6, 5, 4, 3, 2, 1, 0}), seen);
    std::vector<std::string> want = {"tutorial/save"};
    want.insert(want.end(), kReloads.begin(), kReloads.end());
    EXPECT_EQ(want, funcs());
    EXPECT_NE(nullptr, dynamic_cast<FriendController*>(panel->getReloadController())) << "the last step";

    engine::Dictionary* saved = paramsOf(requestsTo("tutorial/save").front());
    EXPECT_EQ("7", testsupport::text(saved, "checkpoint"));
    EXPECT_EQ("1", testsupport::text(saved, "finished"));
    EXPECT_EQ("force", testsupport::text(saved, "reset"));
    EXPECT_EQ("1", testsupport::text(saved, "tutorial_id"));
    EXPECT_EQ(nullptr, saved->objectForKey("finish"));
    Tutorial* tutorial = Tutorial::getInstance();
    EXPECT_EQ("1", RowValue::textOf(tutorial->getProperty("finish"))) << "the model keeps the answer's \"finish\"";
    EXPECT_EQ(7, tutorial->getCheckPoint());
    Tutorial::destroyInstance();

    EXPECT_FALSE(panel->getLoading());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("area_firsttime"));
    EXPECT_TRUE(host->areBarsEnabled()) << "the tutorial mode ended";
    EXPECT_TRUE(panel->isTouchEnabled());

    effects();
    tapScreen();
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_FALSE(visible(panel->member("comment1")));
    EXPECT_TRUE(visible(panel->member("comment2")));
    EXPECT_TRUE(visible(panel->member("questSign")));
    EXPECT_FALSE(panel->isTouchEnabled());
    for (int b = 0; b < N_UI::BaseScene::kSceneCount; ++b)
        EXPECT_EQ(b == 0, touchable(host->button(b))) << "footer button " << b;
    tapScreen();
    EXPECT_TRUE(effects().empty()) << "a second touch does nothing";

    tap(centre(host->button(N_UI::BaseScene::kSceneHome)));
    EXPECT_NE(nullptr, waitTop<N_UI::MyPage>()) << "the home button opens the home screen";
    EXPECT_EQ(1u, requestsTo("tutorial/save").size());
}

// A reload step whose request fails stops the chain with a retry offer; the retry sends that
// step again, never the save.
struct Failure {
    const char* what;
    ScriptedAnswer answer;
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const Failure& c, std::ostream* os) { *os << c.what; }

class TutoTeamRetryTest : public TutoTeamTest, public testing::WithParamInterface<Failure> {};

TEST_P(TutoTeamRetryTest, AFailedStepIsOfferedAgainWithoutASecondSave) {
    team(5);
    m_server->script("village", GetParam().answer);
    TutoTeamLayer* panel = openModeOne();
    ASSERT_NE(nullptr, panel);
    runReload(panel);
    ASSERT_TRUE(panel->isRetryOffered());
    EXPECT_EQ(6, panel->getReloadIndex());
    EXPECT_FALSE(panel->getLoading()) << "the loading animation ended";
    N_UI::NetworkDialog* dialog = networkDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(TutoTeamLayer::kRetryTitle, std::string(dialog->getTitle()->getString()));
    EXPECT_EQ(TutoTeamLayer::kRetryText, std::string(dialog->getComment()->getString()));
    frames(60);
    const std::vector<std::string> stopped = {"tutorial/save", "partstutorial", "accessory/index", "village"};
    EXPECT_EQ(stopped, funcs()) << "the chain waits for the retry";
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_FALSE(host->areBarsEnabled()) << "the footer stays off through a failure";

    tap(centre(dialog->getBtnOK()));
    EXPECT_TRUE(panel->getLoading());
    EXPECT_FALSE(panel->isTouchEnabled());
    effects();
    tapScreen();
    EXPECT_TRUE(effects().empty()) << "no touch while the reload runs";
    runReload(panel, 1);
    ASSERT_TRUE(panel->isReloaded());
    std::vector<std::string> want = stopped;
    want.insert(want.end(), kReloads.begin() + 2, kReloads.end());
    EXPECT_EQ(want, funcs()) << "from the failed step on, the save once";
    EXPECT_NE(kDownloadControllerError, AssetDownLoader::getInstance()->state());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("area_firsttime"));
    EXPECT_TRUE(panel->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, TutoTeamRetryTest,
    testing::Values(Failure{"server error", ScriptedAnswer::error("100500", "busy")},
                    Failure{"http 500", ScriptedAnswer::http(500)},
                    Failure{"connection dropped", ScriptedAnswer::malformed(ScriptedAnswer::Malform::DropConnection)}),
    testsupport::NameFromWhat());

TEST_F(TutoTeamTest, AFailedSaveStartsNoReload) {
    team(5);
    m_server->script("tutorial/save", ScriptedAnswer::error("100500", "busy"));
    TutoTeamLayer* panel = openModeOne();
    ASSERT_NE(nullptr, panel);
    ASSERT_TRUE(waitFor([this] { return networkDialog() != nullptr; }));
    frames(60);
    EXPECT_EQ(std::vector<std::string>{"tutorial/save"}, funcs());
    EXPECT_EQ(-1, panel->getReloadIndex());
    EXPECT_FALSE(panel->isRetryOffered()) << "the controller's own dialog, not the reload's";
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("area_firsttime"));
    tap(centre(networkDialog()->getBtnOK()));
    frames(30);
}

}  // namespace
}  // namespace tutotest
