/*
 * Presents one unit row on nodes that a layout supplies. onAssignCCBMemberVariable() has to bind
 * those nodes before load() can show anything in them; load() then fills texts, frames and colours
 * and attaches an animation player, and clearUnit() takes the unit away again. No separate flag
 * records that a unit is present: isExist() reads the visibility of m_info, which load() and
 * clearUnit() switch.
 */
#include "UI/Unit/Team/TeamUnit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "lib/SSBaLoader.h"
#include "lib/SSPlayer.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Team/UI_TeamUnit";

// A missing row or key yields an empty text, which atoi() in load() turns into 0.
std::string textOf(Dictionary* row, const char* key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

void setFrame(Sprite* sprite, const char* pattern, int n) {
    if (!sprite) return;
    char name[64];
    snprintf(name, sizeof name, pattern, n);
    // A name missing from the frame cache leaves the sprite with its previous picture.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name)) sprite->setDisplayFrame(frame);
}

}  // namespace

TeamUnit* TeamUnit::create() { return createNode<TeamUnit>(); }

TeamUnit::~TeamUnit() {
    safeRelease(m_player);
    safeRelease(m_rest);
    safeRelease(m_unitPos);
    safeRelease(m_info);
    safeRelease(m_leader);
    safeRelease(m_typeIcon);
    safeRelease(m_level);
    safeRelease(m_lvLabel);
    safeRelease(m_energy);
    safeRelease(m_hp);
    safeRelease(m_attack);
}

bool TeamUnit::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// Returns from the enclosing function at the first matching name.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_rest, "rest");
    VOSK_BIND(m_unitPos, "unitPos");
    VOSK_BIND(m_info, "info");
    VOSK_BIND(m_leader, "leader");
    VOSK_BIND(m_typeIcon, "typeIcon");
    VOSK_BIND(m_level, "level");
    VOSK_BIND(m_lvLabel, "lvLabel");
    VOSK_BIND(m_energy, "energy");
    VOSK_BIND(m_hp, "hp");
    VOSK_BIND(m_attack, "attack");
#undef VOSK_BIND
    return false;
}

void TeamUnit::onEnter() {
    if (m_player) m_player->scheduleUpdate();
    Node::onEnter();
}

void TeamUnit::onExit() {
    Node::onExit();
    if (m_player) m_player->unscheduleUpdate();
}

void TeamUnit::load(Dictionary* row, const LoaderInfo2*) {
    // Removes the former player first, so loading a slot twice does not stack two animations.
    clearUnit();
    const int maxLevel = std::atoi(textOf(row, "max_level").c_str());
    const int unitId = std::atoi(textOf(row, "unit_id").c_str());
    const std::string level = textOf(row, "level");
    setPropertyFrame(std::atoi(textOf(row, "race_id").c_str()));
    setTypeIcon(std::atoi(textOf(row, "unit_type").c_str()));
    if (m_energy) m_energy->setString(textOf(row, "cost").c_str());
    if (m_hp) m_hp->setString(textOf(row, "buffed_hp").c_str());
    if (m_attack) m_attack->setString(textOf(row, "buffed_atk").c_str());
    // Level 70 of 70 shows MAX in yellow, 69 of 70 shows 69 in white.
    const bool atMax = std::atoi(level.c_str()) == maxLevel;
    const Color3B color = atMax ? Color3B(255, 255, 0) : Color3B(255, 255, 255);
    if (m_level) {
        m_level->setString(atMax ? "MAX" : level.c_str());
        m_level->setColor(color);
    }
    if (m_lvLabel) m_lvLabel->setColor(color);
    if (m_info) m_info->setVisible(true);
    char name[64];
    // Unit id 7 gives "unit_0007_01_02_stay".
    snprintf(name, sizeof name, kAnimFileName, unitId);
    m_player = SSBaLoader::getInstance()->getSSPlayerInstance(name);
    if (m_player) {
        // The slot keeps its own reference, because clearUnit() still uses the player after
        // m_unitPos has dropped its children.
        m_player->retain();
        m_player->unscheduleUpdate();
        m_player->setScale(kAnimScale);
        if (m_unitPos) m_unitPos->addChild(m_player);
    }
}

// Label texts and the leader mark are left as they are; only the frame and the animation go.
void TeamUnit::clearUnit() {
    if (m_info) m_info->setVisible(false);
    if (m_unitPos) m_unitPos->removeAllChildren();
    if (m_player) {
        m_player->unscheduleUpdate();
        safeRelease(m_player);
    }
}

bool TeamUnit::isExist() const { return m_info && m_info->isVisible(); }

void TeamUnit::showLeader(bool on) {
    if (m_leader) m_leader->setVisible(on);
}

// Changes the picture of m_info but not its visibility, so isExist() is unaffected.
void TeamUnit::setPropertyFrame(int attribute) { setFrame(m_info, "03_frm_unit_status_%02d.png", attribute); }

// Type 0 is drawn with the frame of type 1, "00_frm_thumb_type_01.png".
void TeamUnit::setTypeIcon(int type) { setFrame(m_typeIcon, "00_frm_thumb_type_%02d.png", type == 0 ? 1 : type); }

// Hides the player through its parent node; its update schedule and isExist() do not change.
void TeamUnit::setVisibleSSPlayer(bool on) {
    if (m_unitPos) m_unitPos->setVisible(on);
}

}  // namespace N_UI
