/*
 * Turns a deck row into display data, shows it on a panel of five unit slots and sorts touches
 * into tap, hold and drag. makeDeckUnitData builds the dictionary that load spreads over the
 * slots; load keeps it, and changeLeader writes the new leader back into it, so the organisation
 * screen opened from the panel gets the current leader. A touch is tracked through m_touched: a
 * finger landing on a slot sets it, and a drag, a cancel, a completed hold or the release puts it
 * back to -1, so at most one action follows.
 */
#include "UI/Unit/Team/TeamInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/Reader.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Team/TeamOrg2.h"
#include "UI/Unit/Team/TeamUnit.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelProtocol.h"
#include "model/UnitBox.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Team/UI_TeamInfo";

// Gives an empty string for a null row or a missing key, which atoi and strtoll then read as 0.
std::string textOf(Dictionary* row, const std::string& key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

// Deck rows count their slots from 1, while m_units, m_uids and leaderIndex count from 0.
std::string slotKey(int n) { return "unit_uid_" + std::to_string(n); }

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

Dictionary* makeDeckUnitData(Dictionary* deck, ::UnitBox* box) {
    Dictionary* shown = Dictionary::create();
    Array* stage = Array::create();
    for (int n = 1; n <= 5; ++n) {
        const std::string uid = textOf(deck, slotKey(n));
        Dictionary* row = nullptr;
        // The uid reaches the model as a bound value only.
        if (!uid.empty() && box) row = box->getUnitItem(uid, true);
        // The empty dictionary keeps the list at five entries, so a unit's position in it is its
        // slot index.
        stage->addObject(row ? row : Dictionary::create());
    }
    // An unusable leader_pos falls back to the first filled slot: with leader_pos 3, slot 3 empty
    // and units in slots 2 and 4, leader becomes 2 and leaderIndex "1". With no unit in the deck
    // the loop changes nothing, so a missing leader_pos ends as "-1", for which slot() returns
    // null.
    int leader = std::atoi(textOf(deck, "leader_pos").c_str());
    if (leader < 1 || leader > 5 || textOf(deck, slotKey(leader)).empty()) {
        for (int n = 1; n <= 5; ++n)
            if (!textOf(deck, slotKey(n)).empty()) {
                leader = n;
                break;
            }
    }
    shown->setObject(stage, "stage");
    shown->setObject(String::create(std::to_string(leader - 1)), "leaderIndex");
    if (deck && deck->objectForKey("deck_id")) shown->setObject(deck->objectForKey("deck_id"), "teamId");
    return shown;
}

bool isActiveDeck(Dictionary* deck) { return std::atoi(textOf(deck, "active").c_str()) != 0; }

// Names and loader functions pair up by index, and the 2 in kLoaderInfo is their count, so a
// further class needs an entry in both tables and a higher count.
const char* const TeamInfo::kClassName[] = {"TeamInfo", "TeamUnit"};
const LoadFunc TeamInfo::kLoadFunc[] = {&loaderFunc<TeamInfoLoader>, &loaderFunc<TeamUnitLoader>};
const LoaderInfo TeamInfo::kLoaderInfo = {2, TeamInfo::kClassName, TeamInfo::kLoadFunc, true, true};
Reader* TeamInfo::sReader = nullptr;

// The info of the first call decides how the reader is built; later calls get the same reader
// whatever they pass, until deleteReader has run.
Reader* TeamInfo::getReader(const LoaderInfo& info) {
    if (!sReader) sReader = new Reader(info);
    return sReader;
}

void TeamInfo::deleteReader() {
    delete sReader;
    sReader = nullptr;
}

void TeamInfo::loadPanels(TeamInfo** panels, int count) {
    Reader* reader = getReader(kLoaderInfo);
    for (int i = 0; i < count; ++i) {
        panels[i] = dynamic_cast<TeamInfo*>(reader->read());
        if (panels[i]) panels[i]->retain();
    }
}

TeamInfo* TeamInfo::create() { return createNode<TeamInfo>(); }

bool TeamInfo::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(false);
    return true;
}

