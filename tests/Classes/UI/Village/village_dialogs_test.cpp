// The village's dialogs: the harvest result's titles, cells, amounts and self-close; the level-up
// confirmation's texts for each kind, conditions, mana and OK; the complete dialog's texts.
#include "audio/AudioLog.h"

#include "UI/BaseScene.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/VillageGetDlg.h"
#include "UI/Village/VillageLvUpCompleteDlg.h"
#include "UI/Village/VillageLvUpConfirmDlg.h"
#include "UI/Village/VillageLvUpDlgTopParts.h"
#include "UI/Village/VillageLvUpDlgUnderParts.h"
#include "UI/Village/VillageScene.h"
#include "VillageFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "services/JsonBridge.h"

using namespace villagetest;

namespace {

std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : "<none>";
}

// Gives null when the text's root is not a JSON object, since the cast then fails.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(text));
}

// Receives the dialogs' callbacks.
class Receiver : public engine::Object {
public:
    // Values are kept in order of arrival and never cleared, so within a test the checks look at
    // the whole list, its size or its last entry.
    void ok(int v) { oks.push_back(v); }
    void cancel(int v) { cancels.push_back(v); }
    std::vector<int> oks, cancels;
};

// Puts dialogs on an entered village and collects their answers. Each dialog is loaded from its
// layout, given its status and callback, filled by load and then added to the host scene, and its
// answer arrives as a number at the receiver. Status 1 stands for the tour, 0 for normal play.
class VillageDialogsTest : public VillageTest {
protected:
    void SetUp() override {
        VillageTest::SetUp();
        setCheckpoint("1", "3");
        host = enterVillage();
        receiver = keep(new Receiver());
        // Gives up the reference made by new and leaves the one held through keep.
        receiver->release();
    }
    // The data is a server reply as JSON text. The callback and status are set before load, and
    // the dialog joins the scene last, already filled.
    N_UI::VillageGetDlg* harvest(const std::string& data, int status = 0) {
        auto* dlg = dynamic_cast<N_UI::VillageGetDlg*>(N_UI::loadCCB2(N_UI::VillageGetDlg::kLoaderInfo));
        EXPECT_NE(nullptr, dlg);
        dlg->setCallback(callfuncI_selector(Receiver::ok), receiver);
        dlg->setShowStatus(status);
        dlg->load(json(data), nullptr);
        host->addModalDlg(dlg, 11);
        return dlg;
    }
    // The texts become a dictionary of strings. A key left out of the list is absent there, not
    // empty, which is how a dialog without a condition is made.
    N_UI::VillageLvUpConfirmDlg* confirm(std::initializer_list<std::pair<const char*, const char*>> texts,
                                         int status = 0) {
        auto* dlg = dynamic_cast<N_UI::VillageLvUpConfirmDlg*>(N_UI::loadCCB2(N_UI::VillageLvUpConfirmDlg::kLoaderInfo));
        EXPECT_NE(nullptr, dlg);
        engine::Dictionary* d = engine::Dictionary::create();
        for (const auto& t : texts) d->setObject(engine::String::create(t.second), t.first);
        dlg->setShowStatus(status);
        // OK and cancel end in separate lists, so a test can tell which way a dialog was closed
        // and not just that it was.
        dlg->setCallback(receiver, callfuncI_selector(Receiver::ok), callfuncI_selector(Receiver::cancel));
        dlg->load(d, nullptr);
        host->addModalDlg(dlg, 11);
        return dlg;
    }
    // A name with no node counts as not shown, so a false result alone does not prove that the
    // node exists and is hidden.
    static bool shown(N_UI::VillageLvUpConfirmDlg* d, const char* name) {
        engine::Node* n = d->member(name);
        return n && n->isVisible();
    }
    N_UI::BaseScene* host = nullptr;
    Receiver* receiver = nullptr;
};

