/*
 * Builds two looping motion players for a unit and alternates them under one anchor node. load
 * creates the players in a stopped state, onEnter hooks up the end callback and starts the current
 * one, and animFinished swaps to the other each time. onExit undoes what onEnter did, and m_motion
 * keeps its value across that, so a page that enters again resumes with the same motion.
 */
#include "UI/Gacha/GachaCharInfo.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "lib/SSBaLoader.h"
#include "lib/SSPlayer.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const GachaCharInfo::kClassName[] = {"GachaCharInfo"};
const LoadFunc GachaCharInfo::kLoadFunc[] = {&loaderFunc<GachaCharInfoLoader>};
const LoaderInfo2 GachaCharInfo::kLoaderInfo = {1, GachaCharInfo::kClassName, GachaCharInfo::kLoadFunc};
const char* const GachaCharInfo::kMotionName[2] = {"03_walk", "02_stay"};

GachaCharInfo* GachaCharInfo::create() { return createNode<GachaCharInfo>(); }

GachaCharInfo::~GachaCharInfo() {
    for (SSPlayer*& p : m_players) engine::safeRelease(p);
    engine::safeRelease(m_img);
    engine::safeRelease(m_motionShadow);
    engine::safeRelease(m_motionPos);
}

bool GachaCharInfo::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    // The comma expression returns true for a matching name whatever the binding does; false is
    // left for names this class does not know.
    if (std::strcmp(name, "img") == 0)
        return LayoutMemberBinding::bind(m_img, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "motionShadow") == 0)
        return LayoutMemberBinding::bind(m_motionShadow, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "motionPos") == 0)
        return LayoutMemberBinding::bind(m_motionPos, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void GachaCharInfo::load(engine::Dictionary* row, const LoaderInfo2*) {
    m_unitId = row ? RowValue::intOf(row, "unit_id") : 0;
    const std::string image = row ? RowValue::text(row, "image_name") : std::string();
    if (m_img && !image.empty())
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image.c_str())) {
            m_img->setTexture(texture);
            m_img->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
        }
    if (m_motionPos) m_motionPos->setVisible(true);
    if (m_motionShadow) m_motionShadow->setVisible(m_unitId != 0);
    // A unit id of 0 means a page with a picture only. Once either player exists, a later load
    // updates the picture and shadow but leaves the players as they are.
    if (m_unitId == 0 || m_players[0] || m_players[1]) return;
    for (int i = 0; i < 2; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, kAnimFileName, m_unitId);
        // Unit 12 gives "unit_0012_01_" and, with the motion name added, "unit_0012_01_03_walk"
        // for index 0.
        m_players[i] = SSBaLoader::getInstance()->getSSPlayerInstance(std::string(name) + kMotionName[i]);
        if (!m_players[i]) continue;
        // The page holds its own reference because only one player at a time is a child of
        // m_motionPos; without it, the swap in animFinished would drop the detached one. The
        // destructor gives the reference back.
        m_players[i]->retain();
        m_players[i]->setLoop(2);
        m_players[i]->setScale(0.4f);
        // Stopped here so that no frames advance before the page is on stage; onEnter schedules
        // only the current player.
        m_players[i]->unscheduleUpdate();
    }
    if (m_players[m_motion] && m_motionPos) m_motionPos->addChild(m_players[m_motion]);
}

void GachaCharInfo::onEnter() {
    engine::Layer::onEnter();
    if (!m_players[0] && !m_players[1]) return;
    for (SSPlayer* p : m_players)
        if (p) p->setPlayEndCallback(this, static_cast<SSPlayer::SEL_PlayEnd>(&GachaCharInfo::animFinished));
    if (SSPlayer* current = m_players[m_motion]) current->scheduleUpdate();
}

void GachaCharInfo::onExit() {
    if (SSPlayer* current = m_players[m_motion]) current->unscheduleUpdate();
    // The callbacks are cleared on both players so that neither can call into a page that has left
    // the stage. onEnter sets them again.
    for (SSPlayer* p : m_players)
        if (p) p->setPlayEndCallback(nullptr, nullptr);
    engine::Layer::onExit();
}

void GachaCharInfo::animFinished(SSPlayer*) {
    if (SSPlayer* current = m_players[m_motion]) {
        current->unscheduleUpdate();
        // Cleanup is false since the player is only parked and will be attached again on its next
        // turn.
        if (current->getParent()) current->removeFromParentAndCleanup(false);
    }
    m_motion = (m_motion + 1) % 2;
    SSPlayer* next = m_players[m_motion];
    if (!next) return;
    // The player may have finished an earlier turn, so its frame and loop count go back to the
    // start before it runs again.
    next->setFrameNo(0);
    next->clearLoopCount();
    next->scheduleUpdate();
    if (m_motionPos) m_motionPos->addChild(next);
}

// Hides the motion only; the shadow keeps its state, and the next load makes the motion visible
// again.
void GachaCharInfo::setCharVisible(bool visible) {
    if (m_motionPos) m_motionPos->setVisible(visible);
}

}  // namespace N_UI
