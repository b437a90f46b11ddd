// The first-screen table, and every screen class it reaches opened in the host scene.
#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "UI/BaseScene.h"
#include "host_scene_fixture.h"

using N_UI::BaseScene;
using N_UI::LoaderInfo;

namespace {

// Screen classes with a descriptor that the host scene's table does not reach, and why.
const std::map<std::string, std::string> kLeftOut = {
    {"Pointer", "the tap spark effect, shown over any scene, not a screen of the stack"},
    {"ClearRewardLayer", "pushed by the unit experience after drops (Classes/UI/Quest tests)"},
    {"FirstClearLayer", "pushed by the result screens after a first clear (Classes/UI/Quest tests)"},
    {"EffectGetAvility", "the full-screen effect of the first-clear rewards (Classes/UI/Quest tests)"},
    {"FriendAppli", "pushed by the result screens for a helper who is no friend (Classes/UI/Quest tests)"},
    {"GachaGetUnit", "the unit-get presentation the drops screen pushes (Classes/UI/Quest tests)"},
    {"ColosseumTop", "where the friend application leads after an arena battle (Classes/UI/Quest tests)"},
    {"PartsNavi", "the tutorial guide, embedded in the screens' layouts"},
    {"PartsTouchPointer", "the tutorial's pointing finger, embedded in the screens' layouts"},
    {"Picker", "the drum-roll picker, a child of the dialog that opens it"},
    {"PickerList", "the picker's wheel content, inside the picker"},
    {"FriendInviteToolLayer", "opened from a page in the web window (web_window_test)"},
    {"FliFliLayer", "opened from a page in the web window (web_window_test)"},
    {"DataTransferIssue", "opened from a page in the web window (web_window_test)"},
    {"OtherScene", "the other menu, opened from the home screen (Classes/UI/Other tests)"},
    {"PlayerDetaileLayer", "pushed by the other menu (Classes/UI/Other tests)"},
    {"Option", "pushed by the other menu (Classes/UI/Other tests)"},
    {"HelpLayer", "pushed by the other menu (Classes/UI/Other tests)"},
    {"HelpCategryLayer", "replaces the help categories (Classes/UI/Other tests)"},
    {"HelpDitaileLayer", "a panel inside the help titles, not a screen of the stack (Classes/UI/Other tests)"},
    {"FriendInviteLayer", "pushed by the invitation tool (Classes/UI/Other tests)"},
    {"DataTransferSetLayer", "pushed by the data-transfer screen (Classes/UI/Other tests)"},
    {"DataTransferLayer", "a scene of its own that no screen opens (Classes/UI/Other tests)"},
    {"DataInstallLayer", "the difference download, which no screen opens (Classes/UI/Other tests)"},
    {"RecLayer", "pushed by the quest departure's recording button (Classes/UI/Other tests)"},
    {"SupportLayer", "in the other menu's table at tags the menu handles first (Classes/UI/Other tests)"},
    {"FliFliRewardLayer", "replaces the shake-to-match screen after a match (Classes/UI/Other tests)"},
    {"StaminaGetStoneDlg", "a modal dialog of the fruit reward (Classes/UI/Other tests)"},
    {"GachaFriendLayer", "opened from a page in the web window (web_window_test)"},
    {"FriendScene", "opened by the friend controllers after an error (tests/controller)"},
    {"AccessoryItem", "the accessory thumbnail, a cell inside other layouts (Classes/UI/Unit tests)"},
    {"TeamInfo", "a team panel, a page of the team pages (Classes/UI/Unit tests)"},
    {"Team", "opened from the unit menu (Classes/UI/Unit tests)"},
    {"UnitBox", "opened from the unit menu (Classes/UI/Unit tests)"},
    {"BaseSelect", "opened from the unit menu (Classes/UI/Unit tests)"},
    {"ReinforceScene", "opened from the reinforcement picker (Classes/UI/Unit tests)"},
    {"MaterialSelect", "opened from the reinforcement screen (Classes/UI/Unit tests)"},
    {"EvolutionScene", "opened from the evolution picker (Classes/UI/Unit tests)"},
    {"EffectEvolution", "opened by the evolution screen's reply (Classes/UI/Unit tests)"},
    {"GachaGetUnit", "the unit reveal after an evolution (Classes/UI/Unit tests)"},
    {"UnitCaching", "opened from the unit menu (Classes/UI/Unit tests)"},
    {"UnitBookLayer", "opened from the unit menu (Classes/UI/Unit tests)"},
    {"AccessoryLayer", "opened from the unit menu and the unit detail (Classes/UI/Unit tests)"},
    {"UnitInfo", "the unit popup over the unit box and the accessory list (Classes/UI/Unit tests)"},
    {"UnitCachingDlg", "the unit sale's confirmation, a modal dialog (Classes/UI/Unit tests)"},
    {"AccessorySaleDlg", "the accessory sale's dialog, a modal dialog (Classes/UI/Unit tests)"},
    {"TeamOrg2", "opened from a team panel (Classes/UI/Unit tests)"},
    {"UnitDetail", "opened from the unit lists and the team pages (Classes/UI/Unit tests)"},
    {"FirstDescriptionDlg", "a modal dialog of the host scene, not a screen of the stack (firstdesc_dialog_test)"},
    {"VillageView", "the village's scroll content, inside the village scene (Village tests)"},
    {"VillageGetDlg", "a modal dialog of the village (Village tests)"},
    {"VillageLvUpConfirmDlg", "a modal dialog of the village (Village tests)"},
    {"VillageLvUpCompleteDlg", "a modal dialog of the village (Village tests)"},
    {"VillageTutorialParts", "the village tour's overlay, inside the village scene (Village tests)"},
    {"StartConf", "pushed by the helper choice (Classes/UI/Quest tests)"},
    {"QuestTutorialParts", "the quest and facility guide, over the quest map or the home screen (Classes/UI/Quest tests)"},
    {"RecipeLayer", "pushed from the village (Village tests)"},
    {"MaterialLayer", "pushed from the village (Village tests)"},
    {"RecipeCreateLayer", "pushed from the recipe list (Village tests)"},
    {"EffectRecipe", "the full-screen effect after a recipe confirmation (Village tests)"},
    {"RecipeTutorialParts", "the workshop tutorial's overlay, inside the recipe list and the effect (Village tests)"},
    {"MaterialDetaileLayer", "a modal dialog of the material box (Village tests)"},
    {"ShopStoneItem", "the pack list, embedded in the shop's layout or in the continue dialog (Shop tests)"},
    {"AgeVerificationDlg", "a modal dialog the pack list opens (Shop tests)"},
    {"StoneDetailDlg", "a modal dialog of the shop (Shop tests)"},
    {"ShopLimitedLayer", "pushed by the shop with its limited offers (Shop tests)"},
    {"DlScene", "the download screens' base, a scene of its own before the host scene (startup tests)"},
    {"FirstDlScene", "a start-up scene of its own before the host scene (startup tests)"},
    {"MainDlScene", "a start-up scene of its own before the host scene (startup tests)"},
    {"PolicyLayer", "the terms scene, a start-up scene of its own (startup tests)"},
    {"QuestSpecial", "pushed by the quest map after the event list arrives (Classes/UI/Quest/Select tests)"},
    {"QuestStageDetailDlg", "a modal dialog of an event's stages (Classes/UI/Quest/Select tests)"},
    {"GachaLayer", "pushed by the lottery list's panel (Classes/UI/Gacha tests)"},
    {"EffectGacha", "the gate a lottery pushes full screen after a draw (Classes/UI/Gacha tests)"},
    {"GachaGetUnit", "the unit reveal after the gate or an exchange (Classes/UI/Gacha tests)"},
    {"GachaGetResult", "the result grid after a reveal of several units (Classes/UI/Gacha tests)"},
    {"TutoUnitScene", "opened by the unit reveal while the tutorial runs (Classes/UI/Gacha tests)"},
    {"TutorialStory", "a story the tutorial host pushes full screen (Classes/UI/Tutorial tests)"},
    {"TutoClearRewardLayer", "opened by the tutorial host at checkpoint 5 (Classes/UI/Tutorial tests)"},
    {"TutoGachaLayer", "pushed by the tutorial lottery list (Classes/UI/Tutorial tests)"},
    {"TutoUnitExpLayer", "opened by the tutorial player result (Classes/UI/Tutorial tests)"},
    {"TutoTeamLayer", "pushed by the tutorial unit menu in mode 0 (Classes/UI/Tutorial tests)"},
    {"TutoTeamOrgLayer", "opened from the tutorial team screen in mode 0 (Classes/UI/Tutorial tests)"},
    {"TutoBaseSelectLayer", "pushed by the tutorial unit menu in mode 1 (Classes/UI/Tutorial tests)"},
    {"TutoReinforceScene", "opened from the tutorial base and material selections (Classes/UI/Tutorial tests)"},
    {"TutoMaterialSelectLayer", "opened from the tutorial reinforcement (Classes/UI/Tutorial tests)"},
    {"TutoHelperLayer", "opened from the tutorial quest area (Classes/UI/Tutorial tests)"},
    {"TutoStartConfLayer", "pushed by the tutorial helper choice (Classes/UI/Tutorial tests)"},
    {"TutoUnitInfo", "a unit panel the tutorial road does not open (Classes/UI/Tutorial tests)"},
    {"TutoGetUnit", "a unit reveal the tutorial road does not open (Classes/UI/Tutorial tests)"},
    {"TutoGetDragonLayer", "a dragon choice the tutorial road does not open (Classes/UI/Tutorial tests)"},
    {"TutoFirstClearLayer", "a first-clear screen the tutorial road does not open (Classes/UI/Tutorial tests)"},
    {"FriendListLayer", "pushed by the friend menu (Classes/UI/Other tests)"},
    {"FriendDetaileLayer", "pushed by the friend list (Classes/UI/Other tests)"},
    {"FriendSearchLayer", "opened from the friend menu (Classes/UI/Other tests)"},
    {"FriendApplyPendingLayer", "pushed by the friend menu (Classes/UI/Other tests)"},
    {"FriendIdInputLayer", "opened from the friend menu (Classes/UI/Other tests)"},
    {"StaminaRecoverLayer", "opened from the fruit reward screen (Classes/UI/Other tests)"},
    {"StaminaWarnDlg", "a modal dialog of the stamina screens (Classes/UI/Other tests)"},
    {"FriendSearchResultLayer", "pushed by the friend search (Classes/UI/Other tests)"},
    {"PresentBoxLayer", "pushed by the home screen's present button (Classes/UI/MyPage tests)"},
    {"BannerListLayer", "pushed by the other menu (Classes/UI/MyPage tests)"},
    {"ColosseumTeam", "pushed by the arena top after the decks are loaded (Classes/UI/Arena tests)"},
    {"OpponentSelect", "replaces the arena team choice on the matching reply (Classes/UI/Arena tests)"},
    {"ColosseumRank", "pushed by the arena top after the friend list (Classes/UI/Arena tests)"},
    {"ColosseumAchieveReward", "pushed by the arena top (Classes/UI/Arena tests)"},
    {"MissionInfoLayer", "pushed by the home screen with its mission data (Classes/UI/Arena tests)"},
    {"MissionDetaileLayer", "pushed by a mission row (Classes/UI/Arena tests)"},
};

// Copies entries 0 to count - 1 of the className array, so that a whole class list can be compared
// in one assertion, order and length included. info must not be null; a count of 0 gives an empty
// vector.
std::vector<std::string> names(const LoaderInfo* info) {
    std::vector<std::string> out;
    for (int i = 0; i < info->count; ++i) out.push_back(info->className[i]);
    return out;
}

// Walks dir depth first and appends the path of each .cpp file below it. out is appended to and
// not cleared, which lets the recursive calls share one vector. The paths come in readdir's order,
// which is unspecified, so callers must not rely on it.
void sources(const std::string& dir, std::vector<std::string>& out) {
    DIR* d = opendir(dir.c_str());
    // A directory that cannot be opened adds nothing and raises no error. If that happens to the
    // root, the list stays empty, and the check that described is not empty fails the test.
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // Following "." would walk the same directory again without end, and ".." would climb out
        // of the tree.
        if (name == "." || name == "..") continue;
        std::string path = dir + "/" + name;
        // The file type comes from stat and not from the dirent, because some file systems leave
        // the type there unknown. An entry that stat cannot resolve, such as a dangling link, is
        // skipped.
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) continue;
        // Directories are tested first, so one whose name ends in .cpp is still walked. The length
        // test keeps size() - 4 from wrapping round on short names and leaves out a file called
        // just ".cpp". For "Shop.cpp" the size is 8, so the comparison starts at 4 and matches.
        if (S_ISDIR(st.st_mode))
            sources(path, out);
        else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0)
            out.push_back(path);
    }
    // Each level of the recursion keeps its handle open until here, so the handles open at once
    // grow with the depth of the tree, not with its number of files.
    closedir(d);
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class HostScreensTest : public HostSceneTest {};

