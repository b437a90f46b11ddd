/*
 * Declares a screen that the layout loader completes through two hooks: onAssignCCBMemberVariable
 * is offered the named nodes, and onResolveCCBCCControlSelector maps handler names to methods with
 * the (sender, event) signature. The layer is also its own edit box delegate, so the box can
 * report to it directly. Requests belong to the friend controller, whose answer comes back through
 * onControllerCompleted. The node pointers start out null, so code that uses them has to run after
 * the layout is loaded or check them first.
 */
#pragma once
// The search by user id: the player's own id (copied raw to the clipboard), a numeric field for
// another player's id, and the ways to the invitation code entry and the invitation tool.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/EditBoxDelegate.h"

class FriendController;

namespace engine {
class EditBox;
}

namespace N_UI {

class FriendSearchLayer : public AnimDataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::EditBoxDelegate {
public:
    static constexpr int kNodeTag = 30;
    static constexpr int kMaxLength = 10;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendSearchLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FriendSearchLayer* create();
    FriendSearchLayer() = default;
    ~FriendSearchLayer() override;
    bool init() override;
    void onEnter() override;
    ControllerBase* getController() const override;

    void btnCopy(engine::Object* sender, unsigned int event);
    void btnSearch(engine::Object* sender, unsigned int event);
    void btnInput(engine::Object* sender, unsigned int event);
    void btnInvite(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void onControllerCompleted(engine::Object* reply) override;
    // Writes the player's own user id, with thousands separators, back into the id text.
    virtual void alertDoneCallback(int button);
    // Ignores the value it is given and changes no state.
    void callbackCopy(int) {}
    // Finishing the input starts nothing by itself; the typed text stays in the box until other
    // code reads it.
    void editBoxReturn(engine::EditBox*) override {}

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Menu items get no handler from this class, so a button in the layout has to be a control to
    // reach one of the btn methods.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    const std::string& getIdText() const { return m_idText; }
    // Replaces the stored string alone; the node in m_id is not redrawn by this call.
    void setIdText(const std::string& text) { m_idText = text; }
    engine::EditBox* getEditBox() const { return m_editBox; }
    engine::Node* getEditBoxPos() const { return m_editBoxPos; }
    engine::Node* getFriendIdInputBtn() const { return m_friendIdInputBtn; }

private:
    void showOwnId();

    std::string m_idText;
    // Null until the layout supplies a node, as are the two below, so their getters can return
    // null.
    engine::Node* m_id = nullptr;
    engine::Node* m_editBoxPos = nullptr;
    engine::Node* m_friendIdInputBtn = nullptr;
    engine::EditBox* m_editBox = nullptr;
    bool m_ownsEditBox = false;
    FriendController* m_controller = nullptr;
};

class FriendSearchLayerLoader : public LayerLoaderOf<FriendSearchLayerLoader, FriendSearchLayer> {};

}  // namespace N_UI
