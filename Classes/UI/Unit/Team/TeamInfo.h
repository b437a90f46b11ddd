#pragma once
// One page of the team pages: the deck's number picture, the leader's skill and five unit slots.
// A tap on a slot opens the organisation screen of the deck (also on an empty slot), holding a
// filled slot 0.5 s reports its unit, and in leader mode a tap on a filled slot makes it leader.
// Also the deck display dictionary built from a deck row.
#include "UI/DataObject.h"
#include "UI/Layer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class UnitBox;

namespace engine {
class Dictionary;
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class Reader;
class TeamUnit;

// {"stage": five unit rows (empty dictionaries for empty slots and units the box lacks),
//  "leaderIndex": the leader's slot 0-4 (the first filled slot when "leader_pos" names an empty
//  one), "teamId": the row's "deck_id"}; autoreleased.
engine::Dictionary* makeDeckUnitData(engine::Dictionary* deck, ::UnitBox* box);
bool isActiveDeck(engine::Dictionary* deck);

class TeamInfo : public Layer, public DataObject, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kSlots = 5;
    static constexpr float kLongTapSeconds = 0.5f;
    static constexpr float kMoveLimit = 10.0f;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static Reader* sReader;
    static Reader* getReader(const LoaderInfo& info);
    static void deleteReader();
    // count panels read with the shared reader into panels, each retained for the caller (null
    // where one cannot be read).
    static void loadPanels(TeamInfo** panels, int count);

    static TeamInfo* create();
    ~TeamInfo() override;
    bool init() override;

    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;
    void initialize(int teamNumber) override { m_teamNumber = teamNumber; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void setDeckUpdateFunc(engine::Object* target, engine::SEL_CallFuncO member);
    void setLongTapFunc(engine::Object* target, engine::SEL_CallFuncLL member);
    void changeLeader(int slot);
    void updateLeaderSkill();
    void setLeaderMode(bool on) { m_leaderMode = on; }
    bool isLeaderMode() const { return m_leaderMode; }
    int leaderNo() const { return m_leader; }
    void setVisibleAllUnit(bool on);
    void longTapTime(float dt);

    engine::Dictionary* getData() const { return m_data; }
    int getTeamNumber() const { return m_teamNumber; }
    long long unitUid(int slot) const { return slot >= 0 && slot < kSlots ? m_uids[slot] : 0; }
    TeamUnit* slot(int i) const { return i >= 0 && i < kSlots ? m_units[i] : nullptr; }
    engine::Sprite* teamNo() const { return m_teamNo; }
    engine::Node* skillName() const { return m_skillName; }
    engine::Node* skillExp() const { return m_skillExp; }

public:
    TeamInfo() = default;

private:
    int slotAt(const engine::Point& world) const;

    engine::Dictionary* m_data = nullptr;
    long long m_uids[kSlots] = {};
    int m_teamNumber = 0;
    int m_leader = 0;
    bool m_leaderMode = false;
    engine::Point m_touchStart;
    int m_touched = -1;
    engine::Object* m_updateTarget = nullptr;
    engine::SEL_CallFuncO m_updateMember = nullptr;
    engine::Object* m_longTapTarget = nullptr;
    engine::SEL_CallFuncLL m_longTapMember = nullptr;

    engine::Node* m_energyMin = nullptr;
    engine::Node* m_energyMax = nullptr;
    engine::Sprite* m_teamNo = nullptr;
    engine::Node* m_skillName = nullptr;
    engine::Node* m_skillExp = nullptr;
    TeamUnit* m_units[kSlots] = {};
};

class TeamInfoLoader : public LayerLoaderOf<TeamInfoLoader, TeamInfo> {};

}  // namespace N_UI
