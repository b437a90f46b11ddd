/*
 * Shows one ability effect from the dictionary given to load, then hands over to the next screen.
 * load only stores the dictionary, so it has to come before onEnter, which fills the labels and
 * the picture from it and shuts touch off. The end of the "Effect" sequence and the skip button
 * both lead to waitScene, which opens touch again. The next touch then leaves, and m_left keeps
 * that from happening twice.
 */
#include "UI/Quest/EffectGetAvility.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/SoundManager.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Control.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "jni/../../Classes/UI/Quest/UI_EffectGetAvility";
const char* const kNames[] = {"unitPict", "shadowPict", "textBg", "title", "detail", "skipBtn"};
}  // namespace

const char* const EffectGetAvility::kClassName[] = {"EffectGetAvility"};
const LoadFunc EffectGetAvility::kLoadFunc[] = {&loaderFunc<EffectGetAvilityLoader>};
const LoaderInfo EffectGetAvility::kLoaderInfo = {1, EffectGetAvility::kClassName, EffectGetAvility::kLoadFunc, false,
                                                  false};

EffectGetAvility* EffectGetAvility::create() { return createNode<EffectGetAvility>(); }

bool EffectGetAvility::init() {
    if (!AnimDataLayer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    return true;
}

EffectGetAvility::~EffectGetAvility() {
    for (auto& e : m_nodes) safeRelease(e.second);
    safeRelease(m_effectData);
}

bool EffectGetAvility::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    // A known name counts as handled whatever bind returns, since the comma operator drops its
    // result. The first match also creates the entry in m_nodes.
    for (const char* known : kNames)
        if (strcmp(name, known) == 0)
            return LayoutMemberBinding::bind(m_nodes[known], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler EffectGetAvility::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "skipPressed") == 0) return cccontrol_selector(EffectGetAvility::skipPressed);
    return nullptr;
}

Node* EffectGetAvility::member(const std::string& name) const {
    // Looked up with find, since operator[] would insert a null entry for a name the layout did
    // not bind. Callers have to test for null.
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

void EffectGetAvility::load(Dictionary* effect, const LoaderInfo2*) { assignRetained(m_effectData, effect); }

void EffectGetAvility::onEnter() {
    using R = QuestResultRoad;
    AnimDataLayer::onEnter();
    // The texts go in before the background is sized, because its height is taken from the labels.
    // A detail of 60 and a title of 24 give 60 + 24 + 30 = 114; the width stays as laid out.
    R::setLabel(member("detail"), R::text(m_effectData, "avility_description"));
    R::setLabel(member("title"), R::text(m_effectData, "avility_name"));
    if (Node* bg = member("textBg")) {
        const float detail = member("detail") ? member("detail")->getContentSize().height : 0;
        const float title = member("title") ? member("title")->getContentSize().height : 0;
        bg->setContentSize(Size(bg->getContentSize().width, detail + title + 30));
    }
    char file[48];
    // Unit id 57 gives "unit_full_0057_01.png".
    snprintf(file, sizeof file, "unit_full_%04d_01.png", R::integer(m_effectData, "unit_id"));
    m_pictName = file;
    if (auto* pict = dynamic_cast<Sprite*>(member("unitPict"))) {
        if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) {
            pict->setTexture(texture);
            // A new texture does not bring its size along, so the rectangle is set to cover it
            // whole. If the picture fails to load, the sprite keeps what the layout gave it.
            pict->setTextureRect(Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
        }
    }
    if (Node* skip = member("skipBtn")) {
        const Size win = Director::getInstance()->getWinSize();
        skip->setPosition(Point(static_cast<float>(0.9 * win.width), static_cast<float>(0.95 * win.height)));
    }
    // Touch stays off until waitScene, otherwise a touch during the effect would leave the screen
    // at once.
    setTouchEnabled(false);
}

void EffectGetAvility::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    SoundManager::getInstance()->playSe(206);
}

void EffectGetAvility::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // Just the end of "Effect" counts: waitScene starts "Default Timeline", whose own end must not
    // lead back into it.
    if (name && strcmp(name, "Effect") == 0) waitScene();
}

void EffectGetAvility::skipPressed(Object*, unsigned int) {
    Node* skip = member("skipBtn");
    // waitScene hides the button, so a press after that does nothing.
    if (skip && skip->isVisible()) waitScene();
}

void EffectGetAvility::waitScene() {
    if (Node* skip = member("skipBtn")) {
        skip->setVisible(false);
        if (auto* control = dynamic_cast<Control*>(skip)) control->setTouchEnabled(false);
    }
    setTouchEnabled(!m_left);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

bool EffectGetAvility::ccTouchBegan(Touch* touch, Event* event) {
    const bool claimed = AnimDataLayer::ccTouchBegan(touch, event);
    BaseScene* host = BaseScene::get();
    if (m_left || !host) return claimed;
    // Set before the next layer is loaded, so that a further touch returns early above. Without a
    // host the flag stays false and a later touch can try again.
    m_left = true;
    setTouchEnabled(false);
    auto* result = QuestResultRoad::dict(m_effectData, "dic");
    // The friend application needs both a helper who is not yet a friend and that helper's data in
    // the result; otherwise the way leads to the quest map.
    if (QuestResultRoad::integer(m_effectData, "is_friend") == 0 && QuestResultRoad::dict(result, "helper_data")) {
        if (DataLayer* layer = loadCCB2(FriendAppli::kLoaderInfo)) {
            layer->load(result, nullptr);
            host->replaceFullScreenLayerToLayer(layer, true, false);
        }
        return claimed;
    }
    QuestResultRoad::toQuestMap(result, true);
    return claimed;
}

}  // namespace N_UI
