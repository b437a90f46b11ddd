// The featured-unit page: a banner page makes no players; a unit page walks twice, stands
// twice and walks again from frame 0 while it is on the stage; hiding the unit keeps the picture.
#include <gtest/gtest.h>

#include <cstdio>

#include "GachaStage.h"
#include "SsbaText.h"
#include "SsbaWriter.h"
#include "UI/BaseScene.h"
#include "UI/Gacha/GachaCharInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/SSBaLoader.h"
#include "lib/SSPlayer.h"
#include "support/TestSupport.h"

using N_UI::GachaCharInfo;

namespace {

class GachaPageTest : public gachatest::GachaStage {
protected:
    void SetUp() override {
        GachaStage::SetUp();
        SSBaLoader::releaseInstance();
        engine::FileUtils::createDirectory(m_dir.path() + "battle/sss");
        testsupport::writeBlankPng(m_dir.path() + "battle/sss/body.png", 16, 16);
        // Three frames at 30 per second: one play is a tenth of a second.
        for (const char* motion : {"03_walk", "02_stay"}) {
            ssba::Animation a;
            std::string why;
            ASSERT_TRUE(ssba::parseText("fps 30\nimage body.png\npart root -1 -1\npart body 0 0\n"
                                        "frame\nentry part=1 src=0,0,16,16 pos=0,0\n"
                                        "frame\nentry part=1 src=0,0,16,16 pos=1,0\n"
                                        "frame\nentry part=1 src=0,0,16,16 pos=2,0\n",
                                        a, &why))
                << why;
            ASSERT_TRUE(ssba::writeFile(a, m_dir.path() + "battle/sss/unit_0102_01_" + motion + ".ssba"));
        }
    }
    void TearDown() override {
        GachaStage::TearDown();
        SSBaLoader::releaseInstance();
    }
    GachaCharInfo* page(const char* unitId) {
        auto* p = dynamic_cast<GachaCharInfo*>(N_UI::loadCCB(GachaCharInfo::kLoaderInfo));
        EXPECT_NE(nullptr, p);
        if (!p) return nullptr;
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(unitId), "unit_id");
        row->setObject(engine::String::create("page1.png"), "image_name");
        p->load(row, nullptr);
        return keep(p);  // frames drain the pool before it reaches the stage
    }
    // The motion shown: the index of the player under "motionPos" (-1 for none or both).
    static int shown(GachaCharInfo* p) {
        const bool walk = p->getPlayer(0) && p->getPlayer(0)->getParent() == p->getMotionPos();
        const bool stay = p->getPlayer(1) && p->getPlayer(1)->getParent() == p->getMotionPos();
        return walk == stay ? -1 : (walk ? 0 : 1);
    }
    engine::Node* stage() { return engine::Director::getInstance()->getRunningScene(); }
};

TEST_F(GachaPageTest, ABannerPageMakesNoPlayers) {
    enterShop();
    GachaCharInfo* p = page("0");
    ASSERT_NE(nullptr, p);
    stage()->addChild(p);
    frames(30);
    EXPECT_EQ(nullptr, p->getPlayer(0));
    EXPECT_EQ(nullptr, p->getPlayer(1));
    EXPECT_FALSE(p->getMotionShadow()->isVisible());
    EXPECT_TRUE(p->getMotionPos()->isVisible());
    EXPECT_EQ(0u, p->getMotionPos()->getChildrenCount());
    p->removeFromParent();
}

TEST_F(GachaPageTest, WalkTwiceStandTwiceThenWalkFromTheStart) {
    enterShop();
    GachaCharInfo* p = page("102");
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, p->getPlayer(0));
    ASSERT_NE(nullptr, p->getPlayer(1));
    EXPECT_TRUE(p->getMotionShadow()->isVisible());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(2, p->getPlayer(i)->getLoop()) << i;
        EXPECT_FLOAT_EQ(0.4f, p->getPlayer(i)->getScale()) << i;
    }
    EXPECT_EQ(0, shown(p));
    frames(30);
    EXPECT_EQ(0, p->getPlayer(0)->getFrameNo()) << "nothing plays off the stage";

    stage()->addChild(p);
    // Walk: two plays of a tenth of a second each (12 frames); then the stand from frame 0.
    EXPECT_EQ(0, shown(p));
    const int expected[] = {1, 0, 1};
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        const int before = p->getMotion();
        int n = 0;
        while (p->getMotion() == before && n < 60) {
            frames(1);
            ++n;
        }
        EXPECT_NEAR(12, n, 1) << "frames of two plays";
        EXPECT_EQ(expected[phase], p->getMotion());
        EXPECT_EQ(expected[phase], shown(p));
        EXPECT_EQ(0, p->getPlayer(expected[phase])->getFrameNo());
    }

    // Hidden for the drop-rate dialog: the picture stays.
    p->setCharVisible(false);
    EXPECT_FALSE(p->getMotionPos()->isVisible());
    EXPECT_TRUE(p->getImg()->isVisible());
    p->setCharVisible(true);

    // Off the stage it stays on its motion.
    const int motion = p->getMotion();
    p->removeFromParent();
    wait(1.0f);
    EXPECT_EQ(motion, p->getMotion());
}

}  // namespace
