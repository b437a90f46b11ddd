// The battle's pause menu and its dialogs: the goal texts of quest, time-attack, arena and
// tutorial battles, sub-dialogs taking the menu off and bringing it back, the give-up mark, the
// options' volumes and switches.
#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/Quest/Continue.h"
#include "UI/Quest/QuestGiveUP.h"
#include "UI/Quest/QuestHelp.h"
#include "UI/Quest/QuestMenu.h"
#include "UI/Quest/QuestOption.h"
#include "UI/SoundManager.h"
#include "battle/BattleDataManager.h"
#include "battle/StageData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ControlSlider.h"
#include "battle/ResultData.h"
#include "engine/base/Value.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "model/Player.h"
#include "model/QuestStage.h"
#include "model/User.h"
#include "server/ScriptedAnswer.h"
#include "server/ShopLedger.h"
#include "model/RowValue.h"

using N_UI::QuestMenu;

namespace unittest {
namespace {

// The battle's side of the menu: the parent of the menu and its dialogs, and what it heard.
struct Battle : engine::Node {
    // Holds the reported values in order. Tests compare the whole list, so a report made twice
    // fails as surely as a missing one.
    std::vector<int> closed;
    void menuClosed(int value) { closed.push_back(value); }
};

// Gives each test a running scene with one Battle node, which is both the parent of the menu and
// the target of its callback. A test chooses the kind of battle first and opens the menu
// afterwards, because the menu's texts depend on that choice.
class BattleMenuTest : public QuestSelFixture {
protected:
    void SetUp() override {
        QuestSelFixture::SetUp();
        stages = QuestStage::getInstance();  // the battle's hold on the model keeps the mark
        // The reference from new belongs to the fixture and is given back in TearDown, so battle
        // stays valid even if the scene lets go of it.
        battle = new Battle();
        battle->init();
        auto* scene = engine::Scene::create();
        scene->addChild(battle);
        // runWithScene() is for starting the director. Once a scene is running, as after an
        // earlier test, it has to be replaced instead.
        if (director()->getRunningScene()) director()->replaceScene(scene);
        else director()->runWithScene(scene);
        frames(2);
    }
    // Drops the shared stage model and battle data, so the next test does not start with this
    // one's mark, stage kind or collected items. The base fixture goes last, the reverse of SetUp.
    void TearDown() override {
        battle->release();
        QuestStage::destroyInstance();
        voskbattle::BattleDataManager::releaseInstance();
        QuestSelFixture::TearDown();
    }
    // Sets what the menu reads about the battle. In these tests stageKind 0 is a quest, 1 a
    // tutorial battle and 2 an arena battle. The ids default to 0, which also overwrites those of
    // an earlier call.
    void kindOfBattle(int stageKind, int stageId = 0, int tutorialId = 0) {
        voskbattle::BattleDataManager* data = voskbattle::BattleDataManager::getInstance();
        data->getStageData()->stageKind = stageKind;
        data->getStageData()->stage_id = stageId;
        data->setTutorialId(tutorialId);
    }
    // Loads a menu, hangs it under the battle at z order 6 and runs a frame. It returns null if
    // the layout does not give a QuestMenu. Menus already under the battle stay there, so a test
    // that opens several removes or closes the earlier one.
    QuestMenu* openMenu() {
        auto* menu = dynamic_cast<QuestMenu*>(N_UI::loadCCBFullScreenNS(QuestMenu::kLoaderInfo));
        if (!menu) return nullptr;
        menu->setCallback(callfuncI_selector(Battle::menuClosed), battle);
        menu->setPosition(engine::Point(director()->getWinSize().width * 0.5f, 0));  // as the battle places it
        battle->addChild(menu, 6);
        frames(1);
        return menu;
    }
    // Finds the first direct child of the battle with the wanted type, or null. That serves to
    // reach a dialog the menu has opened and also to show that one is absent. Deeper nodes are not
    // searched.
    template <class T>
    T* dialog() {
        for (unsigned int i = 0; battle->getChildren() && i < battle->getChildren()->count(); ++i)
            if (auto* d = dynamic_cast<T*>(battle->getChildren()->objectAtIndex(i))) return d;
        return nullptr;
    }
    // Looks through direct children just as dialog() does, and returns null when no ControlButton
    // carries the tag. A button inside a nested group has to be looked up from that group, as
    // pageButton() does further down.
    static engine::ControlButton* tagged(engine::Node* root, int tag) {
        for (unsigned int i = 0; root->getChildren() && i < root->getChildren()->count(); ++i) {
            auto* b = dynamic_cast<engine::ControlButton*>(root->getChildren()->objectAtIndex(i));
            if (b && b->getTag() == tag) return b;
        }
        return nullptr;
    }
    static engine::ControlButton* titled(engine::Node* root, const std::string& title) {
        for (unsigned int i = 0; root->getChildren() && i < root->getChildren()->count(); ++i) {
            auto* b = dynamic_cast<engine::ControlButton*>(root->getChildren()->objectAtIndex(i));
            if (b && b->getTitleForState(1) == title) return b;
        }
        return nullptr;
    }
    // The give-up state kept in the stage model's selected item: "1" once give-up is pressed, "2"
    // once it is confirmed, and an empty text when no item is selected.
    std::string mark() { return RowValue::textOf(stages->getSelectedItem()); }

