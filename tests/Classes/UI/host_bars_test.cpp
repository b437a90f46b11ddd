// The host scene's header and footer: player values, the stamina countdown, badges, the lock.
#include "UI/ControlButton.h"
#include "UI/GaugeSprite.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Touch.h"
#include "host_scene_fixture.h"
#include "model/Player.h"

using N_UI::BaseScene;

namespace {

class HostBarsTest : public HostSceneTest {
protected:
    // A player of level 2 with 130 experience and the given stamina state.
    void player(int stamina, int max, int minutes, long secondsAgo, int friendPoints = 0, int level = 2) {
        setUser({{"level", std::to_string(level)},
                 {"exp", level == 3 ? "300" : "130"},
                 {"name", "テスト"},
                 {"money", "1234567"},
                 {"village_point", "5000"},
                 {"magic_stone_num", "42"},
                 {"stamina", std::to_string(stamina)},
                 {"max_stamina", std::to_string(max)},
                 {"stamina_plus_time", std::to_string(minutes)},
                 {"stamina_all_recovery_time", std::to_string(startTime() - secondsAgo)},
                 {"friend_point", std::to_string(friendPoints)}});
    }
};

TEST_F(HostBarsTest, HeaderShowsThePlayer) {
    player(20, 20, 5, 0);
    BaseScene* host = enter(0, 0);
    EXPECT_EQ("2", text(host, "level"));
    EXPECT_EQ("130", text(host, "exp"));
    EXPECT_EQ("120", text(host, "expMore"));  // 150 for the rank, 30 of it done
    EXPECT_EQ("テスト", text(host, "name"));
    EXPECT_EQ(Player::get()->getDispMoney(), text(host, "userMoney"));
    EXPECT_EQ(Player::get()->getDispVillagePoint(), text(host, "userMana"));
    EXPECT_EQ("42", text(host, "userMagicStone"));
    EXPECT_FALSE(shown(host, "userMagicStoneFree"));
    EXPECT_FALSE(shown(host, "max"));
    EXPECT_EQ("20/20", text(host, "stamina"));
    // Full: no countdown.
    EXPECT_FALSE(shown(host, "staminaMoreTime"));
    EXPECT_FALSE(shown(host, "staminaMoreTimeLabel"));
    auto* gauge = dynamic_cast<N_UI::GaugeSprite*>(host->member("staminaImage"));
    ASSERT_NE(nullptr, gauge);
    EXPECT_EQ(20, gauge->getMaxValue());
    EXPECT_EQ(20, gauge->getNowValue());
}

TEST_F(HostBarsTest, TopRankShowsMax) {
    player(20, 20, 5, 0, 0, 3);
    BaseScene* host = enter(0, 0);
    EXPECT_EQ(0, Player::get()->nextExp());
    EXPECT_TRUE(shown(host, "max"));
}

TEST_F(HostBarsTest, StaminaCountdown) {
    struct Case {
        int stamina, max, minutes;
        long ago;
        const char* stamina_text;
        const char* countdown;  // null: hidden
    };
    const Case cases[] = {
        {18, 20, 5, 7 * 60, "19/20", "03:00"},  // 2 missing, 7 minutes gone: 3 to the next point
        {18, 20, 5, 1, "18/20", "04:59"},
        {18, 20, 5, 7 * 60 + 59, "19/20", "02:01"},
        {10, 20, 8, 30 * 60, "13/20", "02:00"},
        {-3, 20, 5, -60, "0/20", "01:00"},  // clock before the stamp: shown as 0, counted from the stored value
        {18, 20, 5, 11 * 60, "20/20", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stamina << " of " << c.max << ", " << c.ago << " s ago");
        player(c.stamina, c.max, c.minutes, c.ago);
        BaseScene* host = enter(0, 0);
        EXPECT_EQ(c.stamina_text, text(host, "stamina"));
        EXPECT_EQ(c.countdown != nullptr, shown(host, "staminaMoreTime"));
        EXPECT_EQ(c.countdown != nullptr, shown(host, "staminaMoreTimeLabel"));
        if (c.countdown) {
            EXPECT_EQ(c.countdown, text(host, "staminaMoreTime"));
        }
        director()->reset();
        Player::dispose();
    }
}

// Where the bars' values are drawn: the stamina, its caption and its time side by side over the
// stamina gauge, inside the header; the lottery badge on the summon button, inside the window when
// wide too.
TEST_F(HostBarsTest, TheStaminaRowAndTheBadgeLieInsideTheirBars) {
    // The stand-in pictures and fonts, so that each node has its drawn size, at the device's factor.
    engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/standin/"));
    director()->setContentScaleFactor(BaseScene::deviceScaleFactor());
    player(900, 999, 5, 60, 2000);
    BaseScene* host = enter(0, 0);
    const auto box = [&](const char* name) {
        engine::Node* n = host->member(name);
        EXPECT_NE(nullptr, n) << name;
        if (!n) return engine::Rect();
        return engine::rectApplyAffineTransform(engine::Rect(engine::Point(), n->getContentSize()),
                                                n->nodeToWorldTransform());
    };
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    };
    ASSERT_EQ("900/999", text(host, "stamina"));
    ASSERT_TRUE(shown(host, "staminaMoreTime"));
    const engine::Rect header = box("header"), gauge = box("staminaImage");
    const char* const row[] = {"stamina", "staminaMoreTimeLabel", "staminaMoreTime"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(row[i]);
        const engine::Rect r = box(row[i]);
        EXPECT_TRUE(inside(header, r));
        EXPECT_GE(r.getMinY(), gauge.getMaxY()) << "above the gauge";
        EXPECT_LE(r.getMinX(), gauge.getMaxX());
        if (i > 0) {
            EXPECT_GE(r.getMinX(), box(row[i - 1]).getMaxX()) << "right of " << row[i - 1];
        }
    }
    EXPECT_TRUE(host->isBadgeWide());
    const engine::Rect badge = box("gachaBadge");
    EXPECT_TRUE(inside(engine::Rect(0, 0, 320, 480), badge));
    EXPECT_TRUE(inside(box("footer"), badge));
    EXPECT_TRUE(badge.intersectsRect(box("btn5")));
    EXPECT_TRUE(inside(badge, box("gachaBadgeCount")));
}

