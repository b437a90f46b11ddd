/*
 * Runs the player's home screen: a stage of five animated deck units, menu buttons, banner
 * actions, badges and the arena entry. Entering calls load, which builds the deck and then works
 * through a chain: information window on a first start, login, bonus and helper dialogs, badge
 * counts, reward claim, and last checkPartsTuto, which turns touches on and may start a guide.
 * Login, badge and event quest replies all arrive in onControllerCompleted, which tells them apart
 * by their "request" text. The stage rests on m_deck, m_selectedIndex and m_players: setUnitPict
 * picks a unit, setSSPlayer rebuilds the players for it and animFinished keeps it moving. Layout
 * loads depend on the scale factor set just before them, so keep those calls in order.
 */
#include "UI/MyPage/MyPage.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "UI/BatchNodeLoader.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/ControlButton.h"
#include "UI/Mission/MissionInfoLayer.h"
#include "UI/Other/OtherScene.h"
#include "UI/Quest/QuestTutorialParts.h"
#include "UI/Gacha/GachaLayer.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/MyPage/LoginDlg.h"
#include "UI/MyPage/PresentBoxLayer.h"
#include "UI/Other/BannerList/BannerScrollView.h"
#include "UI/Other/BannerList/BannerView.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestSpecial.h"
#include "UI/Quest/QuestStory.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/UnitItem.h"
#include "UI/WebWin.h"
#include "app/AnalyticsManager.h"
#include "controller/MissionController.h"
#include "controller/MypageController.h"
#include "controller/OxalController.h"
#include "controller/PartsTutorialController.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"
#include "lib/SSBaLoader.h"
#include "lib/SSPlayer.h"
#include "model/Accessory.h"
#include "model/Deck.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"
#include "model/User.h"
#include "services/HttpManager.h"
#include "services/StringUtil.h"

namespace N_UI {

// Stays true until checkPartsTuto completes its first pass. While true, load opens the information
// window before login, and checkPartsTuto does not wait for the entry movement.
bool MyPage::sFirstTime = true;
// Indexed by the second index of m_players: 0 stay, 1 walk, 2 attack. The unit id fills the four
// digits, so id 12 gives "unit_0012_01_03_walk" for index 1. setSSPlayer and animFinished rely on
// this order.
const char* const MyPage::kAnimFileName[3] = {"unit_%04d_01_02_stay", "unit_%04d_01_03_walk",
                                              "unit_%04d_01_01_attack"};
// Multiplied in stageScale by a ratio that is held between kAnimScaleTall and kAnimScaleSmall.
const float MyPage::kAnimScaleBase = 0.26f;
const float MyPage::kAnimScaleSmall = 1.3f;
const float MyPage::kAnimScaleNormal = 1.0f;
const float MyPage::kAnimScaleTall = 0.5f;
// Extra factor for the walk and attack players of the selected unit, whichever deck place it has.
const float MyPage::kAnimScaleLeader = 1.2f;

// Parallel to kLoadFunc: the name at an index belongs to the loader at the same index. Adding a
// class means extending both tables at the same place and raising the 7 in kLoaderInfo.
const char* const MyPage::kClassName[] = {"MyPage",    "BannerScrollView", "BannerView", "UnitItem",
                                          "BatchNode", "AccessoryItem",    "GaugeSprite"};
const LoadFunc MyPage::kLoadFunc[] = {
    &loaderFunc<MyPageLoader>,   &loaderFunc<BannerScrollViewLoader>, &loaderFunc<BannerViewLoader>,
    &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>,        &loaderFunc<AccessoryItemLoader>,
    &loaderFunc<GaugeSpriteLoader>,
};
const LoaderInfo MyPage::kLoaderInfo = {7, MyPage::kClassName, MyPage::kLoadFunc, true, true};

namespace {

// The node names this screen takes from its layout. The same strings are the keys of the member()
// lookups below, so a renamed node has to change in both places.
const char* const kMembers[] = {
    "unitStatusDlg", "unitPict",      "shadowPict",  "unitAnimPlace", "ssPNode",        "ssPNode_1",
    "ssPNode_2",     "ssPNode_3",     "ssPNode_4",   "ssPNode_5",     "unitNameLabel",  "unitLevelLabel",
    "maxLevel",      "hp",            "atkPower",    "atkSpd",        "atkArea",        "needSoul",
    "expMore",       "expMoreText",   "expGagePict", "expImage",      "friendly",       "friendlyMax",
    "leader",        "unitItem",      "accessoryItem", "presentBatch", "presentCount",  "friendBatch",
    "friendCount",   "missionBatch",  "banner",      "bannerNode",    "bannerPointNode", "colosseumBtn",
    "colosseum",     "lockColosseum", "bpIcon0",     "bpIcon1",       "bpIcon2",        "staminaMoreTime",
    "staminaMoreTimeLabel", "iventPict", "quest",    "friendlyPict",
};

const char* const kTowerSheet = "gamelayer_obj_tower.plist";

// Gives null when the dictionary is null, the key is missing or the value is of another type. That
// lets calls be nested, as in dictOf(dictOf(result, "data"), "bonus"), without a check at each
// level.
engine::Dictionary* dictOf(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

engine::Array* arrayOf(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Array*>(d->objectForKey(key)) : nullptr;
}

// The pattern may hold one or two %s; with one, the second argument is ignored. The text is cut at
// 127 bytes, which could split a multi-byte character in a long value.
std::string format(const char* pattern, const std::string& a, const std::string& b = "") {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a.c_str(), b.c_str());
    return buffer;
}

// The players' end callback: they retain their target, so they hold this relay rather than the
// screen that holds them.
class PlayEndRelay : public engine::Object {
public:
    explicit PlayEndRelay(MyPage* owner) : m_owner(owner) {}
    // Called by the screen's destructor. A player that still holds the relay afterwards can call
    // finished without reaching the dead screen.
    void forget() { m_owner = nullptr; }
    void finished(SSPlayer* player) {
        if (m_owner) m_owner->animFinished(player);
    }

private:
    MyPage* m_owner;
};

// A null node or one that is not a layer fails the cast and is ignored, so callers pass member()
// results directly.
void touchOn(engine::Node* node, bool on) {
    if (auto* layer = dynamic_cast<engine::Layer*>(node)) layer->setTouchEnabled(on);
}

}  // namespace

MyPage* MyPage::create() { return createNode<MyPage>(); }

// Makes the next load begin with the information window again instead of going straight to login.
void MyPage::reset() { sFirstTime = true; }

// The screen owns these four controllers and the relay from creation and gives them up in the
// destructor. m_oxal is not among them: it is created when a badge reply arrives.
MyPage::MyPage()
    : m_mypage(new MypageController()),
      m_mission(new MissionController()),
      m_quest(new QuestController()),
      m_partsTuto(new PartsTutorialController()),
      m_playRelay(new PlayEndRelay(this)) {
    setTag(1);
    if (BaseScene* host = BaseScene::get()) host->shieldFooder(false);
}

MyPage::~MyPage() {
    // The players go first, with their callbacks cleared, and the relay is cut off from this
    // screen before its reference is dropped. In the other order a late callback could run into a
    // half-destroyed object.
    releasePlayers();
    static_cast<PlayEndRelay*>(m_playRelay)->forget();
    m_playRelay->release();
    engine::safeRelease(m_deck);
    engine::safeRelease(m_marks);
    engine::safeRelease(m_loginResult);
    engine::safeRelease(m_missions);
    engine::safeRelease(m_webWin);
    // m_oxal can be null here, either because no badge reply came or because the claim was already
    // finished, hence the check in the loop.
    for (ControllerBase* c : std::initializer_list<ControllerBase*>{m_mypage, m_mission, m_quest, m_partsTuto, m_oxal})
        if (c) c->release();
}

bool MyPage::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    if (m_members.assign(kMembers, name, node, kSourcePath, __func__, __LINE__)) return true;
    // bgGradie is not in kMembers and is kept in a field of its own.
    if (std::strcmp(name, "bgGradie") == 0) {
        engine::assignRetained(m_bgGradie, node);
        return true;
    }
    return false;
}

