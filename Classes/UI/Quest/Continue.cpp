/*
 * Offers a paid continue after a lost battle and reports the outcome to its target: 1 when the
 * continue went through, 0 when the player confirmed giving up. btnPressedProc() switches between
 * the offer and the confirmation page, and leads to the shop when the stones do not suffice.
 * Requests finish in onControllerCompleted(), which m_awaited tells whether a continue or the shop
 * was asked for; failures are found by a check one frame after the loading animation ends.
 * m_shield covers the screen during the shop detour and blocks the buttons as long as it is set.
 */
#include "UI/Quest/Continue.h"

#include <cstdio>
#include <cstring>

#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/ShieldLayer.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Shop/ShopStoneItem.h"
#include "battle/BattleDataManager.h"
#include "battle/ResultData.h"
#include "battle/StageData.h"
#include "controller/QuestController.h"
#include "controller/ShopController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "model/Player.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const Continue::kClassName[] = {"Continue", "ShieldLayer", "ItemView"};
const LoadFunc Continue::kLoadFunc[] = {&loaderFunc<ContinueLoader>, &loaderFunc<ShieldLayerLoader>,
                                        &loaderFunc<ItemViewLoader>};
const LoaderInfo2 Continue::kLoaderInfo = {3, Continue::kClassName, Continue::kLoadFunc};

namespace {

void setFrame(Sprite* sprite, const char* frame) {
    if (!sprite) return;
    sprite->setVisible(true);
    // Only the rectangle is replaced, so the frame must lie in the sheet the sprite already uses.
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame)) sprite->setTextureRect(f->getRect());
}
// Entries may be Integer objects or other row values, and both are read as int. The index must be
// below the list's count.
int intAt(Array* list, unsigned int i) {
    Object* o = list->objectAtIndex(i);
    if (auto* n = dynamic_cast<Integer*>(o)) return n->getValue();
    return RowValue::intOf(o);
}
// Sets the director's global factor. The dialog and the shop list are built at 2, and each such
// step goes back to 1 before it returns, because the battle draws with the same director.
void scale(float factor) { Director::getInstance()->setContentScaleFactor(factor); }

}  // namespace

Continue* Continue::create() { return createNode<Continue>(); }

Continue::Continue() : m_shop(new ShopController()), m_quest(new QuestController()) {}

Continue::~Continue() {
    unschedule(schedule_selector(Continue::checkFailed));
    Object* members[] = {m_continue, m_check, m_haveStone, m_needStone, m_bonus};
    for (Object* m : members) safeRelease(m);
    for (Sprite*& s : m_unit) safeRelease(s);
    for (Sprite*& s : m_treasure) safeRelease(s);
    safeRelease(m_shield);
    safeRelease(m_shop);
    safeRelease(m_quest);
}

bool Continue::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The comma expression binds the node first and then makes the function return true.
#define CONTINUE_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    CONTINUE_BIND("continue", m_continue);
    CONTINUE_BIND("check", m_check);
    CONTINUE_BIND("haveStone", m_haveStone);
    CONTINUE_BIND("needStone", m_needStone);
    CONTINUE_BIND("bonus", m_bonus);