TEST_F(HostScreensTest, FirstScreenTable) {
    // One expected table entry. classes is compared in order, and its first name is the screen
    // itself: the other test compares className[0] with the class name the loaded screen carries.
    struct Row {
        int scene, layer;
        std::vector<std::string> classes;
        bool header, footer;
    };
    // The last two values are header and footer, so {0, 2, ..., false, true} is a screen without
    // the header but with the footer. The loop below walks these rows and not the table, so a new
    // table entry needs a row here to have its contents checked.
    const std::vector<Row> rows = {
        {0, 0, {"MyPage", "BannerScrollView", "BannerView", "UnitItem", "BatchNode", "AccessoryItem", "GaugeSprite"}, true, true},
        {0, 1, {"TutorialBase"}, false, false},
        {0, 2, {"TutoPlayerExpLayer", "GaugeSprite"}, false, true},
        {0, 3, {"ColosseumResult", "UnitItem", "BatchNode", "GaugeSprite", "VillageUnlockDlg"}, true, true},
        {0, 4, {"TutoGachaListScene", "PartsTouchPointer"}, true, true},
        {1, 0, {"QuestMap", "PartsNavi", "ItemView"}, false, true},
        {1, 1, {"PlayerExp", "GaugeSprite", "VillageUnlockDlg"}, false, true},
        {1, 2, {"TutoPlayerExpLayer", "GaugeSprite"}, false, true},
        {1, 3, {"TutoQuestAreaLayer", "ItemView"}, true, true},
        {1, 4, {"UnitExp", "UnitItem", "BatchNode", "GaugeSprite"}, true, true},
        {2, 0, {"UnitLayer"}, true, true},
        {3, 0, {"VillageScene", "VillageView", "ShieldLayer", "FountainIcon", "VillageIcon", "GaugeSprite", "QZScrollView"}, false, true},
        {4, 0, {"Shop", "ShopStoneItem", "ItemView"}, true, true},
        {5, 0, {"GachaListScene", "GachaListView"}, true, true},
    };
    for (const Row& r : rows) {
        // The assertions below are the same lines for each row; the trace adds the scene and layer
        // to a failure message, without which the row could not be told.
        SCOPED_TRACE(testing::Message() << "scene " << r.scene << " layer " << r.layer);
        const LoaderInfo* info = BaseScene::firstScreen(r.scene, r.layer);
        // ASSERT and not EXPECT, because the lines below dereference info.
        ASSERT_NE(nullptr, info);
        // Vector equality also covers the count: a class added, dropped or moved in the table
        // fails here.
        EXPECT_EQ(r.classes, names(info));
        EXPECT_EQ(r.header, info->header);
        EXPECT_EQ(r.footer, info->footer);
        // className and loadFunc are parallel arrays, so each name needs a function at the same
        // index. EXPECT lets the loop go on and report each gap by its class name.
        for (int i = 0; i < info->count; ++i) EXPECT_NE(nullptr, info->loadFunc[i]) << info->className[i];
    }
    // Compares addresses, not contents: the tutorial result at layer 2 of scenes 0 and 1 must be
    // one shared record, not two equal ones.
    EXPECT_EQ(BaseScene::firstScreen(0, 2), BaseScene::firstScreen(1, 2));
    // The edges of the lookup: scene 2 has only layer 0, the scenes end at 5, and a negative scene
    // is no index at all. Each must be answered with null and not with a neighbouring entry.
    EXPECT_EQ(nullptr, BaseScene::firstScreen(2, 1));
    EXPECT_EQ(nullptr, BaseScene::firstScreen(6, 0));
    EXPECT_EQ(nullptr, BaseScene::firstScreen(-1, 0));
    // Ties the button order to the scene order: index 3 is the scene of the VillageScene row
    // above, so the name at index 3 must be the village button's.
    EXPECT_STREQ("00_btn_footer_village", BaseScene::kBtnSprName[3]);
}

