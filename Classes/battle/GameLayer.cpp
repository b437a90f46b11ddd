#include "battle/GameLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/BattleAssetManifest.h"
#include "battle/BattleDataManager.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"

namespace voskbattle {

namespace {
const int kZShadow = 1, kZUnits = 2, kZIcons = 3, kZEtc = 4, kZTower = 0;

std::string fmt(const char* f, int a, int b) {
    char s[64];
    snprintf(s, sizeof(s), f, a, b);
    return s;
}
}  // namespace

GameLayer* GameLayer::create() {
    auto* l = new GameLayer();
    return engine::autoreleaseIfInit(l, l->init());
}

GameLayer::~GameLayer() { engine::safeRelease(m_summoned); }

const std::vector<UnitSprite*>& GameLayer::onStage() const {
    for (unsigned int i = m_summoned->count(); i > 0; --i) {
        auto* u = static_cast<UnitSprite*>(m_summoned->objectAtIndex(i - 1));
        if (u->getParent() != m_actorNode) m_summoned->removeObjectAtIndex(i - 1);
    }
    m_onStage.clear();
    for (engine::Object* o : *m_summoned) m_onStage.push_back(static_cast<UnitSprite*>(o));
    return m_onStage;
}

bool GameLayer::init() {
    if (!Layer::init()) return false;
    m_summoned = new engine::Array();
    m_shadowLayer = engine::Node::create();
    m_unitLayer = engine::Node::create();
    m_actorNode = engine::Node::create();
    m_iconsNode = engine::Node::create();
    m_etcNode = engine::Node::create();
    addChild(m_shadowLayer, kZShadow);
    addChild(m_unitLayer, kZUnits);
    addChild(m_actorNode, kZUnits);
    addChild(m_iconsNode, kZIcons);
    addChild(m_etcNode, kZEtc);
    const BattleAssetManifest& m = BattleAssetManifest::get();
    setContentSize(engine::Size(m.worldWidth(), m.worldHeight()));
    return true;
}

void GameLayer::initLh(const char* stageFile) {
    if (!stageFile || !m_stageFile.empty()) return;
    m_stageFile = stageFile;
    const char* digits = std::strpbrk(stageFile, "0123456789");
    m_stageNo = digits ? std::atoi(digits) : 0;
    m_shown.push_back("stage " + m_stageFile);
}

void GameLayer::initScroll(bool, bool, const engine::Rect& screen) {
    m_screenRect = screen;
    const BattleAssetManifest& m = BattleAssetManifest::get();
    const float fitH = m.worldHeight() > 0 ? screen.size.height / m.worldHeight() : 1;
    const float fitW = m.worldWidth() > 0 ? screen.size.width / m.worldWidth() : 1;
    m_minScale = std::max(0.3f, std::min(fitH, fitW));
    m_maxScale = std::min(1.0f, std::max(fitH, fitW));
    setScale(m_maxScale);
    resetScroll();
}

void GameLayer::resetScroll() { m_shown.push_back("scroll start"); }

bool GameLayer::isMinScale(float tolerance) const { return std::fabs(getScale() - m_minScale) <= tolerance; }

void GameLayer::doScrollDisplayCenter(const engine::Point&, float scale, float) {
    setScale(scale);
    m_shown.push_back("centre");
}

void GameLayer::placeTower(int side, int towerNo, int stage) {
    engine::Node*& node = side == 0 ? m_tower : m_enemyTower;
    const BattleAssetManifest& m = BattleAssetManifest::get();
    if (!node) {
        node = engine::Node::create();
        node->setPosition(engine::Point(m.towerX(side), 0));
        addChild(node, kZTower);
    }
    const float width = m.towerWidth(side, towerNo);
    node->setContentSize(engine::Size(width, width));
    node->setTag(stage);
    if (m_limit[side] < 0) m_limit[side] = width / 2;
    m_shown.push_back(fmt(side == 0 ? "gate_%02d_%1d" : "target_%02d_%1d", towerNo, stage));
}

void GameLayer::setTower(int towerNo, int stage) { placeTower(0, towerNo, stage); }
void GameLayer::setEnemyTower(int towerNo, int stage) { placeTower(1, towerNo, stage); }

float GameLayer::getTowerPositionX(int side) const {
    engine::Node* n = side == 0 ? m_tower : m_enemyTower;
    return n ? n->getPositionX() : 0.0f;
}

float GameLayer::getTowerRangeX() const { return std::fabs(getTowerPositionX(1) - getTowerPositionX(0)); }

float GameLayer::getLimitX(UnitSprite* unit) const {
    if (!unit) return 0;
    const int side = unit->getCtrlType() == kCtrlEnemy ? 1 : 0;
    return std::max(m_limit[side], 0.0f) + unit->getSize().width / 2;
}

void GameLayer::beginBrightTower(int side, int towerNo) {
    char s[32];
    snprintf(s, sizeof(s), side == 0 ? "gate_%02d_bright" : "target_%02d_bright", towerNo);
    m_shown.push_back(s);
}

void GameLayer::beginDispTowerEffect(const engine::Point&, int side, int rubble) {
    m_shown.push_back(fmt("rubble %d %d", side, rubble));
}

void GameLayer::beginBackgroundEffect(int number) {
    if (number != 0) m_shown.push_back(fmt("battle_bg_effect_%02d.plist", number, 0));
}

void GameLayer::beginChangeBgColor(float, const engine::Color3B& c) {
    char s[48];
    snprintf(s, sizeof(s), "bg colour %d %d %d", c.r, c.g, c.b);
    m_shown.push_back(s);
}

UnitSprite* GameLayer::addUnit(int chara, const engine::Point& point, float displayScale) {
    UnitSprite* u = UnitSprite::createWithCharaNo(chara);
    if (!u) return nullptr;
    u->setMovingStat(kMovingStanding);
    u->changeAnimation(kAnimStay, 1.0f);
    u->setPosition(point);
    u->syncAnimationNodePosition();
    u->setScale(0.5f * displayScale);
    const int f = static_cast<int>(std::floor(point.y - 16));
    u->setTag(1);
    m_actorNode->addChild(u);
    m_summoned->addObject(u);
    u->setZOrder(f < 1 ? 97 : 97 - f);
    if (u->getAnimationNode()) m_unitLayer->addChild(u->getAnimationNode(), u->getZOrder());
    if (u->getShadowNode()) m_shadowLayer->addChild(u->getShadowNode());
    return u;
}

engine::Array* GameLayer::getLhUnits() const {
    const std::vector<UnitSprite*>& units = onStage();
    if (units.empty()) return nullptr;
    engine::Array* out = engine::Array::create();
    for (UnitSprite* u : units) out->addObject(u);
    return out;
}

engine::Array* GameLayer::getLhPlayers() const {
    const std::vector<UnitSprite*>& units = onStage();
    if (units.empty()) return nullptr;
    engine::Array* out = engine::Array::create();
    for (UnitSprite* u : units)
        if (u->getCtrlType() == kCtrlPlayer) out->addObject(u);
    return out;
}

engine::Array* GameLayer::getLhEnemies(int bossFilter) const {
    const std::vector<UnitSprite*>& units = onStage();
    if (units.empty()) return nullptr;
    engine::Array* out = engine::Array::create();
    for (UnitSprite* u : units) {
        if (u->getCtrlType() != kCtrlEnemy) continue;
        if (bossFilter != 0 && (!u->getBaseData() || u->getBaseData()->getBossFlg() != bossFilter)) continue;
        out->addObject(u);
    }
    return out;
}

int GameLayer::countSide(int side) const {
    int n = 0;
    for (UnitSprite* u : onStage())
        if (static_cast<int>(u->getCtrlType()) == side) ++n;
    return n;
}

bool GameLayer::isPlayerUnitMax() const { return countSide(0) > 49; }
bool GameLayer::isEnemyUnitMax() const { return countSide(1) > 49; }

float GameLayer::getFrontLine(int side, bool exceptDeadOnly) const {
    float line = 0;
    for (UnitSprite* u : onStage()) {
        if (static_cast<int>(u->getCtrlType()) != side) continue;
        if (exceptDeadOnly ? u->isDie() : u->isMatchless()) continue;
        line = std::max(line, u->getPosFrontX());
    }
    return line;
}

float GameLayer::getFrontLineRate(int side, bool exceptDeadOnly) const {
    const float range = getTowerRangeX();
    if (range <= 0) return 0;
    return std::min(1.0f, getFrontLine(side, exceptDeadOnly) / range);
}

bool GameLayer::checkGimicTypeWithPoint(const engine::Point& point, int kind) const {
    for (const BattleAssetManifest::Gimmick& g : BattleAssetManifest::get().gimmicks(m_stageNo))
        if (g.type == kind && g.rect.containsPoint(point)) return true;
    return false;
}

engine::Node* GameLayer::beginDispUnitEffect(const engine::Point& point, int kind) {
    if (BattleDataManager::getInstance()->getOptionDisplayEffects() == 0) return nullptr;
    engine::Node* n = engine::Node::create();
    n->setPosition(point);
    n->setTag(kind);
    m_etcNode->addChild(n);
    n->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.5f), engine::RemoveSelf::create()));
    return n;
}

