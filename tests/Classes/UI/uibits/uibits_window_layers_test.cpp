/*
 * Checks the modal window layer and the shield layer by sending taps through the engine's touch
 * dispatcher and seeing who gets them. The fixture puts a Below layer at priority 0 on a running
 * scene; its count rises only when nothing in front has swallowed the touch, so it is the probe
 * for blocking. Tests add a window or shield to that scene, tap a point, then read the count, the
 * window's parent or the Listener's calls. ShieldTest reuses the scene and reads its shield from a
 * layout. Frames, back screens and layout properties are checked directly.
 */
#include "UibitsFixture.h"

#include <climits>

#include "UI/ModalLayer.h"
#include "UI/Pointer.h"
#include "UI/ShieldLayer.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/TouchPriority.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TouchHandler.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

using N_UI::TouchPriority;

namespace {

// The screen below the windows: takes every touch that reaches it.
class Below : public engine::Layer {
public:
    // Follows the engine's create pattern: the object comes back autoreleased, so the scene's
    // addChild is what keeps it alive and no test releases it.
    static Below* create() {
        auto* b = new Below();
        b->init();
        b->setTouchMode(engine::kTouchesOneByOne);
        b->setTouchPriority(0);
        b->setTouchEnabled(true);
        b->autorelease();
        return b;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        // Claims the touch wherever it lands, so one count is one touch that got through.
        ++touches;
        return true;
    }
    int touches = 0;
};

// Target for the window's callback. It counts first and then runs the optional hook, which lets a
// test arm the window again while its callback is still running.
class Listener : public engine::Object {
public:
    void touched() {
        ++calls;
        if (rearm) rearm();
    }
    int calls = 0;
    std::function<void()> rearm;
};

class WindowLayersTest : public UibitsFixture {
protected:
    void SetUp() override {
        UibitsFixture::SetUp();
        // The pictures must exist before a window is created, because creation and setWndType look
        // them up. Only types 1 and 2 get a frame picture here.
        picture("close.png", 20, 20);
        picture("s9wnd_01.png", 24, 24);
        picture("s9wnd_02.png", 24, 24);
        scene = runScene();
        below = Below::create();
        scene->addChild(below);
    }
    engine::TouchHandler* handler(engine::TouchDelegate* d) { return director()->getTouchDispatcher()->findHandler(d); }
    // A tap with the spark gate open again afterwards.
    void tap(const engine::Point& p) {
        loop().tap(p);
        loop().stepSeconds(0.1f);
    }
    size_t sparksOnStage() {
        // Looks only at direct children of the scene; a spark placed deeper in the tree would not
        // be counted.
        size_t n = 0;
        for (engine::Object* o : scene->getChildren()->objects()) n += dynamic_cast<N_UI::Pointer*>(o) != nullptr;
        return n;
    }
    engine::Scene* scene = nullptr;
    Below* below = nullptr;
};

}  // namespace

TEST_F(WindowLayersTest, AModalLayerSwallowsEveryTouchAndCallsBackOnce) {
    ModalLayer* modal = ModalLayer::create();
    scene->addChild(modal);
    ASSERT_NE(nullptr, handler(modal));
    EXPECT_EQ(TouchPriority::kWindow, handler(modal)->priority);
    EXPECT_TRUE(handler(modal)->swallows);
    EXPECT_EQ(TouchPriority::kWindowCloseMenu, handler(modal->getMenu())->priority);

    // The test holds this reference until the end, after both windows have left the stage, so the
    // target outlives every arming.
    auto* listener = new Listener();
    modal->setTouchCallback(callfunc_selector(Listener::touched), listener);
    tap(engine::Point(10, 10));
    EXPECT_EQ(0, below->touches);
    EXPECT_EQ(1, listener->calls);
    EXPECT_EQ(1u, sparksOnStage());
    // The first tap used the callback up: the window still blocks, but the count stays at 1.
    tap(engine::Point(10, 10));
    EXPECT_EQ(1, listener->calls);

    // Armed anew, even from inside its own call, it fires once per arming.
    listener->rearm = [&] {
        listener->rearm = nullptr;
        modal->setTouchCallback(callfunc_selector(Listener::touched), listener);
    };
    modal->setTouchCallback(callfunc_selector(Listener::touched), listener);
    // Traced from a count of 1: the first tap makes it 2 and arms the window again from within,
    // the second makes it 3 with no hook left, and the third finds nothing armed.
    tap(engine::Point(10, 10));
    tap(engine::Point(10, 10));
    tap(engine::Point(10, 10));
    EXPECT_EQ(3, listener->calls);
    EXPECT_EQ(0, below->touches);

    // A window at the loading priority is asked first and keeps the touch from this one.
    ModalLayer* loading = ModalLayer::create();
    loading->setTouchPriority(TouchPriority::kLoading);
    scene->addChild(loading);
    // The lower window is armed on purpose: if the touch reached it, the count would go from 3 to
    // 4.
    modal->setTouchCallback(callfunc_selector(Listener::touched), listener);
    tap(engine::Point(10, 10));
    EXPECT_EQ(3, listener->calls);

    // Gone from the stage, it no longer blocks.
    loading->removeFromParent();
    modal->removeFromParent();
    tap(engine::Point(10, 10));
    EXPECT_EQ(1, below->touches);
    listener->release();
}

