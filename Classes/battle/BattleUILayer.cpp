/*
 * Shows the battle's HUD from layout nodes and battle data, and turns touches into
 * "btuinotification..." notifications without carrying out the actions itself. The layout hands
 * its nodes to onAssignCCBMemberVariable; onEnter then builds the cards with setCard, and later
 * refreshes update their shading, gauges and labels through refreshCard, which relies on what
 * setCard built. A touch runs from onTouchBegan through update and onSwipe to onTouchEnded,
 * sharing the pressed card and two flags, while onTap handles plain taps. Card locks live in the
 * UnitData records, where 0 means open and -1 locked; the other locks are flags of this layer.
 */
#include "battle/BattleUILayer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <cstring>
#include <functional>

#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleMain.h"
#include "battle/BattleUserData.h"
#include "battle/EnemyTimeTableData.h"
#include "UI/CCBAnimationLayer.h"
#include "battle/UnitData.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutSequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"

namespace voskbattle {

namespace {

const char* const kSource = "Classes/battle/BattleUILayer";
const char* const kRoundedFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
const int kTagSkillPanel = 101;
const int kTagTimeAlert = 102;

// Accepts a null parent, so chained lookups end in null without a test at each level.
engine::Node* child(engine::Node* n, int tag) { return n ? n->getChildByTag(tag) : nullptr; }

// The card's picture is the child tagged 1 inside the holder tagged 1. Drawing, hit tests and
// touch effects all go through this path, so a card without it cannot be touched.
engine::Sprite* picture(engine::Node* card) { return dynamic_cast<engine::Sprite*>(child(child(card, 1), 1)); }

std::string decimal(int v) { return std::to_string(v); }

std::string fmt(const char* f, int v) {
    char s[32];
    snprintf(s, sizeof(s), f, v);
    return s;
}

void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

void setLabel(engine::Node* n, const std::string& text) {
    // The cast to the label interface lets bitmap and TrueType labels share this helper; a null
    // node or one that is no label is ignored.
    if (auto* l = dynamic_cast<engine::LabelProtocol*>(n)) l->setString(text.c_str());
}

engine::GLProgram* program(const char* key) { return engine::ShaderCache::getInstance()->programForKey(key); }

// Greying code asks this first, so that a node drawn with some other shader keeps it.
bool hasStandardShader(engine::Node* n) {
    engine::GLProgram* std = program(engine::GLProgram::kShader_PositionTextureColor);
    return n->getShaderProgram() == std;
}

// A one-time replacement of a layout sprite by a progress display over it.
engine::ProgressTimer* progressOf(engine::Node* card, int tag, bool bar) {
    engine::Node* n = child(card, tag);
    // On later calls the sprite has already been replaced, and the existing display is returned
    // with its percentage untouched.
    if (auto* p = dynamic_cast<engine::ProgressTimer*>(n)) return p;
    auto* s = dynamic_cast<engine::Sprite*>(n);
    if (!s) return nullptr;
    // Held across the removal, because the parent's reference may be the last one before the
    // progress display takes the sprite over.
    s->retain();
    const int z = s->getZOrder();
    s->removeFromParentAndCleanup(false);
    engine::ProgressTimer* p = engine::ProgressTimer::create(s);
    p->setAnchorPoint(s->getAnchorPoint());
    p->setPosition(s->getPosition());
    // The scale is fixed at 0.5 and not copied from the sprite, unlike the anchor and the
    // position.
    p->setScale(0.5f);
    p->setPercentage(0);
    if (bar) {
        p->setType(engine::kProgressTimerTypeBar);
        // Midpoint (0, 0) with a change rate of (1, 0) makes the bar grow from the left along its
        // width only.
        p->setMidpoint(engine::Point(0, 0));
        p->setBarChangeRate(engine::Point(1, 0));
    } else {
        p->setType(engine::kProgressTimerTypeRadial);
    }
    // The display takes over the sprite's tag and depth, so that child(card, tag) finds it from
    // now on and the drawing order stays the same.
    card->addChild(p, z, tag);
    s->release();
    return p;
}

}  // namespace

BattleUILayer::BattleUILayer() : m_cards(new engine::Array()) {}

BattleUILayer* BattleUILayer::create() {
    auto* l = new BattleUILayer();
    return engine::autoreleaseIfInit(l, l->init());
}

// Gives back the references taken when the layout members were bound, and the card array from the
// constructor. A newly bound member needs its own line here. m_pressedCard is only borrowed and is
// not released.
BattleUILayer::~BattleUILayer() {
    engine::safeRelease(m_lvSphere);
    engine::safeRelease(m_lvBright);
    engine::safeRelease(m_btnMenu);
    engine::safeRelease(m_btnZoom);
    engine::safeRelease(m_btnFf);
    engine::safeRelease(m_labSoul);
    engine::safeRelease(m_labMaxSoul);
    engine::safeRelease(m_labLvUpCost);
    engine::safeRelease(m_labLevel);
    engine::safeRelease(m_sprTreasureIco);
    engine::safeRelease(m_labGotTreasure);
    engine::safeRelease(m_sprUnitIco);
    engine::safeRelease(m_labGotUnit);
    engine::safeRelease(m_curtain);
    engine::safeRelease(m_hurryUpFrm);
    engine::safeRelease(m_skillDetail);
    engine::safeRelease(m_battleNumber);
    engine::safeRelease(m_slideCurtain);
    engine::safeRelease(m_labCountdown);
    engine::safeRelease(m_subMapNode);
    engine::safeRelease(m_spStar);
    engine::safeRelease(m_getUnitRarity);
    engine::safeRelease(m_getTreasureRarity);
    engine::safeRelease(m_spAttribute);
    engine::safeRelease(m_cards);
}

long BattleUILayer::nowSeconds() { return static_cast<long>(engine::Clock::now()); }

bool BattleUILayer::init() {
    if (!GestureLayer::init()) return false;
    setTouchEnabled(true);
    // Swipe distances are judged in percent of the screen height in upwardFlick, so 3 means three
    // percent.
    setSwipeThreshold(3);
    setSwipeTime(500);
    setTapTime(400);
    setLongTapTime(1000);
    setDoubleTapTime(0);
    // Milliseconds, compared in update with the time since the touch began.
    m_longTouchDelay = 400;
    m_levelUpLastTime = nowSeconds();
    m_unitSkillLastTime = m_levelUpLastTime;
    return true;
}

bool BattleUILayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using B = engine::LayoutMemberBinding;
    // Matches "ndCard1" to "ndCard6" exactly. Cards are stored in the order they arrive, while
    // unitOfCard goes by the node's tag minus 1, so the layout must deliver them in order with
    // tags 1 to 6 for slot and unit to agree.
    if (std::strncmp(name, "ndCard", 6) == 0 && name[6] >= '1' && name[6] <= '6' && name[7] == '\0') {
        if (node)
            m_cards->addObject(node);
        else
            B::logFailure(kSource, __FUNCTION__, __LINE__);
        // The name is claimed even when the node was null; the failure has been logged.
        return true;
    }
    struct Member {
        const char* name;
        std::function<void()> bind;
    };
    // Taken outside the lambdas, where __FUNCTION__ would name the lambda's own call operator and
    // not this method.
    const char* const function = __FUNCTION__;
#define VOSK_BIND(member) [&] { B::bind(member, node, kSource, function, __LINE__); }
    const Member members[] = {
        {"ndLVSphere", VOSK_BIND(m_lvSphere)},         {"ndLVUPSoul", VOSK_BIND(m_lvBright)},
        {"btnMenu", VOSK_BIND(m_btnMenu)},             {"btnZoom", VOSK_BIND(m_btnZoom)},
        {"btnFf", VOSK_BIND(m_btnFf)},                 {"labSoul", VOSK_BIND(m_labSoul)},
        {"labMaxSoul", VOSK_BIND(m_labMaxSoul)},       {"labLVUpCost", VOSK_BIND(m_labLvUpCost)},
        {"labLevel", VOSK_BIND(m_labLevel)},           {"spTreasureIco", VOSK_BIND(m_sprTreasureIco)},
        {"labGotTreasure", VOSK_BIND(m_labGotTreasure)}, {"spUnitIco", VOSK_BIND(m_sprUnitIco)},
        {"labGotUnit", VOSK_BIND(m_labGotUnit)},       {"layerCurtain", VOSK_BIND(m_curtain)},
        {"ccbHurryupFrm", VOSK_BIND(m_hurryUpFrm)},    {"ccbSkillDetail", VOSK_BIND(m_skillDetail)},
        {"ccbSlideCurtain", VOSK_BIND(m_slideCurtain)}, {"labCountdown", VOSK_BIND(m_labCountdown)},
        {"ccbSubMap", VOSK_BIND(m_subMapNode)},        {"spStar", VOSK_BIND(m_spStar)},
        {"ndGetUnitRarity", VOSK_BIND(m_getUnitRarity)}, {"ndGetTreasureRarity", VOSK_BIND(m_getTreasureRarity)},
        {"spAttribute", VOSK_BIND(m_spAttribute)},
    };
#undef VOSK_BIND
    for (const Member& m : members)
        if (std::strcmp(name, m.name) == 0) {
            m.bind();
            return true;
        }
    return false;
}

