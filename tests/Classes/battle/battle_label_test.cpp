// Damage and heal numbers: fonts per kind, characters as tagged children, the staggered timing
// of the three animations, removal on time and the colour shader's uniforms.
#include <cmath>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/BattleGDLabel.h"
#include "engine/base/Array.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/GLProgram.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "picture/ScenePicture.h"

using namespace voskbattle;

namespace battletest {
namespace {

class DamageLabel : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
    }
    BattleGDLabel* shown(BattleGDLabel* l) {
        if (l) engine::Director::getInstance()->getRunningScene()->addChild(l, 3, 13);
        return l;
    }
    // Visible characters by tag, as a string of tags.
    static std::string visible(BattleGDLabel* l) {
        std::string out;
        for (engine::Object* o : *l->getChildren()) {
            auto* c = static_cast<engine::Node*>(o);
            if (c->isVisible()) out += std::to_string(c->getTag());
        }
        return out;
    }
    static engine::Node* ch(BattleGDLabel* l, int tag) { return l->getChildByTag(tag); }
};

TEST_F(DamageLabel, FontsByKindAndCharactersByIndex) {
    struct Case {
        int element;
        const char* font;
    } cases[] = {{0, "damage_00.fnt"}, {1, "damage_01.fnt"}, {2, "damage_02.fnt"}, {3, "damage_03.fnt"},
                 {4, "damage_04.fnt"}, {5, "damage_05.fnt"}, {6, "damage_00.fnt"}, {-1, "damage_00.fnt"}};
    for (const Case& c : cases) {
        BattleGDLabel* l = BattleGDLabel::createWithElementType("905", c.element);
        ASSERT_NE(nullptr, l) << c.element;
        const std::string font = l->getFntFile();
        EXPECT_EQ(std::string("battle/font/") + c.font, font.substr(font.size() - std::string(c.font).size() - 12))
            << c.element;
        ASSERT_EQ(3u, l->getChildrenCount());
        EXPECT_LT(ch(l, 0)->getPositionX(), ch(l, 1)->getPositionX()) << "left to right";
        if (l->getShaderProgram()) {
            EXPECT_FALSE(l->getShaderProgram()->hasUniform("u_fRed")) << "numbers keep their font's colours";
        }
    }
    BattleGDLabel* word = BattleGDLabel::createWithColor3B("CRITICAL", engine::Color3B(0, 255, 255));
    ASSERT_NE(nullptr, word);
    EXPECT_NE(std::string::npos, std::string(word->getFntFile()).find("battle/font/alphanum_01_gy_arialbk.fnt"));
    EXPECT_EQ(8u, word->getChildrenCount());

    BattleGDLabel* l = BattleGDLabel::createWithElementType("12345", 1);
    l->updateVariance(engine::Size(0, 12), 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(ch(l, 1)->getPositionY() + (i % 2 == 0 ? 12.0f : 0.0f), ch(l, i)->getPositionY()) << i;

    engine::FileUtils::getInstance()->setSearchPaths({assets.path()});
    EXPECT_EQ(nullptr, BattleGDLabel::createWithElementType("1", 2)) << "no font, no label";
}

TEST_F(DamageLabel, TheColourShaderCarriesTheColour) {
    BattleGDLabel* l = BattleGDLabel::createWithColor3B("HP+50", engine::Color3B(191, 255, 207));
    ASSERT_NE(nullptr, l);
    engine::GLProgram* p = l->getShaderProgram();
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->isLinked());
    EXPECT_EQ(0, p->attributeIndex("a_position"));
    EXPECT_EQ(2, p->attributeIndex("a_texCoord"));
    EXPECT_NEAR(0.749f, p->uniformFloat("u_fRed"), 5e-4);
    EXPECT_NEAR(1.0f, p->uniformFloat("u_fGreen"), 5e-4);
    EXPECT_NEAR(0.812f, p->uniformFloat("u_fBlue"), 5e-4);
    BattleGDLabel* other = BattleGDLabel::createWithColor3B("DEATH", engine::Color3B(255, 0, 63));
    EXPECT_NE(p, other->getShaderProgram()) << "a program per label";
    EXPECT_NEAR(0.247f, other->getShaderProgram()->uniformFloat("u_fBlue"), 5e-4);
}

