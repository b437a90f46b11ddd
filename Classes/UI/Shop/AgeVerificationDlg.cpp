#include "UI/Shop/AgeVerificationDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Parts/Picker.h"
#include "UI/Parts/QZScrollView.h"
#include "UI/Parts/QZScrollViewLoader.h"
#include "controller/ShopController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "services/StringUtil.h"

namespace N_UI {

namespace {

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text.c_str());
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

engine::Dictionary* row(const char* label, const char* value) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create(label), "label");
    d->setObject(engine::String::create(value), "value");
    return d;
}

std::string valueAt(engine::Array* list, int index) {
    if (!list || index < 0 || static_cast<unsigned int>(index) >= list->count()) return "";
    auto* d = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(static_cast<unsigned int>(index)));
    return d ? RowValue::text(d, "value") : std::string();
}

std::string labelAt(engine::Array* list, int index) {
    if (!list || index < 0 || static_cast<unsigned int>(index) >= list->count()) return "";
    auto* d = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(static_cast<unsigned int>(index)));
    return d ? RowValue::text(d, "label") : std::string();
}

}  // namespace

const char* const AgeVerificationDlg::kClassName[] = {"AgeVerificationDlg", "QZScrollView"};
const LoadFunc AgeVerificationDlg::kLoadFunc[] = {&loaderFunc<AgeVerificationDlgLoader>, &loaderFunc<QZScrollViewLoader>};
const LoaderInfo AgeVerificationDlg::kLoaderInfo = {2, kClassName, kLoadFunc, true, true};

AgeVerificationDlg* AgeVerificationDlg::create() { return createNode<AgeVerificationDlg>(); }

AgeVerificationDlg::AgeVerificationDlg() : m_controller(new ShopController()) {}

AgeVerificationDlg::~AgeVerificationDlg() {
    m_controller->release();
    engine::safeRelease(m_yearList);
    engine::safeRelease(m_monthList);
    for (engine::Node** n : {&m_pre, &m_input, &m_selectedYearLbl, &m_selectedMonthLbl}) engine::safeRelease(*n);
    for (ControlButton** b : {&m_btnPreOK, &m_btnInputOK, &m_btnYear, &m_btnMonth}) engine::safeRelease(*b);
}

engine::SEL_CCControlHandler AgeVerificationDlg::onResolveCCBCCControlSelector(engine::Object* target,
                                                                               const char* name) {
    if (target != this) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(AgeVerificationDlg::btnPressed);
    if (strcmp(name, "pressedYear") == 0) return cccontrol_selector(AgeVerificationDlg::pressedYear);
    if (strcmp(name, "pressedMonth") == 0) return cccontrol_selector(AgeVerificationDlg::pressedMonth);
    return nullptr;
}

