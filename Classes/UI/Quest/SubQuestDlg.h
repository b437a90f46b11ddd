#pragma once
// The notice that a sub-quest has appeared: the fixed comment, the area and the quest name. Least
// form: its button calls the callback with its tag and leaves the closing to the callback.
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/ModalDlg.h"

namespace engine {
class Dictionary;
}

namespace N_UI {

class SubQuestDlg : public ModalDlg {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static SubQuestDlg* create();
    static void show(engine::Dictionary* info, engine::SEL_CallFuncI callback, engine::Object* target);

    void load(engine::Dictionary* info) override;
    void btnPressed(engine::Object* sender, unsigned int event) override;
    void keyBackClickedDlg() override;
};

class SubQuestDlgLoader : public LayerLoaderOf<SubQuestDlgLoader, SubQuestDlg> {};

}  // namespace N_UI
