#include "debug/TestScene.h"

#include "UI/BaseScene.h"
#include "UI/LoadAnim.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/SSBaLoader.h"

using namespace engine;

Scene* TestScene::scene() {
    LayoutNodeLoaderLibrary* library = N_UI::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("TestScene", TestSceneLoader::loader());
    auto* reader = new LayoutReader(library);
    Size size = Director::getInstance()->getWinSize();
    if (size.height >= 568) size.height -= 20;
    Node* node = reader->readNodeGraphFromFile("TestScene.ccbi", nullptr, size);
    reader->release();
    Scene* scene = Scene::create();
    if (node)
        scene->addChild(node);
    else
        engine::log("TestScene: TestScene.ccbi could not be read");
    return scene;
}

TestScene* TestScene::create() { return N_UI::createNode<TestScene>(); }

void TestScene::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
}

void TestScene::onExit() {
    setTouchEnabled(false);
    Layer::onExit();
}

void TestScene::ccTouchesEnded(Set*, Event*) {
    ++m_touchCount;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    switch (m_touchCount) {
    case 1:
        SSBaLoader::releaseInstance();
        N_UI::LoadAnim::dispose();
        frames->removeSpriteFramesFromFile("00_common_atls.plist");
        frames->removeSpriteFramesFromFile("ccbDefaultImages.plist");
        break;
    case 2: TextureCache::getInstance()->removeUnusedTextures(); break;
    case 3:
        N_UI::LoadAnim::setup();
        frames->addSpriteFramesWithFile("00_common_atls.plist");
        N_UI::BaseScene::replaceScene(N_UI::BaseScene::kSceneHome, 0, true, true);
        break;
    default: break;
    }
}
