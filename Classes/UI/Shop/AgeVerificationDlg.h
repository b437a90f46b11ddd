#pragma once
// Asks a buyer whose age is not registered for the year and month of birth and registers them
// ("shop/ageregist"). Two pages: the explanation ("pre") and the entry ("input") with a year and
// a month picker. The entry's OK is enabled once the year picker has been closed. The callback
// runs when the registration's answer has come; updateRemainingLimits then gives the new
// allowance.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Parts/PickerDelegate.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ShopController;

namespace engine {
class Array;
class Node;
}  // namespace engine

namespace N_UI {

class ControlButton;

class AgeVerificationDlg : public AnimDataLayer,
                           public PickerDelegate,
                           public engine::LayoutSelectorResolver,
                           public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Shop/UI_AgeVerificationDlg";
    static constexpr int kYears = 100;
    static constexpr int kDefaultYearRow = 80;
    static constexpr int kPickerNone = 0;
    static constexpr int kPickerYear = 100;
    static constexpr int kPickerMonth = 200;
    enum Page { kPagePre = 0, kPageInput = 1, kPageSent = 2 };

    static AgeVerificationDlg* create();
    AgeVerificationDlg();
    ~AgeVerificationDlg() override;

    void setCallback(engine::SEL_CallFunc member, engine::Object* target) {
        m_member = member;
        m_target = target;
    }
    // Builds the year and month lists from the clock's year.
    void initialize(int kind) override;
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;
    int updateRemainingLimits() const { return m_allowance; }

    void onEnter() override;
    void btnPressed(engine::Object* sender, unsigned int event);
    void pressedYear(engine::Object* sender, unsigned int event);
    void pressedMonth(engine::Object* sender, unsigned int event);
    void pickerClose(std::string label, int index) override;
    void onControllerCompleted(engine::Object* result) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getPageState() const { return m_page; }
    int getOpenPicker() const { return m_openPicker; }
    int getYearIndex() const { return m_yearIndex; }
    int getMonthIndex() const { return m_monthIndex; }
    engine::Array* getYearList() const { return m_yearList; }
    engine::Array* getMonthList() const { return m_monthList; }
    // The six digits the entry page would send.
    std::string ym() const;
    engine::Node* getPre() const { return m_pre; }
    engine::Node* getInput() const { return m_input; }
    ControlButton* getBtnPreOK() const { return m_btnPreOK; }
    ControlButton* getBtnInputOK() const { return m_btnInputOK; }
    ControlButton* getBtnYear() const { return m_btnYear; }
    ControlButton* getBtnMonth() const { return m_btnMonth; }
    engine::Node* getSelectedYearLbl() const { return m_selectedYearLbl; }
    engine::Node* getSelectedMonthLbl() const { return m_selectedMonthLbl; }
    ShopController* getShopController() const { return m_controller; }

private:
    void openPicker(int which);
    static void enable(ControlButton* button, bool on);

    engine::Node* m_pre = nullptr;
    ControlButton* m_btnPreOK = nullptr;
    engine::Node* m_input = nullptr;
    ControlButton* m_btnInputOK = nullptr;
    ControlButton* m_btnYear = nullptr;
    ControlButton* m_btnMonth = nullptr;
    engine::Node* m_selectedYearLbl = nullptr;
    engine::Node* m_selectedMonthLbl = nullptr;

    int m_page = kPagePre;
    int m_openPicker = kPickerNone;
    int m_yearIndex = -1;
    int m_monthIndex = -1;
    engine::Array* m_yearList = nullptr;
    engine::Array* m_monthList = nullptr;
    int m_allowance = 0;
    engine::Object* m_target = nullptr;  // not retained: the pack list outlives the dialog
    engine::SEL_CallFunc m_member = nullptr;
    ShopController* m_controller;
};

class AgeVerificationDlgLoader : public LayerLoaderOf<AgeVerificationDlgLoader, AgeVerificationDlg> {};

}  // namespace N_UI
