#include "battle/UnitSprite.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "battle/BattleBuffAtk.h"
#include "battle/BattleBuffAtkSpd.h"
#include "battle/BattleBuffCritical.h"
#include "battle/BattleBuffDef.h"
#include "battle/BattleBuffSpd.h"
#include "battle/BattleConfusion.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleIntercept.h"
#include "battle/BattleMath.h"
#include "battle/BattlePoison.h"
#include "battle/BattleShield.h"
#include "battle/BattleStop.h"
#include "battle/UnitData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "lib/SSBaLoader.h"
#include "lib/SSPlayer.h"

namespace voskbattle {

using battlemath::saturate;

namespace {
const int kTagBound = 2;
const int kTagShake = 3;
const int kTagJoy = 6;

std::string animationName(int chara, const char* action) {
    char name[64];
    snprintf(name, sizeof(name), "unit_%04d_01_%s", chara, action);
    return name;
}

// Indexed by animation - kAnimStay.
const char* const kActionFiles[3] = {"02_stay", "03_walk", "01_attack"};

struct ActionFile {
    const SSData* data = nullptr;
    SSImageList* images = nullptr;
};

// Each character's file of each action, found once per loader: every spawn and every change of
// action asks, and the loader's answer stays until it goes. Only files that loaded are kept.
unsigned int s_filesGeneration = 0;
std::unordered_map<int, std::array<ActionFile, 3>> s_files;

// The character's own file, else the stand-in character's; no data when neither loads.
ActionFile actionFile(int chara, int action) {
    SSBaLoader* loader = SSBaLoader::getInstance();
    if (loader->getGeneration() != s_filesGeneration) {
        s_files.clear();
        s_filesGeneration = loader->getGeneration();
    }
    ActionFile& file = s_files[chara][static_cast<size_t>(action - kAnimStay)];
    if (file.data) return file;
    const char* suffix = kActionFiles[action - kAnimStay];
    std::string name = animationName(chara, suffix);
    if (!loader->isSSBaExist(name)) name = animationName(9999, suffix);
    if (!loader->getWithSSBaName(name, &file.data, &file.images)) file = ActionFile();
    return file;
}

template <class T>
float sumBuffs(engine::Array* effects) {
    float sum = 0;
    for (engine::Object* o : *effects)
        if (auto* b = dynamic_cast<T*>(o)) sum += b->getEffect();
    return sum < -0.75f ? -0.75f : (sum > 2.0f ? 2.0f : sum);
}
}  // namespace

UnitSprite::UnitSprite() : m_unitEffects(new engine::Array()) {}

UnitSprite::~UnitSprite() {
    for (engine::Object* o : *m_unitEffects) static_cast<BattleUnitEffectBase*>(o)->stopSchedule();
    engine::safeRelease(m_unitEffects);
    engine::safeRelease(m_animationNode);
    engine::safeRelease(m_shadowNode);
    m_dropTreasureRarity.clear();
    m_dropUnitRarity.clear();
}

UnitSprite* UnitSprite::create() {
    auto* u = new UnitSprite();
    return engine::autoreleaseIfInit(u, u->init());
}

bool UnitSprite::init() {
    if (!Node::init()) return false;
    // The frame first: without the sheets (rules-only runs) no sprite is built only to be freed.
    static const std::string kShadowFrame = "shadow_01";
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kShadowFrame))
        if (engine::Sprite* shadow = engine::Sprite::createWithSpriteFrame(frame)) {
            shadow->setAnchorPoint(engine::Point(0.5f, 0.4f));
            engine::assignRetained(m_shadowNode, static_cast<engine::Node*>(shadow));
        }
    scheduleUpdate();
    return true;
}

UnitSprite* UnitSprite::createWithSSBaFile(const std::string& name) {
    UnitSprite* u = create();
    if (!u) return nullptr;
    SSPlayer* p = SSBaLoader::getInstance()->getSSPlayerInstance(name);
    if (!p) return nullptr;
    u->attachAnimationNode(p);
    return u;
}

UnitSprite* UnitSprite::createWithCharaNo(int chara) {
    UnitSprite* u = create();
    if (!u) return nullptr;
    const ActionFile file = actionFile(chara, kAnimStay);
    if (!file.data) return nullptr;
    SSPlayer* p = SSPlayer::create(file.data, file.images, 0);
    if (!p) return nullptr;
    u->attachAnimationNode(p);
    u->setCharaNo(chara);
    return u;
}

