/*
 * Declares a layer that binds no nodes and whose own state is just the callback. The owner sets it
 * with setCallback after creating the layer; closing by button or back key calls it and removes
 * the layer.
 */
#pragma once
// The battle's help over the paused battle: all of it is in its layout; closing reports 0.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class QuestHelp : public DataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static QuestHelp* create();
    // target is not retained, so it must still exist when the layer closes. Leaving either one
    // null closes the layer without a report.
    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void keyBackClicked() override { pressed(0); }
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // Reports 0 whatever the value, then goes.
    void pressed(int value) override;

    // No node of the layout is needed here, so each name is declined.
    bool onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

private:
    // Held without ownership, so there is nothing to release when the layer goes.
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
};

class QuestHelpLoader : public LayerLoaderOf<QuestHelpLoader, QuestHelp> {};

}  // namespace N_UI
