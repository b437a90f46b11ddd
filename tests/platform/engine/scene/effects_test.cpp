/*
 * Checks progress timers, clipping nodes and particle systems by their state after fixed time
 * steps, without looking at drawn pixels. The fixture writes a small image and a set of particle
 * files to a temporary folder, makes that folder the search path and starts a scene. Effects that
 * depend on actions or on entering the stage are added to that scene and advanced with frames(),
 * while others are updated directly.
 */
#include "SceneFixture.h"
#include "support/TestSupport.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"

using namespace engine;

namespace {
// The count is an int and prints as "1", the floats print with six decimals as "1.000000"; the
// huge.plist setup relies on that difference. No test writes the spark.png named here.
std::string particlePlist(int maxParticles, float duration, float life, float lifeVar) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><real>" + std::to_string(maxParticles) + "</real>"
           "<key>duration</key><real>" + std::to_string(duration) + "</real>"
           "<key>particleLifespan</key><real>" + std::to_string(life) + "</real>"
           "<key>particleLifespanVariance</key><real>" + std::to_string(lifeVar) + "</real>"
           "<key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>0.5</real>"
           "<key>textureFileName</key><string>spark.png</string>"
           "</dict></plist>";
}
}  // namespace

class EffectsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // At 100 points wide, one percent of the bar is one point.
        writeTestPng(dir.path() + "bar.png", 100, 10);
        testsupport::writeFile(dir.path() + "burst.plist", particlePlist(10, 1.0f, 0.5f, 0));
        // Lives vary between 1 and 3 s here, which gives the random seed something to change.
        testsupport::writeFile(dir.path() + "long.plist", particlePlist(100, -1, 2.0f, 1.0f));
        testsupport::writeFile(dir.path() + "none.plist", particlePlist(0, 1, 1, 0));
        testsupport::writeFile(dir.path() + "bad.plist", "<plist><array></array></plist>");
        // Counts no effect needs, one beyond the int range: refused, never allocated.
        testsupport::writeFile(dir.path() + "many.plist", particlePlist(1000000, 1, 1, 0));
        std::string huge = particlePlist(1, 1, 1, 0);
        // The first match is the particle count, as its key comes first in the file, and 14 is the
        // length of the text searched for.
        huge.replace(huge.find("<real>1</real>"), 14, "<real>1e30</real>");
        testsupport::writeFile(dir.path() + "huge.plist", huge);
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        scene = runScene();
    }
    void TearDown() override {
        // The scene is taken down first, while the search path and the folder it was built from
        // still exist.
        SceneFixture::TearDown();
        FileUtils::getInstance()->setSearchPaths({});
    }
    testsupport::TempDir dir;
    Scene* scene = nullptr;
};

TEST_F(EffectsTest, ProgressTimersBarAndRadial) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(kProgressTimerTypeBar);
    bar->setMidpoint(Point(0, 0));
    bar->setBarChangeRate(Point(1, 0));
    bar->setPercentage(40);
    // Midpoint x 0 makes the bar grow from the left, and the change rate (1, 0) varies only its
    // width, so the height stays at the full 10.
    EXPECT_EQ(bar->visibleBarRect(), Rect(0, 0, 40, 10));
    bar->setPercentage(140);
    // Percentages are held within 0 to 100, on both sides.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-5);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(1, 50));
    frames(2, 0.25f);
    // ProgressTo starts from the current value, which is 0 after the clamp above: half of its
    // second gives half of 50.
    EXPECT_NEAR(bar->getPercentage(), 25, 1e-3);
    frames(2, 0.25f);
    EXPECT_NEAR(bar->getPercentage(), 50, 1e-3);
    ProgressTimer* radial = ProgressTimer::create(Sprite::create("bar.png"));
    EXPECT_EQ(radial->getType(), kProgressTimerTypeRadial);
    scene->addChild(radial);
    radial->runAction(ProgressFromTo::create(0.5f, 100, 0));
    frames(1, 0.25f);
    // Half of 0.5 s on the way from 100 down to 0.
    EXPECT_NEAR(radial->getPercentage(), 50, 1e-3);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(EffectsTest, ClippingNodeCarriesItsStencilOnStage) {
    DrawNode* stencil = DrawNode::create();
    const Point square[4] = {Point(0, 0), Point(50, 0), Point(50, 50), Point(0, 50)};
    stencil->drawPolygon(square, 4, Color4F(1, 1, 1, 1), 0, Color4F());
    stencil->drawPolygon(square, 2, Color4F(1, 1, 1, 1), 0, Color4F());  // refused
    // Two points enclose no area, so only the square was recorded.
    EXPECT_EQ(stencil->primitives().size(), 1u);
    EXPECT_EQ(stencil->drawnBounds(), Rect(0, 0, 50, 50));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(1);
    scene->addChild(clip);
    // The stencil was never added as a child; the clipping node passes entering and leaving the
    // stage on to it.
    EXPECT_TRUE(stencil->isRunning());
    clip->setStencil(nullptr);
    EXPECT_FALSE(stencil->isRunning());
    // No frame is stepped in this test, so the pool has not drained and the stencil is still
    // usable after the node let it go.
    clip->setStencil(stencil);
    clip->removeFromParentAndCleanup(true);
    EXPECT_FALSE(stencil->isRunning());
    stencil->clear();
    EXPECT_EQ(stencil->drawnBounds(), Rect());
}

