/*
 * Checks how QZTextureAtlasMgr counts the users of a sprite sheet and drops its frames at the last
 * release, and how BatchNode takes its texture from a layout property. The atlas tests write a
 * small sheet, then move its count through add, addNoLoad and remove while watching
 * SpriteFrameCache. The batch tests read a layout through BatchNodeLoader, with and without the
 * picture already in TextureCache, and also call the property handlers directly.
 */
#include "UibitsFixture.h"

#include "UI/BatchNode.h"
#include "UI/BatchNodeLoader.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"

namespace {

engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }

class AtlasTest : public UibitsFixture {
protected:
    // The sheet is only written to disk here; no frames are in the cache until a test adds the
    // sheet or reads a layout that uses it.
    void SetUp() override {
        UibitsFixture::SetUp();
        sheet("uibits_sheet.plist", "uibits_sheet.png", {"a.png", "b.png"});
        QZTextureAtlasMgr::setup();
    }
    QZTextureAtlasMgr* mgr() { return QZTextureAtlasMgr::get(); }

    // What a screen does: read its layout, then count the sheets the read loaded.
    engine::Node* buildScreen(std::vector<std::string>& counted) {
        auto* reader = new engine::LayoutReader(engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
        engine::Node* root = reader->readNodeGraphFromFile("uibits_sheet_screen");
        // The reader has loaded these sheets itself, so they are counted with addNoLoad. The names
        // are also copied to the caller, which must remove each of them once when the screen goes.
        // The list is used up before the reader is released.
        for (const std::string& s : reader->getLoadedSpriteSheet()) {
            mgr()->addNoLoad(s);
            counted.push_back(s);
        }
        reader->release();
        return root;
    }
};

}  // namespace

TEST_F(AtlasTest, SetupOnceGetAndDispose) {
    QZTextureAtlasMgr::dispose();
    EXPECT_EQ(nullptr, QZTextureAtlasMgr::get());
    QZTextureAtlasMgr::setup();
    QZTextureAtlasMgr* first = QZTextureAtlasMgr::get();
    ASSERT_NE(nullptr, first);
    first->add("uibits_sheet.plist");
    // A second setup keeps the existing manager and its count of 1; a fresh one would report 0.
    QZTextureAtlasMgr::setup();
    EXPECT_EQ(first, QZTextureAtlasMgr::get());
    EXPECT_EQ(1, QZTextureAtlasMgr::get()->getCount("uibits_sheet.plist"));

    // Disposing forgets the counts but leaves the frames alone.
    QZTextureAtlasMgr::dispose();
    EXPECT_EQ(nullptr, QZTextureAtlasMgr::get());
    EXPECT_TRUE(frames()->hasSpriteFrame("a.png"));
}

TEST_F(AtlasTest, LastReleaseRemovesTheFrames) {
    // The count goes 1, 2, 1, 0 through this test, and the frames leave the cache only on the step
    // to 0.
    mgr()->add("uibits_sheet.plist");
    mgr()->add("uibits_sheet.plist");
    EXPECT_EQ(2, mgr()->getCount("uibits_sheet.plist"));
    EXPECT_TRUE(frames()->hasSpriteFrame("a.png"));

    mgr()->remove("uibits_sheet.plist");
    EXPECT_TRUE(frames()->hasSpriteFrame("b.png"));
    EXPECT_EQ(1, mgr()->getCount("uibits_sheet.plist"));

    mgr()->remove("uibits_sheet.plist");
    EXPECT_FALSE(frames()->hasSpriteFrame("a.png"));
    EXPECT_FALSE(frames()->isSheetLoaded("uibits_sheet.plist"));
    EXPECT_TRUE(mgr()->getCounts().empty());

    // Released once too often, or never added: nothing happens.
    mgr()->remove("uibits_sheet.plist");
    // The count does not drop below zero: a name without an entry is ignored and leaves none
    // behind.
    mgr()->remove("never.plist");
    EXPECT_TRUE(mgr()->getCounts().empty());
}

TEST_F(AtlasTest, AddNoLoadOnlyCountsAndItsReleaseStillRemoves) {
    // Counted without loading: nothing is read, and a later add only counts.
    mgr()->addNoLoad("uibits_sheet.plist");
    EXPECT_FALSE(frames()->isSheetLoaded("uibits_sheet.plist"));
    // Loading belongs to the step from 0 to 1. The count is already 1, so this add raises it to 2
    // and the sheet stays unread.
    mgr()->add("uibits_sheet.plist");
    EXPECT_EQ(2, mgr()->getCount("uibits_sheet.plist"));
    EXPECT_FALSE(frames()->isSheetLoaded("uibits_sheet.plist"));
    mgr()->remove("uibits_sheet.plist");
    mgr()->remove("uibits_sheet.plist");

    // A sheet a layout loaded, counted with addNoLoad, leaves the cache at its release.
    frames()->addSpriteFramesWithFile("uibits_sheet.plist");
    mgr()->addNoLoad("uibits_sheet.plist");
    mgr()->remove("uibits_sheet.plist");
    EXPECT_FALSE(frames()->hasSpriteFrame("a.png"));
}

