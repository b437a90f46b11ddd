/*
 * Shows the quest worlds as pages on a strip with three slots: m_world0 to the left, m_world1 in
 * view, m_world2 to the right. setup() chooses the first page, slide() moves the strip and changes
 * m_index, and worldMoveEnd() deals the pages out again around the new index. Pages are loaded
 * when first needed and kept in m_pages. After the opening transition come unlock messages, the
 * full-box warning and the guides, one at a time. Controller answers arrive in
 * onControllerCompleted(), which tells them apart by the m_awaiting flags.
 */
#include "UI/Quest/QuestMap.h"

#include <cmath>
#include <cstring>

#include "UI/ControlButton.h"
#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Quest/QuestArea.h"
#include "UI/Quest/QuestEventKarasu.h"
#include "UI/Quest/QuestMapWorldItem.h"
#include "UI/Quest/QuestSpecial.h"
#include "UI/Quest/QuestTutorialParts.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Shop/Shop.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/AppShell.h"
#include "controller/PartsTutorialController.h"
#include "controller/QuestController.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "model/ModelContainer.h"
#include "model/Player.h"
#include "model/QuestStage.h"
#include "model/QuestWorld.h"
#include "model/RowValue.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestMap";
const char* const kBoxFull = "モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください";

// Folds a null dictionary, a missing key, a value of another type and an empty array into null, so
// callers may read element 0 without a count check.
Array* nonEmptyArray(Dictionary* d, const char* key) {
    auto* a = d ? dynamic_cast<Array*>(d->objectForKey(key)) : nullptr;
    return a && a->count() > 0 ? a : nullptr;
}
}  // namespace

const char* const QuestMap::kClassName[] = {"QuestMap", "PartsNavi", "ItemView"};
const LoadFunc QuestMap::kLoadFunc[] = {
    &loaderFunc<QuestMapLoader>,
    &loaderFunc<PartsNaviLoader>,
    &loaderFunc<ItemViewLoader>,
};
// The 3 has to match the length of both arrays above, which pair class names and loaders by
// position.
const LoaderInfo QuestMap::kLoaderInfo = {3, QuestMap::kClassName, QuestMap::kLoadFunc, false, true};

QuestMap* QuestMap::create() { return createNode<QuestMap>(); }

bool QuestMap::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // Starts as an empty dictionary so that m_send is there even if load() has not been called.
    m_send = new Dictionary();
    m_controller = new QuestController();
    m_tutorial = new PartsTutorialController();
    m_worldModel = QuestWorld::getInstance();
    // The recogniser is held as a child of the map, which is why the destructor does not release
    // m_pan.
    m_pan = QZPanGestureRecognizer::create();
    m_pan->setTarget(this, callfuncO_selector(QuestMap::didPan));
    m_pan->setCancelsTouchesInView(true);
    addChild(m_pan);
    return true;
}

QuestMap::~QuestMap() {
    safeRelease(m_send);
    safeRelease(m_controller);
    safeRelease(m_tutorial);
    // Matches the getInstance() in init().
    if (m_worldModel) QuestWorld::destroyInstance();
    // Each stored page carries the retain made when it was put into m_pages, apart from the
    // reference its slot holds.
    for (QuestMapWorldItem*& p : m_pages) safeRelease(p);
    safeRelease(m_unlockStageIds);
    Object* members[] = {m_leftButton, m_rightButton, m_itemView, m_worlds, m_world0,
                         m_world1, m_world2, m_particle1, m_particle2};
    for (Object* m : members) safeRelease(m);
}

ControllerBase* QuestMap::getController() const { return m_controller; }

bool QuestMap::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define QM_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QM_BIND("leftButton", m_leftButton);
    QM_BIND("rightButton", m_rightButton);
    QM_BIND("itemView", m_itemView);
    QM_BIND("worlds", m_worlds);
    QM_BIND("world0", m_world0);
    QM_BIND("world1", m_world1);
    QM_BIND("world2", m_world2);
    QM_BIND("particle1", m_particle1);
    QM_BIND("particle2", m_particle2);
#undef QM_BIND
    return false;
}

SEL_CCControlHandler QuestMap::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnLeft") == 0) return cccontrol_selector(QuestMap::leftButtonPressed);
    if (strcmp(name, "btnRight") == 0) return cccontrol_selector(QuestMap::rightButtonPressed);
    if (strcmp(name, "btnSpecial") == 0) return cccontrol_selector(QuestMap::btnSpecial);
    return nullptr;
}

