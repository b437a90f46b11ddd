// The stage loader over our own stage description: what it reads, what it refuses, the
// custom-class hook and what deleting it takes away.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Node.h"
#include "stage/LHAbstractClass.h"
#include "stage/LHBatch.h"
#include "stage/LHDictionary.h"
#include "stage/LHLayer.h"
#include "stage/LHSprite.h"
#include "stage/LevelHelperLoader.h"
#include "support/TestSupport.h"

namespace {

// The custom class the stage text asks for by name. It keeps what the loader hands over, so a test
// can see which properties arrived.
class Tagged : public LHAbstractClass {
public:
    std::string className() override { return "Tagged"; }
    void setPropertiesFromDictionary(LHDictionary* p) override {
        // A missing key, or a value that is not a string, fails the cast and leaves kind empty.
        if (auto* s = dynamic_cast<engine::String*>(p->objectForKey("kind"))) kind = s->getCString();
        count = p->count();
    }
    std::string kind;
    unsigned int count = 0;
};

class StageLoader : public ::testing::Test {
protected:
    void SetUp() override {
        // Returning null tells the loader that the game has no such class. The sprite is then
        // still made, just without user info.
        LevelHelperLoader::setCustomClassFactory([](const std::string& name) -> LHAbstractClass* {
            return name == "Tagged" ? new Tagged() : nullptr;
        });
        // Lets the tests name a stage by its bare file name although it is written to the
        // temporary folder.
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        LevelHelperLoader::setCustomClassFactory(nullptr);
        // Autoreleased nodes go here, before FileUtils is destroyed and before the folder member
        // is deleted.
        engine::AutoreleasePool::current()->drain();
        engine::FileUtils::destroyInstance();
    }
    testsupport::TempDir dir;
};

TEST_F(StageLoader, ReadsWorldLayersBatchesAndSprites) {
    // The rock line leaves out the field that holds - in the ice line, and it still reads without
    // an error.
    testsupport::writeFile(dir.path() + "s.plhs",
                           "# a stage\nworld 1200 400\nbatch sky -10 -\nsprite sky blue 600 200 1200 400\n"
                           "layer MAIN_LAYER 1\nbatch 03 2 parts.png\n"
                           "sprite 03 ice 100 50 40 20 - class Tagged kind slippery level 2\n"
                           "sprite 03 rock 300 50 40 20 class Unknown a b\n");
    LevelHelperLoader lh("s.plhs");
    ASSERT_TRUE(lh.isLoaded());
    EXPECT_TRUE(lh.errors().empty());
    EXPECT_FLOAT_EQ(1200, lh.gameWorldSize().width);
    EXPECT_FLOAT_EQ(400, lh.gameWorldSize().height);
    ASSERT_EQ(2u, lh.allBatches().size());
    EXPECT_EQ(-10, lh.batchWithUniqueName("sky")->getZOrder());
    EXPECT_EQ("parts.png", lh.batchWithUniqueName("03")->getImageFile());
    ASSERT_NE(nullptr, lh.layerWithUniqueName("MAIN_LAYER"));
    EXPECT_EQ(nullptr, lh.layerWithUniqueName("OTHER"));

    LHSprite* ice = lh.spriteWithUniqueName("ice");
    ASSERT_NE(nullptr, ice);
    // The box of 40 by 20 around 100, 50 spans 80 to 120 and 40 to 60, so 81, 41 lies just inside
    // and 121, 50 just outside. Were the point a corner, the first check would fail.
    EXPECT_TRUE(ice->getBoundingBox().containsPoint(engine::Point(81, 41))) << "centred on its point";
    EXPECT_FALSE(ice->getBoundingBox().containsPoint(engine::Point(121, 50)));
    auto* t = dynamic_cast<Tagged*>(ice->getUserInfo());
    ASSERT_NE(nullptr, t) << "the factory made the custom object";
    EXPECT_EQ("slippery", t->kind);
    // The pairs after the class name are counted, kind and level, and not the class name itself.
    EXPECT_EQ(2u, t->count);
    EXPECT_EQ(nullptr, lh.spriteWithUniqueName("rock")->getUserInfo()) << "a class the game lacks";
    EXPECT_EQ(2u, lh.batchWithUniqueName("03")->allSprites().size());
}

TEST_F(StageLoader, BadLinesAreReportedAndSkipped) {
    // The cases cover missing fields, a negative size, a value that is not a number, a batch that
    // does not exist, a class without a name, a key without a value, an unknown word and a batch
    // name already taken.
    struct Case {
        const char* line;
    } cases[] = {{"world 100"}, {"world -5 10"}, {"layer L"},           {"batch b x -"},
                 {"sprite nowhere s 0 0 1 1"}, {"sprite b s 0 0 1"}, {"sprite b s 0 0 1 1 f class"},
                 {"sprite b s 0 0 1 1 f class C odd"}, {"nonsense"},   {"batch b 3 -"}};
    for (const Case& c : cases) {
        LevelHelperLoader lh("missing.plhs");
        EXPECT_FALSE(lh.isLoaded());
        // Gives the sprite cases a real batch, so they fail for their own fault, and makes the
        // last case a duplicate. A loader whose file was not found can still parse text.
        lh.parse("batch b 1 -\n");
        EXPECT_FALSE(lh.parse(std::string("\n") + c.line + "\n")) << c.line;
        EXPECT_EQ(std::string("line 2: ") + c.line, lh.errors().back()) << c.line;
        EXPECT_EQ(1u, lh.allBatches().size()) << c.line;
    }
}

TEST_F(StageLoader, AddsOnceAndTakesItsNodesAwayWhenDeleted) {
    testsupport::writeFile(dir.path() + "s.plhs", "world 10 10\nlayer MAIN_LAYER 1\nbatch a -3 -\nbatch b 1005 -\n");
    engine::Node* parent = engine::Node::create();
    parent->retain();
    auto lh = std::make_unique<LevelHelperLoader>("s.plhs");
    lh->addObjectsWithoutPhysics(parent);
    lh->addObjectsWithoutPhysics(parent);
    // One layer and two batches. The world line adds no node, and the second call must not add the
    // three again.
    EXPECT_EQ(3u, parent->getChildrenCount());
    EXPECT_EQ(parent, lh->batchWithUniqueName("b")->getParent());
    EXPECT_EQ(1005, lh->batchWithUniqueName("b")->getZOrder());
    engine::Node* unit = engine::Node::create();
    lh->layerWithUniqueName("MAIN_LAYER")->addChild(unit);
    // Keeps the unit alive past the loader, so its parent links can still be checked after the
    // reset.
    unit->retain();
    lh.reset();
    EXPECT_EQ(0u, parent->getChildrenCount());
    ASSERT_NE(nullptr, unit->getParent());
    EXPECT_EQ(nullptr, unit->getParent()->getParent()) << "what was added to a stage layer goes with it";
    unit->release();
    parent->release();
}

}  // namespace
