/*
 * Hosts the game's screens between a header and a footer and moves from one screen to the next.
 * The screens sit on a stack that retains them; a transition keeps the incoming screen pending,
 * lets the top one run its exit, changes the stack in finishExitTrans and closes in
 * finishEnterTrans. Static values set before a host is built choose its first screen and bars. The
 * bars are filled from the player's data, and dialogs share one holder that disables the footer
 * while it is up. The director's content scale factor is global, so code that changes it for a
 * moment puts it back.
 */
#include "UI/BaseScene.h"

#include <cstdio>
#include <cstring>

#include "UI/Arena/ColosseumResult.h"
#include "UI/ControlButton.h"
#include "UI/DataLayer.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/LabelEx.h"
#include "UI/LayerLoaderOf.h"
#include "UI/MyPage/MyPage.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/Quest/PlayerExp.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/UnitExp.h"
#include "UI/ShieldLayer.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Shop/Shop.h"
#include "StartScene.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/Tutorial/TutoGachaListScene.h"
#include "UI/Tutorial/TutoPlayerExpLayer.h"
#include "UI/Tutorial/TutoQuestAreaLayer.h"
#include "UI/Tutorial/TutorialBase.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/Village/VillageScene.h"
#include "controller/NaviCommentController.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/UnusableFiles.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TransitionFade.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"
#include "model/Model.h"
#include "model/PartsTutorial.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/User.h"
#include "services/ControllerBase.h"