#undef CONTINUE_BIND
    for (int i = 0; i < kShown; ++i) {
        if (strcmp(name, ("unit" + std::to_string(i)).c_str()) == 0)
            return LayoutMemberBinding::bind(m_unit[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
        if (strcmp(name, ("treasure" + std::to_string(i)).c_str()) == 0)
            return LayoutMemberBinding::bind(m_treasure[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    }
    return false;
}

SEL_CCControlHandler Continue::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(Continue::btnPressed);
    return nullptr;
}

Node* Continue::member(const char* name) const {
    if (!name) return nullptr;
    const std::pair<const char*, Node*> members[] = {{"continue", m_continue},   {"check", m_check},
                                                     {"haveStone", m_haveStone}, {"needStone", m_needStone},
                                                     {"bonus", m_bonus}};
    for (const auto& m : members)
        if (strcmp(name, m.first) == 0) return m.second;
    for (int i = 0; i < kShown; ++i) {
        if (("unit" + std::to_string(i)) == name) return m_unit[i];
        if (("treasure" + std::to_string(i)) == name) return m_treasure[i];
    }
    return nullptr;
}

// Rarities 0 to 2 give icon 1, 3 and 4 give 2, and 5 gives 3. Anything else gives 0, which
// onEnter() takes as "keep the layout's picture".
int Continue::treasureIcon(int rarity) {
    static const int kIcons[] = {1, 1, 1, 2, 2, 3};
    return rarity >= 0 && rarity <= 5 ? kIcons[rarity] : 0;
}

// Counts 0 when there is no battle or no result, so the price check then asks for a single
// continue.
int Continue::continueCount() const {
    voskbattle::BattleDataManager* battle = voskbattle::BattleDataManager::getInstance();
    voskbattle::ResultData* result = battle ? battle->getResultData() : nullptr;
    return result ? result->continueCount : 0;
}

// Fills the page from the running battle: the bonus mark, the units and boxes won so far, and the
// stones. Without battle data the pictures are left alone.
void Continue::onEnter() {
    DataLayer::onEnter();
    voskbattle::BattleDataManager* battle = voskbattle::BattleDataManager::getInstance();
    voskbattle::StageData* stage = battle ? battle->getStageData() : nullptr;
    QuestStage* stages = QuestStage::getInstance();
    Dictionary* master = stages ? stages->getMasterDataWithStageId(std::to_string(stage ? stage->stage_id : 0)) : nullptr;
    if (m_bonus && !RowValue::text(master, "timeattack_star1").empty()) m_bonus->setVisible(true);
    // The master row is used only above this line, while the instance it came from still exists.
    QuestStage::destroyInstance();
    char frame[48];
    if (Array* units = battle ? battle->getGotUnits() : nullptr) {
        for (unsigned int i = 0; i < units->count() && i < static_cast<unsigned int>(kShown); ++i) {
            const int rarity = intAt(units, i);
            if (!m_unit[i]) continue;
            m_unit[i]->setVisible(true);
            if (rarity >= 3 && rarity <= 6) {
                // Rarity 3 gives number 0002, 4 gives 0003, and 5 and 6 both give 0004. Other
                // rarities show the sprite with the picture it has in the layout.
                std::snprintf(frame, sizeof frame, "soul_thumb_mini_%04d.png", rarity == 6 ? rarity - 2 : rarity - 1);
                setFrame(m_unit[i], frame);
            }
        }
    }
    if (Array* boxes = battle ? battle->getGotTreasureboxes() : nullptr) {
        for (unsigned int i = 0; i < boxes->count() && i < static_cast<unsigned int>(kShown); ++i) {
            const int icon = treasureIcon(intAt(boxes, i));
            if (!m_treasure[i]) continue;
            m_treasure[i]->setVisible(true);
            if (icon) {
                std::snprintf(frame, sizeof frame, "00_icn_treasure_mini_%02d.png", icon);
                setFrame(m_treasure[i], frame);
            }
        }
    }
    // Continues already used in this battle are charged against the player's stone count here, as
    // in the price check of btnPressedProc().
    const int stones = Player::get() ? Player::get()->stone() : 0;
    if (m_haveStone)
        m_haveStone->setString(std::to_string(stones >= 99999 ? 99999 : stones - kPrice * continueCount()).c_str());
    if (m_needStone) m_needStone->setString(std::to_string(kPrice).c_str());
    scale(1);  // built: the battle's renderer is back at its own factor
}

void Continue::btnPressed(Object* sender, unsigned int) {
    // While the shield is up a dialog or the shop is open, or its request is under way.
    if (m_shield) return;
    auto* node = dynamic_cast<Node*>(sender);
    btnPressedProc(node ? node->getTag() : 0);
}

// On the offer page tag 0 opens the confirmation and any other tag asks for the continue. On the
// confirmation page tag 0 goes back and any other tag gives up.
void Continue::btnPressedProc(int tag) {
    if (m_page == 0) {
        if (tag == 0) {
            if (m_continue) m_continue->setVisible(false);
            if (m_check) m_check->setVisible(true);
            m_page = 1;
            return;
        }
        const int stones = Player::get() ? Player::get()->stone() : 0;
        // The earlier continues are counted in: with two already used, the player needs three
        // times kPrice.
        if (stones < kPrice * (continueCount() + 1)) {
            safeRelease(m_shield);
            m_shield = ShieldLayer::create();
            // This reference is separate from the one the parent takes in addChild(), so the
            // pointer stays valid until dropShield() gives it back.
            m_shield->retain();
            m_shield->setContentSize(Director::getInstance()->getWinSize());
            scale(2);
            ModalDlg::showBattle(m_shield, "魔石が不足しています\nショップへ、移動しますか？",
                                 callfuncI_selector(Continue::dlgClosed), this, "はい", "いいえ");
            addChild(m_shield, 100);
            scale(1);
            return;
        }
        sendContinue();
        return;
    }
    if (tag != 0) {
        report(0);
        return;
    }
    if (m_check) m_check->setVisible(false);
    if (m_continue) m_continue->setVisible(true);
    m_page = 0;
}

void Continue::sendContinue() {
    // One paid request at a time; a repeated press is ignored until the answer or the failure
    // check clears the flag.
    if (m_continueSent) return;
    startLoadingAnime(true);
    if (!m_quest->continueBattle(this, completion())) {
        // The flag is still unset here, so ending the animation does not schedule a failure check
        // for a request that never started.
        endLoadingAnime();
        return;
    }
    m_continueSent = true;
    m_awaited = kAwaitContinue;
}

// A nonzero answer asks for the shop. The shield then stays up without its dialog, so the buttons
// remain blocked until the list arrives. A zero answer or a refused request takes the shield away.
void Continue::dlgClosed(int answer) {
    if (m_shield) m_shield->removeAllChildrenWithCleanup(true);
    if (answer != 0) {
        startLoadingAnime(true);
        if (m_shop->load(this, completion())) {
            m_shopSent = true;
            m_awaited = kAwaitShop;
            return;
        }
        endLoadingAnime();
    }
    scale(2);
    dropShield();
    scale(1);
}

// Takes the shield off the screen and gives back the extra reference, which also frees the
// buttons. The shop list was built on the shield, so its pointer is cleared with it.
void Continue::dropShield() {
    if (!m_shield) return;
    m_shield->removeFromParentAndCleanup(true);
    safeRelease(m_shield);
    m_shopList = nullptr;
}

// Takes the answer to the one outstanding request. Every path releases the reply exactly once.
void Continue::onControllerCompleted(Object* reply) {
    auto* answer = dynamic_cast<Dictionary*>(reply);
    // Routed by the request it answers: a continue answer may carry a "data" array too.
    const Awaited awaited = m_awaited;
    // Cleared at once, so a second delivery for the same request ends in the branch below.
    m_awaited = kAwaitNothing;
    if (awaited == kAwaitNothing) {  // nothing asked: never taken for a paid continue
        if (reply) reply->release();
        return;
    }
    if (awaited == kAwaitContinue) {
        m_continueSent = false;
        scale(1);
        if (Player* player = Player::get()) player->setParams();
        if (reply) reply->release();
        // Last on this path, because report() takes the layer off its parent and may drop the
        // final reference to it.
        report(1);
        return;
    }
    m_shopSent = false;
    // The list is built only if the shield still stands, no list is open and the reply is a
    // dictionary.
    if (m_shield && !m_shopList && answer) {
        scale(2);
        answer->removeObjectForKey("time");
        m_shopList = ShopStoneItem::createStandAlone(answer, m_shield, callfuncI_selector(Continue::shopClosed), this);
        scale(1);
        // Without a list nothing could close the shield, and the buttons would stay blocked.
        if (!m_shopList) dropShield();
    }
    // Released only after the list has been built from it.
    if (reply) reply->release();
}

void Continue::endLoadingAnime() {
    DataLayer::endLoadingAnime();
    // A delivery clears its flag right after this; one still set a frame later failed in its
    // controller, and a failed continue is never reported as paid.
    if (m_continueSent || m_shopSent) scheduleOnce(schedule_selector(Continue::checkFailed), 0);
}

// Runs one frame after the loading animation ended. A flag still set means that no answer came, so
// it is cleared and the player can try again; for the shop the shield goes too.
void Continue::checkFailed(float) {
    // A new request has begun in the meantime, and its flag must survive.
    if (getLoading()) return;
    m_continueSent = false;
    if (m_shopSent) {
        m_shopSent = false;
        dropShield();
    }
}

void Continue::shopClosed(int) {
    scale(2);
    dropShield();
    scale(1);
}

// Tells the target the outcome and closes the layer. The extra reference keeps the object alive if
// the target removes it during the call, so that the removal below still works on a live object.
void Continue::report(int value) {
    retain();
    if (m_target && m_selector) (m_target->*m_selector)(value);
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace N_UI
