/*
 * Declares the confirmation dialog as a layer whose layout nodes arrive by name through the member
 * assigner and whose button actions come from the control selector resolver. The village scene
 * sets the show status and both callbacks first, then calls load with the facility's texts, and
 * only then adds the dialog as a modal. Upgrade, fountain and recipe each have a node group with a
 * lower part of their own, while one top part is shared. The player's decision travels back
 * through the stored target and its two int callbacks.
 */
#pragma once
// The confirmation of one village facility's level-up: name with current and next level, the
// building picture and remarks, what the next level brings, the mana held and needed and the
// unmet conditions. OK hands the decision back to the village; close cancels. At the highest
// level only the name, the remarks and a maximum notice show.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class AccessoryItem;
class PartsTouchPointer;
class VillageLvUpDlgTopParts;
class VillageLvUpDlgUnderParts;

class VillageLvUpConfirmDlg : public DataLayer,
                              public engine::LayoutSelectorResolver,
                              public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageLvUpConfirmDlg";
    static constexpr const char* kRecipeComment =
        "アクセサリーを作ることが出来ます。\nレベルアップで生成できるアクセサリーの種類が増やせます。";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    VillageLvUpConfirmDlg() = default;
    ~VillageLvUpConfirmDlg() override;
    static VillageLvUpConfirmDlg* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Cancel: the cancel callback with the value, then the dialog goes.
    void pressed(int value) override;
    // The village scene passes the texts from its condition check and null for info, so a null
    // info has to stay acceptable here.
    void load(engine::Dictionary* texts, const LoaderInfo2* info) override;
    using DataLayer::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Layout menu items get no handler in this dialog; its buttons are resolved as controls
    // instead.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    virtual int getShowStatus() const { return m_showStatus; }
    virtual void setShowStatus(int status) { m_showStatus = status; }

    // Both callbacks are member functions called on the one target. The target is kept as a plain
    // pointer without a retain, so it must outlive the dialog. The order is target first here,
    // while the lower part's setCallback takes the ok callback first.
    void setCallback(engine::Object* target, engine::SEL_CallFuncI ok, engine::SEL_CallFuncI cancel) {
        m_target = target;
        m_ok = ok;
        m_cancel = cancel;
    }
    void showUpgrade(engine::Dictionary* texts);
    void showRecipe(engine::Dictionary* texts);
    void showFountain(engine::Dictionary* texts);
    std::string getTitle(bool isMax, const std::string& name, const std::string& level, const std::string& nextLevel);
    void btnPressed(engine::Object* sender, unsigned int event);

    engine::Node* member(const std::string& name) const;
    VillageLvUpDlgTopParts* getTopParts() const { return m_topParts; }
    VillageLvUpDlgUnderParts* under(int kind) const;

private:
    // Takes the lower part as a parameter because upgrade, fountain and recipe each hold a
    // separate one.
    void fillUnder(VillageLvUpDlgUnderParts* under, engine::Dictionary* texts);

    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_ok = nullptr;
    engine::SEL_CallFuncI m_cancel = nullptr;
    // Handed over by the village scene before load, so that building the dialog can already depend
    // on it.
    int m_showStatus = 0;
    bool m_hostTouchWasOn = false;

    // The layout pointers below start as null and are set by name while the layout loads, so they
    // hold nothing usable before that.
    engine::ControlButton* m_btnClose = nullptr;
    VillageLvUpDlgTopParts* m_topParts = nullptr;
    engine::Node* m_upgradeNode = nullptr;
    engine::LabelTTF* m_upgradeTitle = nullptr;
    engine::LabelTTF* m_beforeParam = nullptr;
    engine::LabelTTF* m_afterParam = nullptr;
    VillageLvUpDlgUnderParts* m_upgradeUnder = nullptr;
    engine::Node* m_fountainNode = nullptr;
    engine::LabelTTF* m_upInfo = nullptr;
    VillageLvUpDlgUnderParts* m_fountainUnder = nullptr;
    engine::Node* m_recipeNode = nullptr;
    engine::Node* m_accessoryInfoNode = nullptr;
    // Two accessory slots, each array starting with both entries null.
    engine::Node* m_accessoryNode[2] = {};
    AccessoryItem* m_accessory[2] = {};
    engine::LabelTTF* m_accessoryName[2] = {};
    VillageLvUpDlgUnderParts* m_recipUnder = nullptr;
    engine::Node* m_maxNode = nullptr;
    engine::LabelTTF* m_maxAlertLabel = nullptr;
    PartsTouchPointer* m_pointer = nullptr;
};

class VillageLvUpConfirmDlgLoader : public LayerLoaderOf<VillageLvUpConfirmDlgLoader, VillageLvUpConfirmDlg> {};

}  // namespace N_UI