namespace N_UI {

class BaseSceneLoader : public LayerLoaderOf<BaseSceneLoader, BaseScene> {};

// These four outlive a host: replaceScene writes them, then the new host's constructor reads the
// scene and its onEnter the rest. sInitLayer also picks the screen of the next footer tap and is
// set back to 0 once used there.
int BaseScene::sInitScene = 0;
int BaseScene::sInitLayer = 0;
bool BaseScene::sIsShowH = true;
bool BaseScene::sIsShowF = true;
// The height at which a screen is placed when it is shown without the header.
const float BaseScene::kHeaderHeight = 66;

namespace {

// The host built last. During a cross-fade two hosts exist at once, and this already points to the
// new one.
BaseScene* s_this = nullptr;
// Seconds towards the next stamina refresh; kept across host scenes.
float s_staminaClock = 0;

const char* const kSourcePath = "Classes/UI/BaseScene";
// The shared user-interface sheet, counted for the scene's whole life.
const char* const kUiAtlas = "00_ui_atls.plist";
// Settings flags; one that is true is enough for updateFooter to show the village badge.
const char* const kVillageBadgeKeys[] = {"bUpgrade1",  "bUpgrade2",  "bUpgrade3",  "bFountain1",   "bFountain2",
                                         "bFountain3", "bFountain4", "bFountain5", "bRecipeKettle"};
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(100, 100, 100);

// sInitLayer is the index into these tables, so their order is a contract with onEnter: home
// entries 1 and 4 need a prepared tutorial player, home entry 3 and quest entries 1 and 4 receive
// the battle result. Add new screens at the end and raise kLoaderInfoCount with them.
const LoaderInfo* const kHomeScreens[] = {&MyPage::kLoaderInfo, &TutorialBase::kLoaderInfo,
                                          &TutoPlayerExpLayer::kLoaderInfo, &ColosseumResult::kLoaderInfo,
                                          &TutoGachaListScene::kLoaderInfo};
const LoaderInfo* const kQuestScreens[] = {&QuestMap::kLoaderInfo, &PlayerExp::kLoaderInfo,
                                           &TutoPlayerExpLayer::kLoaderInfo, &TutoQuestAreaLayer::kLoaderInfo,
                                           &UnitExp::kLoaderInfo};
const LoaderInfo* const kUnitScreens[] = {&UnitLayer::kLoaderInfo};
const LoaderInfo* const kVillageScreens[] = {&VillageScene::kLoaderInfo};
const LoaderInfo* const kShopScreens[] = {&Shop::kLoaderInfo};
const LoaderInfo* const kSummonScreens[] = {&GachaListScene::kLoaderInfo};

// What kind a bound member must be.
template <class T>
bool isKind(engine::Node* node) {
    // A null node gives false as well.
    return dynamic_cast<T*>(node) != nullptr;
}
// Pairs a layout name with the test its node must pass before it is kept.
struct MemberKind {
    const char* name;
    bool (*check)(engine::Node*);
};
// The names the host accepts from its layout. A name that is not listed here is refused in
// onAssignCCBMemberVariable and can't be found through member().
const MemberKind kMembers[] = {
    {"header", &isKind<engine::Sprite>},
    {"footer", &isKind<engine::Sprite>},
    {"layer", &isKind<engine::Node>},
    {"originLayer", &isKind<engine::Node>},
    {"btn0", &isKind<ControlButton>},
    {"btn1", &isKind<ControlButton>},
    {"btn2", &isKind<ControlButton>},
    {"btn3", &isKind<ControlButton>},
    {"btn4", &isKind<ControlButton>},
    {"btn5", &isKind<ControlButton>},
    {"topShield", &isKind<engine::Node>},
    {"underShield", &isKind<engine::Node>},
    {"fooderShield", &isKind<engine::LayerColor>},
    {"name", &isKind<LabelEx>},
    {"level", &isKind<engine::LabelProtocol>},
    {"exp", &isKind<engine::LabelProtocol>},
    {"expMore", &isKind<engine::LabelProtocol>},
    {"max", &isKind<engine::LabelBMFont>},
    {"userMoney", &isKind<engine::LabelProtocol>},
    {"userMana", &isKind<engine::LabelProtocol>},
    {"userMagicStone", &isKind<engine::LabelProtocol>},
    {"userMagicStoneFree", &isKind<engine::LabelProtocol>},
    {"stamina", &isKind<engine::LabelBMFont>},
    {"staminaMoreTime", &isKind<engine::LabelBMFont>},
    {"staminaMoreTimeLabel", &isKind<engine::LabelBMFont>},
    {"expImage", &isKind<GaugeSprite>},
    {"staminaImage", &isKind<GaugeSprite>},
    {"expDlg", &isKind<engine::Node>},
    {"expTouchNode", &isKind<engine::Node>},
    {"naviComment", &isKind<engine::LabelProtocol>},
    {"bgPict", &isKind<engine::Sprite>},
    {"gachaBadge", &isKind<engine::Sprite>},
    {"gachaBadgeCount", &isKind<engine::LabelProtocol>},
    {"villageBadgeNode", &isKind<engine::Node>},
    {"villageBadgeBg", &isKind<engine::Scale9Sprite>},
    {"villageBadgeIcon", &isKind<engine::LabelBMFont>},
    {"unlock", &isKind<engine::ParticleSystem>},
};

// snprintf cuts off what does not fit in 32 bytes. The longest pattern used here,
// "00_bg_quest_%02d.png", takes 19 bytes with its end mark for a two-digit number.
std::string format(const char* fmt, int a) {
    char buf[32];
    snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

std::string format(const char* fmt, int a, int b) {
    char buf[32];
    snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// Accepting null lets a host without its layout, which has no bound members, run through the same
// code.
void showNode(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Nodes without a colour interface are left as they are.
void tint(engine::Node* node, const engine::Color3B& color) {
    if (auto* rgba = dynamic_cast<engine::RGBAProtocol*>(node)) rgba->setColor(color);
}

// The picture for a button state, when the sheet holds it.
void setButtonPicture(ControlButton* button, const std::string& frame, unsigned int state) {
    if (!button) return;
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        button->setBackgroundSpriteFrameForState(f, state);
}

}  // namespace

// The row index is the scene number, which is also the tag of the footer button and the N in its
// "btnN" member name. The three tables here must keep the same order.
const LoaderInfo* const* const BaseScene::kLoaderInfo[kSceneCount] = {kHomeScreens, kQuestScreens,   kUnitScreens,
                                                                      kVillageScreens, kShopScreens, kSummonScreens};
// Must match the lengths of the screen tables above, since firstScreen uses these numbers as its
// only upper bound.
const int BaseScene::kLoaderInfoCount[kSceneCount] = {5, 5, 1, 1, 1, 1};
// Name stems without an ending: changeButton adds ".png" for a resting button and "_02.png" for
// the active one, shieldVillage adds "_03.png" for the locked village.
const char* const BaseScene::kBtnSprName[kSceneCount] = {"00_btn_footer_home",    "00_btn_footer_quest",
                                                         "00_btn_footer_unit",    "00_btn_footer_village",
                                                         "00_btn_footer_shop",    "00_btn_footer_summon"};

// Gives null for a pair outside the tables. The unit scene has one screen, so layer 3 there is
// null, and btnPressed then falls back to layer 0.
const LoaderInfo* BaseScene::firstScreen(int scene, int layer) {
    if (scene < 0 || scene >= kSceneCount || layer < 0 || layer >= kLoaderInfoCount[scene]) return nullptr;
    return kLoaderInfo[scene][layer];
}

BaseScene::BaseScene() : m_activeScene(sInitScene) { s_this = this; }

BaseScene* BaseScene::create() {
    auto* scene = new BaseScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// Builds a host from its layout inside a new engine scene. The constructor of BaseScene runs
// during the read, so the static start values must be set before this is called.
engine::Scene* BaseScene::scene() {
    engine::LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("BaseScene", BaseSceneLoader::loader());
    library->registerCCNodeLoader("ShieldLayer", ShieldLayerLoader::loader());
    library->registerCCNodeLoader("GaugeSprite", GaugeSpriteLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile("BaseScene.ccbi", nullptr, fitSize(false, false));
    // The reason is copied here because the reader it comes from is released on the next line.
    const std::string why = root ? "its root is no host scene" : reader->getLastError();
    reader->release();
    engine::Scene* scene = engine::Scene::create();
    // The cast also fails for a null root, so a layout that could not be read and one with a
    // foreign root take the same path.
    if (!dynamic_cast<BaseScene*>(root)) {
        // Without its layout the scene still runs its screens, barless; the record lets a program
        // that starts the app fail on it rather than count such a start as arrived.
        engine::log("BaseScene: BaseScene.ccbi did not build a host scene");
        engine::UnusableFiles::note("BaseScene.ccbi", "it built no host scene (" + why + ")");
        root = create();
    }
    if (root) scene->addChild(root);
    return scene;
}

BaseScene* BaseScene::get() { return s_this; }

// Releases the stack from the top down, then the pending screen and the bound members. The button
// pointers are borrowed from m_members and are cleared, not released. Textures are dropped last,
// when the nodes released above no longer hold them.
BaseScene::~BaseScene() {
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) (*it)->release();
    m_stack.clear();
    engine::safeRelease(m_pending);
    for (auto& m : m_members) m.second->release();
    m_members.clear();
    for (auto*& b : m_btn) b = nullptr;
    engine::safeRelease(m_battleResult);
    if (m_dialogHolder) {
        m_dialogHolder->removeFromParentAndCleanup(true);
        engine::safeRelease(m_dialogHolder);
    }
    if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get()) atlases->remove(kUiAtlas);
    dropUnusedTextures();
    // After a cross-fade the next host has already registered itself, and the old one must not
    // erase that entry.
    if (s_this == this) s_this = nullptr;
}

bool BaseScene::init() {
    if (!engine::Layer::init()) return false;
    // Single touches at priority 2, claimed ones swallowed; the switch itself is the layer's, so
    // dialogs that turn the scene's touches off really turn them off.
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(2);
    setTouchEnabled(true);
    if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get()) atlases->add(kUiAtlas);
    NaviCommentController navi;
    // Comments are stored under their id as text, the form setNaviCommnet looks up. Rows lacking
    // either key are skipped, and of two rows with the same id the later one wins.
    if (engine::Array* rows = navi.getProperties()) {
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
            if (!row) continue;
            if (RowValue::has(row, "id") && RowValue::has(row, "comment"))
                m_naviComments[RowValue::text(row, "id")] = RowValue::text(row, "comment");
        }
    }
    m_player = Player::get();
    // The holder is made once and retained, without a parent until a dialog is added. The dialog
    // methods use it without a null check, so it must exist whenever init has succeeded.
    m_dialogHolder = ShieldLayer::create();
    m_dialogHolder->retain();
    return true;
}

// ---- static entries ----------------------------------------------------------

float BaseScene::deviceScaleFactor() {
    // Only a frame wider than 320 counts as double: 320 gives 1, 640 gives 2.
    return engine::Director::getInstance()->getFrameSize().width > 320 ? 2.0f : 1.0f;
}

namespace {
void prepareDirector() { engine::Director::getInstance()->setContentScaleFactor(BaseScene::deviceScaleFactor()); }
}  // namespace

// Stores the start values first, because the host built inside scene() reads them, and then fades
// to it in one second.
void BaseScene::replaceScene(EScene scene, int layer, bool showHeader, bool showFooter) {
    sInitScene = scene;
    sInitLayer = layer;
    sIsShowH = showHeader;
    sIsShowF = showFooter;
    prepareDirector();
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    director->replaceScene(engine::TransitionFade::create(1.0f, BaseScene::scene()));
}

void BaseScene::replaceSceneFromBattle(engine::Dictionary* result, EScene scene, int layer, bool showHeader,
                                       bool showFooter) {
    sInitScene = scene;
    sInitLayer = layer;
    sIsShowH = showHeader;
    sIsShowF = showFooter;
    prepareDirector();
    engine::Scene* next = BaseScene::scene();
    // s_this is the host just built by scene() above, not the one being left.
    if (s_this) s_this->setThrowLoginbonusCheckFlg(false);
    if (next->getChildrenCount() > 0) {
        // The result has to be in place before the new host enters, since its onEnter hands it to
        // the first screen. The host is the first child that scene() added.
        if (auto* host = dynamic_cast<BaseScene*>(next->getChildren()->objectAtIndex(0))) host->setBattleResult(result);
    }
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    director->replaceScene(engine::TransitionFade::create(1.0f, next));
}

// The per-frame update reads m_player, so it is stopped before the player is disposed of. The fade
// then leads to the start scene instead of a new host.
void BaseScene::reloadScene() {
    if (s_this) s_this->unscheduleUpdate();
    ControllerBase::resetData();
    Player::dispose();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, StartScene::scene()));
}

// Retained until another result replaces it or the host is destroyed.
void BaseScene::setBattleResult(engine::Dictionary* result) { engine::assignRetained(m_battleResult, result); }

// ---- entry and exit ------------------------------------------------------------

