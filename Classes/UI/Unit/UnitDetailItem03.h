#pragma once
// The abilities page of the unit detail: three ability buttons (tags 0-2), gold once obtained. A
// press opens the ability's dialog; for an ability not yet obtained it names the awakening quest
// and, when that stage is unlocked in an open area and the unit is the player's own, offers
// "挑戦する", which leaves for the quest map on that quest's area.
#include <string>

#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
class String;
}  // namespace engine

namespace N_UI {

class ControlButton;

class UnitDetailItem03 : public Item, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kPlaces = 3;
    static constexpr const char* kGrayFrame = "03_icn_ability_gray.png";
    static constexpr const char* kGoldFrame = "03_icn_ability_gold.png";
    static constexpr const char* kChallenge = "挑戦する";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static UnitDetailItem03* create();
    ~UnitDetailItem03() override;
    void load(engine::Dictionary* unit, const LoaderInfo2* info) override;
    using Item::load;
    void initialize(int mode) override { m_mode = mode; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void btnAbility(engine::Object* sender, unsigned int event);
    void dlgCallback(int tag);
    // The dialog text a press on the place would show, and whether it offers "挑戦する" (for
    // btnAbility and tests); false when the place has no ability.
    bool abilityText(int place, std::string& text, bool& challenge);

    ControlButton* button(int place) const { return place >= 0 && place < kPlaces ? m_buttons[place] : nullptr; }
    bool isObtained(int place) const;
    int rememberedStage() const { return m_stageId; }
    // The background frame each place's button was given ("" when untouched).
    const std::string& buttonFrame(int place) const { return m_frames[place]; }

public:
    UnitDetailItem03() = default;

private:
    engine::Dictionary* abilityRow(int place);

    engine::String* m_unitId = nullptr;
    engine::Array* m_abilityIds = nullptr;
    engine::Array* m_obtained = nullptr;
    bool m_friend = false;
    int m_stageId = 0;
    int m_mode = 0;
    std::string m_frames[kPlaces];
    ControlButton* m_buttons[kPlaces] = {};
};

class UnitDetailItem03Loader : public LayerLoaderOf<UnitDetailItem03Loader, UnitDetailItem03> {};

}  // namespace N_UI
