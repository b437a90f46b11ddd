/*
 * Seeds the test database with unit kinds, owned units and decks, writes blank pictures and small
 * animations to the temporary folder, and works the unit grids through simulated touches. A test
 * starts from the growth and leader-skill rows laid down in SetUp, adds its own units and decks,
 * and then opens the screen that reads them. Taps and long presses on grid cells share one search,
 * which looks through the grid's pooled cells and drags the grid until a match shows. When that
 * search fails, the tap helpers record a test failure and return, so the test body goes on.
 */
#include "Classes/UI/Unit/UnitFixture.h"

#include <functional>

#include "SsbaText.h"
#include "SsbaWriter.h"
#include "UI/Item.h"
#include "UI/ItemTableView.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/UnitItem.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/TextureCache.h"
#include "model/Accessory.h"
#include "model/Campaign.h"
#include "model/Collection.h"
#include "model/Deck.h"
#include "model/NaviComment.h"
#include "model/PartsTutorial.h"
#include "model/Player.h"
#include "model/QuestArea.h"
#include "model/QuestStage.h"
#include "model/Tutorial.h"
#include "model/UnitAbility.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "engine/base/String.h"
#include "engine/widgets/ControlButton.h"
#include "support/NodeSearch.h"

namespace unittest {

void UnitFixture::dropModels() {
    Player::dispose();
    User::exec(3);
    UserLevelMaster::exec(3);
    PartsTutorial::exec(3);
    Tutorial::exec(3);
    NaviComment::exec(3);
    UnitBox::exec(3);
    Deck::exec(3);
    Collection::exec(3);
    Accessory::exec(3);
    UnitMaster::exec(3);
    UnitAbility::exec(3);
    QuestStage::exec(3);
    VO_Model::QuestArea::exec(3);
    Campaign::exec(3);
}

// TeamInfo's reader is released through a static call, so it needs no open team page.
void UnitFixture::releaseReaders() {
    ScreenFixture::releaseReaders();
    N_UI::TeamInfo::deleteReader();
}

// The base stage comes first because the inserts need its database. Leader skill 1 and growth
// pattern 1 are the ids that kind() writes into each unit kind, so these rows must exist for its
// units to resolve them. The pattern starts at level 2.
void UnitFixture::SetUp() {
    ScreenFixture::SetUp();
    sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (1, 0, 20, 1);"
        "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'LS', 'LS effect');"
        "INSERT INTO m_unit_growth_level_pattern (pattern, level, exp) VALUES (1, 2, 100), (1, 3, 200), "
        "(1, 4, 250), (1, 5, 300), (1, 6, 500);");
    setUnitNum(100);
}

// The cost comes from the id: unitId % 10 + 5, so kind 12 costs 7 and kind 20 costs 5. The name is
// placed between single quotes as it stands and must not contain one.
void UnitFixture::kind(int unitId, const std::string& name, int rarity, int race, int type, int maxLevel) {
    const std::string id = std::to_string(unitId);
    sql("INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, hp_max, "
        "max_level, max_skill_level, growth_pattern_id, growth_type_id, atk_type, atk_spd, atk_delay, ability_1, "
        "ability_2, ability_3, skill_name, skill_description, leader_skill_id, rare_coin) VALUES (" +
        id + ", " + std::to_string(type) + ", '" + name + "', 'desc " + id + "', " + std::to_string(rarity) + ", " +
        std::to_string(race) + ", " + std::to_string(unitId % 10 + 5) + ", 100, 200, 300, 400, " +
        std::to_string(maxLevel) + ", 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', 'Skill effect', 1, 0);");
}