void BattleUILayer::onEnter() {
    GestureLayer::onEnter();
    // The relayout comes first because it creates the progress displays on the cards; the parts
    // that appear only on demand are hidden after it.
    refreshUI(true);
    setDispSkillDetail(false, -1, false);
    show(m_battleNumber, false);
    show(m_labCountdown, false);
    show(m_lvBright, false);
}

void BattleUILayer::onExit() {
    // brightLVUPSoul may have left a completion callback pointing at this layer. It is removed so
    // that an animation ending later does not call back into a layer that has left the scene.
    if (m_lvBright)
        if (auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(m_lvBright->getUserObject()))
            mgr->setAnimationCompletedCallback(nullptr, nullptr);
    unscheduleUpdate();
    GestureLayer::onExit();
}

// ------------------------------------------------------------------------------------- records

engine::Node* BattleUILayer::cardAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(m_cards->count())) return nullptr;
    return static_cast<engine::Node*>(m_cards->objectAtIndex(static_cast<unsigned int>(slot)));
}

UnitData* BattleUILayer::unitOf(int slot) const {
    BattleDataManager* dm = BattleDataManager::getInstance();
    engine::Array* deck = dm->getPlayerDeck();
    if (slot < 0 || !deck || slot >= static_cast<int>(deck->count())) return nullptr;
    UnitData* u = dm->getUnitDataByPlayerDeckIdx(slot);
    // A record whose uid is not above 0 stands for an empty slot and is reported as no unit.
    return u && u->uid > 0 ? u : nullptr;
}

// Card tags count from 1 and deck slots from 0: the card tagged 3 shows slot 2.
UnitData* BattleUILayer::unitOfCard(engine::Node* card) const { return card ? unitOf(card->getTag() - 1) : nullptr; }

// One open lock is enough. A card locked for taps (-1) but open for flicks (0) must still accept
// the press, or its flick could never begin.
bool BattleUILayer::isPressable(engine::Node* card) const {
    UnitData* u = unitOfCard(card);
    return u && (u->tapLockTime == 0 || u->flickLockTime == 0);
}

// kNoCost stands for a slot past the sixth or one without a unit.
int BattleUILayer::calcChargedCost(int slot) const {
    if (slot > 5) return kNoCost;
    UnitData* u = unitOf(slot);
    return u ? u->getCost(0) : kNoCost;
}

// --------------------------------------------------------------------------------------- cards

