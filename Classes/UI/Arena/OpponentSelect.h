#pragma once
// The opponents the server proposed for an arena fight, one row each in the server's order. A
// tap on a row opens the battle confirmation for it (the row's index goes into the kept matching
// reply under "index"); back replaces this screen by a fresh team choice.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class ItemScrollView;

class OpponentSelect : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 50;
    static constexpr const char* kSourcePath = "Classes/UI/UI_OpponentSelect";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static OpponentSelect* create();
    OpponentSelect() = default;
    ~OpponentSelect() override;
    bool init() override;

    void prevPressed(engine::Object* sender, unsigned int event) override;
    void load(engine::Dictionary* dictionary, const LoaderInfo2* info) override;
    using DataObject::load;
    void itemPressed(int index);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::Dictionary* getKept() const { return m_kept; }

private:
    ItemScrollView* m_scrollView = nullptr;
    engine::Dictionary* m_kept = nullptr;
};

class OpponentSelectLoader : public LayerLoaderOf<OpponentSelectLoader, OpponentSelect> {};

}  // namespace N_UI