void BaseScene::onEnter() {
    // Prepares the host in a fixed order: gauges and scale, the first screen with its data, the
    // village lock, the bars, the drawing order, and only then the screen's place in the layer
    // area.
    engine::Layer::onEnter();
    // The layout reader leaves the animation manager as the user object. Being its delegate is
    // what brings the end of "villageunlock" to completedAnimationSequenceNamed.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        manager->setDelegate(this);
    }
    // Done once, because the gauges' full and smallest sizes are taken from the sizes the layout
    // gave them, and later drawing may change those.
    if (m_firstEntry) {
        for (const char* name : {"expImage", "staminaImage"}) {
            if (auto* gauge = dynamic_cast<GaugeSprite*>(member(name))) {
                gauge->setDirection(GaugeSprite::kDirectionWidth);
                gauge->setFullGaugeSize(gauge->getContentSize());
                gauge->setMinGaugeSize(gauge->getPreferredSize());
            }
        }
        if (engine::Node* top = member("topShield")) reorderChild(top, kZTopShield);
        setScaleFactor(2);
        m_firstEntry = false;
    }
    // Hidden until updateFooter decides whether it is due.
    showNode(member("villageBadgeNode"), false);

    DataLayer* first = nullptr;
    if (const LoaderInfo* info = firstScreen(m_activeScene, sInitLayer)) first = loadCCB2(*info);
    if (!first) engine::log("BaseScene: no first screen for scene %d layer %d", m_activeScene, sInitLayer);
    if (first && !sIsShowH) first->setPositionY(kHeaderHeight);
    // Entries 1 and 4 of the quest table receive the battle result, and resetting sInitLayer makes
    // the next footer tap open the ordinary first screen. For home the same numbers are tutorial
    // screens, which need a stored user. There sInitLayer stays as it is.
    if (first && (sInitLayer == 1 || sInitLayer == 4)) {
        if (m_activeScene == kSceneQuest) {
            first->load(m_battleResult, nullptr);
            m_activeScene = kSceneQuest;
            sInitLayer = 0;
        } else if (m_activeScene == kSceneHome) {
            prepareTutorialPlayer();
        }
    }
    // The arena result is initialized with 0 before it loads the battle's result; the index is
    // used up here too.
    if (first && m_activeScene == kSceneHome && sInitLayer == 3) {
        first->initialize(0);
        first->load(m_battleResult, nullptr);
        sInitLayer = 0;
    }
    // Must be known before updateFooter below, which shows no village badge while the village is
    // locked.
    if (villageTutorialLocked()) {
        m_villageLocked = true;
        shieldVillage(true);
    }
    _pushLayer(first);

    setScaleFactor(2);
    setNaviCommnet(1);
    // Remembered as the place where the running comment starts; update() returns the label here
    // after it has scrolled out.
    if (engine::Node* comment = member("naviComment")) m_commentStart = comment->getPosition();
    updateHeader();
    updateFooter();
    showNode(member("expDlg"), false);

    if (m_header) reorderChild(m_header, kZHeader);
    if (m_footer) reorderChild(m_footer, kZFooter);
    if (m_originLayer) reorderChild(m_originLayer, kZFullScreen);
    // Kept so that resetZorder can undo a changeZorder of the layer area.
    if (m_layer) m_layerZ = m_layer->getZOrder();

    showNode(m_header, sIsShowH);
    showNode(m_footer, sIsShowF);
    showNode(member("exp"), true);

    // Attached only if the area is still empty. The active button is cleared to -1 first, so
    // changeButton finds no former button to set back and just marks the current one.
    if (first && m_layer && m_layer->getChildrenCount() == 0) {
        first->setShowTrans(false);
        m_layer->addChild(first);
        int active = m_activeButton >= 0 ? m_activeButton : m_activeScene;
        m_activeButton = -1;
        changeButton(active);
    }
    scheduleUpdate();
    // Registered again after the children's entrances, so it is asked ahead of them at equal
    // priority, as it always was.
    if (isTouchEnabled()) {
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        registerWithTouchDispatcher();
    }
    // An empty holder that is still attached would keep the footer disabled; removing it turns the
    // buttons on again.
    if (m_dialogHolder->getParent() == this && !hasModalDlg()) removeModalDlg();
}

void BaseScene::onExit() {
    // The animation manager is borrowed, so the host stops being its delegate and forgets it; the
    // next onEnter fetches it again.
    engine::Layer::onExit();
    unscheduleUpdate();
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    m_animationManager = nullptr;
}

// Makes sure a user record exists before a tutorial screen runs. With no record and checkpoint 0
// it writes starting values, among them 20 of 20 stamina and 10 for "stamina_plus_time"; at a
// later checkpoint it takes over the name saved by the tutorial. The user is saved in either case,
// also when a record was already there.
void BaseScene::prepareTutorialPlayer() {
    User* user = User::getInstance();
    if (user->count() == 0) {
        TutorialController controller;
        if (controller.getCheckPoint() == 0) {
            engine::Dictionary* props = engine::Dictionary::create();
            const char* const values[][2] = {{"level", "1"},   {"exp", "1"},         {"name", "ちゅーとり次郎"},
                                             {"stamina", "20"}, {"max_stamina", "20"}, {"stamina_plus_time", "10"}};
            for (const auto& kv : values) props->setObject(engine::String::create(kv[1]), kv[0]);
            user->setProperties(props);
        } else {
            Tutorial* tutorial = Tutorial::getInstance();
            if (engine::Object* name = tutorial->getProperty("username")) user->setProperty("name", name);
            Tutorial::destroyInstance();
        }
        controller.updateUserData(true, true);
    }
    user->save();
    User::destroyInstance();
}

// Locked is the default: it needs a record with id "1" whose checkpoint is present and not 0 to
// unlock the village. No record, no checkpoint and checkpoint 0 all count as locked.
bool BaseScene::villageTutorialLocked() const {
    PartsTutorial* parts = PartsTutorial::getInstance();
    bool locked = true;
    if (engine::Dictionary* item = parts->getItem("parts_tutorial_id", "1")) {
        locked = !RowValue::has(item, "checkpoint") || RowValue::intOf(item, "checkpoint") == 0;
    }
    PartsTutorial::destroyInstance();
    return locked;
}

// ---- layout binding ------------------------------------------------------------

engine::SEL_MenuHandler BaseScene::onResolveCCBCCMenuItemSelector(engine::Object*, const char*) { return nullptr; }

// The layout can connect just one action to the host, the footer button press; any other name
// stays unresolved.
engine::SEL_CCControlHandler BaseScene::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(BaseScene::btnPressed);
    return nullptr;
}

// A listed name releases what was bound under it before. A node of the wrong kind is logged and
// leaves the member unset, but the answer is still true, because the name belongs to the host.
bool BaseScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    for (const MemberKind& kind : kMembers) {
        if (strcmp(kind.name, name) != 0) continue;
        auto it = m_members.find(name);
        if (it != m_members.end()) {
            it->second->release();
            m_members.erase(it);
        }
        if (!node || !kind.check(node)) {
            engine::LayoutMemberBinding::logFailure(kSourcePath, __FUNCTION__, __LINE__);
        } else {
            node->retain();
            m_members[name] = node;
        }
        // The shortcuts are looked up again after each binding, so they can't point to a node that
        // has just been released from the map. They hold no references of their own.
        m_header = dynamic_cast<engine::Sprite*>(member("header"));
        m_footer = dynamic_cast<engine::Sprite*>(member("footer"));
        m_layer = member("layer");
        m_originLayer = member("originLayer");
        for (int i = 0; i < kSceneCount; ++i) m_btn[i] = dynamic_cast<ControlButton*>(member(format("btn%d", i)));
        return true;
    }
    return false;
}

// Returns a borrowed node, or null when the layout did not supply it; callers must be ready for
// null.
engine::Node* BaseScene::member(const std::string& name) const {
    auto it = m_members.find(name);
    return it == m_members.end() ? nullptr : it->second;
}

bool BaseScene::isHeaderShown() const { return m_header && m_header->isVisible(); }