engine::SEL_CCControlHandler MyPage::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this) return nullptr;
    // Maps the names used in the layout to the button methods. A name not in the table yields
    // null, as does a target other than this screen.
    static const struct {
        const char* name;
        engine::SEL_CCControlHandler handler;
    } kHandlers[] = {
        {"btnNews", cccontrol_selector(MyPage::btnNews)},       {"btnFriend", cccontrol_selector(MyPage::btnFriend)},
        {"btnPresent", cccontrol_selector(MyPage::btnPresent)}, {"btnQuest", cccontrol_selector(MyPage::btnQuest)},
        {"btnEvent", cccontrol_selector(MyPage::btnEvent)},     {"btnInfo", cccontrol_selector(MyPage::btnInfo)},
        {"btnMission", cccontrol_selector(MyPage::btnMission)},
        {"btnColosseum", cccontrol_selector(MyPage::btnColosseum)},
    };
    for (const auto& h : kHandlers)
        if (std::strcmp(name, h.name) == 0) return h.handler;
    return nullptr;
}

void MyPage::onNodeLoaded(engine::Node*, engine::LayoutNodeLoader*) {
    setScaleFactor(1.0f);
    // The sheet holds the shadow frame used just below, so it has to be loaded before the loop.
    // onExit removes the frames of the same sheet.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTowerSheet);
    for (int i = 1; i <= 5; ++i) {
        engine::Node* place = member("ssPNode_" + std::to_string(i));
        if (!place) continue;
        // The shadow is added once per place and without the player tag. setSSPlayer and
        // animFinished remove children by kTagSSPlayer, so it stays while the players above it are
        // exchanged.
        if (engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName("shadow_01")) {
            shadow->setAnchorPoint(engine::Point(0.5f, 0.4f));
            shadow->setScale(0.5f);
            place->addChild(shadow);
        }
        // A place starts hidden and is shown by setSSPlayer only when its slot has a unit, so an
        // empty slot shows no lone shadow.
        place->setVisible(false);
    }
}

// ---- small helpers -----------------------------------------------------------------------------

void MyPage::setLabel(const char* name, const std::string& text) {
    // Does nothing when the node is missing or is not a label.
    if (auto* l = dynamic_cast<engine::LabelProtocol*>(member(name))) l->setString(text.c_str());
}

void MyPage::setShown(const char* name, bool shown) {
    if (engine::Node* n = member(name)) n->setVisible(shown);
}

// Hides the parent of all five places at once. onControllerCompleted shows it again when a reply
// arrives.
void MyPage::hideStage() { setShown("ssPNode", false); }

void MyPage::showStage() { setShown("ssPNode", true); }

// True while a dialog is open or a screen change is running. A missing host also counts as busy,
// so the buttons that ask this do nothing without one.
bool MyPage::menuBusy() const {
    BaseScene* host = BaseScene::get();
    return !host || host->getModalDlg() || host->getIsTransition();
}

bool MyPage::isHoldScheduled() { return isScheduled(schedule_selector(MyPage::tapTimeLimit)); }

bool MyPage::isStaminaScheduled() { return isScheduled(schedule_selector(MyPage::updateColosseumStamina)); }

bool MyPage::isCheckScheduled() { return isScheduled(schedule_selector(MyPage::checkPartsTuto)); }

// Gives null for an index outside the 5 places or 3 animations, and also for a slot whose player
// was not loaded.
SSPlayer* MyPage::getPlayer(int entry, int anim) const {
    return entry >= 0 && entry < 5 && anim >= 0 && anim < 3 ? m_players[entry][anim] : nullptr;
}

// ---- entering and leaving ----------------------------------------------------------------------

void MyPage::onEnter() {
    AnimDataLayer::onEnter();
    // As the host scene's first screen no entry movement runs, so none will end: it has entered.
    if (!isShowTrans()) m_enterTransFinished = true;
    // The thumbnails are screens' kin: only the screen itself takes the back key.
    for (const char* n : {"unitItem", "accessoryItem"})
        if (auto* layer = dynamic_cast<engine::Layer*>(member(n))) layer->setKeypadEnabled(false);
    setScaleFactor(1.0f);
    if (BaseScene* host = BaseScene::get()) {
        host->setNaviCommnet(1);
        host->resetZorder();
    }
    // The two limits are read from the sizes the layout gave the gauge, so this has to happen
    // before load, whose setUnitPict call sets the experience bar.
    if (auto* gauge = dynamic_cast<GaugeSprite*>(member("expImage"))) {
        gauge->setDirection(GaugeSprite::kDirectionWidth);
        gauge->setFullGaugeSize(gauge->getContentSize());
        gauge->setMinGaugeSize(gauge->getPreferredSize());
    }
    SoundManager::getInstance()->playBgm(2, 0, false);
    AnalyticsManager::getInstance()->logEvent("Vosk", "MyPage", "start");
    load();
}

// The deck, background and banners are set up only while m_deck is null, so a later call on the
// same screen keeps them. The header, arena button and stamina are refreshed by each call.
void MyPage::load() {
    if (Player* player = Player::get()) player->setParams();
    BaseScene* host = BaseScene::get();
    if (host) host->updateHeader();
    if (!m_deck) {
        buildDeck();
        if (host) host->changeBgPict(static_cast<EBG>(1), 1);
        engine::Array* banners = m_mypage->getBannerInfo();
        auto* carousel = dynamic_cast<BannerScrollView*>(member("banner"));
        if (banners && banners->count() > 0) {
            // The markers have to exist before the carousel is initialized, because m_marks is
            // handed to it there.
            createBannerPointMarker(banners);
            if (carousel) {
                carousel->initialize(banners, m_marks);
                carousel->setDelegate(this);
            }
        } else {
            setShown("bannerNode", false);
            if (carousel) carousel->setTouchEnabled(false);
        }
    }
    checkColosseumBtn();
    updateColosseumStamina();
    // On a first start login waits: webWinClosed calls startLogin once the information window has
    // been closed.
    if (sFirstTime)
        showInfomationDlg("");
    else
        startLogin();
}

