// A screen's pictures and texts keep the sizes they have when it is entered from home, whatever
// screens the player went through before it: every order of two footer presses, and the roads
// through the shop to the team pages, the village's harvest and the accessory sale, and the
// tutorial's team panel after its organisation (a screen that replaces itself at once and then sets
// its factor back, which must not reach the screen that has entered). Each road
// starts from a fresh host on the home screen; the footer buttons and the screens' buttons are
// tapped where they are drawn. What is compared is each shown picture's and text's size in points
// (a text only where both roads show the same text) and the factor a bitmap text was laid out
// at, which is the size the picture layer draws it at.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ShownScreens.h"
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/DataLayer.h"
#include "UI/Item.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemView.h"
#include "UI/LoadAnim.h"
#include "UI/LoaderInfo.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Parts/QZScrollView.h"
#include "UI/Tutorial/TutoTeamLayer.h"
#include "UI/Tutorial/TutoTeamOrgLayer.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Unit/Accessory/AccessorySaleDlg.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/Village/VillageGetDlg.h"
#include "UI/Village/VillageScene.h"
#include "UI/Village/VillageView.h"
#include "app/BillingManager.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "model/Tutorial.h"
#include "support/ScreenFixture.h"
#include "support/TestSupport.h"

namespace {

using N_UI::BaseScene;

// One shown picture or text.
struct Shown {
    std::string kind;
    engine::Size size;
    std::string text;
    float layoutScale = 0;  // bitmap texts only
};

using Survey = std::map<std::string, Shown>;

std::string sizeText(const engine::Size& s) {
    std::ostringstream out;
    out << s.width << " x " << s.height;
    return out.str();
}

// What the host shows (bars, the screen, its dialogs), keyed by each node's place in the tree.
void survey(engine::Node* node, const std::string& path, Survey& out) {
    if (!node->isVisible()) return;
    Shown s;
    if (auto* bitmap = dynamic_cast<engine::LabelBMFont*>(node)) {
        s = {"bitmap text", bitmap->getContentSize(), bitmap->getString(), bitmap->getLayoutScale()};
    } else if (auto* text = dynamic_cast<engine::LabelTTF*>(node)) {
        s = {"text", text->getContentSize(), text->getString()};
    } else if (dynamic_cast<engine::Scale9Sprite*>(node) || dynamic_cast<engine::Sprite*>(node)) {
        s = {"picture", node->getContentSize(), ""};
    }
    if (!s.kind.empty()) out[path] = s;
    if (!node->getChildren()) return;
    int i = 0;
    for (engine::Object* o : node->getChildren()->objects()) {
        auto* child = static_cast<engine::Node*>(o);
        survey(child, path + "/" + std::to_string(i++) + ":" + testsupport::dynamicType(child).name(), out);
    }
}

class SizesAlongPathsTest : public testsupport::ScreenFixture {
protected:
    using Step = std::function<void()>;

    void dropModels() override { shownscreens::dropModels(); }
    void releaseReaders() override { shownscreens::releaseReaders(); }

    void SetUp() override {
        testsupport::ScreenFixture::SetUp();
        // The shop's store keeps the user it was set up with: each test starts it afresh.
        BillingManager::destroyInstance();
        sql(shownscreens::sampleRows());
        for (const auto& [func, data] : shownscreens::sampleAnswers()) serveData(func, data);
        shownscreens::Steps steps;
        steps.until = [this](const std::function<bool()>& done) { return waitFor(done); };
        ASSERT_TRUE(shownscreens::loadThePlayer(steps)) << "the player's rows load from the server";
        // A village of five springs, each ready to harvest.
        sql("INSERT OR REPLACE INTO m_fountain (fountain_id, fountain_type, name, recovery_time, remarks) VALUES "
            "(1, 1, '赤の泉', 600, '赤'), (2, 2, '青の泉', 600, '青'), (3, 3, '緑の泉', 600, '緑'), "
            "(4, 4, '金の泉', 600, '金'), (5, 5, 'マナの泉', 600, 'マナ');"
            "DELETE FROM u_village; INSERT INTO u_village (village_type, village_type_id, level, value) VALUES "
            "('1', '1', '1', ''), ('1', '2', '1', ''), ('1', '3', '1', ''), ('1', '4', '1', ''), ('1', '5', '1', ''), "
            "('2', '1', '1', ''), ('3', '1', '1', ''), ('3', '2', '1', ''), ('3', '3', '1', ''), ('4', '1', '2', '300');");
        serveData("login", R"({"helpers":{"friends":"0","persons":"0"}})");
        serveData("badges", R"({"badges":{},"missions":{"missions":[]}})");
        serveData("fountain/harvest", R"({"fountain_type":"1","harvest_list":[{"item_id":"11","item_type":"5","count":"3"},)"
                                      R"({"item_id":"12","item_type":"5","count":"2"},{"item_id":"11","item_type":"5","count":"1"}],)"
                                      R"("village_info":{"village_type":"1","village_type_id":"2","level":"1","value":""}})");
        setUser({{"user_id", "1"}, {"stamina", "20"}, {"max_stamina", "20"}, {"unit_num", "200"}});
        // The packaged pictures and fonts, as the app finds them after its download.
        const std::string content = testsupport::builtPath("resources/standin/");
        engine::FileUtils::getInstance()->setSearchPaths(
            {m_dir.path(), testsupport::builtPath("resources/apps/"), content, content + "etc/particle/"});
        N_UI::LoadAnim::dispose();
        N_UI::LoadAnim::setup();
        logs.clear();
    }

