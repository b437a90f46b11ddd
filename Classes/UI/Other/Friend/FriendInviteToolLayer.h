#pragma once
// The invitation tool: the player's own invitation code and how many players entered it (asked
// once per screen), the way to the code entry for a player who has not entered one, and the
// share buttons in the scroll view's content (FriendInviteView).
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class InvitationController;

namespace engine {
class ScrollView;
}

namespace N_UI {

class FriendInviteView;

class FriendInviteToolLayer : public AnimDataLayer,
                              public engine::LayoutSelectorResolver,
                              public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 40;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendInviteToolLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FriendInviteToolLayer* create();
    FriendInviteToolLayer();
    ~FriendInviteToolLayer() override;
    bool init() override;
    void onEnter() override;
    ControllerBase* getController() const override;

    void prevPressed(engine::Object* sender, unsigned int event) override;
    void btnIDInputPressed(engine::Object* sender, unsigned int event);
    void onControllerCompleted(engine::Object* reply) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getIdInputBtn() const { return m_idInputBtn; }
    engine::Node* getTitleBar() const { return m_titleBar; }
    FriendInviteView* getView() const;
    bool isRequested() const { return m_requested; }

private:
    engine::Node* m_titleBar = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_idInputBtn = nullptr;
    InvitationController* m_controller = nullptr;
    bool m_requested = false;
};

class FriendInviteToolLayerLoader : public LayerLoaderOf<FriendInviteToolLayerLoader, FriendInviteToolLayer> {};

}  // namespace N_UI