bool BaseScene::isFooterShown() const { return m_footer && m_footer->isVisible(); }

// ---- stack -----------------------------------------------------------------------

DataLayer* BaseScene::_topLayer() const { return m_stack.empty() ? nullptr : m_stack.back(); }

// The screen just below the top: with three on the stack that is index 1. It is null with fewer
// than two.
DataLayer* BaseScene::parentLayer() const { return m_stack.size() < 2 ? nullptr : m_stack[m_stack.size() - 2]; }

DataLayer* BaseScene::layerAt(int i) const {
    return i >= 0 && i < layerCount() ? m_stack[static_cast<size_t>(i)] : nullptr;
}

// A full stack keeps nothing and answers false, although the bars are still refreshed. The
// screen's tag doubles as the id of its comment, so a screen tagged 50 shows comment 50.
bool BaseScene::_pushLayer(DataLayer* layer) {
    if (!layer) return false;
    bool stored = m_stack.size() < static_cast<size_t>(kMaxLayers);
    if (stored) {
        layer->retain();
        m_stack.push_back(layer);
    }
    updateHeader();
    updateFooter();
    setNaviCommnet(layer->getTag());
    return stored;
}

// Gives up only the stack's reference. The node must have been taken off its parent before, which
// detachTop does, as it can no longer find the screen after this.
void BaseScene::_popLayer() {
    if (m_stack.empty()) return;
    m_stack.back()->release();
    m_stack.pop_back();
    if (DataLayer* top = _topLayer()) setNaviCommnet(top->getTag());
    dropUnusedTextures();
}

void BaseScene::_popAllLayer() {
    while (!m_stack.empty()) {
        m_stack.back()->release();
        m_stack.pop_back();
    }
    dropUnusedTextures();
}

// The new screen is retained before the old one is released, so replacing a screen by itself does
// not destroy it.
void BaseScene::_replaceLayer(DataLayer* layer) {
    if (m_stack.empty() || !layer) return;
    layer->retain();
    m_stack.back()->release();
    m_stack.back() = layer;
    setNaviCommnet(layer->getTag());
    updateHeader();
    updateFooter();
    dropUnusedTextures();
}

// Removes the screen under the top and leaves the top alone: A, B, C becomes A, C, and going back
// from C then leads to A.
void BaseScene::popParentLayer() {
    if (m_stack.size() < 2) return;
    size_t below = m_stack.size() - 2;
    m_stack[below]->release();
    m_stack.erase(m_stack.begin() + static_cast<long>(below));
    dropUnusedTextures();
}

// Looks from the top down for the nearest screen that has a controller. With three screens the
// search starts at index 2, or at 1 without the top; on an empty stack the loop does not run.
ControllerBase* BaseScene::getController(bool includeTop) const {
    for (int i = layerCount() - (includeTop ? 1 : 2); i >= 0; --i)
        if (ControllerBase* c = m_stack[static_cast<size_t>(i)]->getController()) return c;
    return nullptr;
}

// Same search as getController: the nearest screen with a dictionary wins, and null means that
// none has one.
engine::Dictionary* BaseScene::getSendDictionary(bool includeTop) const {
    for (int i = layerCount() - (includeTop ? 1 : 2); i >= 0; --i)
        if (engine::Dictionary* d = m_stack[static_cast<size_t>(i)]->getSendDictionary()) return d;
    return nullptr;
}

// Asks just the screen below the top, so a screen can read what was selected on the one that
// opened it.
engine::Dictionary* BaseScene::getSelectedDictionary() const {
    DataLayer* parent = parentLayer();
    return parent ? parent->getSelectedDictionary() : nullptr;
}

void BaseScene::dropUnusedTextures() { engine::TextureCache::getInstance()->removeUnusedTextures(); }

// ---- transitions -----------------------------------------------------------------

void BaseScene::applyBars(DataLayer* layer, bool header, bool footer) {
    // Without the header the screen moves to kHeaderHeight; with it, the position is left as the
    // screen has it.
    if (!header && layer) layer->setPositionY(kHeaderHeight);
    showNode(m_header, header);
    showNode(m_footer, footer);
}

// Opens a transition and refuses a second one until endTransition, so a double tap can't start
// two. The kinds are: 0 replace the whole stack, 1 replace the top, 2 push, 3 pop; 4 to 6 replace,
// push and pop a full-screen layer; 7 and 8 go from the top or the whole stack to full screen, 9
// and 10 the same way back. The pending screen is retained meanwhile.
bool BaseScene::startTransition(int kind, DataLayer* pending) {
    if (m_isTransition || !pending) return false;
    m_isTransition = true;
    m_transKind = kind;
    engine::assignRetained(m_pending, pending);
    return true;
}

void BaseScene::startTopExit() {
    DataLayer* top = _topLayer();
    // A top that is off stage can never finish a movement: its exit ends now.
    if (!top || !top->isRunning()) {
        finishExitTrans();
        return;
    }
    // An exit that ends at once (a layout without an "Exit" timeline) takes the screen off the
    // stack inside its own exitTransStarted: it stays alive until that has returned.
    top->retain();
    top->exitTransStarted();
    top->release();
}

void BaseScene::attach(DataLayer* layer, engine::Node* area) {
    if (!layer) return;
    // The old screen has left: a factor it set back (1 after a load at 2) must not build the next
    // one. Screens that play unit animations set 1 again as they enter.
    setScaleFactor(deviceScaleFactor());
    // Taken off without cleanup, so its actions and timers survive the move. With no area the
    // screen stays off stage, and finishExitTrans ends the entry itself.
    if (layer->getParent()) layer->removeFromParentAndCleanup(false);
    if (area) area->addChild(layer);
}

// Takes the top off the stage but leaves it on the stack, whose reference keeps it alive. A screen
// covered by a push therefore waits there unchanged until the pop.
void BaseScene::detachTop() {
    if (DataLayer* top = _topLayer())
        if (top->getParent()) top->removeFromParentAndCleanup(false);
}

// The pending reference goes last; a screen that is to stay must be on the stack by now.
void BaseScene::endTransition() {
    engine::safeRelease(m_pending);
    m_isTransition = false;
    m_transKind = 0;
}

// The exit starts before the bars change, and if it ends at once the whole exchange may be over
// when applyBars runs. False means nothing was changed, because another transition is running or
// the screen is null.
bool BaseScene::replaceLayer(DataLayer* layer, bool header, bool footer) {
    if (!startTransition(1, layer)) return false;
    startTopExit();
    applyBars(layer, header, footer);
    return true;
}

// A full stack is refused up front, since _pushLayer would not store the screen and it would be
// shown without an owner on the stack.
bool BaseScene::pushLayer(DataLayer* layer, bool header, bool footer) {
    if (layerCount() >= kMaxLayers) return false;
    if (!startTransition(2, layer)) return false;
    applyBars(layer, header, footer);
    startTopExit();
    return true;
}

// The pending screen is the one below the top, already on the stack, so finishExitTrans only pops.
// With a single screen there is nothing to return to and the answer is false.
bool BaseScene::popLayer(bool header, bool footer) {
    if (!parentLayer() || !startTransition(3, parentLayer())) return false;
    startTopExit();
    showNode(m_header, header);
    showNode(m_footer, footer);
    return true;
}

bool BaseScene::replaceFullScreenLayer(DataLayer* layer) {
    if (!startTransition(4, layer)) return false;
    startTopExit();
    return true;
}

// The bars are left alone here; finishEnterTrans hides them once the new screen has come in.
bool BaseScene::pushFullScreenLayer(DataLayer* layer) {
    if (layerCount() >= kMaxLayers) return false;
    if (!startTransition(5, layer)) return false;
    startTopExit();
    return true;
}