TEST_F(HostBarsTest, CountdownRefreshesOncePerSecond) {
    player(18, 20, 5, 7 * 60);
    BaseScene* host = enter(0, 0);
    ASSERT_EQ("03:00", text(host, "staminaMoreTime"));
    clock.advance(30);
    frames(30);  // half a second: not yet
    EXPECT_EQ("03:00", text(host, "staminaMoreTime"));
    frames(31);
    EXPECT_EQ("02:30", text(host, "staminaMoreTime"));
}

TEST_F(HostBarsTest, FriendPointBadge) {
    struct Case {
        int points;
        bool shown;
        const char* count;
        bool wide;
    };
    // In one host scene, in this order: once wide, the badge stays wide.
    const Case cases[] = {
        {199, false, nullptr, false}, {200, true, "1", false},  {2000, true, "10", true},
        {20000, true, "99+", true},   {1000, true, "5", true},
    };
    player(20, 20, 5, 0);
    BaseScene* host = enter(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        player(20, 20, 5, 0, c.points);
        host->updateHeader();
        host->updateFooter();
        EXPECT_EQ(c.shown, shown(host, "gachaBadge"));
        if (c.count) {
            EXPECT_EQ(c.count, text(host, "gachaBadgeCount"));
        }
        EXPECT_EQ(c.wide, host->isBadgeWide());
    }
    // Disabled buttons grey the badge.
    host->setBtnEnable(false);
    auto* badge = dynamic_cast<engine::Sprite*>(host->member("gachaBadge"));
    EXPECT_EQ(engine::Color3B(100, 100, 100), badge->getColor());
    host->setBtnEnable(true);
    EXPECT_EQ(engine::Color3B(255, 255, 255), badge->getColor());
}

TEST_F(HostBarsTest, VillageBadgeAndLock) {
    player(20, 20, 5, 0);
    engine::UserDefault::getInstance()->setBoolForKey("bFountain2", true);
    BaseScene* host = enter(0, 0);
    ASSERT_TRUE(host->isVillageLocked());
    host->updateFooter();
    EXPECT_FALSE(shown(host, "villageBadgeNode"));
    EXPECT_FALSE(host->button(3)->isTouchEnabled());

    // The tutorial guides to the village button, then lets go of the lock.
    host->activateVillageBtn(true);
    EXPECT_TRUE(shown(host, "fooderShield"));
    EXPECT_TRUE(host->button(3)->isTouchEnabled());
    EXPECT_FALSE(host->button(0)->isTouchEnabled());
    EXPECT_EQ(5, host->button(3)->getZOrder());
    EXPECT_EQ(-130, host->button(3)->getTouchPriority());
    host->activateVillageBtn(false);
    EXPECT_FALSE(host->isVillageLocked());
    EXPECT_EQ(-131, host->button(3)->getTouchPriority());
    host->updateFooter();
    EXPECT_TRUE(shown(host, "villageBadgeNode"));
    engine::UserDefault::getInstance()->setBoolForKey("bFountain2", false);
    host->updateFooter();
    EXPECT_FALSE(shown(host, "villageBadgeNode"));
}

