/*
 * Builds one world page from its row and turns a tap on an unlocked area into the next screen.
 * load creates the area icons, draws a path from one to the next and sets the world's pictures and
 * name. onEnter then lines up the icon and path nodes with the land picture, which the hit test
 * depends on. The touch handlers share m_pressed, the icon chosen at the start, and m_pressing,
 * whether the finger is on it now. Releasing on the icon stores the ids for the next screen and
 * opens the area, after a story if one is due.
 */
#include "UI/Quest/QuestMapWorldItem.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "UI/Quest/QuestArea.h"
#include "UI/Quest/QuestMapItem.h"
#include "UI/Quest/QuestStory.h"
#include "UI/SoundManager.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "model/ModelContainer.h"
#include "model/QuestArea.h"
#include "model/QuestWorld.h"
#include "model/RowValue.h"
#include "model/StoryMaster.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestMapWorldItem";

// The pattern must take exactly one integer: number 3 turns the land pattern into
// "00_bg_quest_03_land.png". If the texture can't be loaded, the sprite keeps the one it has.
void setPicture(Sprite* sprite, const char* pattern, int number) {
    if (!sprite) return;
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) sprite->setTexture(texture);
}
}  // namespace

const char* const QuestMapWorldItem::kClassName[] = {"QuestMapWorldItem"};
const LoadFunc QuestMapWorldItem::kLoadFunc[] = {&loaderFunc<QuestMapWorldItemLoader>};
const LoaderInfo3 QuestMapWorldItem::kLoaderInfo = {1, kClassName, kLoadFunc, nullptr, true, false, true};

QuestMapWorldItem* QuestMapWorldItem::create() { return createNode<QuestMapWorldItem>(); }

bool QuestMapWorldItem::init() {
    if (!AnimDataLayer::init()) return false;
    m_controller = new QuestController();
    setTouchEnabled(true);
    return true;
}

// The area list and the icons were retained in load, so their references are given back here
// together with the bound members.
QuestMapWorldItem::~QuestMapWorldItem() {
    safeRelease(m_areas);
    for (QuestMapItem*& icon : m_icons) safeRelease(icon);
    safeRelease(m_controller);
    Object* members[] = {m_land, m_sea, m_wave, m_worldName, m_worldNameBg, m_iconsNode, m_waysNode, m_particle};
    for (Object* m : members) safeRelease(m);
}

bool QuestMapWorldItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define QMW_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QMW_BIND("worldPictLand", m_land);
    QMW_BIND("worldPictSea", m_sea);
    QMW_BIND("worldPictWave", m_wave);
    QMW_BIND("worldName", m_worldName);
    QMW_BIND("worldNameBg", m_worldNameBg);
    QMW_BIND("iconsNode", m_iconsNode);
    QMW_BIND("waysNode", m_waysNode);
    QMW_BIND("particle1", m_particle);
#undef QMW_BIND
    return false;
}

// Gives the length of a path and its rotation in degrees from 0 up to 360. atan2 measures
// counter-clockwise, so the sign is flipped to get a clockwise angle. From (0,0) to (30,40) the
// length is 50 and the angle 53.13, which becomes -53.13 and then 306.87. Two equal points give
// length 0 and rotation 0.
void QuestMapWorldItem::pathGeometry(const Point& from, const Point& to, float& length, float& rotation) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    length = std::sqrt(dx * dx + dy * dy);
    const float angle = std::atan2(dy, dx) * 57.29578f;
    rotation = -angle;
    if (rotation < 0) rotation += 360;
}