    void TearDown() override {
        settle();
        BillingManager::destroyInstance();
        testsupport::ScreenFixture::TearDown();
    }

    // A fresh host on the home screen, as a new host scene starts: the device's factor first.
    BaseScene* home() {
        director()->setContentScaleFactor(BaseScene::deviceScaleFactor());
        // Home seen before today: no news window over it.
        N_UI::MyPage::setVisited();
        BaseScene* host = enterHost(0, 0);
        waitIdle();
        return host;
    }

    Step footer(int button) {
        return [this, button] {
            BaseScene* host = BaseScene::get();
            engine::Node* b = host ? host->member("btn" + std::to_string(button)) : nullptr;
            ASSERT_NE(nullptr, b) << "footer button " << button;
            tap(b);
            waitIdle();
            ASSERT_EQ(button, host->getActiveScene())
                << "the footer took the press; dialog "
                << (host->getModalDlg() ? testsupport::dynamicType(host->getModalDlg()).name() : "none") << " top "
                << (top() ? testsupport::dynamicType(top()).name() : "none") << " loading "
                << (top() && top()->getLoading()) << " texts " << textsOf(host->getModalDlg()) << " logs " << joinedLogs();
        };
    }

    static engine::Node* findTag(engine::Node* root, int tag) {
        if (!root) return nullptr;
        if (root->getTag() == tag && dynamic_cast<engine::ControlButton*>(root)) return root;
        if (root->getChildren())
            for (engine::Object* o : root->getChildren()->objects())
                if (engine::Node* found = findTag(static_cast<engine::Node*>(o), tag)) return found;
        return nullptr;
    }

    // A button of the unit menu, by its tag.
    Step unitMenu(int tag) {
        return [this, tag] {
            auto* menu = dynamic_cast<N_UI::UnitLayer*>(top());
            ASSERT_NE(nullptr, menu) << "the unit menu is up";
            engine::Node* button = findTag(menu, tag);
            ASSERT_NE(nullptr, button) << "unit menu button " << tag;
            tap(button);
            waitIdle();
        };
    }

    Step team() {
        return [this] {
            unitMenu(0)();
            ASSERT_NE(nullptr, dynamic_cast<N_UI::Team*>(top())) << "the team pages are up";
            seconds(1);
            waitIdle();
        };
    }

    // The accessory list in its sale mode, and the sale's question for an accessory no unit wears.
    Step sale() {
        return [this] {
            unitMenu(6)();
            auto* list = dynamic_cast<N_UI::AccessoryLayer*>(top());
            ASSERT_NE(nullptr, list) << "the accessory list is up";
            tap(list->changeButton());
            frames(2);
            ASSERT_EQ(N_UI::AccessoryLayer::kShowSale, list->getShowType());
            N_UI::AccessoryListItem* row = nullptr;
            for (int i = 0; i < list->list()->numItem() && !row; ++i) {
                auto* r = static_cast<N_UI::AccessoryListItem*>(list->list()->getItem(i));
                if (r->button() && r->button()->isTouchEnabled()) row = r;
            }
            ASSERT_NE(nullptr, row) << "an accessory for sale";
            ASSERT_TRUE(scrollIntoView(row->button()));
            tap(row->button());
            ASSERT_TRUE(waitFor([] { return dialog<N_UI::AccessorySaleDlg>() != nullptr; }));
            frames(30);
        };
    }