// Builds one dot per banner, up to kMaxMarks, and centres them as a row in bannerPointNode.
// Without that node the dots are still created and kept in m_marks, but not placed.
void MyPage::createBannerPointMarker(engine::Array* banners) {
    engine::Node* row = member("bannerPointNode");
    setScaleFactor(2.0f);
    engine::Array* marks = engine::Array::create();
    const unsigned int n = std::min<unsigned int>(banners->count(), kMaxMarks);
    for (unsigned int i = 0; i < n; ++i) {
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("00_icn_scr_light_02.png");
        // An empty sprite stands in for a missing frame, so the array keeps one entry per counted
        // banner and the casts below always find a sprite.
        if (!mark) mark = engine::Sprite::create();
        mark->setAnchorPoint(engine::Point(0, 0.5f));
        mark->setVisible(true);
        marks->addObject(mark);
    }
    if (n > 0 && row) {
        const float w = static_cast<engine::Sprite*>(marks->objectAtIndex(0))->getContentSize().width;
        // The total counts a gap of 3 between dots and at both ends. With 3 dots of width 10 in a
        // row 100 wide it is 30 + 3 + 9 = 42, so x starts at 29 + 3 = 32. The dots stand at 32, 45
        // and 58, and the last ends at 68, leaving 32 free on each side.
        const float total = static_cast<float>(n) * w + 3 + static_cast<float>(n) * 3;
        float x = (row->getContentSize().width - total) * 0.5f + 3;
        for (unsigned int i = 0; i < n; ++i) {
            auto* mark = static_cast<engine::Sprite*>(marks->objectAtIndex(i));
            mark->setPosition(engine::Point(x, row->getContentSize().height * 0.5f));
            row->addChild(mark);
            x += w + 3;
        }
    }
    engine::assignRetained(m_marks, marks);
    setScaleFactor(1.0f);
}

void MyPage::enterTransFinished() {
    // checkPartsTuto polls this flag: except on a first start it holds back the guides until the
    // entry movement is over.
    m_enterTransFinished = true;
    AnimDataLayer::enterTransFinished();
}

void MyPage::exitTransStarted() {
    hideStage();
    AnimDataLayer::exitTransStarted();
}

// Used both by onExit and by the destructor, so empty slots have to be accepted. Each player is
// stopped and loses its callback before it leaves the tree and its reference is dropped; otherwise
// it could still report an end to the screen.
void MyPage::releasePlayers() {
    for (auto& entry : m_players)
        for (SSPlayer*& p : entry) {
            if (!p) continue;
            p->unscheduleUpdate();
            p->unscheduleAllSelectors();
            p->setPlayEndCallback(nullptr, nullptr);
            p->removeFromParent();
            engine::safeRelease(p);
        }
}

void MyPage::onExit() {
    // Takes the visible players out of their places while the member nodes can still be looked up.
    // The shadows have no player tag and remain.
    for (int i = 1; i <= 5; ++i)
        if (engine::Node* place = member("ssPNode_" + std::to_string(i))) place->removeChildByTag(kTagSSPlayer);
    releasePlayers();
    hideStage();
    setScaleFactor(2.0f);
    AnimDataLayer::onExit();
    // Comes after the stage is cleared and the base class has left, when the screen is done with
    // the frames.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kTowerSheet);
}

// ---- the start-up sequence ---------------------------------------------------------------------

void MyPage::startLogin() {
    // Remembered so that closing an information window opened later from a banner does not log in
    // a second time.
    m_loginStarted = true;
    const int last = engine::UserDefault::getInstance()->getIntegerForKey(MypageController::kLastPostLoginTimeKey, 0);
    const long long now = static_cast<long long>(engine::Clock::now());
    // A stored time of 0 means no earlier login is recorded, and login is sent. If the last one is
    // less than kLoginInterval ago, the bonus and helper dialogs are skipped and the chain goes on
    // with the badges.
    if (last != 0 && now - last < kLoginInterval) {
        requestBadges();
        return;
    }
    setScaleFactor(1.0f);
    startLoadingAnime(true);
    // A false result means no request is under way, so the loading display is ended here rather
    // than left waiting for a reply. requestBadges and pressedSpecialQuest follow the same
    // pattern.
    if (!m_mypage->login(this, completion())) endLoadingAnime();
}

void MyPage::requestBadges() {
    // The stage stays hidden during the request; onControllerCompleted brings it back.
    hideStage();
    setScaleFactor(1.0f);
    startLoadingAnime(true);
    if (!m_mypage->getBadges(this, completion())) endLoadingAnime();
}

// A count below 1 hides the badge, 7 shows "7", 12 shows "12" on the wide picture and 250 shows
// "99+" on the wide picture. A null badge ends the call, while a null label only leaves the number
// out.
void MyPage::setBadge(engine::Node* badge, engine::Node* label, int count) {
    if (!badge) return;
    if (count < 1) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    setScaleFactor(2.0f);
    auto* sprite = dynamic_cast<engine::Sprite*>(badge);
    if (count > 9 && sprite) {
        if (engine::SpriteFrame* wide = engine::SpriteFrameCache::getInstance()->spriteFrameByName("00_icn_badge_wide.png"))
            sprite->setTextureRect(wide->getRect());
        // The centre is read after the wide rectangle has been set, so the label is placed for the
        // size the badge has now.
        if (label)
            label->setPosition(engine::Point(sprite->getContentSize().width / 2 - 2, sprite->getContentSize().height / 2 + 2));
    }
    // The temporary string made by to_string lives until the setString call has ended, so passing
    // its c_str() is valid here.
    if (auto* l = dynamic_cast<engine::LabelProtocol*>(label))
        l->setString(count < 100 ? std::to_string(count).c_str() : "99+");
    setScaleFactor(1.0f);
}

