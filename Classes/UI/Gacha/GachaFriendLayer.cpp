/*
 * Drives a draw screen through asynchronous controller requests whose answers all arrive in
 * onControllerCompleted and are told apart by a tag. onEnter asks for the list, and its answer
 * shows the buttons. A button press is checked and confirmed in a dialog, and drawGacha then sends
 * the request with the count and kind that btnPressed stored. The draw's answer pushes the gate
 * effect and keeps the unlocked stages, which enterTransFinished later shows one by one before the
 * box check.
 */
#include "UI/Gacha/GachaFriendLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/ModalDlg.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/GachaController.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/GameUtil.h"
#include "services/N_QZ.h"

namespace N_UI {

namespace {

const char* const kMembers[] = {"btnFriend", "btnFriendMulti", "friendPointLabel", "noPointNode", "charInfo",
                                "body", "title", "img"};

// Accepts the tag as an Integer or as another value RowValue can read. A null result or a missing
// tag gives -1.
int tagOf(engine::Dictionary* result) {
    engine::Object* tag = result ? result->objectForKey("tag") : nullptr;
    if (auto* i = dynamic_cast<engine::Integer*>(tag)) return i->getValue();
    return tag ? RowValue::intOf(tag) : -1;
}

// Without a player this is 0, which makes showButtons take its notice branch.
int points() { return Player::get() ? Player::get()->friendPoint() : 0; }

}  // namespace

const char* const GachaFriendLayer::kClassName[] = {"GachaFriendLayer"};
const LoadFunc GachaFriendLayer::kLoadFunc[] = {&loaderFunc<GachaFriendLayerLoader>};
const LoaderInfo GachaFriendLayer::kLoaderInfo = {1, GachaFriendLayer::kClassName, GachaFriendLayer::kLoadFunc, true,
                                                  true};

GachaFriendLayer* GachaFriendLayer::create() { return createNode<GachaFriendLayer>(); }

GachaFriendLayer::GachaFriendLayer()
    : m_controller(new GachaController()), m_quest(new QuestController()), m_user(User::getInstance()) {}

GachaFriendLayer::~GachaFriendLayer() {
    engine::safeRelease(m_controller);
    engine::safeRelease(m_quest);
    engine::safeRelease(m_unlocks);
    // The user comes from getInstance in the constructor and is given back through
    // destroyInstance, not released like the controllers.
    if (m_user) User::destroyInstance();
}

bool GachaFriendLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

engine::SEL_CCControlHandler GachaFriendLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this) return nullptr;
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(GachaFriendLayer::btnPressed);
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(GachaFriendLayer::prevPressed);
    return nullptr;
}

bool GachaFriendLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

engine::Node* GachaFriendLayer::member(const std::string& name) const {
    return m_members.get(name);
}

// Blocks button presses while a dialog is open or a transition runs, so a second tap cannot start
// another check. Without a host scene the layer counts as not busy.
bool GachaFriendLayer::isBusy() const {
    BaseScene* host = BaseScene::get();
    return host && (host->getModalDlg() || host->getIsTransition());
}

void GachaFriendLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(6), 1);
    // These stay hidden until the list answer arrives: it shows title and body, and the notice
    // only when the points do not cover one draw.
    for (const char* name : {"title", "body", "noPointNode"})
        if (engine::Node* n = member(name)) n->setVisible(false);
    startLoadingAnime(false);
    m_controller->setType("2");
    // If the request is not started, the loading animation begun above is ended here.
    if (!m_controller->getGachaList(this, completion())) endLoadingAnime();
}

void GachaFriendLayer::onEnterTransitionDidFinish() {
    AnimDataLayer::onEnterTransitionDidFinish();
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(true);
}

void GachaFriendLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // On a first entry no unlocks are stored, so this goes straight on to the box check. After a
    // draw it starts the chain of unlock dialogs.
    showSubQuestUnlockDlg();
    setTouchEnabled(true);
}

void GachaFriendLayer::prevPressed(engine::Object*, unsigned int) { popLayer(true, true); }

