/*
 * Fills one row of the banner list with its picture. The layout has to bind "pos" before load
 * runs, since load hangs the sprite there and adds no picture without it.
 */
#include "UI/Other/BannerList/BannerListItem.h"

#include <cstring>

#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const BannerListItem::kClassName[] = {"BannerListItem"};
const LoadFunc BannerListItem::kLoadFunc[] = {&loaderFunc<BannerListItemLoader>};
const LoaderInfo2 BannerListItem::kLoaderInfo = {1, BannerListItem::kClassName, BannerListItem::kLoadFunc};

BannerListItem* BannerListItem::create() { return createNode<BannerListItem>(); }

BannerListItem::~BannerListItem() { engine::safeRelease(m_pos); }

bool BannerListItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || std::strcmp(name, "pos") != 0) return false;
    engine::LayoutMemberBinding::bind(m_pos, node, kSourcePath, __func__, __LINE__);
    return true;
}

void BannerListItem::load(engine::Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    // The row is stored before the early return below, so an item without a picture still carries
    // its data.
    setItemData(row);
    const std::string image = RowValue::text(row, "image_name");
    if (image.empty() || !m_pos) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image);
    // A sprite of the texture's size: a bare sprite given the texture later would draw nothing.
    engine::Sprite* sprite = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    if (!sprite) return;
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // With the anchor in the sprite's middle, half the size of m_pos centres it: a 600 by 200 node
    // puts the sprite at (300, 100).
    sprite->setPosition(engine::Point(m_pos->getContentSize().width / 2, m_pos->getContentSize().height / 2));
    m_pos->addChild(sprite);
}

}  // namespace N_UI