void BattleUILayer::setCard(int slot, float, bool) {
    if (slot > 5) return;
    engine::Node* card = cardAt(slot);
    if (!card) {
        engine::LayoutMemberBinding::logFailure(kSource, __FUNCTION__, __LINE__);
        return;
    }
    // Hidden first and shown again only on the last line, so a slot without a unit stays
    // invisible.
    card->setVisible(false);
    UnitData* u = unitOf(slot);
    if (!u) return;
    if (engine::Sprite* pic = picture(card)) {
        // The picture file is looked up only when the slot's character changes. The id is
        // remembered even if the file is missing, so the search is not repeated at each relayout
        // and the old picture stays. Character 7 gives "unit_btn_0007_01.png".
        if (m_cardPictureChara[slot] != u->chara_id) {
            char path[64];
            snprintf(path, sizeof(path), "battle/ui/card/unit_btn_%04d_01.png", u->chara_id);
            engine::FileUtils* fu = engine::FileUtils::getInstance();
            if (fu->isFileExist(fu->fullPathForFilename(path)))
                if (engine::Texture2D* t = engine::TextureCache::getInstance()->addImage(path)) pic->setTexture(t);
            m_cardPictureChara[slot] = u->chara_id;
        }
        const engine::Size s = pic->getContentSize();
        pic->setTextureRect(engine::Rect(0, 0, s.width, s.height));
    }
    // The sprite tagged 6 becomes a radial cover; refreshCard sets how much of it remains while
    // the unit respawns.
    if (engine::ProgressTimer* cover = progressOf(card, 6, false)) cover->setVisible(true);
    const std::string cost = decimal(calcChargedCost(slot));
    if (engine::Node* l = child(card, 3)) {
        setLabel(l, cost);
        l->setVisible(true);
    }
    if (engine::Node* l = child(card, 11)) {
        setLabel(l, cost);
        l->setVisible(u->isFirstCost());
        // Tag 1 marks the running blink, so repeated relayouts do not stack a second one on the
        // label.
        if (!l->getActionByTag(1)) {
            engine::Action* blink = engine::RepeatForever::create(
                engine::Sequence::createWithTwoActions(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f)));
            blink->setTag(1);
            l->runAction(blink);
        }
    }
    if (engine::Node* mark = child(card, 12)) {
        mark->setVisible(u->isFirstCost());
        if (!mark->getActionByTag(1)) {
            engine::ActionInterval* grow = engine::ScaleBy::create(0.5f, 1.1f);
            // Two hops, a pause, then growing by a tenth and shrinking back. The reversed action
            // returns the mark to its size, so the endless repeat does not make it drift.
            engine::Action* hop = engine::RepeatForever::create(engine::Sequence::create(
                {engine::JumpBy::create(0.3f, engine::Point(0, 0), 3, 1), engine::JumpBy::create(0.1f, engine::Point(0, 0), 1, 1),
                 engine::DelayTime::create(0.3f), grow, grow->reverse(), engine::DelayTime::create(0.3f)}));
            hop->setTag(1);
            mark->runAction(hop);
        }
    }
    if (auto* frame = dynamic_cast<engine::Sprite*>(child(card, 2))) {
        frame->setVisible(true);
        static const char* const kFrames[] = {"02_frm_frame", "02_frm_moist", "02_frm_nature", "02_frm_light", "02_frm_darkness"};
        // Elements 1 to 5 map to entries 0 to 4 of the table; other values keep the frame the
        // layout gave.
        if (u->atk_element >= 1 && u->atk_element <= 5)
            if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kFrames[u->atk_element - 1]))
                frame->setDisplayFrame(f);
    }
    if (auto* icon = dynamic_cast<engine::Sprite*>(child(card, 9))) {
        engine::SpriteFrameCache* fc = engine::SpriteFrameCache::getInstance();
        const std::string name = fmt("02_icn_type_%02d", u->unit_type);
        // Type 3 asks for "02_icn_type_03". Without that frame the icon keeps both its look and
        // its visibility.
        if (fc->hasSpriteFrame(name)) {
            icon->setDisplayFrame(fc->spriteFrameByName(name));
            icon->setVisible(true);
        }
    }
    show(child(card, 4), true);
    // Must be read before progressOf, which replaces the sprite; it tells the first layout of this
    // card from later ones.
    const bool wasSprite = dynamic_cast<engine::ProgressTimer*>(child(card, 5)) == nullptr;
    engine::ProgressTimer* gauge = progressOf(card, 5, true);
    if (gauge) gauge->setVisible(true);
    if (engine::Node* over = child(card, 10)) over->setZOrder(gauge && wasSprite ? gauge->getZOrder() + 1 : 1);
    card->setVisible(true);
}

void BattleUILayer::refreshCard(int slot, bool withCost) {
    if (slot > 5) return;
    UnitData* u = unitOf(slot);
    engine::Node* card = cardAt(slot);
    if (!u || !card) return;
    BattleUserData* user = BattleDataManager::getInstance()->getPlayerUserData();
    const int cost = calcChargedCost(slot);
    // Cut to whole points before the comparison: 49.9 energy counts as 49 and does not pay a cost
    // of 50.
    const int energy = user ? static_cast<int>(user->energy) : 0;
    const int capacity = user ? user->getCapacity(-1) : 0;
    // Percent of the respawn done: 3 out of 4 gives 75 and leaves 25 percent of the cover. A delay
    // of 0 counts as finished and avoids dividing by zero.
    const float respawn = u->respawn_delay > 0 ? u->respawnProgress / u->respawn_delay * 100 : 100;
    // In mode 1 the energy plays no part. Otherwise a corvaneTime above 0 makes the card ready
    // whatever it costs.
    const bool ready = m_uiMode == 1 ? u->corvaneTime > 0 : (u->corvaneTime > 0 || cost <= energy);
    const bool grey = !ready || respawn < 100;
    // A card that is ready still gets the overlay when its tap lock is not 0 and its flick is
    // locked with -1, as then neither gesture can be used.
    const bool disabled = grey || (u->tapLockTime != 0 && u->flickLockTime == -1);
    // True while the skill gauge is still filling. A unit with a gauge size of 0 or less stays in
    // this state and never shows the charged look.
    const bool gaugeOpen = u->gaugeProgress < u->unit_skill_gauge || u->unit_skill_gauge <= 0;

    show(child(card, 7), disabled || m_disUI);
    if (engine::Sprite* pic = picture(card)) {
        if (gaugeOpen) {
            // Stopping the hop in mid-jump would leave the picture displaced, so its resting
            // height of 2 is set again.
            pic->stopActionByTag(2);
            pic->setPositionY(2);
        } else if (!pic->getActionByTag(2)) {
            engine::Action* hop = engine::RepeatForever::create(
                engine::Sequence::create({engine::JumpBy::create(0.5f, engine::Point(0, 0), 4, 1),
                                          engine::JumpBy::create(0.25f, engine::Point(0, 0), 2, 1), engine::DelayTime::create(2)}));
            // Tag 2 keeps the hop apart from the colour tint that touches run on the same picture
            // under tag 1, so that stopping one leaves the other running.
            hop->setTag(2);
            pic->runAction(hop);
        }
    }
    // The lower bound covers a respawnProgress that has run past the delay, which would give a
    // negative percentage.
    if (auto* cover = dynamic_cast<engine::ProgressTimer*>(child(card, 6))) cover->setPercentage(std::max(100 - respawn, 0.0f));
    engine::Node* base = child(card, 4);
    auto* gauge = dynamic_cast<engine::ProgressTimer*>(child(card, 5));
    if (base && gauge) {
        gauge->setVisible(gaugeOpen);
        engine::Node* charged = child(card, 8);
        show(charged, !gaugeOpen);
        // The gauge parts are dimmed while a flick would not work: locked or still timed, mode 1,
        // or the whole HUD disabled.
        const bool dim = u->flickLockTime == -1 || u->flickLockTime > 0 || m_uiMode == 1 || m_disUI;
        engine::Array* nodes = engine::Array::create();
        if (gauge->getSprite()) nodes->addObject(gauge->getSprite());
        if (charged) nodes->addObject(charged);
        nodes->addObject(base);
        BattleFunc::setChildrenColor(dim ? engine::Color3B(127, 127, 127) : engine::Color3B(255, 255, 255), nodes);
        // A gauge at 30 of 120 shows 25 percent; a unit without a gauge size shows 0 instead of
        // dividing by it.
        gauge->setPercentage(u->unit_skill_gauge > 0 ? u->gaugeProgress / u->unit_skill_gauge * 100 : 0);
    }
    if (engine::Node* holder = child(card, 1)) {
        engine::GLProgram* std = program(engine::GLProgram::kShader_PositionTextureColor);
        engine::GLProgram* gray = program("shdgrayscale");
        // Shaders are changed only when the state differs, so an unchanged card costs no switch at
        // each refresh. If a shader is not in the cache, its switch is skipped.
        for (engine::Object* o : *holder->getChildren()) {
            auto* n = static_cast<engine::Node*>(o);
            if (grey && gray && hasStandardShader(n))
                n->setShaderProgram(gray);
            else if (!grey && std && n->getShaderProgram() != std)
                n->setShaderProgram(std);
        }
    }
    // Compares the cost with the capacity and not with the current energy: the mark means that
    // waiting will not help until the capacity grows.
    show(child(card, 10), m_uiMode != 1 && cost > capacity);
    // The cost text is rewritten only on request or while m_chargedTime is not 0; otherwise the
    // text from setCard stays.
    if (withCost || m_chargedTime != 0) {
        setLabel(child(card, 3), decimal(cost));
        setLabel(child(card, 11), decimal(cost));
    }
    show(child(card, 11), u->isFirstCost() && !disabled);
    show(child(card, 12), u->isFirstCost() && !disabled);
}

