/*
 * Declares the confirming screen that stands before the password display. Its two button handlers
 * are reached by name through the control selector lookup, while dlgClosed is called by the dialog
 * with the number of the chosen button.
 */
#pragma once
// The first screen of the data transfer: explains it and, once the player confirms, opens the
// password display, which issues a new password.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class DataTransferIssue : public AnimDataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner {
public:
    // DataTransferSetLayer uses 42 as well, so a search by this tag alone cannot tell the two
    // layers apart.
    static constexpr int kNodeTag = 42;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Transfer/UI_DataTransferIssue";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static DataTransferIssue* create();
    bool init() override;

    void btnPressed(engine::Object* sender, unsigned int event);
    // Must keep the one-int signature, since it is passed to the dialog as a callfuncI selector.
    void dlgClosed(int button);
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
};

class DataTransferIssueLoader : public LayerLoaderOf<DataTransferIssueLoader, DataTransferIssue> {};

}  // namespace N_UI
