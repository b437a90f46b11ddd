/*
 * Runs a layout's effect once: entering the stage registers the node with its animation manager,
 * and the first finished timeline removes it.
 */
#include "UI/Explosion.h"

#include "engine/layout/LayoutAnimationManager.h"

Explosion* Explosion::create() {
    auto* e = new Explosion();
    e->init();
    e->autorelease();
    return e;
}

Explosion::~Explosion() = default;

void Explosion::onEnter() {
    engine::Node::onEnter();
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) manager->setDelegate(this);
}

void Explosion::completedAnimationSequenceNamed(const char*) {
    // The manager holds its delegate: letting go here breaks the node <-> manager cycle.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        if (manager->getDelegate() == this) manager->setDelegate(nullptr);
    // Removal may drop the last reference, so nothing may touch the node afterwards.
    removeFromParentAndCleanup(true);
}
