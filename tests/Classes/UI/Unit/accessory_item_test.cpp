// The accessory thumbnail: picture and rarity frame, the two placeholders, and its touch button.
#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/ControlButton.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Scene.h"

using N_UI::AccessoryItem;

namespace unittest {
namespace {

// Puts a single thumbnail into a bare scene, without the host. The helpers read a holder's sole
// child and compare it with a sheet frame or a picture file.
class AccessoryItemTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        sheet("acc.plist", {"00_frm_accessory_thumb_03.png", "00_frm_accessory_thumb_04.png",
                            "00_frm_accessory_thumb_00.png", "thumb_accessory_empty.png"});
        picture("accessory_thumb_0007.png", 4, 4);
        picture("accessory_thumb_0012.png", 6, 6);
        picture("accessory_thumb_12345.png", 10, 10);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
        item = dynamic_cast<AccessoryItem*>(N_UI::loadCCB2(AccessoryItem::kLoaderInfo));
        // A fatal failure in SetUp keeps the test body from running with a null item.
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        frames(1);
    }
    // Null unless there is exactly one child, so a sprite left behind by an earlier call fails the
    // check as a wrong one does.
    static engine::Sprite* only(engine::Node* holder) {
        if (!holder || holder->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<engine::Sprite*>(holder->getChildren()->objectAtIndex(0));
    }
    // Compares the rectangles within the sheet, which tell its frames apart.
    static bool isFrame(engine::Sprite* s, const char* frame) {
        engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        return s && f && s->displayFrame()->getRect() == f->getRect();
    }
    // Compares texture pointers, relying on the cache to return the same texture for the same
    // file.
    static bool isPicture(engine::Sprite* s, const char* file) {
        return s && s->getTexture() == engine::TextureCache::getInstance()->addImage(file);
    }
    engine::Scene* scene = nullptr;
    AccessoryItem* item = nullptr;
};

TEST_F(AccessoryItemTest, PictureAndFrameEachReplaceOnlyTheirOwn) {
    item->setRarity(3);  // before the picture: same geometry as in the usual order
    item->setPict(7);
    item->setPict(12);
    EXPECT_TRUE(isPicture(only(item->accessoryPict()), "accessory_thumb_0012.png"));
    EXPECT_TRUE(isFrame(only(item->rarityPict()), "00_frm_accessory_thumb_03.png"));
    EXPECT_TRUE(only(item->rarityPict())->getPosition() == item->accessoryPict()->getPosition());
    // Shorter ids are padded to four digits, as in 0007 and 0012; 12345 must not be cut to fit.
    item->setPict(12345);  // five digits are written in full
    EXPECT_TRUE(isPicture(only(item->accessoryPict()), "accessory_thumb_12345.png"));
}

// The two placeholders treat the rarity frame differently: canEquip hides it but keeps its sprite,
// while noEquip removes the sprite as well. A later setRarity must bring a hidden frame back.
TEST_F(AccessoryItemTest, Placeholders) {
    item->setPict(7);
    item->setRarity(3);
    item->canEquip();
    EXPECT_TRUE(isFrame(only(item->accessoryPict()), "00_frm_accessory_thumb_00.png"));
    EXPECT_FALSE(item->rarityPict()->isVisible());
    EXPECT_EQ(item->rarityPict()->getChildrenCount(), 1u);  // kept, hidden
    item->setRarity(4);
    EXPECT_TRUE(item->rarityPict()->isVisible());
    EXPECT_TRUE(isFrame(only(item->rarityPict()), "00_frm_accessory_thumb_04.png"));

    item->noEquip();
    EXPECT_EQ(item->rarityPict()->getChildrenCount(), 0u);
    EXPECT_FALSE(item->rarityPict()->isVisible());
    EXPECT_TRUE(isFrame(only(item->accessoryPict()), "thumb_accessory_empty.png"));

    // The "empty" placeholder from noEquip has to go too, so the holder ends with no child.
    item->setPict(99);  // no such picture: the cell simply lacks it
    EXPECT_EQ(item->accessoryPict()->getChildrenCount(), 0u);
}

TEST_F(AccessoryItemTest, TouchButtonIsOffWheneverItEnters) {
    item->setItemTouch(true);
    EXPECT_TRUE(item->bgButton()->isVisible());
    // Removal drops the parent's reference; this one keeps the item alive until the scene holds it
    // again.
    item->retain();
    item->removeFromParent();
    scene->addChild(item);
    item->release();
    frames(1);
    EXPECT_FALSE(item->bgButton()->isVisible());
    EXPECT_FALSE(item->bgButton()->isEnabled());
    // Re-entering turns the button off but leaves the stored flag set, so the flag does not tell
    // whether the button is live.
    EXPECT_TRUE(item->getItemTouch());
    EXPECT_TRUE(item->bgPict()->isVisible());
}

}  // namespace
}  // namespace unittest
