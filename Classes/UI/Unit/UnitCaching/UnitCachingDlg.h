#pragma once
// The unit sale's confirmation: up to ten thumbnails of the units to sell with the gold and medal
// totals; its confirming button (tag 1) sends "unit/sell". The result callback gets 0 without a
// reply (cancelled, or the request could not be sent) or 1 with the sale's reply.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class UnitBoxController;

namespace engine {
class Array;
}

namespace N_UI {

class UnitItem;

typedef void (engine::Object::*SEL_SaleResult)(int result, engine::Object* reply);
#define saleresult_selector(_SELECTOR) static_cast<N_UI::SEL_SaleResult>(&_SELECTOR)

class UnitCachingDlg : public DataLayer,
                       public engine::LayoutMemberVariableAssigner,
                       public engine::LayoutSelectorResolver {
public:
    static constexpr int kThumbnails = 10;
    static constexpr int kConfirmTag = 1;
    static constexpr long long kGoldCap = 99999999;
    static constexpr long long kMedalCap = 999999;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static UnitCachingDlg* create();
    ~UnitCachingDlg() override;

    void setCallback(SEL_SaleResult selector, engine::Object* target) {
        m_callback = selector;
        m_target = target;
    }
    // Unit rows with "money" set to their sale price; rows of units in use are left out.
    void load(engine::Array* rows, const LoaderInfo2* info) override;
    using DataObject::load;
    void onControllerCompleted(engine::Object* reply) override;
    void pressed(int tag) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void btnPressed(engine::Object* sender, unsigned int event);
    void action();

    // Thousands separators, capped.
    static std::string formatCapped(long long value, long long cap);

    engine::Array* uidList() const { return m_uids; }
    UnitItem* thumbnail(int i) const { return i >= 0 && i < kThumbnails ? m_unitItems[i] : nullptr; }
    engine::Node* totalCoin() const { return m_getTotalCoin; }
    engine::Node* sellPrice() const { return m_sellPrice; }
    UnitBoxController* controller() const { return m_controller; }

public:
    UnitCachingDlg() = default;

private:
    void callBack(int result, engine::Object* reply);

    engine::Node* m_getTotalCoin = nullptr;
    engine::Node* m_sellPrice = nullptr;
    UnitItem* m_unitItems[kThumbnails] = {};
    UnitBoxController* m_controller = nullptr;
    engine::Array* m_uids = nullptr;  // retained
    SEL_SaleResult m_callback = nullptr;
    engine::Object* m_target = nullptr;
};

class UnitCachingDlgLoader : public LayerLoaderOf<UnitCachingDlgLoader, UnitCachingDlg> {};

}  // namespace N_UI