    // Borrowed from the model, not owned. It must be fetched again after destroyInstance(), or
    // mark() would read a dead object.
    QuestStage* stages = nullptr;
    Battle* battle = nullptr;
};

TEST_F(BattleMenuTest, LimitTexts) {
    // Whole minutes drop the seconds, so 180 gives 3 minutes alone while 150 gives 2 minutes 30.
    // Below a minute the zero minutes stay: 59 keeps its leading 0, and 0 itself shows 0 minutes.
    const std::pair<int, const char*> cases[] = {
        {180, "3分以内にクリア"}, {150, "2分30秒以内にクリア"}, {59, "0分59秒以内にクリア"}, {0, "0分以内にクリア"}};
    for (const auto& c : cases) EXPECT_EQ(QuestMenu::limitText(c.first), c.second) << c.first;
}

TEST_F(BattleMenuTest, GoalsOfEachKindOfBattle) {
    area(3, 1, "A");
    stage(102, 3, 1);
    stage(103, 3, 1);
    // Stage 103 gets all three goals, stage 102 just the second and third. That shows the first
    // goal alone decides between the plain group and the speed bonus group.
    sql("INSERT INTO m_quest_battle (stage_id, battle_seq, limit_time) VALUES (102, 1, 150), (103, 1, 180);"
        "UPDATE m_quest_stage SET timeattack_star1 = '60秒以内', timeattack_star2 = '90秒以内', "
        "timeattack_star3 = '120秒以内' WHERE stage_id = 103;"
        "UPDATE m_quest_stage SET timeattack_star2 = 'x', timeattack_star3 = 'y' WHERE stage_id = 102;");
    QuestStage::destroyInstance();  // the stage list as it is now
    stages = QuestStage::getInstance();
    kindOfBattle(0, 102);
    QuestMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->member("nonSpeedBonus")->isVisible()) << "no first goal: the plain group";
    EXPECT_FALSE(menu->member("speedBonus")->isVisible());
    EXPECT_EQ(labelText(menu->member("stageName")), "Stage 102");
    EXPECT_EQ(labelText(menu->member("limitTime")), "2分30秒以内にクリア");
    // Taken away by hand because nothing has closed it; otherwise it would stay under the battle
    // next to the following menu.
    menu->removeFromParentAndCleanup(true);

    kindOfBattle(0, 103);
    menu = openMenu();
    EXPECT_TRUE(menu->member("speedBonus")->isVisible());
    EXPECT_EQ(labelText(menu->member("bonusStageName")), "Stage 103");
    EXPECT_EQ(labelText(menu->member("bonusLimitTime")), "3分以内にクリア");
    // The labels count from 0 and the columns from 1, so bonusTime2 shows timeattack_star3.
    EXPECT_EQ(labelText(menu->member("bonusTime2")), "120秒以内");
    menu->removeFromParentAndCleanup(true);

    // The stage is still 103, whose own limit is 3 minutes. The arena ignores that row and shows
    // its own title and 5 minutes.
    kindOfBattle(2, 103);
    menu = openMenu();
    EXPECT_EQ(labelText(menu->member("stageName")), "コロシアム");
    EXPECT_EQ(labelText(menu->member("limitTime")), "5分以内にクリア");
    EXPECT_FALSE(menu->member("subject")->isVisible());
    menu->removeFromParentAndCleanup(true);

