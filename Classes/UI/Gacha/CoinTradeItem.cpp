/*
 * Fills one goods cell of the medal exchange from an offer row and passes a press on its trade
 * button to the list view above it. The layout reader first binds the named nodes and the button
 * selector; load then writes texts, button state and picture into whichever of those nodes exist.
 * Cells are refilled with other rows, so load also hides or replaces what an earlier row left
 * behind. The text, button and reporting helpers are static because CoinTradeUnitItem applies the
 * same rules to unit offers.
 */
#include "UI/Gacha/CoinTradeItem.h"

#include <cstdio>
#include <cstring>

#include "UI/BatchNodeLoader.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ControlButton.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"
#include "services/N_QZ.h"

namespace N_UI {

namespace {

const char* const kMembers[] = {"itemPict", "itemName", "needCoinTotal", "limitTradeTime", "trade",
                                "totalCoin", "coinNode", "itemNode"};

void setText(engine::Node* node, const std::string& text) {
    // A null node or one that is not a label is passed over, so callers can hand in the result of
    // member() unchecked.
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

const char* const CoinTradeItem::kClassName[] = {"CoinTradeItem", "UnitItem", "BatchNode"};
// Names and loader functions pair up by index, so both tables must keep the same order and the
// length given in kLoaderInfo.
const LoadFunc CoinTradeItem::kLoadFunc[] = {&loaderFunc<CoinTradeItemLoader>, &loaderFunc<UnitItemLoader>,
                                             &loaderFunc<BatchNodeLoader>};
const LoaderInfo2 CoinTradeItem::kLoaderInfo = {3, CoinTradeItem::kClassName, CoinTradeItem::kLoadFunc};

CoinTradeItem* CoinTradeItem::create() { return createNode<CoinTradeItem>(); }

CoinTradeItem::~CoinTradeItem() {
    // load retains the picture in addition to the reference its parent node holds; this gives that
    // extra one back.
    engine::safeRelease(m_picture);
}

bool CoinTradeItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

engine::SEL_CCControlHandler CoinTradeItem::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "btnTrade") == 0) return cccontrol_selector(CoinTradeItem::btnTrade);
    return nullptr;
}

engine::Node* CoinTradeItem::member(const std::string& name) const {
    return m_members.get(name);
}

std::string CoinTradeItem::medalText(int coins) {
    // Counts from 999999 upwards all show as 999999: 1200000 medals are formatted as 999999, and
    // 500 stays 500.
    return "所持メダル：" + N_QZ::intNumberFormat(coins < kCoinCap ? coins : kCoinCap) + "枚";
}