// Types 1 to 3 yield materials and use the first title label, types 4 and 5 yield gold and mana
// and use the second one.
TEST_F(VillageDialogsTest, HarvestTitlesPerFountainType) {
    struct Case {
        const char* type;
        const char* title;
        bool second;
    } cases[] = {{"1", "赤の泉から材料をゲット！！", false}, {"2", "青の泉から材料をゲット！！", false},
                 {"3", "緑の泉から材料をゲット！！", false}, {"4", "金の泉からゴールドをゲット！！", true},
                 {"5", "マナの泉からマナをゲット！！", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        N_UI::VillageGetDlg* d = harvest(std::string(R"({"fountain_type":")") + c.type + R"(","harvest_list":[]})");
        EXPECT_EQ(c.title, textOf(c.second ? d->getDlgName2() : d->getDlgName()));
        // Ends the dialog at once, without waiting for its self-close, before the next case opens
        // its own.
        d->pressed(0);
    }
}

TEST_F(VillageDialogsTest, HarvestCellsCentredUpToFiveAndLaidOutBeyond) {
    // Builds n entries whose ids run 11, 12, 13 and round again and whose counts run from 1 to n.
    // For n = 2 that is one of material 11 and two of material 12, so a cell's count also tells
    // which entry it shows.
    auto list = [](int n) {
        std::string s = "[";
        for (int i = 0; i < n; ++i)
            s += std::string(i ? "," : "") + R"({"item_id":")" + std::to_string(11 + i % 3) + R"(","item_type":"5","count":")" +
                 std::to_string(i + 1) + R"("})";
        return s + "]";
    };
    N_UI::VillageGetDlg* two = harvest(R"({"fountain_type":"2","harvest_list":)" + list(2) + "}");
    EXPECT_TRUE(two->getItemNode()->isVisible());
    EXPECT_FALSE(two->getPointNode()->isVisible());
    const float w = two->getItemNode()->getContentSize().width, h = two->getItemNode()->getContentSize().height;
    // Up to five cells sit at the middle of equal shares of the width, at (k + 0.5) / n. Two cells
    // come to 0.25 and 0.75, five to 0.1, 0.3, 0.5, 0.7 and 0.9.
    EXPECT_EQ(engine::Point(w * 0.25f, h * 0.5f), two->cell(0)->getPosition());
    EXPECT_EQ(engine::Point(w * 0.75f, h * 0.5f), two->cell(1)->getPosition());
    EXPECT_EQ("× 1", std::string(two->cell(0)->getCountLabel()->getString()));
    EXPECT_EQ("鉄", textOf(two->cell(0)->getNameLabel()));
    EXPECT_EQ(frameX("03_frm_recipe_thumb_silva.png"), two->cell(1)->getFramePict()->getTextureRect().origin.x);
    EXPECT_FALSE(two->cell(2)->isVisible());
    two->pressed(0);

    N_UI::VillageGetDlg* five = harvest(R"({"fountain_type":"1","harvest_list":)" + list(5) + "}");
    // The floats are compared exactly, so even an equivalent rewrite of this formula could differ
    // in the last bit and fail.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w * (k + 0.5f) / 5, five->cell(k)->getPosition().x) << k;
    five->pressed(0);

    // Six and more keep the layout's places; an eleventh entry has no cell and is skipped.
    auto* plain = dynamic_cast<N_UI::VillageGetDlg*>(N_UI::loadCCB2(N_UI::VillageGetDlg::kLoaderInfo));
    keep(plain);
    N_UI::VillageGetDlg* eleven = harvest(R"({"fountain_type":"3","harvest_list":)" + list(11) + "}");
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(plain->cell(k)->getPosition(), eleven->cell(k)->getPosition()) << k;
        EXPECT_TRUE(eleven->cell(k)->isVisible()) << k;
    }
    // The tenth cell shows the tenth entry, so the surplus eleventh did not overwrite it.
    EXPECT_EQ("× 10", std::string(eleven->cell(9)->getCountLabel()->getString()));
    eleven->pressed(0);
}