    // A tap on a ready spring, and its harvest while it shows.
    Step harvest() {
        return [this] {
            auto* village = dynamic_cast<N_UI::VillageScene*>(top());
            ASSERT_NE(nullptr, village) << "the village is up";
            village->getScrollView()->setContentOffset(engine::Point(0, 0), false);
            N_UI::VillageView* view = village->getVillageView();
            ASSERT_NE(nullptr, view);
            view->setOffTouchDisp();
            tap(view->button(N_UI::VillageView::kFountain2));
            ASSERT_TRUE(waitFor([] { return dialog<N_UI::VillageGetDlg>() != nullptr; }));
        };
    }

    // The tutorial's team panel in mode, built as its opener builds it (at the device's factor)
    // and put in place of the home.
    Step tutorialTeam(int mode) {
        return [this, mode] {
            // At the team's checkpoint: the drawn king slime and four initial units.
            sql("DELETE FROM m_tutorial_unit; DELETE FROM m_tutorial_quest_stage;"
                "INSERT INTO m_tutorial_unit (tutorial_id, grant_type, unit_id) VALUES "
                "(1, 'initial', 1), (1, 'initial', 2), (1, 'initial', 1), (1, 'initial', 2);"
                "INSERT INTO m_tutorial_quest_stage (tutorial_id, tutorial_stage_id, stage_name, unit_exp) VALUES "
                "(1, 3, '試練3', 10);");
            Tutorial* tutorial = Tutorial::getInstance();
            for (const auto& [key, value] : {std::pair<const char*, const char*>{"tutorial_id", "1"},
                                             {"checkpoint", "6"}, {"unit_id", "3"}})
                tutorial->setProperty(key, engine::String::create(value));
            tutorial->save();
            Tutorial::destroyInstance();
            BaseScene* host = BaseScene::get();
            ASSERT_NE(nullptr, host);
            director()->setContentScaleFactor(BaseScene::deviceScaleFactor());
            N_UI::DataLayer* team = N_UI::loadCCB2(N_UI::TutoTeamLayer::kLoaderInfo);
            ASSERT_NE(nullptr, team);
            team->initialize(mode);
            host->replaceAllLayers(team, true, true);
            settleHost();
            ASSERT_NE(nullptr, dynamic_cast<N_UI::TutoTeamLayer*>(top())) << "the team panel is up";
        };
    }

    // A touch on the panel, the organisation's guide, its one unit and its return button: back on
    // the panel in mode 1.
    Step throughTheOrganisation() {
        return [this] {
            const engine::Point middle(160, 240);
            tap(middle);
            ASSERT_TRUE(waitFor([this] { return dynamic_cast<N_UI::TutoTeamOrgLayer*>(top()) != nullptr; }))
                << "the organisation is up";
            settleHost();
            auto* org = static_cast<N_UI::TutoTeamOrgLayer*>(top());
            tap(middle);
            N_UI::ItemView* list = org->itemView();
            ASSERT_TRUE(list && list->isTouchEnabled() && list->numItem() > 0)
                << "the guide has passed to the list";
            tap(list->getItem(0));
            ASSERT_TRUE(org->returnButton() && org->returnButton()->isTouchEnabled()) << "the unit is in its slot";
            tap(org->returnButton());
            ASSERT_TRUE(waitFor([this] {
                auto* team = dynamic_cast<N_UI::TutoTeamLayer*>(top());
                return team && team->getMode() == 1;
            })) << "the panel is back in mode 1";
            settleHost();
        };
    }

    static std::string textsOf(engine::Node* node) {
        if (!node) return "";
        std::string out;
        if (dynamic_cast<engine::LabelProtocol*>(node)) out += "[" + testsupport::labelText(node) + "]";
        if (node->getChildren())
            for (engine::Object* o : node->getChildren()->objects()) out += textsOf(static_cast<engine::Node*>(o));
        return out;
    }

    std::string joinedLogs() {
        std::string out;
        for (const std::string& l : logs) out += "\n" + l;
        return out;
    }