engine::Point BattleUILayer::getCardPositionByDeckIdx(int slot) const {
    engine::Node* card = cardAt(slot);
    engine::Sprite* pic = picture(card);
    // (0, 0) is the answer for a slot without a card or picture, so a caller cannot tell it from a
    // real position in the corner.
    if (!card || !pic) return engine::Point(0, 0);
    const engine::Rect box = pic->getBoundingBox();
    // A bounding box is measured in the parent's space, so the conversion to world points has to
    // start from the picture's parent.
    return pic->getParent()->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()));
}

// Tints the gauge's base orange for half a second and back to white in another half; a slot
// without a card is ignored.
void BattleUILayer::beginGaugeBrightByDeckIdx(int slot) {
    engine::Node* base = child(cardAt(slot), 4);
    if (!base) return;
    base->runAction(engine::Sequence::createWithTwoActions(engine::TintTo::create(0.5f, 255, 127, 0),
                                                           engine::TintTo::create(0.5f, 255, 255, 255)));
}

void BattleUILayer::setLabelSoul(int v) { setLabel(m_labSoul, fmt("%4d", v)); }
void BattleUILayer::setLabelMaxSoul(int v) { setLabel(m_labMaxSoul, fmt("%4d", v)); }
// A negative cost blanks the label; other values are padded to four places, so 75 gets two leading
// spaces.
void BattleUILayer::setLabelLvUpCost(int v) { setLabel(m_labLvUpCost, v < 0 ? std::string() : fmt("%4d", v)); }
// The space flag puts a blank before a positive number: level 5 reads "Lv. 5" and level 12 reads
// "Lv. 12".
void BattleUILayer::setLabelLevel(int v) { setLabel(m_labLevel, fmt("Lv.% 2d", v)); }

void BattleUILayer::refreshUI(bool relayout) {
    BattleDataManager* dm = BattleDataManager::getInstance();
    BattleUserData* user = dm->getPlayerUserData();
    if (user) {
        setLabelSoul(static_cast<int>(user->energy));
        setLabelMaxSoul(user->getCapacity(-1));
        // Levels are stored from 0 and shown from 1.
        setLabelLevel(user->getCurrentLv() + 1);
        setLabelLvUpCost(user->getLevelUpCost(-1));
    }
    for (engine::LabelTTF* counter : {m_labGotTreasure, m_labGotUnit})
        if (counter) counter->setFontName(kRoundedFont);
    setLabel(m_labGotTreasure, fmt("%2d", m_treasureDrops));
    setLabel(m_labGotUnit, fmt("%2d", m_unitDrops));
    for (unsigned int i = 0; i < m_cards->count(); ++i) {
        // The layout step goes first, because refreshCard only updates progress displays that
        // already exist and skips the gauge block without them.
        if (relayout) setCard(static_cast<int>(i), -1, true);
        refreshCard(static_cast<int>(i), false);
    }
    if (m_lvSphere && user) {
        const int lv = user->getCurrentLv(), max = user->getMaxLevel();
        show(child(m_lvSphere, 3), m_uiMode == 1);
        // Child 2 shows at the top level, and child 1 only when a level-up is possible now: below
        // the top, not locked, HUD enabled and energy covering the cost. The energy is not rounded
        // here, so 39.5 does not cover 40.
        show(child(m_lvSphere, 2), lv >= max);
        show(child(m_lvSphere, 1), lv < max && !m_lockedLvUp && !m_disUI &&
                                       static_cast<float>(user->getLevelUpCost(-1)) <= user->energy);
    }
    engine::GLProgram* std = program(engine::GLProgram::kShader_PositionTextureColor);
    engine::GLProgram* dark = program("shddarkgrayscale");
    // The two buttons darken while the options are locked or the HUD is disabled, and get the
    // standard shader back afterwards.
    for (engine::Sprite* b : {m_btnFf, m_btnMenu}) {
        if (!b) continue;
        if (m_lockedOptions || m_disUI) {
            if (dark && hasStandardShader(b)) b->setShaderProgram(dark);
        } else if (std && b->getShaderProgram() != std) {
            b->setShaderProgram(std);
        }
    }
    if (m_spAttribute) {
        const bool on = dm->getOptionDisplayAttributeSheet() != 0;
        if (m_spAttribute->isVisible() != on) m_spAttribute->setVisible(on);
    }
}

