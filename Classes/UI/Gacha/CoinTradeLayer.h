#pragma once
// The medal exchange: unit offers on one tab, all other goods on the other; an offer is confirmed,
// exchanged through the trade controller, mirrored into the local data, then the unit is revealed
// or the list comes again with "交換しました"; a full unit box is warned about.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class TradeController;
class User;

namespace engine {
class Array;
class String;
}  // namespace engine

namespace N_UI {

class Item;
class ItemScrollView;

class CoinTradeLayer : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const TransInfo kTransInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_CoinTradeLayer";
    static constexpr int kNodeTag = 25;

    static CoinTradeLayer* create();
    CoinTradeLayer();
    ~CoinTradeLayer() override;
    bool init() override;

    void onEnter() override;
    void enterTransFinished() override;
    void onControllerCompleted(engine::Object* result) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    void getTradeItemList();
    void reload(int tab);
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnHelpPressed(engine::Object* sender, unsigned int event);
    void firstDescriptionDlgClosed();
    void unitItemPressed(int index);
    void itemPressed(int index);
    void dlgCallback(int button);
    void checkUnitLimit(int button = 0);
    void expandOrSell(int button);

    int getTab() const { return m_tab; }
    ItemScrollView* getUnitView() const { return m_unitView; }
    ItemScrollView* getGoodsView() const { return m_goodsView; }
    engine::Dictionary* getListData() const { return m_listData; }
    std::string getSelectedExchangeId() const;
    bool isUnitViewFilled() const { return m_unitFilled; }
    bool isGoodsViewFilled() const { return m_goodsFilled; }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    void unitButton(int index, int button, Item* item, engine::Object* sender);
    void goodsButton(int index, int button, Item* item, engine::Object* sender);
    void confirm(engine::Array* list, int index);
    void listAgain(float dt);
    // Loads a view with its offers; a view whose cell count differs is rebuilt.
    void fill(ItemScrollView* view, engine::Array* list, const LoaderInfo2& cell);

    TradeController* m_controller = nullptr;
    User* m_user = nullptr;
    int m_tab = 0;
    engine::Dictionary* m_listData = nullptr;  // retained
    engine::String* m_selected = nullptr;      // retained
    bool m_unitFilled = false;
    bool m_goodsFilled = false;
    bool m_justExchanged = false;
    ItemScrollView* m_unitView = nullptr;
    ItemScrollView* m_goodsView = nullptr;
    engine::Node* m_unitTab = nullptr;
    engine::Node* m_goodsTab = nullptr;
    engine::Node* m_help = nullptr;
};

class CoinTradeLayerLoader : public LayerLoaderOf<CoinTradeLayerLoader, CoinTradeLayer> {};

}  // namespace N_UI