void QuestMap::load(Dictionary* data, const LoaderInfo2*) {
    if (!data) return;
    assignRetained(m_send, data);
    // The list is retained on its own, so it stays valid when m_send is replaced. Data without
    // this key keeps the earlier list.
    if (auto* ids = dynamic_cast<Array*>(data->objectForKey("unlock_stage_ids"))) assignRetained(m_unlockStageIds, ids);
}

// Null means out of range or not loaded yet.
QuestMapWorldItem* QuestMap::page(int i) const {
    return i >= 0 && i < static_cast<int>(m_pages.size()) ? m_pages[i] : nullptr;
}

// World ids start at 1 and pages at 0, so id 3 is index 2. An id of 0 gives -1 and falls to the
// last page. A newly unlocked world overrides both: the first id in the list decides the page.
void QuestMap::setup() {
    ModelContainer* list = m_worldModel ? m_worldModel->getList() : nullptr;
    m_count = list ? static_cast<int>(list->count()) : 0;
    m_index = m_worldModel ? m_worldModel->getCurrentWorldId() - 1 : -1;
    if (m_index < 0) m_index = m_count - 1;
    if (Array* ids = nonEmptyArray(m_send, "unlock_world_ids")) m_index = RowValue::intOf(ids->objectAtIndex(0)) - 1;
    // Ids from outside that name no page fall back to the nearest one.
    if (m_index >= m_count) m_index = m_count - 1;
    if (m_index < 0) m_index = 0;
    // Makes room for the pages without loading one. This must come before the paging code, which
    // writes into m_pages by index.
    if (m_count > 0) m_pages.assign(m_count, nullptr);
}

// Returns the page without a retain of its own; the callers retain it before storing it in
// m_pages. A world without a row still gives a page, just without data.
QuestMapWorldItem* QuestMap::loadWorld(int index) {
    auto* world = dynamic_cast<QuestMapWorldItem*>(loadCCB(QuestMapWorldItem::kLoaderInfo));
    if (!world) return nullptr;
    world->setTag(index);
    ModelContainer* list = m_worldModel ? m_worldModel->getList() : nullptr;
    auto* row = list ? dynamic_cast<Dictionary*>(list->objectAtIndex(index, true)) : nullptr;
    if (row) {
        // Must be in the row before load(), which receives the row as its data.
        row->setObject(String::create(std::to_string(m_type)), "is_area_anime");
        world->load(row, nullptr);
    }
    return world;
}

void QuestMap::worldMoveEnd() {
    // The slots are emptied first, because a node can have just one parent and a page may change
    // slots. The pages survive through the references in m_pages, and cleanup is off so that their
    // actions are not thrown away.
    for (Node* s : {m_world0, m_world1, m_world2})
        if (s) s->removeAllChildrenWithCleanup(false);
    if (m_leftButton) m_leftButton->setVisible(false);
    if (m_rightButton) m_rightButton->setVisible(false);
    if (m_world1 && page(m_index)) m_world1->addChild(page(m_index));
    // A neighbour that is not loaded yet leaves its slot empty although its arrow is shown;
    // pressing the arrow or dragging loads it then.
    if (m_index > 0) {
        if (m_world0 && page(m_index - 1)) m_world0->addChild(page(m_index - 1));
        if (m_leftButton) m_leftButton->setVisible(true);
    }
    if (m_index < m_count - 1) {
        if (m_world2 && page(m_index + 1)) m_world2->addChild(page(m_index + 1));
        if (m_rightButton) m_rightButton->setVisible(true);
    }
    // Puts the strip back to the middle. The page slid to now sits in m_world1, so the jump shows
    // no change.
    if (m_worlds) m_worlds->setPositionX(m_worlds->getContentSize().width / 2);
    m_moving = false;
}

