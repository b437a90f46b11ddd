/*
 * Loads the input of a battle and leads the running game into the battle scene in two steps.
 * setBattleData must succeed first, because doEnterBattleScene checks the flag it leaves and
 * otherwise only logs. The entry layer is faded in as a scene of its own, and once that transition
 * is over it schedules the change to the scene from BattleMain.
 */
#include "battle/BattleEnter.h"

#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "model/QuestStage.h"

namespace voskbattle {

bool BattleEnter::s_loaded = false;

int BattleEnter::setBattleData(engine::Dictionary* input) {
    // Every battle starts from fresh records: a manager left from an earlier battle would lend
    // this one its stage kind, tutorial id or boss count.
    BattleDataManager::releaseInstance();
    const int code = BattleDataManager::getInstance()->loadData(input);
    // Only code 0 counts as loaded, so a failed load also takes back the permission an earlier one
    // gave.
    s_loaded = code == 0;
    return code;
}

void BattleEnter::doEnterBattleScene() {
    if (!s_loaded) {
        engine::log("BattleEnter: no battle input loaded; not entering");
        return;
    }
    // Every battle starts without a give-up mark.
    QuestStage::getInstance()->setSelectedItem(nullptr);
    QuestStage::destroyInstance();
    engine::Scene* scene = engine::Scene::create();
    BattleEnter* layer = create();
    if (!scene || !layer) return;
    scene->addChild(layer);
    engine::TransitionFade* fade = engine::TransitionFade::create(0.5f, scene);
    if (!fade) return;
    engine::Director* d = engine::Director::getInstance();
    // replaceScene needs a scene to replace; when none is running, the fade becomes the first one.
    if (d->getRunningScene())
        d->replaceScene(fade);
    else
        d->runWithScene(fade);
}

BattleEnter* BattleEnter::create() {
    auto* l = new BattleEnter();
    return engine::autoreleaseIfInit(l, l->init());
}

BattleEnter::~BattleEnter() = default;

void BattleEnter::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The change is scheduled and not made here, so a new transition does not start inside the
    // callback of the one just ending.
    scheduleOnce(schedule_selector(BattleEnter::enterBattle), 0);
}

void BattleEnter::enterBattle(float) {
    engine::Scene* scene = BattleMain::scene();
    if (!scene) return;
    engine::Director* d = engine::Director::getInstance();
    engine::TransitionFade* fade = engine::TransitionFade::create(0.5f, scene);
    // If no fade can be made, the battle scene is entered without one.
    d->replaceScene(fade ? static_cast<engine::Scene*>(fade) : scene);
}

}  // namespace voskbattle