// Common end of the login, badge and event quest requests. A reply whose "request" is empty is
// taken as the event quest list; a null object or one that is not a dictionary only brings the
// stage back.
void MyPage::onControllerCompleted(engine::Object* object) {
    setScaleFactor(1.0f);
    showStage();
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    const std::string request = RowValue::text(result, "request");
    if (result && request == "login") {
        // Kept because the two login dialogs read it later, long after this call has released the
        // reply.
        engine::assignRetained(m_loginResult, result);
        engine::Dictionary* bonus = dictOf(dictOf(result, "data"), "bonus");
        engine::Array* campaigns = arrayOf(bonus, "campaign");
        // Without a campaign there is no bonus to show and the chain skips both dialogs, the
        // helper log included. Otherwise the badges are requested only when the dialogs have
        // ended.
        if (!campaigns || campaigns->count() == 0) {
            requestBadges();
        } else {
            addLoginDlg();
            engine::UserDefault* settings = engine::UserDefault::getInstance();
            // Stores tomorrow's date with a fixed 05:00:00 as text and flushes it at once.
            settings->setStringForKey(kNextBonusDateKey, StringUtil::getStringDateAddDay(1) + " 05:00:00");
            settings->flush();
        }
    } else if (result && request == "badge") {
        engine::Dictionary* data = dictOf(result, "data");
        engine::Dictionary* badges = dictOf(data, "badges");
        // Replaces the list that btnMission later passes on. It becomes null when the reply has no
        // missions, which btnMission allows for.
        engine::assignRetained(m_missions, dictOf(data, "missions"));
        // The count is written only if the reply has it, so an absent value leaves the saved one
        // as it was. The approvals below work the same way.
        if (RowValue::has(badges, "friend_new")) {
            Friend* friends = Friend::getInstance();
            friends->setProperty("friend_new_count", engine::String::create(RowValue::text(badges, "friend_new")));
            friends->save();
            Friend::destroyInstance();
        }
        if (RowValue::has(badges, "friend_approval")) {
            FriendApproval* approvals = FriendApproval::getInstance();
            approvals->setProperty("approval_count", engine::String::create(RowValue::text(badges, "friend_approval")));
            approvals->save();
            FriendApproval::destroyInstance();
        }
        setBadge(member("presentBatch"), member("presentCount"), RowValue::intOf(badges, "present"));
        setBadge(member("friendBatch"), member("friendCount"), RowValue::intOf(badges, "friend_approval"));
        setShown("missionBatch", false);
        // One mission with a nonzero "cleared" is enough to light the badge, so the search stops
        // at the first.
        engine::Array* missions = arrayOf(m_missions, "missions");
        for (unsigned int i = 0; missions && i < missions->count(); ++i)
            if (RowValue::intOf(dynamic_cast<engine::Dictionary*>(missions->objectAtIndex(i)), "cleared") != 0) {
                setShown("missionBatch", true);
                break;
            }
        // Badges can be requested more than once on this screen. While a claim is running m_oxal
        // is set, and a further badge reply does not start a second one.
        if (!m_oxal) {
            m_oxal = new OxalController();
            m_oxalDone = false;
            // If the claim cannot start, no reply will come. rewardOnCompleted is then called
            // directly, since it is what schedules checkPartsTuto and so lets the start-up finish.
            if (!m_oxal->getOxalReward(this, callfuncO_selector(MyPage::rewardOnCompleted))) {
                rewardOnCompleted(nullptr);
                engine::safeRelease(m_oxal);
            }
        }
    } else if (result && request.empty()) {
        // The event quest list asked for by a banner.
        setScaleFactor(2.0f);
        hideStage();
        // The list is handed to the new screen before it replaces this one. If the layout does not
        // load, the player stays here.
        if (DataLayer* special = loadCCB2(QuestSpecial::kLoaderInfo)) {
            special->load(result, nullptr);
            if (BaseScene* host = BaseScene::get()) {
                host->removeModalDlg();
                host->replaceLayer(special, false, true);
                host->changeButton(BaseScene::kSceneQuest);
            }
        }
    }
    // The reply arrives with a reference that this method has to give back, also on the paths that
    // ignored it. Anything needed later must have been retained above.
    if (object) object->release();
}

// The result itself is not looked at, so the start-up goes on whether or not the claim brought
// anything.
void MyPage::rewardOnCompleted(engine::Object*) {
    schedule(schedule_selector(MyPage::checkPartsTuto));
    // The claim's controller is still delivering: it goes on the next frame.
    m_oxalDone = true;
}

// Runs every frame from the end of the reward claim until it unschedules itself. It first drops
// the finished claim controller, then opens the screen for touches, and finally decides whether a
// guide is due.
void MyPage::checkPartsTuto(float) {
    if (m_oxalDone && m_oxal) {
        engine::safeRelease(m_oxal);
        m_oxalDone = false;
    }
    // Stands before the wait below, so it can run on several frames in a row. Whatever is added to
    // enterFinish has to bear being repeated.
    enterFinish();
    // A first start goes on at once; any later entry waits for enterTransFinished. The flag is
    // cleared only after this test, since the test depends on it.
    if (!sFirstTime && !m_enterTransFinished) return;
    sFirstTime = false;
    unschedule(schedule_selector(MyPage::checkPartsTuto));
    // At most one guide starts: checkpoint 4 goes first, and checkpoint 3 is looked at only when 4
    // is already set. The arena also needs rank 8, so a player of rank 7 gets neither.
    if (m_partsTuto->getCheckPointKeyInt(4) == 0) {
        showZeusAfterTuto();
    } else if (m_partsTuto->getCheckPointKeyInt(3) == 0) {
        Player* player = Player::get();
        if (player && player->rank() >= 8) unlockColosseum();
    }
}

// Touches on the stage are enabled only here, so no unit can be picked while login, dialogs and
// reward claim are still running.
void MyPage::enterFinish() {
    if (BaseScene* host = BaseScene::get()) host->changeButton(0);
    setSSPlayer();
    setTouchPriority(1);
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    // The timer stops itself when the stamina is full, so it may have to be started again; the
    // check avoids scheduling it twice.
    if (!isStaminaScheduled()) schedule(schedule_selector(MyPage::updateColosseumStamina), 1.0f);
}

// First of the two login dialogs, kind 1 for the bonus. Its end action leads to addHelperDlg, and
// if the dialog cannot be loaded that method is called directly so that the chain does not stop.
void MyPage::addLoginDlg() {
    setScaleFactor(2.0f);
    auto* dialog = dynamic_cast<LoginDlg*>(loadCCB(LoginDlg::kLoaderInfo));
    if (dialog) {
        dialog->initialize(1);
        dialog->load(m_loginResult, nullptr);
        dialog->setEndAction(this, callfunc_selector(MyPage::addHelperDlg));
        m_modalDlg = dialog;
        if (BaseScene* host = BaseScene::get()) host->addModalDlg(dialog, 11);
    } else {
        addHelperDlg();
    }
    setScaleFactor(1.0f);
}

