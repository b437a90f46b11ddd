#pragma once
// Receiver of accelerometer samples.
namespace engine {

class Acceleration;

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate();
    virtual void didAccelerate(Acceleration* sample) = 0;
};

}  // namespace engine