void UnitSprite::attachAnimationNode(engine::Node* node) {
    engine::assignRetained(m_animationNode, node);
    m_player = dynamic_cast<SSPlayer*>(node);
}

SSPlayer* UnitSprite::player() const { return m_player; }

bool UnitSprite::needsBase(const char* func) const {
    if (m_baseData) return true;
    engine::log("Assert: %s %s %d", "Classes/battle/UnitSprite.cpp", func, __LINE__);
    return false;
}

void UnitSprite::update(float dt) {
    // Most units carry no effect: the walk of the effects stays out of this every-frame call.
    if (m_effectCount != 0)
        tickPoison(dt);
    else
        m_poisonTickTimer = 0;
    if (m_durationCriticalBonus > 0) {
        m_durationCriticalBonus -= dt;
        if (m_durationCriticalBonus < 0) m_durationCriticalBonus = 0;
    }
}

void UnitSprite::tickPoison(float dt) {
    if (isEffectingPoison())
        m_poisonTickTimer -= dt;
    else
        m_poisonTickTimer = 0;
}

void UnitSprite::onExit() {
    releaseUnitEffects(true);
    if (SSPlayer* p = player()) p->setPlayEndCallback(nullptr, nullptr);
    Node::onExit();
}

void UnitSprite::pauseUnit() {
    pauseAnimation();
    if (m_animationNode) m_animationNode->pauseSchedulerAndActions();
    for (engine::Object* o : *m_unitEffects) static_cast<BattleUnitEffectBase*>(o)->pauseSchedule();
}

void UnitSprite::resumeUnit() {
    for (engine::Object* o : *m_unitEffects) static_cast<BattleUnitEffectBase*>(o)->resumeSchedule();
    if (m_animationNode) m_animationNode->resumeSchedulerAndActions();
    resumeAnimation();
}

void UnitSprite::removeFromGameLayer(float delay) {
    if (delay == 0)
        doRemoveFromGameLayer();
    else
        scheduleOnce(schedule_selector(UnitSprite::doRemoveFromGameLayer), delay);
}

void UnitSprite::doRemoveFromGameLayer(float) {
    retain();
    if (m_animationNode) m_animationNode->removeFromParentAndCleanup(true);
    if (m_shadowNode) m_shadowNode->removeFromParentAndCleanup(true);
    removeFromParentAndCleanup(true);
    release();
}

void UnitSprite::syncAnimationNodePosition() {
    if (m_animationNode && m_animationNode->getParent() != this) m_animationNode->setPosition(getPosition());
    if (m_shadowNode && m_shadowNode->getParent() != this) m_shadowNode->setPosition(getPosition());
}

void UnitSprite::setPosition(const engine::Point& p) { Node::setPosition(p); }

void UnitSprite::setPositionX(float x) {
    Node::setPosition(engine::Point(x, getPositionY()));
    if (m_animationNode && m_animationNode->getParent() != this) m_animationNode->setPositionX(x);
    if (m_shadowNode && m_shadowNode->getParent() != this) m_shadowNode->setPositionX(x);
}

void UnitSprite::setZOrder(int z) {
    Node::setZOrder(z);
    if (m_animationNode && m_animationNode->getParent() != this) m_animationNode->setZOrder(z);
}

void UnitSprite::setScale(float s) {
    m_displayScale = s;
    if (!m_animationNode) return;
    m_animationNode->setScaleY(s);
    m_animationNode->setScaleX(m_flipped ? -s : s);
}

void UnitSprite::setFlipX(bool flip) {
    m_flipped = flip;
    setScale(m_displayScale);
}

// ---- animation ----

void UnitSprite::changeAnimation(int animation, float speed) {
    m_unitAnimation = static_cast<EmUnitAnimation>(animation);
    if (animation != kAnimStay && animation != kAnimWalk && animation != kAnimAttack) {
        m_unitAnimation = kAnimNone;
        stopAnimation();
        return;
    }
    SSPlayer* p = player();
    if (!p) return;
    const ActionFile file = actionFile(m_charaNo, animation);
    if (!file.data) return;
    p->setAnimation(file.data, file.images, 0);
    p->setStep(speed);
    p->setLoop(animation == kAnimAttack ? 1 : 0);
    if (animation == kAnimAttack)
        p->setPlayEndCallback(this, static_cast<SSPlayer::SEL_PlayEnd>(&UnitSprite::callbackFinishAttackAnimation));
}

void UnitSprite::changeAnimationSpeedRate(float speed) {
    SSPlayer* p = player();
    if (p && p->getStep() != speed) p->setStep(speed);
}

