// The player batch: players driven in z-order, part sprites gathered into draw groups by
// texture and batchability, groups and sprites reused, players on their own again after removal.
#include <gtest/gtest.h>

#include "AnimationTestFiles.h"
#include "engine/base/Array.h"
#include "engine/draw/RenderState.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/scene/Scene.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerBatch.h"
#include "lib/SSPlayerDelegate.h"
#include "lib/SSUserData.h"

using namespace animtest;

namespace {

class Order : public SSPlayerDelegate {
public:
    void onUserData(SSPlayer* player, const SSUserData&, int, const char*) override { players.push_back(player); }
    std::vector<SSPlayer*> players;
};

struct Group {
    engine::Node* plain;
    engine::SpriteBatchNode* batch;
};

std::vector<Group> visibleGroups(SSPlayerBatch* b) {
    std::vector<Group> out;
    for (engine::Object* o : b->getRenderHolder()->getChildren()->objects()) {
        engine::Node* g = static_cast<engine::Node*>(o);
        if (!g->isVisible()) continue;
        out.push_back({g->getChildByTag(SSPlayerBatch::kPlainNodeTag),
                       static_cast<engine::SpriteBatchNode*>(g->getChildByTag(SSPlayerBatch::kBatchNodeTag))});
    }
    return out;
}

// Part sprites under a group node, through the holders that carry each player's transform.
unsigned int partsUnder(engine::Node* node) {
    unsigned int n = 0;
    for (engine::Object* h : node->getChildren()->objects()) n += static_cast<engine::Node*>(h)->getChildrenCount();
    return n;
}

}  // namespace

class SSPlayerBatchTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        png("a.png");
        png("b.png");
    }
    SSPlayer* player(const ssba::Animation& a) {
        files.push_back(data(a));
        return SSPlayer::create(files.back().get(), SSImageList::create(files.back().get(), ""), 0);
    }
    SSPlayerBatch* batch() {
        SSPlayerBatch* b = SSPlayerBatch::create();
        scene = engine::Scene::create();
        scene->addChild(b);
        return b;
    }
    std::vector<std::unique_ptr<SSData>> files;
    engine::Scene* scene = nullptr;
};

TEST_F(SSPlayerBatchTest, PlayersOfOneTextureShareOneDrawGroup) {
    SSPlayerBatch* b = batch();
    SSPlayer* p1 = player(animation({"a.png"}, 2, {entry(1), entry(1, 4), entry(1, 8)}));
    SSPlayer* p2 = player(animation({"a.png"}, 2, {entry(1), entry(1, 4)}));
    p1->setPosition(100, 50);
    p2->setFlipX(true);
    b->addChild(p1);
    b->addChild(p2);
    EXPECT_EQ(p1->getBatch(), b);
    EXPECT_FALSE(b->getPlayerHolder()->isVisible());
    b->update(1.f / 30);

    const std::vector<Group> groups = visibleGroups(b);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].batch->getChildrenCount(), 2u);  // one holder per player
    EXPECT_EQ(partsUnder(groups[0].batch), 5u);
    EXPECT_EQ(groups[0].plain->getChildrenCount(), 0u);
    EXPECT_EQ(groups[0].batch->getTexture(), p1->getImageList()->getTexture(0));
    // The holders carry each player's transform, the flip sign included.
    engine::Node* h1 = static_cast<engine::Node*>(groups[0].batch->getChildren()->objectAtIndex(0));
    engine::Node* h2 = static_cast<engine::Node*>(groups[0].batch->getChildren()->objectAtIndex(1));
    EXPECT_EQ(h1->getPosition(), engine::Point(100, 50));
    EXPECT_EQ(h2->getScaleX(), -1.f);
    EXPECT_EQ(p1->getFrameNo(), 1);
    EXPECT_EQ(p1->getChildren(), p1->getPartSprites());

    // Drawn, the five parts of both players are one draw.
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(1.f / 30);
    director->mainLoop(1.f / 30);
    EXPECT_EQ(engine::RenderState::getInstance()->getDrawsThisFrame(), 1u);

    // Steady: nothing new is made frame after frame.
    const unsigned int groupNodes = b->getRenderHolder()->getChildrenCount();
    const unsigned int holders = p1->getHolderSprites()->count(), parts = p1->getPartSprites()->count();
    for (int i = 0; i < 20; ++i) b->update(1.f / 30);
    EXPECT_EQ(b->getRenderHolder()->getChildrenCount(), groupNodes);
    EXPECT_EQ(p1->getHolderSprites()->count(), holders);
    EXPECT_EQ(p1->getPartSprites()->count(), parts);
    EXPECT_EQ(visibleGroups(b).size(), 1u);
}