TEST_F(VillageDialogsTest, HarvestAmountSoundAndSelfCloseEvenWhenEmpty) {
    // Two entries are sent but the label must show the first one's 12345 with its separator, not
    // the sum of 12352.
    N_UI::VillageGetDlg* mana = harvest(R"({"fountain_type":"5","harvest_list":[{"item_id":"0","item_type":"9","count":"12345"},
        {"item_id":"0","item_type":"9","count":"7"}]})");
    EXPECT_TRUE(mana->getPointNode()->isVisible());
    EXPECT_FALSE(mana->getItemNode()->isVisible());
    EXPECT_EQ("× 12,345", textOf(mana->getPointLabel()));
    ASSERT_EQ(1u, mana->getPointImgNode()->getChildrenCount());
    auto* icon = dynamic_cast<engine::Sprite*>(mana->getPointImgNode()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(frameX("02_icn_mana.png"), icon->getTextureRect().origin.x);
    // The whole log is searched because other sounds may have started before this one.
    bool played = false;
    for (const auto& e : audio::AudioLog::started()) played = played || e.cueId == 1032;
    EXPECT_TRUE(played);
    // Nothing is pressed here: the frames alone must end the dialog, and the callback must come
    // exactly once, with 0.
    step(62);
    EXPECT_EQ(std::vector<int>{0}, receiver->oks);
    EXPECT_FALSE(host->hasModalDlg());

    // A reply without entries closes on the clock too; in the tour the footer stays shielded.
    harvest(R"({"fountain_type":"4","harvest_list":[]})", 1);
    step(62);
    // The count includes the answer of the first dialog, so 2 means this one answered once.
    EXPECT_EQ(2u, receiver->oks.size());
    EXPECT_FALSE(host->hasModalDlg());
    EXPECT_TRUE(host->member("fooderShield")->isVisible());
    EXPECT_FALSE(host->areBarsEnabled());
}

// The type picks the section and, for type 3, the id picks the effect line. The fountain and the
// workshop have no effect line, so their rows hold null and those checks are skipped.
TEST_F(VillageDialogsTest, ConfirmationTextsForEachKind) {
    struct Case {
        const char* type;
        const char* id;
        const char* title;
        const char* section;
        const char* effect;
        const char* before;
        const char* after;
    } cases[] = {
        {"3", "1", "タンク Lv.1 → Lv.2", "upgradeNode", "エナジー上限", "1000", "12000"},
        {"3", "2", "ブースター Lv.1 → Lv.2", "upgradeNode", "エナジー回復量", "1.50", "1.75 /秒"},
        {"3", "3", "ゲート Lv.1 → Lv.2", "upgradeNode", "ゲートHP", "5000", "15000"},
        {"1", "5", "マナの泉 Lv.1 → Lv.2", "fountainNode", nullptr, nullptr, nullptr},
        {"2", "1", "錬金所 Lv.1 → Lv.2", "recipeNode", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.id);
        N_UI::VillageLvUpConfirmDlg* d = confirm({{"village_type", c.type}, {"village_type_id", c.id}, {"level", "1"},
                                                  {"next_level", "2"}, {"is_max_level", "0"}, {"need_mana", "100"}});
        EXPECT_EQ(c.title, textOf(d->getTopParts()->getTitleLabel()));
        // Walks all four sections, so a second one left visible fails as well as the right one
        // staying hidden.
        for (const char* s : {"upgradeNode", "fountainNode", "recipeNode", "maxNode"})
            EXPECT_EQ(std::string(s) == c.section, shown(d, s)) << s;
        EXPECT_FALSE(shown(d, "maxAlertLabel"));
        EXPECT_FALSE(shown(d, "pointer"));
        if (c.effect) {
            EXPECT_EQ(c.effect, textOf(d->member("upgradeTitle")));
            EXPECT_EQ(c.before, textOf(d->member("beforeParam")));
            EXPECT_EQ(c.after, textOf(d->member("afterParam")));
        }
        if (std::string(c.type) == "1") {
            EXPECT_EQ("マナが増えます", textOf(d->member("upInfo")));
        }
        EXPECT_EQ(1u, d->getTopParts()->getIconImage()->getChildrenCount());
        d->pressed(0);
    }
    // Each of the five cases was closed with pressed(0), which must come back as a cancel.
    EXPECT_EQ(5u, receiver->cancels.size());
}

