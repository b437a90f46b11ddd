#pragma once
// The login dialogs of the home screen: kind 1 the login bonus ("ログインボーナス"), kind 2 the
// helper log ("助っ人履歴"), both a title over a scrolling text and one button. The button runs the
// end action first and then removes the dialog from the host scene.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ScrollView;
}

namespace N_UI {

class LoginDlgView;

class LoginDlg : public DataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/MyPage/UI_LoginDlg";

    static LoginDlg* create();
    ~LoginDlg() override;

    void onEnter() override;
    void pressed(int tag) override;
    void initialize(int kind) override { m_kind = kind; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    void setEndAction(engine::Object* target, engine::SEL_CallFunc selector) {
        m_target = target;
        m_selector = selector;
    }
    void btnPressed(engine::Object* sender, unsigned int event);

    int getKind() const { return m_kind; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    LoginDlgView* getView() const;
    engine::Node* getTitle() const { return m_title; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

private:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFunc m_selector = nullptr;
    engine::ScrollView* m_scrollView = nullptr;  // retained
    engine::Node* m_title = nullptr;  // retained
    int m_kind = 0;
};

class LoginDlgLoader : public LayerLoaderOf<LoginDlgLoader, LoginDlg> {};

}  // namespace N_UI
