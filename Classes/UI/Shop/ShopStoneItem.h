#pragma once
// The magic-stone pack list and the purchase road: up to six packs, the age registration and
// monthly allowance checks, the purchase through the store and its outcome. Mode 1 lives in the
// shop menu (whose loading animation it uses); mode 0 stands alone in the battle's continue
// dialog, with a close button and a message box of its own.
//
// The pack bought is the pressed row's product. While a purchase runs the rows stay locked; it
// ends with one listener call: the store's cancel or error, the server's answer to the
// registration, or kStoreWaitSeconds without any word from the store.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

namespace N_UI {

class AgeVerificationDlg;
class ControlButton;
class ItemView;
class ShopBuyItem;

class ShopStoneItem : public DataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Shop/UI_ShopStoneItem";
    static constexpr int kMaxRows = 6;
    static constexpr int kModeStandAlone = 0;
    static constexpr int kModeShop = 1;
    static constexpr int kAgeUnregistered = -2;
    static constexpr int kStandAlonePriority = -133;
    static constexpr float kStoreWaitSeconds = 180;
    static const char* const kLimitTitle;
    static const char* const kLimitText;
    static const char* const kRegisteredTitle;
    static const char* const kRegisteredText;
    static const char* const kCancelledText;
    static const char* const kFailedText;

    static ShopStoneItem* create();
    // The stand-alone list for the continue dialog, from a product list result whose limited
    // offers ("type" 2 and 3) are taken out of "data" here: filled, touchable, centred in
    // container and closing through member on target. Null when its layout cannot be read.
    static ShopStoneItem* createStandAlone(engine::Dictionary* result, engine::Node* container,
                                           engine::SEL_CallFuncI member, engine::Object* target);
    ~ShopStoneItem() override;

    void setParentLayer(DataLayer* layer) { m_parentLayer = layer; }
    void setCallback(engine::SEL_CallFuncI member, engine::Object* target) {
        m_closeMember = member;
        m_closeTarget = target;
    }
    void initialize(int mode) override;
    // From a product list result: its "data" rows and "remaining_limits".
    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    using DataObject::load;
    void enableItemViewTouch(int tag = 0);
    // Locks or unlocks the rows (the shop menu's dialogs); a running purchase keeps them locked.
    void setTouchEnabled(bool enabled) override;

    // The rows' button action.
    void itemPressed(int index);
    void buyItem(int tag = 0);
    void callbackLimitWarn(int tag);
    void buyListener(int result, int balance, int added);
    void callbackAgeRegistDlg();
    // The "認証完了" button: the allowance is checked again before buying.
    void callbackRegistDone(int tag);
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnEnd(engine::Object* sender, unsigned int event);
    void keyBackClickedDlg() override;
    void pressed(int tag) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getMode() const { return m_mode; }
    int getAllowance() const { return m_allowance; }
    int getPressedRow() const { return m_pressedRow; }
    bool isBuying() const { return m_buying; }
    ItemView* getItemView() const { return m_itemView; }
    ShopBuyItem* getRow(int index) const;
    AgeVerificationDlg* getAgeDlg() const { return m_ageDlg; }
    ControlButton* getBtnEnd() const { return m_btnEnd; }
    engine::Node* getCampaign() const { return m_campaign; }
    engine::Node* getDlg() const { return m_dlg; }
    engine::Node* getComment() const { return m_comment; }
    engine::Node* getBtnOK() const { return m_btnOK; }

private:
    // The allowance against the pressed row's price: the warning, or the purchase.
    void checkAllowanceAndBuy();
    void openAgeDlg();
    void storeTimeout(float dt);
    DataLayer* loadingLayer() { return m_parentLayer ? m_parentLayer : this; }

    ItemView* m_itemView = nullptr;
    ControlButton* m_btnEnd = nullptr;
    engine::Node* m_bgScale9 = nullptr;
    engine::Node* m_bgPict = nullptr;
    engine::Node* m_campaign = nullptr;
    engine::Node* m_dlg = nullptr;
    engine::Node* m_comment = nullptr;
    engine::Node* m_btnOK = nullptr;

    int m_mode = kModeStandAlone;
    int m_allowance = 0;
    int m_pressedRow = -1;
    bool m_buying = false;
    DataLayer* m_parentLayer = nullptr;     // not retained
    engine::Object* m_closeTarget = nullptr;  // not retained
    engine::SEL_CallFuncI m_closeMember = nullptr;
    AgeVerificationDlg* m_ageDlg = nullptr;  // not retained: the dialog holder has it
};

class ShopStoneItemLoader : public LayerLoaderOf<ShopStoneItemLoader, ShopStoneItem> {};

}  // namespace N_UI