TEST_F(EffectsTest, ParticlesEmitAgeAndFinish) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getTotalParticles(), 10u);
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 20);  // 10 particles / 0.5 s life
    EXPECT_FLOAT_EQ(burst->getStartColor().a, 0.5f);
    EXPECT_EQ(burst->getTextureFile(), dir.path() + "spark.png");  // absent: no texture, no failure
    EXPECT_EQ(burst->getTexture(), nullptr);
    burst->setAutoRemoveOnFinish(true);
    burst->retain();  // read after it has removed itself
    scene->addChild(burst);
    // 0.26 s at 20 a second is 5.2, so five are out. A step of 0.25 s would fall exactly on the
    // fifth particle and leave the count to rounding.
    frames(1, 0.26f);
    EXPECT_EQ(burst->getParticleCount(), 5u);
    frames(1, 0.26f);
    EXPECT_EQ(burst->getParticleCount(), 5u);  // five more, and the first five lived their 0.5 s
    // 0.52 s at 20 a second is 10.4, hence ten emitted in total while only five are alive.
    EXPECT_EQ(burst->getEmittedCount(), 10u);
    frames(4, 0.26f);                           // past the 1 s duration and the last lives
    // The time is now 6 * 0.26 = 1.56 s, just past the 1 s of emission plus the last life of 0.5
    // s.
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 0u);  // removed itself
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_EQ(burst->retainCount(), 1u);  // only ours: the scene let it go
    burst->release();
    // A single step advances an effect, as screens do with update(0.5).
    ParticleSystem* p = ParticleSystem::create("long.plist");
    p->update(0.5f);
    EXPECT_EQ(p->getEmittedCount(), 24u);  // 50 a second
    p->resetSystem();
    EXPECT_EQ(p->getParticleCount(), 0u);
    p->stopSystem();
    p->update(0.5f);
    // A stopped system still accepts updates but emits nothing.
    EXPECT_EQ(p->getParticleCount(), 0u);
    // In turn: no file, a count of 0, an array where the dictionary belongs, a million particles,
    // a count of 1e30, and no name at all.
    for (const char* f : {"missing.plist", "none.plist", "bad.plist", "many.plist", "huge.plist", ""}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(ParticleSystem::create(f), nullptr);
    }
}

TEST_F(EffectsTest, SameSeedSameParticleLives) {
    // Each run builds a fresh system and seeds it before the first update, so no random state
    // carries over from the run before.
    auto run = [](unsigned int seed) {
        ParticleSystem* p = ParticleSystem::create("long.plist");
        p->setRandomSeed(seed);
        std::vector<unsigned int> counts;
        for (int i = 0; i < 40; ++i) {
            p->update(0.1f);
            counts.push_back(p->getParticleCount());
        }
        return counts;
    };
    EXPECT_EQ(run(7), run(7));
    // 40 steps of 0.1 s cover 4 s, longer than the longest life, so differing lives show up in the
    // counts of living particles.
    EXPECT_NE(run(7), run(8));
}
