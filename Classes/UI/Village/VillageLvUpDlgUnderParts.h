/*
 * Declares the lower part of the confirmation dialog, which joins the mana display with the OK
 * decision. After the layout has bound the nodes, the owner gives it a callback through
 * setCallback and the condition text and cost through setDisp. A press is handled in btnPressed,
 * which uses the stored target and function.
 */
#pragma once
// The lower part of the level-up confirmation: mana held, mana needed, the unmet conditions and
// the OK button (tag 1), which hands the decision to the dialog's opener.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class Player;

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class VillageLvUpDlgUnderParts : public DataLayer,
                                 public engine::LayoutSelectorResolver,
                                 public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageLvUpDlgUnderParts";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    VillageLvUpDlgUnderParts() = default;
    ~VillageLvUpDlgUnderParts() override;
    static VillageLvUpDlgUnderParts* create();
    bool init() override;

    // Deliberately empty: the content comes through setDisp, not from a dictionary. The using line
    // keeps the base class's other load overloads visible, which this override would otherwise
    // hide.
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataLayer::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    // Resolves the single name "btnPressed", and only when this part is the target.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    // An empty condition means that nothing is unmet; any other text is shown and blocks OK.
    void setDisp(const std::string& condition, int need);
    // The target is not retained and must stay alive as long as the button can be pressed. With
    // either value null, a press closes the dialog without reporting a decision.
    void setCallback(engine::SEL_CallFuncI ok, engine::Object* target) {
        m_ok = ok;
        m_target = target;
    }
    void btnPressed(engine::Object* sender, unsigned int event);

    engine::ControlButton* getBtnOK() const { return m_btnOK; }
    engine::LabelTTF* getAlertLabel() const { return m_alertLabel; }
    engine::LabelTTF* getHaveMana() const { return m_haveMana; }
    engine::LabelTTF* getNeedMana() const { return m_needMana; }

private:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_ok = nullptr;
    // Set in init, so it is null until then.
    Player* m_player = nullptr;
    engine::ControlButton* m_btnOK = nullptr;
    engine::LabelTTF* m_alertLabel = nullptr;
    engine::LabelTTF* m_haveMana = nullptr;
    engine::LabelTTF* m_needMana = nullptr;
};

class VillageLvUpDlgUnderPartsLoader
    : public LayerLoaderOf<VillageLvUpDlgUnderPartsLoader, VillageLvUpDlgUnderParts> {};

}  // namespace N_UI