TEST_F(AtlasTest, TwoScreensShareASheetUntilTheLastGoes) {
    std::vector<std::string> sheetsA, sheetsB;
    engine::Node* a = buildScreen(sheetsA);
    // Neither root is added to a scene, so the test holds its own reference to each and releases
    // it when that screen goes.
    a->retain();
    engine::Node* b = buildScreen(sheetsB);
    b->retain();
    ASSERT_EQ(std::vector<std::string>{"uibits_sheet.plist"}, sheetsA);
    // The second read reports the sheet although it was already cached. Without that, the second
    // screen would not be counted and the first one's release would take its frames away.
    ASSERT_EQ(sheetsA, sheetsB);
    EXPECT_EQ(2, mgr()->getCount("uibits_sheet.plist"));

    // The first screen goes: the second one's frames stay.
    for (const auto& s : sheetsA) mgr()->remove(s);
    a->release();
    EXPECT_EQ(1, mgr()->getCount("uibits_sheet.plist"));
    EXPECT_TRUE(frames()->hasSpriteFrame("a.png"));
    EXPECT_NE(nullptr, engine::Sprite::createWithSpriteFrameName("a.png"));

    // A third screen in between still finds the sheet and counts it.
    std::vector<std::string> sheetsC;
    buildScreen(sheetsC);
    EXPECT_EQ(sheetsA, sheetsC);
    EXPECT_EQ(2, mgr()->getCount("uibits_sheet.plist"));
    for (const auto& s : sheetsC) mgr()->remove(s);

    for (const auto& s : sheetsB) mgr()->remove(s);
    b->release();
    EXPECT_EQ(0, mgr()->getCount("uibits_sheet.plist"));
    EXPECT_FALSE(frames()->hasSpriteFrame("a.png"));
}

TEST_F(AtlasTest, AMissingSheetIsCountedAndReleasedCleanly) {
    // The count follows the calls, not the success of the load, so a failed add still needs its
    // matching remove.
    mgr()->add("missing.plist");
    EXPECT_EQ(1, mgr()->getCount("missing.plist"));
    EXPECT_FALSE(frames()->isSheetLoaded("missing.plist"));
    mgr()->remove("missing.plist");
    EXPECT_EQ(0, mgr()->getCount("missing.plist"));
}

namespace {

class BatchNodeTest : public UibitsFixture {
protected:
    // The layout names the custom class "BatchNode", which has to be registered with its loader
    // before the file is read.
    engine::Node* read() { return readLayout("uibits_batch", "BatchNode", N_UI::BatchNodeLoader::loader()); }
};

}  // namespace

TEST_F(BatchNodeTest, AtlasPropertyTakesTheCachedTextureWithCapacity29) {
    picture("uibits_atlas.png", 16, 16);
    // The picture must be in TextureCache before the layout is read, because the batch looks its
    // texture up there and does not load it.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("uibits_atlas.png");
    ASSERT_NE(nullptr, texture);
    engine::Node* root = read();
    ASSERT_NE(nullptr, root);
    auto* batch = dynamic_cast<N_UI::BatchNode*>(root->getChildByTag(5));
    ASSERT_NE(nullptr, batch);
    EXPECT_EQ(texture, batch->getTexture());
    EXPECT_EQ(29u, batch->getCapacity());

    // 29 sprites fill the batch exactly and leave its capacity alone; the 30th makes it grow.
    for (int i = 0; i < 29; ++i) batch->addChild(engine::Sprite::createWithTexture(texture));
    EXPECT_EQ(29u, batch->getCapacity());
    batch->addChild(engine::Sprite::createWithTexture(texture));
    EXPECT_EQ(30u, batch->getTotalQuads());
    EXPECT_GT(batch->getCapacity(), 29u);
}

TEST_F(BatchNodeTest, WithoutTheTextureTheBatchStaysEmpty) {
    // The screen did not load the picture first: the node is built, refuses sprites, nothing crashes.
    picture("uibits_atlas.png", 16, 16);
    engine::Node* root = read();
    ASSERT_NE(nullptr, root);
    auto* batch = dynamic_cast<N_UI::BatchNode*>(root->getChildByTag(5));
    ASSERT_NE(nullptr, batch);
    EXPECT_EQ(nullptr, batch->getTexture());
    EXPECT_TRUE(logged("uibits_atlas.png"));
    // The sprite may load the picture on its own, but that comes too late: the batch still has no
    // texture and takes no child.
    batch->addChild(engine::Sprite::create("uibits_atlas.png"));
    EXPECT_EQ(0u, batch->getChildrenCount());
}

TEST_F(BatchNodeTest, OnlyItsOwnAtlasPropertyIsHandled) {
    N_UI::BatchNode* batch = N_UI::BatchNode::create();
    engine::Node* other = engine::Node::create();
    // The property is built by hand, so the handler can be called without a layout file.
    engine::LayoutProperty p;
    p.type = engine::LayoutProperty::kString;
    p.value.strings[0] = "uibits_atlas.png";
    engine::LayoutCustomValue* value = engine::LayoutCustomValue::create(p);
    // The handler accepts a property only when the target is the batch itself and the name is
    // "atlas"; the first two calls each break one of these conditions.
    EXPECT_FALSE(batch->onAssignCCBCustomProperty(batch, "texture", value));
    EXPECT_FALSE(batch->onAssignCCBCustomProperty(other, "atlas", value));
    EXPECT_TRUE(batch->onAssignCCBCustomProperty(batch, "atlas", value));
    // A member variable is refused even under the name "atlas", since the batch binds none.
    EXPECT_FALSE(batch->onAssignCCBMemberVariable(batch, "atlas", other));
}
