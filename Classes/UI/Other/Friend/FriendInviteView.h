#pragma once
// The invitation tool's scrolling content: the code and the count, the copy button and the share
// buttons, whose node tags choose the channel. A press that became a scroll shares nothing; until
// the count reply has brought the code, copy and every share that carries the code do nothing.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/ScrollViewDelegate.h"

class InvitationController;

namespace engine {
class Dictionary;
}

namespace N_UI {

class FriendInviteView : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner,
                         public engine::ScrollViewDelegate {
public:
    enum Channel { kStorePage = 1, kFacebook = 2, kTwitter = 3, kLine = 4, kMail = 5 };
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendInviteView";
    static constexpr const char* kTitle = "ゼルモラ";
    static constexpr const char* kMailSubject = "『ゼルモラ』で遊ぼうよ！";

    static FriendInviteView* create();
    FriendInviteView();
    ~FriendInviteView() override;
    void onEnter() override;
    void onExit() override;

    using DataLayer::setData;
    void setData(engine::Dictionary* data);
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnCopy(engine::Object* sender, unsigned int event);
    void callbackCopy(int) {}
    void scrollViewDidScroll(engine::ScrollView*) override { m_moved = true; }
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Node* getIdLabel() const { return m_id; }
    engine::Node* getCountLabel() const { return m_count; }
    int getInvitedCount() const { return m_invitedCount; }
    const std::string& getCode() const { return m_code; }
    bool hasData() const { return m_hasData; }
    bool isMoved() const { return m_moved; }

private:
    void share(int tag, engine::Object* sender);

    engine::Node* m_id = nullptr;
    engine::Node* m_count = nullptr;
    InvitationController* m_controller = nullptr;
    bool m_moved = false;
    bool m_hasData = false;
    int m_invitedCount = 0;
    std::string m_code;
};

class FriendInviteViewLoader : public LayerLoaderOf<FriendInviteViewLoader, FriendInviteView> {};

}  // namespace N_UI