void UnitSprite::pauseAnimation() {
    if (m_unitAnimation == kAnimNone) return;
    if (SSPlayer* p = player()) p->setPausedAnimation(true);
}

void UnitSprite::resumeAnimation() {
    if (m_unitAnimation == kAnimNone) return;
    if (SSPlayer* p = player()) p->setPausedAnimation(false);
}

void UnitSprite::stopAnimation() {
    pauseAnimation();
    m_unitAnimation = kAnimNone;
}

void UnitSprite::callbackFinishAttackAnimation(SSPlayer* p) {
    if (p == m_animationNode && m_unitAnimation == kAnimAttack) changeAnimation(kAnimStay, 1.0f);
}

engine::Array* UnitSprite::getSSChildren() const {
    if (!m_animationNode || m_animationNode->getChildrenCount() == 0) return nullptr;
    return m_animationNode->getChildren();
}

engine::Point UnitSprite::getSSSNullPartsPos(const char* name) const {
    SSPlayer* p = player();
    SSPlayer::PartState state;
    if (!p || !p->getPartState(state, name) || !state.node) return engine::Point(0, 0);
    return state.node->getPosition();
}

// ---- attack delay, size and points ----

void UnitSprite::resetAttackDelay(float value) { m_attackingDelay = value < 0 ? getAtkDelay() : value; }

engine::Size UnitSprite::getSize() const {
    if (!m_baseData) return engine::Size(0, 0);
    engine::Size s = m_baseData->getUnitCCSize();
    if (m_overheadPos.x != 0 || m_overheadPos.y != 0) s.height = m_overheadPos.y * m_baseData->getDispScale();
    return s;
}

engine::Point UnitSprite::getOverHeadPosition(bool local) {
    engine::Point p;
    if (m_overheadPos.x == 0 && m_overheadPos.y == 0) {
        p = engine::Point(0, getSize().height);
    } else {
        p = engine::Point(m_overheadPos.x * m_displayScale, m_overheadPos.y * m_displayScale);
    }
    return local ? p : convertToWorldSpace(p);
}

engine::Point UnitSprite::getCenterPosition() const {
    return engine::Point(getPositionX(), getPositionY() + getSize().height / 2);
}

engine::Point UnitSprite::getRandomPosition(const engine::Point& offset) const {
    BattleRandom& r = BattleDataManager::getInstance()->presentationRandom();
    const float u = r.rand_0_1();
    const float v = r.rand_0_1();
    const engine::Size s = getSize();
    return engine::Point(getPositionX() + offset.x + (2 * u - 1) * s.width * 0.25f,
                         getPositionY() + offset.y + (2 * v - 1) * s.height * 0.25f);
}

// getSize's width without its height work: asked for every unit many times a frame.

float UnitSprite::getLeftHpRate() const {
    const int64_t max = getMaxHp();
    if (max <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(m_hp) / static_cast<double>(max));
}

// ---- state ----

bool UnitSprite::isCanAttack() const {
    return (getMovingStat() == kMovingStanding || getMovingStat() == kMovingWalking) &&
           getUnitAnimationType() != kAnimAttack;
}
bool UnitSprite::isActionBounding() const {
    return m_animationNode && m_animationNode->getActionByTag(kTagBound) != nullptr;
}
bool UnitSprite::isPlayer(engine::Node* node) {
    auto* u = dynamic_cast<UnitSprite*>(node);
    return u && u->getCtrlType() == kCtrlPlayer;
}
bool UnitSprite::isEnemy(engine::Node* node) {
    auto* u = dynamic_cast<UnitSprite*>(node);
    return u && u->getCtrlType() == kCtrlEnemy;
}

void UnitSprite::setHp(int64_t value) {
    const int64_t max = getMaxHp();
    if (max <= 0 || value < 0)
        m_hp = 0;
    else
        m_hp = value > max ? max : value;
}

void UnitSprite::setKnockbackHp(int64_t value) { m_knockbackHp = value < 0 ? 0 : value; }

// ---- actions ----

void UnitSprite::actionShake(float dx) {
    if (!m_animationNode) return;
    if (m_animationNode->getActionByTag(kTagShake) || m_animationNode->getActionByTag(kTagBound)) return;
    auto* once = engine::Sequence::createWithTwoActions(engine::MoveBy::create(0.05f, engine::Point(dx, 0)),
                                                        engine::MoveBy::create(0.05f, engine::Point(-dx, 0)));
    engine::Action* a = engine::Repeat::create(once, 2);
    a->setTag(kTagShake);
    m_animationNode->runAction(a);
}

