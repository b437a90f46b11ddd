/*
 * Shows a dropped unit, sends it to a reveal layer and, once back, takes the touch that grants
 * stones, saves progress and leads to a story. m_entries steers this: onEnter raises it on each
 * entry and initialize(4) raises it in advance, so the same callbacks act differently per visit.
 * The members must be bound before load, which fills them from the records. The save's reply and
 * the resume path meet in onControllerCompleted; once it sets m_storyEnded, touches and further
 * replies start nothing more.
 */
#include "UI/Tutorial/TutoClearRewardLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/SoundManager.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Tutorial/TutorialStory.h"
#include "UI/Unit/UnitItem.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "model/UnitMaster.h"
#include "model/User.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kMembers[] = {"stageName", "unitAnim", "unitItem", "soulPict", "bgScreen"};
const int kResumeStage = 4;
const int kResumeCheckpoint = 5;
const int kStory = 4;
typedef QuestResultRoad R;

Array* one(const std::string& value) {
    Array* a = Array::create();
    a->addObject(String::create(value));
    return a;
}

}  // namespace

const char* const TutoClearRewardLayer::kClassName[] = {"TutoClearRewardLayer", "UnitItem", "BatchNode"};
const LoadFunc TutoClearRewardLayer::kLoadFunc[] = {&loaderFunc<TutoClearRewardLayerLoader>,
                                                    &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>};
const LoaderInfo TutoClearRewardLayer::kLoaderInfo = {3, TutoClearRewardLayer::kClassName,
                                                      TutoClearRewardLayer::kLoadFunc, true, true};

TutoClearRewardLayer* TutoClearRewardLayer::create() { return createNode<TutoClearRewardLayer>(); }

TutoClearRewardLayer::TutoClearRewardLayer() : m_controller(new TutorialController()) {}

TutoClearRewardLayer::~TutoClearRewardLayer() {
    safeRelease(m_record);
    safeRelease(m_unit);
    safeRelease(m_controller);
}

bool TutoClearRewardLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    return true;
}

bool TutoClearRewardLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    if (!m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__)) return false;
    // m_bgScreen is inherited, so this one node is kept there as well as among the bound members.
    if (std::strcmp(name, "bgScreen") == 0) assignRetained(m_bgScreen, m_members.get(name));
    return true;
}

SEL_CallFuncN TutoClearRewardLayer::onResolveCCBCCCallFuncSelector(Object* target, const char* name) {
    if (target == this && name && std::strcmp(name, "showUnit") == 0)
        return callfuncN_selector(TutoClearRewardLayer::showUnit);
    return nullptr;
}

void TutoClearRewardLayer::load(Dictionary* record, const LoaderInfo2*) {
    assignRetained(m_record, record);
    R::setLabel(member("stageName"), R::text(m_record, "stage_name"));
    const std::string unitId = R::text(m_record, "drop_unit_id");
    UnitMaster* units = UnitMaster::getInstance();
    // Retained before the model instance is let go, because the reveal reads this row much later.
    assignRetained(m_unit, units ? units->getItem("unit_id", unitId) : nullptr);
    UnitMaster::destroyInstance();
    setSoulPict(R::integer(m_unit, "rarity"));
    // The thumbnail is filled while hidden; showUnit later only swaps it with the soul picture.
    R::setVisible(member("unitItem"), false);
    if (auto* item = dynamic_cast<UnitItem*>(member("unitItem"))) {
        item->setPropertyFrame(R::integer(m_unit, "race_id"));
        item->setPict(R::integer(m_record, "drop_unit_id"));
        item->setTypeIcon(R::integer(m_unit, "unit_type"), R::integer(m_unit, "race_id"));
    }
}

void TutoClearRewardLayer::initialize(int stage) {
    m_stage = stage;
    if (stage != kResumeStage) return;
    // Must run before onEnter, which adds one more. With checkpoint 5 saved the count reaches 3
    // and the story plays at once; otherwise it reaches 2 and the touch still has to grant and
    // save.
    ++m_entries;
    if (m_controller->getCheckPoint() == kResumeCheckpoint) ++m_entries;
    // A resume skips the "unititem1" timeline, whose end turns touches on for a first visit.
    setTouchEnabled(true);
}

void TutoClearRewardLayer::onEnter() {
    AnimDataLayer::onEnter();
    ++m_entries;
}

void TutoClearRewardLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // On the first entry the timelines bring the unit on, so the thumbnail is not forced here.
    if (m_entries == 1) return;
    if (m_entries == 3) playStoryAgain();
    showUnit(nullptr);
}

