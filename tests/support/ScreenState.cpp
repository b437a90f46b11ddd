#include "support/ScreenState.h"

#include "UI/BaseScene.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Pointer.h"
#include "UI/QZTextureAtlasMgr.h"
#include "battle/BattleEnter.h"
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
    // The next host scene's start state: the home screen with its bars.
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
    N_UI::BaseScene::setStaminaClock(0);
    // The home screen's first visit of the day (its news window; later visits log in at once).
    N_UI::MyPage::reset();
    voskbattle::BattleEnter::forgetLoad();
    engine::AutoreleasePool::current()->drain();
    engine::FileUtils::destroyInstance();
}

}  // namespace testsupport