TEST_F(HostBarsTest, NavigatorCommentTicker) {
    sql("INSERT INTO m_navi_comment (id, comment) VALUES (1, 'ようこそ'), (2, 'クエストへ');");
    player(20, 20, 5, 0);
    BaseScene* host = enter(0, 0);
    EXPECT_EQ("ようこそ", text(host, "naviComment"));
    engine::Node* label = host->member("naviComment");
    float start = label->getPositionX();
    frames(10);
    EXPECT_FLOAT_EQ(start - 10, label->getPositionX());
    // A pushed screen's tag picks the comment; the ticker restarts.
    SlideScreen* next = SlideScreen::create("B");
    next->setTag(2);
    host->_pushLayer(next);
    EXPECT_EQ("クエストへ", text(host, "naviComment"));
    EXPECT_FLOAT_EQ(start, label->getPositionX());
    host->setNaviCommnet(99);
    EXPECT_EQ("", text(host, "naviComment"));
    // Past its own width to the left it starts again.
    label->setPositionX(-label->getContentSize().width - 1);
    frames(1);
    EXPECT_FLOAT_EQ(start, label->getPositionX());
}

TEST_F(HostBarsTest, TutorialGuidanceToOneButton) {
    player(20, 20, 5, 0);
    BaseScene* host = enter(0, 0);
    host->setBtnEnable(false);
    host->activateFooterBtn(true, 3, 1);
    EXPECT_EQ(3, BaseScene::sInitLayer);
    EXPECT_EQ(1, host->getSelectedButton());
    EXPECT_TRUE(host->button(1)->isTouchEnabled());
    EXPECT_EQ(1, host->button(1)->getZOrder());
    EXPECT_FALSE(host->button(2)->isTouchEnabled());
    host->finishTutorial();
    EXPECT_EQ(0, BaseScene::sInitLayer);
    for (int i = 0; i < BaseScene::kSceneCount; ++i) EXPECT_TRUE(host->button(i)->isTouchEnabled()) << i;
}

TEST_F(HostBarsTest, ExperienceTooltip) {
    player(20, 20, 5, 0);
    BaseScene* host = enter(0, 0);
    engine::Node* dlg = host->member("expDlg");
    engine::Node* touch = host->member("expTouchNode");
    EXPECT_FALSE(dlg->isVisible());
    // Right of both edges: anchored left at 0.
    host->setupExpDialog(100, 20, 70);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(0, dlg->getAnchorPoint().x);
    EXPECT_EQ(0, dlg->getPositionX());
    // Left of the half: anchored right at the touch area's middle.
    host->setupExpDialog(30, 20, 70);
    EXPECT_EQ(1, dlg->getAnchorPoint().x);
    EXPECT_EQ(touch->getPositionX() + touch->getContentSize().width / 2, dlg->getPositionX());
    EXPECT_EQ(1, dlg->getAnchorPoint().y);
}

TEST_F(HostBarsTest, BackgroundKinds) {
    player(20, 20, 5, 0);
    BaseScene* host = enter(0, 0);
    // The home screen shows background picture 1.
    EXPECT_EQ(1, host->getBgKind());
    host->changeBgPict(N_UI::kBgQuest, 12);
    EXPECT_EQ(0, host->getBgKind());
    EXPECT_TRUE(shown(host, "bgPict"));
    host->changeBgPict(N_UI::kBgHide, 0);
    EXPECT_FALSE(shown(host, "bgPict"));
    EXPECT_EQ(-1, host->getBgKind());
}

}  // namespace

namespace {

class SpendTarget : public engine::Object {
public:
    void done() { ++calls; }
    int calls = 0;
};

TEST_F(HostBarsTest, StaminaGaugeAnimations) {
    player(15, 20, 5, 0);
    BaseScene* host = enter(0, 0);
    auto* gauge = dynamic_cast<N_UI::GaugeSprite*>(host->member("staminaImage"));
    ASSERT_NE(nullptr, gauge);

    // Spending: the text shows what is left at once, the callback follows the gauge.
    SpendTarget target;
    host->runSpendStaminaAnimation(&target, callfunc_selector(SpendTarget::done), 6);
    EXPECT_EQ("9/20", text(host, "stamina"));
    EXPECT_EQ(N_UI::GaugeSprite::kMoveDown, gauge->getMoveType());
    EXPECT_EQ(6, gauge->getRemaining());
    ASSERT_TRUE(director()->runUntil([&] { return target.calls > 0; }, 1.0f / 60, 600));
    EXPECT_EQ(1, target.calls);

    // Recovering more than the maximum runs by the maximum; the bars refresh at the end.
    host->runRecoveryStaminaAnimation(50);
    EXPECT_EQ("20/20", text(host, "stamina"));
    EXPECT_EQ(N_UI::GaugeSprite::kMoveUp, gauge->getMoveType());
    EXPECT_EQ(20, gauge->getRemaining());
    ASSERT_TRUE(director()->runUntil([&] { return !gauge->isAnimating(); }, 1.0f / 60, 1200));
    frames(1);
    EXPECT_EQ("15/20", text(host, "stamina"));  // the stored value again
}

}  // namespace