void TutoClearRewardLayer::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name) return;
    // The count keeps a later "Enter" timeline from starting the item animation and the reveal
    // again.
    if (std::strcmp(name, "Enter") == 0 && m_entries == 1) {
        animateItem();
    } else if (std::strcmp(name, "unititem1") == 0) {
        pushGetUnitAnim(m_unit);
        setTouchEnabled(true);
    }
}

void TutoClearRewardLayer::animateItem() {
    R::setVisible(member("unitAnim"), true);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("unititem1");
}

void TutoClearRewardLayer::showUnit(Node*) {
    R::setVisible(member("soulPict"), false);
    R::setVisible(member("unitItem"), true);
}

void TutoClearRewardLayer::setSoulPict(int rarity) {
    int picture = 0;
    // Rarities 3, 4 and 5 give pictures 2, 3 and 4, and 6 shares picture 4, so rarity 5 asks for
    // "soul_thumb_0004.png". Any other rarity leaves the sprite as the layout set it.
    if (rarity >= 3 && rarity <= 5) picture = rarity - 1;
    else if (rarity == 6) picture = 4;
    if (picture == 0) return;
    auto* sprite = dynamic_cast<Sprite*>(member("soulPict"));
    char name[32];
    std::snprintf(name, sizeof name, "soul_thumb_%04d.png", picture);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    // Only the rectangle is passed on, not the frame's texture, so the sprite must already use the
    // sheet that holds the frame.
    if (sprite && frame) sprite->setTextureRect(frame->getRect());
}

void TutoClearRewardLayer::pushGetUnitAnim(Dictionary* record) {
    // The drop has no box entry: its unit id stands in for the box id.
    const std::string unitId = R::text(record, "unit_id");
    Dictionary* data = Dictionary::create();
    data->setObject(one(unitId), "unit_ids");
    data->setObject(one(R::text(record, "rarity")), "unit_rarities");
    data->setObject(one(unitId), "unit_uids");
    auto* reveal = dynamic_cast<GachaGetUnit*>(loadCCB2(GachaGetUnit::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!reveal || !host) return;
    // Stage 3 gives type 103.
    reveal->setType(m_stage + 100);
    reveal->load(data, nullptr);
    host->pushFullScreenLayer(reveal);
}

void TutoClearRewardLayer::ccTouchEnded(Touch*, Event*) {
    if (m_storyEnded) return;
    SoundManager::getInstance()->playSe(2);
    // At count 3 a touch plays the story again without granting or saving; at 2 it grants and
    // saves; any other count goes on to the unit menu.
    if (m_entries == 3) {
        playStoryAgain();
        return;
    }
    BaseScene* host = BaseScene::get();
    if (m_entries == 2) {
        User* user = User::getInstance();
        // Writes the fixed amount of 25 and adds nothing to the old one, so touching again after a
        // failed save does not pile up stones.
        user->setProperty("magic_stone_num", String::create(std::to_string(kStones)));
        user->save();
        User::destroyInstance();
        if (host) host->updateHeader();
        startLoadingAnime(false);
        Dictionary* params = Dictionary::create();
        // The same number as kResumeCheckpoint: once it is saved, initialize(4) takes the path
        // that goes straight to the story.
        params->setObject(String::create("5"), "checkpoint");
        // A false return means no reply is awaited, so the loading animation started above is
        // ended here.
        if (!m_controller->saveTutorialProgress(this, completion(), params)) endLoadingAnime();
        return;
    }
    DataLayer* menu = loadCCB2(TutoUnitScene::kLoaderInfo);
    if (!menu || !host) return;
    menu->initialize(1);
    host->replaceLayer(menu, true, true);
}

void TutoClearRewardLayer::playStoryAgain() {
    Dictionary* empty = Dictionary::create();
    // The receiver releases its argument, and create() has already left one release to the pool.
    // This retain balances the receiver's, so the object is not freed twice.
    empty->retain();
    onControllerCompleted(empty);
}

void TutoClearRewardLayer::onControllerCompleted(Object* result) {
    // Released ahead of the check below, so a reply arriving after the story's end gives up its
    // reference too.
    if (result) result->release();
    if (m_storyEnded) return;
    // Without its story the story's end runs instead, once: no second grant, save or hand-over.
    if (!TutorialStory::play(kStory)) {
        m_storyEnded = true;
        setTouchEnabled(false);
    }
}

}  // namespace N_UI
