/*
 * Calls from the Java side arrive here and are passed on to the engine's and the app's shared
 * objects; nothing is stored in between. Whether the director already has its GL view decides if
 * nativeInit launches the app or rebuilds what a lost GL context took with it.
 */
#include "app/AppEntryPoints.h"

#include "app/GameApp.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/GLView.h"
#include "engine/device/PluginManager.h"
#include "engine/draw/GLState.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "java/JniHelper.h"

int JNI_OnLoad(java::JavaVM* vm, void* /*reserved*/) {
    java::JniHelper::setJavaVM(vm);
    engine::PluginManager::setJavaVM(vm);
    return kJniVersion1_4;
}

void nativeInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    if (!director->isOpenGLViewSet()) {
        director->getOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        GameApp::getInstance()->run();
        return;
    }
    // The cached state describes the lost context, so it goes before anything binds new GL
    // objects. Observers are notified only after shaders and textures are back.
    engine::GLState::invalidateStateCache();
    engine::ShaderCache::getInstance()->reloadDefaultShaders();
    engine::GLState::initDrawPrimitives();
    engine::TextureCache::getInstance()->reloadAllTextures();
    engine::NotificationCenter::getInstance()->postNotification(GameApp::kContextRestoredNotification);
    director->setGLDefaultValues();
}

void Java_com_orvo_zelmora_Vosk_applicationDidAnnotation(void* /*env*/, void* /*thiz*/, const char* text) {
    GameApp::applicationDidAnnotation(text);
}
