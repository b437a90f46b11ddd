/*
 * Checks the spark that Pointer shows at a tap, and TapSprite, which posts a notification when
 * touched. Pointer works through statics: a cache of up to eight nodes, the index of the next
 * slot, and a flag that stays set for 0.1 s after a spark and blocks further ones. The tests tap,
 * step the clock and look at both the cache and the scene's children, since a cached spark need
 * not be on stage. Other layouts are tried by changing the search path.
 */
#include "UibitsFixture.h"

#include "UI/Pointer.h"
#include "UI/TapSprite.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TouchHandler.h"

using N_UI::Pointer;

namespace {

class TapPointTest : public UibitsFixture {
protected:
    void SetUp() override {
        UibitsFixture::SetUp();
        // Sparks are added to the running scene, so one has to be on stage before the first tap.
        scene = runScene();
    }
    // The sparks on stage right now.
    std::vector<Pointer*> onStage() {
        std::vector<Pointer*> out;
        for (engine::Object* o : scene->getChildren()->objects())
            if (auto* p = dynamic_cast<Pointer*>(o)) out.push_back(p);
        return out;
    }
    unsigned int cached() const { return Pointer::sCache ? Pointer::sCache->count() : 0; }
    // Requires an existing cache and i below cached(); neither is checked here.
    Pointer* slot(unsigned int i) const { return static_cast<Pointer*>(Pointer::sCache->objectAtIndex(i)); }
    // One tap's spark, then `seconds` of frames.
    void tapThenWait(const engine::Point& at, float seconds) {
        Pointer::showTapPoint(at);
        loop().stepSeconds(seconds);
    }
    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(TapPointTest, AtMostOneSparkPerTenthOfASecond) {
    struct Case {
        float apart;
        size_t sparks;
    };
    // At 0.05 s apart the second tap meets the closed gate and is dropped; at 0.15 s it gets its
    // own node.
    for (const Case& c : {Case{0.05f, 1}, Case{0.15f, 2}}) {
        SCOPED_TRACE(c.apart);
        // Both cases run in one test, so the statics are reset by hand. The first case ends less
        // than 0.1 s after its spark, with the flag still set, which would swallow the next case's
        // first tap.
        Pointer::clearPointerCache();
        Pointer::sIsVisible = false;
        for (Pointer* p : onStage()) p->removeFromParent();

        tapThenWait(engine::Point(10, 20), c.apart);
        tapThenWait(engine::Point(30, 40), 0);
        EXPECT_EQ(c.sparks, onStage().size());
        EXPECT_EQ(c.sparks, cached());
        EXPECT_EQ(engine::Point(10, 20), slot(0)->getPosition());
        EXPECT_EQ(engine::Point(0.5f, 0.5f), slot(0)->getAnchorPoint());
        EXPECT_NE(nullptr, slot(0)->getParticle());
    }
}

TEST_F(TapPointTest, EightNodesThenReuseInTurnWhileTheSlotIsFree) {
    // The waits of 0.15 s let each tap through the gate. After eight taps 1.2 s have passed, all
    // the nodes exist and the next index has wrapped to 0.
    for (int i = 0; i < 8; ++i) tapThenWait(engine::Point(static_cast<float>(i), 0), 0.15f);
    EXPECT_EQ(8u, cached());
    EXPECT_EQ(0, Pointer::sNextPointer);
    Pointer* first = slot(0);

    // The ninth tap: slot 0 still plays its 1.5 s spark, so nothing shows and the slot stays.
    tapThenWait(engine::Point(99, 99), 0.15f);
    EXPECT_EQ(8u, cached());
    EXPECT_EQ(0, Pointer::sNextPointer);
    EXPECT_NE(engine::Point(99, 99), first->getPosition());
    EXPECT_EQ(8u, onStage().size());

    // At 1.5 s its timeline ends and takes it off: the next tap reuses it, particles from the start.
    loop().stepSeconds(0.2f);
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(7u, onStage().size());
    engine::ParticleSystem* particle = first->getParticle();
    ASSERT_NE(nullptr, particle);
    EXPECT_FALSE(particle->isActive());  // its 0.5 s of emission ran out
    Pointer::showTapPoint(engine::Point(50, 60));
    EXPECT_EQ(first, slot(0));
    EXPECT_EQ(scene, first->getParent());
    EXPECT_EQ(engine::Point(50, 60), first->getPosition());
    EXPECT_TRUE(particle->isActive());
    // The particle system is restarted along with the node; otherwise a reused spark would show
    // its timeline without particles.
    EXPECT_EQ(0.f, particle->getElapsed());
    EXPECT_EQ(1, Pointer::sNextPointer);
    EXPECT_EQ(8u, cached());
}

TEST_F(TapPointTest, TheTimelineEndRemovesTheSparkAndTheGateNeverStaysShut) {
    Pointer::showTapPoint(engine::Point(5, 5));
    Pointer* p = slot(0);
    loop().stepSeconds(1.4f);
    EXPECT_EQ(scene, p->getParent());
    loop().stepSeconds(0.2f);
    EXPECT_EQ(nullptr, p->getParent());

    // A spark taken off before its 0.1 s ran out reopens the gate as it leaves.
    Pointer::showTapPoint(engine::Point(5, 5));
    EXPECT_TRUE(Pointer::sIsVisible);
    // Slot 0 is free again, yet this spark is in slot 1: until there are eight nodes, each spark
    // shown gets a new one. That is also why the count below is 3.
    slot(1)->removeFromParent();
    EXPECT_FALSE(Pointer::sIsVisible);
    Pointer::showTapPoint(engine::Point(6, 6));
    EXPECT_EQ(3u, cached());
}

TEST_F(TapPointTest, ClearingTheCacheBuildsANewNodeInSlotZero) {
    tapThenWait(engine::Point(1, 1), 0.15f);
    tapThenWait(engine::Point(2, 2), 0.15f);
    Pointer* old = slot(0);
    // Held so that the old node's address cannot be given to the new one, which would make the
    // comparison below meaningless.
    old->retain();
    Pointer::clearPointerCache();
    EXPECT_EQ(0u, cached());
    EXPECT_EQ(0, Pointer::sNextPointer);
    Pointer::showTapPoint(engine::Point(3, 3));
    EXPECT_EQ(1u, cached());
    EXPECT_NE(old, slot(0));
    EXPECT_EQ(1, Pointer::sNextPointer);
    old->release();
}

TEST_F(TapPointTest, WithoutItsLayoutNothingShows) {
    // Only the temporary folder is searched, and it has no layouts. The failed spark must not
    // close the gate or take a slot.
    engine::FileUtils::getInstance()->setSearchPaths({dir()});
    Pointer::showTapPoint(engine::Point(1, 1));
    EXPECT_EQ(0u, cached());
    EXPECT_TRUE(onStage().empty());
    EXPECT_FALSE(Pointer::sIsVisible);
}

TEST_F(TapPointTest, AParticleMemberOfTheWrongKindIsLoggedAndTheSparkStillPlays) {
    engine::FileUtils::getInstance()->setSearchPaths({compiledDir() + "unbound/"});
    Pointer::showTapPoint(engine::Point(1, 1));
    ASSERT_EQ(1u, cached());
    EXPECT_EQ(nullptr, slot(0)->getParticle());
    EXPECT_TRUE(logged("jni/../../Classes/UI/UI_Pointer function:onAssignCCBMemberVariable line:111"));
    EXPECT_EQ(1u, onStage().size());
    // This layout's timeline is shorter than 0.55 s, unlike the 1.5 s one used above.
    loop().stepSeconds(0.55f);
    EXPECT_TRUE(onStage().empty());

    // Reused without a particle to restart: shown all the same.
    for (int i = 0; i < 8; ++i) tapThenWait(engine::Point(2, 2), 0.15f);
    loop().stepSeconds(0.6f);
    Pointer::showTapPoint(engine::Point(7, 7));
    EXPECT_EQ(engine::Point(7, 7), slot(1)->getPosition());
    EXPECT_EQ(1u, onStage().size());
}

TEST_F(TapPointTest, ThePackagedLayoutBindsItsParticleAndEndsItsSpark) {
    engine::FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("resources/apps/")});
    Pointer::showTapPoint(engine::Point(1, 1));
    ASSERT_EQ(1u, cached());
    EXPECT_NE(nullptr, slot(0)->getParticle());
    loop().stepSeconds(1.0f);
    EXPECT_TRUE(onStage().empty());
}

