/*
 * Shows the state of one fountain and moves it from recovering to ready for harvest. The layout
 * reader first binds the nodes by name, then load() reads a row and either starts the gauge and
 * the per-frame update() or shows the harvest mark at once. While the gauge runs, update()
 * advances it in one-second steps, and the gauge ends the wait through harvestCallback(). Node
 * members are tested before use, so a layout that lacks one still works without that part.
 */
#include "UI/Village/FountainIcon.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/GaugeSprite.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "services/StringUtil.h"

namespace N_UI {

const char* const FountainIcon::kClassName[] = {"FountainIcon"};
const LoadFunc FountainIcon::kLoadFunc[] = {&loaderFunc<FountainIconLoader>};
const LoaderInfo2 FountainIcon::kLoaderInfo = {1, FountainIcon::kClassName, FountainIcon::kLoadFunc};

FountainIcon::~FountainIcon() {
    unscheduleUpdate();
    engine::safeRelease(m_harvestItem);
    engine::safeRelease(m_gaugeNode);
    engine::safeRelease(m_remingTime);
    engine::safeRelease(m_gauge);
    engine::safeRelease(m_name);
    engine::safeRelease(m_nameBg);
    engine::safeRelease(m_spotlight);
    engine::safeRelease(m_particle1);
    engine::safeRelease(m_particle2);
    engine::safeRelease(m_harvestIconEffect);
    engine::safeRelease(m_harvestParticle);
    engine::safeRelease(m_badge);
}

FountainIcon* FountainIcon::create() { return createNode<FountainIcon>(); }

bool FountainIcon::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
// The keys must match the names in the layout exactly, as with "villageBadgeNode" for m_badge. A
// matching name returns true whatever bind() makes of the node, since the comma operator drops its
// result.
#define VILLAGE_BIND(key, member) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    VILLAGE_BIND("harvestItem", m_harvestItem);
    VILLAGE_BIND("gaugeNode", m_gaugeNode);
    VILLAGE_BIND("remingTime", m_remingTime);
    VILLAGE_BIND("gauge", m_gauge);
    VILLAGE_BIND("name", m_name);
    VILLAGE_BIND("nameBg", m_nameBg);
    VILLAGE_BIND("spotlight", m_spotlight);
    VILLAGE_BIND("particle1", m_particle1);
    VILLAGE_BIND("particle2", m_particle2);
    VILLAGE_BIND("harvestIconEffect", m_harvestIconEffect);
    VILLAGE_BIND("harvestParticle", m_harvestParticle);
    VILLAGE_BIND("villageBadgeNode", m_badge);
#undef VILLAGE_BIND
    return false;
}

void FountainIcon::onEnter() {
    AnimDataLayer::onEnter();
    if (m_gauge) {
        // The gauge grows in width between two sizes taken from its own node: the content size is
        // the full gauge and the preferred size the empty one.
        m_gauge->setDirection(GaugeSprite::kDirectionWidth);
        m_gauge->setFullGaugeSize(m_gauge->getContentSize());
        m_gauge->setMinGaugeSize(m_gauge->getPreferredSize());
    }
}

void FountainIcon::onExit() { AnimDataLayer::onExit(); }

