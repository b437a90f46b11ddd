#include "UI/Quest/SubQuestDlg.h"

#include <cstring>

#include "UI/DialogLayout.h"

namespace N_UI {

const char* const SubQuestDlg::kClassName[] = {"SubQuestDlg"};
const LoadFunc SubQuestDlg::kLoadFunc[] = {&loaderFunc<SubQuestDlgLoader>};
const LoaderInfo2 SubQuestDlg::kLoaderInfo = {1, SubQuestDlg::kClassName, SubQuestDlg::kLoadFunc};

SubQuestDlg* SubQuestDlg::create() { return createNode<SubQuestDlg>(); }

void SubQuestDlg::show(engine::Dictionary* info, engine::SEL_CallFuncI member, engine::Object* target) {
    SubQuestDlg* dlg = loadDialog<SubQuestDlg>(kLoaderInfo);
    if (!dlg) return;
    dlg->load(info);
    dlg->setCallback(member, target);
    open(dlg);
}

engine::SEL_CCControlHandler SubQuestDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(SubQuestDlg::btnPressed);
    return nullptr;
}

void SubQuestDlg::btnPressed(engine::Object* sender, unsigned int) {
    if (m_target && m_member) (m_target->*m_member)(tagOf(sender));
}

}  // namespace N_UI