void GameLayer::updateIconEffect(UnitSprite* unit) {
    if (unit) unit->setUpdatedEffectFlg(true);
}

void GameLayer::removeHpBarAndIcons(UnitSprite*) {}

void GameLayer::pauseGame() {
    if (engine::Array* units = getLhUnits())
        for (engine::Object* o : *units) static_cast<UnitSprite*>(o)->pauseUnit();
    for (engine::Object* o : *getChildren()) static_cast<engine::Node*>(o)->pauseSchedulerAndActions();
    for (engine::Object* o : *m_actorNode->getChildren()) static_cast<engine::Node*>(o)->pauseSchedulerAndActions();
    for (engine::Object* o : *m_iconsNode->getChildren()) static_cast<engine::Node*>(o)->pauseSchedulerAndActions();
    for (engine::Object* o : *m_etcNode->getChildren()) static_cast<engine::Node*>(o)->pauseSchedulerAndActions();
}

void GameLayer::resumeGame() {
    for (engine::Object* o : *m_etcNode->getChildren()) static_cast<engine::Node*>(o)->resumeSchedulerAndActions();
    for (engine::Object* o : *m_iconsNode->getChildren()) static_cast<engine::Node*>(o)->resumeSchedulerAndActions();
    for (engine::Object* o : *m_actorNode->getChildren()) static_cast<engine::Node*>(o)->resumeSchedulerAndActions();
    for (engine::Object* o : *getChildren()) static_cast<engine::Node*>(o)->resumeSchedulerAndActions();
    if (engine::Array* units = getLhUnits())
        for (engine::Object* o : *units) static_cast<UnitSprite*>(o)->resumeUnit();
}

void GameLayer::resetAllPlayerUnits() {
    engine::Array* players = getLhPlayers();
    if (!players) return;
    for (engine::Object* o : *players) {
        auto* u = static_cast<UnitSprite*>(o);
        if (u->isDie()) continue;
        u->stopAnimation();
        u->setMovingStat(kMovingStanding);
        u->resetAttackDelay(-1);
        u->setPosX(0);
        u->setTargetX(getTowerRangeX());
        u->setBaseX(getTowerPositionX(0));
    }
}

}  // namespace voskbattle
