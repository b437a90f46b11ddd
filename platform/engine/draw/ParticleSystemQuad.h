#pragma once
// The quad-drawing particle system that layouts and effects create.
#include "engine/draw/ParticleSystem.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plist);
    static ParticleSystemQuad* createWithTotalParticles(unsigned int total);
    // One draw while any particle lives.
    void draw() override;
};

}  // namespace engine
