#pragma once
// The transfer password display: each entry has the server issue a new password (the earlier
// one stops being valid) and shows it with the player's user ID, to copy or to mail. The
// password stays in memory for this screen only; copy and mail wait for the reply.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class TransferController;

namespace N_UI {

class DataTransferSetLayer : public AnimDataLayer,
                             public engine::LayoutSelectorResolver,
                             public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 42;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Transfer/UI_DataTransferSetLayer";
    static constexpr const char* kMailSubject = "【ゼルモラ】引き継ぎパスワード発行";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static DataTransferSetLayer* create();
    ~DataTransferSetLayer() override;
    bool init() override;
    void onEnter() override;
    ControllerBase* getController() const override;

    void onControllerCompleted(engine::Object* reply) override;
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnSendMail(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void callbackDlg(int) {}

    // The clipboard text and the mail body for the user ID and password.
    static std::string copyText(const std::string& userId, const std::string& password);
    static std::string mailBody(const std::string& userId, const std::string& password);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Node* getUserIdLabel() const { return m_displayUserId; }
    engine::Node* getPasswordLabel() const { return m_displayPassword; }
    bool hasPassword() const { return m_answered; }

private:
    std::string userId() const;

    engine::Node* m_shield = nullptr;
    engine::Node* m_displayUserId = nullptr;
    engine::Node* m_displayPassword = nullptr;
    TransferController* m_controller = nullptr;
    std::string m_password;
    bool m_answered = false;
};

class DataTransferSetLayerLoader : public LayerLoaderOf<DataTransferSetLayerLoader, DataTransferSetLayer> {};

}  // namespace N_UI
