// One-shot effect nodes read from layouts: they leave the stage when their first timeline ends;
// the status effect's picture and name.
#include <string>

#include "UI/EffectItem.h"
#include "UI/Explosion.h"
#include "UI/WidgetLoaders.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "widgets_fixture.h"

using namespace engine;

namespace {

// Every root from read() carries a reference owned by the test, which is why those tests finish
// with node->release() and expect a count of 1 just before it.
class EffectsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        testsupport::writeBlankPng(dir.path() + "fx_spark.png", 8, 8);
        testsupport::writeBlankPng(dir.path() + "03_icn_status_01.png", 8, 8);
        testsupport::writeBlankPng(dir.path() + "03_icn_status_02.png", 16, 16);
    }
    // The layout's root, kept alive by the test (and on the stage when `onStage`).
    Node* read(const char* file, bool onStage = true) {
        LayoutNodeLoaderLibrary* library = LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        // Added on top of the default loaders so that the layouts' own classes, such as Explosion
        // and EffectItem, are built instead of plain nodes.
        N_UI::registerWidgetLoaders(library);
        auto* reader = new LayoutReader(library);
        Node* root = reader->readNodeGraphFromFile(file);
        // The root outlives its reader through the autorelease pool; the retain() below has to
        // come before that pool is drained.
        reader->release();
        if (!root) return nullptr;
        root->retain();
        if (onStage) scene->addChild(root);
        return root;
    }
    // The reader leaves the animation manager in the root's user object; a node without one gives
    // null.
    static LayoutAnimationManager* managerOf(Node* n) { return dynamic_cast<LayoutAnimationManager*>(n->getUserObject()); }
    static Texture2D* texture(const char* file) { return TextureCache::getInstance()->addImage(file); }
};

TEST_F(EffectsTest, ExplosionLeavesWhenItsFirstTimelineEndsThoughAnotherIsChained) {
    Node* node = read("fx_explosion.ccbi");
    ASSERT_NE(nullptr, dynamic_cast<Explosion*>(node));
    // The node is its own manager's delegate, which is how it hears that a timeline has ended. The
    // delegate is another base of the same object, hence the cast before comparing.
    EXPECT_EQ(node, dynamic_cast<Explosion*>(managerOf(node)->getDelegate()));
    // Still on stage after 20 frames and gone after 40, so the first timeline ends somewhere
    // between the two checks.
    frames(20);
    EXPECT_EQ(scene, node->getParent());
    frames(20);
    EXPECT_EQ(nullptr, node->getParent());
    EXPECT_EQ("Burst", managerOf(node)->getLastCompletedSequenceName());
    // Off the stage the chained timeline goes no further, and nothing holds the node but us.
    frames(40);
    EXPECT_EQ("Burst", managerOf(node)->getLastCompletedSequenceName());
    // Drops references that are merely waiting in the pool, so the count shows lasting owners
    // only: the one from read().
    AutoreleasePool::current()->drain();
    EXPECT_EQ(1u, node->retainCount());
    node->release();
}

TEST_F(EffectsTest, ExplosionWithoutALayoutEntersAndStays) {
    // Built without the reader, so there is no timeline whose end could take it off the stage.
    Explosion* bare = Explosion::create();
    scene->addChild(bare);
    frames(5);
    EXPECT_EQ(scene, bare->getParent());
}

TEST_F(EffectsTest, EffectItemTakesItsPictureAndNameAndLeavesAtTheEndWithScaleTwo) {
    // Set to a known 1 first, so that the 2 found after the item has left must come from its
    // ending; the check half way shows that entering does not change it.
    director()->setContentScaleFactor(1);
    Node* node = read("fx_effect_item.ccbi");
    auto* item = dynamic_cast<N_UI::EffectItem*>(node);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ("poison", item->getName());
    ASSERT_NE(nullptr, item->getPict());
    // Entering asks for number 2, which changes nothing.
    EXPECT_EQ(texture("03_icn_status_01.png"), item->getPict()->getTexture());
    EXPECT_EQ(item, dynamic_cast<N_UI::EffectItem*>(managerOf(node)->getDelegate()));
    frames(20);
    EXPECT_EQ(scene, item->getParent());
    EXPECT_FLOAT_EQ(1, director()->getContentScaleFactor());
    frames(20);
    EXPECT_EQ(nullptr, item->getParent());
    EXPECT_FLOAT_EQ(2, director()->getContentScaleFactor());
    // On its way out the item also unhooks itself from the manager, unlike the explosion test,
    // which does not look at this.
    EXPECT_EQ(nullptr, managerOf(node)->getDelegate());
    AutoreleasePool::current()->drain();
    EXPECT_EQ(1u, node->retainCount());
    node->release();
}

TEST_F(EffectsTest, EffectItemShowsTheSecondStatusPictureOnlyForNumberOne) {
    Node* node = read("fx_effect_item.ccbi");
    auto* item = dynamic_cast<N_UI::EffectItem*>(node);
    ASSERT_NE(nullptr, item);
    Texture2D* first = texture("03_icn_status_01.png");
    // Neighbours on both sides of 1 and a negative number: the choice is an exact match, not a
    // range or a true/false test.
    for (int n : {0, 2, -1, 3}) {
        item->setPict(n);
        EXPECT_EQ(first, item->getPict()->getTexture()) << n;
    }
    item->setPict(1);
    EXPECT_EQ(texture("03_icn_status_02.png"), item->getPict()->getTexture());
    node->release();
}

TEST_F(EffectsTest, EffectItemWhosePictureIsNoSpriteLogsAndLeavesItEmpty) {
    Node* node = read("fx_effect_item_bad.ccbi");
    auto* item = dynamic_cast<N_UI::EffectItem*>(node);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(nullptr, item->getPict());
    EXPECT_TRUE(logged("jni/../../Classes/UI/UI_EffectItem function:onAssignCCBMemberVariable line:32"));
    item->setPict(1);  // nothing to change, no crash
    EXPECT_TRUE(item->getName().empty());
    // The missing picture does not stop the timeline, and its end still removes the item.
    frames(40);
    EXPECT_EQ(nullptr, item->getParent());
    node->release();
}

}  // namespace