    sql("INSERT INTO m_tutorial_quest_stage (tutorial_id, tutorial_stage_id, stage_name) VALUES (1, 2, '練習');");
    kindOfBattle(1, 0, 2);
    menu = openMenu();
    EXPECT_EQ(labelText(menu->member("limitTime")), "制限時間なし");
    EXPECT_FALSE(menu->member("subject")->isVisible());
    // The button is there but does nothing in this kind of battle: the menu keeps its parent and
    // no dialog appears.
    tap(tagged(menu, QuestMenu::kGiveUp));
    EXPECT_EQ(menu->getParent(), battle) << "no give-up in a tutorial battle";
    EXPECT_EQ(dialog<N_UI::QuestGiveUP>(), nullptr);
}

// Follows one menu object through its dialogs. Opening a dialog takes the menu out of the battle
// and closing it puts the same object back, so the first pointer serves until give-up is
// confirmed.
TEST_F(BattleMenuTest, DialogsTakeTheMenuOffAndBringItBack) {
    kindOfBattle(0, 0);
    QuestMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    for (int button : {QuestMenu::kOption, QuestMenu::kHelp}) {
        SCOPED_TRACE(button);
        tap(tagged(menu, button));
        EXPECT_EQ(menu->getParent(), nullptr);
        // The cast gives both branches one pointer type; QuestOption and QuestHelp pointers have
        // no common type of their own to choose.
        N_UI::DataLayer* d = button == QuestMenu::kOption ? static_cast<N_UI::DataLayer*>(dialog<N_UI::QuestOption>())
                                                          : dialog<N_UI::QuestHelp>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getZOrder(), QuestMenu::kDialogZOrder);
        d->keyBackClicked();
        EXPECT_EQ(menu->getParent(), battle);
        // The menu comes back at the dialogs' z order, not at the 6 it was opened with.
        EXPECT_EQ(menu->getZOrder(), QuestMenu::kDialogZOrder);
    }
    // Options and help are the menu's own business: the battle hears nothing while it is still
    // paused.
    EXPECT_TRUE(battle->closed.empty());

    // Give-up backed out: the mark stays "1" and the menu returns; confirmed: "2" and the battle hears it.
    tap(tagged(menu, QuestMenu::kGiveUp));
    EXPECT_EQ(mark(), "1");
    N_UI::QuestGiveUP* giveUp = dialog<N_UI::QuestGiveUP>();
    ASSERT_NE(giveUp, nullptr);
    EXPECT_TRUE(giveUp->getNomalNode()->isVisible());
    EXPECT_FALSE(giveUp->getPvpNode()->isVisible());
    tap(titled(giveUp, "いいえ"));
    EXPECT_EQ(mark(), "1");
    EXPECT_EQ(menu->getParent(), battle);
    tap(tagged(menu, QuestMenu::kGiveUp));
    // The first dialog closed with its answer, so the new one has to be looked up again.
    giveUp = dialog<N_UI::QuestGiveUP>();
    // Tag 1 is the confirming button; the battle then receives a 1, where a plain close reports 0.
    tap(tagged(giveUp, 1));
    EXPECT_EQ(mark(), "2");
    EXPECT_EQ(battle->closed, std::vector<int>{1});
    EXPECT_EQ(dialog<QuestMenu>(), nullptr) << "the menu is gone";
    // Releases what the closed menu and dialog left in the pool before another menu is made.
    engine::AutoreleasePool::current()->drain();

    // Close resumes with 0; so does the back key.
    menu = openMenu();
    tap(tagged(menu, QuestMenu::kClose));
    menu = openMenu();
    menu->keyBackClicked();
    // The list still begins with the 1 from the give-up; the two zeros are the close button and
    // the back key.
    EXPECT_EQ(battle->closed, (std::vector<int>{1, 0, 0}));
}

