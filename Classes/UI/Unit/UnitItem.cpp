/*
 * Fills one thumbnail cell from a row dictionary and runs the timed fades between the level label
 * and the rarity block. The layout's nodes arrive through onAssignCCBMemberVariable; initialize
 * then copies their pointers into the mark table and stores the list kind, so it must run after
 * the binding and before load, which branches on that kind. load stops the old cycle, reads the
 * row and drives the small setters. startAnimation only schedules setAnim for the next 6 s
 * boundary, and setAnim starts the repeating fades. The helpers at the top skip null nodes, so a
 * layout may leave parts out.
 */
#include "UI/Unit/UnitItem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BatchNode.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Reader.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelBMFont.h"
#include "model/Collection.h"
#include "services/ValueUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UI_UnitItem";
const Color3B kWhite(255, 255, 255);
const Color3B kYellow(255, 255, 0);
const Color3B kRed(255, 0, 0);

// Absent or not text: empty.
std::string textOf(Dictionary* row, const char* key) {
    if (!row) return "";
    Object* v = row->objectForKey(key);
    if (auto* s = dynamic_cast<String*>(v)) return s->str();
    // A number object becomes decimal text, so a row may carry 12 or "12" and callers see the same
    // string.
    if (ValueUtil::isNumber(v)) return std::to_string(ValueUtil::toInt64(v));
    return "";
}

// Empty or non-numeric text gives 0, so callers can't tell a missing key from a stored zero.
int numberOf(Dictionary* row, const char* key) { return std::atoi(textOf(row, key).c_str()); }

// Absent, "0" and non-numeric text such as "true" all count as off.
bool flagOf(Dictionary* row, const char* key) { return row && row->objectForKey(key) && numberOf(row, key) != 0; }

// The pattern must hold exactly one int conversion; a result over 63 characters is cut.
std::string format(const char* pattern, int value) {
    char buf[64];
    snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

void show(Node* node, bool on) {
    if (node) node->setVisible(on);
}

void setText(LabelBMFont* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

void setColor(LabelBMFont* label, const Color3B& color) {
    if (label) label->setColor(color);
}

// Opacity belongs to the RGBAProtocol interface and not to Node, hence the cast; null and nodes
// without the interface are skipped.
void setOpacity(Node* node, unsigned char opacity) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) rgba->setOpacity(opacity);
}

void stopActions(Node* node) {
    if (node) node->stopAllActions();
}

}  // namespace

// Name and loader at the same index belong together, and the 2 in both descriptors below is the
// length of these arrays; change all of them together.
const char* const UnitItem::kClassName[] = {"UnitItem", "BatchNode"};
const LoadFunc UnitItem::kLoadFunc[] = {&loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>};
const LoaderInfo2 UnitItem::kLoaderInfo = {2, UnitItem::kClassName, UnitItem::kLoadFunc};
const LoaderInfo3 UnitItem::kLoaderInfo3 = {2, UnitItem::kClassName, UnitItem::kLoadFunc, &UnitItem::getReader,
                                            false, false, false};
Reader* UnitItem::sReader = nullptr;

// One reader serves all cells. Only the first call uses info; later calls return the existing
// reader whatever they pass, until deleteReader clears it.
Reader* UnitItem::getReader(const LoaderInfo3& info) {
    if (!sReader) sReader = new Reader(info);
    return sReader;
}

void UnitItem::deleteReader() {
    delete sReader;
    sReader = nullptr;
}

UnitItem* UnitItem::create() { return createNode<UnitItem>(); }

UnitItem::~UnitItem() {
    safeRelease(m_unitUid);
    // Holds the same nodes as the binding list in onAssignCCBMemberVariable; a newly bound member
    // needs an entry in both. m_marks only repeats some of these pointers and is not released.
    Node** members[] = {reinterpret_cast<Node**>(&m_unitPict), reinterpret_cast<Node**>(&m_propertyFrame),
                        reinterpret_cast<Node**>(&m_star),     reinterpret_cast<Node**>(&m_level),
                        reinterpret_cast<Node**>(&m_energy),   reinterpret_cast<Node**>(&m_inUse),
                        &m_new,                                reinterpret_cast<Node**>(&m_totalRareCoin),
                        &m_lock,                               reinterpret_cast<Node**>(&m_rareCoin),
                        reinterpret_cast<Node**>(&m_leader),   &m_starNode,
                        reinterpret_cast<Node**>(&m_rarity),   reinterpret_cast<Node**>(&m_materialType),
                        &m_grayoutPict,                        reinterpret_cast<Node**>(&m_typePict)};
    for (Node** m : members) safeRelease(*m);
}

