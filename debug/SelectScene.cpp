#include "debug/SelectScene.h"

#include "battle/BattleRaidConnector.h"
#include "UI/LayerLoaderOf.h"
#include "UI/SoundManager.h"
#include "StartScene.h"
#include "debug/DebugDump.h"
#include "debug/SoundTest.h"
#include "debug/StoryTest.h"
#include "debug/UnitTest.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/CacheManager.h"

using namespace engine;

namespace {

struct Entry {
    int tag;
    const char* text;
};
const Entry kEntries[] = {{SelectScene::kUnitTag, "UNIT SSBA TEST"},
                          {SelectScene::kStoryTag, "STORY CCB TEST"},
                          {SelectScene::kSoundTag, "SOUND TEST"},
                          {SelectScene::kEndTag, "TEST END"}};

}  // namespace

Scene* SelectScene::scene() {
    Scene* scene = Scene::create();
    if (SelectScene* layer = create()) scene->addChild(layer);
    return scene;
}

SelectScene* SelectScene::create() { return N_UI::createNode<SelectScene>(); }

void SelectScene::onEnter() {
    N_UI::NetworkLayer::onEnter();
    SoundManager::getInstance()->playBgm(1, 0, false);

    const Size visible = Director::getInstance()->getVisibleSize();
    Menu* menu = Menu::create();
    for (const Entry& entry : kEntries) {
        LayerColor* face = LayerColor::create(Color4B(31, 127, 255, 255), visible.width * 0.8f, visible.height * 0.06f);
        LabelTTF* label = LabelTTF::create(entry.text, "Helvetica", 18);
        label->setPosition(Point(face->getContentSize().width / 2, face->getContentSize().height / 2));
        face->addChild(label);
        MenuItemSprite* item = MenuItemSprite::create(face, nullptr, this, menu_selector(SelectScene::menuCallback));
        item->setTag(entry.tag);
        menu->addChild(item);
    }
    menu->alignItemsVertically(8);
    addChild(menu, kMenuZOrder, kMenuTag);
}

void SelectScene::menuCallback(Object* sender) {
    CacheManager::getInstance()->setDelegate(nullptr);
    auto* node = dynamic_cast<Node*>(sender);
    Scene* next = nullptr;
    switch (node ? node->getTag() : 0) {
    case kUnitTag: next = UnitTest::scene(); break;
    case kStoryTag: next = StoryTest::scene(); break;
    case kSoundTag: next = SoundTest::scene(); break;
    default:
        voskbattle::BattleRaidConnector::releaseInstance();
        next = N_UI::StartScene::scene();
        break;
    }
    Director::getInstance()->replaceScene(next);
}

void SelectScene::onOpen() {
    voskbattle::BattleRaidConnector* socket = voskbattle::BattleRaidConnector::getInstance();
    socket->setUserId(UserDefault::getInstance()->getStringForKey("user_id", ""));
    socket->setCallFuncWSMessage(static_cast<SEL_CallFuncO>(&SelectScene::onMessage));
    scheduleOnce(schedule_selector(SelectScene::send), 1.0f);
}

void SelectScene::send(float) {
    Dictionary* data = Dictionary::create();
    data->setObject(String::create("Test Message"), "message");
    voskbattle::BattleRaidConnector::getInstance()->send("message", data);
}

void SelectScene::onMessage(Object* object) {
    cclogObject(object, "message", 0);
    scheduleOnce(schedule_selector(SelectScene::send), 5.0f);
}
