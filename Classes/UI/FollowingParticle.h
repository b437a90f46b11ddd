#pragma once
// A particle system that stays at the position of another node every frame and leaves the stage
// once that node has been dropped everywhere else (the particle holds the last reference).
#include "engine/draw/ParticleSystemQuad.h"

class FollowingParticle : public engine::ParticleSystemQuad {
public:
    // Null (no target held) when the particle file cannot be read.
    static FollowingParticle* create(const char* particleFile, engine::Node* target);
    ~FollowingParticle() override;

    // Lets go of the previous target; null leaves the particle without one.
    void begin(engine::Node* target);
    engine::Node* getTarget() const { return m_target; }

    void update(float dt) override;

private:
    FollowingParticle() = default;
    engine::Node* m_target = nullptr;  // retained
};