// The number of draws is stored as each button's tag, and btnPressed reads it back from there. The
// division rounds down: 450 points allow 2 draws, 199 allow none.
void GachaFriendLayer::showButtons() {
    const int n = points() / kPointsPerDraw;
    engine::Node* single = member("btnFriend");
    engine::Node* multi = member("btnFriendMulti");
    if (n == 0) {
        if (single) single->setVisible(false);
        if (multi) multi->setVisible(false);
        if (engine::Node* notice = member("noPointNode")) notice->setVisible(true);
        return;
    }
    if (single) {
        single->setVisible(true);
        single->setTag(1);
    }
    // With one affordable draw the multi button would offer nothing more, so it is hidden with tag
    // 0 and the single button moves to the middle of the body.
    if (n == 1) {
        if (single)
            if (engine::Node* body = member("body")) single->setPositionX(body->getContentSize().width * 0.5f);
        if (multi) {
            multi->setVisible(false);
            multi->setTag(0);
        }
        return;
    }
    // 1300 points would pay for 6 draws but are capped at 5, giving "05_btn_gacha_f_05.png" and
    // tag 5. With 450 points the picture ends in 02 and the tag is 2.
    const int m = n < 5 ? n : 5;
    char frameName[40];
    std::snprintf(frameName, sizeof frameName, "05_btn_gacha_f_%02d.png", m);
    m_multiFrame = frameName;
    if (auto* button = dynamic_cast<engine::ControlButton*>(multi)) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
            // Both states get the same picture, so pressing the button does not bring back the
            // count drawn in the layout.
            button->setBackgroundSpriteFrameForState(frame, engine::kControlStateNormal);
            button->setBackgroundSpriteFrameForState(frame, engine::kControlStateHighlighted);
        }
    }
    if (multi) {
        multi->setVisible(true);
        multi->setTag(m);
    }
}

// The point label is refreshed for each answer, before the tag is looked at. The method gives up
// one reference to the object at its end, so whatever must outlive the call needs its own retain.
void GachaFriendLayer::onControllerCompleted(engine::Object* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(member("friendPointLabel"))) {
        const int p = points();
        std::string text;
        // Only the displayed number is capped: 1234567 points are formatted as 999999, while
        // showButtons works with the full value.
        N_QZ::numberFormat(text, std::to_string(p < 999999 ? p : 999999).c_str());
        label->setString(text.c_str());
    }
    const int tag = tagOf(result);
    if (tag == GachaController::kList) {
        showButtons();
        engine::Array* rows = m_controller->getFriendGachaImageList(m_controller->getGachaId());
        // Only the first row's picture is used; with no row or an empty name the layout's picture
        // stays.
        auto* row = rows && rows->count() ? dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0)) : nullptr;
        const std::string image = row ? RowValue::text(row, "image_name") : std::string();
        if (auto* img = dynamic_cast<engine::Sprite*>(member("img")); img && !image.empty())
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image.c_str())) {
                img->setTexture(texture);
                img->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
            }
        for (const char* name : {"title", "body"})
            if (engine::Node* n = member(name)) n->setVisible(true);
    } else if (tag == GachaController::kDraw) {
        auto* data = dynamic_cast<engine::Dictionary*>(result->objectForKey("data"));
        setScaleFactor(2.0f);
        auto* effect = dynamic_cast<EffectGacha*>(loadCCB2(EffectGacha::kLoaderInfo));
        setScaleFactor(1.0f);
        BaseScene* host = BaseScene::get();
        if (effect && host) {
            // The effect reads its data in onEnter, so it has to be loaded before it is pushed.
            effect->load(data, nullptr);
            host->setThrowLoginbonusCheckFlg(false);
            host->pushFullScreenLayer(effect);
        }
        // The list from an earlier draw is dropped even if this answer has none, and the index
        // returns to 0 with it, so old stages are not announced again.
        engine::safeRelease(m_unlocks);
        auto* unlocks = data ? dynamic_cast<engine::Array*>(data->objectForKey("unlock_stage_ids")) : nullptr;
        if (unlocks) {
            // The array belongs to the answer released below, and the dialogs need it after this
            // method has returned.
            unlocks->retain();
            m_unlocks = unlocks;
        }
        m_nextUnlock = 0;
    }
    if (object) object->release();
}