void MyPage::addHelperDlg() {
    engine::Dictionary* helpers = dictOf(dictOf(m_loginResult, "data"), "helpers");
    m_modalDlg = nullptr;
    // With both counts at 0 there is nothing to tell, so the helper dialog is left out and the
    // badges are requested at once.
    if (RowValue::intOf(helpers, "friends") == 0 && RowValue::intOf(helpers, "persons") == 0) {
        requestBadges();
        if (m_partsTuto->getCheckPointKeyInt(4) == 0) showZeusAfterTuto();
        return;
    }
    setScaleFactor(2.0f);
    auto* dialog = dynamic_cast<LoginDlg*>(loadCCB(LoginDlg::kLoaderInfo));
    if (dialog) {
        dialog->initialize(2);
        dialog->load(m_loginResult, nullptr);
        dialog->setEndAction(this, callfunc_selector(MyPage::loginDlgCallback));
        m_modalDlg = dialog;
        if (BaseScene* host = BaseScene::get()) host->addModalDlg(dialog, 11);
    } else {
        // Same continuation as the dialog's end action, so the badges are requested even if the
        // layout fails to load.
        loginDlgCallback();
    }
    setScaleFactor(1.0f);
}

void MyPage::loginDlgCallback() {
    m_modalDlg = nullptr;
    requestBadges();
}

// Opens the news page, with the suffix appended to the finished address. Only one web window may
// exist: while m_webWin is set the call does nothing.
void MyPage::showInfomationDlg(const std::string& suffix) {
    if (m_webWin) return;
    engine::Director* director = engine::Director::getInstance();
    // The previous factor is saved and put back at the end, so the caller's setting survives
    // whatever it was.
    const float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    BaseScene* host = BaseScene::get();
    WebWin* window = dynamic_cast<WebWin*>(loadCCB(WebWin::kLoaderInfo));
    if (window && host) {
        window->setContentSize(host->getContentSize());
        window->initialize(1);
        window->setCloseCallback(callfuncO_selector(MyPage::webWinClosed), this);
        std::string url = HttpManager::getInstance()->makeURL("/whatsnew/index", "");
        if (!suffix.empty()) url += suffix;
        window->loadUrl(url.c_str());
        window->setTouchPriority(-132);
        window->setTitle("お知らせ");
        // This reference is the one webWinClosed gives back.
        engine::assignRetained(m_webWin, window);
        host->addModalDlg(window, 11);
    }
    director->setContentScaleFactor(previous);
}

void MyPage::webWinClosed(engine::Object*) {
    // The window is closing itself: it goes when this call has returned.
    if (m_webWin) m_webWin->autorelease();
    // Clearing the pointer is what allows another web window to be opened.
    m_webWin = nullptr;
    if (BaseScene* host = BaseScene::get()) {
        host->resetZorder();
        host->removeModalDlg();
    }
    // Continues a first start, where login had been held back for this window. After that
    // m_loginStarted is true and closing a window only restores the host.
    if (!m_loginStarted) startLogin();
}

void MyPage::showZeusAfterTuto() {
    setScaleFactor(2.0f);
    QuestTutorialParts::show(this, QuestTutorialParts::kToQuest);
    // The touch priority is changed on a later tick through the scheduler instead of inside this
    // call.
    scheduleOnce(schedule_selector(MyPage::setTouchPriorityDelay), 0);
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(true);
        host->setBtnEnable(false);
        host->activateFooterBtn(true, 0, 1);
    }
    setScaleFactor(1.0f);
}

// ---- the unit stage ----------------------------------------------------------------------------

void MyPage::buildDeck() {
    Deck* decks = Deck::getInstance();
    UnitBox* box = UnitBox::getInstance();
    engine::Dictionary* deck = decks->getActiveDeck();
    // leader_pos counts from 1 and m_leaderIndex from 0, so 3 becomes 2. A missing value becomes
    // -1, and no unit is then selected at the start.
    m_leaderIndex = RowValue::intOf(deck, "leader_pos") - 1;
    engine::Array* entries = engine::Array::create();
    for (int n = 1; n <= 5; ++n) {
        const std::string uid = RowValue::text(deck, "unit_uid_" + std::to_string(n));
        engine::Dictionary* unit = uid.empty() ? nullptr : box->getUnitItem(uid, true);
        // A unit the box lacks keeps its place as an empty slot, so the places stay aligned.
        entries->addObject(unit ? unit : engine::Dictionary::create());
    }
    // The array takes over the rows before the box and the deck are dropped below; from here the
    // screen works only with m_deck.
    engine::assignRetained(m_deck, entries);
    UnitBox::destroyInstance();
    Deck::destroyInstance();
    setWorldPict(1);
    // Shows the leader first. setUnitPict checks the range itself and ignores a leader place that
    // is empty.
    if (m_leaderIndex >= 0 && static_cast<int>(m_deck->count()) >= m_leaderIndex) setUnitPict(m_leaderIndex);
}

void MyPage::setWorldPict(int) {
    if (BaseScene* host = BaseScene::get()) host->changeBgPict(static_cast<EBG>(1), 1);
}

// Smaller values are faster and each limit belongs to its own word. setUnitPict passes whole
// numbers: 3 gives "普通", 4 gives "遅い" and 8 gives "激遅い".
const char* MyPage::speedWord(float value) {
    if (value <= 1) return "超早い";
    if (value <= 2) return "速い";
    if (value <= 3.8f) return "普通";
    if (value <= 5) return "遅い";
    if (value <= 7) return "超遅い";
    return "激遅い";
}

void MyPage::setAtkSpd(float value) { setLabel("atkSpd", speedWord(value)); }

// The stored value is in tenths of the displayed one and is cut, not rounded: 456 shows 45 and 999
// shows 99. Above 999 the number gives way to the friendlyMax mark.
void MyPage::setFriendShip(engine::Dictionary* unit) {
    setShown("friendlyMax", false);
    const double f = RowValue::doubleOf(unit, "friendship");
    if (f > 999) {
        setShown("friendly", false);
        setShown("friendlyMax", true);
        return;
    }
    setLabel("friendly", std::to_string(static_cast<int>(f * 0.1)));
    setShown("friendly", true);
}

