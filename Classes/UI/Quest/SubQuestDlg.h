#pragma once
// The notice that a sub quest has appeared: the fixed comment, the area and quest names and a mark
// when the stage lies in an area not entered yet. Screens chain one notice per new stage through
// the callback, which removes the dialog itself; so the buttons and the back key only call back.
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/ModalDlg.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Node;
}  // namespace engine

namespace N_UI {

class SubQuestDlg : public ModalDlg {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static SubQuestDlg* create();
    ~SubQuestDlg() override;
    // Builds, fills and opens the notice in the host scene's dialog holder.
    static void show(engine::Dictionary* info, engine::SEL_CallFuncI callback, engine::Object* target);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void load(engine::Dictionary* dict) override;
    void btnPressed(engine::Object* sender, unsigned int event) override;
    void keyBackClickedDlg() override;

    engine::LabelTTF* areaName() const { return m_areaName; }
    engine::LabelTTF* questName() const { return m_questName; }
    engine::Node* newArea() const { return m_newArea; }

private:
    void callBack(int tag);

    engine::LabelTTF* m_areaName = nullptr;
    engine::LabelTTF* m_questName = nullptr;
    engine::Node* m_newArea = nullptr;
};

class SubQuestDlgLoader : public LayerLoaderOf<SubQuestDlgLoader, SubQuestDlg> {};

}  // namespace N_UI
