/*
 * Feeds positions to LocationService and motion samples to MotionSensor, then checks what a caller
 * or a listening layer gets back. Both keep state that outlives a test, so the fixture resets them
 * on each side of it, inside the scene fixture's own setup and teardown. Samples take two routes
 * to a layer in the scene: sent directly, or held as a reading that HostLoop time turns into
 * samples at the layer's interval.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/device/Acceleration.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Layer.h"
#include "platform/engine/scene/SceneFixture.h"
#include "sensors/LocationService.h"
#include "sensors/MotionSensor.h"

using sensors::LocationService;
using sensors::MotionSensor;

namespace {

class ShakeLayer : public engine::Layer {
public:
    static ShakeLayer* create() {
        auto* l = new ShakeLayer();
        l->init();
        l->setAccelerometerEnabled(true);
        l->autorelease();
        return l;
    }
    // Stores a copy, so the samples can be checked after the call whatever becomes of the object
    // passed in.
    void didAccelerate(engine::Acceleration* a) override { samples.push_back(*a); }
    std::vector<engine::Acceleration> samples;
};

class SensorsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LocationService::reset();
        MotionSensor::getInstance()->reset();
        scene = runScene();
    }
    void TearDown() override {
        LocationService::reset();
        MotionSensor::getInstance()->reset();
        SceneFixture::TearDown();
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SensorsTest, APositionIsReadOnlyWhileRunningWithAFix) {
    double lat = -1, lon = -1;
    LocationService::getLocation(&lat, &lon);
    EXPECT_EQ(0.0, lat);
    LocationService::start();
    LocationService::getLocation(&lat, &lon);  // no fix yet
    EXPECT_EQ(0.0, lat);
    EXPECT_EQ(0.0, lon);
    ASSERT_TRUE(LocationService::setPosition(35.0, 0.0));  // a fix on the meridian reads like none
    LocationService::getLocation(&lat, &lon);
    EXPECT_EQ(35.0, lat);
    EXPECT_EQ(0.0, lon);
    ASSERT_TRUE(LocationService::setPosition(35.681, 139.767));
    // Either output may be null when the caller wants just one of the two values.
    LocationService::getLocation(&lat, nullptr);
    EXPECT_DOUBLE_EQ(35.681, lat);
    LocationService::stop();
    LocationService::getLocation(&lat, &lon);
    EXPECT_EQ(0.0, lat);
    EXPECT_EQ(1, LocationService::startCount());
    EXPECT_EQ(1, LocationService::stopCount());
    // The calls to getLocation are counted whether or not they had a position to give: one before
    // the start, three while running and one after the stop make 5.
    EXPECT_EQ(5, LocationService::readCount());
}

TEST_F(SensorsTest, ImpossiblePositionsAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each pair breaks one rule: latitude beyond 90 either way, longitude beyond 180, or a value
    // that is not finite. The limits themselves are valid, as -90, 180 shows at the end.
    const double cases[][2] = {{91, 0}, {-90.5, 10}, {10, 180.01}, {nan, 1}, {1, INFINITY}};
    for (const auto& c : cases) EXPECT_FALSE(LocationService::setPosition(c[0], c[1])) << c[0] << "," << c[1];
    EXPECT_FALSE(LocationService::hasFix());
    EXPECT_TRUE(LocationService::setPosition(-90, 180));
}

TEST_F(SensorsTest, SamplesReachTheListeningLayer) {
    MotionSensor* sensor = MotionSensor::getInstance();
    EXPECT_FALSE(sensor->sendSample(0, 0, 1));  // nobody listens
    ShakeLayer* layer = ShakeLayer::create();
    scene->addChild(layer);
    EXPECT_TRUE(sensor->sendSample(0.6, 0.5, 0.1));
    // A sample with a NaN is refused even with a listener present, so the layer still holds just
    // the one from the line before.
    EXPECT_FALSE(sensor->sendSample(NAN, 0, 0));
    ASSERT_EQ(1u, layer->samples.size());
    EXPECT_DOUBLE_EQ(0.5, layer->samples[0].y);
}

TEST_F(SensorsTest, AHeldReadingIsSampledAtTheInterval) {
    MotionSensor* sensor = MotionSensor::getInstance();
    ASSERT_TRUE(sensor->setReading(0, 0, -1));
    engine::HostLoop loop;
    loop.stepSeconds(0.5f);
    EXPECT_EQ(0u, sensor->samplesSent());  // no delegate: the sensor sleeps
    ShakeLayer* layer = ShakeLayer::create();
    layer->setAccelerometerInterval(0.01);
    scene->addChild(layer);
    loop.stepSeconds(1.0f);
    // One second at an interval of 0.01 gives about 100 samples. The tolerance of 2 allows for
    // rounding where steps and intervals do not line up.
    EXPECT_NEAR(100.0, static_cast<double>(layer->samples.size()), 2.0);
    layer->removeFromParent();
    // Read from the sensor and not from the layer, which may be gone once its parent has let go of
    // it.
    const unsigned long sent = sensor->samplesSent();
    loop.stepSeconds(0.5f);
    EXPECT_EQ(sent, sensor->samplesSent());
}

}  // namespace