// Makes a unit the selected one and fills the status panel from its row. An index out of range or
// an empty slot returns before m_selectedIndex changes, so the former unit stays selected;
// ccTouchBegan uses that to see whether its tap was accepted.
void MyPage::setUnitPict(int index) {
    if (!m_deck || index < 0 || index >= static_cast<int>(m_deck->count())) return;
    auto* unit = dynamic_cast<engine::Dictionary*>(m_deck->objectAtIndex(static_cast<unsigned int>(index)));
    if (!unit || !RowValue::has(unit, "unit_id")) return;
    m_selectedIndex = index;
    const std::string name =
        RowValue::intOf(unit, "unit_nickname") != 0 ? RowValue::text(unit, "unit_nickname") : RowValue::text(unit, "name");
    setShown("leader", index == m_leaderIndex);
    const int unitId = RowValue::intOf(unit, "unit_id");
    if (unitId <= 0) return;
    setScaleFactor(2.0f);
    setLabel("unitNameLabel", name);
    // As the figures have always been shown: the attack under "hp", the hit points under "atkPower".
    setLabel("hp", RowValue::text(unit, "buffed_atk"));
    setLabel("atkPower", RowValue::text(unit, "buffed_hp"));
    setLabel("needSoul", RowValue::text(unit, "cost"));
    // The sum is cut to a whole number before a word is chosen: 1.5 + 0.8 = 2.3 becomes 2 and
    // reads "速い".
    setAtkSpd(std::trunc(RowValue::floatOf(unit, "buffed_atk_spd") + RowValue::floatOf(unit, "atk_delay")));

    auto* accessory = dynamic_cast<AccessoryItem*>(member("accessoryItem"));
    const std::string accessoryUid = RowValue::text(unit, "accessory_uid");
    if (accessory) {
        engine::Dictionary* info = nullptr;
        Accessory* accessories = nullptr;
        // An empty uid and "0" both mean nothing is equipped, so the accessory table is not opened
        // for them.
        if (!accessoryUid.empty() && accessoryUid != "0") {
            accessories = Accessory::getInstance();
            info = accessories->getAccessoryInfoFromUid(accessoryUid);
        }
        if (info && info->count() > 0) {
            accessory->setPict(RowValue::intOf(info, "accessory_id"));
            accessory->setRarity(RowValue::intOf(info, "accessory_rarity"));
        } else {
            accessory->noEquip();
        }
        // Dropped only after the id and rarity have been read from info, which came from this
        // instance.
        if (accessories) Accessory::destroyInstance();
    }

    const int level = RowValue::intOf(unit, "level");
    const int maxLevel = RowValue::intOf(unit, "max_level");
    const int exp = RowValue::intOf(unit, "exp");
    UnitBox* box = UnitBox::getInstance();
    // next_exp is a running total, so the row of the level below tells where this level begins;
    // level 1 begins at 0. With 400 for level 4, 600 for level 5 and exp 450 at level 5, expMore
    // shows 150 and the gauge gets 50 / 200 = 0.25.
    const int next = RowValue::intOf(box->getUnitStatus(std::to_string(unitId), std::to_string(level)), "next_exp");
    const int previous =
        level > 1 ? RowValue::intOf(box->getUnitStatus(std::to_string(unitId), std::to_string(level - 1)), "next_exp") : 0;
    UnitBox::destroyInstance();
    setLabel("expMore", std::to_string(next == 0 ? 0 : next - exp));
    if (auto* gauge = dynamic_cast<GaugeSprite*>(member("expImage")))
        gauge->updateDispRect(next != previous ? static_cast<float>(exp - previous) / static_cast<float>(next - previous) : 0);

    // Both branches set the colour and the visibility of the same labels, because the panel is
    // reused from unit to unit and would otherwise keep the look of the one before.
    if (level < maxLevel) {
        setLabel("unitLevelLabel", format("Lv.%s/%s", RowValue::text(unit, "level"), RowValue::text(unit, "max_level")));
        if (auto* label = dynamic_cast<engine::RGBAProtocol*>(member("unitLevelLabel"))) label->setColor(engine::Color3B(255, 255, 255));
        setShown("maxLevel", false);
        for (const char* n : {"expMore", "expMoreText", "expGagePict"}) setShown(n, true);
    } else {
        setLabel("unitLevelLabel", "Lv. MAX");
        if (auto* label = dynamic_cast<engine::RGBAProtocol*>(member("unitLevelLabel"))) label->setColor(engine::Color3B(255, 255, 0));
        for (const char* n : {"expMore", "expMoreText", "expGagePict"}) setShown(n, false);
        setLabel("maxLevel", format("最大Lv. %s", RowValue::text(unit, "max_level")));
        setShown("maxLevel", true);
    }
    setLabel("atkArea", RowValue::intOf(unit, "atk_type") != 0 ? "複数" : "単体");
    // The id is padded to four digits: 12 gives "unit_full_0012_01.png". The picture and its
    // shadow share this texture, and both keep the former one if it cannot be loaded.
    char pict[40];
    std::snprintf(pict, sizeof pict, "unit_full_%04d_01.png", unitId);
    for (const char* n : {"unitPict", "shadowPict"})
        if (auto* sprite = dynamic_cast<engine::Sprite*>(member(n)))
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(pict)) sprite->setTexture(texture);
    if (auto* item = dynamic_cast<UnitItem*>(member("unitItem"))) {
        item->setPict(unitId);
        item->setPropertyFrame(RowValue::intOf(unit, "race_id"));
        item->setTypeIcon(RowValue::intOf(unit, "unit_type"), RowValue::intOf(unit, "race_id"));
    }
    setScaleFactor(1.0f);
    setFriendShip(unit);
}

// Brings units of different sizes towards one height on the stage, within limits. Size 128 gives
// 0.26 and 256 gives 0.13; 64 would double but is held at 1.3, giving 0.338; 512 is held at 0.5,
// giving 0.13. A missing size counts as 128.
float MyPage::stageScale(engine::Dictionary* unit) {
    int size = RowValue::intOf(unit, "unit_size");
    if (size <= 0) size = 128;
    float r = 128.0f / static_cast<float>(size);
    if (r > kAnimScaleSmall) r = kAnimScaleSmall;
    if (r < kAnimScaleTall) r = kAnimScaleTall;
    return kAnimScaleBase * r;
}

// Rebuilds all three players of every occupied place, since scale, loop count and callback depend
// on which unit is selected. It therefore has to run after each setUnitPict that changes the
// selection.
void MyPage::setSSPlayer() {
    if (!m_deck) return;
    setScaleFactor(1.0f);
    for (unsigned int i = 0; i < m_deck->count() && i < 5; ++i) {
        auto* unit = dynamic_cast<engine::Dictionary*>(m_deck->objectAtIndex(i));
        const int unitId = RowValue::intOf(unit, "unit_id");
        if (unitId == 0) continue;
        const float scale = stageScale(unit);
        engine::Node* place = member("ssPNode_" + std::to_string(i + 1));
        const bool selected = static_cast<int>(i) == m_selectedIndex;
        for (int a = 0; a < 3; ++a) {
            // A reference into m_players, so releasing the old player and storing the new one both
            // act on the table itself.
            SSPlayer*& slot = m_players[i][a];
            if (slot) {
                slot->unscheduleUpdate();
                slot->setPlayEndCallback(nullptr, nullptr);
                slot->removeFromParent();
                engine::safeRelease(slot);
            }
            char name[48];
            std::snprintf(name, sizeof name, kAnimFileName[a], unitId);
            SSPlayer* player = SSBaLoader::getInstance()->getSSPlayerInstance(name);
            if (!player) continue;
            player->setScale(scale);
            // At most one of a unit's three players is in the tree at a time; this reference keeps
            // the others alive until animFinished needs them.
            player->retain();
            slot = player;
            if (place) place->setZOrder(0);
            // Only the walk and attack players of the selected unit report their end, which drives
            // the alternation in animFinished. The others keep showing their stay animation.
            if (selected && a > 0) {
                player->setPlayEndCallback(m_playRelay, static_cast<SSPlayer::SEL_PlayEnd>(&PlayEndRelay::finished));
                player->setLoop(3);
                player->setScale(scale * kAnimScaleLeader);
                // Brings the enlarged selected unit in front of its neighbours. The line that sets
                // 0 above puts a formerly selected place back.
                if (place) place->setZOrder(9999);
            }
        }
        if (!place) continue;
        place->removeChildByTag(kTagSSPlayer);
        // The selected unit starts with walk, the others with stay. If that player did not load,
        // the place shows just its shadow.
        SSPlayer* shown = m_players[i][selected ? 1 : 0];
        if (shown) place->addChild(shown, 0, kTagSSPlayer);
        place->setVisible(true);
    }
}