void FountainIcon::load(engine::Dictionary* fountain, const LoaderInfo2*) {
    if (!fountain || fountain->count() == 0) return;
    m_fountainId = RowValue::text(fountain, "fountain_id");
    const int remaining = StringUtil::getAfterMinutes(RowValue::text(fountain, "harvest_time"));
    if (remaining > 0) {
        // Stops the update of an earlier load, so that a reload starts the count afresh instead of
        // scheduling on top of a running one.
        unscheduleUpdate();
        const int recovery = RowValue::intOf(fountain, "recovery_time");
        if (m_gaugeNode) m_gaugeNode->setVisible(true);
        if (m_harvestItem) m_harvestItem->setVisible(false);
        if (m_remingTime) m_remingTime->setString(StringUtil::formatMinuteSecond(remaining).c_str());
        m_seconds = 0;
        if (m_gauge) {
            // The current value is the part already recovered: with a recovery of 600 and 150
            // remaining, the gauge starts at 450 and has 150 to go.
            m_gauge->setupGaugeInfo(0, recovery, recovery - remaining, remaining);
            m_gauge->setCallback(callfunc_selector(FountainIcon::harvestCallback), this);
            m_gauge->setFrameUpValue(1);
            m_gauge->startAnimation();
        }
        m_harvest = false;
        // Scheduled last, so the first update() finds the gauge set up and m_seconds at 0.
        scheduleUpdate();
    } else {
        if (m_gaugeNode) m_gaugeNode->setVisible(false);
        if (m_harvestItem) m_harvestItem->setVisible(true);
        m_harvest = true;
    }
    m_level = RowValue::text(fountain, "level");
    m_nameText = RowValue::text(fountain, "name");
    // The text must be set before the plate is sized, because the plate takes the label's new
    // width plus 20. A name "Spring" at level 3 reads "Spring Lv.3".
    if (m_name) m_name->setString((m_nameText + " Lv." + m_level).c_str());
    if (m_nameBg && m_name)
        m_nameBg->setPreferredSize(engine::Size(m_name->getContentSize().width + 20, m_nameBg->getPreferredSize().height));
    for (engine::ParticleSystem* p : {m_particle1, m_particle2, m_harvestIconEffect})
        if (p) p->setPositionType(engine::kParticlePositionTypeRelative);
    if (m_harvestParticle) {
        m_harvestParticle->setPositionType(engine::kParticlePositionTypeRelative);
        m_harvestParticle->setVisible(false);
        m_harvestParticle->stopSystem();
    }
    if (m_badge) {
        m_badge->setVisible(false);
        // Keyed by the fountain's id, as the level-up road and the result screens write it.
        char key[48];
        // Fountain 3 gives the key "uLvFountain3". The prefix and the longest int fit well inside
        // the 48 bytes.
        snprintf(key, sizeof key, "%s%d", "uLvFountain", RowValue::intOf(fountain, "fountain_id"));
        const int reachable = engine::UserDefault::getInstance()->getIntegerForKey(key, 0);
        // The badge shows while the stored level is above the present one: level 3 with 5 stored
        // shows it, level 5 does not. A key never written reads as 0, so a fountain of level 1
        // stays without a badge.
        if (std::atoi(m_level.c_str()) < reachable) {
            m_badge->setVisible(true);
            if (m_nameBg)
                m_badge->setPositionX(m_nameBg->getPositionX() + m_nameBg->getPreferredSize().width * 0.5f);
        }
    }
}

void FountainIcon::update(float dt) {
    if (!m_gauge) return;
    m_seconds += dt;
    if (m_seconds < 1.0f) return;
    // Takes off one second instead of resetting to 0, so the fraction carries over: frames of 0.4
    // reach 1.2, render once and leave 0.2. After a long frame only one step is made, and the
    // following frames catch up one step each.
    m_seconds -= 1.0f;
    m_gauge->render();
    if (m_remingTime) m_remingTime->setString(StringUtil::formatMinuteSecond(m_gauge->getMaxRemainingValue()).c_str());
}

// Called by the gauge set up in load(). It makes the same switch as the ready branch there, and
// also stops update(), as no time is left to count.
void FountainIcon::harvestCallback() {
    unscheduleUpdate();
    if (m_gaugeNode) m_gaugeNode->setVisible(false);
    if (m_harvestItem) m_harvestItem->setVisible(true);
    m_harvest = true;
}

void FountainIcon::setSpotLight(bool on) {
    if (m_spotlight) m_spotlight->setVisible(on);
}

void FountainIcon::playEffect() {
    if (m_delegate) m_delegate->endEffect();
}

void FountainIcon::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // Only the sequence "HarvestEffect" is reported to the delegate; others end with the base
    // class's handling alone.
    if (name && strcmp(name, "HarvestEffect") == 0 && m_delegate) m_delegate->endEffect();
}

}  // namespace N_UI
