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

// Notes which player reports user data, in the order of the reports. With user data on the same
// frame of several players, this shows the order in which the batch drives them.
class Order : public SSPlayerDelegate {
public:
    void onUserData(SSPlayer* player, const SSUserData&, int, const char*) override { players.push_back(player); }
    std::vector<SSPlayer*> players;
};

// The two nodes of one draw group: plain for parts drawn one by one, batch for parts that share a
// texture.
struct Group {
    engine::Node* plain;
    engine::SpriteBatchNode* batch;
};

// Lists the groups in child order. The batch keeps groups it does not need at the moment as hidden
// children, so these are skipped rather than counted.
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
    // Counts grandchildren, as the direct children are the holders: two holders with three and two
    // parts give 5.
    unsigned int n = 0;
    for (engine::Object* h : node->getChildren()->objects()) n += static_cast<engine::Node*>(h)->getChildrenCount();
    return n;
}

// What the batch draws, group by group: each node's holders (the player's transform) and their
// part sprites (rectangle, pose, opacity, visibility, texture). Hidden groups must be empty.
std::string drawn(SSPlayerBatch* b) {
    // Textures are printed as addresses, so two results can be equal only if both batches use the
    // same texture objects, which players with the same cached pictures do.
    std::string out;
    char buf[200];
    auto sprites = [&](engine::Node* node) {
        for (engine::Object* h : node->getChildren()->objects()) {
            engine::Sprite* holder = static_cast<engine::Sprite*>(h);
            std::snprintf(buf, sizeof buf, " holder(%g,%g %g,%g %g %d %p){", holder->getPositionX(), holder->getPositionY(),
                          holder->getScaleX(), holder->getScaleY(), holder->getRotation(), holder->getOpacity(),
                          static_cast<void*>(holder->getTexture()));
            out += buf;
            for (engine::Object* o : holder->getChildren()->objects()) {
                engine::Sprite* s = static_cast<engine::Sprite*>(o);
                const engine::Rect r = s->getTextureRect();
                std::snprintf(buf, sizeof buf, " part(%g,%g,%g,%g at %g,%g r%g o%d %s %p %d)", r.origin.x, r.origin.y,
                              r.size.width, r.size.height, s->getPositionX(), s->getPositionY(), s->getRotation(),
                              s->getOpacity(), s->isVisible() ? "shown" : "hidden", static_cast<void*>(s->getTexture()),
                              s->getBlendFunc().dst);
                out += buf;
            }
            out += " }";
        }
    };
    for (engine::Object* o : b->getRenderHolder()->getChildren()->objects()) {
        engine::Node* g = static_cast<engine::Node*>(o);
        engine::Node* plain = g->getChildByTag(SSPlayerBatch::kPlainNodeTag);
        engine::SpriteBatchNode* batch = static_cast<engine::SpriteBatchNode*>(g->getChildByTag(SSPlayerBatch::kBatchNodeTag));
        if (!g->isVisible()) {
            // A spare group has to be empty. If one kept children, this text would make the result
            // differ from that of a new batch, even though nothing extra is visible.
            if (plain->getChildrenCount() + batch->getChildrenCount() > 0) out += "\n[a hidden group with children]";
            continue;
        }
        out += "\n[plain";
        sprites(plain);
        std::snprintf(buf, sizeof buf, " | batch %p", static_cast<void*>(batch->getTexture()));
        out += buf;
        sprites(batch);
        out += "]";
    }
    return out;
}

}  // namespace

class SSPlayerBatchTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        png("a.png");
        png("b.png");
    }
    // The player refers to the data without owning it, so the fixture keeps it in files. These are
    // destroyed after TearDown has drained the pool, and growth of the vector moves only the
    // unique_ptrs, not the data.
    SSPlayer* player(const ssba::Animation& a) {
        files.push_back(data(a));
        return SSPlayer::create(files.back().get(), SSImageList::create(files.back().get(), ""), 0);
    }
    // The scene is not run here. Until a test hands it to the director, the batch moves on only
    // when the test calls update itself.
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
    // One thirtieth of a second is one frame at the builder's default of 30 frames per second, so
    // the players go from frame 0 to frame 1.
    b->update(1.f / 30);

    const std::vector<Group> groups = visibleGroups(b);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].batch->getChildrenCount(), 2u);  // one holder per player
    // Three parts from the first player and two from the second.
    EXPECT_EQ(partsUnder(groups[0].batch), 5u);
    EXPECT_EQ(groups[0].plain->getChildrenCount(), 0u);
    EXPECT_EQ(groups[0].batch->getTexture(), p1->getImageList()->getTexture(0));
    // The holders carry each player's transform, the flip sign included.
    engine::Node* h1 = static_cast<engine::Node*>(groups[0].batch->getChildren()->objectAtIndex(0));
    engine::Node* h2 = static_cast<engine::Node*>(groups[0].batch->getChildren()->objectAtIndex(1));
    EXPECT_EQ(h1->getPosition(), engine::Point(100, 50));
    EXPECT_EQ(h2->getScaleX(), -1.f);
    EXPECT_EQ(p1->getFrameNo(), 1);
    // While batched, getChildren answers with the part sprites, although these hang under the
    // batch's holders and not under the player.
    EXPECT_EQ(p1->getChildren(), p1->getPartSprites());

    // Drawn, the five parts of both players are one draw.
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(1.f / 30);
    director->mainLoop(1.f / 30);
    EXPECT_EQ(engine::RenderState::getInstance()->getDrawsThisFrame(), 1u);

    // Steady: nothing new is made frame after frame.
    const unsigned int groupNodes = b->getRenderHolder()->getChildrenCount();
    // The animation has two frames, so the twenty updates below also cover its return to the
    // start, where new sprites or groups might be made by mistake.
    const unsigned int holders = p1->getHolderSprites()->count(), parts = p1->getPartSprites()->count();
    for (int i = 0; i < 20; ++i) b->update(1.f / 30);
    EXPECT_EQ(b->getRenderHolder()->getChildrenCount(), groupNodes);
    EXPECT_EQ(p1->getHolderSprites()->count(), holders);
    EXPECT_EQ(p1->getPartSprites()->count(), parts);
    EXPECT_EQ(visibleGroups(b).size(), 1u);
}

// All three entries share a texture, but the one with a moved corner cannot go into a batch node.
// Drawing order must hold, so the entries around it cannot be joined: batch, plain, batch.
TEST_F(SSPlayerBatchTest, CornerOffsetsSplitABatchIntoThreeGroups) {
    SSPlayerBatch* b = batch();
    // Set before the first update, because the groups and their batch nodes are made there.
    b->setDefaultSpriteBatchCapacity(5);
    // A moved corner takes both the flag and the offset: the flag marks the corner as present, and
    // corners[0] holds its shift.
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
    // Part 1 is used by both entries, so this one setting keeps the whole first player out of
    // batch nodes.
    additive.parts[1].alphaBlend = 2;
    b->addChild(player(additive));
    b->addChild(player(animation({"a.png", "b.png"}, 1, {entry(1), entry(2)}, 30, 0x2)));
    b->update(0);
    const std::vector<Group> groups = visibleGroups(b);
    ASSERT_EQ(groups.size(), 1u);  // one run of plain parts, whatever their textures
    // Two parts from each player. Plain parts do not need a common texture, so a.png and b.png
    // share the group.
    EXPECT_EQ(partsUnder(groups[0].plain), 4u);
    EXPECT_EQ(groups[0].batch->getChildrenCount(), 0u);
}

// The front player is added first but has the higher z-order, so going by insertion order would
// fail here.
TEST_F(SSPlayerBatchTest, LowerZOrderIsUpdatedAndDrawnFirst) {
    SSPlayerBatch* b = batch();
    ssba::Animation a = animation({"a.png"}, 2, {entry(1)});
    ssba::UserDatum d;
    d.part = 1;
    // The datum sits on frame 1, which both players reach with the single update below, so each
    // reports once.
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
    // The delegate lives on this test's stack while the players live on until the pool drains, so
    // they must forget it first.
    front->setDelegate(nullptr);
    back->setDelegate(nullptr);
}

