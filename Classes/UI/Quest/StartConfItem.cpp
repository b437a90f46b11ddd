/*
 * Fills one team page from a deck row and, when there is one, a helper row. The initialize method
 * creates the thumbnails that load later looks up by index, so it has to run first. From the deck,
 * load gathers copies of the unit rows, caps the helper's level, fills labels and thumbnails, and
 * keeps the results in m_units, m_helperUnit and m_team. The animation, the red layer check, the
 * long tap and the team button all work from that kept data, so they have little or nothing to act
 * on before a load.
 */
#include "UI/Quest/StartConfItem.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ItemView.h"
#include "UI/Reader.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/SpecialQuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/Deck.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"

using namespace engine;

namespace N_UI {

const char* const StartConfItem::kClassName[] = {"StartConfItem", "ItemView"};
const LoadFunc StartConfItem::kLoadFunc[] = {&loaderFunc<StartConfItemLoader>, &loaderFunc<ItemViewLoader>};
const LoaderInfo3 StartConfItem::kLoaderInfo = {2,     StartConfItem::kClassName, StartConfItem::kLoadFunc,
                                                &StartConfItem::getReader, false, false, false};
Reader* StartConfItem::sReader = nullptr;

namespace {

// A label that the layout did not bind is null and is skipped, so callers need no test of their
// own.
void setText(LabelProtocol* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
// The copy is shallow: the values are shared, but replacing an entry in the copy leaves the source
// row unchanged. A null source gives an empty dictionary.
Dictionary* copyOf(Dictionary* d) {
    Dictionary* out = Dictionary::create();
    if (d)
        for (const auto& e : *d) out->setObject(e.second, e.first);
    return out;
}

}  // namespace

// The reader is built on first use and shared by all pages. After deleteReader has reset the
// pointer, the next call builds a new one.
Reader* StartConfItem::getReader(const LoaderInfo3& info) {
    if (!sReader) sReader = new Reader(info);
    return sReader;
}

void StartConfItem::deleteReader() {
    delete sReader;
    sReader = nullptr;
}

StartConfItem* StartConfItem::create() { return createNode<StartConfItem>(); }

StartConfItem::~StartConfItem() {
    Object* members[] = {m_teamNo,      m_bgPict,          m_leaderSkill, m_skillEffect, m_noSkill,
                         m_friendSkill, m_friendSkillEffect, m_helperEnagy, m_friendLabel, m_itemView};
    for (Object* m : members) safeRelease(m);
    for (LabelTTF*& l : m_enagy) safeRelease(l);
    safeRelease(m_team);
    safeRelease(m_helperUnit);
    safeRelease(m_units);
}

bool StartConfItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The macro returns from the enclosing method. The comma operator makes true the result once bind
// has run.
#define PAGE_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    PAGE_BIND("teamNo", m_teamNo);
    PAGE_BIND("bgPict", m_bgPict);
    PAGE_BIND("leaderSkill", m_leaderSkill);
    PAGE_BIND("skillEffect", m_skillEffect);
    PAGE_BIND("noSkill", m_noSkill);
    PAGE_BIND("friendSkill", m_friendSkill);
    PAGE_BIND("friendSkillEffect", m_friendSkillEffect);
    PAGE_BIND("helperEnagy", m_helperEnagy);
    PAGE_BIND("friendLabel", m_friendLabel);
    PAGE_BIND("itemView", m_itemView);
#undef PAGE_BIND
    for (int i = 0; i < kUnits; ++i) {
        char key[16];
        // Layout names count from 1 and the array from 0, so "enagy1" goes to m_enagy[0].
        std::snprintf(key, sizeof key, "enagy%d", i + 1);
        if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(m_enagy[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    }
    return false;
}

SEL_CCControlHandler StartConfItem::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "teamPressed") == 0) return cccontrol_selector(StartConfItem::teamPressed);
    return nullptr;
}

// Null means either a name missing from this table or a member that is not bound yet.
Node* StartConfItem::member(const char* name) const {
    const std::pair<const char*, Node*> members[] = {
        {"teamNo", m_teamNo},           {"leaderSkill", m_leaderSkill}, {"skillEffect", m_skillEffect},
        {"noSkill", m_noSkill},         {"friendSkill", m_friendSkill}, {"friendSkillEffect", m_friendSkillEffect},
        {"helperEnagy", m_helperEnagy}, {"friendLabel", m_friendLabel}, {"enagy1", m_enagy[0]},
        {"enagy2", m_enagy[1]},         {"enagy3", m_enagy[2]},         {"enagy4", m_enagy[3]},
        {"enagy5", m_enagy[4]}};
    for (const auto& m : members)
        if (name && strcmp(name, m.first) == 0) return m.second;
    return nullptr;
}

