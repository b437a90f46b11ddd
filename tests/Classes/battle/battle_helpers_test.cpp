// The command queue with its frame count and counted pause, the battle helper functions and the
// stage's gimmick class.
#include <cstring>
#include <memory>
#include <string>

#include "BattleFixture.h"
#include "battle/BattleDataManager.h"
#include <cmath>
#include "battle/BattleFunc.h"
#include "battle/LHGimicParts.h"
#include "battle/UserControlManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "stage/LHCustomClassesMgr.h"
#include "stage/LHDictionary.h"

using voskbattle::BattleFunc;

namespace {

// The manager is a single shared instance, so it is released before and after each test; otherwise
// queued commands, the frame id and the pause count would carry over.
class CommandQueue : public ::testing::Test {
protected:
    void SetUp() override { UserControlManager::releaseInstance(); }
    void TearDown() override { UserControlManager::releaseInstance(); }
    // Fetched anew on each use rather than kept, so that a test may release the instance halfway
    // and go on with a fresh one.
    UserControlManager* q() { return UserControlManager::getInstance(); }
};

TEST_F(CommandQueue, CommandsKeepTheirFrameAndOrder) {
    stBattleCommand c;
    c.intParam = 42;
    EXPECT_FALSE(q()->checkCmd(c));
    EXPECT_EQ(42, c.intParam) << "an empty queue leaves out untouched";
    q()->incrementFrameId();
    q()->addCmd(kBattleCommandSummon, 3, 0.5f, "");
    q()->addCmd(kBattleCommandSkill, 1);
    q()->addCmd(kBattleCommandSkill, "a text longer than the thirty-one characters it has room for");
    ASSERT_TRUE(q()->checkCmd(c));
    // checkCmd only looks at the head, so all three commands are still queued; getCmd takes one
    // out. Each carries the frame id current when it was added, here 1 after a single increment.
    EXPECT_EQ(3u, q()->queuedCount());
    ASSERT_TRUE(q()->getCmd(c));
    EXPECT_EQ(1u, c.frameId);
    EXPECT_EQ(kBattleCommandSummon, c.command);
    EXPECT_EQ(3, c.intParam);
    EXPECT_FLOAT_EQ(0.5f, c.floatParam);
    ASSERT_TRUE(q()->getCmd(c));
    EXPECT_EQ(1u, c.frameId);
    EXPECT_EQ(1, c.intParam);
    ASSERT_TRUE(q()->getCmd(c));
    // The text is cut to 31 characters and still ends in a terminator, so strlen stops there.
    EXPECT_EQ(31u, std::strlen(c.strParam));
    EXPECT_FALSE(q()->getCmd(c));

    // While the rest flag is set a new command is dropped, not held for later: the queue stays at
    // 0.
    q()->setRestCmd(true);
    q()->addCmd(kBattleCommandSummon, 0);
    EXPECT_EQ(0u, q()->queuedCount());
    EXPECT_TRUE(q()->isPausedCmd());
}

TEST_F(CommandQueue, PausesAreCountedAndTheFrameIdStopsAtItsTop) {
    // Both calls return true only when the state really changes. From 0 a resume does nothing and
    // the count does not go negative; two pauses return true then false, and two resumes false
    // then true.
    EXPECT_FALSE(q()->resumeGame()) << "unbalanced";
    EXPECT_EQ(0, q()->getPauseCount());
    EXPECT_TRUE(q()->pauseGame());
    EXPECT_FALSE(q()->pauseGame());
    EXPECT_TRUE(q()->isPausedGame());
    EXPECT_FALSE(q()->resumeGame()) << "one pause remains";
    EXPECT_TRUE(q()->isPausedGame());
    EXPECT_TRUE(q()->resumeGame());
    EXPECT_FALSE(q()->isPausedGame());

    // The id stops at 0xffffffff instead of wrapping to 0: from 0xfffffffe one step reaches the
    // top and the next stays there. A new instance starts again at 0.
    q()->setFrameId(0xfffffffeUL);
    EXPECT_EQ(0xffffffffUL, q()->incrementFrameId());
    EXPECT_EQ(0xffffffffUL, q()->incrementFrameId());
    UserControlManager::releaseInstance();
    EXPECT_EQ(0u, q()->getFrameId());
}

TEST(BattleHelpers, TextsAndPoints) {
    // Fractions are dropped, not rounded, so 59.9 stays 00:59. From 6000 the text is held at 99:59
    // and below 0 at 00:00. NaN, which fails every ordered comparison, must end up at the top.
    const struct { float s; const char* text; } times[] = {
        {0, "00:00"}, {59.9f, "00:59"}, {61, "01:01"}, {5998.7f, "99:58"}, {6000, "99:59"}, {-3, "00:00"}, {NAN, "99:59"}};
    for (const auto& t : times) EXPECT_EQ(t.text, BattleFunc::formatSecToMMSS(t.s)->str()) << t.s;

    std::string s = "x@y@";
    BattleFunc::replaceAllLiteralLF2LF(s);
    EXPECT_EQ("x\ny\n", s);
    s = "aaa";
    // The replacement contains the text searched for, so the search must go on after what it has
    // just inserted; starting over would never end.
    BattleFunc::replaceAllString(s, "a", "aa");
    EXPECT_EQ("aaaaaa", s);

    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), BattleFunc::splitString("1,2,3", ","));
    // Empty pieces are left out, at the ends as well as between two separators.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), BattleFunc::splitString(",a,,b,", ","));
    EXPECT_TRUE(BattleFunc::splitString("", ",").empty());

    // The angle is in degrees, with 0 pointing up and growing counterclockwise: length 80 at 90
    // gives (-80, 0).
    engine::Point p = BattleFunc::getDirectPos(80, 0);
    EXPECT_NEAR(0, p.x, 1e-4);
    EXPECT_NEAR(80, p.y, 1e-4);
    p = BattleFunc::getDirectPos(80, 90);
    EXPECT_NEAR(-80, p.x, 1e-4);
    EXPECT_NEAR(0, p.y, 1e-3);
    engine::AutoreleasePool::current()->drain();
}