TEST_F(SSPlayerBatchTest, RemovedPlayerDrivesItselfAgain) {
    SSPlayerBatch* b = batch();
    SSPlayer* p = player(animation({"a.png"}, 10, {entry(1)}));
    b->addChild(p);
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    // Four frames with the first spent on the scene leave three updates, hence frame 3.
    director->runFrames(4, 1.f / 30);  // the first frame brings the scene on
    EXPECT_EQ(p->getFrameNo(), 3);
    ASSERT_EQ(visibleGroups(b).size(), 1u);

    // Removal drops the batch's hold on the player; this one keeps it alive until the scene has
    // taken it.
    p->retain();
    b->removeChild(p);
    EXPECT_EQ(p->getBatch(), nullptr);
    // The parts leave at once, without waiting for an update. The emptied group is still visible
    // at this point and is hidden only by a later update, as the last check shows.
    EXPECT_EQ(partsUnder(visibleGroups(b)[0].batch), 0u);  // no longer drawn by the batch
    scene->addChild(p);
    p->release();
    director->runFrames(2, 1.f / 30);
    // Frame 3 plus two: the player goes on from where it was, and only one driver moves it, not
    // both.
    EXPECT_EQ(p->getFrameNo(), 5);
    // The part sprites are real children of the player again.
    EXPECT_EQ(p->getChildren(), p->engine::Node::getChildren());
    EXPECT_TRUE(visibleGroups(b).empty());
}

TEST_F(SSPlayerBatchTest, RefusesOtherNodesAndLetsGoOfPlayersWhenDestroyed) {
    SSPlayerBatch* b = SSPlayerBatch::create();
    // Holding the batch here lets the release and drain below destroy it at a known moment.
    b->retain();
    b->addChild(engine::Node::create());
    EXPECT_EQ(b->getPlayerHolder()->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("only animation players"));

    SSPlayer* p = player(animation({"a.png"}, 2, {entry(1)}));
    // The player has to outlive the batch for the checks that follow its destruction.
    p->retain();
    b->addChild(p, 0, 7);
    EXPECT_EQ(b->getPlayerHolder()->getChildByTag(7), p);
    b->release();
    engine::AutoreleasePool::current()->drain();
    // A batch that goes away clears the link in its players, which would otherwise point to a
    // destroyed node.
    EXPECT_EQ(p->getBatch(), nullptr);
    p->updateFrame(1.f / 30);  // plays on its own children
    EXPECT_EQ(p->getFrameNo(), 1);
    EXPECT_GT(p->getChildrenCount(), 0u);
    p->release();
}

