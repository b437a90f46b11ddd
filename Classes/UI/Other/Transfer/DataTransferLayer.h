#pragma once
// The receiving side of the data transfer, a scene of its own: the user ID and the transfer
// password of the old device are sent ("migrate"); either answer's dialog leads to the title
// scene, which logs in afresh. Cancel and back return to the title at once.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/EditBoxDelegate.h"

class TransferController;

namespace engine {
class EditBox;
class Scene;
}  // namespace engine

namespace N_UI {

class DataTransferLayer : public DataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::EditBoxDelegate {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/Transfer/UI_DataTransferLayer";
    static constexpr int kMaxLength = 12;
    static constexpr const char* kFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
    static constexpr const char* kDoneText = "データの引き継ぎが完了しました";
    static constexpr const char* kFailText =
        "データの引き継ぎができませんでした\n\nユーザIDもしくはパスワードが間違っている可能性があります\n再度お試しください";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static engine::Scene* scene();
    static DataTransferLayer* create();
    ~DataTransferLayer() override;
    bool init() override;
    void onEnter() override;
    ControllerBase* getController() const override;

    void editBoxReturn(engine::EditBox* box) override;
    void okPressed(engine::Object* sender, unsigned int event);
    void cancelPressed(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void onControllerCompleted(engine::Object* reply) override;
    // A refused transfer that the controller leaves to its requester: the failure dialog.
    void onControllerError(engine::Object* response) override;
    void closeFinishDlgCallback(int button);
    void errorDlgCallback(int button);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::EditBox* getCodeBox() const { return m_codeBox; }
    engine::EditBox* getPassBox() const { return m_passBox; }
    engine::Node* getOkButton() const { return m_btnOk; }
    engine::Node* getEditBoxPos() const { return m_editBoxPos; }

private:
    engine::EditBox* makeBox(bool password);
    void toTitle();

    engine::EditBox* m_codeBox = nullptr;
    engine::EditBox* m_passBox = nullptr;
    bool m_ownsBoxes = false;
    bool m_ownsPassBox = false;
    engine::Node* m_editBoxPos = nullptr;
    engine::Node* m_editBoxPosPass = nullptr;
    engine::Node* m_btnOk = nullptr;
    TransferController* m_controller = nullptr;
};

class DataTransferLayerLoader : public LayerLoaderOf<DataTransferLayerLoader, DataTransferLayer> {};

}  // namespace N_UI
