#pragma once
// The panel of the network error dialogs. Unlike the host scene's dialogs it opens on a window
// layer of its own placed on the running scene, above the loading animation, so it works on
// every scene; the window layer blocks every touch below it until the dialog closes.
#include <vector>

#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "UI/Layer.h"

namespace engine {
class LabelTTF;
}
class ModalLayer;

namespace N_UI {

class ControlButton;

class NetworkDialog : public Layer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static const int kHostZOrder = 2480;
    static const int kHostTouchPriority = -138;
    static const int kButtonTouchPriority = -139;

    NetworkDialog() = default;
    ~NetworkDialog() override;

    // On a new window layer on the running scene; the argument is not used. Without a running
    // scene nothing can show the dialog: it is logged and dropped.
    virtual void open(engine::Object* object);
    // The window layer goes, and the dialog with it.
    virtual void close();
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Null title or OK text keeps the layout's; no cancel text gives one centred OK button.
    virtual void initialize(const char* title, const char* comment, const char* ok, const char* cancel);

    engine::LabelTTF* getTitle() const { return m_title; }
    engine::LabelTTF* getComment() const { return m_comment; }
    ControlButton* getBtnOK() const { return m_btnOK; }
    ControlButton* getBtnCancel() const { return m_btnCancel; }
    ModalLayer* getHost() const { return m_host; }
    bool isOpen() const;

    // The open network dialogs of a scene, the topmost last.
    static std::vector<NetworkDialog*> openIn(engine::Node* scene);

protected:
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    ControlButton* m_btnOK = nullptr;
    ControlButton* m_btnCancel = nullptr;
    ModalLayer* m_host = nullptr;  // not retained: the scene holds it, and it holds the dialog
};

}  // namespace N_UI
