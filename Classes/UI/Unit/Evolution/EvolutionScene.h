/*
 * Declares a layer that a layout file populates by name: one engine interface turns handler names
 * into control callbacks, the other hands named nodes to the node members below. The material
 * slots are parallel arrays, so index i of the units and of the counts belongs to the same slot.
 * Callers outside the class read its state through the const accessors, while presses and the
 * controller's reply enter through the overridden handlers.
 */
#pragma once
// The evolution screen: the base, the unit it becomes, a thumbnail per consumed copy of each
// material with the owned count, the status before and after and the gold it costs. Its button
// refuses with every reason found, warns about a favourite base, or sends "evolve/evolve"
// through the picker's controller; the reply hands over to the evolution effect.
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

// Declared outside N_UI, which is why m_user below is written with a leading ::.
class EvolutionController;
class User;

namespace engine {
class Dictionary;
}

namespace N_UI {

class ControlButton;
class UnitItem;

class EvolutionScene : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 13;
    static constexpr int kMaterialSlots = 5;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const errMessage[];
    static const char* const warnMessage[];

    static EvolutionScene* create();
    ~EvolutionScene() override;
    bool init() override;
    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // This screen offers no menu item handlers, so every name asked for here resolves to null.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void btnPressed(engine::Object* sender, unsigned int event);
    void request();
    void callController();
    void setDispParam(engine::Dictionary* base, engine::Dictionary* evo);
    // Dismissing the error dialog changes no state here.
    void errDlgCallback(int) {}
    void warnDlgCallback(int button);

    const std::vector<int>& reasons() const { return m_reasons; }
    int warnIndex() const { return m_warnIndex; }
    EvolutionController* controller() const { return m_controller; }
    engine::Node* member(const char* name) const;
    // An index outside 0 to 4 yields null instead of reading past the array. A valid index can
    // yield null as well while its slot is empty, so callers must test the result.
    UnitItem* materialUnit(int i) const { return i >= 0 && i < kMaterialSlots ? m_materialUnit[i] : nullptr; }
    engine::Node* materialCount(int i) const { return i >= 0 && i < kMaterialSlots ? m_materialCount[i] : nullptr; }
    UnitItem* evolutionUnit() const { return m_evolutionUnit; }
    UnitItem* baseUnit() const { return m_unit; }

public:
    EvolutionScene() = default;

private:
    // The count comes back through the reference, so the caller's variable is shared with this
    // method and not copied.
    void fillMaterials(engine::Dictionary* evo, engine::Array* summary, int& filled);

    EvolutionController* m_controller = nullptr;
    ::User* m_user = nullptr;
    std::vector<int> m_reasons;
    // Starts at -1, which is no valid array index, so it must not be used as a subscript before it
    // is set.
    int m_warnIndex = -1;
    bool m_leaving = false;
    bool m_filled = false;
    engine::Node *m_lv = nullptr, *m_hp = nullptr, *m_needSoul = nullptr, *m_attack = nullptr, *m_skillLv = nullptr;
    engine::Node *m_afterLv = nullptr, *m_afterHP = nullptr, *m_afterNeedSoul = nullptr, *m_afterAttack = nullptr,
                 *m_afterSkillLv = nullptr;
    engine::Node* m_needMoney = nullptr;
    UnitItem* m_unit = nullptr;
    UnitItem* m_evolutionUnit = nullptr;
    // The empty braces null all slots, so materialUnit() can be called before the layout or any
    // fill has run.
    UnitItem* m_materialUnit[kMaterialSlots] = {};
    engine::Node* m_materialCount[kMaterialSlots] = {};
    ControlButton* m_btnEvolution = nullptr;
};

class EvolutionSceneLoader : public LayerLoaderOf<EvolutionSceneLoader, EvolutionScene> {};

}  // namespace N_UI
