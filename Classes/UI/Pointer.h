#pragma once
// The tap spark: a small layout ("Pointer.ccbi": a particle system "particle" and a timeline
// "spark" that ends by calling "playEnd") shown where a touch begins. At most eight effect nodes
// are made and then reused in turn, and at most one spark starts per 0.1 s.
#include "UI/DataLayer.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
class ParticleSystem;
}

namespace N_UI {

class Pointer : public DataLayer,
                public engine::LayoutSelectorResolver,
                public engine::LayoutMemberVariableAssigner {
public:
    static const unsigned int kCacheSize = 8;
    static constexpr float kGateSeconds = 0.1f;

    // The effect nodes made so far (each held by the array); null until the first spark.
    static engine::Array* sCache;
    // The cache slot to use next, 0 to 7.
    static int sNextPointer;
    // A spark started less than 0.1 s ago.
    static bool sIsVisible;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static Pointer* create();
    ~Pointer() override;

    // Shows the spark at a point in world coordinates (on the running scene).
    static void showTapPoint(const engine::Point& point);
    // Forgets the effect nodes; the next spark builds a new one in slot 0.
    static void clearPointerCache();

    engine::ParticleSystem* getParticle() const { return m_particle; }

    // Called by the "spark" timeline at its end: the effect leaves the stage.
    void playEnd(engine::Node* sender);
    // Reopens the gate.
    void endWait(float dt);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* selectorName) override;

    // A spark is no screen: the back key must not reach the dialog on top once more through it.
    void onEnter() override;
    // Leaving the stage also cancels the pending endWait, so the gate opens here.
    void onExit() override;

protected:
    Pointer() = default;

private:
    engine::ParticleSystem* m_particle = nullptr;
};

}  // namespace N_UI