// Swaps the selected unit between walk and attack each time one of them has played out. The player
// passed in is not used: the place follows from m_selectedIndex, and players of an earlier
// selection had their callbacks removed in setSSPlayer.
void MyPage::animFinished(SSPlayer*) {
    if (m_selectedIndex < 0 || m_selectedIndex >= 5) return;
    engine::Node* place = member("ssPNode_" + std::to_string(m_selectedIndex + 1));
    if (!place) return;
    // The callback runs inside the finished player's update: keep it alive until the frame ends.
    if (engine::Node* old = place->getChildByTag(kTagSSPlayer)) {
        old->retain();
        old->autorelease();
        old->removeFromParent();
    }
    SSPlayer* next;
    if (m_animToggle) {
        m_animToggle = false;
        next = m_players[m_selectedIndex][2];
    } else {
        m_animToggle = true;
        next = m_players[m_selectedIndex][1];
    }
    if (!next) return;
    // The player has been used before and stopped at its end, so its loop count and frame are
    // reset and its update scheduled again. Without this it would not play a second time.
    next->clearLoopCount();
    next->setFrameNo(0);
    next->scheduleUpdate();
    next->setTag(kTagSSPlayer);
    place->addChild(next, 0, kTagSSPlayer);
}

// Fires when a finger has rested on a unit for kTapTime and opens the status panel.
void MyPage::tapTimeLimit(float) { setShown("unitStatusDlg", true); }

bool MyPage::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    AnimDataLayer::ccTouchBegan(touch, event);
    engine::Node* area = member("unitAnimPlace");
    if (!touch || !area) return false;
    const engine::Point p = convertTouchToNodeSpace(touch);
    const engine::Rect box = area->boundingBox();
    if (!box.containsPoint(p) || box.size.width <= 0) return false;
    // Divides the width into five equal columns: at width 640 an x of 300 gives 2.34 and so place
    // 2. The index counts from the area's left edge, so it fits an area that begins at x 0.
    const int index = static_cast<int>(p.x / box.size.width * 5);
    setUnitPict(index);
    setSSPlayer();
    SoundManager::getInstance()->playSe(2);
    // The indexes differ when setUnitPict refused the place, so holding a finger on an empty slot
    // opens no panel.
    if (m_selectedIndex == index) scheduleOnce(schedule_selector(MyPage::tapTimeLimit), kTapTime);
    return true;
}

void MyPage::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::Node* area = member("unitAnimPlace");
    if (!touch || !area) return;
    const engine::Point p = convertTouchToNodeSpace(touch);
    const engine::Rect box = area->boundingBox();
    if (box.containsPoint(p) && box.size.width > 0) {
        const int index = static_cast<int>(p.x / box.size.width * 5);
        // Small movements on the same unit keep the hold timer and an open panel. Moving to
        // another column or off the area cancels both but leaves the selection as it is.
        if (index == m_selectedIndex) return;
    }
    unschedule(schedule_selector(MyPage::tapTimeLimit));
    setShown("unitStatusDlg", false);
}

void MyPage::ccTouchEnded(engine::Touch*, engine::Event*) {
    // Lifting the finger before kTapTime cancels the panel, and lifting it later closes it.
    unschedule(schedule_selector(MyPage::tapTimeLimit));
    setShown("unitStatusDlg", false);
}

// ---- menu buttons and banner actions -----------------------------------------------------------

void MyPage::btnNews(engine::Object*, unsigned int) {
    setScaleFactor(2.0f);
    hideStage();
    pushLayer(loadCCB2(OtherScene::kLoaderInfo), true, true);
}

void MyPage::btnFriend(engine::Object*, unsigned int) {
    if (menuBusy()) return;
    setScaleFactor(2.0f);
    hideStage();
    pushLayer(loadCCB2(FriendScene::kLoaderInfo), true, true);
}

void MyPage::btnPresent(engine::Object*, unsigned int) {
    if (menuBusy()) return;
    setScaleFactor(2.0f);
    hideStage();
    pushLayer(loadCCB2(PresentBoxLayer::kLoaderInfo), true, true);
}

void MyPage::btnQuest(engine::Object*, unsigned int) {
    if (menuBusy()) return;
    setScaleFactor(2.0f);
    hideStage();
    BaseScene* host = BaseScene::get();
    // The footer changes to the quest button only if the host took the new screen. pressedGacha
    // does the same for its own button.
    if (host && host->replaceLayer(loadCCB2(QuestMap::kLoaderInfo), false, true)) host->changeButton(1);
}

void MyPage::btnInfo(engine::Object*, unsigned int) {
    setScaleFactor(2.0f);
    auto* dialog = dynamic_cast<GachaProbabilityDlg*>(loadCCB(GachaProbabilityDlg::kLoaderInfo));
    if (dialog) {
        dialog->initialize(3);
        m_modalDlg = dialog;
        if (BaseScene* host = BaseScene::get()) host->addModalDlg(dialog, 11);
    }
    setScaleFactor(1.0f);
}

void MyPage::btnMission(engine::Object*, unsigned int) {
    if (menuBusy()) return;
    hideStage();
    setScaleFactor(2.0f);
    DataLayer* missions = loadCCB2(MissionInfoLayer::kLoaderInfo);
    if (!missions) return;
    // Before any badges result there are no missions to pass: the list gets an empty one.
    engine::Dictionary* data = engine::Dictionary::create();
    // The missions are wrapped under "data", and an empty dictionary stands in when m_missions is
    // null, so the key always has a value.
    data->setObject(m_missions ? m_missions : engine::Dictionary::create(), "data");
    missions->load(data, nullptr);
    pushLayer(missions, true, true);
}

void MyPage::pressedBannerInfomation(std::string option) { showInfomationDlg(option); }