bool UnitItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The comma operator runs the bind and then returns true, so a known name ends the search at once.
// As a macro it also passes the line of each use to the bind.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_unitPict, "unitPict");
    VOSK_BIND(m_propertyFrame, "propertyFrame");
    VOSK_BIND(m_star, "star");
    VOSK_BIND(m_level, "level");
    VOSK_BIND(m_energy, "energy");
    VOSK_BIND(m_inUse, "inUse");
    VOSK_BIND(m_new, "new");
    VOSK_BIND(m_totalRareCoin, "totalRareCoin");
    VOSK_BIND(m_lock, "lock");
    VOSK_BIND(m_rareCoin, "rareCoin");
    VOSK_BIND(m_leader, "leader");
    VOSK_BIND(m_starNode, "starNode");
    VOSK_BIND(m_rarity, "rarity");
    VOSK_BIND(m_materialType, "materialType");
    VOSK_BIND(m_grayoutPict, "grayoutPict");
    VOSK_BIND(m_typePict, "typePict");
#undef VOSK_BIND
    return false;
}

// Also sets the list kind that load reads. The mark table takes plain copies of the bound
// pointers, so a node bound later would stay unknown to setVisible until this runs again.
void UnitItem::initialize(int kind) {
    m_marks[kLevel] = m_level;
    m_marks[kInUse] = m_inUse;
    m_marks[kNew] = m_new;
    m_marks[kLock] = m_lock;
    m_marks[kRareCoin] = m_rareCoin;
    m_marks[kLeader] = m_leader;
    m_marks[kNone] = nullptr;
    m_marks[kStarNode] = m_starNode;
    m_kind = kind;
    // Lifts these parts above siblings with a lower z-order, such as the picture and its frame at
    // the default of 0.
    for (Node* n : {static_cast<Node*>(m_level), m_lock, m_new, static_cast<Node*>(m_rareCoin), m_starNode})
        if (n) n->setZOrder(10);
    show(m_grayoutPict, false);
    clear();
}

// Puts the cell in its blank state: background picture, neutral frame, no labels, no unit uid. The
// new, favourite, in-deck and rare coin marks keep their state here; load sets them for each row.
void UnitItem::clear() {
    safeRelease(m_unitUid);
    setPict(0);
    setPropertyFrame(0);
    show(m_level, false);
    // The book branch of load writes the label without choosing a colour, so it relies on this
    // white.
    setColor(m_level, kWhite);
    show(m_energy, false);
    show(m_starNode, false);
    show(m_typePict, false);
    show(m_grayoutPict, false);
    show(m_materialType, false);
    stopActions(m_level);
    stopActions(m_star);
    stopActions(m_rarity);
    stopActions(m_inUse);
}

void UnitItem::setVisible(EObj obj, bool visible) {
    if (Node* n = mark(obj)) n->setVisible(visible);
}

// Ids are padded to four digits: 42 gives "unit_thumb_0042_01.png", and longer ids are not cut.
// The name is stored before the sprite is checked, so pictName() answers even without a sprite.
void UnitItem::setPict(int unitId) {
    char name[64];
    if (unitId == kQuestionId) snprintf(name, sizeof name, "unit_thumb_question.png");
    else if (unitId < 1) snprintf(name, sizeof name, "00_frm_thumb_bg.png");
    else snprintf(name, sizeof name, "unit_thumb_%04d_01.png", unitId);
    m_pictName = name;
    if (!m_unitPict) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    // A recycled cell must not go on showing its former unit: a unit picture that is missing
    // gives the question picture instead.
    if (!texture && unitId >= 1 && unitId != kQuestionId)
        texture = TextureCache::getInstance()->addImage("unit_thumb_question.png");
    if (!texture) return;
    m_unitPict->setTexture(texture);
    // The drawn area must follow the new texture, or a picture of another size would be shown with
    // the former one's rectangle.
    Size size = texture->getContentSize();
    m_unitPict->setTextureRect(Rect(0, 0, size.width, size.height));
}

void UnitItem::setFrame(Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    // A name the cache doesn't know leaves the present frame in place.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name)) sprite->setDisplayFrame(frame);
}

void UnitItem::setPropertyFrame(int raceId) {
    // Race 3 gives "00_frm_thumb_03.png"; 0, 6 and other values outside 1 to 5 give the neutral
    // frame.
    m_frameName = raceId >= 1 && raceId <= 5 ? format("00_frm_thumb_%02d.png", raceId) : "00_frm_thumb_non.png";
    setFrame(m_propertyFrame, m_frameName);
}

