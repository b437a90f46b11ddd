/*
 * Checks LoadAnim, which loads a sheet and its frame sequences once in setup and then builds nodes
 * that loop one of them. The tests generate the sheet and the animation plist, step the
 * hand-driven clock and compare the displayed frame with the one expected at that time. They also
 * follow what dispose removes, alone and when QZTextureAtlasMgr still counts another user of the
 * sheet. createHalfScale is tested apart, as it works from two single pictures and needs no setup.
 */
#include "UibitsFixture.h"

#include <fstream>

#include "UI/LoadAnim.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"

using N_UI::LoadAnim;

namespace {

class LoadAnimTest : public UibitsFixture {
protected:
    void TearDown() override {
        // LoadAnim keeps its instance in a static, so it is disposed after each test, whether or
        // not the test did so, and before the base class resets the framework.
        LoadAnim::dispose();
        UibitsFixture::TearDown();
    }
    // The sheet and its sequences: connecting and loading of two frames, zeus of three, 0.1 s each.
    void writeAssets() {
        sheet("loading_01.plist", "loading_01.png",
              {"connecting_01", "connecting_02", "loading_01", "loading_02", "zeus_01", "zeus_02", "zeus_03"});
        std::ofstream out(dir() + "loading_01_animations.plist");
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>animations</key><dict>";
        // Each number must match the frames named in the sheet above: zeus with 3 gives zeus_01,
        // zeus_02 and zeus_03.
        const std::vector<std::pair<std::string, int>> kinds = {{"connecting", 2}, {"loading", 2}, {"zeus", 3}};
        for (const auto& k : kinds) {
            out << "<key>" << k.first << "</key><dict><key>delay</key><real>0.1</real><key>frames</key><array>";
            for (int i = 1; i <= k.second; ++i) out << "<string>" << k.first << "_0" << i << "</string>";
            out << "</array></dict>";
        }
        out << "</dict></dict></plist>\n";
    }
    // False also when the node is null or no sprite, or when the frame is not cached, so a missing
    // picture cannot pass as a match.
    static bool shows(engine::Node* sprite, const char* frame) {
        auto* s = dynamic_cast<engine::Sprite*>(sprite);
        engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        return s && f && s->isFrameDisplayed(f);
    }
    // Null unless there is exactly one child, so shows(onlyChild(n), ...) checks the child count
    // as well.
    static engine::Node* onlyChild(engine::Node* n) {
        return n->getChildrenCount() == 1 ? static_cast<engine::Node*>(n->getChildren()->objectAtIndex(0)) : nullptr;
    }
};

}  // namespace

TEST_F(LoadAnimTest, EachKindIsABatchOnTheKeptTextureStartingAtItsFirstFrame) {
    writeAssets();
    LoadAnim::setup();
    ASSERT_NE(nullptr, LoadAnim::sThis);
    ASSERT_NE(nullptr, LoadAnim::sThis->getTexture());
    // In the order of LoadAnim::EAnim, because the loop index is cast to that type.
    const char* first[] = {"connecting_01", "loading_01", "zeus_01"};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_NE(nullptr, LoadAnim::sThis->getAction(static_cast<LoadAnim::EAnim>(kind)));
        auto* batch = dynamic_cast<engine::SpriteBatchNode*>(LoadAnim::create(static_cast<LoadAnim::EAnim>(kind)));
        ASSERT_NE(nullptr, batch);
        EXPECT_EQ(LoadAnim::sThis->getTexture(), batch->getTexture());
        EXPECT_TRUE(shows(onlyChild(batch), first[kind]));
    }
}

TEST_F(LoadAnimTest, TheZeusLoopRunsOnEveryShownNodeOnItsOwn) {
    writeAssets();
    LoadAnim::setup();
    engine::Scene* scene = runScene();
    engine::Node* a = LoadAnim::create(LoadAnim::kZeus);
    engine::Node* b = LoadAnim::create(LoadAnim::kZeus);
    // b has no parent while the first steps run, so the test keeps it alive until the scene holds
    // it.
    b->retain();
    scene->addChild(a);
    // At 0.1 s a frame, 0.15 s falls in the middle of the second one, away from a change.
    loop().stepSeconds(0.15f);
    EXPECT_TRUE(shows(onlyChild(a), "zeus_02"));
    scene->addChild(b);
    b->release();
    // a has now run 0.25 s and shows its third frame. b has run only 0.1 s and shows its second,
    // so the two nodes do not share progress.
    loop().stepSeconds(0.1f);
    EXPECT_TRUE(shows(onlyChild(a), "zeus_03"));
    EXPECT_TRUE(shows(onlyChild(b), "zeus_02"));
    // Past the end of a pass it starts again.
    loop().stepSeconds(0.1f);
    // 0.35 s is 0.05 s into the second pass of 0.3 s.
    EXPECT_TRUE(shows(onlyChild(a), "zeus_01"));
}

