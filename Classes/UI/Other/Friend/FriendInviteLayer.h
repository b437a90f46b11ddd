/*
 * Receives its content through setters once the layout is loaded, and answers the loader by name
 * for both nodes and button handlers. FriendInviteView::share loads it, sets the id, the word and
 * the label, and then pushes it on the scene.
 */
#pragma once
// One composed invitation text in full, to copy; for the Facebook button its share page, where
// the player pastes the text.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class String;
}

namespace N_UI {

class FriendInviteLayer : public AnimDataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 40;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendInviteLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FriendInviteLayer* create();
    ~FriendInviteLayer() override;
    bool init() override;
    void onEnter() override;

    // Takes the tag of the share button that opened the screen; btnPressed compares it later.
    void setBtnId(int id) { m_btnId = id; }
    int getBtnId() const { return m_btnId; }
    void setWord(const std::string& text);
    void setLabel(engine::String* title);
    void btnCopy(engine::Object* sender, unsigned int event);
    void btnPressed(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // Empty on purpose of the dialog call in btnCopy, which passes a selector and a target;
    // nothing has to follow the notice.
    void callbackCopy(int) {}

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Buttons are wired through control selectors only, so a menu item in the layout gets no
    // handler.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Node* getWordLabel() const { return m_word; }
    engine::Node* getShareType() const { return m_shareType; }
    engine::Node* getViewTitle() const { return m_viewTitle; }

private:
    // The three nodes stay null until the layout binds them, and the destructor releases them.
    engine::Node* m_id = nullptr;
    engine::Node* m_shareType = nullptr;
    engine::Node* m_word = nullptr;
    // 0 matches none of the channels, which start at 1.
    int m_btnId = 0;
};

class FriendInviteLayerLoader : public LayerLoaderOf<FriendInviteLayerLoader, FriendInviteLayer> {};

}  // namespace N_UI
