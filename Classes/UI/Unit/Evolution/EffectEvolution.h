/*
 * Declares a layer whose state is the set of nodes bound from the layout plus the one-way flag
 * m_movedOn. initialize only stores the kind and onEnter does the filling, so the nodes have to be
 * bound before the layer goes on the stage. goNextLayer is public and may be called directly;
 * calls after the first do nothing.
 */
#pragma once
// The full-screen effect after an evolution: the base's picture and the consumed materials in
// the layout's slots; sound 211 when it has come in; the end of any of its own timelines, or a
// touch, moves on (once) to the reveal of the new unit.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class EvolutionController;

namespace engine {
class Sprite;
}

namespace N_UI {

class EffectEvolution : public AnimDataLayer,
                        public engine::LayoutMemberVariableAssigner,
                        public engine::LayoutSelectorResolver {
public:
    static constexpr int kNodeTag = 13;
    // Sizes the five slot arrays and bounds the loop that binds their names, so a larger value
    // needs matching nodes in the layout. Slots without a node stay null.
    static constexpr int kSlots = 5;
    static constexpr int kSe = 211;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static EffectEvolution* create();
    ~EffectEvolution() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void initialize(int kind) override { m_kind = kind; }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

    void goNextLayer();

    // An index outside 0 to 4 gives null, and so does a slot the layout did not bind.
    engine::Node* slot(int i) const { return i >= 0 && i < kSlots ? m_unit[i] : nullptr; }
    engine::Sprite* slotPicture(int i) const { return i >= 0 && i < kSlots ? m_unitImg[i] : nullptr; }
    engine::Sprite* basePicture() const { return m_unitPict0; }
    bool hasMovedOn() const { return m_movedOn; }

public:
    // create() builds the object through the createNode template, which has to reach this
    // constructor from outside the class.
    EffectEvolution() = default;

private:
    int m_kind = 0;
    bool m_movedOn = false;
    // Null until the first onEnter, then owned by this layer and released in its destructor.
    EvolutionController* m_controller = nullptr;
    engine::Sprite* m_unitPict0 = nullptr;
    engine::Sprite* m_unitPict1 = nullptr;
    engine::Sprite* m_propFrame = nullptr;
    engine::Node* m_unit[kSlots] = {};
    engine::Sprite* m_unitImg[kSlots] = {};
    engine::Sprite* m_unitFrm[kSlots] = {};
    engine::Sprite* m_typePict[kSlots] = {};
    engine::Sprite* m_unitLight[kSlots] = {};
};

class EffectEvolutionLoader : public LayerLoaderOf<EffectEvolutionLoader, EffectEvolution> {};

// A const object at namespace scope is local to its source file by default; these extern
// declarations make the arrays visible to other files.
extern const char* const kBasePictName[];
extern const char* const kMaterialPictName[];

}  // namespace N_UI
