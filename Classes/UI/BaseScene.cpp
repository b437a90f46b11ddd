#include "UI/BaseScene.h"

namespace N_UI {

namespace {
BaseScene* s_current = nullptr;
}

BaseScene* BaseScene::create() {
    auto* scene = new BaseScene();
    s_current = scene;
    scene->autorelease();
    return scene;
}

BaseScene* BaseScene::get() { return s_current; }

BaseScene::~BaseScene() {
    for (engine::Object* d : m_dialogs) d->release();
    if (s_current == this) s_current = nullptr;
}

void BaseScene::addModalDlg(engine::Object* dialog) {
    if (!dialog) return;
    dialog->retain();
    m_dialogs.push_back(dialog);
    m_barsEnabled = false;
}

void BaseScene::removeModalDlg() {
    if (m_dialogs.empty()) return;
    engine::Object* top = m_dialogs.back();
    m_dialogs.pop_back();
    m_barsEnabled = true;
    top->release();
}

}  // namespace N_UI
