#pragma once
// The one-picture explanation a screen shows the first time the player reaches a feature, or
// (any type but 1) the tip after a lost quest. The opener decides when to show it and keeps its
// own first-visit flag; the dialog only shows picture N and closes on its button or the back key.
#include "UI/AnimDataLayer.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

namespace N_UI {

class FirstDescriptionDlg : public AnimDataLayer,
                            public engine::LayoutSelectorResolver,
                            public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/UI_FirstDescriptionDlg";
    static constexpr int kTypeFeature = 1;
    static constexpr int kTypeLossTip = 2;

    FirstDescriptionDlg() = default;
    ~FirstDescriptionDlg() override;
    static FirstDescriptionDlg* create();

    // The texture file of picture number for type (1 feature explanations, else loss tips).
    static std::string pictureName(int type, int number);

    void setType(int type) override { m_type = type; }
    // Closes: the end action, the bars' order reset, the dialog removed from the host scene.
    void pressed(int tag) override;
    // Any finished timeline of the layout (its opening) makes the close button live.
    void completedAnimationSequenceNamed(const char* name) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void initialize(int number) override { m_number = number; }
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;

    void setEndAction(engine::Object* target, engine::SEL_CallFunc selector) {
        m_endTarget = target;
        m_endSelector = selector;
    }
    void btnPressed(engine::Object* sender, unsigned int event);

    void onEnter() override;
    void onExit() override;

    engine::Sprite* getImage() const { return m_image; }
    engine::Node* getDlgNode() const { return m_dlgNode; }
    engine::ControlButton* getCloseBtn() const { return m_closeBtn; }
    int getNumber() const { return m_number; }
    int getType() const { return m_type; }

private:
    engine::Object* m_endTarget = nullptr;
    engine::SEL_CallFunc m_endSelector = nullptr;
    engine::Sprite* m_image = nullptr;
    engine::Node* m_dlgNode = nullptr;
    engine::ControlButton* m_closeBtn = nullptr;
    int m_number = 0;
    int m_type = kTypeFeature;
    bool m_hostTouchWasOn = false;
};

}  // namespace N_UI