TEST_F(VillageDialogsTest, HighestLevelOtherKindsAndTheWorkshopsRecipes) {
    // At the highest level next_level equals level, and the title shows a single level without the
    // arrow.
    N_UI::VillageLvUpConfirmDlg* top = confirm({{"village_type", "3"}, {"village_type_id", "1"}, {"level", "5"},
                                                {"next_level", "5"}, {"is_max_level", "1"}, {"need_mana", "0"}});
    EXPECT_EQ("タンク Lv.5", textOf(top->getTopParts()->getTitleLabel()));
    EXPECT_TRUE(shown(top, "maxNode"));
    EXPECT_TRUE(shown(top, "maxAlertLabel"));
    EXPECT_FALSE(shown(top, "upgradeNode"));
    top->keyBackClickedDlg();  // only close or the back key end it, through cancel
    EXPECT_EQ(std::vector<int>{0}, receiver->cancels);
    EXPECT_TRUE(receiver->oks.empty());

    // A type with no section of its own must leave all four hidden and still close; need_mana is
    // left out here too.
    N_UI::VillageLvUpConfirmDlg* other = confirm({{"village_type", "7"}, {"village_type_id", "1"}, {"level", "1"},
                                                  {"next_level", "2"}, {"is_max_level", "0"}});
    for (const char* s : {"upgradeNode", "fountainNode", "recipeNode", "maxNode"}) EXPECT_FALSE(shown(other, s)) << s;
    other->pressed(0);

    // One recipe opens at workshop level 3 and the other at 4. A step to level 2 therefore
    // announces nothing, and a step to 3 shows the first accessory alone, because the level 4
    // recipe is still out of reach.
    sql("INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES (7, '指輪', '', 3, ''), (8, '腕輪', '', 2, '');"
        "INSERT INTO m_recipe (recipe_id, need_mana, accessory_id, level, restriction_status, sort) VALUES (1, 10, 7, 3, 0, 1), (2, 10, 8, 4, 0, 1);");
    struct Case {
        const char* next;
        bool first, second;
    } cases[] = {{"2", false, false}, {"3", true, false}};
    for (const Case& c : cases) {
        N_UI::VillageLvUpConfirmDlg* d = confirm({{"village_type", "2"}, {"village_type_id", "1"}, {"level", "1"},
                                                  {"next_level", c.next}, {"is_max_level", "0"}, {"need_mana", "1"}});
        EXPECT_EQ(c.first, shown(d, "accessoryNode1")) << c.next;
        EXPECT_EQ(c.second, shown(d, "accessoryNode2")) << c.next;
        if (c.first) {
            EXPECT_EQ("指輪", textOf(d->member("accessoryName1")));
        }
        d->pressed(0);
    }
}