std::string CoinTradeItem::closeText(const std::string& closeDate) {
    int y = 0, m = 0, d = 0;
    // Only the leading date is read and a time after it is ignored: "2030-1-5 12:00" gives
    // "!2030/01/05まで交換可能!". Text without three numbers gives "", which callers take as a sign to
    // keep the label hidden.
    if (std::sscanf(closeDate.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "!%04d/%02d/%02dまで交換可能!", y, m, d);
    return text;
}

std::string CoinTradeItem::buttonTitle(int limit, int count, int price) {
    // A limit below 1 means unlimited trades. With limit 5, count 3 and price 20 the title offers
    // 20枚 and あと2回; with count 5 or more the remainder is held at 0 and the title says the limit
    // is used up.
    int remaining = limit - count;
    if (remaining < 0) remaining = 0;
    char text[96];
    if (limit >= 1 && remaining >= 1)
        std::snprintf(text, sizeof text, "%d枚で交換する\n（あと%d回まで）", price, remaining);
    else if (limit >= 1)
        std::snprintf(text, sizeof text, "交換上限回数を超えました");
    else
        std::snprintf(text, sizeof text, "%d枚で交換する（無制限）", price);
    return text;
}

bool CoinTradeItem::buttonEnabled(int limit, int count, int price, int coins) {
    // Holding exactly the price is enough. The limit counts only from 1 upwards, matching
    // buttonTitle, so a title saying the limit is used up goes with a disabled button.
    if (coins < price) return false;
    return !(limit >= 1 && limit - count <= 0);
}

void CoinTradeItem::reportTrade(Item* cell) {
    // The search starts at the cell's parent and stops at the nearest ItemScrollView, which gets
    // the press as button 1. A null cell or one outside such a view reports nothing.
    for (engine::Node* n = cell ? cell->getParent() : nullptr; n; n = n->getParent())
        if (auto* view = dynamic_cast<ItemScrollView*>(n)) {
            view->itemButtonPressed(cell, 1, nullptr);
            return;
        }
}

void CoinTradeItem::load(engine::Dictionary* offer, const LoaderInfo2*) {
    if (!offer) return;
    setItemData(offer);
    const int coins = RowValue::intOf(offer, "total_coin");
    // CoinTradeLayer::reload sets coin_node to "1" on the first row of a list. The other branch
    // hides the node again when a cell that once showed the count gets a later row.
    if (RowValue::intOf(offer, "coin_node") == 1) {
        setText(member("totalCoin"), medalText(coins));
        if (engine::Node* n = member("coinNode")) n->setVisible(true);
    } else if (engine::Node* n = member("coinNode")) {
        n->setVisible(false);
    }
    const int type = RowValue::intOf(offer, "item_type");
    const int id = RowValue::intOf(offer, "item_id");
    const int limit = RowValue::intOf(offer, "exchange_limit");
    const int count = RowValue::intOf(offer, "exchange_count");
    const int price = RowValue::intOf(offer, "price");
    engine::Node* date = member("limitTradeTime");
    // Hidden first, so a refilled cell does not keep the date of its previous offer when the new
    // one has no limit or no readable date.
    if (date) date->setVisible(false);
    if (limit != 0 && date) {
        const std::string text = closeText(RowValue::text(offer, "close_date"));
        setText(date, text);
        date->setVisible(!text.empty());
    }
    if (auto* button = dynamic_cast<engine::ControlButton*>(member("trade"))) {
        button->setTitleForState(buttonTitle(limit, count, price), engine::kControlStateNormal);
        const bool on = buttonEnabled(limit, count, price, coins);
        button->setEnabled(on);
        button->setTouchEnabled(on);
    }
    char name[160];
    // The quantity follows the name: a row with name "A" and value 3 reads "Ax3".
    std::snprintf(name, sizeof name, "%sx%d", RowValue::text(offer, "name").c_str(), RowValue::intOf(offer, "value"));
    setText(member("itemName"), name);
    setText(member("needCoinTotal"), RowValue::text(offer, "price"));
    // A refilled cell shows the picture of its new offer only.
    if (m_picture) {
        m_picture->removeFromParentAndCleanup(true);
        engine::safeRelease(m_picture);
    }
    // Stays null for type 0 and for types not handled below, which leaves the cell without a
    // picture.
    engine::Node* picture = nullptr;
    if (type == 1) {
        picture = engine::Sprite::createWithSpriteFrameName("02_icn_money.png");
    } else if (type == 2) {
        picture = engine::Sprite::createWithSpriteFrameName(id == 1 ? "02_icn_diamond.png" : "02_icn_friend_point.png");
    } else if (type == 3) {
        UnitMaster* master = UnitMaster::getInstance();
        engine::Dictionary* row = master->getUnitItem(std::to_string(id).c_str());
        engine::Dictionary* copy = nullptr;
        if (row) {
            // The thumbnail gets a copy of the master row without level and rarity, so the
            // master's own row stays unchanged. The copy is made before destroyInstance ends this
            // use of the master.
            copy = new engine::Dictionary();
            engine::Array* keys = row->allKeys();
            for (unsigned int k = 0; keys && k < keys->count(); ++k) {
                const std::string key = RowValue::textOf(keys->objectAtIndex(k));
                if (key != "level" && key != "rarity") copy->setObject(row->objectForKey(key), key);
            }
        }
        UnitMaster::destroyInstance();
        auto* thumb = dynamic_cast<UnitItem*>(loadCCB(UnitItem::kLoaderInfo));
        if (thumb && copy) thumb->load(copy, nullptr);
        // The copy was made with new and never autoreleased, so this function's reference has to
        // be dropped once the thumbnail has been loaded.
        if (copy) copy->release();
        picture = thumb;
    } else if (type == 4) {
        char file[48];
        std::snprintf(file, sizeof file, "recipi_thumb_%04d_01.png", id);
        picture = engine::Sprite::create(file);
    }
    if (picture) {
        // The picture is retained only when it has a holder to sit in; m_picture therefore names a
        // picture that was added to the cell and can be removed on the next load.
        if (engine::Node* holder = member("itemPict")) {
            holder->addChild(picture);
            picture->retain();
            m_picture = picture;
        }
    }
    if (type == 0)
        if (engine::Node* n = member("itemNode")) n->setVisible(false);
}

void CoinTradeItem::btnTrade(engine::Object*, unsigned int) { reportTrade(this); }

}  // namespace N_UI