// Types 6 to 8 get a second icon: type 7 shows "00_frm_thumb_type_07.png" and "03_icn_07.png",
// type 2 only the first. Below 1 both are hidden and their names emptied, so nothing stays from
// the former row.
void UnitItem::setTypeIcon(int unitType, int /*raceId*/) {
    if (unitType < 1) {
        m_typeFrameName.clear();
        m_materialFrameName.clear();
        show(m_typePict, false);
        show(m_materialType, false);
        return;
    }
    m_typeFrameName = format("00_frm_thumb_type_%02d.png", unitType);
    setFrame(m_typePict, m_typeFrameName);
    show(m_typePict, true);
    if (unitType >= 6 && unitType <= 8) {
        m_materialFrameName = format("03_icn_%02d.png", unitType);
        setFrame(m_materialType, m_materialFrameName);
        show(m_materialType, true);
    } else {
        m_materialFrameName.clear();
        show(m_materialType, false);
    }
}

void UnitItem::setRarity(int rarity) {
    // Zero leaves the block as it is; it does not hide it.
    if (rarity == 0) return;
    setText(m_rarity, format("×%d", rarity));
    show(m_rarity, true);
    // Must precede startAnimation, which does nothing while this node is hidden.
    show(m_starNode, true);
    startAnimation();
}

void UnitItem::setGrayoutFilter(bool on) { show(m_grayoutPict, on); }

// Each node is flipped on its own, so they swap only if exactly one was visible; two visible nodes
// both vanish.
void UnitItem::updateBottomLabel() {
    if (m_level) m_level->setVisible(!m_level->isVisible());
    if (m_starNode) m_starNode->setVisible(!m_starNode->isVisible());
}

Rect UnitItem::getPictBoundingBox() { return m_unitPict ? m_unitPict->boundingBox() : Rect(); }

void UnitItem::load(Dictionary* row, const LoaderInfo2* /*info*/) {
    // A null or empty row leaves the cell showing what it had.
    if (!row || row->count() == 0) return;
    // A reused cell drops the alternation of the row it showed before.
    stopAlternation();
    // Stopping a fade midway leaves the node half transparent, so full opacity is restored by
    // hand.
    setOpacity(m_level, 255);
    setOpacity(m_inUse, 255);
    setItemData(row);
    show(m_grayoutPict, false);

    const std::string unitId = textOf(row, "unit_id");
    const std::string level = textOf(row, "level");
    const int levelRed = numberOf(row, "level_label_red");
    std::string maxLevel = textOf(row, "max_level");
    std::string rarity = textOf(row, "rarity");
    std::string raceId = textOf(row, "race_id");
    std::string cost = textOf(row, "cost");
    // Helper rows are read from the plain "atk" and "hp", other kinds from the buffed values.
    const bool helper = m_kind == kKindHelper;
    std::string atk = textOf(row, helper ? "atk" : "buffed_atk");
    std::string hp = textOf(row, helper ? "hp" : "buffed_hp");
    std::string unitType = row->objectForKey("unit_type") ? textOf(row, "unit_type") : "0";

    // The dictionary for uid, marks and sort value: the row itself, or in the book the matching
    // collection entry.
    Dictionary* flags = row;
    bool notCollected = false;
    if (m_kind == kKindBook) {
        Collection* collection = Collection::getInstance();
        Dictionary* entry = collection->getList()->objectForKeyAndValue("u_collection.unit_id", unitId, true);
        if (entry) {
            setItemData(entry);
            flags = entry;
        } else {
            notCollected = true;
            // A unit not in the collection keeps only its number; the zeros lead to the neutral
            // frame and no type icon, and notCollected selects the question picture.
            maxLevel = rarity = raceId = cost = atk = hp = unitType = "0";
        }
        Collection::destroyInstance();
    }

    safeRelease(m_unitUid);
    // create returns an autoreleased string, so the cell takes its own reference, given up in
    // clear, the next load or the destructor.
    m_unitUid = String::create(textOf(flags, "unit_uid"));
    m_unitUid->retain();

    bool isNew = flagOf(flags, "is_new");
    bool inDeck = flagOf(flags, "is_using");
    bool favourite = flagOf(flags, "favorite_flg");
    bool rareCoin = false;
    // Kinds differ in the marks they allow: team pages drop new, in-deck and favourite but show
    // the cost, and the sale keeps in-deck and adds the coin total.
    switch (m_kind) {
    case kKindTeamOrg:
        isNew = favourite = inDeck = false;
        setText(m_energy, cost);
        show(m_energy, true);
        break;
    case kKindBook: favourite = false; break;
    case kKindSale:
        rareCoin = true;
        setText(m_totalRareCoin, format("×%d", numberOf(flags, "rare_coin")));
        isNew = favourite = false;
        break;
    case kKindTutorialDeck: favourite = false; break;
    default: break;
    }

    setPict(notCollected ? kQuestionId : std::atoi(unitId.c_str()));
    setPropertyFrame(std::atoi(raceId.c_str()));
    // Shown with empty text first; the branches below fill the label or hide it again.
    show(m_level, true);
    show(m_inUse, inDeck);
    show(m_new, isNew);
    show(m_rareCoin, rareCoin);
    show(m_starNode, false);
    setTypeIcon(std::atoi(unitType.c_str()), std::atoi(raceId.c_str()));
    show(m_lock, favourite);
    setText(m_level, "");

    const int sort = numberOf(flags, "sort_criterion");
    if (m_kind == kKindBook) {
        setText(m_level, "No." + unitId);
        show(m_new, false);
        show(m_inUse, false);
    } else {
        const int rarityValue = std::atoi(rarity.c_str());
        if (rarityValue > 0) {
            setText(m_rarity, format("%d", rarityValue));
            show(m_starNode, true);
            startAnimation();
        } else {
            show(m_starNode, false);
        }
        const int levelValue = std::atoi(level.c_str());
        if (levelValue > 0) {
            // Level 50 of 50 gives a yellow "Lv.MAX", 12 of 50 gives "Lv.12". Without a max_level
            // the plain form is used.
            if (!maxLevel.empty() && levelValue >= std::atoi(maxLevel.c_str())) {
                setText(m_level, "Lv.MAX");
                setColor(m_level, kYellow);
            } else {
                setText(m_level, "Lv." + level);
                setColor(m_level, levelRed != 0 ? kRed : kWhite);
            }
        } else {
            show(m_level, false);
        }
    }
    // The sorted value replaces the level or book number: 3 is cost, 4 attack, 5 HP. With sort 4
    // and attack 1200 the label reads "1200" in white.
    if (sort >= 3 && sort <= 5) {
        setText(m_level, sort == 3 ? cost : sort == 4 ? atk : hp);
        setColor(m_level, kWhite);
        setOpacity(m_level, 255);
        setOpacity(m_inUse, 255);
    }
    // Comes after the grey-out was hidden above, so a row without "usable" stays bright and "0"
    // greys the cell.
    if (auto* usable = dynamic_cast<String*>(flags->objectForKey("usable")))
        if (std::atoi(usable->getCString()) == 0) show(m_grayoutPict, true);
}

