/*
 * Shows the units of one draw as tappable thumbnails and leads on to a detail page or back. load()
 * must come before onEnter(), which fills the items from the lists in m_data and hides the spare
 * ones. Two touch paths run side by side: the targeted one claims a touch on a thumbnail and
 * tracks it in m_pressed and m_selected, and the general one closes the layer when an unclaimed
 * touch ends.
 */
#include "UI/Gacha/GachaGetResult.h"

#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const GachaGetResult::kClassName[] = {"GachaGetResult", "UnitItem", "BatchNode"};
const LoadFunc GachaGetResult::kLoadFunc[] = {&loaderFunc<GachaGetResultLoader>, &loaderFunc<UnitItemLoader>,
                                              &loaderFunc<BatchNodeLoader>};
// The name and loader lists run in step and the leading 3 is their length, so a new entry goes
// into both and raises the number.
const LoaderInfo GachaGetResult::kLoaderInfo = {3, GachaGetResult::kClassName, GachaGetResult::kLoadFunc, true, true};

GachaGetResult* GachaGetResult::create() { return createNode<GachaGetResult>(); }

GachaGetResult::~GachaGetResult() {
    engine::safeRelease(m_data);
    for (UnitItem*& item : m_items) engine::safeRelease(item);
}

engine::SEL_CCControlHandler GachaGetResult::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(GachaGetResult::prevPressed);
    return nullptr;
}

// Accepts "unitItem0" to "unitItem4" and reports any other name as not handled.
bool GachaGetResult::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kMaxUnits; ++i) {
        const std::string wanted = "unitItem" + std::to_string(i);
        if (wanted == name)
            return engine::LayoutMemberBinding::bind(m_items[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    }
    return false;
}

void GachaGetResult::load(engine::Dictionary* data, const LoaderInfo2*) {
    // Retaining first keeps the dictionary alive when the same one is loaded again.
    if (data) data->retain();
    engine::safeRelease(m_data);
    m_data = data;
}

// A missing list, a value of another type or an index out of range gives an empty string, which
// std::atoi reads as 0.
std::string GachaGetResult::entry(const char* key, int index) const {
    auto* list = m_data ? dynamic_cast<engine::Array*>(m_data->objectForKey(key)) : nullptr;
    if (!list || index < 0 || static_cast<unsigned int>(index) >= list->count()) return std::string();
    return RowValue::textOf(list->objectAtIndex(index));
}

int GachaGetResult::unitCount() const {
    auto* ids = m_data ? dynamic_cast<engine::Array*>(m_data->objectForKey("unit_ids")) : nullptr;
    const int n = ids ? static_cast<int>(ids->count()) : 0;
    // Seven ids give 5, so indexes below this count always fit m_items.
    return n > kMaxUnits ? kMaxUnits : n;
}

void GachaGetResult::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(6), 1);
    setTouchEnabled(false);
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(true);
    const int n = unitCount();
    auto* box = new UnitBoxController();
    for (int i = 0; i < n; ++i) {
        UnitItem* item = m_items[i];
        if (!item) continue;
        item->setVisible(true);
        const std::string fresh = entry("new_unit", i);
        if (!fresh.empty() && std::atoi(fresh.c_str()) != 0) {
            // initialize() comes before the mark is shown; units that are not new skip both calls.
            item->initialize(0);
            item->setVisible(UnitItem::kNew, true);
        }
        item->setPict(std::atoi(entry("unit_ids", i).c_str()));
        const std::string uid = entry("unit_uids", i);
        // The draw's lists give only ids, so race and type are looked up by the unit's uid. An
        // empty uid or an unknown unit leaves frame and icon untouched.
        engine::Dictionary* row =
            uid.empty() ? nullptr : box->getUnitItemFromUnitUid(std::strtoll(uid.c_str(), nullptr, 10));
        if (row) {
            const int race = RowValue::intOf(row, "race_id");
            item->setPropertyFrame(race);
            item->setTypeIcon(RowValue::intOf(row, "unit_type"), race);
        }
    }
    for (int i = n; i < kMaxUnits; ++i)
        if (m_items[i]) m_items[i]->setVisible(false);
    box->release();
    // The flag keeps registration and removal paired, so entering twice does not add the delegate
    // twice.
    if (!m_registered) {
        // The last argument makes a claimed touch stop here, so a tap on a thumbnail does not also
        // reach ccTouchesBegan() and close the layer.
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
        m_registered = true;
    }
}

void GachaGetResult::onExit() {
    if (m_registered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        m_registered = false;
    }
    setTouchEnabled(true);
    AnimDataLayer::onExit();
}

void GachaGetResult::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    setTouchEnabled(true);
}

bool GachaGetResult::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Point at = touch->getLocation();
    for (int i = 0; i < unitCount(); ++i) {
        UnitItem* item = m_items[i];
        if (!item || !item->isVisible()) continue;
        engine::Rect box = item->getPictBoundingBox();
        // The touch point is in world coordinates, so the picture's origin is converted before the
        // test.
        box.origin = item->convertToWorldSpace(box.origin);
        if (!box.containsPoint(at)) continue;
        m_pressed = true;
        // Stored from 1 so that 0 can mean no selection: the third thumbnail has i = 2 and stores
        // 3, and ccTouchEnded() reads uid index 2.
        m_selected = i + 1;
        SoundManager::getInstance()->playSe(2);
        return true;
    }
    return false;
}

void GachaGetResult::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_pressed || m_selected < 1) return;
    UnitItem* item = m_items[m_selected - 1];
    if (!item || !item->boundingBox().containsPoint(touch->getLocation())) {
        // Sliding off cancels the press for good; moving back does not select the thumbnail again.
        m_pressed = false;
        m_selected = 0;
    }
}

void GachaGetResult::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_pressed && m_selected > 0) {
        const std::string uid = entry("unit_uids", m_selected - 1);
        if (auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo))) {
            detail->load(nullptr, UnitDetail::kMine, engine::String::create(uid), nullptr, nullptr, nullptr, 0, 0, "0");
            if (BaseScene* host = BaseScene::get()) host->pushLayer(detail, true, false);
        }
    }
    m_pressed = false;
    m_selected = 0;
}

void GachaGetResult::ccTouchesBegan(engine::Set*, engine::Event*) { m_touchBegan = true; }

void GachaGetResult::ccTouchesEnded(engine::Set*, engine::Event*) {
    if (!m_touchBegan) return;
    // Cleared before leaving, so a further touch end does not pop a second layer.
    m_touchBegan = false;
    popLayer(true, true);
}

void GachaGetResult::prevPressed(engine::Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