// The screen below returns to the ordinary layer area, and the caller says which bars come back
// with it.
bool BaseScene::popFullScreenLayer(bool header, bool footer) {
    if (!parentLayer() || !startTransition(6, parentLayer())) return false;
    startTopExit();
    showNode(m_header, header);
    showNode(m_footer, footer);
    return true;
}

bool BaseScene::replaceLayerToFullScreenLayer(DataLayer* layer) {
    if (!startTransition(7, layer)) return false;
    startTopExit();
    return true;
}

bool BaseScene::replaceAllLayersToFullScreenLayer(DataLayer* layer) {
    if (!startTransition(8, layer)) return false;
    startTopExit();
    return true;
}

bool BaseScene::replaceFullScreenLayerToLayer(DataLayer* layer, bool header, bool footer) {
    if (!startTransition(9, layer)) return false;
    applyBars(layer, header, footer);
    startTopExit();
    return true;
}

bool BaseScene::replaceFullScreenAllLayersToLayer(DataLayer* layer, bool header, bool footer) {
    if (!startTransition(10, layer)) return false;
    applyBars(layer, header, footer);
    startTopExit();
    return true;
}

bool BaseScene::replaceAllLayers(DataLayer* layer, bool header, bool footer) {
    if (m_isTransition || !layer) return false;
    DataLayer* top = _topLayer();
    // A full-screen top is taken off at once. It is then no longer running, so startTopExit skips
    // its movement and goes straight to finishExitTrans.
    if (top && m_originLayer && top->getParent() == m_originLayer) top->removeFromParentAndCleanup(false);
    startTransition(0, layer);
    startTopExit();
    applyBars(layer, header, footer);
    return true;
}

// Second half of a transition, run when the outgoing screen has left: it changes the stack,
// attaches the pending screen and starts its entry. Each case detaches before it pops or pushes,
// because detachTop works on whatever is on top at that moment. Outside a transition only the
// counter moves.
void BaseScene::finishExitTrans() {
    ++m_exitTransFinished;
    if (!m_isTransition) return;
    // Kept alive here: the steps below may end the transition (an enter that finishes at once).
    DataLayer* pending = m_pending;
    if (!pending) return;
    pending->retain();
    switch (m_transKind) {
        // Open dialogs go with the old screens. The stack stays empty during the entry, as kinds 0
        // and 1 are pushed in finishEnterTrans.
        case 0:
            if (hasModalDlg()) m_dialogHolder->removeAllChildrenWithCleanup(true);
            detachTop();
            _popAllLayer();
            attach(pending, m_layer);
            break;
        case 1:
            detachTop();
            _popLayer();
            attach(pending, m_layer);
            break;
        // The old top is detached first and stays on the stack below the new one.
        case 2:
            detachTop();
            _pushLayer(pending);
            attach(pending, m_layer);
            break;
        // The pending screen is already on the stack and becomes the top through the pop, so
        // pushing it here would store it twice.
        case 3:
            detachTop();
            _popLayer();
            attach(pending, m_layer);
            break;
        // Unlike kind 1, the full-screen replacement is stacked before its entry begins.
        case 4:
            detachTop();
            _popLayer();
            _pushLayer(pending);
            attach(pending, m_originLayer);
            break;
        case 5:
            detachTop();
            _pushLayer(pending);
            attach(pending, m_originLayer);
            break;
        // The same steps as kind 3: the leaving screen was in the full-screen area, but the one
        // below belongs in the ordinary one.
        case 6:
            detachTop();
            _popLayer();
            attach(pending, m_layer);
            break;
        case 7:
        case 8:
            detachTop();
            if (m_transKind == 7) _popLayer(); else _popAllLayer();
            _pushLayer(pending);
            attach(pending, m_originLayer);
            break;
        case 9:
        case 10:
            detachTop();
            if (m_transKind == 9) _popLayer(); else _popAllLayer();
            _pushLayer(pending);
            attach(pending, m_layer);
            break;
        default:
            break;
    }
    // Off stage (no area to show it in) its movement could never end: the entry ends now.
    if (pending->isRunning())
        pending->enterTransStarted();
    else
        finishEnterTrans();
    pending->release();
}

// Closes the transition. For kinds 0 and 1 the screen is stacked only now: replacing B by C in A,
// B leaves A alone after the exit and A, C after the entry. The push has to come before
// endTransition, which releases the pending screen, and the kind is copied because endTransition
// resets it to 0.
void BaseScene::finishEnterTrans() {
    ++m_enterTransFinished;
    if (!m_isTransition) return;
    int kind = m_transKind;
    if (kind == 0 || kind == 1) _pushLayer(m_pending);
    endTransition();
    if (kind == 5) {
        showNode(m_header, false);
        showNode(m_footer, false);
    }
    // The dialogs were cleared in finishExitTrans, but the empty holder is still attached; taking
    // it off enables the footer again.
    if (kind == 0 && m_dialogHolder->getParent() == this && !hasModalDlg()) removeModalDlg();
}

// ---- footer switch -----------------------------------------------------------------

void BaseScene::btnPressed(engine::Object* sender, unsigned int) {
    // Answers a footer tap: loads the first screen of the tapped scene and replaces the whole
    // stack with it. Taps during a transition or while the top screen is loading are ignored.
    DataLayer* top = _topLayer();
    if (m_isTransition || (top && top->getLoading())) return;
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    if (!pressed) return;
    // The button's tag is the scene number. sInitLayer may still hold a tutorial step that the
    // tapped scene does not have, hence the second try with layer 0.
    int scene = pressed->getTag();
    const LoaderInfo* info = firstScreen(scene, sInitLayer);
    if (!info) info = firstScreen(scene, 0);
    if (!info) return;
    // Set by hand, as the screen does not exist yet and startTransition needs one. It blocks
    // further taps from here on, so the failure path below has to clear it.
    m_isTransition = true;
    changeButton(scene);
    m_activeScene = scene;
    engine::Director* director = engine::Director::getInstance();
    // The screen is built at factor 2; afterwards the director returns to the factor the host
    // remembers.
    director->setContentScaleFactor(2);
    DataLayer* next = loadCCB2(*info);
    director->setContentScaleFactor(m_scaleFactor);
    if (!next) {
        engine::log("BaseScene: the first screen of scene %d did not load", scene);
        m_isTransition = false;
        return;
    }
    engine::assignRetained(m_pending, next);
    // Kind 0, so finishExitTrans clears the stack before the new screen is attached.
    m_transKind = 0;
    if (!info->header) next->setPositionY(kHeaderHeight);
    if (scene == kSceneQuest && sInitLayer == 0) {
        showNode(m_header, false);
        next->initialize(0);
    } else if (scene == kSceneVillage) {
        showNode(m_header, false);
        if (engine::Node* unlock = member("unlock")) {
            if (unlock->getParent()) unlock->getParent()->reorderChild(unlock, 7);
        }
        // A locked village plays its unlock animation first. The pending screen and the transition
        // flag stay set meanwhile, and completedAnimationSequenceNamed starts the exit that is
        // left out here.
        if (m_villageLocked && m_animationManager) {
            m_animationManager->runAnimationsForSequenceNamed("villageunlock");
            return;
        }
    } else if (m_header && !m_header->isVisible()) {
        m_header->setVisible(true);
    }
    // The start layer counts for one tap only.
    sInitLayer = 0;
    startTopExit();
}

