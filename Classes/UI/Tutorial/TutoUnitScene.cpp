/*
 * Runs a guided menu of two buttons, where the mode decides which one the player is led to.
 * initialize stores the mode and shows the first comment; enterTransFinished reads it to decide
 * whether the layer takes touches, so initialize has to run before the layer is shown. In mode 1,
 * two touches page through the guide text before the reinforcement button is enabled, while mode 0
 * points at the team button at once. btnPressed turns the sender's tag into the screen to push.
 */
#include "UI/Tutorial/TutoUnitScene.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Tutorial/TutoBaseSelectLayer.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoTeamLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Tutorial/UI_TutoUnitScene";
}

const char* const TutoUnitScene::kClassName[] = {"TutoUnitScene"};
const LoadFunc TutoUnitScene::kLoadFunc[] = {&loaderFunc<TutoUnitSceneLoader>};
const LoaderInfo TutoUnitScene::kLoaderInfo = {1, TutoUnitScene::kClassName, TutoUnitScene::kLoadFunc, true, true};
const LoaderInfo* const TutoUnitScene::kLoaderInfoL[2] = {&TutoTeamLayer::kLoaderInfo,
                                                         &TutoBaseSelectLayer::kLoaderInfo};

TutoUnitScene* TutoUnitScene::create() { return createNode<TutoUnitScene>(); }

bool TutoUnitScene::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    return true;
}

TutoUnitScene::~TutoUnitScene() {
    // The frame cache is shared by the whole application, so a screen that still looks up frames
    // from these atlases by name would have to add them again. kStoryAtlas is dropped here too,
    // although init adds only kAtlas.
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->removeSpriteFramesFromFile(kStoryAtlas);
    cache->removeSpriteFramesFromFile(kAtlas);
    engine::safeRelease(m_team);
    engine::safeRelease(m_reinforce);
    for (auto*& n : m_comment) engine::safeRelease(n);
    for (auto*& n : m_sign) engine::safeRelease(n);
    for (auto*& n : m_label) engine::safeRelease(n);
    engine::safeRelease(m_shield);
    engine::safeRelease(m_nextSign);
}

engine::SEL_CCControlHandler TutoUnitScene::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(TutoUnitScene::btnPressed);
    return nullptr;
}

bool TutoUnitScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
#define VOSK_BIND(field, text) \
    if (std::strcmp(name, text) == 0) return engine::LayoutMemberBinding::bind(field, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_team, "team");
    VOSK_BIND(m_reinforce, "reinforce");
    VOSK_BIND(m_comment[0], "comment0");
    VOSK_BIND(m_comment[1], "comment1");
    VOSK_BIND(m_comment[2], "comment2");
    VOSK_BIND(m_sign[0], "sign0");
    VOSK_BIND(m_sign[1], "sign1");
    VOSK_BIND(m_shield, "shield");
    VOSK_BIND(m_label[0], "label0");
    VOSK_BIND(m_label[1], "label1");
    VOSK_BIND(m_nextSign, "nextSign");
#undef VOSK_BIND
    return false;
}

engine::Node* TutoUnitScene::member(const char* name) const {
    // Building a std::string from a null pointer is undefined, so null becomes an empty name,
    // which matches no entry and gives nullptr.
    const std::string n = name ? name : "";
    if (n == "team") return m_team;
    if (n == "reinforce") return m_reinforce;
    if (n == "comment0") return m_comment[0];
    if (n == "comment1") return m_comment[1];
    if (n == "comment2") return m_comment[2];
    if (n == "sign0") return m_sign[0];
    if (n == "sign1") return m_sign[1];
    if (n == "shield") return m_shield;
    if (n == "label0") return m_label[0];
    if (n == "label1") return m_label[1];
    if (n == "nextSign") return m_nextSign;
    return nullptr;
}

void TutoUnitScene::initialize(int mode) {
    m_mode = mode;
    // Mode 0 picks comment0 and any other value picks comment1, but the steps that follow exist
    // for modes 0 and 1 alone.
    tuto::show(m_comment[mode == 0 ? 0 : 1], true);
    if (mode == 0) {
        tuto::setZ(m_team, 3);
        tuto::show(m_sign[0], true);
        if (BaseScene* host = BaseScene::get()) host->changeZorder(5, 10, 15);
    } else if (mode == 1) {
        // With the team button off, the reinforcement button is the one left to press, and it
        // stays off until the second touch.
        if (m_team) m_team->setTouchEnabled(false);
    }
}

void TutoUnitScene::enterTransFinished() {
    SoundManager::getInstance()->playBgm(2, 0, false);
    setBgPict(static_cast<EBG>(1), 1);
    tuto::runTimeline(animMgr(), "Default Timeline");
    // Turned off in both modes. Mode 1 turns it on again in ccTouchesEnded; in mode 0 it stays
    // off.
    if (m_reinforce) m_reinforce->setTouchEnabled(false);
    if (BaseScene* host = BaseScene::get()) {
        host->setBtnEnable(false);
        host->shieldFooder(true);
    }
    setTouchMode(engine::kTouchesAllAtOnce);
    // In mode 0 the layer itself takes no touches, so the guide text cannot be paged and the
    // player goes on through the team button.
    setTouchEnabled(m_mode == 1);
    AnimDataLayer::enterTransFinished();
}

// Steps the mode 1 guide by counting calls. The first touch swaps label0 for label1 and shows
// nextSign; the second swaps comment1 for comment2 and opens the reinforcement button; from the
// third on only the counter moves. The touch set is not looked at, so several fingers lifted in
// one call count as one step.
void TutoUnitScene::ccTouchesEnded(engine::Set*, engine::Event*) {
    ++m_touches;
    if (m_mode != 1) return;
    if (m_touches == 1) {
        tuto::guideSound();
        tuto::show(m_label[0], false);
        tuto::show(m_nextSign, true);
        tuto::show(m_label[1], true);
    } else if (m_touches == 2) {
        tuto::guideSound();
        tuto::show(m_comment[1], false);
        tuto::show(m_comment[2], true);
        if (m_reinforce) {
            m_reinforce->setTouchEnabled(true);
            m_reinforce->setZOrder(3);
        }
        tuto::show(m_sign[1], true);
        tuto::runTimeline(animMgr(), "Default Timeline");
    }
}

void TutoUnitScene::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gets -1 and is rejected below, together with tags that have no
    // row in kLoaderInfoL. A third row would need the upper bound raised as well.
    const int row = node ? node->getTag() : -1;
    if (row < 0 || row > 1) return;
    DataLayer* screen = loadCCB2(*kLoaderInfoL[row]);
    if (!screen) return;
    screen->initialize(0);
    pushLayer(screen, true, true);
}

}  // namespace N_UI