// The player holds 500 mana. A need of 600 is red and blocks OK; 100 is affordable, yet the rank
// condition blocks OK without turning it red; exactly 500 is enough; 1234 is red and blocks OK
// even though no condition text was sent.
TEST_F(VillageDialogsTest, ConditionsManaColoursAndOk) {
    const engine::Color3B red(255, 0, 0);
    struct Case {
        const char* need;
        const char* condition;
        bool ok, isRed;
        const char* needText;
    } cases[] = {
        {"600", "マナが不足しています", false, true, "600"},
        {"100", "RANK20 以上で開放", false, false, "100"},
        {"500", nullptr, true, false, "500"},
        {"1234", nullptr, false, true, "1,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        N_UI::VillageLvUpConfirmDlg* d =
            c.condition ? confirm({{"village_type", "1"}, {"village_type_id", "5"}, {"level", "1"}, {"next_level", "2"},
                                   {"is_max_level", "0"}, {"need_mana", c.need}, {"condition_name", c.condition}})
                        : confirm({{"village_type", "1"}, {"village_type_id", "5"}, {"level", "1"}, {"next_level", "2"},
                                   {"is_max_level", "0"}, {"need_mana", c.need}});
        N_UI::VillageLvUpDlgUnderParts* u = d->under(1);
        EXPECT_EQ(c.ok, u->getBtnOK()->isVisible());
        EXPECT_EQ(c.ok, u->getBtnOK()->isEnabled());
        EXPECT_EQ(c.isRed, u->getNeedMana()->getColor() == red);
        EXPECT_EQ(c.needText, textOf(u->getNeedMana()));
        EXPECT_EQ("500", textOf(u->getHaveMana()));
        // Without a condition the alert label must be empty, also when the mana falls short.
        EXPECT_EQ(c.condition ? c.condition : "", textOf(u->getAlertLabel()));
        d->pressed(0);
    }
    // OK hands the decision back and takes the dialog away.
    N_UI::VillageLvUpConfirmDlg* d = confirm({{"village_type", "1"}, {"village_type_id", "5"}, {"level", "1"},
                                              {"next_level", "2"}, {"is_max_level", "0"}, {"need_mana", "10"}});
    d->under(1)->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The list holds just this 1 because the cases above were all closed through pressed(0), which
    // goes to cancel.
    EXPECT_EQ(std::vector<int>{1}, receiver->oks);
    EXPECT_FALSE(host->hasModalDlg());
}

// With status 1 the finger is shown and the close button takes no touch, but the back key still
// ends the dialog and reports a cancel with 0.
TEST_F(VillageDialogsTest, InTheTourTheCloseButtonIsOffAndTheBackKeyCancels) {
    N_UI::VillageLvUpConfirmDlg* d = confirm({{"village_type", "3"}, {"village_type_id", "1"}, {"level", "1"},
                                              {"next_level", "2"}, {"is_max_level", "0"}, {"need_mana", "10"}}, 1);
    EXPECT_TRUE(shown(d, "pointer"));
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(d->member("btnClose"))->isTouchEnabled());
    d->keyBackClickedDlg();
    EXPECT_EQ(std::vector<int>{0}, receiver->cancels);
    EXPECT_FALSE(host->hasModalDlg());
}

// Type 2 is the one case run as the tour. Type 9 is unknown to the dialog and must give an empty
// text, while the dialog still opens and closes.
TEST_F(VillageDialogsTest, CompleteDialogTextsAndTheTourLock) {
    struct Case {
        const char* type;
        const char* id;
        const char* text;
    } cases[] = {{"1", "5", "マナの泉Lv\nがあがりました！"},
                 {"3", "2", "ブースターLv\nがあがりました！"},
                 {"2", "1", "錬金所Lv\nがあがりました！"},
                 {"9", "1", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* d = dynamic_cast<N_UI::VillageLvUpCompleteDlg*>(N_UI::loadCCB2(N_UI::VillageLvUpCompleteDlg::kLoaderInfo));
        ASSERT_NE(nullptr, d);
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(c.type), "village_type");
        row->setObject(engine::String::create(c.id), "village_type_id");
        const bool tour = std::string(c.type) == "2";
        d->setCallback(callfuncI_selector(Receiver::ok), receiver);
        d->setShowStatus(tour ? 1 : 0);
        d->load(row, nullptr);
        host->addModalDlg(d, 11);
        EXPECT_EQ(c.text, textOf(d->getComment()));
        EXPECT_EQ(tour, d->getPointer()->isVisible());
        // The picture's frame name is made of type and id, so type 1 with id 5 must take the frame
        // ending in 1_5.
        if (std::string(c.type) == "1") {
            EXPECT_EQ(frameX("18_thumb_build_1_5.png"),
                      dynamic_cast<engine::Sprite*>(d->getIconImage()->getChildren()->objectAtIndex(0))->getTextureRect().origin.x);
        }
        // In the tour OK answers 1 and leaves the bars off and the footer shielded; elsewhere the
        // back key answers 0 and the bars are on. The order of the cases matters: type 9 follows
        // the tour case, so its check also shows that the lock does not outlast the next normal
        // dialog.
        if (tour) {
            d->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
            // The answers of earlier cases are still in the list, so only the last one belongs to
            // this dialog.
            EXPECT_EQ(1, receiver->oks.back());
            EXPECT_FALSE(host->areBarsEnabled());
            EXPECT_TRUE(host->member("fooderShield")->isVisible());
        } else {
            d->keyBackClickedDlg();
            EXPECT_EQ(0, receiver->oks.back());
            EXPECT_TRUE(host->areBarsEnabled());
        }
        EXPECT_FALSE(host->hasModalDlg());
    }
}

}  // namespace
