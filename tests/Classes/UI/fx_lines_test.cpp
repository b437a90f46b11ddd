// Battle effect nodes: a particle that follows its target until the target is dropped, and
// homing lines with their afterimages, the swing drawn from a scripted random source.
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "UI/FollowingParticle.h"
#include "UI/HomingLineNode.h"
#include "UI/HomingLineSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/draw/Sprite.h"
#include "widgets_fixture.h"

using namespace engine;

namespace {

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<long> draws) : m_draws(std::move(draws)) {}
    long next() override {
        long v = m_draws.empty() ? 0 : m_draws.front();
        if (!m_draws.empty()) m_draws.pop_front();
        return v;
    }
private:
    std::deque<long> m_draws;
};

// Draws that give r = -1, 0 and 0.5.
constexpr long kMinus1 = 0, kZero = 1L << 30, kHalf = 3L << 29;

std::string particlePlist() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><real>10</real><key>duration</key><real>-1</real>"
           "<key>particleLifespan</key><real>0.5</real><key>textureFileName</key><string>fx_dot.png</string>"
           "</dict></plist>";
}

class LinesTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        testsupport::writeBlankPng(dir.path() + "fx_dot.png", 4, 4);
        testsupport::writeBlankPng(dir.path() + "fx_laser.png", 8, 20);
        testsupport::writeFile(dir.path() + "fx_follow.plist", particlePlist());
    }
    void TearDown() override {
        Random::setSource(nullptr);
        WidgetsTest::TearDown();
    }
    HomingLineNode* lineNode() {
        HomingLineNode* node = HomingLineNode::create("fx_laser.png");
        if (node) scene->addChild(node);
        return node;
    }
    static std::vector<Node*> childrenTagged(Node* node, bool lines) {
        std::vector<Node*> out;
        Array* children = node->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* c = static_cast<Node*>(children->objectAtIndex(i));
            if ((c->getTag() == HomingLineNode::kLineTag) == lines) out.push_back(c);
        }
        return out;
    }
};

TEST_F(LinesTest, FollowingParticleTracksItsTargetAndLeavesOnceTheTargetIsDropped) {
    Node* target = Node::create();
    scene->addChild(target);
    target->setPosition(Point(10, 20));
    FollowingParticle* particle = FollowingParticle::create("fx_follow.plist", target);
    ASSERT_NE(nullptr, particle);
    scene->addChild(particle);
    frames(1);
    EXPECT_EQ(Point(10, 20), particle->getPosition());

    // Off the stage but still held elsewhere: it keeps following.
    target->retain();
    target->removeFromParent();
    target->setPosition(Point(30, 40));
    frames(1);
    EXPECT_EQ(scene, particle->getParent());
    EXPECT_EQ(Point(30, 40), particle->getPosition());

    // Dropped everywhere else: the particle lets go and leaves on the next frame.
    particle->retain();
    target->release();
    frames(1);
    EXPECT_EQ(nullptr, particle->getParent());
    EXPECT_EQ(nullptr, particle->getTarget());
    particle->release();
}

TEST_F(LinesTest, FollowingParticleWithoutAReadableFileIsNullAndHoldsNothing) {
    Node* target = Node::create();
    target->retain();
    EXPECT_EQ(nullptr, FollowingParticle::create("fx_missing.plist", target));
    EXPECT_EQ(nullptr, FollowingParticle::create(nullptr, target));
    AutoreleasePool::current()->drain();
    EXPECT_EQ(1u, target->retainCount());
    target->release();

    // begin(null) lets go of the target it had.
    FollowingParticle* particle = FollowingParticle::create("fx_follow.plist", nullptr);
    ASSERT_NE(nullptr, particle);
    Node* other = Node::create();
    particle->begin(other);
    EXPECT_EQ(other, particle->getTarget());
    particle->begin(nullptr);
    EXPECT_EQ(nullptr, particle->getTarget());
}

TEST_F(LinesTest, HomingLineNodeNeedsItsPicture) { EXPECT_EQ(nullptr, HomingLineNode::create("fx_none.png")); }

struct Swing {
    const char* name;
    long draw;
    float x, y;  // the side offset of a line launched straight up
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const Swing& c, std::ostream* os) { *os << c.name; }

class SwingTest : public LinesTest, public ::testing::WithParamInterface<Swing> {};