    template <class T>
    static T* dialog() {
        BaseScene* host = BaseScene::get();
        return host ? dynamic_cast<T*>(host->getTopModalDlg()) : nullptr;
    }

    // The road from a fresh home, then what the host shows at its end.
    Survey walk(const std::vector<Step>& steps) {
        Survey out;
        BaseScene* host = home();
        EXPECT_NE(nullptr, host);
        if (!host) return out;
        for (const Step& step : steps) {
            step();
            if (HasFatalFailure()) return out;
        }
        survey(host, "host", out);
        return out;
    }

    // Every picture and text of the road's end at its size from home.
    void expectAsFromHome(const std::string& road, const Survey& got, const Survey& fromHome) {
        int compared = 0;
        std::vector<std::string> faults;
        for (const auto& [path, want] : fromHome) {
            auto it = got.find(path);
            if (it == got.end()) continue;
            const Shown& s = it->second;
            if (s.kind != want.kind) continue;
            if (s.kind == "bitmap text" && s.layoutScale != want.layoutScale)
                faults.push_back(path + ": laid out at " + std::to_string(s.layoutScale) + ", from home at " +
                                 std::to_string(want.layoutScale) + " (\"" + s.text + "\")");
            if (s.kind != "picture" && s.text != want.text) continue;
            ++compared;
            if (s.size.equals(want.size)) continue;
            faults.push_back(path + ": " + s.kind + " " + sizeText(s.size) + ", from home " + sizeText(want.size) +
                             (s.text.empty() ? "" : " (\"" + s.text + "\")"));
        }
        EXPECT_GT(compared, 20) << road << ": the road ends where the road from home does";
        std::string text;
        for (size_t i = 0; i < faults.size() && i < 12; ++i) text += "\n  " + faults[i];
        EXPECT_TRUE(faults.empty()) << road << ": " << faults.size() << " sizes differ from home's" << text;
    }
};

const char* const kButtons[] = {"home", "quest", "unit", "village", "shop", "summon"};

TEST_F(SizesAlongPathsTest, EveryOrderOfTwoFooterPressesShowsTheSecondScreenAsFromHome) {
    std::map<int, Survey> fromHome;
    for (int b = 0; b < BaseScene::kSceneCount; ++b) {
        fromHome[b] = walk({footer(b)});
        ASSERT_FALSE(HasFatalFailure()) << "home > " << kButtons[b];
        ASSERT_FALSE(fromHome[b].empty());
    }
    for (int a = 0; a < BaseScene::kSceneCount; ++a) {
        for (int b = 0; b < BaseScene::kSceneCount; ++b) {
            if (a == b) continue;
            const std::string road = std::string("home > ") + kButtons[a] + " > " + kButtons[b];
            const Survey got = walk({footer(a), footer(b)});
            ASSERT_FALSE(HasFatalFailure()) << road;
            expectAsFromHome(road, got, fromHome[b]);
        }
    }
}

TEST_F(SizesAlongPathsTest, TheShopOnTheWayChangesNoSizeOfTheTeamTheHarvestOrTheSale) {
    const struct {
        const char* road;
        std::vector<Step> fromHome, viaShop;
    } roads[] = {
        {"unit > team", {footer(2), team()}, {footer(4), footer(2), team()}},
        {"village > harvest", {footer(3), harvest()}, {footer(4), footer(3), harvest()}},
        {"unit > accessory > sale", {footer(2), sale()}, {footer(4), footer(2), sale()}},
    };
    for (const auto& r : roads) {
        const Survey want = walk(r.fromHome);
        ASSERT_FALSE(HasFatalFailure()) << "home > " << r.road;
        const Survey got = walk(r.viaShop);
        ASSERT_FALSE(HasFatalFailure()) << "home > shop > " << r.road;
        expectAsFromHome(std::string("home > shop > ") + r.road, got, want);
    }
}

TEST_F(SizesAlongPathsTest, TheTutorialTeamAfterItsOrganisationHasTheSizesItIsBuiltWith) {
    const Survey want = walk({tutorialTeam(1)});
    ASSERT_FALSE(HasFatalFailure()) << "the panel in mode 1";
    const Survey got = walk({tutorialTeam(0), throughTheOrganisation()});
    ASSERT_FALSE(HasFatalFailure()) << "the panel > the organisation > the panel";
    expectAsFromHome("the tutorial team > its organisation > the tutorial team", got, want);
}

}  // namespace
