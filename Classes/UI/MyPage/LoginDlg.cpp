/*
 * Runs a titled dialog whose text is made by the LoginDlgView inside its scroll view. The kind has
 * to be set through initialize before load, which chooses the title and hands kind and data to the
 * view. onEnter then scrolls to the start of the text, so the content should have its final size
 * by that time.
 */
#include "UI/MyPage/LoginDlg.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/MyPage/LoginDlgView.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ScrollView.h"

namespace N_UI {

const char* const LoginDlg::kClassName[] = {"LoginDlg", "LoginDlgView"};
const LoadFunc LoginDlg::kLoadFunc[] = {&loaderFunc<LoginDlgLoader>, &loaderFunc<LoginDlgViewLoader>};
// The count covers the dialog and its nested view, and names and loaders must keep the same order.
const LoaderInfo2 LoginDlg::kLoaderInfo = {2, LoginDlg::kClassName, LoginDlg::kLoadFunc};

LoginDlg* LoginDlg::create() { return createNode<LoginDlg>(); }

LoginDlg::~LoginDlg() {
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_title);
}

bool LoginDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    if (std::strcmp(name, "scrollView") == 0)
        return engine::LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __func__, __LINE__), true;
    if (std::strcmp(name, "dlgName") == 0)
        return engine::LayoutMemberBinding::bind(m_title, node, kSourcePath, __func__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler LoginDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(LoginDlg::btnPressed);
    return nullptr;
}

LoginDlgView* LoginDlg::getView() const {
    // Null before the layout has bound the scroll view, or if its container is of another class,
    // so callers check the result.
    return m_scrollView ? dynamic_cast<LoginDlgView*>(m_scrollView->getContainer()) : nullptr;
}

void LoginDlg::load(engine::Dictionary* data, const LoaderInfo2* info) {
    LoginDlgView* view = getView();
    const char* title = m_kind == 1 ? "ログインボーナス" : m_kind == 2 ? "助っ人履歴" : nullptr;
    // The view picks its text by kind, so it must learn the kind before its own load runs.
    if (view && title) view->initialize(m_kind);
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(m_title); label && title) label->setString(title);
    if (view) view->load(data, info);
}

void LoginDlg::onEnter() {
    DataLayer::onEnter();
    if (LoginDlgView* view = getView()) view->setKeypadEnabled(false);
    if (!m_scrollView) return;
    m_scrollView->setTouchPriority(-132);
    // An offset of 0 shows the bottom of the content. A view 300 high over content 800 high needs
    // -500 to show the top.
    const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
    m_scrollView->setContentOffset(engine::Point(m_scrollView->getContentOffset().x, y), false);
}

void LoginDlg::btnPressed(engine::Object*, unsigned int) { pressed(0); }

void LoginDlg::pressed(int) {
    // The retain and autorelease pair keeps the dialog alive until the pool is drained. Without
    // it, an end action that dropped the last reference would leave the lines below using a
    // destroyed object.
    retain();
    autorelease();
    if (m_target && m_selector) (m_target->*m_selector)();
    // The end action may have opened the next dialog: this one is then the older one, which goes.
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg(this);
}

}  // namespace N_UI
