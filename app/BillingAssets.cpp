/*
 * Turns the server's product list into the catalogue the store reads. The create function sets up
 * the currency and its category, then adds a pack for each dictionary in the list. The arrays are
 * retained for the object's whole life and handed out without an extra retain; goods and
 * non-consumables stay empty.
 */
#include "app/BillingAssets.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "services/ValueUtil.h"
#include "store/PurchaseWithMarket.h"
#include "store/VirtualCategory.h"
#include "store/VirtualCurrency.h"
#include "store/VirtualCurrencyPack.h"

namespace {

const char* const kCurrencyId = "magic_stone";

// Array::create returns an autoreleased object; this retain keeps it past the pool's drain and is
// balanced in the destructor.
engine::Array* retainedArray() {
    engine::Array* a = engine::Array::create();
    a->retain();
    return a;
}

// A missing key or a value that is not a String gives "".
std::string textOf(engine::Dictionary* d, const char* key) {
    auto* s = dynamic_cast<engine::String*>(d->objectForKey(key));
    return s ? s->str() : std::string();
}

}  // namespace

BillingAssets::BillingAssets()
    : m_currencies(retainedArray()),
      m_goods(retainedArray()),
      m_packs(retainedArray()),
      m_categories(retainedArray()),
      m_nonConsumables(retainedArray()) {}

BillingAssets::~BillingAssets() {
    m_currencies->release();
    m_goods->release();
    m_packs->release();
    m_categories->release();
    m_nonConsumables->release();
}

BillingAssets* BillingAssets::create(engine::Array* productList) {
    auto* assets = new BillingAssets();
    assets->m_currencies->addObject(store::VirtualCurrency::create("Stones", "魔石", kCurrencyId));
    assets->m_categories->addObject(store::VirtualCategory::create("Stones", {kCurrencyId}));
    for (unsigned int i = 0; productList && i < productList->count(); ++i) {
        auto* product = dynamic_cast<engine::Dictionary*>(productList->objectAtIndex(i));
        if (!product) continue;
        const int stones = ValueUtil::toInt(product->objectForKey("magic_stone"));
        const std::string productId = textOf(product, "product_id");
        auto* purchase = store::PurchaseWithMarket::create(productId, ValueUtil::toDouble(product->objectForKey("price")));
        // The product id serves as both item id and market id, and BillingEventHandler sends the
        // item id to the server as the product id. An entry with "magic_stone" 120 becomes the
        // pack "120 Stones", worth 120 units.
        assets->m_packs->addObject(store::VirtualCurrencyPack::create(
            engine::String::createWithFormat("%d Stones", stones)->str(), textOf(product, "title"), productId, stones,
            kCurrencyId, purchase));
    }
    assets->autorelease();
    return assets;
}
