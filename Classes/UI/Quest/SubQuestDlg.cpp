/*
 * Builds a one-button notice from a quest dictionary and passes the answer to the caller. show
 * loads the dialog, fills it, sets the callback and only then opens it; a press or the back key
 * ends in that callback.
 */
#include "UI/Quest/SubQuestDlg.h"

#include <string>

#include "UI/DialogLayout.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace N_UI {

namespace {
// A null dictionary or a missing key gives an empty string, so the notice still shows its fixed
// labels.
std::string textOf(engine::Dictionary* d, const char* key) {
    const engine::String* s = d ? d->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}
}  // namespace

const char* const SubQuestDlg::kClassName[] = {"SubQuestDlg"};
const LoadFunc SubQuestDlg::kLoadFunc[] = {&loaderFunc<SubQuestDlgLoader>};
const LoaderInfo2 SubQuestDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

SubQuestDlg* SubQuestDlg::create() { return createNode<SubQuestDlg>(); }

void SubQuestDlg::show(engine::Dictionary* info, engine::SEL_CallFuncI callback, engine::Object* target) {
    auto* dlg = loadDialog<SubQuestDlg>(kLoaderInfo);
    // If the layout fails to load, nothing opens and the callback is never called.
    if (!dlg) return;
    dlg->load(info);
    dlg->setCallback(callback, target);
    open(dlg);
}

void SubQuestDlg::load(engine::Dictionary* info) {
    const std::string text = textOf(info, "comment") + "\nエリア名：" + textOf(info, "area_name") +
                             "\nクエスト名：" + textOf(info, "quest_name");
    initialize(text.c_str(), "OK", nullptr, nullptr);
}

void SubQuestDlg::btnPressed(engine::Object* sender, unsigned int) {
    // The callback removes this dialog: it stays alive until the frame ends.
    keepUntilFrameEnd();
    const int tag = tagOf(sender);
    engine::Object* target = m_target;
    engine::SEL_CallFuncI member = m_member;
    if (target && member) (target->*member)(tag);
}

// The back key reports 0 in place of a button's tag.
void SubQuestDlg::keyBackClickedDlg() {
    keepUntilFrameEnd();
    engine::Object* target = m_target;
    engine::SEL_CallFuncI member = m_member;
    if (target && member) (target->*member)(0);
}

}  // namespace N_UI