// Carries on the transition that btnPressed left waiting; the end of any other sequence is
// ignored.
void BaseScene::completedAnimationSequenceNamed(const char* name) {
    if (!name || strcmp(name, "villageunlock") != 0) return;
    sInitLayer = 0;
    setScaleFactor(2);
    startTopExit();
    ControlButton* village = button(kSceneVillage);
    std::string picture = std::string(kBtnSprName[kSceneVillage]) + ".png";
    // The locked picture was set for both states, so both are put back. changeButton comes after
    // this because it replaces the normal picture with the active one.
    setButtonPicture(village, picture, engine::kControlStateNormal);
    setButtonPicture(village, picture, engine::kControlStateDisabled);
    if (village) village->setDisableImage(engine::kControlStateDisabled);
    changeButton(kSceneVillage);
}

void BaseScene::bonusAnnounceCallback() {
    // Built at 2 as the footer builds a screen, whatever factor the screen shown keeps.
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(2);
    DataLayer* home = loadCCB2(MyPage::kLoaderInfo);
    director->setContentScaleFactor(m_scaleFactor);
    replaceLayer(home, true, true);
    changeButton(kSceneHome);
}

// ---- dialogs -----------------------------------------------------------------------

void BaseScene::addModalDlg(engine::Node* dialog, int zOrder) {
    // Puts a dialog into the shared holder. The holder is attached with the first dialog and
    // merely reordered for further ones, so several dialogs can be up together under one shield,
    // and the latest zOrder applies to all of them.
    if (!dialog) return;
    m_dialogHolder->setContentSize(getContentSize());
    if (m_dialogHolder->getParent() != this) {
        if (m_dialogHolder->getParent()) m_dialogHolder->removeFromParentAndCleanup(false);
        addChild(m_dialogHolder, zOrder);
    } else {
        reorderChild(m_dialogHolder, zOrder);
    }
    const engine::Size& size = getContentSize();
    // Half of the scene's size each way: 320 by 480 gives (160, 240).
    dialog->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
    if (dialog->getParent()) dialog->removeFromParentAndCleanup(false);
    m_dialogHolder->addChild(dialog);
    m_dialogHolder->setTouchPriority(kDialogPriority);
    setBtnEnable(false);
}

// Removes one dialog per call. With several up, the child at index 0 goes and the holder stays, so
// the footer remains disabled. With one or none left the holder itself comes off and the buttons
// are enabled, which is why it is also called for a holder that is already empty.
void BaseScene::removeModalDlg() {
    if (m_dialogHolder->getChildrenCount() > 1) {
        m_dialogHolder->removeChild(static_cast<engine::Node*>(m_dialogHolder->getChildren()->objectAtIndex(0)), true);
        return;
    }
    m_dialogHolder->removeAllChildrenWithCleanup(true);
    if (m_dialogHolder->getParent()) m_dialogHolder->removeFromParentAndCleanup(false);
    setBtnEnable(true);
}

// Removes a particular dialog wherever it lies among the others. A node that is not in the holder
// is ignored, and the last one takes the full way through removeModalDlg(), so the footer is
// enabled again.
void BaseScene::removeModalDlg(engine::Node* dialog) {
    if (!dialog || dialog->getParent() != m_dialogHolder) return;
    if (m_dialogHolder->getChildrenCount() > 1) {
        m_dialogHolder->removeChild(dialog, true);
        return;
    }
    removeModalDlg();
}

// The dialog at index 0, the one removeModalDlg() would take next; getTopModalDlg gives the last.
// Both are null when the holder is empty or detached.
engine::Node* BaseScene::getModalDlg() const {
    if (!isShowDialog() || !hasModalDlg()) return nullptr;
    return static_cast<engine::Node*>(m_dialogHolder->getChildren()->objectAtIndex(0));
}

engine::Node* BaseScene::getTopModalDlg() const {
    if (!isShowDialog() || !hasModalDlg()) return nullptr;
    return static_cast<engine::Node*>(m_dialogHolder->getChildren()->objectAtIndex(m_dialogHolder->getChildrenCount() - 1));
}

bool BaseScene::hasModalDlg() const { return m_dialogHolder->getChildrenCount() > 0; }

bool BaseScene::isShowDialog() const { return m_dialogHolder->getParent() != nullptr; }

size_t BaseScene::modalDlgCount() const { return m_dialogHolder->getChildrenCount(); }

// ---- other ---------------------------------------------------------------------------

void BaseScene::shield(bool on) {
    m_shielded = on;
    showNode(member("topShield"), on);
}

void BaseScene::changeZorder(int header, int footer, int layerArea) {
    if (m_header) reorderChild(m_header, header);
    if (m_footer) reorderChild(m_footer, footer);
    if (m_layer) reorderChild(m_layer, layerArea);
}

// Relies on the order that onEnter saved for the layer area.
void BaseScene::resetZorder() { changeZorder(kZHeader, kZFooter, m_layerZ); }

// Remembers the factor as well as applying it. Code that sets the director's factor directly means
// it for a moment only and can return to m_scaleFactor.
void BaseScene::setScaleFactor(float factor) {
    m_scaleFactor = factor;
    engine::Director::getInstance()->setContentScaleFactor(factor);
}

// ---- bars -------------------------------------------------------------------------------

void BaseScene::setText(const char* name, const std::string& text) {
    // A missing member or one that is no label is passed over.
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(member(name))) label->setString(text.c_str());
}

// Refreshes the player's values and writes them into the header. With 40 of 100 experience points
// "expMore" shows 60 and the gauge stands at 0.4.
void BaseScene::updateHeader() {
    if (!m_player) return;
    engine::Director* director = engine::Director::getInstance();
    float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2);
    m_player->setParams();
    setText("level", format("%d", m_player->rank()));
    setText("exp", format("%d", m_player->totalExp()));
    setText("expMore", format("%d", m_player->nextExp() - m_player->exp()));
    setText("name", m_player->name());
    setText("userMoney", m_player->getDispMoney());
    setText("userMana", m_player->getDispVillagePoint());
    setText("userMagicStone", m_player->getDispStone());
    showNode(member("userMagicStoneFree"), false);
    float ratio = 1.0f;
    // A next value of 0 means there is nothing left to reach: the mark is shown and the gauge
    // stays full, which also avoids a division by zero.
    if (m_player->nextExp() == 0) {
        showNode(member("max"), true);
    } else {
        // Without the casts this would be an integer division and give 0 for a gauge that is not
        // full.
        ratio = static_cast<float>(m_player->exp()) / static_cast<float>(m_player->nextExp());
    }
    if (auto* gauge = dynamic_cast<GaugeSprite*>(member("expImage"))) gauge->updateDispRect(ratio);
    director->setContentScaleFactor(previous);
    updateStamina();
}