TEST_F(DamageLabel, JumpStartsFromTheLastCharacterAndEndsOnTime) {
    BattleGDLabel* l = shown(BattleGDLabel::createWithElementType("123", 1));
    l->retain();
    l->runAnimationJump(60, 0, 0.6f);
    EXPECT_EQ("", visible(l));
    frames(2);  // 0.033 s
    EXPECT_EQ("", visible(l));
    frames(1);  // 0.05: "3" after 0.04
    EXPECT_EQ("2", visible(l));
    frames(3);  // 0.1: "2" after 0.08
    EXPECT_EQ("12", visible(l));
    frames(2);  // 0.133: "1" after 0.12
    EXPECT_EQ("012", visible(l));
    frames(32);  // 0.67
    EXPECT_NE(nullptr, l->getParent());
    frames(3);  // 0.72
    EXPECT_EQ(nullptr, l->getParent()) << "gone 0.7 s after the call";
    l->release();
}

TEST_F(DamageLabel, SwellAndPulseTiming) {
    BattleGDLabel* heal = shown(BattleGDLabel::createWithColor3B("HP+50", engine::Color3B(191, 255, 207)));
    BattleGDLabel* crit = shown(BattleGDLabel::createWithColor3B("CRITICAL", engine::Color3B(0, 255, 255)));
    heal->retain();
    crit->retain();
    heal->runAnimationSwell(0.4f, 0.8f);
    crit->runAnimationPulse(0, 0.5f);
    EXPECT_FLOAT_EQ(2.0f, ch(crit, 0)->getScale());
    frames(23);  // 0.383
    EXPECT_EQ("", visible(heal));
    frames(2);  // 0.417: "H" after 0.4
    EXPECT_EQ("0", visible(heal));
    frames(2);  // 0.45: "P" after 0.44
    EXPECT_EQ("01", visible(heal));
    frames(2);  // 0.483
    EXPECT_NE(nullptr, crit->getParent());
    frames(2);  // 0.517
    EXPECT_EQ(nullptr, crit->getParent()) << "the pulse is removed after 0.5 s";
    frames(46);  // 1.283
    EXPECT_NE(nullptr, heal->getParent());
    frames(3);  // 1.333
    EXPECT_EQ(nullptr, heal->getParent()) << "the swell after 1.3 s";
    heal->release();
    crit->release();
}

TEST_F(DamageLabel, PausedCharactersWaitAndAnEmptyTextStays) {
    BattleGDLabel* l = shown(BattleGDLabel::createWithElementType("77", 2));
    l->retain();
    l->runAnimationJump(40, 0, 0.5f);
    l->pauseChildren();
    frames(12);
    EXPECT_EQ("", visible(l)) << "characters wait while paused";
    l->resumeChildren();
    frames(12);
    EXPECT_EQ("01", visible(l));
    l->release();

    BattleGDLabel* empty = shown(BattleGDLabel::createWithElementType("", 1));
    ASSERT_NE(nullptr, empty);
    empty->runAnimationJump(40, 0, 0.5f);
    empty->runAnimationPulse(0, 0.5f);
    frames(120);
    EXPECT_NE(nullptr, empty->getParent()) << "nothing scheduled";
}

// Drawn as the player sees it, a number shows once: its characters, and nothing of the label's own.
TEST_F(DamageLabel, ANumberIsDrawnOnceByItsCharacters) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto lit = [scene](int* count) {
        picture::ScenePicture::Pixels pixels;
        std::string why;
        ASSERT_TRUE(picture::ScenePicture::draw(scene, picture::ScenePicture::Options(), &pixels, &why)) << why;
        *count = 0;
        for (uint32_t p : pixels.rgb) *count += p != 0;
    };
    for (BattleGDLabel* l : {BattleGDLabel::createWithElementType("1234", 1),
                             BattleGDLabel::createWithColor3B("CRITICAL", engine::Color3B(0, 255, 255))}) {
        ASSERT_NE(nullptr, l);
        shown(l)->setPosition(engine::Point(100, 240));
        int drawn = 0, withoutCharacters = 0;
        lit(&drawn);
        for (engine::Object* o : *l->getChildren()) static_cast<engine::Node*>(o)->setVisible(false);
        lit(&withoutCharacters);
        EXPECT_GT(drawn, 0) << l->getString();
        EXPECT_EQ(0, withoutCharacters) << l->getString() << ": the label drew its text itself";
        l->removeFromParent();
    }
}

}  // namespace
}  // namespace battletest
