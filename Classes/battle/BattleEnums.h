#pragma once
// The battle's enumerations, as stored.

namespace voskbattle {

// Side of a unit, a tower or a choice of targets.
enum EmUnitCtrlType { kCtrlPlayer = 0, kCtrlEnemy = 1 };

enum EmMovingStatus {
    kMovingDead = 0,
    kMovingStopped = 1,
    kMovingStanding = 2,
    kMovingWalking = 3,
    kMovingAttacking = 4,
    kMovingKnockback = 5,
};

// 0 no attack; 1 target found, waiting for the delay; 2 swing started; 3 strike being resolved.
enum EmAttackingStatus { kAttackNone = 0, kAttackWaiting = 1, kAttackSwing = 2, kAttackStrike = 3 };

enum EmUnitAnimation { kAnimNone = 0, kAnimStay = 1, kAnimWalk = 2, kAnimAttack = 3 };

enum EmDieActionType { kDieShrink = 0, kDieFadeout = 1, kDieBoss = 2 };

// Children of the battle scene.
enum EmTagBattleMainNode {
    kTagGameLayer = 1,
    kTagUILayer = 2,
    kTagResultLayer = 3,
    kTagSkillCutIn = 4,
    kTagSkillEffect = 5,
    kTagHelperBanner = 6,
    kTagBossBanner = 8,
    kTagHomingLine = 10,
    kTagBossDownBanner = 12,
    kTagEffectNode = 13,
    kTagCorvaneStart = 14,
    kTagGaugeParticle = 15,
    kTagNavi = 16,
    kTagTutorial = 17,
};

}  // namespace voskbattle