void BattleUILayer::brightLVUPSoul() {
    if (!m_lvBright) return;
    auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(m_lvBright->getUserObject());
    if (!mgr) return;
    // The callback is set before the animation starts, so its end is sure to find it; it then
    // hides the node again.
    mgr->setAnimationCompletedCallback(this, callfunc_selector(BattleUILayer::SelectorbrightLVUPSoulAnimationFinished));
    mgr->runAnimationsForSequenceNamed("Default Timeline");
    m_lvBright->setVisible(true);
}

void BattleUILayer::SelectorbrightLVUPSoulAnimationFinished() {
    if (!m_lvBright) return;
    // The callback is dropped once it has run, so a later animation on the same node does not end
    // here by accident.
    if (auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(m_lvBright->getUserObject()))
        mgr->setAnimationCompletedCallback(nullptr, nullptr);
    m_lvBright->setVisible(false);
}

// --------------------------------------------------------------------------------------- locks

void BattleUILayer::lockedTapCard() {
    // -1 locks without a time. Slots without a unit have no record to lock and are passed over.
    for (engine::Object* o : *m_cards)
        if (UnitData* u = unitOfCard(static_cast<engine::Node*>(o))) u->tapLockTime = -1;
}

void BattleUILayer::lockedFlickCard() {
    for (engine::Object* o : *m_cards)
        if (UnitData* u = unitOfCard(static_cast<engine::Node*>(o))) u->flickLockTime = -1;
}

// Only a lock time of exactly 0 lets onTap accept the card, so a positive number of seconds leaves
// it closed for now.
void BattleUILayer::unlockTapCardWithIdx(int slot, float seconds) {
    if (UnitData* u = unitOf(slot)) u->tapLockTime = seconds;
}

void BattleUILayer::unlockFlickCardWithIdx(int slot, float seconds) {
    if (UnitData* u = unitOf(slot)) u->flickLockTime = seconds;
}

// Sets the card locks and the layer's flags together. The earlier state of single cards is
// overwritten and not remembered.
void BattleUILayer::lockUserControlls() {
    lockedTapCard();
    lockedFlickCard();
    setLockedLvUp(true);
    setLockedOptions(true);
    setLockedLongTouch(true);
    m_lockedAll = true;
}

// Opens taps and flicks for each deck slot that holds a unit, including cards that were locked one
// by one before lockUserControlls was called.
void BattleUILayer::unlockUserControlls() {
    engine::Array* deck = BattleDataManager::getInstance()->getPlayerDeck();
    const int n = deck ? static_cast<int>(deck->count()) : 0;
    for (int i = 0; i < n; ++i) {
        unlockTapCardWithIdx(i, 0);
        unlockFlickCardWithIdx(i, 0);
    }
    setLockedLvUp(false);
    setLockedOptions(false);
    setLockedLongTouch(false);
    m_lockedAll = false;
}

// -------------------------------------------------------------------------------- skill detail

void BattleUILayer::setDispSkillDetail(bool on, int slot, bool atCard) {
    // Switching off hides both views but does not touch the curtain that switching on had
    // darkened; that takes a separate curtain call.
    if (!on) {
        show(m_skillDetail, false);
        show(getChildByTag(kTagSkillPanel), false);
        return;
    }
    // A slot without a unit changes nothing, and a detail already on display stays.
    UnitData* u = unitOf(slot);
    if (!u) return;
    // 127 of 255 darkens the battle to about half, within a tenth of a second.
    curtainSet(127, 0.1f);
    if (m_skillDetail) {
        // The detail's labels are found by tag: 1 the skill's name, 2 its description, 3 its
        // level.
        auto ttf = [this](int tag) { return dynamic_cast<engine::LabelTTF*>(m_skillDetail->getChildByTag(tag)); };
        if (engine::LabelTTF* l = ttf(1)) {
            l->setFontName(kRoundedFont);
            l->setString(u->skill_name.c_str());
        }
        if (engine::LabelTTF* l = ttf(2)) {
            l->setFontName(kRoundedFont);
            if (engine::String* desc = BattleDataManager::getInstance()->getSkillDescByDeckIdx(slot)) l->setString(desc->getCString());
        }
        if (engine::LabelTTF* l = ttf(3)) {
            l->setFontName(kRoundedFont);
            // A negative skill level is shown as "Lv.0".
            l->setString(fmt("Lv.%d", u->unit_skill_level < 0 ? 0 : u->unit_skill_level).c_str());
        }
        m_skillDetail->setVisible(true);
    }
    if (!atCard) return;
    engine::Node* card = cardAt(slot);
    engine::Sprite* pic = picture(card);
    if (!card || !pic) return;
    const engine::Rect box = pic->getBoundingBox();
    const engine::Point at = card->getPosition() + engine::Point(box.getMidX(), box.getMidY());
    engine::Node* panel = getChildByTag(kTagSkillPanel);
    // The help panel is read from its layout on first use and kept as a tagged child; later calls
    // only move and show it.
    if (!panel) {
        engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        auto* reader = new engine::LayoutReader(library);
        panel = reader->readNodeGraphFromFile("skill_help.ccbi");
        reader->release();
        if (!panel) {
            // The bad layout is reported and the call ends. The detail view set up above stays
            // visible without the panel.
            BattleMain::noteUnusableLayout("skill_help.ccbi", false);
            return;
        }
        addChild(panel, kTagSkillPanel, kTagSkillPanel);
    }
    panel->setPosition(at);
    panel->setVisible(true);
}

// -------------------------------------------------------------------------------------- touches

void BattleUILayer::postCard(const char* name, engine::Node* card) {
    // The card node travels as the notification's object, and its tag minus 1 gives a receiver the
    // deck slot.
    engine::NotificationCenter::getInstance()->postNotification(name, card);
}

void BattleUILayer::onTapCard(engine::Node* card) { postCard("btuinotificationtapcard", card); }
void BattleUILayer::onLongTouchCard(engine::Node* card) { postCard("btuinotificationltouchcard", card); }
void BattleUILayer::onEndLongTouchCard(engine::Node* card) { postCard("btuinotificationendltouchcard", card); }
void BattleUILayer::onFlickCard(engine::Node* card) { postCard("btuinotificationflickcard", card); }

