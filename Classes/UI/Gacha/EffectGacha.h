#pragma once
// The gate between a draw and the unit reveal: gate pictures by the best rarity drawn, one shine
// per unit coloured by its rarity, a touch to open the gate (or to skip), then the reveal.
#include "UI/BoundMembers.h"
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class EffectGacha : public AnimDataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_EffectGacha";
    static constexpr int kShines = 5;
    static const char* const kGatePieces[7];

    static EffectGacha* create();
    ~EffectGacha() override;

    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void goNextLayer();

    // The best rarity of the draw, and the gate prefix it shows (null: the layout's gate).
    int getBestRarity() const { return m_best; }
    static const char* gatePrefix(int rarity);
    bool isOpened() const { return m_opened; }
    bool isInStart() const { return m_inStart; }
    engine::Node* member(const std::string& name) const;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    void run(const char* name);

    engine::Dictionary* m_data = nullptr;
    bool m_opened = false;
    bool m_inStart = false;
    bool m_left = false;
    int m_best = 0;
    BoundMembers m_members;
};

class EffectGachaLoader : public LayerLoaderOf<EffectGachaLoader, EffectGacha> {};

}  // namespace N_UI