TeamInfo::~TeamInfo() {
    // Stops a pending hold timer, so that it cannot fire for a panel that is going away.
    unschedule(schedule_selector(TeamInfo::longTapTime));
    safeRelease(m_data);
    safeRelease(m_energyMin);
    safeRelease(m_energyMax);
    safeRelease(m_teamNo);
    safeRelease(m_skillName);
    safeRelease(m_skillExp);
    for (TeamUnit*& u : m_units) safeRelease(u);
}

bool TeamInfo::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "energyMin") == 0) return LayoutMemberBinding::bind(m_energyMin, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "energyMax") == 0) return LayoutMemberBinding::bind(m_energyMax, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "teamNo") == 0) return LayoutMemberBinding::bind(m_teamNo, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "skillName") == 0) return LayoutMemberBinding::bind(m_skillName, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "skillExp") == 0) return LayoutMemberBinding::bind(m_skillExp, node, kSource, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < kSlots; ++i) {
        const std::string member = "unit" + std::to_string(i);
        if (member == name) return LayoutMemberBinding::bind(m_units[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

// The panel never calls this pair itself; ccTouchesEnded hands it on to the organisation screen.
// The target is not retained here, so it has to outlive its use.
void TeamInfo::setDeckUpdateFunc(Object* target, SEL_CallFuncO member) {
    m_updateTarget = target;
    m_updateMember = member;
}

void TeamInfo::setLongTapFunc(Object* target, SEL_CallFuncLL member) {
    m_longTapTarget = target;
    m_longTapMember = member;
}

void TeamInfo::load(Dictionary* data, const LoaderInfo2*) {
    if (!data) return;
    assignRetained(m_data, data);
    auto* stage = dynamic_cast<Array*>(data->objectForKey("stage"));
    for (int i = 0; i < kSlots; ++i) {
        auto* row = stage && i < static_cast<int>(stage->count()) ? dynamic_cast<Dictionary*>(stage->objectAtIndex(i)) : nullptr;
        TeamUnit* unit = m_units[i];
        // An empty or missing row sets the uid to 0, the value that later rules out a hold and a
        // change of leader on that slot.
        if (row && row->count() > 0) {
            if (unit) {
                unit->load(row, nullptr);
                unit->setVisible(true);
                // Takes off a mark left by an earlier deck; the leader's slot gets its mark after
                // the loop.
                unit->showLeader(false);
            }
            m_uids[i] = std::strtoll(textOf(row, "unit_uid").c_str(), nullptr, 10);
        } else {
            if (unit) unit->clearUnit();
            m_uids[i] = 0;
        }
    }
    m_leader = std::atoi(textOf(data, "leaderIndex").c_str());
    if (TeamUnit* unit = slot(m_leader)) unit->showLeader(true);
    if (m_teamNo) {
        char name[48];
        // A teamId of "3" gives 03_icn_teamnumber_03.png. If the cache has no such frame, the
        // picture stays as it was.
        snprintf(name, sizeof name, "03_icn_teamnumber_%02d.png", std::atoi(textOf(data, "teamId").c_str()));
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name)) m_teamNo->setDisplayFrame(frame);
    }
    updateLeaderSkill();
}

void TeamInfo::updateLeaderSkill() {
    auto* stage = m_data ? dynamic_cast<Array*>(m_data->objectForKey("stage")) : nullptr;
    // With an index outside the list or an empty slot both texts come out empty, so the labels do
    // not keep the previous leader's skill.
    Dictionary* leader = stage && m_leader >= 0 && m_leader < static_cast<int>(stage->count())
                             ? dynamic_cast<Dictionary*>(stage->objectAtIndex(m_leader))
                             : nullptr;
    Director* director = Director::getInstance();
    // The factor belongs to the shared director, so it is 2 only while the two labels take their
    // text and is then put back.
    const float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2);
    setLabel(m_skillName, textOf(leader, "leader_skill_name"));
    setLabel(m_skillExp, textOf(leader, "leader_skill_effect"));
    director->setContentScaleFactor(previous);
}