class BattleHelpersDrawn : public battletest::BattleTest {};

TEST_F(BattleHelpersDrawn, RandomPicksComeFromThePresentationStream) {
    auto* dm = voskbattle::BattleDataManager::getInstance();
    EXPECT_EQ("a", BattleFunc::choiceRandomVal("a", ","));
    // With nothing to choose from, be it only separators or a null text, the result is an empty
    // string.
    EXPECT_EQ("", BattleFunc::choiceRandomVal(",,", ","));
    EXPECT_EQ("", BattleFunc::choiceRandomVal(nullptr, ","));
    // The state of the rules' generator is compared before and after fifty picks. If a pick drew
    // from it, showing an effect would alter the course of the battle.
    const uint64_t rules = dm->random().state();
    for (int i = 0; i < 50; ++i) {
        const std::string v = BattleFunc::choiceRandomVal("x,y,z", ",");
        EXPECT_TRUE(v == "x" || v == "y" || v == "z");
    }
    EXPECT_EQ(rules, dm->random().state()) << "what is only shown never moves the rules' stream";
}

TEST_F(BattleHelpersDrawn, HitTestsBlackoutAndColours) {
    engine::Director::getInstance()->reset();
    engine::Node* box = engine::Node::create();
    box->setContentSize(engine::Size(100, 40));
    // The extra size is split between both sides and the edges count as inside. A 100 by 40 box
    // with 20 added reaches from -10 to 110 in x and from -10 to 50 in y, so -10 hits and -11
    // misses.
    EXPECT_TRUE(BattleFunc::hitTestContents(engine::Point(-10, -10), box, engine::Size(20, 20)));
    EXPECT_FALSE(BattleFunc::hitTestContents(engine::Point(-11, 0), box, engine::Size(20, 20)));
    EXPECT_TRUE(BattleFunc::hitTestContents(engine::Point(110, 50), box, engine::Size(20, 20)));
    EXPECT_FALSE(BattleFunc::hitTestContents(engine::Point(0, 0), nullptr, engine::Size()));
    box->setVisible(false);
    EXPECT_FALSE(BattleFunc::hitTestContents(engine::Point(10, 10), box, engine::Size()));

    engine::Node* holder = engine::Node::create();
    engine::Sprite* child = engine::Sprite::create();
    child->setContentSize(engine::Size(50, 50));
    child->setPosition(engine::Point(200, 0));
    // The holder has no size of its own, so a hit on it can come only from its child, and the
    // child's position is taken into account.
    holder->addChild(child);
    EXPECT_TRUE(BattleFunc::hitTestContents(engine::Point(210, 10), holder, engine::Size()));
    EXPECT_FALSE(BattleFunc::hitTestContents(engine::Point(10, 10), holder, engine::Size()));

    engine::Layer* layer = engine::Layer::create();
    engine::Sprite* a = engine::Sprite::create();
    engine::Sprite* card = engine::Sprite::create();
    engine::Sprite* cardChild = engine::Sprite::create();
    a->setColor(engine::Color3B(200, 10, 10));
    card->addChild(cardChild);
    layer->addChild(a);
    layer->addChild(card);
    BattleFunc::BlackoutList saved;
    // The first array names what to spare, the second where to start. Sparing the card spares its
    // child too, so one node is saved. Its colour of 200, 10, 10 is not the default, which makes a
    // restore to plain white show up.
    BattleFunc::blackoutNodes(saved, engine::Array::createWithObject(card), engine::Array::createWithObject(layer),
                              engine::Color3B(127, 127, 127));
    EXPECT_EQ(1u, saved.size());
    EXPECT_EQ(127, a->getColor().r);
    EXPECT_EQ(255, card->getColor().r);
    EXPECT_EQ(255, cardChild->getColor().r);
    BattleFunc::restoreBlackoutNodes(saved);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(200, a->getColor().r);
    EXPECT_EQ(10, a->getColor().g);

    // Reaches below the direct children: cardChild sits one level deeper, inside the card, and
    // loses its green as well.
    BattleFunc::setChildrenColor(engine::Color3B(255, 0, 0), layer->getChildren());
    EXPECT_EQ(0, a->getColor().g);
    EXPECT_EQ(0, cardChild->getColor().g);
    engine::AutoreleasePool::current()->drain();
}