void BattleUILayer::onTapLevelUp(engine::Node*) {
    // Notes the moment of the tap, whether or not a level-up follows from it.
    m_levelUpLastTime = nowSeconds();
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtaplevelup", nullptr);
}

void BattleUILayer::onTapMenu(engine::Node*) {
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapmenu", nullptr);
}

void BattleUILayer::onTapPlayFF(engine::Node*) {
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapff", nullptr);
}

void BattleUILayer::onTapZoom(engine::Node*) {
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapzoom", nullptr);
}

// Tests the picture of each card, not the whole card node, and returns the first hit, so where
// pictures overlap the earlier card wins.
engine::Node* BattleUILayer::getTouchedCardNode(const engine::Point& p) const {
    for (engine::Object* o : *m_cards) {
        auto* card = static_cast<engine::Node*>(o);
        if (BattleFunc::hitTestContents(p, picture(card), engine::Size(0, 0))) return card;
    }
    return nullptr;
}

int BattleUILayer::getTouchedCardDeckIndex(const engine::Point& p) const {
    engine::Node* card = getTouchedCardNode(p);
    return card ? card->getTag() - 1 : -1;
}

bool BattleUILayer::upwardFlick() const {
    // The difference is negative when the finger ended above its start. On a height of 960, moving
    // up 30 is 3.1 percent and passes the threshold of 3, while 28 is 2.9 percent and does not.
    const float dy = getStartPoint().y - getEndPoint().y;
    const float h = engine::Director::getInstance()->getVisibleSize().height;
    return dy < 0 && h > 0 && std::fabs(dy) / h * 100 > getSwipeThreshold();
}

void BattleUILayer::onTouchBegan(const engine::Point& p) {
    // Cleared even when the HUD is disabled, so that a swipe of an earlier touch cannot suppress
    // the flick of this one.
    m_swipePosted = false;
    if (m_disUI) return;
    engine::Node* card = getTouchedCardNode(p);
    // While one card is held no second card is taken, so the long touch and the swipe belong to a
    // single card.
    if (!m_pressedCard && card && isPressable(card)) {
        card->setScale(1.05f);
        // Tag 1 is the return to normal size from the previous touch; left running, it would undo
        // the enlargement just set. The same holds for the picture's colour below.
        card->stopActionByTag(1);
        if (engine::Sprite* pic = picture(card)) {
            pic->stopActionByTag(1);
            pic->setColor(engine::Color3B(0, 95, 255));
        }
        m_pressedCard = card;
        m_longTouchFired = false;
        m_chargedTime = 0;
        // update runs only while a card is held, to measure the long touch; onTouchEnded stops it
        // again.
        scheduleUpdate();
        return;
    }
    if (m_lvSphere && BattleFunc::hitTestContents(p, m_lvSphere, engine::Size(0, 0))) {
        BattleUserData* user = BattleDataManager::getInstance()->getPlayerUserData();
        // The sphere swells only if the level-up can be paid and is not locked. onTap tests the
        // lock alone and leaves the energy out of its decision.
        if (user && static_cast<float>(user->getLevelUpCost(-1)) <= user->energy && !m_lockedLvUp) {
            m_lvSphere->setScale(1.25f);
            m_lvSphere->stopActionByTag(1);
        }
        return;
    }
    if (m_lockedOptions) return;
    // The same margin as in onTap, so the button that reacts to the press is the one that the tap
    // triggers. Where the two areas overlap, the menu button wins.
    const engine::Size margin(8, 64);
    engine::Node* b = nullptr;
    if (m_btnMenu && BattleFunc::hitTestContents(p, m_btnMenu, margin))
        b = m_btnMenu;
    else if (m_btnFf && BattleFunc::hitTestContents(p, m_btnFf, margin))
        b = m_btnFf;
    if (b) {
        // Slightly larger than the resting scale of 0.5, to which onTouchEnded brings the button
        // back.
        b->setScale(0.6f);
        b->stopActionByTag(1);
    }
}

void BattleUILayer::update(float) {
    if (!m_pressedCard || m_longTouchFired) return;
    // Microseconds are divided down to the milliseconds that getStartTime and the delay are
    // compared in.
    const int64_t now = engine::Clock::micros() / 1000;
    if (static_cast<float>(now - getStartTime()) > m_longTouchDelay) {
        // Set even when long touches are locked, so the test passes once per touch and is not
        // repeated each frame.
        m_longTouchFired = true;
        if (!m_lockedLongTouch) onLongTouchCard(m_pressedCard);
    }
}

void BattleUILayer::onSwipe(int direction, float, float) {
    if (!m_pressedCard) return;
    // Left and down count as a tap on the card. Right and up are judged by the vertical travel
    // alone, so a swipe to the right is a flick only if it also rose past the threshold.
    if (direction == kSwipeLeft || direction == kSwipeDown) {
        onTapCard(m_pressedCard);
        // Tells onTouchEnded that this touch has already posted its card action.
        m_swipePosted = true;
    } else if (direction == kSwipeRight || direction == kSwipeUp) {
        if (upwardFlick())
            onFlickCard(m_pressedCard);
        else
            onTapCard(m_pressedCard);
        m_swipePosted = true;
    }
}

void BattleUILayer::onTouchEnded(const engine::Point&) {
    unscheduleUpdate();
    if (m_pressedCard) {
        engine::Node* card = m_pressedCard;
        if (engine::Sprite* pic = picture(card)) {
            engine::Action* back = engine::TintTo::create(0.25f, 255, 255, 255);
            // Tag 1 lets the next press stop this fade before it sets its own colour.
            back->setTag(1);
            pic->runAction(back);
        }
        if (unitOfCard(card) && m_longTouchFired) {
            // The end is posted only where the start was: both depend on the same lock, and
            // m_longTouchFired shows that the delay had passed.
            if (!m_lockedLongTouch) onEndLongTouchCard(card);
            // One card action per touch: a swipe of this touch already posted its own.
            if (!m_swipePosted && upwardFlick()) onFlickCard(card);
        }
        engine::Action* scale = engine::ScaleTo::create(0.3f, 1.0f);
        scale->setTag(1);
        card->runAction(scale);
    }
    auto back = [](engine::Node* n, float to) {
        // Nodes already at their resting scale are skipped, so a touch elsewhere starts no
        // needless action on them.
        if (!n || n->getScale() == to) return;
        engine::Action* a = engine::ScaleTo::create(0.3f, to);
        a->setTag(1);
        n->runAction(a);
    };
    back(m_lvSphere, 1.0f);
    back(m_btnMenu, 0.5f);
    back(m_btnFf, 0.5f);
    // Letting go of the card allows the next touch to take one, and keeps a late swipe from acting
    // on it.
    m_pressedCard = nullptr;
    m_longTouchFired = false;
}

