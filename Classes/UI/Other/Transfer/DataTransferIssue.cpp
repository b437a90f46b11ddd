/*
 * Asks for confirmation before opening the password screen. btnPressed shows the dialog, whose
 * answer comes back to dlgClosed, and that either stops or loads DataTransferSetLayer and pushes
 * it. The question has to come first, because entering the next layer already sends the request
 * for a password.
 */
#include "UI/Other/Transfer/DataTransferIssue.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Transfer/DataTransferSetLayer.h"
#include "engine/layout/LayoutMemberBinding.h"

using namespace engine;

namespace N_UI {

const char* const DataTransferIssue::kClassName[] = {"DataTransferIssue"};
const LoadFunc DataTransferIssue::kLoadFunc[] = {&loaderFunc<DataTransferIssueLoader>};
const LoaderInfo DataTransferIssue::kLoaderInfo = {1, DataTransferIssue::kClassName, DataTransferIssue::kLoadFunc, true, true};

DataTransferIssue* DataTransferIssue::create() { return createNode<DataTransferIssue>(); }

bool DataTransferIssue::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

// Both slots are inherited members, which is why this class has no destructor to release them.
bool DataTransferIssue::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "prevBtn") == 0)
        return LayoutMemberBinding::bind(m_prevBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "viewTitle") == 0)
        return LayoutMemberBinding::bind(m_viewTitle, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler DataTransferIssue::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(DataTransferIssue::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(DataTransferIssue::prevPressed);
    return nullptr;
}

void DataTransferIssue::btnPressed(Object*, unsigned int) {
    ModalDlg::show("パスワードの発行", "パスワードを発行しますか？", callfuncI_selector(DataTransferIssue::dlgClosed), this,
                   "OK", "キャンセル");
}

void DataTransferIssue::dlgClosed(int button) {
    BaseScene* host = BaseScene::get();
    // The dialog is taken down for either answer, and before the push, so it does not stay over
    // the new layer.
    if (host && host->hasModalDlg()) host->removeModalDlg();
    // Button 0 means the player declined; any other number goes on.
    if (button == 0) return;
    // If the layout fails to load, nothing is pushed and this screen stays.
    if (DataLayer* display = loadCCB2(DataTransferSetLayer::kLoaderInfo)) pushLayer(display, true, true);
}

void DataTransferIssue::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