TEST_F(BattleMenuTest, AnArenaGiveUpShowsItsWordingAndSetsNoMark) {
    kindOfBattle(2, 0);
    // With no item selected, a mark written by mistake would show up as a text that is not empty.
    stages->setSelectedItem(nullptr);
    QuestMenu* menu = openMenu();
    tap(tagged(menu, QuestMenu::kGiveUp));
    N_UI::QuestGiveUP* giveUp = dialog<N_UI::QuestGiveUP>();
    ASSERT_NE(giveUp, nullptr);
    EXPECT_TRUE(giveUp->getPvpNode()->isVisible());
    EXPECT_FALSE(giveUp->getNomalNode()->isVisible());
    EXPECT_EQ(mark(), "");
    tap(titled(giveUp, "いいえ"));  // the menu waits for its dialog's answer
    menu->keyBackClicked();
}

TEST_F(BattleMenuTest, OptionsVolumesAndSwitches) {
    // Registered before the dialog is loaded, so that it finds these pictures while it is being
    // built.
    frames({"06_bar_sound.png", "06_bar_sound_gage.png", "06_btn_sound_control.png"});
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Stored before the dialog opens, because the highlighted switch is chosen from the saved
    // value at that moment.
    settings->setIntegerForKey("qEffC", 0);
    SoundManager* sound = SoundManager::getInstance();
    sound->setBgmVolume(1.0f);
    sound->setSeVolume(1.0f);
    auto* options = dynamic_cast<N_UI::QuestOption*>(N_UI::loadCCBFullScreenNS(N_UI::QuestOption::kLoaderInfo));
    ASSERT_NE(options, nullptr);
    options->setPosition(engine::Point(director()->getWinSize().width * 0.5f, 0));
    battle->addChild(options, 100);
    frames(1);
    ASSERT_NE(options->getBgmSlider(), nullptr);
    EXPECT_FLOAT_EQ(options->getBgmSlider()->getValue(), 1.0f);
    EXPECT_TRUE(options->button("propertyOn")->isHighlighted());
    EXPECT_TRUE(options->button("directOff")->isHighlighted()) << "stored 0";
    EXPECT_FALSE(options->button("directOn")->isHighlighted());
    // The 9 is the fallback for a key that is not stored. No value set in this test is 9, so
    // reading it back means nothing was written; the later reads use it the same way.
    EXPECT_FLOAT_EQ(settings->getFloatForKey("Setting_AudioVolume_BGM", 9), 9) << "opening writes nothing";

    // Music follows the thumb and is stored on the release (the same value reported twice).
    options->getBgmSlider()->setValue(0.5f);
    EXPECT_FLOAT_EQ(sound->getBgmVolume(), 0.5f);
    options->getBgmSlider()->setValue(0.5f);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("Setting_AudioVolume_BGM", 9), 0.5f);
    // Effects change only on the release.
    options->getSoundSlider()->setValue(0.0f);
    EXPECT_FLOAT_EQ(sound->getSeVolume(), 1.0f);
    options->getSoundSlider()->setValue(0.0f);
    EXPECT_FLOAT_EQ(sound->getSeVolume(), 0.0f);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("Setting_AudioVolume_SE", 9), 0.0f);

    // A tap on a switch both stores its value and moves the highlight, with no separate step to
    // save.
    tap(options->button("directOn"));
    EXPECT_EQ(settings->getIntegerForKey("qEffC", 9), 1);
    EXPECT_TRUE(options->button("directOn")->isHighlighted());
    tap(options->button("helpOff"));
    EXPECT_EQ(settings->getIntegerForKey("qDispH", 9), 0);
    tap(options->button("helpOff"));  // the same again: no toggling
    EXPECT_EQ(settings->getIntegerForKey("qDispH", 9), 0);
    // The sound manager is shared by the whole test program, so full volume is put back for the
    // tests that follow.
    sound->setBgmVolume(1.0f);
    sound->setSeVolume(1.0f);
}

