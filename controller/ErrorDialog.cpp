/*
 * Shows a one-button network dialog while the director's global content scale is temporarily 2.
 */
#include "controller/ErrorDialog.h"

#include "UI/NetworkModalDlg.h"
#include "engine/scene/Director.h"

void ErrorDialog::show(const char* title, const char* text, engine::SEL_CallFuncI callback, engine::Object* target,
                       const char* button) {
    engine::Director* director = engine::Director::getInstance();
    // The current factor is kept and put back after the dialog is built; otherwise whatever is
    // laid out later would use the dialog's scale.
    const float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    if (title) N_UI::NetworkModalDlg::show(title, text, callback, target, button, nullptr, false);
    else N_UI::NetworkModalDlg::show(text, callback, target, button, nullptr, false);
    director->setContentScaleFactor(previous);
}
