#pragma once
// The opening tutorial's team organisation: the team in a bar of five slots with the fifth
// empty and a list offering one unit, the tutorial's own. Three guide comments lead from a screen
// touch to the list entry, which fills the fifth slot, and on to the return button, which opens
// the tutorial team screen in its second mode. Nothing is stored: the organisation is only shown.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/ItemDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class ControlButton;
class ItemView;
class UnitItem;

class TutoTeamOrgLayer : public AnimDataLayer,
                         public ItemDelegate,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 16;
    static constexpr int kBarSlots = 5;
    // The bar's slots that show the team; the last one waits for the list's unit.
    static constexpr int kTeamSlots = 4;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static TutoTeamOrgLayer* create();
    ~TutoTeamOrgLayer() override;
    bool init() override;

    void initialize(int mode) override { m_mode = mode; }
    int getMode() const { return m_mode; }
    // Fills the bar and the list; both arguments are ignored.
    void load(engine::Dictionary* dictionary, const LoaderInfo2* info) override;
    using DataObject::load;
    void onEnter() override;
    void enterTransFinished() override;
    // Its own touches come after the buttons' and lists' (which swallow theirs).
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void itemPressed(int index);
    void prevPressed(engine::Object* sender, unsigned int event) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* member(const std::string& name) const;
    UnitItem* teamUnit(int i) const { return i >= 0 && i < kBarSlots ? m_teamUnit[i] : nullptr; }
    UnitItem* rowUnit(int i) const { return i >= 0 && i < kTeamSlots ? m_rowUnit[i] : nullptr; }
    ItemView* itemView() const { return m_itemView; }
    ControlButton* returnButton() const { return m_return; }
    engine::Array* units() const { return m_units; }
    engine::Array* listArray() const { return m_list; }
    int touchCount() const { return m_touches; }

private:
    int m_mode = 0;
    int m_touches = 0;
    engine::Array* m_units = nullptr;  // retained
    engine::Array* m_list = nullptr;   // retained until the screen goes

    engine::Node* m_teamBar = nullptr;
    UnitItem* m_teamUnit[kBarSlots] = {};
    UnitItem* m_rowUnit[kTeamSlots] = {};
    engine::Node* m_leader = nullptr;
    ItemView* m_itemView = nullptr;
    engine::LabelTTF* m_numUnit = nullptr;
    engine::Node* m_comment[3] = {};
    ControlButton* m_return = nullptr;
};

class TutoTeamOrgLayerLoader : public LayerLoaderOf<TutoTeamOrgLayerLoader, TutoTeamOrgLayer> {};

}  // namespace N_UI
