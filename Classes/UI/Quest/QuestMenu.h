#pragma once
// The pause menu of a running battle: the stage's goals (time limit, and the three time goals of
// a time-attack stage) and close, options, help and give-up. A sub-dialog takes the menu off the
// screen until it closes; the battle hears 0 (resume) or the give-up's non-zero value.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
}

namespace N_UI {

class QuestMenu : public DataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    enum EButton { kClose = 0, kOption = 1, kHelp = 2, kGiveUp = 3 };
    static constexpr int kDialogZOrder = 100;
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_QuestMenu";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static QuestMenu* create();
    ~QuestMenu() override;
    // The receiver is also the parent of the menu and its dialogs.
    void setCallback(engine::SEL_CallFuncI selector, engine::Node* target) {
        m_selector = selector;
        m_target = target;
    }
    void onEnter() override;
    void keyBackClicked() override { pressed(0); }
    void btnPressed(engine::Object* sender, unsigned int event);
    void pressed(int value) override;
    void dlgClosed(int value);

    // "%d分以内にクリア" or "%d分%d秒以内にクリア".
    static std::string limitText(int seconds);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    engine::Node* member(const char* name) const;

private:
    void openDialog(int button);

    engine::Node* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
    engine::LabelTTF* m_stageName = nullptr;
    engine::LabelTTF* m_subject = nullptr;
    engine::Node* m_nonSpeedBonus = nullptr;
    engine::LabelTTF* m_limitTime = nullptr;
    engine::Node* m_speedBonus = nullptr;
    engine::LabelTTF* m_bonusStageName = nullptr;
    engine::LabelTTF* m_bonusLimitTime = nullptr;
    engine::LabelTTF* m_bonusTime[3] = {};
};

class QuestMenuLoader : public LayerLoaderOf<QuestMenuLoader, QuestMenu> {};

}  // namespace N_UI
