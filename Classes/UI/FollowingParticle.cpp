/*
 * Keeps a particle effect on a moving node: after each simulation step the effect copies the
 * target's position, or drops the target and leaves its parent once nobody else holds that node.
 */
#include "UI/FollowingParticle.h"

FollowingParticle* FollowingParticle::create(const char* particleFile, engine::Node* target) {
    auto* p = new FollowingParticle();
    // A failed load is deleted directly because autorelease has not been called yet.
    if (!particleFile || !p->initWithFile(particleFile)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    p->begin(target);
    return p;
}

FollowingParticle::~FollowingParticle() { engine::safeRelease(m_target); }

void FollowingParticle::begin(engine::Node* target) { engine::assignRetained(m_target, target); }

void FollowingParticle::update(float dt) {
    retain();  // the system may take itself off the stage when it ends
    engine::ParticleSystemQuad::update(dt);
    if (m_target) {
        if (m_target->retainCount() == 1) {
            engine::safeRelease(m_target);
            if (getParent()) removeFromParentAndCleanup(true);
        } else {
            setPosition(m_target->getPosition());
        }
    }
    release();
}