// Frames that change texture runs, batchability, the number of entries and visibility from one
// update to the next, with players taken out, added and flipped on the way: after every update the
// batch draws what a new batch draws for the same players at the same frames.
TEST_F(SSPlayerBatchTest, AChangingFieldIsDrawnAsANewBatchDrawsIt) {
    // Parts are 0 root, 1 with a.png, 2 with b.png and, added next, 3 "glow" with a.png again but
    // a different blend. The single empty frame made here is replaced below.
    ssba::Animation shifting = animation({"a.png", "b.png"}, 1, {});
    shifting.parts.push_back(part("glow", 0, 0));
    shifting.parts.back().alphaBlend = 2;
    ssba::Entry bent = entry(1, 2, 0, 16, 16, ssba::kCornerTL);
    bent.corners[0] = {1, 1};
    // Each row is one frame's entries. Row 0 has a texture change, row 1 a plain part between two
    // batched ones, row 3 a hidden part, row 4 nothing at all and row 5 the longest run, so groups
    // and sprites are given up and needed again.
    const std::vector<std::vector<ssba::Entry>> frames = {
        {entry(1), entry(1, 4), entry(2, 8)},
        {entry(1), bent, entry(1, 4)},
        {entry(2), entry(2, 4, 4, 8, 8)},
        {entry(1, 0, 0, 16, 16, ssba::kHide), entry(3, 6)},
        {},
        {entry(1), entry(1, 1), entry(1, 2), entry(1, 3)},
        {entry(3), entry(2), entry(1)},
    };
    shifting.frames.clear();
    for (const auto& entries : frames) {
        ssba::Frame f;
        f.entries = entries;
        shifting.frames.push_back(f);
    }
    files.push_back(data(shifting));
    const SSData* shiftingData = files.back().get();
    files.push_back(data(animation({"a.png"}, 3, {entry(1), entry(1, 5)})));
    const SSData* steadyData = files.back().get();

    // One player of the field, with what is needed to build its twin for the comparison batch.
    struct Unit {
        const SSData* data;
        int z, startFrame;
        float x;
        SSPlayer* player = nullptr;
    };
    // The three shifting players start at frames 0, 3 and 5, so they show different rows in the
    // same update. Z-order 4 is left free for the player added later.
    std::vector<Unit> units = {{shiftingData, 1, 0, 10}, {steadyData, 2, 0, 20}, {shiftingData, 3, 3, 30},
                               {shiftingData, 5, 5, 40}};
    // Builds both the players under test and their twins, so the two can differ only in what the
    // batch has done to them.
    auto make = [](const Unit& u, int frame, bool flip) {
        SSPlayer* p = SSPlayer::create(u.data, SSImageList::create(u.data, ""), 0);
        p->setPosition(u.x, 7);
        p->setFrameNo(frame);
        p->setFlipX(flip);
        return p;
    };
    SSPlayerBatch* b = batch();
    b->retain();
    for (Unit& u : units) {
        u.player = make(u, u.startFrame, false);
        b->addChild(u.player, u.z);
    }
    // Sixteen updates are more than two rounds of the seven frames, so each row comes up both
    // before and after the changes made at steps 4, 7 and 10.
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE("update " + std::to_string(step));
        if (step == 4) {
            // Index 2 is the player with z-order 3, so the groups drawn after it have to close up.
            b->removeChild(units[2].player);  // from the middle of the field
            units.erase(units.begin() + 2);
        }
        // The new player goes last into units but is drawn before the one with z-order 5, as the
        // z-order and not the list decides.
        if (step == 7) {
            Unit u{shiftingData, 4, 1, 50};
            u.player = make(u, u.startFrame, false);
            b->addChild(u.player, u.z);
            units.push_back(u);
        }
        if (step == 10) units[0].player->setFlipX(true);
        b->update(1.f / 30);

        SSPlayerBatch* fresh = SSPlayerBatch::create();
        for (const Unit& u : units)
            fresh->addChild(make(u, u.player->getFrameNo(), u.player->isFlipX()), u.z);
        // An update of zero seconds builds the groups without moving the animation on, so the
        // twins stay at the frames just copied from the real players.
        fresh->update(0);
        const std::string now = drawn(b), afresh = drawn(fresh);
        EXPECT_EQ(now, afresh);
        // Two empty texts would also be equal, so this makes sure there was something to compare.
        EXPECT_NE(now, "");
    }
    b->release();
}

// A field that shows the same frame again moves no node: no draw group, holder or part sprite
// loses or gains a child.
TEST_F(SSPlayerBatchTest, ASteadyFieldTakesNoNodeOutAndInAgain) {
    ssba::Entry bent = entry(1, 2, 0, 16, 16, ssba::kCornerTL);
    bent.corners[0] = {1, 1};
    SSPlayerBatch* b = batch();
    for (int i = 0; i < 3; ++i) {
        SSPlayer* p = player(animation({"a.png", "b.png"}, 2, {entry(1), entry(1, 4), bent, entry(2, 8)}));
        p->setPosition(static_cast<float>(10 * i), 0);
        b->addChild(p, i);
    }
    // Collects the child-list counters of every plain node, batch node and holder, hidden groups
    // included. A child taken out and put back leaves the count of children as it was but still
    // shows in these numbers.
    auto generations = [&] {
        std::vector<unsigned int> out;
        for (engine::Object* o : b->getRenderHolder()->getChildren()->objects())
            for (engine::Object* n : static_cast<engine::Node*>(o)->getChildren()->objects()) {
                out.push_back(static_cast<engine::Node*>(n)->getChildrenGeneration());
                for (engine::Object* h : static_cast<engine::Node*>(n)->getChildren()->objects())
                    out.push_back(static_cast<engine::Node*>(h)->getChildrenGeneration());
            }
        return out;
    };
    // The first update makes the groups and sprites; only what comes after it has to be steady.
    b->update(1.f / 30);
    const std::string first = drawn(b);
    const std::vector<unsigned int> before = generations();
    // Neighbouring players cannot share a group here: each ends with b.png and the next begins
    // with a.png.
    ASSERT_EQ(visibleGroups(b).size(), 3u * 3u);  // batch, plain, batch for each player
    // The players do move between their two frames, but these are copies of each other, so the
    // picture stays the same.
    for (int i = 0; i < 10; ++i) b->update(1.f / 30);
    EXPECT_EQ(generations(), before);
    EXPECT_EQ(drawn(b), first);
}