TEST(StageGimmick, FactoryAndTypeProperty) {
    // The factory hands over a bare pointer that the caller owns, hence the unique_ptr; an unknown
    // name gives null.
    std::unique_ptr<LHAbstractClass> none(LHCustomClassesMgr::customClassInstanceWithName("Other"));
    EXPECT_EQ(nullptr, none);
    std::unique_ptr<LHAbstractClass> made(LHCustomClassesMgr::customClassInstanceWithName("LHGimicParts"));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("LHGimicParts", made->className());
    // The cast is unchecked and relies on the class name confirmed just above.
    auto* parts = static_cast<LHGimicParts*>(made.get());
    LHDictionary* props = LHDictionary::create();
    parts->setPropertiesFromDictionary(props);
    EXPECT_FLOAT_EQ(0.0f, parts->getType());
    // A missing "type" entry counts as 0. The value may be a text or a number object, and each
    // call reads the dictionary afresh, so the later entry replaces the 2 with 3.
    props->setObject(engine::String::create("2"), "type");
    parts->setPropertiesFromDictionary(props);
    EXPECT_FLOAT_EQ(2.0f, parts->getType());
    props->setObject(engine::Double::create(3.0), "type");
    parts->setPropertiesFromDictionary(props);
    EXPECT_FLOAT_EQ(3.0f, parts->getType());
    engine::AutoreleasePool::current()->drain();
}

}  // namespace