void QuestMapWorldItem::load(Dictionary* worldRow, const LoaderInfo2*) {
    const std::string worldId = worldRow ? RowValue::text(worldRow, "world_id") : "";
    const std::string anime = worldRow ? RowValue::text(worldRow, "is_area_anime") : "";
    VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
    // Retained because the touch handlers read these rows long after the model instance is
    // destroyed at the end of load.
    assignRetained(m_areas, areas ? areas->getAreaListWithWorldId(worldId) : nullptr);
    Array* campaigns = m_controller ? m_controller->getCampaignList(worldId) : nullptr;
    Point previous(-1, -1);
    const unsigned int n = m_areas ? m_areas->count() : 0;
    for (unsigned int j = 0; j < n; ++j) {
        auto* row = dynamic_cast<Dictionary*>(m_areas->objectAtIndex(j));
        auto* icon = dynamic_cast<QuestMapItem*>(loadCCB(QuestMapItem::kLoaderInfo));
        if (!row || !icon) continue;
        // m_icons holds its own reference besides the one of the parent node, so the pointers used
        // by the touch handlers stay valid until the destructor.
        icon->retain();
        m_icons.push_back(icon);
        for (unsigned int c = 0; campaigns && c < campaigns->count(); ++c) {
            auto* campaign = dynamic_cast<Dictionary*>(campaigns->objectAtIndex(c));
            if (campaign && RowValue::text(campaign, "area_id") == RowValue::text(row, "area_id")) {
                // Has to happen before icon->load, which reads the campaign from the row. The
                // first campaign with the same area_id wins.
                row->setObject(campaign, "campaign");
                break;
            }
        }
        const float x = RowValue::floatOf(row, "position_x"), y = RowValue::floatOf(row, "position_y");
        // The icon tests only whether this key is present, so the key is written for the value 3
        // alone and, again, before icon->load.
        if (std::atoi(anime.c_str()) == 3) row->setObject(String::create(anime), "is_area_anime");
        icon->load(row, nullptr);
        // The master's point is the icon's lower-left corner; the icon stands on its centre.
        const Size size = icon->getContentSize();
        icon->setPosition(Point(x + size.width * 0.5f, y + size.height * 0.5f));
        // Paths meet a little below the middle of the icon. With a point of (100,200) and a size
        // of 80 x 100, the icon stands at (140,250) and its path ends at (140,240).
        const Point centre(x + size.width * 0.5f, y + size.height * 0.4f);
        // The first icon has no predecessor, so n icons are joined by at most n - 1 paths.
        if (j > 0 && m_waysNode) {
            // The frame is looked up first, so a missing picture only leaves the path out.
            if (SpriteFrameCache::getInstance()->spriteFrameByName("02_bg_way.png")) {
                Scale9Sprite* way = Scale9Sprite::createWithSpriteFrameName("02_bg_way.png");
                if (way) {
                    float length = 0, rotation = 0;
                    pathGeometry(previous, centre, length, rotation);
                    // The upper right corner is the fixed point, placed on this icon, and the
                    // strip reaches back to the previous one. From (0,0) to (50,0) the rotation is
                    // 0 and a strip 50 wide ends at x = 50, covering 0 to 50.
                    way->setAnchorPoint(Point(1, 1));
                    way->setPreferredSize(Size(length, way->getContentSize().height));
                    way->setPosition(centre);
                    way->setRotation(rotation);
                    // Uses the same grey as the locked icon; getLock is valid here because
                    // icon->load has already run.
                    if (icon->getLock()) way->setColor(Color3B(100, 100, 100));
                    m_waysNode->addChild(way);
                }
            }
        }
        if (m_iconsNode) m_iconsNode->addChild(icon);
        previous = centre;
    }
    QuestWorld* worlds = QuestWorld::getInstance();
    ModelContainer* list = worlds ? worlds->getList() : nullptr;
    Dictionary* world = list ? list->objectForKeyAndValue("m_quest_world.world_id", worldId, true) : nullptr;
    // Selects the three pictures and is sent on as world_id when an area is tapped.
    m_worldNumber = std::atoi(worldId.c_str());
    setPicture(m_land, "00_bg_quest_%02d_land.png", m_worldNumber);
    setPicture(m_wave, "00_bg_quest_%02d_wave.png", m_worldNumber);
    setPicture(m_sea, "00_bg_quest_%02d_sea.png", m_worldNumber);
    if (m_worldName && world) m_worldName->setString(RowValue::text(world, "world_name").c_str());
    // The name must be set before this, as the background is its width plus 40.
    if (m_worldNameBg && m_worldName)
        m_worldNameBg->setPreferredSize(
            Size(m_worldName->getContentSize().width + 40, m_worldNameBg->getPreferredSize().height));
    // Comes after the last read of the world row, which was found through this instance. The area
    // rows outlive their model through the reference in m_areas.
    QuestWorld::destroyInstance();
    VO_Model::QuestArea::destroyInstance();
}

void QuestMapWorldItem::onEnter() {
    AnimDataLayer::onEnter();
    // The layout is done on the first entry only; later entries restart the particles instead.
    if (!m_setUp) {
        Point c;
        winCenter2Local(c, this);
        if (m_land) {
            // The land moves first because the other nodes copy its position. The icon and path
            // nodes also take its size and anchor, so that area points are measured from the
            // land's corner.
            m_land->setPositionY(c.y);
            for (Node* frame : {m_iconsNode, m_waysNode}) {
                if (!frame) continue;
                frame->setContentSize(m_land->getContentSize());
                frame->setPosition(m_land->getPosition());
                frame->setAnchorPoint(m_land->getAnchorPoint());
            }
            if (m_sea) m_sea->setPosition(m_land->getPosition());
            if (m_wave) m_wave->setPosition(m_land->getPosition());
        }
        m_setUp = true;
    } else if (m_particle) {
        m_particle->resetSystem();
    }
    setTouchEnabled(true);
}

