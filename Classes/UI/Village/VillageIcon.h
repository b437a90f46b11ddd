/*
 * Declares a layer that the layout loader creates and binds, and that load then fills from a
 * building row. The text getters are empty until load has run with a filled row, and the node
 * getters return null for nodes the layout did not bind.
 */
#pragma once
// A village building other than a fountain (upgrade buildings, warehouse, workshop, kettle):
// name with its level on a plate, a level-up badge and the spotlight of the press display.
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

class VillageIcon : public AnimDataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    // The names, loader functions and count in kLoaderInfo describe one list and must change
    // together.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageIcon";

    VillageIcon() = default;
    ~VillageIcon() override;
    static VillageIcon* create();

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Neither resolver offers a handler, so the layout gets no button action from this class.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

    // An empty dictionary changes nothing.
    void load(engine::Dictionary* building, const LoaderInfo2* info = nullptr) override;
    using AnimDataLayer::load;
    // Shows or hides the spotlight; does nothing if the layout bound none. load does not touch it.
    void setSpotLight(bool on);

    // The name without the " Lv." suffix that the label shows.
    const std::string& getName() const { return m_nameText; }
    // The level as text, kept even when it is 0 and the label leaves it out.
    const std::string& getLevel() const { return m_level; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::Node* getBadge() const { return m_badge; }
    engine::Sprite* getSpotlight() const { return m_spotlight; }

private:
    std::string m_nameText;
    std::string m_level;
    // Bound by the layout and released in the destructor; each may be null and is checked before
    // use.
    engine::LabelTTF* m_name = nullptr;
    engine::Scale9Sprite* m_nameBg = nullptr;
    engine::Sprite* m_spotlight = nullptr;
    engine::ParticleSystem* m_particle = nullptr;
    engine::Node* m_badge = nullptr;
};

class VillageIconLoader : public LayerLoaderOf<VillageIconLoader, VillageIcon> {};

}  // namespace N_UI