void UnitSprite::actionBound(float height) {
    if (!m_animationNode) return;
    if (engine::Action* running = m_animationNode->getActionByTag(kTagBound)) {
        m_animationNode->stopAction(running);
        m_animationNode->setPositionY(m_boundBaseY);
    }
    m_boundBaseY = m_animationNode->getPositionY();
    stopAnimation();
    engine::Action* a = engine::Sequence::createWithTwoActions(
        engine::JumpBy::create(0.75f, engine::Point(0, 0), height, 1),
        engine::JumpBy::create(0.25f, engine::Point(0, 0), height / 3, 1));
    a->setTag(kTagBound);
    m_animationNode->runAction(a);
}

void UnitSprite::actionDie(float t) {
    if (!m_animationNode) return;
    stopAnimation();
    m_animationNode->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(t, 0, 2), engine::Hide::create()));
}

void UnitSprite::actionDieFadeout(float t) {
    if (!m_animationNode) return;
    stopAnimation();
    m_animationNode->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(t), engine::Hide::create()));
}

void UnitSprite::actionDieBoss(float t) {
    if (!m_animationNode) return;
    stopAnimation();
    const unsigned int shakes = static_cast<unsigned int>(saturate<int>(t / 0.05f) > 0 ? saturate<int>(t / 0.05f) : 0);
    auto* shake = engine::Repeat::create(
        engine::Sequence::createWithTwoActions(engine::MoveBy::create(0.05f, engine::Point(8, 0)),
                                               engine::MoveBy::create(0.05f, engine::Point(-8, 0))),
        shakes);
    auto* fade = engine::Sequence::create(engine::DelayTime::create(t - 1 > 0 ? t - 1 : 0), engine::FadeOut::create(1),
                                          engine::Hide::create(), nullptr);
    m_animationNode->runAction(engine::Spawn::create(shake, engine::ScaleTo::create(t, 0, 2.5f), fade, nullptr));
}

void UnitSprite::actionJoy(float delay) {
    if (!m_animationNode || m_animationNode->getActionByTag(kTagJoy)) return;
    stopAnimation();
    const float h = m_baseData ? m_baseData->unit_size : 64.0f;
    engine::Action* a = engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(delay), engine::JumpBy::create(h / 256, engine::Point(0, 0), h / 3, 1)));
    a->setTag(kTagJoy);
    m_animationNode->runAction(a);
}

// ---- shaders and colours ----

void UnitSprite::setChildrenShaderProgram(engine::GLProgram* program, engine::Array* children) {
    if (!program || !children || children->count() == 0) return;
    for (engine::Object* o : *children) {
        auto* node = dynamic_cast<engine::Node*>(o);
        if (!node) continue;
        setChildrenShaderProgram(program, node->getChildren());
        if (dynamic_cast<engine::Sprite*>(node)) node->setShaderProgram(program);
    }
}

void UnitSprite::beginCustomShaderProgram(const char* key, float duration) {
    engine::GLProgram* program =
        engine::ShaderCache::getInstance()->programForKey(key ? key : engine::GLProgram::kShader_PositionTextureColor);
    if (duration == 0) m_defaultShader = key ? program : nullptr;
    if (!program) return;
    SSPlayer* p = player();
    if (!p || p->getChildrenCount() == 0) return;
    setChildrenShaderProgram(program, p->getChildren());
    if (duration > 0) {
        unschedule(schedule_selector(UnitSprite::SelectorDefaultShaderProgram));
        scheduleOnce(schedule_selector(UnitSprite::SelectorDefaultShaderProgram), duration);
    }
}

void UnitSprite::SelectorDefaultShaderProgram(float) {
    engine::GLProgram* program = m_defaultShader
                                     ? m_defaultShader
                                     : engine::ShaderCache::getInstance()->programForKey(
                                           engine::GLProgram::kShader_PositionTextureColor);
    if (m_animationNode) setChildrenShaderProgram(program, m_animationNode->getChildren());
}

void UnitSprite::beginChangeCustomColor(unsigned char r, unsigned char g, unsigned char b, float duration) {
    unschedule(schedule_selector(UnitSprite::callbackDefaultColor));
    SSPlayer* p = player();
    if (!p || p->getChildrenCount() == 0) return;
    BattleFunc::setChildrenColor(engine::Color3B(r, g, b), p->getChildren());
    if (duration > 0) scheduleOnce(schedule_selector(UnitSprite::callbackDefaultColor), duration);
}

