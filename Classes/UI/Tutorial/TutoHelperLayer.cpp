/*
 * Binds the layout's nodes by name, then on entry turns the tutorial's first helper into a one-row
 * list and keeps a separate unit row for the departure screen. The list starts deaf to touches; a
 * counter of the layer's own touches turns the comment page, then opens the list, then hides the
 * sign. A press on the row passes the kept unit row on, so onEnter has to run before itemPressed.
 * The destructor releases the bound nodes and that row.
 */
#include "UI/Tutorial/TutoHelperLayer.h"

#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ItemView.h"
#include "UI/Quest/HelperItem.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoStartConfLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/UnitMaster.h"

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Tutorial/UI_TutoHelperLayer";

// Puts the same value objects under the same keys of a new dictionary, so setting a key in the
// result leaves the source row alone. A null row gives an empty dictionary, not null.
engine::Dictionary* copyOf(engine::Dictionary* row) {
    engine::Dictionary* out = engine::Dictionary::create();
    if (row)
        for (const std::string& key : row->keys()) out->setObject(row->objectForKey(key), key);
    return out;
}

void copyField(engine::Dictionary* to, const char* toKey, engine::Dictionary* from, const char* fromKey) {
    to->setObject(engine::String::create(RowValue::text(from, fromKey)), toKey);
}

}  // namespace

const char* const TutoHelperLayer::kClassName[] = {"TutoHelperLayer", "ItemView"};
// Paired with kClassName by position; the 2 in kLoaderInfo is the length of both arrays, so the
// three change together.
const LoadFunc TutoHelperLayer::kLoadFunc[] = {&loaderFunc<TutoHelperLayerLoader>, &loaderFunc<ItemViewLoader>};
const LoaderInfo TutoHelperLayer::kLoaderInfo = {2, TutoHelperLayer::kClassName, TutoHelperLayer::kLoadFunc, true, true};

TutoHelperLayer* TutoHelperLayer::create() { return createNode<TutoHelperLayer>(); }

bool TutoHelperLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

TutoHelperLayer::~TutoHelperLayer() {
    // The sprite frame cache is shared, so a later screen that needs these frames has to load the
    // atlas again.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kStoryAtlas);
    engine::safeRelease(m_helperUnit);
    engine::safeRelease(m_comment);
    for (auto*& l : m_label) engine::safeRelease(l);
    engine::safeRelease(m_nextSign);
    engine::safeRelease(m_sign);
    engine::safeRelease(m_itemView);
}

bool TutoHelperLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
// The comma operator drops bind's result: a matching name is reported as handled in any case, and
// a name that matches nothing falls through to false.
#define VOSK_BIND(field, text) \
    if (std::strcmp(name, text) == 0) return engine::LayoutMemberBinding::bind(field, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_comment, "comment");
    VOSK_BIND(m_label[0], "label0");
    VOSK_BIND(m_label[1], "label1");
    VOSK_BIND(m_nextSign, "nextSign");
    VOSK_BIND(m_sign, "sign");
    VOSK_BIND(m_itemView, "itemView");
#undef VOSK_BIND
    return false;
}

engine::Node* TutoHelperLayer::member(const std::string& name) const {
    if (name == "comment") return m_comment;
    if (name == "label0") return m_label[0];
    if (name == "label1") return m_label[1];
    if (name == "nextSign") return m_nextSign;
    if (name == "sign") return m_sign;
    if (name == "itemView") return m_itemView;
    return nullptr;
}

void TutoHelperLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(kBgQuest, 1);
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(false);
    setTouchMode(engine::kTouchesAllAtOnce);
    setTouchEnabled(true);
    // Keeps the row from being pressed while the comment is still up; the second guide touch turns
    // it on again.
    if (m_itemView) m_itemView->setTouchEnabled(false);

    Tutorial* tutorial = Tutorial::getInstance();
    engine::Array* helpers = tutorial->getHelper();
    Tutorial::destroyInstance();
    auto* helper = helpers && helpers->count() > 0 ? dynamic_cast<engine::Dictionary*>(helpers->objectAtIndex(0))
                                                   : nullptr;
    engine::Array* rows = engine::Array::create();
    if (helper) {
        const std::string unitId = RowValue::text(helper, "unit_id");
        UnitMaster* masters = UnitMaster::getInstance();
        engine::Dictionary* master = masters->getUnitItem(unitId.c_str());
        // These four fields are written into the helper row itself, because that row is what the
        // list cell is loaded with below.
        copyField(helper, "id", master, "unit_id");
        copyField(helper, "race_id", master, "race_id");
        copyField(helper, "cost", master, "cost");
        copyField(helper, "type_id", master, "unit_type");
        // The departure gets the unit row at the helper's level; the master's own row stays.
        engine::Dictionary* unit = copyOf(masters->getUnitItem(unitId.c_str()));
        UnitMaster::destroyInstance();
        // Only the copy gets the level: a helper with unit_level 12 yields a unit row whose level
        // is 12.
        unit->setObject(engine::String::create(RowValue::text(helper, "unit_level")), "level");
        // onEnter can run again, so the row of an earlier entry is let go before the new one is
        // retained. The retain keeps the row alive until itemPressed.
        engine::safeRelease(m_helperUnit);
        m_helperUnit = unit;
        m_helperUnit->retain();
        rows->addObject(helper);
    } else {
        engine::log("TutoHelperLayer: the tutorial has no helper");
    }
    // Without a helper the list is still loaded, with an empty array under "stage".
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(rows, "stage");
    if (m_itemView) m_itemView->load(list, &HelperItem::kLoaderInfo);
}

void TutoHelperLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    tuto::runTimeline(animMgr(), "Default Timeline");
}

// The counter is the whole state of the guide: touch 1 swaps label0 for label1 and shows nextSign,
// touch 2 closes the comment and opens the list, and touch 3 or later just hides the sign. The
// sound plays in all three cases.
void TutoHelperLayer::ccTouchesEnded(engine::Set*, engine::Event*) {
    ++m_touches;
    tuto::guideSound();
    if (m_touches == 1) {
        tuto::show(m_label[0], false);
        tuto::show(m_nextSign, true);
        tuto::show(m_label[1], true);
    } else if (m_touches == 2) {
        tuto::show(m_comment, false);
        tuto::show(m_sign, true);
        tuto::setZ(m_itemView, 3);
        tuto::runTimeline(animMgr(), "Default Timeline");
        if (m_itemView) {
            m_itemView->setTouchEnabled(true);
            m_itemView->setButtonAction(callfuncI_selector(TutoHelperLayer::itemPressed), this);
        }
    } else {
        tuto::show(m_sign, false);
    }
}

// The index is ignored since the list holds at most one row. The mode is set before the row is
// loaded, and the screen is pushed, so this layer stays beneath it.
void TutoHelperLayer::itemPressed(int) {
    DataLayer* departure = loadCCB2(TutoStartConfLayer::kLoaderInfo);
    if (!departure) return;
    departure->initialize(3);
    departure->load(m_helperUnit, nullptr);
    if (BaseScene* host = BaseScene::get()) host->pushLayer(departure, true, true);
}

}  // namespace N_UI
