/*
 * Declares a layer that asks one question, hands the answer to a callback as an int and then
 * removes itself. Reading the layout fills the node members and connects the two buttons; the
 * owner calls setCallback before the player can answer, and a press or the back key ends the layer
 * through report().
 */
#pragma once
// The give-up question over the paused battle. Confirming turns the give-up mark of the stage
// model from "1" into "2" and reports the confirm button's tag; cancelling reports 0.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
}

namespace N_UI {

class QuestGiveUP : public DataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_QuestGiveUP";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static QuestGiveUP* create();
    ~QuestGiveUP() override;
    // The selector is called on target with the reported int. target is stored without a retain,
    // so it has to outlive the layer or be replaced by a second call.
    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void onEnter() override;
    // The back key counts as cancelling.
    void keyBackClicked() override { pressed(0); }
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // Reports 0 whatever the value, then goes; the mark is not touched.
    void pressed(int value) override;
    void btnPressed(engine::Object* sender, unsigned int event);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // The buttons are controls, so menu items get no handler.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Node* getPvpNode() const { return m_pvpNode; }
    engine::Node* getNomalNode() const { return m_nomalNode; }

private:
    // Calls the callback, then removes the layer. The object may be gone afterwards, so this must
    // be the caller's last step.
    void report(int value);

    // Not owned. Both this and m_selector must be set for an answer to be sent; otherwise the
    // layer just closes.
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
    // From here on the members are bound from the layout and released in the destructor.
    engine::LabelTTF* m_areaName = nullptr;
    engine::LabelTTF* m_stageName = nullptr;
    engine::LabelTTF* m_progress = nullptr;
    engine::Node* m_pvpNode = nullptr;
    engine::Node* m_nomalNode = nullptr;
};

class QuestGiveUPLoader : public LayerLoaderOf<QuestGiveUPLoader, QuestGiveUP> {};

}  // namespace N_UI
