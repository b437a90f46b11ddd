#pragma once
// A one-shot effect node built from a layout file: it listens to its own timeline manager (the
// reader's user object) and leaves the stage when the first timeline ends.
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/scene/Node.h"

class Explosion : public engine::Node, public engine::LayoutAnimationManagerDelegate {
public:
    static Explosion* create();
    ~Explosion() override;

    // Without a layout (no manager as user object) nothing listens.
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
};

// Builds Explosion for the layout class "Explosion".
class ExplosionLoader : public engine::LayoutNodeLoader {
public:
    static ExplosionLoader* loader() {
        auto* l = new ExplosionLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return Explosion::create(); }
};
