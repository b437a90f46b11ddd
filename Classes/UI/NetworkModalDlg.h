#pragma once
// The network dialog: a title, a text and up to two buttons whose press reaches (target,
// callback) with the button's tag. Headless: every dialog shown is recorded, and tests press its
// buttons through press() and pressBack().
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Selector.h"

namespace N_UI {

class NetworkModalDlg : public engine::Object {
public:
    // Button tags of the two buttons; the back key reports 0.
    static constexpr int kFirstButton = 1;
    static constexpr int kSecondButton = 2;

    // Null button texts keep the layout's own button. The dialog stays open after a press when
    // noClose is true. Returns the dialog (owned by the open-dialog list until it closes).
    static NetworkModalDlg* show(const char* title, const char* message, engine::SEL_CallFuncI callback,
                                 engine::Object* target, const char* firstButton = nullptr,
                                 const char* secondButton = nullptr, bool noClose = false);

    // Dialogs open right now, oldest first.
    static const std::vector<NetworkModalDlg*>& openDialogs();
    static NetworkModalDlg* topDialog();
    // Every dialog shown since the last clearHistory(), oldest first (retained).
    static const std::vector<NetworkModalDlg*>& history();
    // Closes every open dialog without calling anything and forgets the history.
    static void clearHistory();

    // A button press: calls the callback with tag, then closes unless noClose is set.
    void press(int tag);
    void pressBack() { press(0); }
    void close();

    const std::string& title() const { return m_title; }
    const std::string& message() const { return m_message; }
    // Empty when the layout's own button is kept.
    const std::string& firstButton() const { return m_first; }
    const std::string& secondButton() const { return m_second; }
    bool hasFirstButtonText() const { return m_hasFirst; }
    bool hasSecondButtonText() const { return m_hasSecond; }
    bool noClose() const { return m_noClose; }
    bool isOpen() const { return m_open; }
    // The director's content scale factor while the dialog was made (its layout is made for 2).
    float contentScaleAtShow() const { return m_contentScale; }
    engine::Object* target() const { return m_target; }
    engine::SEL_CallFuncI callback() const { return m_callback; }

    ~NetworkModalDlg() override;

private:
    NetworkModalDlg() = default;

    std::string m_title;
    std::string m_message;
    std::string m_first;
    std::string m_second;
    bool m_hasFirst = false;
    bool m_hasSecond = false;
    bool m_noClose = false;
    bool m_open = false;
    float m_contentScale = 0.f;
    engine::Object* m_target = nullptr;  // retained while the dialog is open
    engine::SEL_CallFuncI m_callback = nullptr;
};

}  // namespace N_UI