// Uses the same Battle node and callback for the dialog offering to continue. Here the battle
// receives 1 for a continue and 0 for giving up.
class ContinueTest : public BattleMenuTest {
protected:
    // Puts a stone count into the user's base data and sets the player up again. The User instance
    // is destroyed after the write, so the player is built from a new one and not from a count it
    // had read before.
    void stones(int n) {
        User* user = User::getInstance();
        engine::Dictionary* base = user->getUserBase();
        // A user without base data yet gets an empty dictionary to hold the count.
        if (!base) base = engine::Dictionary::create();
        base->setObject(engine::String::create(std::to_string(n)), "magic_stone_num");
        user->setUserBase(base);
        User::destroyInstance();
        Player::setup();
        Player::get()->setParams();
    }
    N_UI::Continue* open(int continues = 0) {
        // Set before loading, because the dialog works out the stones left from the number of
        // continues already made.
        voskbattle::BattleDataManager::getInstance()->getResultData()->continueCount = continues;
        auto* dialog = dynamic_cast<N_UI::Continue*>(N_UI::loadCCBFullScreenNS(N_UI::Continue::kLoaderInfo));
        if (!dialog) return nullptr;
        dialog->setCallback(callfuncI_selector(Battle::menuClosed), battle);
        dialog->setPosition(engine::Point(director()->getWinSize().width * 0.5f, 0));  // as the battle places it
        battle->addChild(dialog, 10);
        frames(1);
        return dialog;
    }
    // Both pages use the same tags, so a button is named by page and tag. On "continue" tag 1
    // continues and tag 0 leads to the confirmation; on "check" tag 1 gives up for good.
    static engine::ControlButton* pageButton(N_UI::Continue* d, const char* page, int tag) {
        return tagged(d->member(page), tag);
    }
};

TEST_F(ContinueTest, StonesLeftAndThePrice) {
    struct Case {
        int stones, continues;
        const char* left;
        bool shortage;
    };
    // Earlier continues are taken off at 3 stones each: 3 held with one continue leaves 3 - 3 = 0,
    // too few for the next. The display stops at 99999, so 100000 is shown as that.
    for (const Case& c : {Case{3, 0, "3", false}, Case{3, 1, "0", true}, Case{100000, 0, "99999", false}}) {
        SCOPED_TRACE(c.stones);
        stones(c.stones);
        N_UI::Continue* d = open(c.continues);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(labelText(d->member("haveStone")), c.left);
        EXPECT_EQ(labelText(d->member("needStone")), "3");
        if (c.shortage) {
            tap(pageButton(d, "continue", 1));
            ASSERT_NE(d->getShield(), nullptr) << "the shortage question";
            // Nothing is sent while the player cannot pay; the question comes first.
            EXPECT_FALSE(d->isContinueSent());
            tap(pageButton(d, "continue", 0));
            EXPECT_EQ(d->getPage(), 0) << "the page buttons wait while the question is up";
            // Answers the question with no. The shield goes with it, which makes the page buttons
            // work again.
            d->dlgClosed(0);
            EXPECT_EQ(d->getShield(), nullptr);
            tap(pageButton(d, "continue", 0));
            EXPECT_EQ(d->getPage(), 1) << "usable again";
        }
        // The three cases share one battle, so the dialog must be gone before the next one opens.
        d->removeFromParentAndCleanup(true);
        engine::AutoreleasePool::current()->drain();
    }
}

TEST_F(ContinueTest, GivingUpTakesAConfirmation) {
    stones(10);
    N_UI::Continue* d = open();
    ASSERT_NE(d, nullptr);
    // The back key switches between the two pages, 0 to 1 and back again. Neither step reports
    // anything to the battle.
    d->keyBackClicked();
    EXPECT_EQ(d->getPage(), 1);
    EXPECT_TRUE(d->member("check")->isVisible());
    d->keyBackClicked();
    EXPECT_EQ(d->getPage(), 0);
    EXPECT_TRUE(battle->closed.empty());
    tap(pageButton(d, "continue", 0));
    d->retain();  // read after it has gone
    tap(pageButton(d, "check", 1));
    EXPECT_EQ(battle->closed, std::vector<int>{0});
    EXPECT_EQ(d->getParent(), nullptr);
    d->release();
}