void StartConfItem::initialize(int) {
    setIsActive(false);
    if (!m_itemView) return;
    m_itemView->setLongTapAction(callfuncI_selector(StartConfItem::itemLongTaped), this);
    // One thumbnail more than the deck has slots: index kUnits belongs to the helper.
    m_itemView->addItem(0, kUnits + 1, &UnitItem::kLoaderInfo3);
}

void StartConfItem::load(Dictionary* page, const LoaderInfo2*) {
    if (!page) return;
    setText(m_friendSkill, RowValue::text(page, "friendSkill"));
    setText(m_friendSkillEffect, RowValue::text(page, "friendSkillEffect"));

    Deck* decks = Deck::getInstance();
    Dictionary* deck = decks ? decks->getItem("deck_id", RowValue::text(page, "deck_num")) : nullptr;
    // The row is read until the end of load, so it is retained before the model instance is let
    // go. The release in the last step balances this.
    if (deck) deck->retain();
    Deck::destroyInstance();
    // Without a deck row the page keeps its earlier id, which also picks the number picture below.
    m_deckId = deck ? RowValue::intOf(deck, "deck_id") : m_deckId;
    setIsActive(deck && RowValue::intOf(deck, "active") == 1);
    const int leader = RowValue::intOf(deck, "leader_pos");
    char frame[40];
    // Deck 3 gives "03_icn_teamnumber_03.png".
    std::snprintf(frame, sizeof frame, "03_icn_teamnumber_%02d.png", m_deckId);
    // Only the rectangle changes, so the frame must lie on the texture that the sprite already
    // uses.
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        if (m_teamNo) m_teamNo->setTextureRect(f->getRect());

    Array* units = Array::create();
    int levelSum = 0;
    int unitCount = 0;
    ::UnitBox* box = ::UnitBox::getInstance();
    for (int i = 1; i <= kUnits; ++i) {
        const std::string key = "unit_uid_" + std::to_string(i);
        const std::string uid = RowValue::text(deck, key);
        // A slot whose unit the box lacks counts as empty.
        Dictionary* row = RowValue::int64Of(deck, key) != 0 && box ? box->getUnitItem(uid, true) : nullptr;
        if (row) {
            // Work on a copy, because the flags set to "0" below must not reach the row held by
            // the unit box.
            row = copyOf(row);
            levelSum += RowValue::intOf(row, "level");
            ++unitCount;
            for (const char* key : {"is_new", "is_using", "favorite_flg"}) row->setObject(String::create("0"), key);
            setText(m_enagy[i - 1], RowValue::text(row, "cost"));
            units->addObject(row);
            // Both i and leader_pos count from 1.
            if (i == leader) {
                setText(m_leaderSkill, RowValue::text(row, "leader_skill_name"));
                setText(m_skillEffect, RowValue::text(row, "leader_skill_effect"));
            }
        } else {
            // An empty dictionary holds the place, so that array index and deck slot stay in step.
            // With units only in slots 1 and 3, entries 0 and 2 are filled and entry 1 is empty.
            units->addObject(Dictionary::create());
        }
        // Every deck slot loses its leader mark here; the one for the current leader is shown
        // again further down.
        if (auto* thumb = dynamic_cast<UnitItem*>(m_itemView ? m_itemView->getItem(i - 1) : nullptr))
            thumb->setVisible(UnitItem::kLeader, false);
    }
    ::UnitBox::destroyInstance();
    assignRetained(m_units, units);
    // Called before the helper is appended, so the condition sees the deck's own slots only.
    SpecialQuestController::checkLimitCondition(units, RowValue::text(page, "stage_id"));

    auto* helper = dynamic_cast<Dictionary*>(page->objectForKey("helper_unit"));
    if (helper) {
        // The cap below changes this copy, and the page's helper row keeps its real level.
        Dictionary* copy = copyOf(helper);
        // No cap without deck units: there is no average to cap at.
        if (unitCount > 0) {
            // Integer division over filled slots only. Levels 50, 40 and 31 give 121 / 3 = 40, so
            // a level 60 helper is shown at 40 with the red label flag, while one at 40 stays as
            // it is.
            const int average = levelSum / unitCount;
            if (RowValue::intOf(page, "helper_unit_lv") > average) {
                copy->setObject(String::create(std::to_string(average)), "level");
                copy->setObject(String::create("1"), "level_label_red");
            }
        }
        // The long tap reads this row, so the detail view gets the capped level too.
        assignRetained(m_helperUnit, copy);
        units->addObject(copy);
        setText(m_helperEnagy, RowValue::text(copy, "cost"));
        // For a helper who is not a friend, the friend skill gives way to the "no skill" node and
        // the label turns green.
        if (RowValue::intOf(page, "is_friend") != 1) {
            show(m_noSkill, true);
            show(m_friendSkill, false);
            show(m_friendSkillEffect, false);
            setText(m_friendLabel, "冒険者");
            if (m_friendLabel) m_friendLabel->setColor(Color3B(0, 255, 0));
        }
    } else {
        show(m_friendLabel, false);
    }
    // The array has exactly kUnits deck entries, filled or empty, so a helper appended to it lands
    // on thumbnail kUnits.
    for (unsigned int k = 0; k < units->count(); ++k) {
        auto* thumb = dynamic_cast<UnitItem*>(m_itemView ? m_itemView->getItem(static_cast<int>(k)) : nullptr);
        auto* entry = dynamic_cast<Dictionary*>(units->objectAtIndex(k));
        if (!thumb) continue;
        // An empty entry marks a slot without a unit, and its thumbnail is cleared.
        if (entry && entry->count() > 0) thumb->load(entry, nullptr);
        else thumb->clear();
    }
    Dictionary* team = Dictionary::create();
    team->setObject(units, "stage");
    assignRetained(m_team, team);
    // The range check keeps a missing or odd leader_pos from picking a wrong thumbnail. Position 1
    // is thumbnail 0.
    if (leader >= 1 && leader <= kUnits)
        if (auto* thumb = dynamic_cast<UnitItem*>(m_itemView ? m_itemView->getItem(leader - 1) : nullptr))
            thumb->setVisible(UnitItem::kLeader, true);
    // The helper was in the array only for the thumbnail loop. Taking it out leaves the deck slots
    // alone for the team screen and for startAnimation, which counts the helper separately.
    if (units->count() > static_cast<unsigned int>(kUnits)) units->removeLastObject();
    // Despite the key's name this is leader_pos unchanged, so it counts from 1.
    team->setObject(String::create(RowValue::text(deck, "leader_pos")), "leaderIndex");
    if (deck) deck->release();
}