void BattleUILayer::onTap(const engine::Point& p) {
    if (m_disUI) return;
    engine::Node* card = getTouchedCardNode(p);
    UnitData* u = unitOfCard(card);
    // A card whose tap lock is not 0 does not end the search; the point is still tested against
    // the sphere and the buttons.
    if (card && u && u->tapLockTime == 0) {
        onTapCard(card);
        return;
    }
    if (m_lvSphere && BattleFunc::hitTestContents(p, m_lvSphere, engine::Size(0, 0)) && !m_lockedLvUp) {
        // The energy is not looked at here, so the notification goes out even when the level-up
        // cannot be paid.
        onTapLevelUp(m_lvSphere);
        return;
    }
    if (m_lockedOptions) return;
    const engine::Size margin(8, 64);
    if (m_btnMenu && BattleFunc::hitTestContents(p, m_btnMenu, margin))
        onTapMenu(m_btnMenu);
    else if (m_btnFf && BattleFunc::hitTestContents(p, m_btnFf, margin))
        onTapPlayFF(m_btnFf);
}

// ------------------------------------------------------------ timers, curtains, drops, sub-map

void BattleUILayer::setLabelBattleSeq(int current, int total) {
    char s[32];
    snprintf(s, sizeof(s), "%d/%d", current, total);
    // Only the text is kept, for example "2/5"; setDispBattleSeq starts the slide that goes with
    // it.
    m_battleSeq = s;
}

void BattleUILayer::setDispBattleSeq(bool show) {
    m_showBattleSeq = show;
    if (show) beginSlideCurtainAnimation();
}

void BattleUILayer::beginSlideCurtainAnimation() {
    if (!m_slideCurtain) return;
    auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(m_slideCurtain->getUserObject());
    if (!mgr) return;
    // The timeline is searched for by name first, so a layout without a "curtain" sequence is left
    // alone.
    for (const engine::LayoutSequence& seq : mgr->getSequences())
        if (seq.name == "curtain") {
            mgr->runAnimationsForSequenceNamed("curtain");
            return;
        }
}

void BattleUILayer::setCountdown(int seconds) {
    m_countdown = seconds;
    if (!m_labCountdown) return;
    // Any value but 0 is shown; 0 ends the countdown and hides the label.
    if (seconds != 0) {
        if (engine::String* t = BattleFunc::formatSecToMMSS(static_cast<float>(seconds))) setLabel(m_labCountdown, t->getCString());
        m_labCountdown->setVisible(true);
        return;
    }
    // Undoes beginCautionTimelimit. Colour and opacity are set again because the blink may stop
    // half faded, which would show at the next countdown.
    if (m_labCountdown->getActionByTag(1)) {
        m_labCountdown->setColor(engine::Color3B(255, 255, 255));
        m_labCountdown->stopActionByTag(1);
        m_labCountdown->setOpacity(255);
    }
    m_labCountdown->setVisible(false);
}

void BattleUILayer::beginCautionTimelimit() {
    ++m_cautionCalls;
    if (m_labCountdown) {
        m_labCountdown->setColor(engine::Color3B(255, 0, 0));
        engine::ActionInterval* in = engine::FadeIn::create(0.75f);
        // The reversed fade-in serves as the fade-out, giving a blink of one and a half seconds.
        engine::Action* blink = engine::RepeatForever::create(engine::Sequence::createWithTwoActions(in, in->reverse()));
        // Tag 1 is what setCountdown looks for to end the blinking.
        blink->setTag(1);
        m_labCountdown->runAction(blink);
    }
    if (CCBAnimationLayer* alert = CCBAnimationLayer::createWithCCBI("remainingtime_alert.ccbi", false)) {
        alert->setPosition(engine::Point(0, 0));
        // The alert takes itself off the layer when its animation ends, so nothing here keeps a
        // pointer to it.
        alert->beginAnimationAndRemoveSelf();
        addChild(alert, kTagTimeAlert, kTagTimeAlert);
    } else {
        BattleMain::noteUnusableLayout("remainingtime_alert.ccbi", false);
    }
}

void BattleUILayer::setVisibleLayerHurryUp(bool on) {
    m_hurryUp = on;
    // The wish is stored in any case, but the frame is touched only when its visibility really
    // changes.
    if (!m_hurryUpFrm || m_hurryUpFrm->isVisible() == on) return;
    if (on) {
        const engine::Size v = engine::Director::getInstance()->getVisibleSize();
        // The frame is fitted to the screen each time it appears: a visible height of 960 gives
        // 715, and the child tagged 1 moves up to that new upper edge.
        m_hurryUpFrm->setContentSize(engine::Size(v.width, v.height - 245));
        if (engine::Node* top = m_hurryUpFrm->getChildByTag(1)) top->setPositionY(m_hurryUpFrm->getContentSize().height);
    }
    m_hurryUpFrm->setVisible(on);
}

void BattleUILayer::curtainOpen(float seconds) {
    if (!m_curtain) return;
    m_curtain->stopAllActions();
    // The curtain is hidden once the fade has reached 0, so a fully transparent layer does not
    // stay visible in the scene.
    m_curtain->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(seconds, 0), engine::Hide::create()));
}

void BattleUILayer::curtainClose(float seconds) {
    if (!m_curtain) return;
    // A fade still under way would compete with the new one over the opacity, so it is stopped
    // first. The curtain is made visible because curtainOpen may have hidden it.
    m_curtain->stopAllActions();
    m_curtain->setVisible(true);
    m_curtain->runAction(engine::FadeTo::create(seconds, 255));
}

void BattleUILayer::curtainSet(int opacity, float seconds) {
    if (!m_curtain) return;
    m_curtain->stopAllActions();
    m_curtain->setVisible(true);
    // Only the lowest eight bits count, so callers must stay within 0 to 255: 256 would become 0,
    // fully transparent.
    m_curtain->runAction(engine::FadeTo::create(seconds, static_cast<unsigned char>(opacity & 0xff)));
}

