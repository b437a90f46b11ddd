/*
 * Reads the splash from its layout file, plays it and hands over to the title. While "Splash.ccbi"
 * is read, the layout's names are resolved to m_droidSplashNode and to the two voice callbacks, so
 * these are in place before onEnter uses them. onEnter takes the animation manager from the
 * layer's user object, makes this scene its delegate and starts "Android_Splash". The end of a
 * timeline named "Warn" triggers the change to StartScene. The manager is not owned, so the
 * delegate link is cut on exit and again on destruction.
 */
#include "SplashScene.h"

#include <cstring>

#include "UI/HSound.h"
#include "UI/LoaderInfo.h"
#include "UI/QZTextureAtlasMgr.h"
#include "StartScene.h"
#include "app/Resolution.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace N_UI {

SplashScene::~SplashScene() {
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    engine::safeRelease(m_droidSplashNode);
}

SplashScene* SplashScene::create() { return createNode<SplashScene>(); }

engine::Scene* SplashScene::scene() {
    engine::Size size = engine::Director::getInstance()->getWinSize();
    // The layout is measured against a height 20 less on this aspect, so 568 becomes 548.
    if (Resolution::IsIPhone5Aspect()) size.height -= 20;
    engine::LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("SplashScene", SplashSceneLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    // The cast gives null both for a failed read and for a root node of another type, and both
    // cases take the fallback below.
    auto* layer = dynamic_cast<SplashScene*>(reader->readNodeGraphFromFile("Splash.ccbi", nullptr, size));
    reader->release();
    if (!layer) {
        engine::log("SplashScene: Splash.ccbi could not be read");
        layer = create();
    }
    layer->setLayoutFile("Splash.ccbi");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool SplashScene::init() {
    if (!DataLayer::init()) return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("loading_01.plist");
    if (QZTextureAtlasMgr* atlas = QZTextureAtlasMgr::get()) atlas->add("00_common_atls.plist");
    return true;
}

void SplashScene::onEnter() {
    DataLayer::onEnter();
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        manager->setDelegate(this);
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("android_splash.png");
    engine::Sprite* picture = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    // A missing image or an unbound node skips just the picture; the timeline below still runs.
    if (picture && m_droidSplashNode) {
        picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
        const engine::Size size = getContentSize();
        // The centre of this layer: a size of 320 x 480 gives (160, 240).
        picture->setPosition(engine::Point(size.width / 2, size.height / 2));
        m_droidSplashNode->addChild(picture);
    }
    // Started last, so that the delegate and the picture are in place when the timeline begins.
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Android_Splash");
}

void SplashScene::onExit() {
    DataLayer::onExit();
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    m_animationManager = nullptr;
}

bool SplashScene::ccTouchBegan(engine::Touch* touch, engine::Event* event) { return Layer::ccTouchBegan(touch, event); }

void SplashScene::cvOrvo(engine::Node*) {
    // A clock value of 120 picks voice 2, while 121 to 129 pick voice 1.
    const int voice = engine::Clock::now() % 10 == 0 ? 2 : 1;
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), HSound::createCv(voice), nullptr));
}

void SplashScene::cvTolv(engine::Node*) {
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), HSound::createCv(3), nullptr));
}

void SplashScene::completedAnimationSequenceNamed(const char* name) {
    // Other timelines report their end here too, and they must not change the scene.
    if (!name || std::strcmp(name, "Warn") != 0) return;
    stopAllActions();  // a voice still waiting is dropped
    // StartScene::scene() is evaluated first, so the title's init has run before the fade is
    // created.
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeTime, StartScene::scene()));
}

bool SplashScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name || std::strcmp(name, "droidSplashNode") != 0) return false;
    engine::LayoutMemberBinding::bind(m_droidSplashNode, node, kSourcePath, __FUNCTION__, __LINE__);
    return true;
}

engine::SEL_CallFuncN SplashScene::onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    // The layout's callback names differ from the method names, so a rename on either side has to
    // be matched here.
    if (std::strcmp(name, "playOrvoCv") == 0) return static_cast<engine::SEL_CallFuncN>(&SplashScene::cvOrvo);
    if (std::strcmp(name, "playTolvCv") == 0) return static_cast<engine::SEL_CallFuncN>(&SplashScene::cvTolv);
    return nullptr;
}

}  // namespace N_UI