void UnitSprite::callbackDefaultColor(float) { beginChangeCustomColor(255, 255, 255, 0); }

// ---- status effects ----

bool UnitSprite::addUnitEffect(BattleUnitEffectBase* effect) {
    releaseUnitEffects(false);
    if (!effect) return false;
    for (engine::Object* o : *m_unitEffects) {
        auto* e = static_cast<BattleUnitEffectBase*>(o);
        // A refused or merged newcomer ends now: nothing holds it, so it must not stay scheduled.
        if (e->superscription(effect)) {
            effect->setFinished(true);
            effect->stopSchedule();
            return true;
        }
        if (!e->canOverlap(effect)) {
            effect->setFinished(true);
            effect->stopSchedule();
            return false;
        }
    }
    m_unitEffects->addObject(effect);
    m_effectCount = m_unitEffects->count();
    return true;
}

void UnitSprite::releaseEffects(bool all) {
    if (m_effectCount == 0) {
        if (all) setUpdatedEffectFlg(false);
        return;
    }
    if (all)
        for (engine::Object* o : *m_unitEffects) static_cast<BattleUnitEffectBase*>(o)->setFinished(true);
    bool removed = false;
    for (unsigned int i = m_unitEffects->count(); i > 0; --i) {
        auto* e = static_cast<BattleUnitEffectBase*>(m_unitEffects->objectAtIndex(i - 1));
        if (e->isEnable()) continue;
        e->stopSchedule();
        m_unitEffects->removeObjectAtIndex(i - 1);
        removed = true;
    }
    m_effectCount = m_unitEffects->count();
    if (all || removed) setUpdatedEffectFlg(false);
}

void UnitSprite::cureUnitEffects() {
    for (engine::Object* o : *m_unitEffects) {
        auto* e = static_cast<BattleUnitEffectBase*>(o);
        bool cure = dynamic_cast<BattlePoison*>(e) || dynamic_cast<BattleConfusion*>(e) || dynamic_cast<BattleStop*>(e);
        if (auto* b = dynamic_cast<BattleBuffBase*>(e)) cure = b->getRate() < 0;
        if (auto* s = dynamic_cast<BattleShield*>(e)) cure = s->getRate() > 1;
        if (cure) e->setFinished(true);
    }
}

bool UnitSprite::effectingPoison() const {
    if (m_effectCount == 0) return false;
    for (engine::Object* o : *m_unitEffects)
        if (auto* p = dynamic_cast<BattlePoison*>(o))
            if (p->isEnable()) return true;
    return false;
}

int UnitSprite::getEffectPoison() {
    if (m_poisonTickTimer > 0) return 0;
    int sum = 0;
    for (engine::Object* o : *m_unitEffects)
        if (auto* p = dynamic_cast<BattlePoison*>(o)) sum = saturate<int>(static_cast<double>(sum) + p->getPoisonPower());
    if (sum > 0) {
        m_poisonTickTimer += 4.0f;
        if (m_poisonTickTimer < 0) m_poisonTickTimer = 0;
    }
    return sum;
}

bool UnitSprite::isEffectingConfusion(float draw) const {
    if (m_effectCount == 0 || getAngry()) return false;
    for (engine::Object* o : *m_unitEffects)
        if (auto* c = dynamic_cast<BattleConfusion*>(o))
            if (c->getEffect(draw)) return true;
    return false;
}

bool UnitSprite::effectingStop() const {
    if (m_effectCount == 0) return false;
    for (engine::Object* o : *m_unitEffects)
        if (auto* s = dynamic_cast<BattleStop*>(o))
            if (s->isEnable()) return true;
    return false;
}

float UnitSprite::getEffectBuffAtk() const { return m_effectCount ? sumBuffs<BattleBuffAtk>(m_unitEffects) : 0.0f; }
float UnitSprite::getEffectBuffDef() const { return m_effectCount ? sumBuffs<BattleBuffDef>(m_unitEffects) : 0.0f; }
float UnitSprite::effectBuffSpd() const { return sumBuffs<BattleBuffSpd>(m_unitEffects); }
float UnitSprite::getEffectBuffCriticalRate() const {
    return m_effectCount ? sumBuffs<BattleBuffCritical>(m_unitEffects) : 0.0f;
}
float UnitSprite::effectBuffAtkSpd() const {
    const float x = m_effectCount ? sumBuffs<BattleBuffAtkSpd>(m_unitEffects) : 0.0f;
    return getAngry() ? (x + 1) * 2 - 1 : x;
}

