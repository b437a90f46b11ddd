/*
 * Checks which layer the accelerometer reports to as layers enter and leave the stage or switch
 * listening on and off. The fixture runs a scene first, so adding a layer to it puts that layer on
 * stage at once. Readings are fed in by hand through deliver, whose result tells whether a
 * delegate was there to take them.
 */
#include <vector>

#include "SceneFixture.h"
#include "engine/device/Acceleration.h"
#include "engine/device/Accelerometer.h"
#include "engine/scene/Layer.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

class TiltLayer : public Layer {
public:
    static TiltLayer* create(bool enabled) {
        auto* l = new TiltLayer();
        l->init();
        l->setAccelerometerEnabled(enabled);
        l->autorelease();
        return l;
    }
    // Stores a copy, so the samples can still be read after deliver has returned.
    void didAccelerate(Acceleration* a) override { samples.push_back(*a); }
    std::vector<Acceleration> samples;
};

class AccelerometerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene = runScene();
    }
    Accelerometer* sensor() { return director()->getAccelerometer(); }
    Scene* scene = nullptr;
};

TEST_F(AccelerometerTest, AnEnabledLayerListensWhileOnStage) {
    TiltLayer* layer = TiltLayer::create(true);
    EXPECT_FALSE(sensor()->deliver(0, 0, 1));  // not on stage yet
    scene->addChild(layer);
    EXPECT_EQ(layer, sensor()->getDelegate());
    // Pins the clock, because the expected timestamp below is the time of delivery.
    testsupport::ScopedClock clock(1700000000);
    EXPECT_TRUE(sensor()->deliver(0.1, -0.2, 0.98));
    ASSERT_EQ(1u, layer->samples.size());
    EXPECT_DOUBLE_EQ(-0.2, layer->samples[0].y);
    EXPECT_DOUBLE_EQ(1700000000.0, layer->samples[0].timestamp);
    layer->setAccelerometerEnabled(false);
    EXPECT_EQ(nullptr, sensor()->getDelegate());
    layer->setAccelerometerEnabled(true);
    layer->removeFromParent();
    EXPECT_EQ(nullptr, sensor()->getDelegate());
}

TEST_F(AccelerometerTest, TheLastEnteredLayerWinsAndLeavingKeepsTheOther) {
    TiltLayer* first = TiltLayer::create(true);
    TiltLayer* second = TiltLayer::create(true);
    scene->addChild(first);
    scene->addChild(second);
    EXPECT_EQ(second, sensor()->getDelegate());
    first->removeFromParent();  // no longer the delegate: leaves the other alone
    EXPECT_EQ(second, sensor()->getDelegate());
}

TEST_F(AccelerometerTest, IntervalAndResetAndADyingDelegate) {
    TiltLayer* layer = TiltLayer::create(true);
    scene->addChild(layer);
    layer->setAccelerometerInterval(0.01);
    EXPECT_DOUBLE_EQ(0.01, sensor()->getAccelerometerInterval());
    sensor()->setAccelerometerInterval(0);  // ignored
    EXPECT_DOUBLE_EQ(0.01, sensor()->getAccelerometerInterval());
    // Reset must also undo the 0.01 interval, or it would carry over into the next test.
    director()->reset();
    EXPECT_EQ(nullptr, sensor()->getDelegate());
    EXPECT_DOUBLE_EQ(Accelerometer::kDefaultInterval, sensor()->getAccelerometerInterval());

    struct Plain : AccelerometerDelegate {
        void didAccelerate(Acceleration*) override {}
    };
    {
        // The delegate dies at the end of this block while still registered. It must take itself
        // off the sensor, or the deliver below would call a destroyed object.
        Plain plain;
        sensor()->setDelegate(&plain);
    }
    EXPECT_EQ(nullptr, sensor()->getDelegate());
    EXPECT_FALSE(sensor()->deliver(0, 0, 0));
}

}  // namespace