// Each reachable screen from its own layout, a second on stage in the host scene, then closed.
TEST_F(HostScreensTest, EveryReachableScreenOpensAndCloses) {
    // The host starts on the screen of scene 0, layer 0, and that layer stays at the bottom of the
    // stack throughout. The first round therefore puts a second MyPage over the first.
    BaseScene* host = enter(0, 0);
    ASSERT_NE(nullptr, host);
    // Holds only the first class of each record. A class that is merely a part of a screen, such
    // as AccessoryItem in the MyPage row, does not count as opened and needs its entry in
    // kLeftOut.
    std::set<std::string> opened;
    // The bounds come from the host's own constants, so a new table entry is opened here without a
    // change to this test.
    for (int scene = 0; scene < BaseScene::kSceneCount; ++scene) {
        for (int layer = 0; layer < BaseScene::kLoaderInfoCount[scene]; ++layer) {
            const LoaderInfo* info = BaseScene::firstScreen(scene, layer);
            SCOPED_TRACE(info->className[0]);
            // Loads the screen directly from its record, outside the host, so that a broken layout
            // shows up before any transition is involved.
            N_UI::DataLayer* screen = N_UI::loadCCB2(*info);
            ASSERT_NE(nullptr, screen) << "no layout or not a screen";
            // The loaded screen must carry its class name as a C string in its user data. A record
            // that names one class but loads another fails here.
            EXPECT_STREQ(info->className[0], static_cast<const char*>(screen->getUserData()));
            // The test's own reference keeps the screen alive after the pop, so that isRunning and
            // retainCount can still be read. It has to be taken before frames run, and it is the
            // one reference expected to be left at the end.
            screen->retain();
            // ASSERT, because after a refused push the pop below would act on the bottom layer
            // instead of this screen.
            ASSERT_TRUE(host->pushLayer(screen, info->header, info->footer));
            // Gives the opening transition time to end; the next check fails if it is still
            // running after these frames.
            frames(60);
            EXPECT_FALSE(host->getIsTransition());
            EXPECT_EQ(screen, host->_topLayer());
            EXPECT_TRUE(screen->isRunning());
            ASSERT_TRUE(host->popLayer(true, true));
            // The closing transition is awaited through the host's flag and not by a fixed number
            // of frames. If runUntil gives up, the test stops here, since a later push would meet
            // a host that is still busy.
            ASSERT_TRUE(director()->runUntil([host] { return !host->getIsTransition(); }, 1.0f / 60, 120));
            // One more frame after the flag falls, so that references dropped at a frame's end are
            // gone before the exact count is read.
            frames(1);
            EXPECT_FALSE(screen->isRunning());
            EXPECT_EQ(1u, screen->retainCount());  // the host let go of it
            // With the count at 1 this is the last reference, so the screen is destroyed here and
            // must not be touched afterwards.
            screen->release();
            // The stack must be back to the bottom layer alone, or the next round would start from
            // a different state.
            EXPECT_EQ(1, host->layerCount());
            opened.insert(info->className[0]);
        }
    }

    // Every class with a screen descriptor is opened above or left out with a reason.
    std::vector<std::string> files;
    // Reads the source text and not the table, so that a screen class is found even if no table
    // entry leads to it.
    sources(testsupport::sourceDir() + "/Classes", files);
    // Matches the definition of a class's descriptor and captures the class name: "const
    // LoaderInfo PolicyLayer::kLoaderInfo" gives "PolicyLayer". The closing word boundary keeps
    // longer names such as kLoaderInfoCount out. The type must be written without a namespace
    // prefix to be found.
    const std::regex record(R"(const\s+LoaderInfo\s+(\w+)::kLoaderInfo\b)");
    std::set<std::string> described;
    for (const std::string& f : files) {
        // The file is read as a whole and not line by line, so a definition broken over two lines
        // still matches.
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        // The text needs a named string: the regex iterators point into it, and the temporary that
        // str() returns would be gone before the loop runs.
        std::string body = text.str();
        // The default-constructed iterator marks the end of the matches. One file may define
        // several descriptors, and the set folds repeated names.
        for (std::sregex_iterator it(body.begin(), body.end(), record), end; it != end; ++it)
            described.insert((*it)[1]);
    }
    // Without this the two loops below could mislead: with nothing found, the first would check no
    // class at all and pass.
    ASSERT_FALSE(described.empty());
    // EXPECT reports all unaccounted classes in one run. A new screen class has to be reachable
    // through the table or be given a reason in kLeftOut.
    for (const std::string& cls : described)
        EXPECT_TRUE(opened.count(cls) || kLeftOut.count(cls)) << cls << " is neither opened here nor left out";
    // The opposite direction: a class that was removed or renamed, or a misspelt key, must not
    // linger in kLeftOut.
    for (const auto& left : kLeftOut) EXPECT_TRUE(described.count(left.first)) << left.first << " no longer exists";
}

}  // namespace
