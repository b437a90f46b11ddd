#include "support/ScreenState.h"

#include "UI/Pointer.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"

namespace testsupport {

void resetScreenState() {
    QZTextureAtlasMgr::dispose();
    engine::Director::getInstance()->reset();
    engine::AnimationCache::purgeSharedAnimationCache();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    N_UI::Pointer::clearPointerCache();
    N_UI::Pointer::sIsVisible = false;
    engine::AutoreleasePool::current()->drain();
    engine::FileUtils::destroyInstance();
}

}  // namespace testsupport
