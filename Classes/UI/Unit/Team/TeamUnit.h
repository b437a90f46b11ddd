#pragma once
// One unit slot of a team panel: level, energy, hit points and attack of the unit, its attribute
// frame (whose visibility says whether the slot holds a unit), type icon, leader mark and standing
// animation, which runs only while the slot is on the stage.
#include "UI/DataObject.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Node.h"

class SSPlayer;

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine

namespace N_UI {

class TeamUnit : public engine::Node, public DataObject, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kAnimFileName = "unit_%04d_01_02_stay";
    static constexpr const char* kAnimPathName = "battle/sss/";
    static constexpr float kAnimScale = 0.4f;

    static TeamUnit* create();
    ~TeamUnit() override;
    void onEnter() override;
    void onExit() override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void clearUnit();
    bool isExist() const;
    void showLeader(bool on);
    void setPropertyFrame(int attribute);
    void setTypeIcon(int type);
    void setVisibleSSPlayer(bool on);

    engine::Node* unitPos() const { return m_unitPos; }
    engine::Sprite* info() const { return m_info; }
    engine::Node* leader() const { return m_leader; }
    engine::Sprite* typeIcon() const { return m_typeIcon; }
    engine::LabelBMFont* levelLabel() const { return m_level; }
    engine::LabelBMFont* lvLabel() const { return m_lvLabel; }
    engine::LabelBMFont* energyLabel() const { return m_energy; }
    engine::LabelBMFont* hpLabel() const { return m_hp; }
    engine::LabelBMFont* attackLabel() const { return m_attack; }
    SSPlayer* player() const { return m_player; }

public:
    TeamUnit() = default;

private:
    engine::Node* m_rest = nullptr;
    engine::Node* m_unitPos = nullptr;
    engine::Sprite* m_info = nullptr;
    engine::Node* m_leader = nullptr;
    engine::Sprite* m_typeIcon = nullptr;
    engine::LabelBMFont* m_level = nullptr;
    engine::LabelBMFont* m_lvLabel = nullptr;
    engine::LabelBMFont* m_energy = nullptr;
    engine::LabelBMFont* m_hp = nullptr;
    engine::LabelBMFont* m_attack = nullptr;
    SSPlayer* m_player = nullptr;
};

class TeamUnitLoader : public LayerLoaderOf<TeamUnitLoader, TeamUnit, engine::LayoutNodeLoader> {};

}  // namespace N_UI