void GachaFriendLayer::btnPressed(engine::Object* sender, unsigned int) {
    if (isBusy()) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int count = node ? node->getTag() : 0;
    const std::string kind = GachaController::GACHA_FREE;
    // A negative tag is passed as 0, since converting -1 to unsigned would ask for an enormous
    // count.
    const bool ok = m_controller->check(kind, count < 0 ? 0u : static_cast<unsigned int>(count));
    const char* text = m_controller->getModalDigTxt();
    setScaleFactor(2.0f);
    if (ok) {
        // The dialog's callback receives only the answer, so count and kind are kept in members
        // for drawGacha to read.
        m_drawCount = count;
        m_kind = kind;
        ModalDlg::show(text, callfuncI_selector(GachaFriendLayer::drawGacha), this, "はい", "いいえ");
    } else if (m_controller->getCheckedReason() == GachaController::kReasonBoxFull) {
        // When the unit box is full, the yes answer leads to the shop instead of a draw.
        ModalDlg::show(text, callfuncI_selector(GachaFriendLayer::expandUnitBox), this, "はい", "いいえ");
    } else if (m_controller->getCheckedReason() == GachaController::kReasonShort) {
        ModalDlg::show(text, callfuncI_selector(GachaFriendLayer::dummy), this, nullptr, nullptr);
    }
    setScaleFactor(1.0f);
}

// Gives the notice about missing points a callback to call; closing it needs no further step.
void GachaFriendLayer::dummy(int) {}

// An answer of 0 means the draw was declined and nothing is sent. Otherwise the count stored by
// btnPressed goes into the request's parameters.
void GachaFriendLayer::drawGacha(int answer) {
    if (!answer) return;
    startLoadingAnime(false);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_drawCount), "count");
    if (!m_controller->drawGacha(this, completion(), m_kind, params)) endLoadingAnime();
}

void GachaFriendLayer::expandUnitBox(int answer) {
    if (!answer) return;
    setScaleFactor(2.0f);
    DataLayer* shop = loadCCB2(Shop::kLoaderInfo);
    // The scale factor goes back to 1 before the null check, so the early return cannot leave it
    // raised.
    setScaleFactor(1.0f);
    BaseScene* host = BaseScene::get();
    if (!shop || !host) return;
    host->replaceAllLayers(shop, true, true);
    host->changeButton(4);
}

// Works as its own dialog callback, so each closed dialog brings up the next. With stages 12, 0
// and 15 it shows 12, is called again, skips 0 and shows 15; the third call finds the end and goes
// on to checkUnitLimit.
void GachaFriendLayer::showSubQuestUnlockDlg(int) {
    BaseScene* host = BaseScene::get();
    if (host)
        if (auto* shown = dynamic_cast<SubQuestDlg*>(host->getTopModalDlg())) host->removeModalDlg(shown);
    while (m_unlocks && m_nextUnlock < m_unlocks->count()) {
        const int stage = RowValue::intOf(m_unlocks->objectAtIndex(m_nextUnlock));
        // Advanced before the dialog opens, so the callback continues with the following stage
        // instead of repeating this one.
        ++m_nextUnlock;
        if (stage == 0) continue;
        setScaleFactor(2.0f);
        SubQuestDlg::show(m_quest->getSubStageInfo(stage), callfuncI_selector(GachaFriendLayer::showSubQuestUnlockDlg),
                          this);
        setScaleFactor(1.0f);
        return;
    }
    checkUnitLimit();
}

// Last step after the unlock dialogs; it does nothing while the unit box has room.
void GachaFriendLayer::checkUnitLimit() {
    if (!GameUtil::isUnitBoxMax()) return;
    setScaleFactor(2.0f);
    ModalDlg::show("モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください",
                   callfuncI_selector(GachaFriendLayer::expandOrSell), this, "拡張", "合成・売却");
    setScaleFactor(1.0f);
}

// A nonzero answer is the first button and opens the shop; 0 is the second and opens the unit
// menu. The host is checked before the scale factor is raised, so that return leaves it unchanged.
void GachaFriendLayer::expandOrSell(int answer) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    setScaleFactor(2.0f);
    if (answer) {
        auto* shop = dynamic_cast<Shop*>(loadCCB2(Shop::kLoaderInfo));
        setScaleFactor(1.0f);
        if (shop) {
            // Set before the shop goes on the scene, so the choice is already in place when it
            // enters.
            shop->setDlgType(1);
            host->replaceAllLayers(shop, true, true);
            host->changeButton(4);
        }
    } else {
        DataLayer* menu = loadCCB2(UnitLayer::kLoaderInfo);
        setScaleFactor(1.0f);
        if (menu) host->replaceAllLayers(menu, true, true);
    }
}

}  // namespace N_UI
