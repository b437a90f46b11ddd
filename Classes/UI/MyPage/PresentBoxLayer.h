#pragma once
// The present box: the presents waiting for the player, received one per row button or all at
// once, the outcome in dialogs, and the ways out of a full unit or accessory box (shop, unit
// menu, accessory sale). The list is asked for again only after the result dialog closes.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class PresentBoxController;
class User;

namespace engine {
class Array;
}

namespace N_UI {

class GachaProbabilityDlg;
class Item;
class ItemScrollView;

class PresentBoxLayer : public AnimDataLayer,
                        public engine::LayoutSelectorResolver,
                        public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/MyPage/UI_PresentBoxLayer";
    static constexpr int kNodeTag = 31;
    static constexpr const char* kUnitBoxFull =
        "モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください";

    static PresentBoxLayer* create();
    PresentBoxLayer();
    ~PresentBoxLayer() override;
    bool init() override;

    void onEnter() override;
    void onControllerCompleted(engine::Object* result) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void reload();
    void itemButtonPressed(int index, int button, Item* item, engine::Object* sender);
    void btnAllGet(engine::Object* sender, unsigned int event);
    void dlgClose(int button);
    void callbackReload(int button);
    void expandOrSell(int button);
    void sendAccessorySell(int button = 0);

    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::Array* getPresents() const { return m_presents; }
    GachaProbabilityDlg* getResultDlg() const { return m_resultDlg; }

private:
    bool request(engine::Object* uid);

    PresentBoxController* m_controller = nullptr;
    User* m_user = nullptr;
    ItemScrollView* m_scrollView = nullptr;  // retained
    engine::Dictionary* m_listResult = nullptr;  // retained
    engine::Array* m_presents = nullptr;  // retained
    engine::Dictionary* m_receiveAll = nullptr;  // retained
    GachaProbabilityDlg* m_resultDlg = nullptr;
};

class PresentBoxLayerLoader : public LayerLoaderOf<PresentBoxLayerLoader, PresentBoxLayer> {};

}  // namespace N_UI