namespace {

// An engine::Object, so that the notification centre can take it as a target; tapped has the
// one-object signature that callfuncO_selector expects.
class TapCounter : public engine::Object {
public:
    void tapped(engine::Object*) { ++taps; }
    int taps = 0;
};

}  // namespace

TEST_F(TapPointTest, TapSpriteTakesTouchesInsideItsTextureAndPosts) {
    picture("uibits_tap.png", 80, 80);  // 40 x 40 points at content scale 2
    director()->setContentScaleFactor(2);
    TapSprite* sprite = TapSprite::create("uibits_tap.png");
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(nullptr, TapSprite::create("missing.png"));
    EXPECT_EQ(nullptr, TapSprite::createWithFrameName("missing_frame"));

    engine::Node* parent = engine::Node::create();
    parent->setPosition(engine::Point(10, 20));
    sprite->setPosition(engine::Point(100, 100));
    parent->addChild(sprite);
    scene->addChild(parent);
    engine::TouchHandler* h = director()->getTouchDispatcher()->findHandler(sprite);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(0, h->priority);
    EXPECT_TRUE(h->targeted && h->swallows);

    auto* counter = new TapCounter();
    engine::NotificationCenter::getInstance()->addObserver(counter, callfuncO_selector(TapCounter::tapped),
                                                           TapSprite::kNotificationTapAction, nullptr);
    // Points in the parent's space, tapped at window points.
    loop().tap(engine::Point(85 + 10, 115 + 20));
    EXPECT_EQ(1, counter->taps);
    loop().tap(engine::Point(125 + 10, 100 + 20));
    EXPECT_EQ(1, counter->taps);

    // Off stage it no longer listens.
    parent->removeFromParent();
    // The same window point as the first tap, which did count.
    loop().tap(engine::Point(95, 135));
    EXPECT_EQ(1, counter->taps);
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(sprite));
    // The observer is taken out before the counter is released, so the centre is not left with a
    // dead target.
    engine::NotificationCenter::getInstance()->removeObserver(counter, TapSprite::kNotificationTapAction);
    counter->release();
}

TEST_F(TapPointTest, SparkTakesNoBackKey) {
    Pointer::clearPointerCache();
    Pointer::sIsVisible = false;
    tapThenWait(engine::Point(10, 20), 0);
    ASSERT_EQ(1u, onStage().size());
    // Sparks sit in the scene beside its other children, so the back key has to pass them by.
    EXPECT_FALSE(onStage()[0]->isKeypadEnabled());
}