void QuestMap::onEnter() {
    AnimDataLayer::onEnter();
    SoundManager::getInstance()->playBgm(3, 0, false);
    if (!m_setUp) {
        // The recogniser hears drags over the whole screen, whose size is known only now.
        if (m_pan) m_pan->setContentSize(getContentSize());
        setup();
        if (m_count > 0) {
            if (QuestMapWorldItem* p = loadWorld(m_index)) {
                p->retain();
                m_pages[m_index] = p;
            }
            worldMoveEnd();
        }
        if (m_itemView) {
            m_itemView->addItem(0, 1, &QuestEventKarasu::kLoaderInfo);
            m_itemView->setButtonAction(callfuncI_selector(QuestMap::itemPressed), this);
        }
        m_setUp = true;
    } else {
        // Later entries keep the pages and just restart the particles.
        if (m_particle1) m_particle1->resetSystem();
        if (m_particle2) m_particle2->resetSystem();
    }
}

void QuestMap::onExit() {
    // Stored as a 1-based id, which setup() turns back into the same index when a map is next
    // built.
    if (m_worldModel && m_index >= 0) m_worldModel->setCurrentWorldId(m_index + 1);
    AnimDataLayer::onExit();
}

// Direction -1 brings in the left page and +1 the right one. With a width of 640 the strip rests
// at 320 and runs to 960 or -320, one full width either way.
void QuestMap::slide(int direction) {
    if (!m_worlds) return;
    const float width = getContentSize().width;
    // Blocks the arrows and drags until worldMoveEnd() clears it.
    m_moving = true;
    Point target = m_worlds->getPosition();
    target.x = direction < 0 ? width * 1.5f : width * -0.5f;
    m_worlds->runAction(Sequence::create(MoveTo::create(kMoveSpeed, target),
                                         CallFunc::create(this, callfunc_selector(QuestMap::worldMoveEnd)), nullptr));
    // Changed at once and not at the end of the action, so callers can already ask page(m_index)
    // for the page that is arriving.
    m_index += direction;
}

void QuestMap::leftButtonPressed(Object*, unsigned int) {
    if (m_moving || m_index <= 0) return;
    // Both arrows stay hidden during the slide; worldMoveEnd() shows those that lead somewhere.
    if (m_leftButton) m_leftButton->setVisible(false);
    if (m_rightButton) m_rightButton->setVisible(false);
    slide(-1);
    // m_index now names the target. A page loaded here goes into the left slot, the one sliding
    // into view, and worldMoveEnd() moves it to the middle later.
    if (!page(m_index)) {
        if (QuestMapWorldItem* p = loadWorld(m_index)) {
            p->retain();
            m_pages[m_index] = p;
            if (m_world0) m_world0->addChild(p);
        }
    }
}

// Mirror of leftButtonPressed: a page not loaded yet goes into the right slot, m_world2.
void QuestMap::rightButtonPressed(Object*, unsigned int) {
    if (m_moving || m_index >= m_count - 1) return;
    if (m_leftButton) m_leftButton->setVisible(false);
    if (m_rightButton) m_rightButton->setVisible(false);
    slide(+1);
    if (!page(m_index)) {
        if (QuestMapWorldItem* p = loadWorld(m_index)) {
            p->retain();
            m_pages[m_index] = p;
            if (m_world2) m_world2->addChild(p);
        }
    }
}

// Handles both halves of a drag: while it runs, the neighbour it uncovers is loaded; when it ends,
// the distance decides between paging and sliding back.
void QuestMap::didPan(Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    if (!pan || m_moving || m_count == 0) return;
    // A drag to the right uncovers the left slot. An empty slot means that this neighbour is not
    // loaded or does not exist, which the next test sorts out.
    if (m_world0 && m_world0->getChildrenCount() == 0 && pan->delta.x > 0) {
        if (m_index <= 0 || page(m_index - 1)) return;
        if (QuestMapWorldItem* p = loadWorld(m_index - 1)) {
            p->retain();
            m_pages[m_index - 1] = p;
            m_world0->addChild(p);
        }
    } else if (m_world2 && m_world2->getChildrenCount() == 0 && pan->delta.x < 0) {
        if (m_index >= m_count - 1 || page(m_index + 1)) return;
        if (QuestMapWorldItem* p = loadWorld(m_index + 1)) {
            p->retain();
            m_pages[m_index + 1] = p;
            m_world2->addChild(p);
        }
    }
    if (!pan->ended || !pan->moved) return;
    const float width = getContentSize().width;
    int direction = 0;
    // Paging needs more than 30% of the width: at 640 the limit is 192, so a drag of 200 turns the
    // page and one of 190 does not. At either end direction stays 0 and the strip returns to its
    // rest position.
    if (std::fabs(pan->translation.x) > width * 0.3f) {
        if (pan->translation.x < 0) direction = m_index < m_count - 1 ? 1 : 0;
        else direction = m_index > 0 ? -1 : 0;
    }
    if (direction != 0) {
        slide(direction);
    } else if (m_worlds) {
        m_worlds->runAction(MoveTo::create(kMoveSpeed, Point(width * 0.5f, m_worlds->getPositionY())));
    }
}

