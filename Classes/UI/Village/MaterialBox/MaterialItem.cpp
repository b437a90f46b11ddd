/*
 * Draws one material cell from a row or through its separate setters. load() passes the row's
 * values on to setCount(), setName() and setPict(), which other screens may also call directly.
 * The setters write text and pictures but do not touch visibility; initialize() and showNewPict()
 * change that. Missing nodes are skipped, so one class can serve layouts with fewer parts.
 */
#include "UI/Village/MaterialBox/MaterialItem.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const MaterialItem::kClassName[] = {"MaterialItem"};
const LoadFunc MaterialItem::kLoadFunc[] = {&loaderFunc<MaterialItemLoader>};
const LoaderInfo2 MaterialItem::kLoaderInfo = {1, MaterialItem::kClassName, MaterialItem::kLoadFunc};

namespace {
const engine::Color3B kGray(100, 100, 100);
}

MaterialItem::~MaterialItem() {
    engine::safeRelease(m_pict);
    engine::safeRelease(m_name);
    engine::safeRelease(m_count);
    engine::safeRelease(m_framePict);
    engine::safeRelease(m_new);
}

MaterialItem* MaterialItem::create() { return createNode<MaterialItem>(); }

bool MaterialItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "pict") == 0) return LayoutMemberBinding::bind(m_pict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "materialName") == 0)
        return LayoutMemberBinding::bind(m_name, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "count") == 0) return LayoutMemberBinding::bind(m_count, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "framePict") == 0)
        return LayoutMemberBinding::bind(m_framePict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "new") == 0) return LayoutMemberBinding::bind(m_new, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void MaterialItem::initialize(int type) {
    // Other types leave the visibility as the layout set it.
    if (type != 1) return;
    if (m_count) m_count->setVisible(false);
    if (m_new) m_new->setVisible(false);
}

void MaterialItem::load(engine::Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    // The count is taken only from a text value; when "num" is absent or of another class, the
    // label is blanked, so a reused cell does not keep an old count.
    if (auto* num = dynamic_cast<engine::String*>(row->objectForKey("num")))
        setCount(num->getCString());
    else
        setCountClear();
    setName(RowValue::text(row, "name"));
    setPict(RowValue::intOf(row, "recipe_material_id"), RowValue::intOf(row, "rarity"));
}

const char* MaterialItem::frameName(int rarity) {
    switch (rarity) {
    // Rarities go in pairs up to 4, and 5 stands alone: 2 gives bronze, 3 silva. Values outside 1
    // to 5, such as 0, take the "non" frame.
    case 1:
    case 2:
        return "03_frm_recipe_thumb_bronze.png";
    case 3:
    case 4:
        return "03_frm_recipe_thumb_silva.png";
    case 5:
        return "03_frm_recipe_thumb_gold.png";
    default:
        return "03_frm_recipe_thumb_non.png";
    }
}

void MaterialItem::setPict(int materialId, int rarity) {
    if (m_pict) {
        char file[64];
        // The id is padded to four digits, so 7 gives "material_thumb_0007.png"; a longer id is
        // written in full and still fits the buffer.
        snprintf(file, sizeof file, "material_thumb_%04d.png", materialId);
        // The sprite keeps the size and rectangle the layout gave it; a missing picture leaves it.
        if (engine::Texture2D* tex = engine::TextureCache::getInstance()->addImage(file)) m_pict->setTexture(tex);
    }
    if (m_framePict) {
        // Only the rectangle is changed, not the texture, so the frame pictures must lie on the
        // same sheet that m_framePict already uses. An unknown frame leaves the old one showing.
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName(rarity)))
            m_framePict->setTextureRect(frame->getRect());
    }
}

void MaterialItem::setCount(const std::string& text) {
    // "12" becomes "× 12", so the label's bitmap font needs the "×" glyph. A count hidden by
    // initialize(1) stays hidden; only its text changes.
    if (m_count) m_count->setString(("× " + text).c_str());
}

void MaterialItem::setCountClear() {
    if (m_count) m_count->setString("");
}

void MaterialItem::setName(const std::string& text) {
    if (m_name) m_name->setString(text.c_str());
}

void MaterialItem::setNameClear() {
    if (m_name) m_name->setString("");
}

// Greys picture, frame and name, but not the count or the "new" mark. No method of this class sets
// the colour back.
void MaterialItem::setImageGray() {
    if (m_pict) m_pict->setColor(kGray);
    if (m_framePict) m_framePict->setColor(kGray);
    if (m_name) m_name->setColor(kGray);
}

void MaterialItem::setImageClear() {
    if (!m_pict) return;
    engine::Node* parent = m_pict->getParent();
    engine::Sprite* empty = engine::Sprite::createWithSpriteFrameName("thumb_accessory_00.png");
    if (empty && parent) {
        // The empty picture copies anchor, position and z-order from the old one, so it must be
        // placed before that is removed. Once removed, m_pict has no parent, and a second call
        // adds no second empty picture.
        empty->setAnchorPoint(m_pict->getAnchorPoint());
        empty->setPosition(m_pict->getPosition());
        parent->addChild(empty, m_pict->getZOrder());
    }
    m_pict->removeFromParent();
    if (m_framePict) m_framePict->removeFromParent();
}

void MaterialItem::showNewPict() {
    if (m_new) m_new->setVisible(true);
    // The mark takes the place of the count, so the two are not shown together.
    if (m_count) m_count->setVisible(false);
}

}  // namespace N_UI
