#include "debug/SoundTest.h"

#include <cstdio>

#include "UI/CCBAnimationLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/SoundManager.h"
#include "debug/DebugWidgets.h"
#include "debug/SelectScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

using namespace engine;

void __rowshift(float& y, Node* node) { y -= node->boundingBox().size.height + 8; }

Scene* SoundTest::scene() {
    Scene* scene = Scene::create();
    if (SoundTest* layer = create()) scene->addChild(layer);
    return scene;
}

SoundTest* SoundTest::create() { return N_UI::createNode<SoundTest>(); }

bool SoundTest::init() {
    if (!Layer::init()) return false;
    debugscene::addUiFrames();
    const Size visible = Director::getInstance()->getVisibleSize();
    float y = visible.height - 24;
    LabelTTF* title = LabelTTF::create("Sound Test", "Helvetica", 32);
    title->setAnchorPoint(Point(0, 1));
    title->setPosition(Point(0, y));
    addChild(title);
    __rowshift(y, title);

    struct Row {
        const char* text;
        int tag;
        const char* placeholder;
        const char* initial;
    };
    const Row rows[] = {{"SE", kSeTag, "SE ID", "1"},
                        {"BGM", kBgmTag, "BGM ID", "1"},
                        {"CV", kCvTag, "CV ID", "1"},
                        {"SKILL EFFECT", kSkillTag, "ID", ""}};
    for (const Row& row : rows) {
        if (row.tag == kSkillTag) y -= 8;
        LabelTTF* label = LabelTTF::create(row.text, "Helvetica", 32);
        label->setAnchorPoint(Point(0, 1));
        label->setPosition(Point(0, y));
        addChild(label);
        EditBox* box = debugscene::numberBox(Size(64, 32), 5, row.placeholder, row.tag, this);
        if (!box) return false;
        box->setText(row.initial);
        box->setPosition(Point(label->boundingBox().size.width + 4, y));
        addChild(box);
        __rowshift(y, box);
    }

    LabelTTF* quit = LabelTTF::create("[QUIT]", "Helvetica", 32);
    quit->setColor(Color3B(255, 0, 0));
    MenuItemSprite* item = MenuItemSprite::create(quit, nullptr, this, menu_selector(SoundTest::Quit));
    item->setAnchorPoint(Point(1, 0));
    item->setPosition(Point(visible.width, 0));
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Point(0, 0));
    addChild(menu);

    SoundManager::getInstance()->stopBgm(0);
    return true;
}

void SoundTest::editBoxReturn(EditBox* box) {
    const int n = debugscene::leadingInt(box->getText());
    switch (box->getTag()) {
    case kSeTag: SoundManager::getInstance()->playSe(n); break;
    case kBgmTag: SoundManager::getInstance()->playBgm(n, 0, false); break;
    case kCvTag: SoundManager::getInstance()->playCv(n); break;
    case kSkillTag: SkillEffect(n); break;
    default: break;
    }
}

void SoundTest::SkillEffect(int n) {
    Director* director = Director::getInstance();
    const float before = director->getContentScaleFactor();
    director->setContentScaleFactor(1);
    char file[32];
    std::snprintf(file, sizeof file, "skill_%04d.ccbi", n);
    if (CCBAnimationLayer* layer = CCBAnimationLayer::createWithCCBI(file, true)) {
        layer->setPosition(Point(0, 0));
        layer->enableClippingNodes(false);
        layer->beginAnimationAndRemoveSelf();
        addChild(layer);
    }
    director->setContentScaleFactor(before);
}

void SoundTest::Quit(Object*) { Director::getInstance()->replaceScene(SelectScene::scene()); }