TEST_F(ContinueTest, CollectedUnitsAndBoxesShowTheFirstTen) {
    frames({"soul_thumb_mini_0001.png", "soul_thumb_mini_0002.png", "soul_thumb_mini_0004.png",
            "00_icn_treasure_mini_01.png", "00_icn_treasure_mini_02.png", "00_icn_treasure_mini_03.png"});
    voskbattle::BattleDataManager* data = voskbattle::BattleDataManager::getInstance();
    // Twelve units are more than the ten places, unit0 to unit9. The first alone has rarity 6, so
    // unit0 is the one to check for the capped picture.
    for (int i = 0; i < 12; ++i) data->getGotUnits()->addObject(engine::Integer::create(i == 0 ? 6 : 3));
    for (int r : {0, 3, 5}) data->getGotTreasureboxes()->addObject(engine::Integer::create(r));
    stones(3);
    N_UI::Continue* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->member("unit9")->isVisible());
    // Comparing the area cut from the texture tells which named picture the sprite shows.
    const engine::Rect rare = engine::SpriteFrameCache::getInstance()->spriteFrameByName("soul_thumb_mini_0004.png")->getRect();
    EXPECT_TRUE(static_cast<engine::Sprite*>(d->member("unit0"))->getTextureRect().equals(rare)) << "rarity 6 as 4";
    EXPECT_TRUE(d->member("treasure2")->isVisible());
    EXPECT_FALSE(d->member("treasure3")->isVisible());
    // Ranks 0 and 2 share icon 1, 3 and 4 share icon 2, 5 has icon 3, and 9 is outside the known
    // ranks and gives 0.
    const int icons[] = {N_UI::Continue::treasureIcon(0), N_UI::Continue::treasureIcon(2), N_UI::Continue::treasureIcon(3),
                         N_UI::Continue::treasureIcon(4), N_UI::Continue::treasureIcon(5), N_UI::Continue::treasureIcon(9)};
    EXPECT_EQ(std::vector<int>(icons, icons + 6), (std::vector<int>{1, 1, 2, 2, 3, 0}));
}

// Goes through a shortage to the shop and then a continue: with no stones the question appears, a
// yes opens the shop list, and closing the list lifts the shield so the dialog can be used again.
TEST_F(ContinueTest, APaidContinueAndTheShopOverTheBattle) {
    startServer();
    m_server->script("quest/continue", standin::ScriptedAnswer::ok(R"({"magic_stone_num":"7"})"));
    for (const char* type : {"1", "2", "3", "4"}) {
        standin::ShopLedger::Product p;
        p.productId = std::string("stone_") + type;
        p.stones = 5;
        p.type = type;
        m_server->shop().addProduct(p);
    }
    stones(0);
    N_UI::Continue* d = open();
    ASSERT_NE(d, nullptr);
    tap(pageButton(d, "continue", 1));
    ASSERT_NE(d->getShield(), nullptr);
    d->dlgClosed(1);
    // The list comes with the server's answer, so it has to be waited for and is not there right
    // after dlgClosed().
    ASSERT_TRUE(waitFor([&] { return d->getShopList() != nullptr; }));
    ASSERT_EQ(requestsTo("shop").size(), 1u);
    // Tells the dialog the shop is closed, as the list would; until then the shield blocks the
    // page buttons.
    d->shopClosed();
    EXPECT_EQ(d->getShield(), nullptr);
    stones(3);  // bought in the list
    tap(pageButton(d, "continue", 1));  // the answer comes within the tap: its request is the sign
    ASSERT_TRUE(waitFor([&] { return !battle->closed.empty(); }));
    EXPECT_EQ(battle->closed, std::vector<int>{1});
    EXPECT_EQ(requestsTo("quest/continue").size(), 1u);
    // The count is the 7 from the server's answer, not the 3 - 3 = 0 that local reckoning would
    // give.
    EXPECT_EQ(Player::get()->stone(), 7);
}

// The shop list and the continue come back to the same dialog, so it must tell them apart by the
// request it made and not by the shape of the data.
TEST_F(ContinueTest, AContinueAnswerWithADataArrayStillResumes) {
    startServer();
    // The server's "data" is an array here, as the shop's product list is.
    m_server->script("quest/continue", standin::ScriptedAnswer::ok(R"([{"type":"1"}])"));
    stones(3);
    N_UI::Continue* d = open();
    ASSERT_NE(d, nullptr);
    // The dialog leaves the battle once the continue is reported: held here to be read after.
    d->retain();
    tap(pageButton(d, "continue", 1));
    EXPECT_TRUE(waitFor([&] { return !battle->closed.empty(); }));
    EXPECT_EQ(requestsTo("quest/continue").size(), 1u) << "the continue was sent";
    EXPECT_EQ(battle->closed, std::vector<int>{1}) << "the continue is reported, not taken for the shop list";
    // Still null, so the array was not opened as a list of products.
    EXPECT_EQ(d->getShopList(), nullptr);
    d->release();
}

}  // namespace
}  // namespace unittest