TEST_F(WindowLayersTest, TheCloseButtonSitsInsideTheFrameAndTakesItsTouchFirst) {
    ModalLayer* modal = ModalLayer::create();
    modal->retain();  // still read once the close button has taken it off the scene
    ASSERT_NE(nullptr, modal->getCloseItem());
    EXPECT_FALSE(modal->getCloseItem()->isVisible());
    modal->setBackScreen();
    // The type comes before the size, because a size given while there is no frame has no effect.
    modal->setWndType(1);
    modal->setWndSize(engine::Size(200, 100));
    scene->addChild(modal);
    // The frame is centred on the 320 x 480 window: its corner (260, 290), the button 16 inside.
    EXPECT_EQ(engine::Point(244, 274), modal->getCloseItem()->getPosition());

    // Hidden, the button takes nothing: the window does.
    tap(engine::Point(244, 274));
    EXPECT_EQ(scene, modal->getParent());
    modal->getCloseItem()->setVisible(true);
    // The frame spans (60, 190) to (260, 290), so this point is below it: a tap outside the frame
    // is swallowed but does not close the window.
    tap(engine::Point(100, 100));
    EXPECT_EQ(scene, modal->getParent());
    tap(engine::Point(244, 274));
    EXPECT_EQ(nullptr, modal->getParent());
    // Even the tap that closed the window was not passed on to the layer below.
    EXPECT_EQ(0, below->touches);
    modal->release();
}

TEST_F(WindowLayersTest, FrameAndBackScreen) {
    ModalLayer* plain = ModalLayer::create();
    plain->setWndSize(engine::Size(200, 100));  // no frame yet: nothing happens
    EXPECT_EQ(nullptr, plain->getFrame());
    plain->setBackScreen();
    engine::LayerColor* back = plain->getBackScreen();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(-1, back->getZOrder());
    EXPECT_EQ(engine::Size(320, 480), back->getContentSize());
    EXPECT_EQ(127, back->getOpacity());
    // A second call recolours the existing layer instead of stacking another; the fourth component
    // becomes the opacity.
    plain->setBackScreen(engine::Color4B(10, 20, 30, 40));
    EXPECT_EQ(back, plain->getBackScreen());
    EXPECT_EQ(engine::Color3B(10, 20, 30), back->getColor());
    EXPECT_EQ(40, back->getOpacity());

    // A second window type keeps the size set in between.
    plain->setWndType(1);
    plain->setWndSize(engine::Size(200, 100));
    plain->setWndType(2);
    engine::Scale9Sprite* frame = plain->getFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(engine::Size(200, 100), frame->getPreferredSize());
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("s9wnd_02.png"), frame->getTexture());

    // The 24-point picture and 8-point borders are given in points of the content scale.
    struct Case {
        float scale;
        engine::Rect rect, insets;
    };
    // At scale 2 the sizes are halved: 24 / 2 = 12 and 8 / 2 = 4. The position is the middle of
    // the 320 x 480 window at either scale.
    for (const Case& c : {Case{1, {0, 0, 24, 24}, {8, 8, 8, 8}}, Case{2, {0, 0, 12, 12}, {4, 4, 4, 4}}}) {
        SCOPED_TRACE(c.scale);
        director()->setContentScaleFactor(c.scale);
        // Textures cached under the previous scale are dropped, so that the picture is read afresh
        // under this one.
        engine::TextureCache::getInstance()->removeAllTextures();
        ModalLayer* m = ModalLayer::create();
        m->setWndType(1);
        ASSERT_NE(nullptr, m->getFrame());
        EXPECT_EQ(c.rect, m->getFrame()->getSpriteRect());
        EXPECT_EQ(c.insets, m->getFrame()->getCapInsets());
        EXPECT_EQ(engine::Point(160, 240), m->getFrame()->getPosition());
    }
}