bool AgeVerificationDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    const struct {
        const char* name;
        engine::Node** field;
    } nodes[] = {{"pre", &m_pre},
                 {"input", &m_input},
                 {"selectedYearLbl", &m_selectedYearLbl},
                 {"selectedMonthLbl", &m_selectedMonthLbl}};
    for (const auto& n : nodes)
        if (strcmp(name, n.name) == 0) return LayoutMemberBinding::bind(*n.field, node, kSourcePath, __FUNCTION__, __LINE__), true;
    const struct {
        const char* name;
        ControlButton** field;
    } buttons[] = {{"btnPreOK", &m_btnPreOK}, {"btnInputOK", &m_btnInputOK}, {"btnYear", &m_btnYear}, {"btnMonth", &m_btnMonth}};
    for (const auto& b : buttons)
        if (strcmp(name, b.name) == 0) return LayoutMemberBinding::bind(*b.field, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void AgeVerificationDlg::initialize(int) {
    const int first = std::atoi(StringUtil::getNowYear().c_str()) - kYears;
    engine::Array* years = engine::Array::create();
    char label[48], value[16];
    for (int y = first; y < first + kYears; ++y) {
        std::snprintf(label, sizeof label, "西暦 %04d年", y);
        std::snprintf(value, sizeof value, "%04d", y);
        years->addObject(row(label, value));
    }
    engine::Array* months = engine::Array::create();
    for (int m = 1; m <= 12; ++m) {
        std::snprintf(label, sizeof label, "%d月", m);
        std::snprintf(value, sizeof value, "%02d", m);
        months->addObject(row(label, value));
    }
    engine::assignRetained(m_yearList, years);
    engine::assignRetained(m_monthList, months);
    m_yearIndex = kDefaultYearRow;
    setText(m_selectedYearLbl, labelAt(m_yearList, m_yearIndex));
    m_monthIndex = 0;
    setText(m_selectedMonthLbl, labelAt(m_monthList, m_monthIndex));
}

void AgeVerificationDlg::onEnter() {
    AnimDataLayer::onEnter();
    show(m_pre, true);
    show(m_input, false);
    show(m_btnYear, false);
    show(m_btnMonth, false);
}

void AgeVerificationDlg::enable(ControlButton* button, bool on) {
    if (button) button->setEnabled(on);
}

std::string AgeVerificationDlg::ym() const { return valueAt(m_yearList, m_yearIndex) + valueAt(m_monthList, m_monthIndex); }

void AgeVerificationDlg::btnPressed(engine::Object*, unsigned int) {
    if (m_page == kPagePre && m_btnPreOK && m_btnPreOK->isVisible()) {
        m_page = kPageInput;
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Intro");
        show(m_pre, false);
        show(m_input, true);
        enable(m_btnInputOK, false);
        show(m_btnYear, true);
        show(m_btnMonth, true);
        return;
    }
    if (m_page == kPageInput && m_btnInputOK && m_btnInputOK->isVisible() && m_btnInputOK->isEnabled() &&
        m_openPicker == kPickerNone) {
        m_page = kPageSent;
        show(m_pre, false);
        show(m_input, false);
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::String::create(ym()), "ym");
        startLoadingAnime(false);
        if (!m_controller->registAge(this, completion(), params)) endLoadingAnime();
    }
}

void AgeVerificationDlg::pressedYear(engine::Object*, unsigned int) {
    if (m_btnYear && m_btnYear->isVisible() && m_openPicker == kPickerNone) openPicker(kPickerYear);
}

void AgeVerificationDlg::pressedMonth(engine::Object*, unsigned int) {
    if (m_btnMonth && m_btnMonth->isVisible() && m_openPicker == kPickerNone) openPicker(kPickerMonth);
}

void AgeVerificationDlg::openPicker(int which) {
    Picker* picker = nullptr;
    {
        engine::Director* director = engine::Director::getInstance();
        director->setContentScaleFactor(2.0f);
        picker = dynamic_cast<Picker*>(loadCCB2(Picker::kLoaderInfo));
        director->setContentScaleFactor(1.0f);
    }
    if (!picker) return;
    enable(m_btnInputOK, false);
    enable(m_btnYear, false);
    enable(m_btnMonth, false);
    m_openPicker = which;
    const bool year = which == kPickerYear;
    picker->createList(year ? m_yearList : m_monthList);
    picker->setDelegate(this);
    picker->setContentIndexOffset(year ? m_yearIndex : m_monthIndex);
    picker->setAnchorPoint(engine::Point(0, 0));
    picker->setPosition(engine::Point(-10, 0));
    if (!year) {
        if (BaseScene* host = BaseScene::get())
            picker->setContentSize(engine::Size(host->getContentSize().width, picker->getContentSize().height));
    }
    addChild(picker);
}

void AgeVerificationDlg::pickerClose(std::string label, int index) {
    enable(m_btnYear, true);
    enable(m_btnMonth, true);
    if (m_openPicker == kPickerMonth) {
        setText(m_selectedMonthLbl, label);
        m_monthIndex = index;
    } else if (m_openPicker == kPickerYear) {
        setText(m_selectedYearLbl, label);
        m_yearIndex = index;
    }
    // Once any picker has been opened and closed, the registration can be sent.
    m_openPicker = kPickerNone;
    enable(m_btnInputOK, true);
}

void AgeVerificationDlg::onControllerCompleted(engine::Object* result) {
    auto* data = dynamic_cast<engine::Dictionary*>(result);
    m_allowance = data ? RowValue::intOf(data, "remaining_limits") : 0;
    // The callback may remove this dialog: it lives until the frame ends.
    retain();
    autorelease();
    if (m_target && m_member) (m_target->*m_member)();
    if (result) result->release();
}

}  // namespace N_UI