// Base attack and HP are the same for each unit, while the buffed values grow with the uid: unit
// 12 gets 112 and 212, unit 5 gets 105 and 205. A screen that shows or sorts by the buffed values
// can therefore tell the units apart.
void UnitFixture::unit(long long uid, int unitId, int level, int exp, bool using_) {
    sql("INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, unit_skill_level, atk, hp, buffed_atk, buffed_atk_spd, "
        "buffed_hp, favorite_flg, is_new, is_using, unit_nickname, friendship, accessory_uid) VALUES ('" +
        std::to_string(uid) + "', '" + std::to_string(unitId) + "', '" + std::to_string(level) + "', '" +
        std::to_string(exp) + "', '1', '100', '200', '" + std::to_string(100 + uid) + "', '1.5', '" +
        std::to_string(200 + uid) + "', '0', '0', '" + (using_ ? "1" : "0") + "', '', '0', '');");
}

// Writes six rows whatever the size of `slots`, each with leader position 1. decks(1, {{5}}) makes
// deck 1 active with unit 5 in its first slot and leaves decks 2 to 6 empty. Entries past the
// sixth deck or the fifth slot are ignored.
void UnitFixture::decks(int active, const std::vector<std::vector<long long>>& slots) {
    std::string statements;
    for (int d = 1; d <= 6; ++d) {
        std::vector<long long> s = d - 1 < static_cast<int>(slots.size()) ? slots[d - 1] : std::vector<long long>{};
        std::string values = "'" + std::to_string(d) + "', '" + (d == active ? "1" : "0") + "', '1'";
        // A uid of 0 and a missing entry both become an empty string, so {5, 0, 12} fills slots 1
        // and 3 and leaves a gap at 2.
        for (int k = 0; k < 5; ++k) values += ", '" + (k < static_cast<int>(s.size()) && s[k] ? std::to_string(s[k]) : "") + "'";
        statements += "INSERT INTO u_deck (deck_id, active, leader_pos, unit_uid_1, unit_uid_2, unit_uid_3, unit_uid_4, "
                      "unit_uid_5) VALUES (" + values + ");";
    }
    sql(statements);
}

// Deletes the old row first, so a test can call it again after SetUp. Money goes back to 1000 each
// time.
void UnitFixture::setUnitNum(int n) {
    sql("DELETE FROM u_user_info; INSERT INTO u_user_info (key, unit_num, money) VALUES (1, '" + std::to_string(n) +
        "', '1000');");
}

void UnitFixture::picture(const std::string& name, unsigned int w, unsigned int h) {
    testsupport::writeBlankPng(m_dir.path() + name, w, h);
}

// Writes three files per kind, for example unit_0012_01_03_walk.ssba for kind 12, all drawing the
// one body.png. The ASSERTs leave this helper alone, not the calling test.
void UnitFixture::animations(int unitId) {
    engine::FileUtils::createDirectory(m_dir.path() + "battle/sss");
    picture("battle/sss/body.png", 16, 16);
    for (const char* pattern : {"unit_%04d_01_03_walk", "unit_%04d_01_02_stay", "unit_%04d_01_01_attack"}) {
        char name[64];
        snprintf(name, sizeof name, pattern, unitId);
        ssba::Animation a;
        std::string why;
        ASSERT_TRUE(ssba::parseText("fps 30\nimage body.png\npart root -1 -1\npart body 0 0\nframe\n"
                                    "entry part=1 src=0,0,16,16 pos=0,0\nframe\nentry part=1 src=0,0,16,16 pos=1,0\n",
                                    a, &why))
            << why;
        engine::FileUtils::createDirectory(m_dir.path() + "battle/sss");
        ASSERT_TRUE(ssba::writeFile(a, m_dir.path() + "battle/sss/" + name + ".ssba"));
    }
}

// Depth first, the root included: a match deep under an early child wins over a later sibling.
// Children that are not nodes become null in the cast and are skipped by the first check.
engine::Node* UnitFixture::findTag(engine::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::Node* found = findTag(dynamic_cast<engine::Node*>(o), tag)) return found;
    return nullptr;
}

engine::Node* UnitFixture::findNamed(engine::Node* root, const std::string& name) {
    return testsupport::NodeSearch::member(root, name);
}