void QuestMap::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    engine::logDebug("QuestMap send dictionary: %u keys", m_send ? m_send->count() : 0u);
    if (m_type == 1) {
        // A full box stops here with m_type still 1, so the area is tried again at the next
        // arrival.
        if (alertUnitBoxMax()) return;
        if (DataLayer* area = loadCCB(QuestArea::kTransInfo)) {
            area->initialize(1);
            if (BaseScene* host = BaseScene::get()) host->pushLayer(area, true, true);
        }
        // Reset so that coming back from the area does not open it again.
        m_type = 0;
    } else if (nonEmptyArray(m_send, "unlock_world_ids") && !m_worldMessageShown) {
        // m_send still holds the ids on a later return to the map, so this flag is what stops a
        // second message. Closing the dialog goes on in showSubQuestUnlockDlg.
        m_worldMessageShown = true;
        ModalDlg::show("新しいワールドが開放されました！", callfuncI_selector(QuestMap::showSubQuestUnlockDlg), this,
                       nullptr, nullptr);
    } else {
        showSubQuestUnlockDlg(0);
    }
    setTouchEnabled(true);
}

// Steps through the unlocked stages, one dialog per call. The dialog calls back here, and
// m_announce remembers the place. With stages 5, 7 and 9 of which only 7 has quest type 2, the
// first call skips 5 and shows 7; the second skips 9 and moves on to the box warning and the
// guides.
void QuestMap::showSubQuestUnlockDlg(int) {
    BaseScene* host = BaseScene::get();
    if (host && host->isShowDialog()) host->removeModalDlg();
    const unsigned int n = m_unlockStageIds ? m_unlockStageIds->count() : 0;
    while (m_announce < n) {
        const std::string id = RowValue::textOf(m_unlockStageIds->objectAtIndex(m_announce));
        QuestStage* stages = QuestStage::getInstance();
        Dictionary* master = stages ? stages->getMasterDataWithStageId(id) : nullptr;
        const bool sub = master && RowValue::intOf(master, "quest_type") == 2;
        QuestStage::destroyInstance();
        // Moved on before the dialog is shown, otherwise its callback would show the same stage
        // again.
        ++m_announce;
        if (!sub) continue;
        Dictionary* info = m_controller ? m_controller->getSubStageInfo(std::atoi(id.c_str())) : nullptr;
        SubQuestDlg::show(info, callfuncI_selector(QuestMap::showSubQuestUnlockDlg), this);
        return;
    }
    if (alertUnitBoxMax()) return;
    checkPartsTuto();
}

namespace {

// Looks at the direct children of the map and not deeper.
bool hasGuide(Node* map) {
    Array* children = map->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (dynamic_cast<QuestTutorialParts*>(children->objectAtIndex(i))) return true;
    return false;
}

}  // namespace

void QuestMap::checkPartsTuto() {
    // Every return to the map checks again; a guide already shown is not stacked.
    if (hasGuide(this)) return;
    // The world map guide comes first. The village guide needs checkpoint "4" set, checkpoint "1"
    // still at 0 and a rank of at least 5.
    if (m_tutorial->getCheckPoint("4") == 0) {
        showZeusAfterTuto();
        return;
    }
    Player* player = Player::get();
    if (m_tutorial->getCheckPoint("1") != 0 || !player || player->rank() <= 4) return;
    // The factor is meant for this one guide. It is set back before the null test, so a guide that
    // could not be shown does not leave it at 2.
    setScaleFactor(2);
    QuestTutorialParts* guide = QuestTutorialParts::show(this, QuestTutorialParts::kToVillage);
    setScaleFactor(1);
    if (!guide) return;
    if (BaseScene* host = BaseScene::get()) host->activateVillageBtn(true);
}

