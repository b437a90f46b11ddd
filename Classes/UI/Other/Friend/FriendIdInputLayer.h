#pragma once
// The invitation code entry: a friend's code typed once and sent; on success the reward notice
// and the way back to the screen that opened it (friend menu, invitation tool or friend search).
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/EditBoxDelegate.h"

class InvitationController;

namespace engine {
class EditBox;
}

namespace N_UI {

class FriendIdInputLayer : public AnimDataLayer,
                           public engine::LayoutSelectorResolver,
                           public engine::LayoutMemberVariableAssigner,
                           public engine::EditBoxDelegate {
public:
    static constexpr int kNodeTag = 41;
    static constexpr int kReturnCount = 3;
    static constexpr int kMaxLength = 9;
    static constexpr const char* kFontFile = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendIdInputLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    // The return screens by index, filled from their own descriptors on first use.
    static LoaderInfo kLoaderInfoL[kReturnCount];
    static void fillLoaderInfoL();

    static FriendIdInputLayer* create();
    FriendIdInputLayer();
    ~FriendIdInputLayer() override;
    bool init() override;
    void onEnter() override;
    void initialize(int index) override { m_returnIndex = index; }
    ControllerBase* getController() const override;

    void btnOk(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void onControllerCompleted(engine::Object* reply) override;
    void onControllerError(engine::Object* response) override;
    // After a code the server does not know, and after the own-ID warning: the entry stays.
    virtual void dlgResult(int button);
    void finishCallback(int button);
    void editBoxReturn(engine::EditBox*) override {}

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::EditBox* getEditBox() const { return m_editBox; }
    engine::Node* getEditBoxPos() const { return m_editBoxPos; }
    engine::Node* getOk() const { return m_ok; }
    int getReturnIndex() const { return m_returnIndex; }

private:
    engine::EditBox* m_editBox = nullptr;
    bool m_ownsEditBox = false;
    engine::Node* m_editBoxPos = nullptr;
    engine::Node* m_ok = nullptr;
    InvitationController* m_controller = nullptr;
    int m_returnIndex = 0;
};

class FriendIdInputLayerLoader : public LayerLoaderOf<FriendIdInputLayerLoader, FriendIdInputLayer> {};

}  // namespace N_UI
