/*
 * Runs a battle scene from set-up through the frame loop to exit. Once the scene transition ends,
 * observers and shaders are registered and initStage builds the layers, then hands over to
 * initBattle, which resets the battle's state and starts two clocks. update steps the rules per
 * frame (skill, queued commands, spawns, moves, attacks); subUpdate runs every 0.1 s for time,
 * energy, helpers and the HUD. A card tap spends energy and queues a command, which a later update
 * turns into a unit. Without a usable HUD m_ui_layer stays null, so code that uses it must check.
 */
#include "battle/BattleMain.h"

#include <cmath>
#include <cstdio>

#include "UI/CCBAnimationLayer.h"
#include "UI/HSound.h"
#include "UI/LoaderInfo.h"
#include "UI/Quest/QuestMenu.h"
#include "model/QuestStage.h"
#include "UI/SoundManager.h"
#include "app/NativeCodeLauncher.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleData.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleGDLabel.h"
#include "battle/BattleMath.h"
#include "battle/BattlePVPLogic.h"
#include "battle/BattleTutorial.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUILayerLoader.h"
#include "battle/BattleUserData.h"
#include "battle/BtNavi.h"
#include "battle/EnemyTimeTableData.h"
#include "battle/GameLayer.h"
#include "battle/ProductData.h"
#include "battle/ResultData.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/SSBaLoader.h"
#include "model/BattleNavi.h"
#include "model/BattleNaviContainer.h"
#include "model/Chara.h"

namespace voskbattle {

// Names of the sheets loaded with the HUD layout, collected in initStage and emptied by
// releaseLoadedSpriteSheets. Being static, the list is shared by all instances.
std::set<std::string> BattleMain::_sheets_list;
// When true, the camera's aim and the HUD refresh are skipped, but the rules run in the same order
// with the same draws.
bool BattleMain::s_rules_only = false;

namespace {

// Height of the strip at the bottom kept for the HUD. The game layer and the boss banner start
// above it: on a visible height of 960 the field gets 715.
const float kHudHeight = 245;

BattleDataManager* dm() { return BattleDataManager::getInstance(); }
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// Logs a failed condition and carries on; it does not stop the battle.
void assertLine(bool ok, const char* func, int line) {
    if (!ok) engine::log("Assert: %s %s %d", "Classes/battle/BattleMain.cpp", func, line);
}

}  // namespace

// Entry i is paired with handlers[i] in onEnterTransitionDidFinish, so both lists must keep the
// same order and length.
const char* const BattleMain::kObservedNames[9] = {
    "btuinotificationtapcard",     "btuinotificationltouchcard", "btuinotificationendltouchcard",
    "btuinotificationflickcard",   "btuinotificationtaplevelup", "btuinotificationtapzoom",
    "btuinotificationtapmenu",     "btuinotificationtapff",      "OnVoskEventComeToBackground",
};

// The layer is held by the scene from addChild on. Null when either of the two cannot be made, so
// the caller must check before running it.
engine::Scene* BattleMain::scene() {
    engine::Scene* s = engine::Scene::create();
    BattleMain* layer = create();
    if (!s || !layer) return nullptr;
    s->addChild(layer);
    return s;
}

BattleMain* BattleMain::create() {
    auto* l = new BattleMain();
    return engine::autoreleaseIfInit(l, l->init());
}

// The stage model lives through the battle: its selected item is the give-up mark the pause
// menu sets and the exit reads (the exit's own quest controller holds it from there on).
BattleMain::BattleMain() : m_stages(QuestStage::getInstance()) {}

// Gives back what the battle still holds: the frame's units, the objects kept as keys in
// m_pickup_saved, the PVP logic and the skill queue.
BattleMain::~BattleMain() {
    releaseFrameUnits();
    if (m_stages) QuestStage::destroyInstance();
    for (auto& saved : m_pickup_saved) saved.first->release();
    m_pickup_saved.clear();
    engine::safeRelease(m_pvp_logic);
    engine::safeRelease(m_skill_queue);
}

// Verdicts on layouts are static and would outlast a battle, so they are cleared here and each
// battle judges its files anew.
bool BattleMain::init() {
    if (!Layer::init()) return false;
    forgetPacedLayouts();
    m_skill_queue = new engine::Array();
    return true;
}

void BattleMain::onEnter() { Layer::onEnter(); }

// ---- life cycle ----

void BattleMain::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    NativeCodeLauncher::setStatusBarHidden(true);
    engine::Director* d = engine::Director::getInstance();
    // The battle is laid out at scale 1. menu() raises it to 2 for the dialog and must bring it
    // back on each way out.
    d->setContentScaleFactor(1);
    d->setAnimationInterval(dm()->getSPF());
    engine::ParticleSystemQuad::create("spell_effect.plist");

    Chara* chara = Chara::getInstance();
    for (engine::Array* deck : {dm()->getPlayerDeck(), dm()->getEnemyDeck()}) {
        for (engine::Object* o : *deck) {
            auto* u = static_cast<UnitData*>(o);
            u->fillImageReversal = chara->getFillImageReversal(u->chara_id) != 0;
            // Keeps the id within 1 to 9999 so that it fits the four digits of the file name: 0
            // gives skill_0001.ccbi, 12 gives skill_0012.ccbi and 12000 gives skill_9999.ccbi.
            const int effect = u->unit_skill_effect_id >= 2 ? (u->unit_skill_effect_id < 9999 ? u->unit_skill_effect_id : 9999) : 1;
            char name[32];
            snprintf(name, sizeof(name), "skill_%04d.ccbi", effect);
            // The layer is not added to the scene; it is read and cleaned up at once. A file that
            // cannot be read is passed over here.
            if (CCBAnimationLayer* layer = CCBAnimationLayer::createWithCCBI(name, true)) layer->cleanup();
        }
    }
    // Must stay behind the loop, which still asks chara for each record's image reversal.
    Chara::destroyInstance();

    engine::NotificationCenter* nc = engine::NotificationCenter::getInstance();
    const engine::SEL_CallFuncO handlers[9] = {
        callfuncO_selector(BattleMain::callbackTapCards),       callfuncO_selector(BattleMain::callbackLongTouchCards),
        callfuncO_selector(BattleMain::callbackEndLongTouchCards), callfuncO_selector(BattleMain::callbackFlickCards),
        callfuncO_selector(BattleMain::callbackTapLevelUp),     callfuncO_selector(BattleMain::callbackTapZoom),
        callfuncO_selector(BattleMain::callbackTapMenu),        callfuncO_selector(BattleMain::callbackTapPlayFF),
        callfuncO_selector(BattleMain::callbackAppComeBackground),
    };
    for (int i = 0; i < 9; ++i) nc->addObserver(this, handlers[i], kObservedNames[i], nullptr);
    registerShaders();
    initStage();
}

