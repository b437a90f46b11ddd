#pragma once
// The notice that a sub quest has appeared. Least form: the dialog the lottery screens chain, one
// per newly opened stage; its own subsystem completes it. A button calls the callback with its tag
// and leaves the closing to the callback.
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/ModalDlg.h"

namespace N_UI {

class SubQuestDlg : public ModalDlg {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static SubQuestDlg* create();
    static void show(engine::Dictionary* info, engine::SEL_CallFuncI member, engine::Object* target);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void btnPressed(engine::Object* sender, unsigned int event) override;
};

class SubQuestDlgLoader : public LayerLoaderOf<SubQuestDlgLoader, SubQuestDlg> {};

}  // namespace N_UI