bool UnitFixture::logged(const std::string& part) const {
    for (const auto& l : logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

N_UI::Item* UnitFixture::reach(N_UI::ItemTableView* grid, const std::function<bool(N_UI::Item*)>& match) {
    const auto shown = [&]() -> N_UI::Item* {
        for (int i = 0; grid && i < grid->poolSize(); ++i) {
            N_UI::Item* cell = grid->getItem(i);
            // Pooled cells can be detached, hidden or without data. These checks come before
            // match, so the predicates may read the cell's data without testing it.
            if (cell && cell->getParent() && cell->isVisible() && cell->getItemData() && match(cell)) return cell;
        }
        return nullptr;
    };
    N_UI::Item* cell = shown();
    // The finger up brings later rows in, then down the earlier ones.
    for (int attempt = 0; grid && !cell && attempt < 36; ++attempt) {
        // Twelve drags go one way and up to 24 the other: the first twelve of those undo the way
        // out, the rest cover rows before the starting point.
        const float reach = grid->getViewRect().size.height * 0.4f;
        dragUp(grid, attempt < 12 ? reach : -reach);
        cell = shown();
    }
    // A matching cell may still lie partly outside the view, where a touch would miss it.
    if (cell && !scrollIntoView(cell)) return nullptr;
    return cell;
}

N_UI::Item* UnitFixture::cellOf(N_UI::ItemTableView* grid, long long uid) {
    const std::string want = std::to_string(uid);
    return reach(grid, [&](N_UI::Item* c) {
        engine::Dictionary* row = c->getItemData();
        return row->valueForKey("unit_uid") && row->valueForKey("unit_uid")->str() == want;
    });
}

N_UI::Item* UnitFixture::cellAt(N_UI::ItemTableView* grid, int row) {
    return reach(grid, [&](N_UI::Item* c) { return c->getTag() == row; });  // the pool tags each cell with its row
}

void UnitFixture::dragUp(N_UI::ItemTableView* grid, float dy) {
    const engine::Rect rect = grid->getViewRect();
    // The drag is centred on the view. With reach's 0.4 of the height, a 500-point view gives a
    // 200-point drag from 100 below the middle to 100 above it, so both ends stay inside.
    const engine::Point from(rect.getMidX(), rect.getMidY() - dy / 2);
    press(from);
    for (int i = 1; i <= 8; ++i) move(engine::Point(from.x, from.y + dy * i / 8));
    release(engine::Point(from.x, from.y + dy));
    // Lets the scroll settle before the pool is read again.
    frames(90);
}

void UnitFixture::tapCell(N_UI::ItemTableView* grid, long long uid) {
    N_UI::Item* cell = cellOf(grid, uid);
    if (!cell) {
        ADD_FAILURE() << "no cell of unit " << uid << " shows";
        return;
    }
    tap(cell);
}

void UnitFixture::tapRow(N_UI::ItemTableView* grid, int row) {
    N_UI::Item* cell = cellAt(grid, row);
    if (!cell) {
        ADD_FAILURE() << "no cell of row " << row << " shows";
        return;
    }
    tap(cell);
}

void UnitFixture::longPressRow(N_UI::ItemTableView* grid, int row) {
    N_UI::Item* cell = cellAt(grid, row);
    if (!cell) {
        ADD_FAILURE() << "no cell of row " << row << " shows";
        return;
    }
    // Taken once, so the release lands where the press did even if the cell moves during the hold.
    const engine::Point at = centre(cell);
    press(at);
    seconds(1.5f);
    release(at);
    seconds(0.1f);
}

void UnitFixture::tapBack(engine::Node* screen) { tapTitled(screen, "戻る"); }

void UnitFixture::tapNode(engine::Node* node, const char* what) {
    if (!node) {
        ADD_FAILURE() << "no " << what << " to tap";
        return;
    }
    tap(node);
}

}  // namespace unittest