// Empty slots count as well, since m_units has an entry for each. The helper adds one more, at the
// index right after them.
void StartConfItem::startAnimation() {
    int n = m_units ? static_cast<int>(m_units->count()) : 0;
    if (m_helperUnit && m_helperUnit->count() > 0) ++n;
    for (int i = 0; i < n && m_itemView; ++i)
        if (Item* thumb = m_itemView->getItem(i)) thumb->startAnimation();
}

// Looks only at the thumbnails of the deck slots, not at the helper's. Before a load there is no
// team and the answer is false.
bool StartConfItem::isExistRedLayer() const {
    auto* stage = m_team ? dynamic_cast<Array*>(m_team->objectForKey("stage")) : nullptr;
    const int n = stage ? static_cast<int>(stage->count()) : 0;
    for (int i = 0; i < n && m_itemView; ++i)
        if (Item* thumb = m_itemView->getItem(i))
            if (thumb->getChildByTag(kRedLayerTag)) return true;
    return false;
}

void StartConfItem::itemLongTaped(int index) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    UnitDetail* detail = nullptr;
    // The helper's details are passed field by field from the kept row, while a unit of the
    // player's own is passed by its uid alone.
    if (index == kUnits) {
        if (!m_helperUnit || m_helperUnit->count() == 0) return;
        detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
        if (!detail) return;
        Array* abilities = Array::create();
        for (const char* key : {"ability_1", "ability_2", "ability_3"})
            abilities->addObject(String::create(RowValue::text(m_helperUnit, key)));
        detail->load(String::create(RowValue::text(m_helperUnit, "unit_id")), UnitDetail::kOthers, nullptr,
                     String::create(RowValue::text(m_helperUnit, "level")), abilities,
                     String::create(RowValue::text(m_helperUnit, "unit_nickname")),
                     RowValue::intOf(m_helperUnit, "friendship"), RowValue::intOf(m_helperUnit, "unit_skill_level"),
                     RowValue::text(m_helperUnit, "accessory_id"));
    } else {
        auto* entry = m_units && index >= 0 && index < static_cast<int>(m_units->count())
                          ? dynamic_cast<Dictionary*>(m_units->objectAtIndex(index))
                          : nullptr;
        // A long tap on an empty slot opens nothing.
        if (!entry || entry->count() == 0) return;
        detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
        if (!detail) return;
        detail->load(nullptr, UnitDetail::kMine, String::create(RowValue::text(entry, "unit_uid")), nullptr, nullptr,
                     nullptr, 0, 0, "0");
    }
    host->pushLayer(detail, true, false);
}

void StartConfItem::teamPressed(Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    DataLayer* team = loadCCB2(Team::kLoaderInfo);
    if (!host || !team) return;
    // Deck ids count from 1 and the team screen is given an index from 0, so deck 1 becomes 0. The
    // kept team data follows in load.
    team->initialize(m_deckId - 1);
    team->load(m_team, nullptr);
    host->pushLayer(team, true, true);
}

}  // namespace N_UI