// Builds the unit effects' shader programs and stores each in the shader cache under its key. One
// that fails to load is skipped, so its key is not added here.
void BattleMain::registerShaders() {
    struct Program {
        const char* key;
        const char* vsh;
        const char* fsh;
    };
    const Program programs[] = {
        {"shdgrayscale", "glsl/gray.vsh", "glsl/gray.fsh"},  {"shddarkgrayscale", "glsl/gray.vsh", "glsl/gray.fsh"},
        {"shdwhitemask", "glsl/white.vsh", "glsl/white.fsh"}, {"shddamage", "glsl/red.vsh", "glsl/red.fsh"},
        {"shdenemyskill", "glsl/color.vsh", "glsl/color.fsh"},
    };
    for (const Program& p : programs) {
        engine::GLProgram* program = engine::GLProgram::create();
        if (!program || !program->initWithVertexShaderFilename(p.vsh, p.fsh)) continue;
        // Attribute slots are bound before link() because a binding takes effect at the next link;
        // the uniform locations below exist only after it.
        program->addAttribute(engine::GLProgram::kAttributeNamePosition, 0);
        program->addAttribute(engine::GLProgram::kAttributeNameTexCoord, 2);
        program->link();
        program->updateUniforms();
        const std::string key = p.key;
        // The two gray keys share their source files but are separate programs, because a
        // uniform's value belongs to its program: one keeps u_enableGray set, the other
        // u_enableDark.
        if (key == "shdgrayscale") program->setUniformLocationWith1i(program->getUniformLocationForName("u_enableGray"), 1);
        if (key == "shddarkgrayscale") program->setUniformLocationWith1i(program->getUniformLocationForName("u_enableDark"), 1);
        if (key == "shdwhitemask") program->setUniformLocationWith1i(program->getUniformLocationForName("u_enableWhite"), 1);
        if (key == "shddamage") program->setUniformLocationWith1i(program->getUniformLocationForName("u_enableRed"), 1);
        if (key == "shdenemyskill") {
            program->setUniformLocationWith1f(program->getUniformLocationForName("u_fRed"), 1.0f);
            program->setUniformLocationWith1f(program->getUniformLocationForName("u_fGreen"), 0.0f);
            program->setUniformLocationWith1f(program->getUniformLocationForName("u_fBlue"), 0.25f);
        }
        engine::ShaderCache::getInstance()->addProgram(program, key);
    }
}

// Builds what lasts for the whole stage: HUD, field, banner, effect node, navigator and the
// player's tower and energy. What has to start afresh with a battle is left to initBattle, which
// is called last because it uses these layers.
bool BattleMain::initStage() {
    // Starts the stage with a new control manager, so no queued command, frame count or pause is
    // carried in from an earlier battle.
    UserControlManager::releaseInstance();
    if (dm()->isNormal()) dm()->getTimeAttackStarNum(dm()->getPlayerUserData()->timeattack_record);

    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float w = size.width, h = size.height;

    engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("BattleUILayer", BattleUILayerLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile("ui.ccbi");
    // Noted before the reader is released, so that releaseLoadedSpriteSheets can later remove the
    // frames of these sheets.
    for (const std::string& sheet : reader->getLoadedSpriteSheet()) _sheets_list.insert(sheet);
    // The cast also gives null when the file was read but its root is of another type. The branch
    // below tells the two cases apart by root.
    m_ui_layer = dynamic_cast<BattleUILayer*>(root);
    if (m_ui_layer) {
        addChild(m_ui_layer, 5, kTagUILayer);
    } else {
        // Without the HUD no card can be played: which of its files failed is worth naming.
        engine::log("BattleMain: \"ui.ccbi\" gave no BattleUILayer");
        if (root) noteUnusableLayout("ui.ccbi", true, "holds no BattleUILayer");
        else noteUnusableLayout(reader->getFailedFile().empty() ? "ui.ccbi" : reader->getFailedFile(), true);
    }
    reader->release();

    m_game_layer = GameLayer::create();
    StageData* stage = dm()->getStageData();
    char stageFile[48];
    snprintf(stageFile, sizeof(stageFile), "battle/lh/stage_%05d.plhs", stage->bg_no);
    m_game_layer->initLh(stageFile);
    // The scroll area is the screen without the HUD strip, matching the layer's own position
    // below.
    m_game_layer->initScroll(true, false, engine::Rect(0, kHudHeight, w, h - kHudHeight));
    m_game_layer->setAnchorPoint(engine::Point(0, 0));
    m_game_layer->setPosition(engine::Point(0, kHudHeight));
    addChild(m_game_layer, 0, kTagGameLayer);
    m_game_layer->beginBackgroundEffect(stage->bg_effect_no);

    // Added hidden and found later by its tag. The battle can go on without it, hence the false
    // for required, unlike the HUD's true.
    if (CCBAnimationLayer* banner = CCBAnimationLayer::createWithCCBI("boss_appear.ccbi", true)) {
        banner->setPosition(engine::Point(0, kHudHeight));
        banner->setVisible(false);
        addChild(banner, 7, kTagBossBanner);
    } else {
        noteUnusableLayout("boss_appear.ccbi", false);
    }

    m_effect_node = engine::Node::create();
    m_effect_node->setAnchorPoint(engine::Point(0, 0));
    m_effect_node->setPosition(engine::Point(0, 0));
    addChild(m_effect_node, 3, kTagEffectNode);

    BtNavi* navi = BtNavi::create();
    navi->setScale(0.5f);
    navi->setPosition(engine::Point(52, h - 76));
    addChild(navi, 8, kTagNavi);

    if (stage->stage_id > 0) {
        BattleNavi* model = BattleNavi::getInstance();
        if (engine::Array* list = model->getListWithStageId(stage->stage_id)) {
            bool first = true;
            for (engine::Object* o : *list) {
                auto* c = static_cast<BattleNaviContainer*>(o);
                // The first comment is passed with false and the later ones with true, so the
                // order of the list matters.
                navi->addNaviComment(c->navi_comment.c_str(), !first);
                first = false;
            }
        }
        BattleNavi::destroyInstance();
        // The same 2.75 s delay as initFF below and as the opening shot in update, where the
        // camera stays on the player's side.
        scheduleOnce(schedule_selector(BattleMain::beginStageNavi), 2.75f);
    }

    BattleUserData* player = dm()->getPlayerUserData();
    // Set here and not in initBattle, which refills the enemy tower alone: the player's tower HP
    // belongs to the stage.
    dm()->setTowerHp(player->tower_hp);
    m_game_layer->setTower(player->tower_no, 1);

    // Starting values of the economy: energy is reset with 0.5, skill gauges with 0, and respawn
    // progress is cleared.
    player->resetEnergy(0.5f);
    dm()->resetAllSkillGaugeProgress(0);
    dm()->clearAllRespawnProgress();

    scheduleOnce(schedule_selector(BattleMain::initFF), 2.75f);
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.75f), HSound::createCv(10)));
    return initBattle(1);
}

