#include "UI/Quest/SubQuestDlg.h"

#include <cstring>

#include "UI/DialogLayout.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_SubQuestDlg";
}

const char* const SubQuestDlg::kClassName[] = {"SubQuestDlg"};
const LoadFunc SubQuestDlg::kLoadFunc[] = {&loaderFunc<SubQuestDlgLoader>};
const LoaderInfo2 SubQuestDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

SubQuestDlg* SubQuestDlg::create() { return createNode<SubQuestDlg>(); }

SubQuestDlg::~SubQuestDlg() {
    engine::safeRelease(m_areaName);
    engine::safeRelease(m_questName);
    engine::safeRelease(m_newArea);
}

void SubQuestDlg::show(engine::Dictionary* info, engine::SEL_CallFuncI callback, engine::Object* target) {
    SubQuestDlg* dlg = loadDialog<SubQuestDlg>(kLoaderInfo);
    if (!dlg) return;
    dlg->load(info);
    dlg->setCallback(callback, target);
    open(dlg);
}

bool SubQuestDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "areaName") == 0) return LayoutMemberBinding::bind(m_areaName, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "questName") == 0)
        return LayoutMemberBinding::bind(m_questName, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "newArea") == 0) return LayoutMemberBinding::bind(m_newArea, node, kSource, __FUNCTION__, __LINE__), true;
    return ModalDlg::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler SubQuestDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(SubQuestDlg::btnPressed);
    return nullptr;
}

void SubQuestDlg::load(engine::Dictionary* dict) {
    ModalDlg::load(dict);
    if (!dict) return;
    if (RowValue::has(dict, "area_name") && m_areaName)
        m_areaName->setString(("エリア名：" + RowValue::text(dict, "area_name")).c_str());
    if (RowValue::has(dict, "quest_name") && m_questName)
        m_questName->setString(("クエスト名：" + RowValue::text(dict, "quest_name")).c_str());
    if (RowValue::has(dict, "new_area") && m_newArea) m_newArea->setVisible(RowValue::intOf(dict, "new_area") != 0);
}

// The callback removes the notice (and may open the next one); this dialog never closes itself.
void SubQuestDlg::btnPressed(engine::Object* sender, unsigned int) { callBack(tagOf(sender)); }

// The callback usually removes this dialog: it lives on until the frame ends.
void SubQuestDlg::callBack(int tag) {
    engine::Object* target = m_target;
    engine::SEL_CallFuncI member = m_member;
    if (!target || !member) return;
    keepUntilFrameEnd();
    (target->*member)(tag);
}

// With a callback, as the buttons: closing here as well would drop the notice the callback has
// just opened. Without one the back key is the way out.
void SubQuestDlg::keyBackClickedDlg() {
    if (m_target && m_member) callBack(0);
    else answer(nullptr, nullptr, 0);
}

}  // namespace N_UI
