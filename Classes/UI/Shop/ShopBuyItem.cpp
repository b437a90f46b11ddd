/*
 * Shows one product row as a pack button. The layout reader first binds the labels and the sprite
 * by name, initialize blanks the texts, and load fills them from the row and keeps both the row
 * and its numeric price for later callers. The button picture is set apart from the row, through
 * setPict.
 */
#include "UI/Shop/ShopBuyItem.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "services/N_QZ.h"

namespace N_UI {

namespace {

// A null node or one that is not a label fails the cast and is passed over, so callers need not
// check their bindings.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

const char* const ShopBuyItem::kClassName[] = {"ShopBuyItem"};
const LoadFunc ShopBuyItem::kLoadFunc[] = {&loaderFunc<ShopBuyItemLoader>};
const LoaderInfo2 ShopBuyItem::kLoaderInfo = {1, kClassName, kLoadFunc};

ShopBuyItem* ShopBuyItem::create() { return createNode<ShopBuyItem>(); }

ShopBuyItem::~ShopBuyItem() {
    engine::safeRelease(m_stone);
    engine::safeRelease(m_price);
    engine::safeRelease(m_stoneDetail);
    engine::safeRelease(m_buyBtnPict);
}

bool ShopBuyItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "stone") == 0) return LayoutMemberBinding::bind(m_stone, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "price") == 0) return LayoutMemberBinding::bind(m_price, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "stoneDetail") == 0)
        return LayoutMemberBinding::bind(m_stoneDetail, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "buyBtnPict") == 0)
        return LayoutMemberBinding::bind(m_buyBtnPict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void ShopBuyItem::initialize(int) {
    setText(m_stone, "");
    setText(m_price, "");
    setText(m_stoneDetail, "");
}

void ShopBuyItem::load(engine::Dictionary* row, const LoaderInfo2*) {
    // A null row leaves the texts, the price and the stored row as they were.
    if (!row) return;
    setItemData(row);
    const int stones = RowValue::intOf(row, "magic_stone");
    const int bonus = RowValue::intOf(row, "incentive_magic_stone");
    char text[96];
    std::snprintf(text, sizeof text, "%d個", stones);
    setText(m_stone, text);
    std::string digits;
    N_QZ::numberFormat(digits, RowValue::text(row, "price").c_str());
    setText(m_price, "¥" + digits);
    // magic_stone is the total with the bonus included, so the base is the difference: 12 stones
    // with a bonus of 2 read "10＋オマケ2". The buffer can be reused because setText received its own
    // string.
    std::snprintf(text, sizeof text, "%d＋オマケ%d", stones - bonus, bonus);
    setText(m_stoneDetail, text);
    setStonePrice(RowValue::intOf(row, "price"));
}

void ShopBuyItem::setPict(int n) {
    char name[48];
    std::snprintf(name, sizeof name, "04_btn_shop_%02d.png", n);
    // For n = 3 the name is "04_btn_shop_03.png". The frame is only looked up, so its atlas has to
    // be loaded beforehand; otherwise the present picture stays.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (frame && m_buyBtnPict) m_buyBtnPict->setDisplayFrame(frame);
}

}  // namespace N_UI