void UnitItem::startAnimation() {
    // Without a visible rarity block there is nothing to take turns with, so the level stays
    // steady.
    if (!m_starNode || !m_starNode->isVisible()) return;
    setOpacity(m_level, 255);
    setOpacity(m_inUse, 255);
    setOpacity(m_star, 0);
    setOpacity(m_rarity, 0);
    if (m_animPending) stopAnimation();
    // Reduced in double, since a float can't hold large second counts with their fraction. At t =
    // 1000.5 the remainder is 4.5 and the delay 1.5 s; exactly on a boundary it is the full 6 s.
    const double t = static_cast<double>(Clock::micros()) / 1e6;
    const float delay = kCycleSeconds - static_cast<float>(std::fmod(t, static_cast<double>(kCycleSeconds)));
    m_animPending = true;
    scheduleOnce(schedule_selector(UnitItem::setAnim), delay);
}

void UnitItem::stopAnimation() {
    if (!m_starNode || !m_starNode->isVisible()) return;
    stopAlternation();
}

// Unlike stopAnimation this doesn't ask whether the rarity block is visible, so load can reset a
// cell in whatever state it was left. It cancels both the pending start and the running fades.
void UnitItem::stopAlternation() {
    unschedule(schedule_selector(UnitItem::setAnim));
    m_animPending = false;
    stopActions(m_level);
    stopActions(m_star);
    stopActions(m_rarity);
    stopActions(m_inUse);
}

// Each sequence must last kCycleSeconds or the parts drift apart: 1+3+1+1, 1+1+1+1+2 and
// 0.5+3+0.5+2 all make 6. The level is gone from second 1 to 4, while the rarity fades in from 1
// to 2, holds, and fades out from 3 to 4.
void UnitItem::setAnim(float) {
    m_animPending = false;
    auto forever = [](Node* node, std::vector<FiniteTimeAction*> steps) {
        if (node) node->runAction(RepeatForever::create(Sequence::create(steps)));
    };
    forever(m_level, {FadeOut::create(1), DelayTime::create(3), FadeIn::create(1), DelayTime::create(1)});
    // Each node gets actions of its own, because a running action is tied to one target.
    for (Node* n : {static_cast<Node*>(m_star), static_cast<Node*>(m_rarity)})
        forever(n, {DelayTime::create(1), FadeIn::create(1), DelayTime::create(1), FadeOut::create(1),
                    DelayTime::create(2)});
    forever(m_inUse, {FadeOut::create(0.5f), DelayTime::create(3), FadeIn::create(0.5f), DelayTime::create(2)});
}

}  // namespace N_UI
