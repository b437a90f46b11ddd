#pragma once
// The shop tab: the magic-stone packs, and the services paid with 3 stones each (full stamina,
// full arena BP, five more unit box places); the held-stones dialog, the limited offers and the
// transaction notice page in the device's browser.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ControllerBase;
class ShopController;
class User;

namespace engine {
class Array;
class Node;
}  // namespace engine

namespace N_UI {

class ShopStoneItem;

class Shop : public AnimDataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Shop/UI_Shop";
    static constexpr const char* kAtlas = "04_shop_atls.plist";
    static constexpr int kNodeTag = 22;
    static constexpr int kCost = 3;
    static constexpr int kExtendPlaces = 5;
    static constexpr int kBoxLimit = 500;
    static constexpr int kDefaultBox = 50;
    enum Request { kRequestNone = 0, kRequestRecovery = 1, kRequestExtend = 2, kRequestList = 4 };

    static Shop* create();
    Shop() = default;
    ~Shop() override;
    bool init() override;

    int getDlgType() const { return m_dlgType; }
    void setDlgType(int type) { m_dlgType = type; }

    void onEnter() override;
    void enterTransFinished() override;
    void onControllerCompleted(engine::Object* result) override;

    void btnStone(engine::Object* sender, unsigned int event);
    void btnStamina(engine::Object* sender, unsigned int event);
    void btnArena(engine::Object* sender, unsigned int event);
    void btnExtend(engine::Object* sender, unsigned int event);
    void btnLimitShop(engine::Object* sender, unsigned int event);
    void btnSpecificTrade(engine::Object* sender, unsigned int event);
    void extendExec();
    void modalStaminaResult(int button);
    void modalUnitboxResult(int button);
    void closeDialog(int tag);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    ShopStoneItem* getShopStoneItem() const { return m_shopStoneItem; }
    engine::Node* getLimitShopPict() const { return m_limitShopPict; }
    engine::Array* getLimitedOffers() const { return m_limitedOffers; }
    int getRequest() const { return m_request; }
    bool isStaminaRecovery() const { return m_recoverStamina; }
    ShopController* getShopController() const { return m_controller; }

    // "所持魔石数: %s個" of the player's stones.
    static std::string heldStonesLine();

private:
    // Button presses wait while a dialog is up or a layer transition runs.
    bool isBusy() const;
    void lockList();
    void message(const char* text);
    // The request could not be sent.
    void sendFailed();

    ShopStoneItem* m_shopStoneItem = nullptr;
    engine::Node* m_limitShopPict = nullptr;
    int m_dlgType = 0;
    int m_request = kRequestNone;
    bool m_recoverStamina = true;
    engine::Array* m_limitedOffers = nullptr;
    ShopController* m_controller = nullptr;
    ControllerBase* m_serviceController = nullptr;  // the last recovery or extension
    User* m_user = nullptr;
    bool m_atlasCounted = false;
};

class ShopLoader : public LayerLoaderOf<ShopLoader, Shop> {};

}  // namespace N_UI
