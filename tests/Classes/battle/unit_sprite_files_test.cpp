// Which animation file a unit plays for each action: its character's own, else the stand-in
// character's, remembered only as long as the loader that found it; and the unit's shadow.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/lib/AnimationTestFiles.h"
#include "battle/UnitSprite.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "lib/SSDataHandle.h"
#include "lib/SSPlayer.h"

using namespace animtest;
using voskbattle::UnitSprite;

namespace {

class UnitSpriteFiles : public AnimationTest {
protected:
    // Each file has its own frame count, so the count names the file a unit plays.
    void unitFile(const std::string& name, int frames) {
        writeAnimation("battle/sss/" + name + ".ssba", animation({"unit.png"}, frames, {entry(1)}));
    }
    void standIn() {
        png("battle/sss/unit.png");
        unitFile("unit_9999_01_02_stay", 3);
        unitFile("unit_9999_01_03_walk", 4);
        unitFile("unit_9999_01_01_attack", 5);
    }
    static int frames(UnitSprite* u) {
        auto* p = dynamic_cast<SSPlayer*>(u->getAnimationNode());
        return p && p->getAnimation() ? SSDataHandle(p->getAnimation()).getNumFrames() : -1;
    }
    void TearDown() override {
        dropUnits();
        AnimationTest::TearDown();
    }
    // Kept until dropUnits; null when no file loads.
    UnitSprite* unit(int chara) {
        UnitSprite* u = UnitSprite::createWithCharaNo(chara);
        if (u) {
            u->retain();
            units.push_back(u);
        }
        return u;
    }
    // Before the loader that holds their files. An attack's end callback holds its unit, as on the
    // field until the unit leaves it.
    void dropUnits() {
        for (UnitSprite* u : units) {
            if (auto* p = dynamic_cast<SSPlayer*>(u->getAnimationNode())) p->setPlayEndCallback(nullptr, nullptr);
            u->release();
        }
        units.clear();
        engine::AutoreleasePool::current()->drain();
    }
    std::vector<UnitSprite*> units;
};

TEST_F(UnitSpriteFiles, EachActionFallsBackOnItsOwnAndFollowsTheCharacter) {
    standIn();
    unitFile("unit_0010_01_03_walk", 6);
    unitFile("unit_0011_01_02_stay", 7);
    UnitSprite* u = unit(10);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->getCharaNo(), 10);
    EXPECT_EQ(frames(u), 3);
    const struct {
        int animation;
        int frames;
    } steps[] = {{voskbattle::kAnimWalk, 6}, {voskbattle::kAnimAttack, 5}, {voskbattle::kAnimStay, 3},
                 {voskbattle::kAnimWalk, 6}};
    for (const auto& s : steps) {
        u->changeAnimation(s.animation, 1.0f);
        EXPECT_EQ(frames(u), s.frames) << s.animation;
    }
    u->setCharaNo(11);
    u->changeAnimation(voskbattle::kAnimStay, 1.0f);
    EXPECT_EQ(frames(u), 7);
    u->changeAnimation(voskbattle::kAnimWalk, 1.0f);
    EXPECT_EQ(frames(u), 4);
    EXPECT_EQ(frames(unit(11)), 7);
    EXPECT_EQ(SSBaLoader::getInstance()->getData()->count(), 5u);
}

TEST_F(UnitSpriteFiles, ANewLoaderLooksAgainAndFailuresAreNotKept) {
    png("battle/sss/unit.png");
    EXPECT_EQ(unit(10), nullptr) << "no file of either character";
    standIn();
    UnitSprite* u = unit(10);
    ASSERT_NE(u, nullptr) << "the stand-in's file, written since, is found";
    EXPECT_EQ(frames(u), 3);

    dropUnits();
    SSBaLoader::releaseInstance();
    unitFile("unit_0010_01_02_stay", 8);
    u = unit(10);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(frames(u), 8) << "the character's own file, found by the new loader";
    u->changeAnimation(voskbattle::kAnimAttack, 1.0f);
    EXPECT_EQ(frames(u), 5);
}

// The shadow comes from the sheets' frame; without the sheets (rules-only runs) a unit has none.
TEST_F(UnitSpriteFiles, TheShadowIsTheSheetsFrameWhenItIsLoaded) {
    auto keep = [this](UnitSprite* u) {
        u->retain();
        units.push_back(u);
        return u;
    };
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->removeSpriteFrameByName("shadow_01");
    EXPECT_EQ(keep(UnitSprite::create())->getShadowNode(), nullptr);

    engine::Texture2D* sheet = engine::Texture2D::create(16, 16);
    cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 8, 4)), "shadow_01");
    auto* shadow = dynamic_cast<engine::Sprite*>(keep(UnitSprite::create())->getShadowNode());
    cache->removeSpriteFrameByName("shadow_01");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getTexture(), sheet);
    EXPECT_EQ(shadow->getTextureRect(), engine::Rect(0, 0, 8, 4));
    EXPECT_EQ(shadow->getAnchorPoint(), engine::Point(0.5f, 0.4f));
}

}  // namespace