// Straight up: a = 0, so the swing points between right (r = -1) and left (r = 1) through down.
TEST_P(SwingTest, LineSwingsToTheDrawnSideAndEndsExactlyAtItsTarget) {
    ScriptedRandom random({GetParam().draw});
    Random::setSource(&random);
    HomingLineNode* node = lineNode();
    ASSERT_NE(nullptr, node);
    HomingLineSprite* line = node->addHomingLineSprite(1.0f, Point(0, 0), Point(0, 100));
    ASSERT_NE(nullptr, line);
    line->retain();
    EXPECT_EQ(Point(0.5f, 1.0f), line->getAnchorPoint());
    EXPECT_EQ(Point(0, 100), line->getTargetPosition());
    EXPECT_EQ(Point(0, 0), line->getPosition());
    EXPECT_EQ(Point(0, 0), line->getPos());
    EXPECT_FLOAT_EQ(0, line->getScaleY());
    EXPECT_NEAR(GetParam().x, line->getVpos().x, 1e-3);
    EXPECT_NEAR(GetParam().y, line->getVpos().y, 1e-3);
    EXPECT_EQ(1, line->getZOrder());

    // Half way the swing is at its widest and the ease-in has covered 1/16 of the way.
    frames(30);
    EXPECT_NEAR(GetParam().x, line->getPositionX(), 0.5);
    EXPECT_NEAR(6.25 + GetParam().y, line->getPositionY(), 1.0);
    frames(29);
    EXPECT_EQ(node, line->getParent());
    frames(2);
    EXPECT_EQ(nullptr, line->getParent());
    EXPECT_NEAR(0, line->getPositionX(), 1e-3);
    EXPECT_NEAR(100, line->getPositionY(), 1e-3);
    line->release();
}

INSTANTIATE_TEST_SUITE_P(Draws, SwingTest,
                         ::testing::Values(Swing{"MinusOneSwingsRight", kMinus1, 80, 0},
                                           Swing{"ZeroSwingsDown", kZero, 0, -80},
                                           Swing{"HalfSwingsDownLeft", kHalf, -56.5685f, -56.5685f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinesTest, EachFrameLeavesOneAfterimageThatFadesAndNarrowsIn0_1s) {
    ScriptedRandom random({kMinus1});
    Random::setSource(&random);
    HomingLineNode* node = lineNode();
    HomingLineSprite* line = node->addHomingLineSprite(1.0f, Point(0, 0), Point(0, 100));
    frames(1);
    std::vector<Node*> after = childrenTagged(node, false);
    ASSERT_EQ(1u, after.size());
    // The first afterimage copies the line as it stood before its first step: unstretched.
    EXPECT_FLOAT_EQ(0, after[0]->getScaleY());
    frames(10);
    // A short trail: one per frame, each gone 0.1 s (6 frames) later.
    after = childrenTagged(node, false);
    EXPECT_GE(after.size(), 6u);
    EXPECT_LE(after.size(), 8u);
    auto* newest = static_cast<Sprite*>(after.back());
    EXPECT_FLOAT_EQ(line->getScaleX(), newest->getScaleX());
    EXPECT_EQ(line->getAnchorPoint(), newest->getAnchorPoint());
    auto* oldest = static_cast<Sprite*>(after.front());
    EXPECT_LT(oldest->getOpacity(), newest->getOpacity());
    EXPECT_LT(oldest->getScaleX(), newest->getScaleX());
    // The line itself turns along its path and stretches over 1.2 times the last step.
    const Point step = line->getVpos();
    EXPECT_NEAR(std::atan2(step.x, step.y) * 57.29578, line->getRotation(), 1e-3);
    EXPECT_NEAR(std::sqrt(step.x * step.x + step.y * step.y) / 20 * 1.2, line->getScaleY(), 1e-4);
    EXPECT_EQ(line->getPosition(), line->getPos());
    // After the line has gone its trail dies out too.
    frames(60);
    EXPECT_TRUE(childrenTagged(node, true).empty());
    EXPECT_TRUE(childrenTagged(node, false).empty());
}

TEST_F(LinesTest, AHeadThatDoesNotMoveHasNoLengthAndNoTurn) {
    HomingLineNode* node = lineNode();
    ScriptedRandom random({kZero});
    Random::setSource(&random);
    HomingLineSprite* line = node->addHomingLineSprite(1.0f, Point(5, 5), Point(50, 5));
    line->stopAllActions();
    line->setRotation(33);
    line->update(1.0f / 60);
    EXPECT_EQ(Point(0, 0), line->getVpos());
    EXPECT_FLOAT_EQ(0, line->getScaleY());
    EXPECT_FLOAT_EQ(0, line->getRotation());
}

TEST_F(LinesTest, TwoLaunchesInOneFrameDrawTheirOwnSwing) {
    ScriptedRandom random({kMinus1, kZero});
    Random::setSource(&random);
    HomingLineNode* node = lineNode();
    HomingLineSprite* a = node->addHomingLineSprite(1.0f, Point(0, 0), Point(0, 100));
    HomingLineSprite* b = node->addHomingLineSprite(1.0f, Point(0, 0), Point(0, 100));
    EXPECT_NEAR(80, a->getVpos().x, 1e-3);
    EXPECT_NEAR(-80, b->getVpos().y, 1e-3);
    EXPECT_EQ(2u, childrenTagged(node, true).size());
    // Sideways: to the right, a = 90, the swing for r = 0 points back left.
    ScriptedRandom again({kZero});
    Random::setSource(&again);
    HomingLineSprite* c = node->addHomingLineSprite(1.0f, Point(0, 0), Point(100, 0));
    EXPECT_NEAR(-80, c->getVpos().x, 1e-3);
    EXPECT_NEAR(0, c->getVpos().y, 1e-3);
}

}  // namespace