TEST_F(SSPlayerBatchTest, CornerOffsetsSplitABatchIntoThreeGroups) {
    SSPlayerBatch* b = batch();
    b->setDefaultSpriteBatchCapacity(5);
    ssba::Entry bent = entry(1, 2, 0, 16, 16, ssba::kCornerTL);
    bent.corners[0] = {1, 1};
    b->addChild(player(animation({"a.png"}, 1, {entry(1), bent, entry(1, 4)})));
    b->update(0);
    const std::vector<Group> groups = visibleGroups(b);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(partsUnder(groups[0].batch), 1u);
    EXPECT_EQ(partsUnder(groups[0].plain), 0u);
    EXPECT_EQ(partsUnder(groups[1].plain), 1u);
    EXPECT_EQ(partsUnder(groups[1].batch), 0u);
    EXPECT_EQ(partsUnder(groups[2].batch), 1u);
    EXPECT_EQ(groups[2].batch->getCapacity(), 5u);
}

TEST_F(SSPlayerBatchTest, AdditivePartsAndShaderFilesStayOutOfBatchNodes) {
    SSPlayerBatch* b = batch();
    ssba::Animation additive = animation({"a.png"}, 1, {entry(1), entry(1)});
    additive.parts[1].alphaBlend = 2;
    b->addChild(player(additive));
    b->addChild(player(animation({"a.png", "b.png"}, 1, {entry(1), entry(2)}, 30, 0x2)));
    b->update(0);
    const std::vector<Group> groups = visibleGroups(b);
    ASSERT_EQ(groups.size(), 1u);  // one run of plain parts, whatever their textures
    EXPECT_EQ(partsUnder(groups[0].plain), 4u);
    EXPECT_EQ(groups[0].batch->getChildrenCount(), 0u);
}

TEST_F(SSPlayerBatchTest, LowerZOrderIsUpdatedAndDrawnFirst) {
    SSPlayerBatch* b = batch();
    ssba::Animation a = animation({"a.png"}, 2, {entry(1)});
    ssba::UserDatum d;
    d.part = 1;
    a.frames[1].userData = {d};
    SSPlayer* front = player(a);
    SSPlayer* back = player(a);
    Order order;
    front->setDelegate(&order);
    back->setDelegate(&order);
    b->addChild(front, 5);
    b->addChild(back, 1);
    b->update(1.f / 30);
    EXPECT_EQ(order.players, (std::vector<SSPlayer*>{back, front}));
    const std::vector<Group> groups = visibleGroups(b);
    ASSERT_EQ(groups.size(), 1u);
    engine::Node* firstHolder = static_cast<engine::Node*>(groups[0].batch->getChildren()->objectAtIndex(0));
    EXPECT_EQ(firstHolder, back->getHolderSprites()->objectAtIndex(0));
    front->setDelegate(nullptr);
    back->setDelegate(nullptr);
}

TEST_F(SSPlayerBatchTest, RemovedPlayerDrivesItselfAgain) {
    SSPlayerBatch* b = batch();
    SSPlayer* p = player(animation({"a.png"}, 10, {entry(1)}));
    b->addChild(p);
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->runFrames(4, 1.f / 30);  // the first frame brings the scene on
    EXPECT_EQ(p->getFrameNo(), 3);
    ASSERT_EQ(visibleGroups(b).size(), 1u);

    p->retain();
    b->removeChild(p);
    EXPECT_EQ(p->getBatch(), nullptr);
    EXPECT_EQ(partsUnder(visibleGroups(b)[0].batch), 0u);  // no longer drawn by the batch
    scene->addChild(p);
    p->release();
    director->runFrames(2, 1.f / 30);
    EXPECT_EQ(p->getFrameNo(), 5);
    EXPECT_EQ(p->getChildren(), p->engine::Node::getChildren());
    EXPECT_TRUE(visibleGroups(b).empty());
}

TEST_F(SSPlayerBatchTest, RefusesOtherNodesAndLetsGoOfPlayersWhenDestroyed) {
    SSPlayerBatch* b = SSPlayerBatch::create();
    b->retain();
    b->addChild(engine::Node::create());
    EXPECT_EQ(b->getPlayerHolder()->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("only animation players"));

    SSPlayer* p = player(animation({"a.png"}, 2, {entry(1)}));
    p->retain();
    b->addChild(p, 0, 7);
    EXPECT_EQ(b->getPlayerHolder()->getChildByTag(7), p);
    b->release();
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(p->getBatch(), nullptr);
    p->updateFrame(1.f / 30);  // plays on its own children
    EXPECT_EQ(p->getFrameNo(), 1);
    EXPECT_GT(p->getChildrenCount(), 0u);
    p->release();
}