// Unlike the information window, this one loads the address as given and is added to this screen
// as a child, centred on it. It shares m_webWin and webWinClosed with that window, so only one of
// the two can be open, and closing it resets the host's changed order.
void MyPage::pressedBannerWebView(std::string url) {
    if (m_webWin) return;
    setScaleFactor(2.0f);
    BaseScene* host = BaseScene::get();
    WebWin* window = dynamic_cast<WebWin*>(loadCCB(WebWin::kLoaderInfo));
    if (window && host) {
        window->setContentSize(host->getContentSize());
        window->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
        window->setUrl(url.c_str());
        window->setTitle("お知らせページ");
        window->setCloseCallback(callfuncO_selector(MyPage::webWinClosed), this);
        host->changeZorder(5, 10, 15);
        engine::assignRetained(m_webWin, window);
        addChild(window);
    }
    setScaleFactor(1.0f);
}

void MyPage::pressedSpecialQuest() {
    hideStage();
    startLoadingAnime(false);
    // The reply comes to onControllerCompleted with an empty "request" and opens the quest screen
    // there.
    if (!m_quest->getQuestEventList(this, completion())) endLoadingAnime();
}

void MyPage::pressedGacha() {
    setScaleFactor(2.0f);
    hideStage();
    BaseScene* host = BaseScene::get();
    if (host && host->pushLayer(loadCCB2(GachaLayer::kLoaderInfo), true, true)) host->changeButton(BaseScene::kSceneSummon);
}

// ---- the arena ---------------------------------------------------------------------------------

void MyPage::checkColosseumBtn() {
    engine::Node* button = member("colosseumBtn");
    // Touch is turned off first and turned on again only if checkpoint 3 is 1 and the rank is at
    // least 8, so each early way out leaves the button locked.
    touchOn(button, false);
    Player* player = Player::get();
    if (m_partsTuto->getCheckPointKeyInt(3) == 1 && player && player->rank() > 7) {
        setShown("lockColosseum", false);
        touchOn(button, true);
        setShown("colosseum", true);
    }
}

// Plays the unlocking animation. The host is shielded from input until
// completedAnimationSequenceNamed receives the end of "colosseum" and lifts the shield.
void MyPage::unlockColosseum() {
    BaseScene* host = BaseScene::get();
    if (host) host->shield(true);
    removeChildByTag(kTagGuide);
    setShown("lockColosseum", false);
    if (engine::LayoutAnimationManager* timelines = animMgr()) timelines->runAnimationsForSequenceNamed("colosseum");
    touchOn(member("colosseumBtn"), true);
}

void MyPage::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // Transition animations and other timelines end here too; only the unlocking one may lift the
    // shield and bring up the guide.
    if (isTransAnim() || !name || std::strcmp(name, "colosseum") != 0) return;
    if (BaseScene* host = BaseScene::get()) host->shield(false);
    setScaleFactor(2.0f);
    QuestTutorialParts::show(this, QuestTutorialParts::kToArena, kTagGuide);
    if (engine::Node* button = member("colosseumBtn")) {
        // The button is raised to 5 and its decoration to 6 below, so the decoration stays on top
        // of it.
        button->setZOrder(5);
        if (auto* layer = dynamic_cast<engine::Layer*>(button)) layer->setTouchPriority(-130);
    }
    if (engine::Node* decoration = member("colosseum")) decoration->setZOrder(6);
    setScaleFactor(1.0f);
}

void MyPage::btnColosseum(engine::Object*, unsigned int) {
    if (menuBusy()) return;
    // The guide is present only if the button was reached through it. In that case it is removed
    // and the footer is given back before going on.
    if (getChildByTag(kTagGuide)) {
        removeChildByTag(kTagGuide);
        if (BaseScene* host = BaseScene::get()) {
            host->shieldFooder(false);
            host->setBtnEnable(true);
        }
    }
    // When the tutorial check passes, the arena opens directly. Otherwise part "3" is set as the
    // target and the story is played first, with onStoryCompleted opening the arena afterwards.
    if (m_partsTuto->checkTutorial("3", 1)) {
        goColosseum();
        return;
    }
    m_partsTuto->setTargetPartsTutorialId("3");
    setScaleFactor(2.0f);
    auto* story = dynamic_cast<QuestStory*>(QuestStory::loadStoryCCB("story_pvp.ccbi"));
    if (story) {
        story->setEndAction(callfunc_selector(MyPage::onStoryCompleted), this, true);
        if (BaseScene* host = BaseScene::get()) host->pushFullScreenLayer(story);
    }
    setScaleFactor(1.0f);
}

void MyPage::onStoryCompleted() {
    setScaleFactor(2.0f);
    // The story was pushed as a full-screen layer, so the arena replaces that layer instead of
    // being pushed over this screen as in goColosseum.
    if (BaseScene* host = BaseScene::get()) host->replaceFullScreenLayerToLayer(loadCCB2(ColosseumTop::kLoaderInfo), true, true);
}

void MyPage::goColosseum() {
    setScaleFactor(2.0f);
    hideStage();
    pushLayer(loadCCB2(ColosseumTop::kLoaderInfo), true, true);
}

// Called once by load and then every second by the timer. It shows one icon per arena point and,
// below 3 points, a countdown.
void MyPage::updateColosseumStamina(float) {
    engine::Director* director = engine::Director::getInstance();
    const float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    User* user = User::getInstance();
    const int current = user->currentColosseumStamina();
    engine::Dictionary* base = user->getProperties();
    const int stored = RowValue::intOf(base, "colosseum_stamina");
    const long long updated = RowValue::intOf(base, "colosseum_stamina_updated_at");
    // All figures have been copied into local variables by now; base belongs to this instance and
    // must not be used below.
    User::destroyInstance();
    const bool full = current >= 3;
    setShown("staminaMoreTimeLabel", !full);
    setShown("staminaMoreTime", !full);
    if (!full) {
        // Counted from the stored points and their time, so the countdown runs until all three are back.
        const long long remaining = (3 - stored) * 3600LL - (static_cast<long long>(engine::Clock::now()) - updated);
        // The time worked out from the stored points has run out although the count is not yet
        // full, so the countdown is hidden instead of showing a negative time.
        if (remaining < 0) {
            setShown("staminaMoreTimeLabel", false);
            setShown("staminaMoreTime", false);
        } else {
            char text[16];
            // Hours are left out, so the text counts down to the next full hour, when one more
            // point is due. With 1 stored point updated 1800 seconds ago, remaining is 7200 - 1800
            // = 5400 and the text reads "30:00".
            std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((remaining / 60) % 60),
                          static_cast<int>(remaining % 60));
            setLabel("staminaMoreTime", text);
        }
    }
    // With 2 points, bpIcon0 and bpIcon1 are shown and bpIcon2 is hidden.
    for (int i = 0; i < 3; ++i) setShown(("bpIcon" + std::to_string(i)).c_str(), i < current);
    // Nothing is left to count at 3 points, so the timer ends itself; enterFinish starts it again
    // when needed.
    if (full && isStaminaScheduled()) unschedule(schedule_selector(MyPage::updateColosseumStamina));
    director->setContentScaleFactor(previous);
}

}  // namespace N_UI