TEST_F(LoadAnimTest, DisposeTakesOutWhatSetupLoaded) {
    LoadAnim::dispose();  // without setup: nothing
    writeAssets();
    LoadAnim::setup();
    // The animation, the frames and the texture sit in three separate caches, and dispose has to
    // clear each of them.
    EXPECT_NE(nullptr, engine::AnimationCache::getInstance()->animationByName("zeus"));
    LoadAnim::dispose();
    EXPECT_EQ(nullptr, LoadAnim::sThis);
    EXPECT_EQ(nullptr, engine::AnimationCache::getInstance()->animationByName("zeus"));
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("zeus_01"));
    EXPECT_EQ(nullptr, engine::TextureCache::getInstance()->textureForKey("loading_01.png"));
}

TEST_F(LoadAnimTest, ASheetAnotherScreenStillCountsStaysAfterDispose) {
    writeAssets();
    QZTextureAtlasMgr::setup();
    LoadAnim::setup();
    // setup counts the sheet through the manager when there is one. The count then goes 2 with the
    // other screen, 1 after dispose and 0 at the final remove, and only that last step drops the
    // frames.
    EXPECT_EQ(1, QZTextureAtlasMgr::get()->getCount("loading_01.plist"));
    QZTextureAtlasMgr::get()->addNoLoad("loading_01.plist");  // a screen whose layout uses it
    LoadAnim::dispose();
    EXPECT_EQ(1, QZTextureAtlasMgr::get()->getCount("loading_01.plist"));
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("zeus_01"));
    EXPECT_NE(nullptr, engine::TextureCache::getInstance()->textureForKey("loading_01.png"));
    QZTextureAtlasMgr::get()->remove("loading_01.plist");
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("zeus_01"));
}

TEST_F(LoadAnimTest, WithoutTheSheetTheNodesAreEmpty) {
    // Before setup, and after a setup that found no files: empty nodes, nothing crashes.
    engine::Scene* scene = runScene();
    engine::Node* before = LoadAnim::create(LoadAnim::kZeus);
    ASSERT_NE(nullptr, before);
    EXPECT_EQ(0u, before->getChildrenCount());
    // No assets were written: setup still creates the instance, but it has no action to hand out.
    LoadAnim::setup();
    engine::Node* n = LoadAnim::create(LoadAnim::kZeus);
    ASSERT_NE(nullptr, n);
    EXPECT_EQ(0u, n->getChildrenCount());
    EXPECT_EQ(nullptr, LoadAnim::sThis->getAction(LoadAnim::kZeus));
    scene->addChild(n);
    loop().stepFrames(3);
    LoadAnim::dispose();
    // The half-scale node needs its own two pictures; without them it is empty too.
    EXPECT_EQ(0u, LoadAnim::createHalfScale()->getChildrenCount());
}

TEST_F(LoadAnimTest, HalfScaleAlternatesTwoPicturesWithoutSetup) {
    picture("loading_zeus_01.png", 32, 32);
    picture("loading_zeus_02.png", 32, 32);
    engine::Scene* scene = runScene();
    engine::Node* node = LoadAnim::createHalfScale();
    auto* sprite = dynamic_cast<engine::Sprite*>(onlyChild(node));
    ASSERT_NE(nullptr, sprite);
    EXPECT_FLOAT_EQ(0.5f, sprite->getScale());
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // picture() only wrote the files, so finding both textures here shows that createHalfScale
    // loaded them.
    engine::Texture2D* one = textures->textureForKey("loading_zeus_01.png");
    engine::Texture2D* two = textures->textureForKey("loading_zeus_02.png");
    ASSERT_TRUE(one && two);

    scene->addChild(node);
    // Frames of 1/60 s: each picture shows for 0.12 s, then the loop begins again.
    std::vector<engine::Texture2D*> seen;
    for (int i = 0; i < 4; ++i) {
        // The samples fall at 0.06, 0.12, 0.18 and 0.24 s. The picture changes at 0.12 s and again
        // at 0.24 s, which gives one, two, two, one.
        loop().stepSeconds(0.06f);
        seen.push_back(sprite->getTexture());
    }
    EXPECT_EQ((std::vector<engine::Texture2D*>{one, two, two, one}), seen);
}