// Shows the stamina and, below the maximum, the time to the next point. update() calls it about
// once a second.
void BaseScene::updateStamina() {
    if (!m_player) return;
    engine::Director* director = engine::Director::getInstance();
    float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2);
    int current = m_player->getCurrentStamina();
    int max = m_player->maxStamina();
    if (auto* gauge = dynamic_cast<GaugeSprite*>(member("staminaImage"))) gauge->setupGaugeInfo(0, max, current, 0);
    bool counting = current < max;
    showNode(member("staminaMoreTimeLabel"), counting);
    showNode(member("staminaMoreTime"), counting);
    setText("stamina", format("%d/%d", current < 0 ? 0 : current, max));
    int perPoint = m_player->staminaPlusTime();
    if (counting) {
        // Counts down the time to full and shows its part within one point. With 10 minutes a
        // point, a maximum of 20 and 17 stored, the total is 1800 seconds; after 250 seconds 1550
        // remain, which is 25 minutes 50, and 25 % 10 gives "05:50". The missing points are taken
        // from the stored stamina, not the current one, because the elapsed time is subtracted
        // separately.
        long long missing = max - m_player->stamina();
        long long total = static_cast<long long>(perPoint) * missing * 60;
        long long elapsed = static_cast<long long>(engine::Clock::now()) - m_player->staminaAllRecoveryTime();
        long long remaining = total - elapsed;
        // Has to come before the remainder below, which a period of 0 would turn into a division
        // by zero.
        if (remaining < 0 || perPoint <= 0) {
            // No point is due (or no recovery period to count in).
            showNode(member("staminaMoreTimeLabel"), false);
            showNode(member("staminaMoreTime"), false);
        } else {
            int minutes = static_cast<int>((remaining / 60) % perPoint);
            int seconds = static_cast<int>(remaining % 60);
            setText("staminaMoreTime", format("%02d:%02d", minutes, seconds));
        }
    }
    director->setContentScaleFactor(previous);
}

void BaseScene::updateFooter() {
    engine::Node* badge = member("gachaBadge");
    if (badge && m_player) {
        // Whole draws at 200 points each: 199 points give 0 and hide the badge, 2050 give 10 and
        // need the wide one, 20000 give 100 and show "99+".
        int draws = m_player->friendPoint() / 200;
        if (draws < 1) {
            badge->setVisible(false);
        } else {
            badge->setVisible(true);
            // Two digits need the wide picture. m_badgeWide keeps the exchange from being repeated
            // at each refresh.
            if (draws > 9 && !m_badgeWide) {
                float previous = engine::Director::getInstance()->getContentScaleFactor();
                setScaleFactor(2);
                if (engine::SpriteFrame* wide =
                        engine::SpriteFrameCache::getInstance()->spriteFrameByName("00_icn_badge_wide.png")) {
                    if (auto* sprite = dynamic_cast<engine::Sprite*>(badge)) sprite->setTextureRect(wide->getRect());
                }
                const engine::Size& size = badge->getContentSize();
                // Slightly off the middle of the new size: 40 by 20 puts the count at (18, 12).
                if (engine::Node* count = member("gachaBadgeCount"))
                    count->setPosition(engine::Point(size.width / 2 - 2, size.height / 2 + 2));
                m_badgeWide = true;
                setScaleFactor(previous);
            }
            setText("gachaBadgeCount", draws < 100 ? format("%d", draws) : std::string("99+"));
        }
    }
    // Hidden first, then shown again at the first flag that is set; a locked village gets no
    // badge.
    engine::Node* village = member("villageBadgeNode");
    showNode(village, false);
    if (m_villageLocked || !village) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const char* key : kVillageBadgeKeys) {
        if (settings->getBoolForKey(key, false)) {
            village->setVisible(true);
            return;
        }
    }
}

bool BaseScene::isBadgeWide() const { return m_badgeWide; }

void BaseScene::setNaviCommnet(NaviCommentId id) {
    engine::Node* label = member("naviComment");
    if (!label) return;
    engine::Director* director = engine::Director::getInstance();
    float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2);
    // An id without a comment empties the label. A found one also starts from the beginning,
    // unless the start position is still (0, 0) because onEnter has not recorded it yet.
    auto it = m_naviComments.find(format("%d", id));
    if (it != m_naviComments.end()) {
        setText("naviComment", it->second);
        if (!(m_commentStart == engine::Point(0, 0))) label->setPosition(m_commentStart);
    } else {
        setText("naviComment", "");
    }
    director->setContentScaleFactor(previous);
}

float BaseScene::getStaminaClock() { return s_staminaClock; }

void BaseScene::setStaminaClock(float seconds) { s_staminaClock = seconds; }

void BaseScene::update(float dt) {
    s_staminaClock += dt;
    // Subtracting 1 instead of clearing keeps the remainder: 0.99 plus a frame of 0.03 refreshes
    // and leaves 0.02, so the rhythm does not drift.
    if (s_staminaClock >= 1.0f) {
        s_staminaClock -= 1.0f;
        updateStamina();
    }
    if (engine::Node* label = member("naviComment")) {
        // The comment runs left by one unit a frame. A label 200 wide goes on until it stands at
        // -201 and then jumps back to its start.
        if (label->getPositionX() < -label->getContentSize().width)
            label->setPosition(m_commentStart);
        else
            label->setPositionX(label->getPositionX() - 1);
    }
}

// The choice is recorded even when there is no picture node to show it on. Quest number 5 loads
// "00_bg_quest_05.png"; other kinds use their own value as the number. If the file can't be
// loaded, the former texture stays.
void BaseScene::changeBgPict(EBG kind, int number) {
    m_bgKind = kind;
    m_bgNumber = number;
    auto* picture = dynamic_cast<engine::Sprite*>(member("bgPict"));
    if (!picture) return;
    if (kind == kBgHide) {
        picture->setVisible(false);
        return;
    }
    picture->setVisible(true);
    std::string file = kind == kBgQuest ? format("00_bg_quest_%02d.png", number) : format("00_bg_%02d.png", kind);
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file)) picture->setTexture(texture);
}

// Sets the former button back before marking the new one. The order matters when both are the same
// button, which must end up active. The active scene follows the button.
void BaseScene::changeButton(EBtn button) {
    float previous = engine::Director::getInstance()->getContentScaleFactor();
    setScaleFactor(2);
    if (ControlButton* old = this->button(m_activeButton)) {
        old->setHighlighted(false);
        setButtonPicture(old, std::string(kBtnSprName[m_activeButton]) + ".png", engine::kControlStateNormal);
        old->setScale(1.0f);
    }
    if (ControlButton* now = this->button(button)) {
        setButtonPicture(now, std::string(kBtnSprName[button]) + "_02.png", engine::kControlStateNormal);
        now->setScale(1.2f);
    }
    m_activeButton = button;
    m_activeScene = button;
    setScaleFactor(previous);
}

// Switches the six footer buttons together. The badge and its count are tinted to match, but only
// while the badge is visible.
void BaseScene::setBtnEnable(bool on) {
    m_barsEnabled = on;
    engine::Node* badge = member("gachaBadge");
    bool badgeShown = badge && badge->isVisible();
    for (ControlButton* b : m_btn) {
        if (!b) continue;
        b->setTouchEnabled(on);
        if (on)
            b->setNormalImage(b->getState());
        else
            b->setDisableImage(b->getState());
    }
    if (badgeShown) {
        tint(badge, on ? kWhite : kGrey);
        tint(member("gachaBadgeCount"), on ? kWhite : kGrey);
    }
}

// Lifts one footer button above the shield, or puts it back below. When it is switched on, the
// given layer becomes the start layer for the next tap.
void BaseScene::activateFooterBtn(bool on, int layer, EBtn which) {
    if (on) sInitLayer = layer;
    if (engine::Node* shield = member("fooderShield"))
        if (shield->getParent()) shield->getParent()->reorderChild(shield, 1);
    changeButton(which);
    ControlButton* b = button(which);
    if (!b) return;
    b->setZOrder(on ? 1 : 0);
    if (engine::Node* parent = b->getParent()) {
        b->retain();
        b->removeFromParentAndCleanup(false);
        // The shield was given order 1 above. Adding the button again at 1 places it after the
        // shield if they share a parent, so it is drawn over it; at 0 it lies beneath. The retain
        // keeps it alive between the two parents.
        parent->addChild(b, on ? 1 : 0, b->getTag());
        b->release();
    }
    b->setTouchEnabled(on);
    b->setNormalImage(b->getState());
}

