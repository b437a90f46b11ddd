#include "debug/DummyScene.h"

#include <algorithm>
#include <string>

#include "UI/LayerLoaderOf.h"
#include "controller/QuestController.h"
#include "debug/DebugDump.h"
#include "debug/SelectScene.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TransitionFadeTR.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/DataManager.h"
#include "services/PlistDictionaryFile.h"

using namespace engine;

namespace {

struct Entry {
    int tag;
    std::string text;
};

std::vector<Entry> entries() {
    const std::string stars(72, '*');
    return {{1, "quest controller test"}, {-1, stars},          {2, "create test"},
            {3, "insert test"},           {4, "update test"},   {5, "select test"},
            {-1, stars},                  {6, "header controller test"},
            {7, "ccdictionary save test"}, {8, "ccdictionary load test"}};
}

const char* const kTestFile = "test.dat";

}  // namespace

Scene* DummyScene::scene() {
    Director::getInstance()->setAnimationInterval(1.0 / 60);
    Scene* scene = Scene::create();
    if (DummyScene* layer = create()) scene->addChild(layer);
    return scene;
}

DummyScene* DummyScene::create() { return N_UI::createNode<DummyScene>(); }

DummyScene::DummyScene() : m_controller(new QuestController()) {}

DummyScene::~DummyScene() { delete m_controller; }

bool DummyScene::init() {
    if (!NetworkLayer::init()) return false;
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Point origin = director->getVisibleOrigin();

    Sprite* normal = Sprite::create("CloseNormal.png");
    Sprite* selected = Sprite::create("CloseSelected.png");
    if (MenuItemSprite* close = normal ? MenuItemSprite::create(normal, selected, this,
                                                                menu_selector(DummyScene::menuCloseCallback))
                                       : nullptr) {
        const Size size = close->getContentSize();
        close->setPosition(Point(origin.x + visible.width - size.width / 2, origin.y + size.height / 2));
        Menu* closeMenu = Menu::createWithItem(close);
        closeMenu->setPosition(Point(0, 0));
        addChild(closeMenu, 1);
    }
    setTouchEnabled(true);

    const float fontSize = director->getWinSize().height > 1024 ? 34 : 14;
    Menu* menu = Menu::create();
    MenuItemSprite* last = nullptr;
    const std::vector<Entry> list = entries();
    for (const Entry& entry : list) {
        LabelTTF* label = LabelTTF::create(entry.text.c_str(), "Helvetica", fontSize);
        last = MenuItemSprite::create(label, nullptr, this, menu_selector(DummyScene::menuCallback));
        last->setTag(entry.tag);
        menu->addChild(last);
    }
    m_menuHeight = last ? list.size() * (last->getContentSize().height + 5) : 0;
    menu->alignItemsVertically();
    addChild(menu, 1, kMenuTag);

    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bg_tex_05.plist");
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("bg_results.png")) {
        Sprite* back = Sprite::createWithSpriteFrame(frame);
        back->setPosition(Point(director->getWinSize().width / 2, director->getWinSize().height / 2));
        addChild(back, 0);
    }
    return true;
}

Dictionary* DummyScene::testDictionary() {
    Dictionary* dictionary = Dictionary::create();
    Array* array = Array::create();
    array->addObject(String::create("arytest1"));
    array->addObject(String::create("arytest2"));
    dictionary->setObject(array, "testArray");
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("1"), "dic1");
    inner->setObject(String::create("2"), "dic2");
    dictionary->setObject(inner, "testDic");
    dictionary->setObject(String::create("true"), "testBool");
    return dictionary;
}

void DummyScene::menuCallback(Object* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    switch (node ? node->getTag() : 0) {
    case 1:
        startLoadingAnime(false);
        if (!m_controller->getQuestTopParam(this, completion())) endLoadingAnime();
        break;
    case 5:
        if (DataManager* db = DataManager::getInstance()) {
            // A fixed text: nothing typed reaches the statement.
            Array* rows = db->select("select * from m_gacha");
            cclogArray(rows, 0);
            if (rows) rows->release();
        }
        break;
    case 7: _save_ccdictionary(testDictionary(), kTestFile); break;
    case 8: cclogDictionary(_load_ccdictionary(kTestFile), 0); break;
    default: break;
    }
}

void DummyScene::onControllerCompleted(Object* result) {
    cclogObject(result, "result", 0);
    NetworkLayer::onControllerCompleted(result);
}

void DummyScene::menuCloseCallback(Object*) {
    Director::getInstance()->replaceScene(TransitionFadeTR::create(0.5f, SelectScene::scene()));
}

void DummyScene::ccTouchesMoved(Set* touches, Event*) {
    Touch* touch = touches ? dynamic_cast<Touch*>(touches->anyObject()) : nullptr;
    Node* menu = getChildByTag(kMenuTag);
    if (!touch || !menu) return;
    const float height = Director::getInstance()->getWinSize().height;
    if (m_menuHeight <= height) return;
    const float y = std::min(std::max(menu->getPositionY() + touch->getDelta().y, height - m_menuHeight / 2),
                             m_menuHeight / 2);
    menu->setPosition(Point(menu->getPositionX(), y));
}
