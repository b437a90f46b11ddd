/*
 * Shows one limited offer from its row: load keeps the row, picks the thumbnail by the offer's
 * type and writes the title and comment. The layout reader must have bound the sprite and labels
 * before load, since unbound ones are skipped and not filled in later.
 */
#include "UI/Shop/ShopLimitedItem.h"

#include <cstdio>
#include <cstring>

#include "UI/ControlButton.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

const char* const ShopLimitedItem::kClassName[] = {"ShopLimitedItem"};
const LoadFunc ShopLimitedItem::kLoadFunc[] = {&loaderFunc<ShopLimitedItemLoader>};
const LoaderInfo2 ShopLimitedItem::kLoaderInfo = {1, kClassName, kLoadFunc};

ShopLimitedItem* ShopLimitedItem::create() { return createNode<ShopLimitedItem>(); }

ShopLimitedItem::~ShopLimitedItem() {
    engine::safeRelease(m_itemPict);
    // Goes through the addresses of the fields, so safeRelease works on the members themselves and
    // not on copies of the pointers.
    for (engine::Node** n : {&m_title, &m_commentLabel, &m_timeLimit, &m_numberLimit}) engine::safeRelease(*n);
    engine::safeRelease(m_buy);
}

engine::SEL_CCControlHandler ShopLimitedItem::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(ShopLimitedItem::btnPressed);
    return nullptr;
}

bool ShopLimitedItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "itemPict") == 0) return LayoutMemberBinding::bind(m_itemPict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "buy") == 0) return LayoutMemberBinding::bind(m_buy, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // The table takes engine::Node* fields only. A field of a derived type, such as a sprite,
    // needs its own line as above, because a pointer to a derived pointer does not convert to
    // Node**. A label added here also belongs in the destructor's list.
    const struct {
        const char* name;
        engine::Node** field;
    } nodes[] = {{"title", &m_title}, {"comment", &m_commentLabel}, {"timeLimit", &m_timeLimit}, {"numberLimit", &m_numberLimit}};
    for (const auto& n : nodes)
        if (strcmp(name, n.name) == 0) return LayoutMemberBinding::bind(*n.field, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void ShopLimitedItem::load(engine::Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    char file[40];
    std::snprintf(file, sizeof file, "04_thumb_%02d.png", RowValue::intOf(row, "type"));
    // The file name is kept even if the picture cannot be loaded; type 2 gives "04_thumb_02.png".
    m_pictFile = file;
    if (m_itemPict) {
        // A picture that is not there leaves the sprite as the layout has it.
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(m_pictFile)) {
            m_itemPict->setTexture(texture);
            // Setting the texture alone keeps the old rectangle, so it is widened to the whole new
            // picture; without this a thumbnail of another size would be cropped or overrun.
            m_itemPict->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
        }
    }
    setText(m_title, RowValue::text(row, "title"));
    setText(m_commentLabel, RowValue::text(row, "comment"));
}

void ShopLimitedItem::btnPressed(engine::Object*, unsigned int) {}

}  // namespace N_UI