TEST_F(WindowLayersTest, MissingPicturesLeaveAPlainWindow) {
    // Replaces the search paths with a single directory, so the pictures made in SetUp are no
    // longer found.
    engine::FileUtils::getInstance()->setSearchPaths({compiledDir()});
    ModalLayer* modal = ModalLayer::create();
    ASSERT_NE(nullptr, modal);
    EXPECT_EQ(nullptr, modal->getCloseItem());
    modal->setWndType(7);
    EXPECT_EQ(nullptr, modal->getFrame());
    // With no frame to resize, this must pass quietly. The tap below then shows that blocking does
    // not depend on any picture.
    modal->setWndSize(engine::Size(10, 10));
    scene->addChild(modal);
    tap(engine::Point(10, 10));
    EXPECT_EQ(0, below->touches);
}

namespace {

class ShieldTest : public WindowLayersTest {
protected:
    // Gives the child tagged 1 of the layout's root, or null if the layout cannot be read or that
    // child is no ShieldLayer. The whole root goes on the scene, which is what brings the shield
    // into the touch dispatcher.
    N_UI::ShieldLayer* readShield() {
        engine::Node* root = readLayout("uibits_shield", "ShieldLayer", N_UI::ShieldLayerLoader::loader());
        if (!root) return nullptr;
        scene->addChild(root);
        return dynamic_cast<N_UI::ShieldLayer*>(root->getChildByTag(1));
    }
};

}  // namespace

TEST_F(ShieldTest, AVisibleShieldSwallowsOnlyInsideItsBounds) {
    N_UI::ShieldLayer* shield = readShield();
    ASSERT_NE(nullptr, shield);
    EXPECT_EQ(-128, handler(shield)->priority);
    EXPECT_TRUE(handler(shield)->swallows);

    // The first point is within the shield and the second, 60 further right, is past its edge, so
    // only the second raises the count.
    tap(engine::Point(100, 100));
    EXPECT_EQ(0, below->touches);
    tap(engine::Point(160, 100));
    EXPECT_EQ(1, below->touches);

    // Hidden, it passes everything on; the spark still shows.
    shield->setVisible(false);
    const size_t sparks = sparksOnStage();
    // Taps through the loop and not the fixture's helper, so the sparks are counted before any
    // more time is stepped.
    loop().tap(engine::Point(100, 100));
    EXPECT_EQ(2, below->touches);
    EXPECT_EQ(sparks + 1, sparksOnStage());
}

TEST_F(ShieldTest, DefaultsAndTheLayoutPriority) {
    N_UI::ShieldLayer* shield = N_UI::ShieldLayer::create();
    EXPECT_EQ(TouchPriority::kWindow, shield->getTouchPriority());
    EXPECT_EQ(engine::kTouchesOneByOne, shield->getTouchMode());
    EXPECT_EQ(130, shield->getOpacity());

    struct Case {
        int value, priority;
    };
    // The layout's value is an offset from -128, kept within int: -10 gives -138 and 130 gives 2.
    // INT_MIN + 128 lands exactly on INT_MIN, while INT_MIN itself stops there instead of wrapping
    // round to a large positive number. The upper end needs no limit, as 128 is taken away.
    for (const Case& c : {Case{0, -128}, Case{-1, -129}, Case{-10, -138}, Case{130, 2},
                          Case{INT_MIN + 128, INT_MIN}, Case{INT_MIN, INT_MIN}, Case{INT_MAX, INT_MAX - 128}}) {
        engine::LayoutProperty p;
        p.type = engine::LayoutProperty::kInteger;
        p.value.ints[0] = c.value;
        EXPECT_TRUE(shield->onAssignCCBCustomProperty(shield, "touchPriority", engine::LayoutCustomValue::create(p)));
        EXPECT_EQ(c.priority, shield->getTouchPriority());
    }
    engine::LayoutProperty p;
    p.type = engine::LayoutProperty::kInteger;
    // False means the property was not taken, either because the name is unknown or because the
    // target is another object than the shield.
    EXPECT_FALSE(shield->onAssignCCBCustomProperty(shield, "zOrder", engine::LayoutCustomValue::create(p)));
    EXPECT_FALSE(shield->onAssignCCBCustomProperty(below, "touchPriority", engine::LayoutCustomValue::create(p)));
    EXPECT_FALSE(shield->onAssignCCBMemberVariable(shield, "any", below));
}
