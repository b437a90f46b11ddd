#pragma once
// One accelerometer sample: the three axes in g, and when it was taken (seconds since the epoch,
// from the engine's clock).
namespace engine {

class Acceleration {
public:
    Acceleration() = default;
    Acceleration(double ax, double ay, double az, double at = 0) : x(ax), y(ay), z(az), timestamp(at) {}
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

}  // namespace engine
