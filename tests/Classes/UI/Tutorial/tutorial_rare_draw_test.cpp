// The tutorial's free rare draw: the lottery list with the footer shut, the draw screen with the
// tutorial's stones in the header, the save of checkpoint "6" with "gacha", and the presentation of
// the one unit the server's answer names, then the reveal's way back into the tutorial's unit menu.
#include <string>

#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/ControlButton.h"
#include "UI/Dialog.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Tutorial/TutoGachaLayer.h"
#include "UI/Tutorial/TutoGachaListScene.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "model/Tutorial.h"
#include "model/Player.h"
#include "model/User.h"
#include "engine/scene/Scene.h"

using N_UI::TutoGachaLayer;
using N_UI::TutoGachaListScene;

namespace tutotest {
namespace {

std::string stones() {
    User* user = User::getInstance();
    std::string out = testsupport::text(user->getProperties(), "magic_stone_num");
    User::destroyInstance();
    return out;
}

engine::Node* firstButton(engine::Node* root) {
    if (!root) return nullptr;
    if (dynamic_cast<N_UI::ControlButton*>(root)) return root;
    for (unsigned i = 0; root->getChildren() && i < root->getChildrenCount(); ++i)
        if (engine::Node* b = firstButton(static_cast<engine::Node*>(root->getChildren()->objectAtIndex(i)))) return b;
    return nullptr;
}

N_UI::NetworkModalDlg* networkDialog() {
    N_UI::NetworkModalDlg* found = nullptr;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) found = m;
    return found;
}

class TutoRareDrawTest : public TutorialStage {
protected:
    void SetUp() override {
        TutorialStage::SetUp();
        progress(5, "ゆうしゃ", "102");  // a stale drawn unit the answer replaces
        Tutorial* t = Tutorial::getInstance();
        t->setProperty("finish", engine::String::create("0"));
        t->save();
        Tutorial::destroyInstance();
        User* user = User::getInstance();
        user->setProperty("magic_stone_num", engine::String::create("3"));
        user->save();
        User::destroyInstance();
        Player::setup();  // the header's figures
    }
    // The host scene at home, layer 4, as the start-up opens it after the main download.
    TutoGachaListScene* openList() {
        N_UI::BaseScene::sIsShowH = true;
        N_UI::BaseScene::sIsShowF = true;
        host = enter(0, 4);
        return waitTop<TutoGachaListScene>();
    }
    TutoGachaLayer* openDraw() {
        TutoGachaListScene* list = openList();
        if (!list) return nullptr;
        tap(centre(list->member("pBtn")));
        return waitTop<TutoGachaLayer>();
    }
    std::string header() const { return unittest::labelText(host->member("userMagicStone")); }
    // The timeline running, or the last one to end.
    static std::string ran(N_UI::AnimDataLayer* l) {
        engine::LayoutAnimationManager* m = l->animMgr();
        const char* name = m ? m->getRunningSequenceName() : nullptr;
        return name ? name : m ? m->getLastCompletedSequenceName() : "";
    }
    static const char* answer() { return "{\"checkpoint\":\"6\",\"unit_id\":\"401\"}"; }
};

TEST_F(TutoRareDrawTest, TheListShutsTheFooterAndOnlyItsButtonOpensTheDraw) {
    TutoGachaListScene* list = openList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(26, list->getTag());
    EXPECT_EQ(6, host->getBgKind());
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_TRUE(host->member("fooderShield")->isVisible());
    EXPECT_EQ("Default Timeline", ran(list));

    // No drawn button carries tag 1, so no tap can send it: the handler is called directly.
    engine::Node* other = engine::Node::create();
    other->setTag(1);
    list->btnPressed(other, 0);
    settleHost();
    EXPECT_EQ(list, top()) << "a sender with a non-zero tag does nothing";

    tap(centre(list->member("pBtn")));
    auto* draw = waitTop<TutoGachaLayer>();
    ASSERT_NE(nullptr, draw);
    EXPECT_EQ(26, draw->getTag());
    EXPECT_EQ(2, host->layerCount()) << "pushed over the list";
    EXPECT_TRUE(host->isHeaderShown());
    EXPECT_TRUE(host->isFooterShown());
    EXPECT_TRUE(host->member("fooderShield")->isVisible());
    EXPECT_EQ("Default Timeline", ran(draw));
}

TEST_F(TutoRareDrawTest, TwentyFiveStonesWhileUpThenZeroAndTheAnswersOneUnit) {
    TutoGachaLayer* draw = openDraw();
    ASSERT_NE(nullptr, draw);
    EXPECT_EQ("25", stones());
    EXPECT_EQ("25", header());

    m_server->script("tutorial/save", standin::ScriptedAnswer::ok(answer()));
    // The answer reaches the screen two frames after it arrived at the earliest.
    press(centre(firstButton(draw)));
    release(centre(firstButton(draw)));
    EXPECT_TRUE(draw->getLoading());
    EXPECT_EQ("25", header()) << "until the answer has arrived";
    auto* gate = waitTop<N_UI::EffectGacha>();
    ASSERT_NE(nullptr, gate);
    ASSERT_EQ(1u, requestsTo("tutorial/save").size());
    engine::Dictionary* params = paramsOf(requestsTo("tutorial/save").front());
    EXPECT_EQ("6", testsupport::text(params, "checkpoint"));
    EXPECT_EQ("1", testsupport::text(params, "gacha"));
    EXPECT_EQ("1", testsupport::text(params, "tutorial_id"));
    EXPECT_EQ("0", stones());
    EXPECT_EQ("0", header());
    EXPECT_EQ(5, gate->getBestRarity()) << "unit 401 is of rarity 5";
    ASSERT_EQ(2, host->layerCount()) << "the draw screen is replaced, the list stays below";
    EXPECT_EQ(host->layerAt(0)->getTag(), TutoGachaListScene::kNodeTag);

    // The gate's touches hand over to the reveal, which shows the answer's unit only.
    tapScreen();
    auto* reveal = waitTop<N_UI::GachaGetUnit>();
    ASSERT_NE(nullptr, reveal);
    reveal->retain();
    engine::Dictionary* data = reveal->getData();
    EXPECT_EQ(1, reveal->getCount());
    auto* ids = dynamic_cast<engine::Array*>(data->objectForKey("unit_ids"));
    ASSERT_NE(nullptr, ids);
    ASSERT_EQ(1u, ids->count());
    EXPECT_EQ("401", static_cast<engine::String*>(ids->objectAtIndex(0))->str()) << "the answer's unit, not the stored one";
    EXPECT_EQ("1", testsupport::text(data, "gacha_count"));
    auto* fresh = dynamic_cast<engine::Array*>(data->objectForKey("new_unit"));
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ("0", static_cast<engine::String*>(fresh->objectAtIndex(0))->str()) << "marked as not new";
    auto* records = dynamic_cast<engine::Array*>(data->objectForKey("unit_records"));
    ASSERT_NE(nullptr, records);
    ASSERT_EQ(1u, records->count());
    EXPECT_EQ("401", testsupport::text(records->objectAtIndex(0), "unit_id"));

    // The reveal's end leads into the tutorial's unit menu at its first step.
    auto* menu = waitTop<N_UI::TutoUnitScene>();
    reveal->release();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(0, menu->getStep());
    EXPECT_EQ(1u, requestsTo("tutorial/save").size());
}

TEST_F(TutoRareDrawTest, AFailedSaveKeepsTheStonesAndItsRetryDraws) {
    TutoGachaLayer* draw = openDraw();
    ASSERT_NE(nullptr, draw);
    m_server->script("tutorial/save",
                     standin::ScriptedAnswer::malformed(standin::ScriptedAnswer::Malform::DropConnection));
    m_server->script("tutorial/save", standin::ScriptedAnswer::ok(answer()));
    tap(centre(firstButton(draw)));
    ASSERT_TRUE(waitFor([] { return networkDialog() != nullptr; }));
    EXPECT_EQ(draw, top());
    EXPECT_EQ("25", header());
    EXPECT_EQ("25", stones());
    N_UI::NetworkModalDlg* dlg = networkDialog();
    frames(20);
    tap(centre(dlg->getBtnOK()));
    ASSERT_NE(nullptr, waitTop<N_UI::EffectGacha>());
    ASSERT_EQ(2u, requestsTo("tutorial/save").size());
    EXPECT_EQ("6", testsupport::text(paramsOf(requestsTo("tutorial/save").back()), "checkpoint"));
    EXPECT_EQ("0", header());
}

}  // namespace
}  // namespace tutotest
