#pragma once
// The home screen: the deck's five units walking on a stage with the selected unit's figures, the
// banner carousel, the badges, the arena button with its stamina, and the menu buttons. Each visit
// runs the day's start-up sequence: the news window (first visit after a login), the login post
// (at most once per 900 s) with the login bonus and helper-log dialogs, the badges, the campaign
// claim, then the unit animations, the touches, the arena timer and the screen-tutorial guides.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/BoundMembers.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Other/BannerList/BannerScrollViewDelegate.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoaderListener.h"
#include "engine/layout/LayoutSelectorResolver.h"

class MissionController;
class MypageController;
class OxalController;
class PartsTutorialController;
class QuestController;
class SSPlayer;

namespace engine {
class Array;
class Sprite;
}  // namespace engine

namespace N_UI {

class WebWin;

class MyPage : public AnimDataLayer,
               public engine::LayoutSelectorResolver,
               public engine::LayoutMemberVariableAssigner,
               public engine::LayoutNodeLoaderListener,
               public BannerScrollViewDelegate {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/MyPage/UI_MyPage";

    static bool sFirstTime;
    static const char* const kAnimFileName[3];
    static const float kAnimScaleBase, kAnimScaleSmall, kAnimScaleNormal, kAnimScaleTall, kAnimScaleLeader;
    static constexpr int kTagSSPlayer = 9876;
    static constexpr int kTagGuide = 999;
    static constexpr float kTapTime = 0.2f;
    static constexpr int kMaxMarks = 7;
    // Seconds during which a login post answered earlier is not sent again.
    static constexpr int kLoginInterval = 901;
    static constexpr const char* kNextBonusDateKey = "nextBonusDate";

    static MyPage* create();
    MyPage();
    ~MyPage() override;

    // The next visit of the home screen starts like the first one.
    static void reset();
    static bool isFirstVisit() { return sFirstTime; }
    static void setVisited() { sFirstTime = false; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onControllerCompleted(engine::Object* result) override;
    void exitTransStarted() override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::LayoutNodeLoader* loader) override;

    // Carousel actions.
    void pressedBannerInfomation(std::string option) override;
    void pressedBannerWebView(std::string url) override;
    void pressedSpecialQuest() override;
    void pressedLimitShop() override {}
    void pressedGacha() override;

    using DataObject::load;
    // The start-up sequence.
    void load();
    void startLogin();
    void requestBadges();
    void rewardOnCompleted(engine::Object* result);
    void checkPartsTuto(float dt);
    void enterFinish();
    void addLoginDlg();
    void addHelperDlg();
    void loginDlgCallback();
    void showInfomationDlg(const std::string& suffix);
    void webWinClosed(engine::Object* window);
    void showZeusAfterTuto();
    void setTouchPriorityDelay(float) {}
    void createBannerPointMarker(engine::Array* banners);
    // The badge rule: hidden below 1, the wide badge above 9, "99+" from 100.
    void setBadge(engine::Node* badge, engine::Node* label, int count);

    // The unit stage.
    void setUnitPict(int index);
    void setAtkSpd(float value);
    void setFriendShip(engine::Dictionary* unit);
    void setWorldPict(int n);
    void setSSPlayer();
    void animFinished(SSPlayer* player);
    void tapTimeLimit(float dt);
    static const char* speedWord(float value);
    static float stageScale(engine::Dictionary* unit);

    // Menu buttons.
    void btnNews(engine::Object* sender, unsigned int event);
    void btnFriend(engine::Object* sender, unsigned int event);
    void btnPresent(engine::Object* sender, unsigned int event);
    void btnQuest(engine::Object* sender, unsigned int event);
    void btnEvent(engine::Object*, unsigned int) {}
    void btnInfo(engine::Object* sender, unsigned int event);
    void btnMission(engine::Object* sender, unsigned int event);
    void btnColosseum(engine::Object* sender, unsigned int event);

    // The arena.
    void checkColosseumBtn();
    void unlockColosseum();
    void onStoryCompleted();
    void goColosseum();
    void updateColosseumStamina(float dt = 0);

    engine::Node* member(const std::string& name) const { return m_members.get(name); }
    engine::Array* getDeck() const { return m_deck; }
    int getSelectedIndex() const { return m_selectedIndex; }
    int getLeaderIndex() const { return m_leaderIndex; }
    SSPlayer* getPlayer(int entry, int anim) const;
    engine::Array* getMarks() const { return m_marks; }
    WebWin* getWebWin() const { return m_webWin; }
    engine::Dictionary* getLoginResult() const { return m_loginResult; }
    engine::Dictionary* getMissions() const { return m_missions; }
    bool isLoginStarted() const { return m_loginStarted; }
    bool isHoldScheduled();
    bool isStaminaScheduled();
    bool isCheckScheduled();

private:
    bool menuBusy() const;
    void hideStage();
    void showStage();
    void buildDeck();
    void releasePlayers();
    void setLabel(const char* name, const std::string& text);
    void setShown(const char* name, bool shown);

    MypageController* m_mypage = nullptr;
    MissionController* m_mission = nullptr;
    QuestController* m_quest = nullptr;
    PartsTutorialController* m_partsTuto = nullptr;
    OxalController* m_oxal = nullptr;
    bool m_oxalDone = false;

    engine::Array* m_deck = nullptr;  // retained
    int m_leaderIndex = 0;
    int m_selectedIndex = -1;
    SSPlayer* m_players[5][3] = {};  // retained
    bool m_animToggle = false;
    engine::Object* m_playRelay = nullptr;  // owned; the players' end callback target
    engine::Array* m_marks = nullptr;  // retained
    WebWin* m_webWin = nullptr;  // retained while open
    engine::Node* m_modalDlg = nullptr;
    engine::Dictionary* m_loginResult = nullptr;  // retained
    engine::Dictionary* m_missions = nullptr;  // retained
    bool m_loginStarted = false;
    bool m_enterTransFinished = false;
    BoundMembers m_members;
};

class MyPageLoader : public LayerLoaderOf<MyPageLoader, MyPage> {};

}  // namespace N_UI