float UnitSprite::getEffectShield(float draw) const {
    float product = 1.0f;
    if (m_effectCount == 0) return product;
    for (engine::Object* o : *m_unitEffects)
        if (auto* s = dynamic_cast<BattleShield*>(o)) product *= s->getEffect(draw);
    return product;
}

float UnitSprite::getEffectIntercept(float draw) const {
    if (m_effectCount == 0) return 0.0f;
    for (engine::Object* o : *m_unitEffects)
        if (auto* i = dynamic_cast<BattleIntercept*>(o)) {
            const float v = i->getEffect(draw);
            if (v > 0) return v;
        }
    return 0.0f;
}

// ---- stats ----

int64_t UnitSprite::getMaxHp() const {
    if (!needsBase(__func__)) return 0;
    const double extra = std::ceil(static_cast<double>(static_cast<float>(m_baseData->hp) * m_chargeRate));
    return saturate<int64_t>(static_cast<double>(m_baseData->getHp()) + extra);
}

int UnitSprite::getAtk() const {
    if (!needsBase(__func__)) return 0;
    const float base = static_cast<float>(m_baseData->atk);
    int a = m_baseData->getAtk();
    a = saturate<int>(a + std::ceil(static_cast<double>(base * getEffectBuffAtk())));
    a = saturate<int>(a + std::ceil(static_cast<double>(base * m_chargeRate)));
    if (getAngry()) a = saturate<int>(static_cast<double>(a) * 20);
    return a;
}

int UnitSprite::getDef() const {
    if (!needsBase(__func__)) return 0;
    const float base = static_cast<float>(m_baseData->def);
    return saturate<int>(m_baseData->getDef() + std::ceil(static_cast<double>(base * getEffectBuffDef())));
}

float UnitSprite::getEffectingSpdRate() const { return 1.0f / (getEffectBuffSpd() + 1.0f); }
float UnitSprite::getEffectingAtkSpdRate() const { return 1.0f / (getEffectBuffAtkSpd() + 1.0f); }

int UnitSprite::spd() const {
    if (!needsBase(__func__)) return 0;
    const float base = static_cast<float>(m_baseData->move_spd);
    return saturate<int>(m_baseData->getSpd() + std::ceil(static_cast<double>(base * (getEffectingSpdRate() - 1.0f))));
}

float UnitSprite::getAtkSpd() const {
    if (!needsBase(__func__)) return 0;
    return m_baseData->getAtkSpd() + m_baseData->atk_spd * (getEffectingAtkSpdRate() - 1.0f);
}

float UnitSprite::getAtkDelay() const {
    if (!needsBase(__func__)) return 0;
    return m_baseData->getAtkDelay() + m_baseData->atk_delay * (getEffectingAtkSpdRate() - 1.0f);
}

float UnitSprite::getCriticalRate() const {
    if (!needsBase(__func__)) return 0;
    float c = m_baseData->getCriticalRate() + getEffectBuffCriticalRate();
    if (m_durationCriticalBonus != 0) c *= 25;
    if (c >= 1) return 1.0f;
    return c > 0 ? c : 0.0f;
}

float UnitSprite::animationRateSpd() const {
    if (!needsBase(__func__)) return 1.0f;
    const float t = 1 + (m_baseData->getSpdRate() - 1) + (getEffectingSpdRate() - 1);
    return t == 0 ? 1.0f : 1 / t;
}

float UnitSprite::animationRateAtkSpd() const {
    if (!needsBase(__func__)) return 1.0f;
    const float t = 1 + (m_baseData->getAtkSpdRate() - 1) + (getEffectingAtkSpdRate() - 1);
    return t == 0 ? 1.0f : 1 / t;
}

bool UnitSprite::sortPriorityASC(engine::Object* a, engine::Object* b) {
    auto* ua = static_cast<UnitSprite*>(a);
    auto* ub = static_cast<UnitSprite*>(b);
    return ua->getTargetPriority() > 0 && ua->getTargetPriority() < ub->getTargetPriority();
}

bool UnitSprite::sortPosFrontXDESC(engine::Object* a, engine::Object* b) {
    return static_cast<UnitSprite*>(a)->getPosFrontX() > static_cast<UnitSprite*>(b)->getPosFrontX();
}

bool UnitSprite::sortHpDESC(engine::Object* a, engine::Object* b) {
    return static_cast<UnitSprite*>(a)->getHp() > static_cast<UnitSprite*>(b)->getHp();
}

}  // namespace voskbattle
