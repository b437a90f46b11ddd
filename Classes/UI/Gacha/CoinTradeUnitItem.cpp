/*
 * Fills one unit cell of the medal exchange: banner picture, closing date, trade button and, in
 * the first cell of the list, the medal count. It follows the same path as CoinTradeItem, whose
 * static helpers supply the texts, the button rule and the report to the list view, so a change
 * there affects both kinds of cell. The medal count is handled before the offer itself, because a
 * row without a unit may still have to show it.
 */
#include "UI/Gacha/CoinTradeUnitItem.h"

#include <cstdio>
#include <cstring>

#include "UI/Gacha/CoinTradeItem.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ControlButton.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {

const char* const kMembers[] = {"unitPict", "limitTradeTime", "trade", "totalCoin", "coinNode", "unitNode",
                                "unitName", "energy", "maxHp", "maxAttack", "soulBreakName", "breakEffect",
                                "star0", "star1", "star2", "star3", "star4", "star5"};

void setText(engine::Node* node, const std::string& text) {
    // Nodes that are absent from the layout or are not labels are skipped without effect.
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

const char* const CoinTradeUnitItem::kClassName[] = {"CoinTradeUnitItem"};
const LoadFunc CoinTradeUnitItem::kLoadFunc[] = {&loaderFunc<CoinTradeUnitItemLoader>};
const LoaderInfo2 CoinTradeUnitItem::kLoaderInfo = {1, CoinTradeUnitItem::kClassName, CoinTradeUnitItem::kLoadFunc};

CoinTradeUnitItem* CoinTradeUnitItem::create() { return createNode<CoinTradeUnitItem>(); }

CoinTradeUnitItem::~CoinTradeUnitItem() = default;

bool CoinTradeUnitItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

engine::SEL_CCControlHandler CoinTradeUnitItem::onResolveCCBCCControlSelector(engine::Object* target,
                                                                             const char* name) {
    // The name must match the selector written in the layout; it differs from the "btnTrade" that
    // the goods cell answers to.
    if (target == this && std::strcmp(name, "btnUnitTrade") == 0)
        return cccontrol_selector(CoinTradeUnitItem::btnUnitTrade);
    return nullptr;
}

engine::Node* CoinTradeUnitItem::member(const std::string& name) const {
    return m_members.get(name);
}

void CoinTradeUnitItem::setCoin(int medals) {
    // Goes through the shared text helper, so the cap of 999999 applies here too.
    setText(member("totalCoin"), CoinTradeItem::medalText(medals));
    if (engine::Node* n = member("coinNode")) n->setVisible(true);
}

void CoinTradeUnitItem::setFullPict(int unitId) {
    // Ids start at 1. Id 7 loads "banner_medal_0007.png"; the zeros pad to four digits and longer
    // ids are written in full.
    if (unitId < 1) return;
    char name[48];
    std::snprintf(name, sizeof name, "banner_medal_%04d.png", unitId);
    m_pictName = name;
    auto* sprite = dynamic_cast<engine::Sprite*>(member("unitPict"));
    // If the image cannot be loaded, the sprite keeps the picture it had, though m_pictName
    // already holds the new name.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (sprite && texture) {
        sprite->setTexture(texture);
        // Changing the texture does not change the part of it that is drawn, so the rectangle is
        // set to the full size of the new image; otherwise the old picture's size would crop it.
        sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
    }
}

void CoinTradeUnitItem::load(engine::Dictionary* offer, const LoaderInfo2*) {
    if (!offer) return;
    setItemData(offer);
    const int coins = RowValue::intOf(offer, "total_coin");
    // coin_node is "1" only in the first row that CoinTradeLayer::reload prepares. Other rows hide
    // the count, which a reused cell may still be showing.
    if (RowValue::intOf(offer, "coin_node") == 1)
        setCoin(coins);
    else if (engine::Node* n = member("coinNode"))
        n->setVisible(false);
    const int id = RowValue::intOf(offer, "item_id");
    engine::Node* group = member("unitNode");
    // Id 0 is the row that stands in for an empty list: it has a medal count but no unit, so the
    // unit group is hidden and the rest skipped.
    if (id == 0) {
        if (group) group->setVisible(false);
        return;
    }
    // Shown again explicitly, because the same cell may have been hidden by a row without a unit
    // before.
    if (group) group->setVisible(true);
    const int limit = RowValue::intOf(offer, "exchange_limit");
    const int count = RowValue::intOf(offer, "exchange_count");
    const int price = RowValue::intOf(offer, "price");
    engine::Node* date = member("limitTradeTime");
    // The date stays hidden unless the offer has a limit and closeText can read its date, so no
    // text from an earlier offer remains visible.
    if (date) date->setVisible(false);
    if (limit != 0 && date) {
        const std::string text = CoinTradeItem::closeText(RowValue::text(offer, "close_date"));
        setText(date, text);
        date->setVisible(!text.empty());
    }
    if (auto* button = dynamic_cast<engine::ControlButton*>(member("trade"))) {
        button->setTitleForState(CoinTradeItem::buttonTitle(limit, count, price), engine::kControlStateNormal);
        // The button is on when the medals cover the price and the limit is not used up: with
        // price 20, limit 5 and count 3, 20 medals are enough and 19 are not.
        button->setEnabled(CoinTradeItem::buttonEnabled(limit, count, price, coins));
    }
    setFullPict(id);
}

void CoinTradeUnitItem::btnUnitTrade(engine::Object*, unsigned int) { CoinTradeItem::reportTrade(this); }

}  // namespace N_UI
