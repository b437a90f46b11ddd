/*
 * Checks how RenderState counts draws, by adding nodes to a running scene, stepping a frame and
 * comparing the numbers. Sprites and batches share one small texture that the fixture writes to a
 * temporary folder and loads. Since the counters begin again with each frame, a test reads them
 * right after the frame it means.
 */
#include "SceneFixture.h"
#include "support/TestSupport.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/RenderState.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace {

// Draws its children with the scissor test on, as a clipping widget does.
class ScissorNode : public Node {
public:
    static ScissorNode* create(const Rect& r) {
        auto* n = new ScissorNode();
        n->m_rect = r;
        n->autorelease();
        return n;
    }
    // The scissor test goes on before the children are drawn and off after them, so that siblings
    // visited later aren't counted as clipped. A hidden node leaves early and never touches the
    // state.
    void visit() override {
        if (!m_visible) return;
        RenderState::getInstance()->enableScissor(m_rect);
        Node::visit();
        RenderState::getInstance()->disableScissor();
    }

private:
    Rect m_rect;
};

class RenderStateTest : public SceneFixture {
protected:
    // The image has to be on disk before the cache is asked for it. A failed assertion here makes
    // gtest skip the test body.
    void SetUp() override {
        SceneFixture::SetUp();
        writeTestPng(dir.path() + "tex.png", 16, 16);
        texture = TextureCache::getInstance()->addImage(dir.path() + "tex.png");
        ASSERT_NE(nullptr, texture);
        scene = runScene();
    }
    Sprite* sprite() { return Sprite::createWithTexture(texture); }
    // With 0 it gives a batch that holds nothing, for the case that must not draw.
    SpriteBatchNode* batchOf(int sprites) {
        SpriteBatchNode* b = SpriteBatchNode::createWithTexture(texture);
        for (int i = 0; i < sprites; ++i) b->addChild(sprite());
        return b;
    }
    unsigned int drawsOfOneFrame() {
        frames(1);
        return state()->getDrawsThisFrame();
    }
    static RenderState* state() { return RenderState::getInstance(); }

    testsupport::TempDir dir;
    Texture2D* texture = nullptr;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(RenderStateTest, ABatchIsOneDrawWhateverItHolds) {
    scene->addChild(sprite());
    scene->addChild(sprite());
    SpriteBatchNode* batch = batchOf(5);
    // A sprite below a batched sprite is drawn by the batch too.
    static_cast<Sprite*>(batch->getChildren()->objectAtIndex(0))->addChild(sprite());
    scene->addChild(batch);
    scene->addChild(batchOf(0));  // empty: no draw
    Sprite* hidden = sprite();
    hidden->setVisible(false);
    scene->addChild(hidden);
    // Two sprites and one batch. The empty batch and the hidden sprite add nothing.
    EXPECT_EQ(3u, drawsOfOneFrame());

    // Each frame counts afresh; the previous frame stays readable.
    scene->addChild(batchOf(2));
    EXPECT_EQ(4u, drawsOfOneFrame());
    EXPECT_EQ(3u, state()->getDrawsLastFrame());
    // 3 from the first frame and 4 from the second.
    EXPECT_EQ(7u, state()->getTotalDraws());
}

TEST_F(RenderStateTest, OtherDrawingNodesCountOnceAndOnlyWithSomethingToDraw) {
    DrawNode* empty = DrawNode::create();
    DrawNode* dot = DrawNode::create();
    dot->drawDot(Point(1, 1), 2, Color4F(1, 1, 1, 1));
    scene->addChild(empty);
    scene->addChild(dot);
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 127), 10, 10));
    scene->addChild(Scale9Sprite::create(dir.path() + "tex.png"));
    scene->addChild(Scale9Sprite::create());
    // The dot, the colour layer and the sprite with an image. The nodes without content cost no
    // draw.
    EXPECT_EQ(3u, drawsOfOneFrame());
}

TEST_F(RenderStateTest, DrawsUnderTheScissorTestAreCountedApart) {
    ScissorNode* clip = ScissorNode::create(Rect(10, 20, 100, 50));
    clip->addChild(sprite());
    clip->addChild(batchOf(3));
    scene->addChild(clip);
    scene->addChild(sprite());
    // The clipped sprite, the clipped batch and the free sprite; the first two are the scissored
    // ones.
    EXPECT_EQ(3u, drawsOfOneFrame());
    EXPECT_EQ(2u, state()->getScissoredDrawsThisFrame());
    EXPECT_FALSE(state()->isScissorEnabled());
    // The rect stays readable after the test is switched off.
    EXPECT_EQ(Rect(10, 20, 100, 50), state()->getScissorRect());

    clip->setVisible(false);
    EXPECT_EQ(1u, drawsOfOneFrame());
    EXPECT_EQ(0u, state()->getScissoredDrawsThisFrame());

    // Left on deliberately, so that only the reset can switch it off.
    state()->enableScissor(Rect(1, 2, 3, 4));
    director()->reset();
    EXPECT_FALSE(state()->isScissorEnabled());
    EXPECT_EQ(0u, state()->getTotalDraws());
}
