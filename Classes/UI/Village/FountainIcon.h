/*
 * Declares the fountain's view together with the small interface through which it reports the end
 * of its harvest effect. An owner calls load() with a row, may set a delegate, and asks
 * isHarvest() whether the fountain is ready. The pointers handed out by the getters still belong
 * to the icon and are null until the layout has bound them.
 */
#pragma once
// One of the village's five fountains: name and level on a plate, a gauge that fills second by
// second with the remaining time beside it, a harvest mark once full, and a level-up badge.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
class ParticleSystem;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace N_UI {

class GaugeSprite;

// Receives the end of the harvest effect. endEffect() has an empty body, so a receiver overrides
// it only if it needs the event.
class FountainIconDelegate {
public:
    virtual ~FountainIconDelegate() = default;
    virtual void endEffect() {}
};

class FountainIcon : public AnimDataLayer,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_FountainIcon";

    FountainIcon() = default;
    ~FountainIcon() override;
    static FountainIcon* create();

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // The icon offers the layout no handlers of its own, so both resolvers answer null for
    // whatever name is asked.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // An empty dictionary changes nothing.
    void load(engine::Dictionary* fountain, const LoaderInfo2* info = nullptr) override;
    using AnimDataLayer::load;
    bool isHarvest() const { return m_harvest; }
    const std::string& getName() const { return m_nameText; }
    const std::string& getLevel() const { return m_level; }
    const std::string& getFountainId() const { return m_fountainId; }
    void setSpotLight(bool on);
    // The pointer is neither retained nor released: the delegate must outlive the icon or be
    // replaced by null first. Null is allowed and drops the report.
    void setDelegate(FountainIconDelegate* delegate) { m_delegate = delegate; }
    // Reports the effect's end at once; no animation plays.
    void playEffect();
    // Public and without arguments, as the gauge takes it as a callback selector.
    void harvestCallback();

    GaugeSprite* getGauge() const { return m_gauge; }
    engine::LabelTTF* getRemingTime() const { return m_remingTime; }
    engine::Node* getHarvestItem() const { return m_harvestItem; }
    engine::Node* getGaugeNode() const { return m_gaugeNode; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::Node* getBadge() const { return m_badge; }
    engine::Sprite* getSpotlight() const { return m_spotlight; }

private:
    // True until a load() finds time remaining, so an icon not yet loaded counts as ready.
    bool m_harvest = true;
    std::string m_nameText;
    // Kept as the row's text; load() turns it into a number only to compare it for the badge.
    std::string m_level;
    std::string m_fountainId;
    // Time gathered by update() since the last gauge step, normally a fraction of a second.
    float m_seconds = 0;
    FountainIconDelegate* m_delegate = nullptr;

    // m_harvestItem and m_gaugeNode are alternatives: load() and harvestCallback() show one and
    // hide the other.
    engine::Node* m_harvestItem = nullptr;
    engine::Node* m_gaugeNode = nullptr;
    engine::LabelTTF* m_remingTime = nullptr;
    GaugeSprite* m_gauge = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Scale9Sprite* m_nameBg = nullptr;
    engine::Sprite* m_spotlight = nullptr;
    engine::ParticleSystem* m_particle1 = nullptr;
    engine::ParticleSystem* m_particle2 = nullptr;
    engine::ParticleSystem* m_harvestIconEffect = nullptr;
    // load() hides and stops this one, while the other three particle systems only get their
    // position type set.
    engine::ParticleSystem* m_harvestParticle = nullptr;
    engine::Node* m_badge = nullptr;
};

class FountainIconLoader : public LayerLoaderOf<FountainIconLoader, FountainIcon> {};

}  // namespace N_UI