void QuestMap::showZeusAfterTuto() {
    // The tag passed here is the one by which onControllerCompleted() removes the guide.
    QuestTutorialParts* guide =
        QuestTutorialParts::show(this, QuestTutorialParts::kWorldMap, VillageTutorialAbstract::kTag);
    if (PartsNavi* navi = guide ? guide->getNavi() : nullptr)
        navi->setCloseCallback(callfunc_selector(QuestMap::finishTuto), this);
}

void QuestMap::finishTuto() {
    AppShell::logEvent("Vosk", "Tutorial", "completed");
    m_tutorial->setTargetCheckPoint("1");
    m_tutorial->setTargetPartsTutorialId("4");
    startLoadingAnime(false);
    // Set before the request, since onControllerCompleted() reads it to recognise the answer. If
    // update() refuses with false, the flag and the loading display are undone.
    m_awaitingTutorial = true;
    if (!m_tutorial->update(this, completion())) {
        m_awaitingTutorial = false;
        endLoadingAnime();
    }
}

// True means the warning is up and the caller has to stop, so that nothing else opens over it.
bool QuestMap::alertUnitBoxMax() {
    if (!GameUtil::isUnitBoxMax()) return false;
    ModalDlg::show(kBoxFull, callfuncI_selector(QuestMap::expandOrSell), this, "拡張", "合成・売却");
    return true;
}

// A button value of 0 leads to the unit layer, any other value to the shop. The host's button
// changes just when the new layer could be loaded.
void QuestMap::expandOrSell(int button) {
    BaseScene* host = BaseScene::get();
    if (button != 0) {
        if (auto* shop = dynamic_cast<Shop*>(loadCCB2(Shop::kLoaderInfo))) {
            shop->setDlgType(1);
            replaceAllLayers(shop, true, true);
            if (host) host->changeButton(BaseScene::kSceneShop);
        }
    } else if (DataLayer* units = loadCCB2(UnitLayer::kLoaderInfo)) {
        replaceAllLayers(units, true, true);
        if (host) host->changeButton(BaseScene::kSceneUnit);
    }
}

void QuestMap::setPanTouch(bool on) {
    if (m_pan) m_pan->setTouchEnabled(on);
}

// Ignored during a transition, otherwise the same as a press on the item view's button.
void QuestMap::btnSpecial(Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    if (host && host->getIsTransition()) return;
    itemPressed(0);
}

void QuestMap::itemPressed(int) {
    startLoadingAnime(false);
    // Dragging is off while the answer is awaited, so the pages do not turn under a running
    // request.
    setPanTouch(false);
    m_awaitingEvents = true;
    if (!m_controller || !m_controller->getQuestEventList(this, completion())) {
        // Cleared before endLoadingAnime(), which would otherwise take the refused request for a
        // pending one and schedule checkFailed.
        m_awaitingEvents = false;
        endLoadingAnime();
        setPanTouch(true);
    }
}

void QuestMap::endLoadingAnime() {
    AnimDataLayer::endLoadingAnime();
    // A delivery clears the flag right after this; still set a frame later, the event list
    // failed in its controller: paging comes back (a retry's answer still opens the list).
    if (m_awaitingEvents) scheduleOnce(schedule_selector(QuestMap::checkFailed), 0);
}

void QuestMap::checkFailed(float) {
    // If loading is on again by now, the request is still being worked on and dragging stays off.
    if (m_awaitingEvents && !getLoading()) setPanTouch(true);
}

void QuestMap::onControllerCompleted(Object* reply) {
    // Told apart by the request that was sent, never by what the map shows.
    if (m_awaitingTutorial) {
        m_awaitingTutorial = false;
        removeChildByTag(VillageTutorialAbstract::kTag, true);
    } else if (m_awaitingEvents) {
        m_awaitingEvents = false;
        if (DataLayer* list = loadCCB2(QuestSpecial::kLoaderInfo)) {
            // The list gets its data before it is pushed, so it is filled when it enters. A reply
            // that is not a dictionary is passed on as null.
            list->load(dynamic_cast<Dictionary*>(reply), nullptr);
            BaseScene* host = BaseScene::get();
            if (host) {
                host->removeModalDlg();
                host->pushLayer(list, false, true);
            }
        }
        // Given back even when the list layer could not be loaded.
        setPanTouch(true);
    }
    // The reply comes with a reference that this method has to drop, after its last use above and
    // whichever flag was set.
    if (reply) reply->release();
}

}  // namespace N_UI