// Starts battle number seq, counted from 1, while the data manager counts from 0: seq 1 sets
// battle index 0. The index is set first because the enemy tower, time table and time limit read
// below and later depend on the current battle.
bool BattleMain::initBattle(int seq) {
    dm()->setBattleSeq(seq - 1);
    dm()->getResultData()->battleSeq = seq;

    dm()->setEnemyTowerHp(dm()->getEnemyTowerHpMax());
    m_game_layer->setEnemyTower(dm()->getEnemyTowerNo(), 1);

    m_elapsed_time = 0;
    m_caution_time = 0;
    m_spawn_index = 0;
    m_spawn_timer = 0;
    m_enemy_spawn_count = 0;
    // With no entry and the timer at 0, the first spawn step brings no enemy and merely fetches
    // entry 0 with its waiting time.
    m_spawn_entry = nullptr;
    // Below any level, so the level-up hint in subUpdate may show again.
    m_last_hint_level = -1;

    const int streaks = dm()->getStageData()->losing_streaks;
    // The tower's HP is divided by twice the losing streak, held between 1 and 50. With 3 losses
    // and 60000 HP the share is 60000 / 6 = 10000; with none the divisor is 1, and from 25 losses
    // on it stays 50. The product is taken in long long so a large streak cannot overflow.
    const long long product = 2LL * streaks;
    const float d = product > 1 ? static_cast<float>(product < 50 ? product : 50) : 1.0f;
    m_assist_damage_left =
        battlemath::saturate<int>(static_cast<double>(static_cast<float>(dm()->getPlayerUserData()->tower_hp) / d));

    dm()->makeCurrentBattleConditonalEnemyTable();
    // Units of an earlier battle are cleared from both front lines before the deck order is
    // refreshed and the field reset.
    clearFrontlineUnits(kCtrlPlayer);
    clearFrontlineUnits(kCtrlEnemy);
    dm()->updateDeckOrder();

    m_game_layer->resetAllPlayerUnits();
    if (m_ui_layer) {
        m_ui_layer->setCountdown(0);
        m_ui_layer->setVisibleLayerHurryUp(false);
        m_ui_layer->setLabelBattleSeq(seq, static_cast<int>(dm()->getBattleDataList()->count()));
    }
    m_game_layer->beginChangeBgColor(0, engine::Color3B(255, 255, 255));
    m_game_layer_home = m_game_layer->getPosition();
    if (m_ui_layer) m_ui_layer->updateSubMap(0, 0);

    // A null result simply means that this battle has no tutorial layer.
    if (BattleTutorial* tutorial = BattleTutorial::createWithTutoId(dm()->getTutorialId(), this)) {
        addChild(tutorial, 5, kTagTutorial);
        tutorial->startChapter(1);
    }

    if (dm()->isPVP()) {
        engine::safeRelease(m_pvp_logic);
        m_pvp_logic = BattlePVPLogic::createWithBattleMain(this);
        // The member keeps the logic beyond this frame, so it takes its own reference. It is given
        // back above when a new battle starts, or in the destructor.
        m_pvp_logic->retain();
    }

    assertLine(dm()->getTowerHp() > 0, __func__, __LINE__);
    assertLine(dm()->getEnemyTowerHp() > 0, __func__, __LINE__);

    SoundManager::getInstance()->playBgm(dm()->getStageData()->bgm_id, 0, false);
    dm()->calcUnitStatusEffectsAll(true);

    // update runs once per frame and subUpdate every 0.1 s. Both start last, when the layers and
    // the battle data they read are in place.
    scheduleUpdate();
    schedule(schedule_selector(BattleMain::subUpdate), 0.1f);
    return true;
}

// Observers go before the sheets, so no notification reaches a layer that is being taken down. The
// status bar hidden on entry is shown again.
void BattleMain::onExit() {
    Layer::onExit();
    releaseFrameUnits();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    CCBAnimationLayer::releaseLoadedSpriteSheets();
    releaseLoadedSpriteSheets();
    NativeCodeLauncher::setStatusBarHidden(false);
}

void BattleMain::callbackAppComeBackground(engine::Object*) { menu(); }