void TeamInfo::changeLeader(int slotIndex) {
    // The old mark has to go before m_leader is overwritten, since m_leader is what finds the old
    // slot.
    if (TeamUnit* old = slot(m_leader)) old->showLeader(false);
    m_leader = slotIndex;
    if (TeamUnit* unit = slot(m_leader)) unit->showLeader(true);
    if (m_data) m_data->setObject(String::create(std::to_string(m_leader)), "leaderIndex");
    updateLeaderSkill();
}

void TeamInfo::setVisibleAllUnit(bool on) {
    for (TeamUnit* u : m_units)
        if (u) u->setVisibleSSPlayer(on);
}

// Tests in each unit's own coordinates, so moved or scaled slots still match. Points exactly on an
// edge do not count, and the lowest index wins where slots overlap.
int TeamInfo::slotAt(const Point& world) const {
    for (int i = 0; i < kSlots; ++i) {
        TeamUnit* u = m_units[i];
        if (!u) continue;
        Point p = u->convertToNodeSpace(world);
        const Size& s = u->getContentSize();
        if (p.x > 0 && p.y > 0 && p.x < s.width && p.y < s.height) return i;
    }
    return -1;
}

void TeamInfo::ccTouchesBegan(Set* touches, Event* event) {
    Layer::ccTouchesBegan(touches, event);
    auto* touch = touches ? dynamic_cast<Touch*>(touches->anyObject()) : nullptr;
    if (!touch) return;
    m_touchStart = touch->getLocation();
    const int found = slotAt(m_touchStart);
    if (found < 0) return;
    SoundManager::getInstance()->playSe(2);
    m_touched = found;
    // Only a filled slot outside leader mode starts the hold timer; an empty slot can still be
    // tapped.
    if (!m_leaderMode && m_uids[found] != 0) scheduleOnce(schedule_selector(TeamInfo::longTapTime), kLongTapSeconds);
}

void TeamInfo::ccTouchesMoved(Set* touches, Event*) {
    auto* touch = touches ? dynamic_cast<Touch*>(touches->anyObject()) : nullptr;
    if (!touch || m_touched < 0) return;
    Point p = touch->getLocation();
    // From a start at x 100, a move to 110 still counts as a tap, while 111 drops both the tap and
    // the hold.
    if (std::abs(p.x - m_touchStart.x) > kMoveLimit || std::abs(p.y - m_touchStart.y) > kMoveLimit) {
        unschedule(schedule_selector(TeamInfo::longTapTime));
        m_touched = -1;
    }
}

void TeamInfo::ccTouchesEnded(Set*, Event*) {
    if (m_touched < 0) return;
    const int touched = m_touched;
    m_touched = -1;
    if (m_leaderMode) {
        if (m_uids[touched] != 0) changeLeader(touched);
        return;
    }
    unschedule(schedule_selector(TeamInfo::longTapTime));
    BaseScene* host = BaseScene::get();
    if (!host) return;
    host->setScaleFactor(2);
    auto* org = dynamic_cast<TeamOrg2*>(loadCCB2(TeamOrg2::kLoaderInfo));
    if (!org) return;
    org->initialize(m_teamNumber);
    org->setDeckUpdateFunc(m_updateTarget, m_updateMember);
    org->load(m_data, nullptr);
    host->pushLayer(org, true, true);
}

void TeamInfo::ccTouchesCancelled(Set*, Event*) {
    if (!m_leaderMode) unschedule(schedule_selector(TeamInfo::longTapTime));
    m_touched = -1;
}

void TeamInfo::longTapTime(float) {
    const int touched = m_touched;
    // Clearing m_touched makes the release that follows return at once, so a hold does not open
    // the organisation screen as well.
    m_touched = -1;
    if (touched < 0) return;
    if (m_longTapTarget && m_longTapMember) (m_longTapTarget->*m_longTapMember)(m_uids[touched]);
}

}  // namespace N_UI