namespace {
void setFrameIfAny(engine::Sprite* s, const char* name) {
    engine::SpriteFrameCache* fc = engine::SpriteFrameCache::getInstance();
    // An unknown frame name leaves the button as it looks now.
    if (!s || !fc->hasSpriteFrame(name)) return;
    engine::SpriteFrame* f = fc->spriteFrameByName(name);
    if (f && f->getTexture()) s->setDisplayFrame(f);
}
}  // namespace

// Steps 1 to 4 show the button as on; 0 and other values show it as off. The step itself is stored
// unchanged.
void BattleUILayer::setButtonFF(int step) {
    m_ffState = step;
    setFrameIfAny(m_btnFf, step >= 1 && step <= 4 ? "02_btn_ff_on" : "02_btn_ff_off");
}

void BattleUILayer::setZoomButton(int zoomedIn) {
    m_zoomedIn = zoomedIn != 0;
    // The icon shows what a press would do: when zoomed in it offers zooming out.
    setFrameIfAny(m_btnZoom, zoomedIn != 0 ? "icon_zoomout" : "icon_zoomin");
}

void BattleUILayer::setTimeAttackStar(int stars) {
    m_stars = stars;
    if (!m_spStar) return;
    engine::SpriteFrameCache* fc = engine::SpriteFrameCache::getInstance();
    const std::string name = fmt("02_icn_star_%02d", stars);
    // Three stars ask for "02_icn_star_03". With no stars or no such frame the sprite is hidden,
    // so an old rating does not linger.
    if (stars >= 1 && fc->hasSpriteFrame(name)) {
        m_spStar->setDisplayFrame(fc->spriteFrameByName(name));
        m_spStar->setVisible(true);
    } else {
        m_spStar->setVisible(false);
    }
}

namespace {
// Counts nothing; plays the drop's timeline unless a running one of a higher kind goes on.
void playDrop(engine::Node* node, int kind, bool onlyIfHigher) {
    auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject());
    if (!mgr) return;
    if (onlyIfHigher && mgr->getRunningSequenceName()) {
        std::vector<std::string> pieces;
        std::string piece;
        // Splits the running timeline's name at the underscores, so "get_03" becomes "get" and
        // "03".
        for (const char* c = mgr->getRunningSequenceName();; ++c) {
            if (*c == '_' || *c == '\0') {
                if (!piece.empty()) pieces.push_back(piece);
                piece.clear();
                if (*c == '\0') break;
            } else {
                piece += *c;
            }
        }
        // With "get_03" running, a drop of kind 2 is not played, while kind 3 or 4 replaces it.
        // Names that do not have exactly two parts never hold a drop back.
        if (pieces.size() == 2 && std::atoi(pieces[1].c_str()) > kind) return;
    }
    const std::string name = fmt("get_%02d", kind);
    // A kind without a timeline in the layout plays nothing and leaves the node's visibility
    // alone.
    for (const engine::LayoutSequence& seq : mgr->getSequences())
        if (seq.name == name) {
            mgr->runAnimationsForSequenceNamed(name.c_str());
            node->setVisible(true);
            return;
        }
}
}  // namespace

void BattleUILayer::beginGetUnit(int rarity, bool onlyIfHigher) {
    const int kind = EnemyTimeTableData::getDropUnitType(rarity);
    if (!m_getUnitRarity) return;
    // Counted before playDrop, so a drop whose animation is held back still counts. The number on
    // screen follows at the next refreshUI.
    ++m_unitDrops;
    playDrop(m_getUnitRarity, kind, onlyIfHigher);
}

void BattleUILayer::beginGetTreasure(int rarity, bool onlyIfHigher) {
    // Works like beginGetUnit, but with its own mapping from rarity to kind and its own counter
    // and node.
    const int kind = EnemyTimeTableData::getTreasureGetType(rarity);
    if (!m_getTreasureRarity) return;
    ++m_treasureDrops;
    playDrop(m_getTreasureRarity, kind, onlyIfHigher);
}

void BattleUILayer::updateSubMap(float player, float enemy) {
    // The values are kept even when the layout has no sub-map.
    m_subMap[0] = player;
    m_subMap[1] = enemy;
    if (!m_subMapNode) return;
    // The child tagged 1000 is a plain node at first and a clipping node after the first call, so
    // this cast decides whether the set-up below is still to be done.
    auto* clip = dynamic_cast<engine::ClippingNode*>(m_subMapNode->getChildByTag(1000));
    if (!clip) {
        engine::Node* stencil = m_subMapNode->getChildByTag(1000);
        if (!stencil) return;
        // The stencil, and each marker below, is held while it changes parents, since removal may
        // drop its last reference.
        stencil->retain();
        stencil->removeFromParentAndCleanup(false);
        clip = engine::ClippingNode::create(stencil);
        stencil->release();
        clip->setAlphaThreshold(1);
        m_subMapWidth = stencil->getContentSize().width;
        for (int tag : {1, 2}) {
            engine::Node* marker = m_subMapNode->getChildByTag(tag);
            if (!marker) continue;
            marker->retain();
            marker->removeFromParentAndCleanup(false);
            // Marker 1, the player's, is drawn above marker 2, the enemy's, where they meet. Both
            // keep their tags for the lookup below.
            clip->addChild(marker, tag == 1 ? 1 : 0, tag);
            marker->release();
        }
        // The clip takes over tag 1000, so the next call finds it and skips the set-up.
        m_subMapNode->addChild(clip, 0, 1000);
    }
    engine::Node* p = clip->getChildByTag(1);
    engine::Node* e = clip->getChildByTag(2);
    if (p) {
        // A negative value means there is nothing to show, and the marker is hidden.
        p->setVisible(player >= 0);
        // With a width of 200, a player value of 0.25 puts the marker at 0.25 * 200 + 8 = 58.
        p->setPositionX(player * m_subMapWidth + 8);
    }
    if (e) {
        e->setVisible(enemy >= 0);
        // The enemy's progress is measured from the opposite end: with a width of 200, 0.25 gives
        // 0.75 * 200 + 8 = 158.
        float x = (1 - enemy) * m_subMapWidth + 8;
        // The enemy's marker is never drawn to the left of the player's. An enemy value of 0.9
        // would give 28, which is raised to 58 if the player stands there.
        if (p && x < p->getPositionX()) x = p->getPositionX();
        e->setPositionX(x);
    }
}

}  // namespace voskbattle