void BattleMain::releaseLoadedSpriteSheets() {
    // Frames are removed before the textures at the end, because a cached frame holds its texture
    // and would keep it from counting as unused.
    for (const std::string& sheet : _sheets_list) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    _sheets_list.clear();
    SSBaLoader::releaseInstance();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void BattleMain::beginStageNavi(float) {
    if (auto* navi = dynamic_cast<BtNavi*>(getChildByTag(kTagNavi))) navi->beginNavi(nullptr, 2);
}

// Applies the speed stored by callbackTapPlayFF in an earlier battle, or normal speed when none
// was stored.
void BattleMain::initFF(float) { setFF(engine::UserDefault::getInstance()->getFloatForKey("battle_default_time_scale", 1.0f)); }

// ---- the loop ----

void BattleMain::update(float dt) {
    // The last frame's hold ends first, before anything of this frame runs.
    releaseFrameUnits();
    // Counted before the early returns, so frame ids go on even while a skill runs or after a
    // tower has fallen.
    UserControlManager::getInstance()->incrementFrameId();
    if (dm()->isEnemyTowerDown() || dm()->isTowerDown()) return;
    // While a skill is being played the rest of the frame is left out: commands stay queued, and
    // units, spawns and card progress stand still.
    if (runCurrentSkill()) return;
    dm()->calcUnitStatusEffectsAll(false);
    // Runs before the unit list is taken below, so a unit summoned by a command acts in this same
    // frame.
    runQueueCommands(dt);
    if (!dm()->isPVP()) {
        // With the field full the whole spawn step is left out, so the spawn timers stand still
        // too and no enemy is lost.
        if (!m_game_layer->isEnemyUnitMax()) ScheduleEnemySpawnTimeLine(dt);
        for (engine::Object* o : *dm()->getEnemyDeck()) logicEnemySkill(static_cast<UnitData*>(o), dt);
    }
    for (engine::Object* o : *dm()->getPlayerDeck()) static_cast<UnitData*>(o)->progress(dt);

    // Walked once per frame: a unit that dies stays in it, one that joins waits for the next frame.
    // Held until the next step: a unit that leaves the stage meanwhile lives on through the walk.
    std::vector<UnitSprite*>& units = m_frame_units;
    // The reference makes this fill m_frame_units itself, which releaseFrameUnits empties at the
    // start of the next update. The retains on the next line must match its releases one for one.
    units = m_game_layer->getLhUnitList();
    for (UnitSprite* u : units) u->retain();
    // Sorts the units for the lookups of this frame. While m_field_cached is set, adding a unit
    // has to load the field again, as addPlayerUnit and addEnemyUnit do.
    loadField(units);
    m_field_cached = true;
    // Everybody moves before anybody attacks, so a unit's place in the list does not decide
    // whether it strikes at old or new positions.
    for (UnitSprite* u : units) {
        logicEffects(u, dt);
        logicMove(u, dt);
        // Takes an enemy's special shader off again, except in the middle of an attack's swing,
        // where the colour has to stay.
        if (u->getCtrlType() == kCtrlEnemy && u->getDefaultShaderProgram() &&
            !(u->getMovingStat() == kMovingAttacking && u->getAttackingStat() == kAttackSwing))
            u->beginChangeCustomColor(255, 255, 255, 0);
    }
    updateArrivalUnits(kCtrlEnemy);
    updateArrivalUnits(kCtrlPlayer);
    if (!units.empty()) {
        // The flag marks that hits are being dealt. Knockbacks are applied in a second walk, after
        // all have attacked, so an early hit does not push a unit away before its own turn.
        m_attack_phase = true;
        for (UnitSprite* u : units) logicAttack(u, dt);
        m_attack_phase = false;
        for (UnitSprite* u : units)
            if (u->getKnockbackPreRate() != 0) doKnockbackUnit(u, u->getKnockbackPreRate());
    }
    // A window whose unit left goes away here: walk a copy.
    std::vector<engine::Node*> windows;
    for (engine::Object* o : *m_game_layer->getEtcNode()->getChildren()) {
        auto* child = static_cast<engine::Node*>(o);
        if (child->getTag() == 3) windows.push_back(child);
    }
    for (engine::Node* w : windows) updatePosUnitSerif(w);

    // Fetched while the field cache still counts as valid; the flag is dropped right after, so
    // lookups outside this frame do not rely on it.
    const std::vector<UnitSprite*>* players = fieldUnits(kCtrlPlayer);
    const std::vector<UnitSprite*>* enemies = fieldUnits(kCtrlEnemy);
    m_field_cached = false;
    // The camera's aim: nothing to aim at when nothing is drawn.
    if (s_rules_only) return;
    const bool playerOnField = players && !players->empty();
    const bool enemyOnField = enemies && !enemies->empty();
    // The camera follows the player's front for the first 2.75 s, while player units are out, and
    // when the field is empty. It turns to the enemy's front when enemies stand alone. That front
    // is measured from the enemy's tower, hence the minus.
    if (m_elapsed_time < 2.75f || playerOnField || !enemyOnField)
        m_game_layer->setAutoFocusPos(engine::Point(
            m_game_layer->getTowerPositionX(kCtrlPlayer) + m_game_layer->getFrontLine(kCtrlPlayer, true), 0));
    else
        m_game_layer->setAutoFocusPos(engine::Point(
            m_game_layer->getTowerPositionX(kCtrlEnemy) - m_game_layer->getFrontLine(kCtrlEnemy, true), 0));
}

// Ends the hold that update took on the frame's units. Calling it twice does no harm, since the
// second call finds an empty list; update, onExit and the destructor all rely on that.
void BattleMain::releaseFrameUnits() {
    std::vector<UnitSprite*> held;
    // The list is emptied before the first release: a release may destroy a unit, and code run by
    // that must not find it in m_frame_units.
    held.swap(m_frame_units);
    for (UnitSprite* u : held) u->release();
    // The list's room is kept for the next frame.
    held.clear();
    if (m_frame_units.empty()) m_frame_units.swap(held);
}

// The slower clock, every 0.1 s: HUD, battle time, energy, helpers, hints and warnings. It also
// handles the field after the enemy tower has fallen, when update no longer walks the units.
void BattleMain::subUpdate(float dt) {
    // The HUD's figures only show the state: nothing to refresh when nothing is drawn.
    BattleUILayer* shown = s_rules_only ? nullptr : m_ui_layer;
    if (shown) {
        m_ui_layer->refreshUI(false);
        m_ui_layer->setZoomButton(!m_game_layer->isMinScale(0.01f));
    }
    // Start value for a side without a living front unit; at -1 it fails the p > 0 and e > 0 tests
    // at the end.
    float p = -1, e = -1;
    m_game_layer->getLivingFrontLineRates(p, e);
    if (shown) shown->updateSubMap(p, e);

    if (dm()->isEnemyTowerDown()) {
        engine::Array* players = m_game_layer->getLhPlayers();
        // Runs on each tick after the tower's fall, so enemies still left are caught by a later
        // tick. Player units cheer unless they are in an attack animation.
        killUnits(m_game_layer->getLhEnemies(0));
        if (players) {
            for (engine::Object* o : *players) {
                auto* u = static_cast<UnitSprite*>(o);
                // A draw for show comes from presentationRandom, not from the rand_0_1 of the
                // rules, whose sequence decides spawn rows and helpers.
                if (u->getUnitAnimationType() != kAnimAttack) u->actionJoy(dm()->presentationRandom().rand_0_1());
            }
        }
        return;
    }
    if (dm()->isTowerDown()) return;

    // Reached only while both towers stand, so the time stops at the value it had when one of them
    // fell.
    m_elapsed_time += dt;
    if (shown) shown->setTimeAttackStar(dm()->getTimeAttackStarNum(m_elapsed_time));

    const float left = getLeftTime();
    // FLT_MAX stands for no time limit and is handed to the HUD as INT_MAX.
    if (shown) shown->setCountdown(left == FLT_MAX ? INT_MAX : battlemath::saturate<int>(left));
    // The exact comparison works because getLeftTime returns 0 itself once the time is over. In
    // PVP the player's tower then falls by a hit of FLT_MAX; elsewhere the battle goes on under a
    // hurry-up sign.
    if (left == 0) {
        if (dm()->isPVP()) {
            dm()->setDisabledNavigation(true);
            damageTower(kCtrlPlayer, FLT_MAX, false);
            return;
        }
        if (shown) shown->setVisibleLayerHurryUp(true);
    } else if (shown) {
        shown->setVisibleLayerHurryUp(false);
    }

    if (left < 60) {
        // m_caution_time is 0 only on the first tick below 60 s, so the alert starts once. With a
        // limit of 180 s that is just after 120 s; a battle without a limit does not get here.
        if (m_caution_time == 0 && shown) {
            shown->beginCautionTimelimit();
        } else if (m_caution_time == 0 && m_ui_layer) {
            // Nothing is shown without the picture, but the alert's file is judged alike.
            judgeAnimationLayout("remainingtime_alert.ccbi");
        }
        m_caution_time += dt;
    } else {
        m_caution_time = 0;
    }

    BattleUserData* user = dm()->getPlayerUserData();
    // Energy grows by rate times dt: at 20 per second a tick of 0.1 s adds 2.
    if (ProductData* product = user->getProductData(-1)) user->storeEnergy(product->recovery_per_sec * dt);

    logicAssistanceUnit(dt);

    // Counts down the special card mode that callbackTapCards checks; endCorvane puts cards, HUD
    // and music back.
    if (m_corvane_time > 0) {
        m_corvane_time -= dt;
        if (m_corvane_time <= 0) endCorvane();
    }

    const long now = static_cast<long>(engine::Clock::now());
    const int level = user->getCurrentLv();
    // Reminds a player who stays at a low level. Storing the level shows the hint at most once per
    // level; reaching 1 from 0 allows one more.
    if (level <= 1 && m_ui_layer && now - m_ui_layer->getLevelUpLastTime() > 30 && m_last_hint_level < level) {
        m_last_hint_level = level;
        showNaviComment(5, kNaviQueue);
    }

    if (dm()->isPVP() && m_pvp_logic) m_pvp_logic->logicMain(dt);

    // The rates are shares of the way between the towers, so (1 - rate) * r is the distance left.
    // With r at 1000, p = 0.93 leaves 70 and reports the target, and e = 0.85 leaves 150 and
    // reports the enemy. Both are posted again on each tick while they hold.
    const float r = m_game_layer->getTowerRangeX();
    engine::NotificationCenter* nc = engine::NotificationCenter::getInstance();
    if (p > 0 && (1 - p) * r < 80) nc->postNotification("btnotificationdiscoverdtarget");
    if (e > 0 && (1 - e) * r < 160) nc->postNotification("btnotificationenemyincoming");
}

// Empties the queue in one go. Summons carry the deck index in intParam and the charge in
// floatParam. A skill with a negative index, or a command of another kind, is taken out and
// ignored.
void BattleMain::runQueueCommands(float) {
    UserControlManager* q = UserControlManager::getInstance();
    stBattleCommand c;
    while (q->getCmd(c)) {
        if (c.command == kBattleCommandSummon)
            addPlayerUnit(c.intParam, c.floatParam);
        else if (c.command == kBattleCommandSkill && c.intParam >= 0)
            doPlayerUnitSkill(c.intParam);
    }
}

bool BattleMain::isPausedGame() const { return UserControlManager::getInstance()->isPausedGame(); }

// Does nothing when the control manager refuses, so a second pause is not stacked on the first.
// This layer's own clocks stop last, which halts update and subUpdate.
void BattleMain::pauseGame() {
    if (!UserControlManager::getInstance()->pauseGame()) return;
    m_game_layer->pauseGame();
    for (engine::Object* o : *m_effect_node->getChildren()) {
        auto* child = static_cast<engine::Node*>(o);
        child->pauseSchedulerAndActions();
        // Pausing a node does not reach its children, and a label's characters run their own
        // actions, so they need a call of their own. resumeGame does the same.
        if (auto* label = dynamic_cast<BattleGDLabel*>(child)) label->pauseChildren();
    }
    pauseSchedulerAndActions();
}

// Undoes pauseGame in reverse order, and only when the game is paused. Whatever pauseGame learns
// to stop must be started again here.
void BattleMain::resumeGame() {
    if (!isPausedGame()) return;
    if (!UserControlManager::getInstance()->resumeGame()) return;
    resumeSchedulerAndActions();
    for (engine::Object* o : *m_effect_node->getChildren()) {
        auto* child = static_cast<engine::Node*>(o);
        child->resumeSchedulerAndActions();
        if (auto* label = dynamic_cast<BattleGDLabel*>(child)) label->resumeChildren();
    }
    m_game_layer->resumeGame();
}

void BattleMain::setFF(float speed) {
    // A negative speed means toggle: 1 becomes 2, and 2 becomes 1. Without the HUD the speed is
    // left as it is.
    if (speed < 0) speed = scheduler()->getTimeScale() < 2 ? 2.0f : 1.0f;
    if (!m_ui_layer) return;
    scheduler()->setTimeScale(speed);
    // The button's state is 1 for double speed, 2 for a stop and 0 for anything else.
    m_ui_layer->setButtonFF(speed == 2 ? 1 : (speed == 0 ? 2 : 0));
}

void BattleMain::callbackTapPlayFF(engine::Object*) {
    if (isPausedGame()) return;
    setFF(-1);
    // Stores the speed after the toggle, which initFF reads at the next stage.
    engine::UserDefault::getInstance()->setFloatForKey("battle_default_time_scale", scheduler()->getTimeScale());
    SoundManager::getInstance()->playSe(1);
}

// ---- HUD input and summoning (the least the loop needs) ----

void BattleMain::callbackTapCards(engine::Object* node) {
    auto* n = dynamic_cast<engine::Node*>(node);
    if (!n) return;
    // Card tags count from 1 and deck indexes from 0: tag 3 is deck index 2.
    const int index = n->getTag() - 1;
    UnitData* record = dm()->getUnitDataByPlayerDeckIdx(index);
    if (!record) return;
    if (record->tapLockTime != 0) return;
    // While the special mode runs, only cards with a corvaneTime of their own can be played. Those
    // skip the energy test here and the payment below.
    if (m_corvane_time > 0 && record->corvaneTime == 0) return;
    BattleUserData* user = dm()->getPlayerUserData();
    if (record->corvaneTime == 0 && static_cast<float>(record->getCost(0)) > user->energy) return;
    if (record->isCooling()) return;
    // Tested before useEnergy, so a full field costs the player nothing and brings a comment
    // instead.
    if (m_game_layer->isPlayerUnitMax()) {
        showNaviComment(1, kNaviRestart);
    } else if (record->corvaneTime > 0 || user->useEnergy(record->getCost(0))) {
        // The card's respawn starts over at the tap, not when the unit appears. The unit itself
        // waits in the queue for runQueueCommands.
        record->respawnProgress = 0;
        UserControlManager::getInstance()->addCmd(kBattleCommandSummon, index, 0.0f, "");
        engine::NotificationCenter::getInstance()->postNotification("btnotificationunitctrladdedunit", record);
        SoundManager::getInstance()->playSe(1);
    }
    if (m_ui_layer) m_ui_layer->refreshCard(index, true);
}

void BattleMain::callbackTapLevelUp(engine::Object*) {
    // When the level-up is refused nothing follows: no glow, no notification and no sound.
    if (!dm()->getPlayerUserData()->levelUp(false)) return;
    if (m_ui_layer) m_ui_layer->brightLVUPSoul();
    engine::NotificationCenter::getInstance()->postNotification("btnotificationunitctrllvup");
    SoundManager::getInstance()->playSe(44);
}
void BattleMain::callbackTapZoom(engine::Object*) {}
void BattleMain::callbackTapMenu(engine::Object*) {
    menu();
    SoundManager::getInstance()->playSe(1);
}
// Opens the pause menu, from its button or when the app comes back from the background. An open
// dialog, a tutorial, a shown result or a game already paused blocks it, so menus do not pile up.
void BattleMain::menu() {
    if (m_dialog_open || dm()->isTutorial() || getChildByTag(kTagResultLayer) || isPausedGame()) return;
    // The skill effect is paused apart from pauseGame, which covers the field, the children of the
    // effect node and this layer. Each way back must resume both.
    pauseCCBaLayerWithTag(kTagSkillEffect, true);
    pauseGame();
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(2.0f);
    auto* menu = dynamic_cast<N_UI::QuestMenu*>(N_UI::loadCCBFullScreenNS(N_UI::QuestMenu::kLoaderInfo));
    if (!menu) {
        // Nothing to wait for: the battle goes on.
        director->setContentScaleFactor(1.0f);
        resumeGame();
        pauseCCBaLayerWithTag(kTagSkillEffect, false);
        return;
    }
    menu->setPosition(engine::Point(director->getWinSize().width * 0.5f, 0));
    addChild(menu, 6);
    // Set once the menu is really up, as menuClosed is what clears it.
    m_dialog_open = true;
    menu->setCallback(callfuncI_selector(BattleMain::menuClosed), this);
}

// Answer 0 goes back to the battle. Any other answer closes it and leaves the game paused, so no
// rule runs on the way out.
void BattleMain::menuClosed(int answer) {
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
    m_dialog_open = false;
    if (answer != 0) {
        callbackBattleClose();
    } else {
        resumeGame();
        pauseCCBaLayerWithTag(kTagSkillEffect, false);
    }
    // Read again after either answer, because settings may have changed while the menu was open.
    dm()->loadOptionSettings();
    SoundManager::getInstance()->playSe(2);
}

// Picks the height at which a unit walks: 96 is split into orderMax rows, with a random place
// inside the unit's row. With orderMax 4 a row is 24 high; dispRow 2 and a draw of 0.5 give 48 +
// 12 + 16 = 76. It takes one draw from the rules' sequence per call, so calls must not be added or
// dropped lightly.
float BattleMain::unitRowY(UnitData* record) {
    const int orderMax = dm()->getOrderMax();
    const float step = orderMax > 0 ? 96.0f / static_cast<float>(orderMax) : 96.0f;
    const float r = dm()->rand_0_1();
    return static_cast<float>(record->dispRow) * step + r * step + 16;
}

// Shared by both sides. A unit's position counts from its own tower (baseX), starting at 0 and
// aiming at the full tower range; enemies are the flipped ones.
void BattleMain::setUpUnit(UnitSprite* unit, UnitData* record, float baseX, bool enemy) {
    unit->setBaseData(record);
    unit->setBaseX(baseX);
    unit->setTargetX(m_game_layer->getTowerRangeX());
    unit->setPosX(0);
    unit->setFlipX(enemy);
    // The overhead position is looked up once per chara_id and then kept in m_overhead, so the
    // Chara model is opened for the first unit of a kind only.
    auto known = m_overhead.find(record->chara_id);
    if (known == m_overhead.end()) {
        Chara* chara = Chara::getInstance();
        known = m_overhead.emplace(record->chara_id, chara->getOverheadPosition(record->chara_id)).first;
        Chara::destroyInstance();
    }
    unit->setOverheadPos(known->second);
    unit->setHp(UnitSprite::kFullHp);
    unit->setKnockbackHp(record->getKnockbackHp());
    unit->setCtrlType(enemy ? kCtrlEnemy : kCtrlPlayer);
    unit->resetAttackDelay(-1);
}

UnitSprite* BattleMain::addPlayerUnit(int deckIndex, float charge) {
    UnitData* record = dm()->getUnitDataByPlayerDeckIdx(deckIndex);
    // An index without a record still gets its card refreshed. The caller receives null here, for
    // chara_id 0 and when the field adds no unit.
    if (!record) {
        if (m_ui_layer) m_ui_layer->setCard(deckIndex, -1, true);
        return nullptr;
    }
    if (record->chara_id == 0) return nullptr;
    const float x = m_game_layer->getTowerPositionX(kCtrlPlayer);
    float y;
    // A helper gets an appearance of its own and the fixed height 16, without calling unitRowY, so
    // no row is drawn for it.
    if (record->isAssistance()) {
        appearAssistant(record);
        y = 16.0f;
    } else {
        y = unitRowY(record);
    }
    float scale = record->getDispScale();
    // Half the charge is added to the size: a charge of 0.4 turns scale 1.0 into 1.2.
    if (charge != 0) scale += charge / 2;
    UnitSprite* unit = m_game_layer->addUnit(record->chara_id, engine::Point(x, y), scale);
    if (!unit) return nullptr;
    // A unit that joins while the frame's lookups are cached must be put into them; otherwise they
    // would miss it until the next frame.
    if (m_field_cached) loadField(m_game_layer->getLhUnitList());
    ++record->onFieldCount;
    ++record->summonCount;
    unit->setChargeRate(charge);
    setUpUnit(unit, record, x, false);
    // After a continue, units summoned in the first 30 s get a critical bonus that lasts up to
    // that mark: one summoned at 12 s has it for 18 s.
    if (dm()->getResultData()->continueCount > 0 && m_elapsed_time < 30)
        unit->setDurationCriticalBonus(30 - m_elapsed_time);
    if (record->isAssistance()) {
        addUnitSerif(unit, record->serif[0], false, 32);
    } else {
        int players = 0;
        for (UnitSprite* u : m_game_layer->getLhUnitList()) players += u->getCtrlType() == kCtrlPlayer;
        const float r = dm()->presentationRandom().rand_0_1();
        // The fuller the field, the rarer the line. A draw of 0.35 gives ceil(3.5) = 4, so the
        // unit speaks with up to 3 player units counted; from 10 on it stays silent.
        if (static_cast<float>(players) < std::ceil(r * 50 / 5))
            addUnitSerif(unit, record->serif[0], true, 32);
    }
    doSpawnAbility(unit);
    m_game_layer->beginBrightTower(kCtrlPlayer, dm()->getPlayerUserData()->tower_no);
    if (m_ui_layer) m_ui_layer->setCard(deckIndex, -1, true);
    return unit;
}

UnitSprite* BattleMain::addEnemyUnit(int deckIndex) {
    UnitData* record = dm()->getUnitDataByEnemyDeckIdx(deckIndex);
    if (!record) return nullptr;
    const float x = m_game_layer->getTowerPositionX(kCtrlEnemy);
    const float y = unitRowY(record);
    UnitSprite* unit = m_game_layer->addUnit(record->chara_id, engine::Point(x, y), record->getDispScale());
    if (!unit) return nullptr;
    if (m_field_cached) loadField(m_game_layer->getLhUnitList());
    ++record->onFieldCount;
    setUpUnit(unit, record, x, true);
    // With the enemy tower down the unit is still set up, but banner, line and tower glow are left
    // out.
    const bool standing = dm()->getEnemyTowerLeftHpRate() > 0;
    // Kind 1 is the full boss: it is counted, which also selects the boss music in endCorvane,
    // asks for new status effects and brings the banner. Kind 2 shares just the boss's way of
    // dying and the spoken line.
    if (record->boss_flg == 1) {
        dm()->incrementBossAppearedCount();
        dm()->setNeedUpdateStatusEffects(true);
        unit->setDieType(kDieBoss);
        if (standing) {
            appearBoss(record);
            addUnitSerif(unit, record->serif[0], true, 32);
        }
    } else if (record->boss_flg == 2) {
        unit->setDieType(kDieBoss);
        if (standing) addUnitSerif(unit, record->serif[0], true, 32);
    }
    if (standing) m_game_layer->beginBrightTower(kCtrlEnemy, dm()->getEnemyTowerNo());
    return unit;
}

// Spawns from a time table entry and keeps its count. The entry changes only when a unit really
// came, so a failed attempt uses up nothing.
void BattleMain::addEnemyUnit(EnemyTimeTableData* entry) {
    if (!entry || !entry->isReady()) return;
    UnitSprite* unit = addEnemyUnit(entry->enemyDeckIdx);
    if (!unit) return;
    if (dm()->getEnemyTowerLeftHpRate() > 0) doSpawnAbility(unit);
    ++entry->spawnCount;
    // Drops go to the entry's first unit alone; its repeats carry none.
    if (entry->spawnCount == 1) {
        unit->setDropTreasureRarity(entry->drop_item_rarity);
        unit->setDropUnitRarity(entry->drop_unit_rarity);
    }
    ++m_enemy_spawn_count;
}

void BattleMain::ScheduleEnemySpawnTimeLine(float dt) {
    // INT_MAX and FLT_MAX are the marks nextSeqEnemySpawn sets when the table has no further
    // entry; the timeline then rests.
    if (m_spawn_index != INT_MAX && m_spawn_timer != FLT_MAX) {
        m_spawn_timer -= dt;
        // Each entry's time counts from the one before: spawn times of 5 and 3 bring enemies at
        // about 5 s and 8 s. At most one entry is handled per call.
        if (!(m_spawn_timer > 0)) {
            if (m_spawn_entry) {
                const int kind = m_spawn_entry->cond_spawn_type;
                // Kinds 0, 1 and 3 spawn by the timeline. The others are passed over here and left
                // to checkWaitEnemySpawn, which looks at kind 1 as well.
                if (kind == 0 || kind == 1 || kind == 3) addEnemyUnit(m_spawn_entry);
                if (m_spawn_pass == 0) dm()->setCurrentBattleResultSeq(m_spawn_entry->seq);
            }
            nextSeqEnemySpawn();
        }
    }
    // Runs even after the timeline has ended, as conditional entries do not depend on it.
    checkWaitEnemySpawn(dt);
}

void BattleMain::nextSeqEnemySpawn() {
    EnemyTimeTableData* entry = dm()->getTimeTableBySeq(m_spawn_index > 0 ? m_spawn_index : 0);
    if (!entry) {
        m_spawn_timer = FLT_MAX;
        m_spawn_entry = nullptr;
        m_spawn_index = INT_MAX;
        return;
    }
    // Entries that are not ready or wait for a condition keep 0 and are stepped over in the next
    // call.
    m_spawn_timer = 0;
    const int kind = entry->cond_spawn_type;
    if (entry->isReady() && (kind == 0 || kind == 1 || kind == 3)) m_spawn_timer = entry->spawn_time;
    m_spawn_entry = entry;
    ++m_spawn_index;
    engine::Array* table = dm()->getCurrentBattleTimeTable();
    // Wraps to the start after the last entry unless the battle forbids repeats. With 3 entries,
    // fetching the third makes the index 3, then 0; that third entry is still pending in
    // m_spawn_entry. Without repeats the index stays past the end and the next fetch finds
    // nothing.
    if (table && m_spawn_index >= static_cast<int>(table->count())) {
        BattleData* b = dm()->getCurrentBattleData();
        if (!b || !b->no_repeat) {
            m_spawn_index = 0;
            ++m_spawn_pass;
        }
    }
}

void BattleMain::checkWaitEnemySpawn(float dt) {
    if (dm()->isPVP()) return;
    engine::Array* table = dm()->getConditionalEnemyTable();
    if (!table || table->count() == 0) return;
    const float t = dm()->getEnemyTowerLeftHpRate();
    // Stands for no boss on the field; kind 4 tests for it, so a missing boss does not count as a
    // weak one.
    float b = FLT_MAX;
    if (engine::Array* bosses = m_game_layer->getLhEnemies(1))
        if (bosses->count() > 0) {
            auto* boss = static_cast<UnitSprite*>(bosses->objectAtIndex(0));
            if (boss->getBaseData()) b = boss->getLeftHpRate();
        }
    int s = 0;
    for (engine::Object* o : *dm()->getPlayerDeck()) s += static_cast<UnitData*>(o)->skillUseCount;
    const float f = m_game_layer->getFrontLineRate(kCtrlPlayer, false);
    engine::Array* enemies = m_game_layer->getLhEnemies(0);
    const int n = enemies ? static_cast<int>(enemies->count()) : 0;

    for (engine::Object* o : *table) {
        auto* e = static_cast<EnemyTimeTableData*>(o);
        const float param = e->cond_spawn_param;
        // Waits dt more and spawns once the entry's own time is over.
        auto wait = [&](bool withoutDrops) {
            e->waitTime += dt;
            if (!(e->spawn_time < e->waitTime)) return;
            // The drops are cleared before addEnemyUnit copies them to the first unit, so such an
            // enemy brings none.
            if (withoutDrops && e->isReady()) {
                e->drop_item_rarity.clear();
                e->drop_unit_rarity.clear();
            }
            addEnemyUnit(e);
        };
        if (e->isReady()) {
            switch (e->cond_spawn_type) {
            case 1:
                // Comes at once when the enemy tower's HP share is down to param: 0.5 means half
                // its HP or less.
                if (param >= t) addEnemyUnit(e);
                break;
            case 2:
                // Same test as kind 1, but the entry then waits its spawn_time, and the wait
                // advances only while the share is at or below param.
                if (param >= t) wait(false);
                break;
            case 4:
                // condMet remembers that the boss fell to the share param, so the wait goes on
                // when the boss later leaves the field.
                if (e->condMet == 0 && b != FLT_MAX && param >= b) e->condMet = 1;
                if (e->condMet == 1) wait(true);
                break;
            case 6:
                // Counts skill uses of the whole player deck; a param of 0 is ruled out, as it
                // would hold from the start.
                if (param > 0 && param <= static_cast<float>(s)) wait(true);
                break;
            case 7:
                // Remembered like kind 4: once the player's front has reached param, a retreat
                // does not stop the wait.
                if (e->condMet == 0 && param <= f) e->condMet = 1;
                if (e->condMet == 1) wait(true);
                break;
            case 8:
                // Either the player's front reaches param or the enemy tower takes its first
                // damage; condMet lets this fire a single time.
                if (e->condMet == 0 && (param <= f || t < 1)) {
                    e->condMet = 1;
                    addEnemyUnit(e);
                }
                break;
            default: break;
            }
        }
        // Reinforcement for a thin field. With param 2 and spawn_time 5, at most two enemies must
        // be out for more than 5 s without a break, since a third sets the wait back to 0. It
        // needs an earlier spawn, or the empty field at the start would count.
        if (e->cond_spawn_type == 5 && m_enemy_spawn_count > 0) {
            if (n <= param)
                wait(false);
            else
                e->waitTime = 0;
        }
    }
}

// Every 30 s makes one draw for whether a helper joins. Without helpers in the list it returns
// before any draw.
void BattleMain::logicAssistanceUnit(float dt) {
    engine::Array* list = dm()->getAssistances();
    if (!list || list->count() == 0) return;
    const float left = dm()->getAssistancesDuration() - dt;
    if (left > 0) {
        dm()->setAssistancesDuration(left);
        return;
    }
    dm()->setAssistancesDuration(30);
    // The chance grows with the losing streak: none gives 5 %, 3 losses give 20 %, and from 9 on
    // it stays at 50 %.
    float chance = 0.05f * static_cast<float>(dm()->getStageData()->losing_streaks) + 0.05f;
    if (chance > 0.5f) chance = 0.5f;
    if (!(dm()->rand_0_1() < chance)) return;
    const unsigned int at = static_cast<unsigned int>(m_assist_cursor > 0 ? m_assist_cursor : 0);
    engine::Object* record = at < list->count() ? list->objectAtIndex(at) : list->lastObject();
    // The command takes a place in the player's deck, so the helper's record is looked up there by
    // identity.
    const unsigned int index = dm()->getPlayerDeck()->indexOfObject(record);
    UserControlManager::getInstance()->addCmd(kBattleCommandSummon, static_cast<int>(index));
    // Moves on only after a successful draw, so helpers take turns in list order and start over
    // after the last.
    m_assist_cursor = (m_assist_cursor + 1) % static_cast<int>(list->count());
}

// Ends the special card mode: clearing each card's corvaneTime brings back normal costs. The music
// returns to the boss theme if a boss has appeared, else to the stage's own.
void BattleMain::endCorvane() {
    m_corvane_time = 0;
    for (engine::Object* o : *dm()->getPlayerDeck()) static_cast<UnitData*>(o)->corvaneTime = 0;
    if (m_ui_layer) m_ui_layer->setUIMode(0);
    const int id = dm()->getBossAppearedCount() > 0 ? dm()->getStageData()->boss_bgm_id : dm()->getStageData()->bgm_id;
    SoundManager::getInstance()->playBgm(id, 2, true);
}

// ---- combat hooks (their rules come with the rest of the battle) ----

unsigned int BattleMain::getSkillQueueCount() const { return m_skill_queue ? m_skill_queue->count() : 0; }


// No current battle or a limit_time of 0 means no limit, given as FLT_MAX. Overrun is cut to
// exactly 0, on which subUpdate's comparison depends.
float BattleMain::getLeftTime() const {
    BattleData* b = dm()->getCurrentBattleData();
    if (!b || b->limit_time == 0) return FLT_MAX;
    const float left = b->limit_time - m_elapsed_time;
    return left > 0 ? left : 0.0f;
}

void BattleMain::showNaviComment(int naviId, int priority) {
    BattleNavi* model = BattleNavi::getInstance();
    BattleNaviContainer* c = model->getData(naviId);
    auto* navi = dynamic_cast<BtNavi*>(getChildByTag(kTagNavi));
    if (c && navi) navi->beginNavi(c->navi_comment.c_str(), priority);
    // The model goes last, because c and its text come from it and are still used by beginNavi
    // above.
    BattleNavi::destroyInstance();
}

}  // namespace voskbattle
