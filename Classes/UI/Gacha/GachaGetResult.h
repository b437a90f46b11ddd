#pragma once
// The grid closing a draw of several units: up to five thumbnails, new ones marked. A thumbnail
// opens its unit's detail page; a touch elsewhere or the back button returns to the lottery.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class UnitItem;

class GachaGetResult : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaGetResult";
    static constexpr int kMaxUnits = 5;

    static GachaGetResult* create();
    ~GachaGetResult() override;

    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    void onEnter() override;
    void onExit() override;
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;

    UnitItem* getUnitItem(int i) const { return (i >= 0 && i < kMaxUnits) ? m_items[i] : nullptr; }
    int getSelected() const { return m_selected; }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    std::string entry(const char* key, int index) const;
    int unitCount() const;

    engine::Dictionary* m_data = nullptr;
    UnitItem* m_items[kMaxUnits] = {};
    bool m_pressed = false;
    int m_selected = 0;
    bool m_registered = false;
    // A touch no thumbnail claimed began on the layer: its end leaves. The end of the touch that
    // opened the grid (it began on the screen before) does not.
    bool m_touchBegan = false;
};

class GachaGetResultLoader : public LayerLoaderOf<GachaGetResultLoader, GachaGetResult> {};

}  // namespace N_UI