void BaseScene::finishTutorial() {
    sInitLayer = 0;
    setBtnEnable(true);
}

void BaseScene::shieldFooder(bool on) { showNode(member("fooderShield"), on); }

void BaseScene::shieldTouchFooder(bool on) { showNode(member("underShield"), on); }

// Locking also sets the locked picture for both states. Unlocking only makes the button usable
// here; completedAnimationSequenceNamed brings the ordinary picture back.
void BaseScene::shieldVillage(bool locked) {
    ControlButton* village = button(kSceneVillage);
    if (!village) return;
    float previous = m_scaleFactor;
    setScaleFactor(2);
    village->setTouchEnabled(!locked);
    village->setEnabled(!locked);
    if (locked) {
        std::string picture = std::string(kBtnSprName[kSceneVillage]) + "_03.png";
        setButtonPicture(village, picture, engine::kControlStateNormal);
        setButtonPicture(village, picture, engine::kControlStateDisabled);
    }
    setScaleFactor(previous);
}

void BaseScene::activateVillageBtn(bool on) {
    ControlButton* village = button(kSceneVillage);
    engine::Node* shield = member("fooderShield");
    if (on) {
        showNode(shield, true);
        // Turns off the whole footer first, so that the lines below can turn the village alone
        // back on; the other way round it would be switched off again.
        setBtnEnable(false);
        if (village) {
            village->setEnabled(true);
            village->setTouchEnabled(true);
            // Of two touch priorities the lower number is asked first, so -130 here comes after
            // the -131 set when this is switched off.
            village->setTouchPriority(-130);
            if (engine::Node* parent = village->getParent()) {
                village->retain();
                village->removeFromParentAndCleanup(false);
                parent->addChild(village, 5, village->getTag());
                village->release();
            }
        }
        showNode(member("villageBadgeNode"), false);
        return;
    }
    if (village) {
        village->setTouchPriority(-131);
        if (village->getParent()) village->getParent()->reorderChild(village, 0);
    }
    if (shield && shield->getParent()) {
        engine::Node* parent = shield->getParent();
        shield->retain();
        shield->removeFromParentAndCleanup(false);
        // Added again at its own order, the shield comes after siblings of the same order and is
        // drawn over them.
        parent->addChild(shield, shield->getZOrder());
        shield->release();
    }
    if (engine::Node* badge = member("villageBadgeNode"))
        if (badge->getParent()) badge->getParent()->reorderChild(badge, 1);
    // From now on updateFooter may show the village badge, and a tap on the village goes straight
    // to its screen.
    m_villageLocked = false;
}

// Picks the side on which the experience dialog opens. The limit is half of the box's right edge,
// not its middle: for a box from 60 to 260 it is 130. A touch at 150 puts the dialog's left edge
// at 0, and a touch at 100 lines its right edge up with the touch node.
void BaseScene::setupExpDialog(float x, float left, float half) {
    engine::Node* dlg = member("expDlg");
    if (!dlg) return;
    engine::Point anchor = dlg->getAnchorPoint();
    if (x >= left && x >= half) {
        dlg->setAnchorPoint(engine::Point(0, anchor.y));
        dlg->setPositionX(0);
    } else {
        engine::Node* touch = member("expTouchNode");
        dlg->setAnchorPoint(engine::Point(1, anchor.y));
        dlg->setPositionX(touch ? touch->getPositionX() + touch->getContentSize().width / 2 : 0);
    }
    dlg->setVisible(true);
}

// Animates the gauge down by the amount spent. The regular update is stopped so that it can't
// overwrite the text, which shows the outcome at once: 15 of 20 less 5 reads "10/20" while the
// gauge still moves. The caller's selector is handed to the gauge as its callback, and update()
// stays off until it is scheduled again.
void BaseScene::runSpendStaminaAnimation(engine::Object* target, engine::SEL_CallFunc selector, int spent) {
    unscheduleUpdate();
    if (!m_player) return;
    int current = m_player->getCurrentStamina();
    int max = m_player->maxStamina();
    setText("stamina", format("%d/%d", current - spent, max));
    if (auto* gauge = dynamic_cast<GaugeSprite*>(member("staminaImage"))) {
        gauge->setMoveType(GaugeSprite::kMoveDown);
        gauge->setupGaugeInfo(0, max, current, spent);
        gauge->setCallback(selector, target);
        gauge->startAnimation();
    }
    schedule(schedule_selector(BaseScene::updateStaminaAnimation));
}

// Animates the gauge upwards, with the amount limited to the maximum: 25 at a maximum of 20
// becomes 20. The text shows the full value from the start, and endStaminaAnimation replaces it
// with the real one.
void BaseScene::runRecoveryStaminaAnimation(int amount) {
    unscheduleUpdate();
    if (!m_player) return;
    showNode(member("stamina"), false);
    int current = m_player->getCurrentStamina();
    int max = m_player->maxStamina();
    if (amount > max) amount = max;
    if (auto* gauge = dynamic_cast<GaugeSprite*>(member("staminaImage"))) {
        gauge->setMoveType(GaugeSprite::kMoveUp);
        gauge->setupGaugeInfo(0, max, current, amount);
        gauge->setCallback(callfunc_selector(BaseScene::endStaminaAnimation), this);
        gauge->startAnimation();
    }
    schedule(schedule_selector(BaseScene::updateStaminaAnimation));
    showNode(member("stamina"), true);
    setText("stamina", format("%d/%d", max, max));
}

// Scheduled for each frame of a stamina animation, because the gauge moves only when it is asked
// to draw its next step.
void BaseScene::updateStaminaAnimation(float) {
    if (auto* gauge = dynamic_cast<GaugeSprite*>(member("staminaImage"))) gauge->render();
}

// Ends the drawing steps before the regular update resumes, then refills both bars from the
// player's data.
void BaseScene::endStaminaAnimation() {
    unschedule(schedule_selector(BaseScene::updateStaminaAnimation));
    scheduleUpdate();
    updateHeader();
    updateFooter();
}

namespace {
// The experience gauge's touch box in window coordinates.
bool inExpBox(engine::Node* node, const engine::Point& at, engine::Rect& box) {
    if (!node) return false;
    // The bounding box is relative to the parent, so its origin is converted to window
    // coordinates; the size is taken over unchanged. The box is meaningful to the caller only when
    // the node exists.
    box = node->boundingBox();
    engine::Node* parent = node->getParent();
    if (parent) box.origin = parent->convertToWorldSpace(box.origin);
    return box.containsPoint(at);
}
}  // namespace

// Claims a touch only if it begins on the experience gauge while the header is visible. The false
// answer lets other nodes have it, and the moved and ended calls then do not come here.
bool BaseScene::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    engine::Layer::ccTouchBegan(touch, event);
    if (!isHeaderShown()) return false;
    engine::Rect box;
    if (!inExpBox(member("expTouchNode"), touch->getLocation(), box)) return false;
    setupExpDialog(touch->getLocation().x, box.getMinX(), box.getMaxX() / 2);
    return true;
}

// The finger may leave the gauge and return: the dialog hides outside and is placed anew inside,
// on the side that fits the new position.
void BaseScene::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::Rect box;
    if (inExpBox(member("expTouchNode"), touch->getLocation(), box))
        setupExpDialog(touch->getLocation().x, box.getMinX(), box.getMaxX() / 2);
    else
        showNode(member("expDlg"), false);
}

// The dialog is up only as long as the finger is down.
void BaseScene::ccTouchEnded(engine::Touch*, engine::Event*) { showNode(member("expDlg"), false); }

}  // namespace N_UI
