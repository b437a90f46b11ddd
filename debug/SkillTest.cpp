#include "debug/SkillTest.h"

#include <string>

#include "UI/LayerLoaderOf.h"
#include "UI/SoundManager.h"
#include "app/NativeCodeLauncher.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnter.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "debug/DebugWidgets.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

using namespace engine;
using voskbattle::BattleDataManager;

Scene* SkillTest::scene() {
    Scene* scene = Scene::create();
    if (SkillTest* layer = create()) scene->addChild(layer);
    return scene;
}

SkillTest* SkillTest::create() { return N_UI::createNode<SkillTest>(); }

bool SkillTest::init() {
    if (!Layer::init()) return false;
    NativeCodeLauncher::setStatusBarHidden(true);
    debugscene::addUiFrames();
    const Size visible = Director::getInstance()->getVisibleSize();
    BattleDataManager* manager = BattleDataManager::getInstance();
    voskbattle::StageData* stage = manager->getStageData();
    float y = visible.height - 20;

    auto place = [&](Node* node, const Point& anchor, float x) {
        node->setAnchorPoint(anchor);
        node->setPosition(Point(x, y));
        addChild(node);
        y -= node->getContentSize().height + 8;
    };
    auto label = [&](const char* text, const Point& anchor, float x) {
        place(LabelTTF::create(text, "Helvetica", 16), anchor, x);
    };
    auto stageBox = [&](int tag, float width, const char* placeholder, int maxLength, int value) {
        EditBox* box = debugscene::numberBox(Size(width, 32), maxLength, placeholder, tag, this);
        if (!box) return false;
        box->setText(std::to_string(value).c_str());
        place(box, Point(0, 1), 10);
        return true;
    };

    label("- バトル セッテイ -", Point(0.5f, 1), visible.width / 2);
    label("バックグラウンドNo.をいれてね!", Point(0, 1), 0);
    if (!stageBox(kBgTag, 96, "BG No.", 5, stage ? stage->bg_no : 0)) return false;
    label("BGM ID をいれてね!", Point(0, 1), 0);
    if (!stageBox(kBgmTag, 40, "BGM ID", 2, stage ? stage->bgm_id : 0)) return false;
    label("BOSS BGM ID をいれてね!", Point(0, 1), 0);
    if (!stageBox(kBossBgmTag, 40, "BOSS BGM", 2, stage ? stage->boss_bgm_id : 0)) return false;
    label("ソウルブレイクエフェクトIDをいれてね!", Point(0, 1), 0);

    for (int i = 0; i < kDeckBoxes; ++i) {
        EditBox* box = debugscene::numberBox(Size(64, 32), 3, "SKILL", i, this);
        if (!box) return false;
        box->setPosition(Point(visible.width / 3 * (i % 3) + 10, y - (i / 3) * 40));
        if (voskbattle::UnitData* unit = manager->getUnitDataByPlayerDeckIdx(i))
            box->setText(std::to_string(unit->unit_skill_effect_id).c_str());
        addChild(box);
    }

    LabelTTF* start = LabelTTF::create("[スタート!]", "Helvetica", 32);
    start->setColor(Color3B(0, 255, 0));
    MenuItemSprite* item = MenuItemSprite::create(start, nullptr, this, menu_selector(SkillTest::runBattle));
    item->setAnchorPoint(Point(0.5f, 0));
    item->setPosition(Point(visible.width / 2, 100));
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Point(0, 0));
    addChild(menu);

    SoundManager::getInstance()->stopBgm(0);
    return true;
}

void SkillTest::runBattle(Object*) {
    BattleDataManager* manager = BattleDataManager::getInstance();
    // A manager made anew since the last load holds no player deck: entering would run a battle
    // on empty records.
    if (!voskbattle::BattleEnter::isLoaded() || !manager->getPlayerDeck() || manager->getPlayerDeck()->count() == 0) {
        engine::log("SkillTest: no battle is loaded");
        return;
    }
    auto value = [this](int tag, int& field) {
        if (auto* box = dynamic_cast<EditBox*>(getChildByTag(tag))) field = debugscene::leadingInt(box->getText());
    };
    if (voskbattle::StageData* stage = manager->getStageData()) {
        value(kBgTag, stage->bg_no);
        value(kBgmTag, stage->bgm_id);
        value(kBossBgmTag, stage->boss_bgm_id);
    }
    if (Array* deck = manager->getPlayerDeck()) {
        for (unsigned i = 0; i < deck->count() && i < static_cast<unsigned>(kDeckBoxes); ++i) {
            auto* unit = dynamic_cast<voskbattle::UnitData*>(deck->objectAtIndex(i));
            auto* box = dynamic_cast<EditBox*>(getChildByTag(static_cast<int>(i)));
            // Boxes of missing units started empty and are never read.
            if (unit && box) unit->unit_skill_effect_id = debugscene::leadingInt(box->getText());
        }
    }
    voskbattle::BattleEnter::doEnterBattleScene();
}