void QuestMapWorldItem::onEnterTransitionDidFinish() {
    AnimDataLayer::onEnterTransitionDidFinish();
    // On the first entry this is what restarts the particles, as onEnter does so only from the
    // second entry on.
    if (m_particle) m_particle->resetSystem();
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

// Compares in world coordinates. The icon's box is relative to the icon node, but the land's
// transform can be used because onEnter gave both the same position, size and anchor. If the
// land's corner is at (20,50) without scaling, a box at (100,200) moves to (120,250). A null icon
// or touch is a miss.
bool QuestMapWorldItem::hit(QuestMapItem* icon, Touch* touch) {
    if (!icon || !touch) return false;
    Rect box = icon->boundingBox();
    Node* frame = m_land ? static_cast<Node*>(m_land) : m_iconsNode;
    if (frame) {
        const Point origin = pointApplyAffineTransform(box.origin, frame->nodeToWorldTransform());
        box.origin = origin;
    }
    return box.containsPoint(touch->getLocation());
}

void QuestMapWorldItem::ccTouchesBegan(Set* touches, Event* event) {
    AnimDataLayer::ccTouchesBegan(touches, event);
    auto* touch = touches ? dynamic_cast<Touch*>(touches->anyObject()) : nullptr;
    // Clears what an earlier touch left behind, so a touch that meets no unlocked icon leaves the
    // later handlers nothing to act on.
    m_pressed = nullptr;
    m_pressing = false;
    for (size_t j = 0; j < m_icons.size(); ++j) {
        if (!hit(m_icons[j], touch)) continue;
        // A locked icon doesn't end the search, so an unlocked one overlapping it can still be
        // chosen. Among unlocked icons the first in list order wins.
        if (!m_icons[j]->getLock()) {
            m_pressed = m_icons[j];
            m_pressedIndex = static_cast<int>(j);
            m_pressing = true;
            break;
        }
    }
    if (m_pressed) {
        SoundManager::getInstance()->playSe(2);
        m_pressed->setScale(kBtnMagRate);
    }
}

// Sliding off the icon restores its size but keeps m_pressed, so sliding back presses the same
// icon again. Other icons can't take over during the touch.
void QuestMapWorldItem::ccTouchesMoved(Set* touches, Event*) {
    auto* touch = touches ? dynamic_cast<Touch*>(touches->anyObject()) : nullptr;
    if (!m_pressed) return;
    const bool inside = hit(m_pressed, touch);
    if (!m_pressing && inside) {
        m_pressed->setScale(kBtnMagRate);
        m_pressing = true;
    } else if (m_pressing && !inside) {
        m_pressed->setScale(1.0f);
        m_pressing = false;
    }
}

void QuestMapWorldItem::ccTouchesEnded(Set*, Event*) {
    if (!m_pressed) return;
    // When the finger is lifted outside, m_pressing is already false and ccTouchesMoved has reset
    // the scale, so only m_pressed is cleared.
    if (m_pressing) {
        m_pressed->setScale(1.0f);
        m_pressing = false;
        auto* row = m_areas ? dynamic_cast<Dictionary*>(m_areas->objectAtIndex(m_pressedIndex)) : nullptr;
        BaseScene* host = BaseScene::get();
        Dictionary* send = host ? host->getSendDictionary(true) : nullptr;
        if (!row || !send) {
            m_pressed = nullptr;
            return;
        }
        const std::string areaId = RowValue::text(row, "area_id");
        // Both ids are stored before the paths split, because onStoryEnded opens the area without
        // passing any data itself.
        send->setObject(String::create(areaId), "area_id");
        send->setObject(String::create(std::to_string(m_worldNumber)), "world_id");
        StoryMaster* stories = StoryMaster::getInstance();
        const int storyId = stories ? stories->getStoryId(areaId, "1") : 0;
        StoryMaster::destroyInstance();
        // A story comes first only if the area has progress 0 and a story id. Setting progress to
        // "1" in the kept row makes the next tap on this page go straight to the area.
        if (RowValue::intOf(row, "progress") == 0 && storyId != 0) {
            row->setObject(String::create("1"), "progress");
            char file[32];
            std::snprintf(file, sizeof file, "story_%04d.ccbi", storyId);
            // Story 12 is loaded from "story_0012.ccbi". If no story layer results, control falls
            // through to pushArea and the area opens at once.
            if (auto* story = dynamic_cast<QuestStory*>(QuestStory::loadStoryCCB(file))) {
                // The end action is set before the story is loaded and shown; it is the link that
                // leads on to the area, since this branch returns without calling pushArea.
                story->setEndAction(callfunc_selector(QuestMapWorldItem::onStoryEnded), this, false);
                Dictionary* params = Dictionary::create();
                params->setObject(String::create(areaId), "area_id");
                params->setObject(String::create("1"), "progress");
                story->load(params, nullptr);
                story->initialize(1);
                host->pushFullScreenLayer(story);
                m_pressed = nullptr;
                return;
            }
        }
        pushArea();
    }
    m_pressed = nullptr;
}

// A cancelled touch opens nothing. The scale is reset only while the icon is pressed, as sliding
// off has already restored it.
void QuestMapWorldItem::ccTouchesCancelled(Set*, Event*) {
    if (m_pressing && m_pressed) m_pressed->setScale(1.0f);
    m_pressing = false;
    m_pressed = nullptr;
}

// Expects the area and world ids to be in the send dictionary already. Without a scene or a loaded
// layer nothing is pushed.
void QuestMapWorldItem::pushArea() {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    if (DataLayer* area = loadCCB(QuestArea::kTransInfo)) host->pushLayer(area, true, true);
}

// The story is popped before the area is pushed, so the area doesn't open while the story is still
// in place.
void QuestMapWorldItem::onStoryEnded() {
    if (BaseScene* host = BaseScene::get()) host->popFullScreenLayer(true, true);
    pushArea();
}

}  // namespace N_UI
