#include "UI/NetworkModalDlg.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace N_UI {

namespace {
std::vector<NetworkModalDlg*>& openList() {
    static std::vector<NetworkModalDlg*> list;
    return list;
}
std::vector<NetworkModalDlg*>& historyList() {
    static std::vector<NetworkModalDlg*> list;
    return list;
}
}  // namespace

NetworkModalDlg* NetworkModalDlg::show(const char* title, const char* message, engine::SEL_CallFuncI callback,
                                       engine::Object* target, const char* firstButton, const char* secondButton,
                                       bool noClose) {
    auto* dlg = new NetworkModalDlg();
    dlg->m_title = title ? title : "";
    dlg->m_message = message ? message : "";
    dlg->m_hasFirst = firstButton != nullptr;
    dlg->m_hasSecond = secondButton != nullptr;
    dlg->m_first = firstButton ? firstButton : "";
    dlg->m_second = secondButton ? secondButton : "";
    dlg->m_noClose = noClose;
    dlg->m_contentScale = engine::Director::getInstance()->getContentScaleFactor();
    dlg->m_callback = callback;
    dlg->m_target = target;
    if (target) target->retain();
    dlg->m_open = true;
    openList().push_back(dlg);  // the open list owns the creation reference
    dlg->retain();
    historyList().push_back(dlg);
    return dlg;
}

const std::vector<NetworkModalDlg*>& NetworkModalDlg::openDialogs() { return openList(); }

NetworkModalDlg* NetworkModalDlg::topDialog() { return openList().empty() ? nullptr : openList().back(); }

const std::vector<NetworkModalDlg*>& NetworkModalDlg::history() { return historyList(); }

void NetworkModalDlg::clearHistory() {
    while (!openList().empty()) openList().back()->close();
    std::vector<NetworkModalDlg*> old;
    old.swap(historyList());
    for (NetworkModalDlg* d : old) d->release();
}

void NetworkModalDlg::press(int tag) {
    if (!m_open) return;
    retain();  // the callback may close this dialog
    if (m_target && m_callback) (m_target->*m_callback)(tag);
    if (!m_noClose) close();
    release();
}

void NetworkModalDlg::close() {
    if (!m_open) return;
    m_open = false;
    engine::Object* target = m_target;
    m_target = nullptr;
    auto& list = openList();
    auto it = std::find(list.begin(), list.end(), this);
    if (target) target->release();
    if (it != list.end()) {
        list.erase(it);
        release();
    }
}

NetworkModalDlg::~NetworkModalDlg() {
    if (m_target) m_target->release();
}

}  // namespace N_UI
