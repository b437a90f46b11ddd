/*
 * Gathers the tutorial's team, material and experience into one dictionary, shows it on the bound
 * nodes and passes the same dictionary to the next screen. The layout has to bind the cells and
 * the item view before onEnter, which builds the data, fills those nodes and keeps the dictionary.
 * A press on the item view then loads the reinforcement screen with it and replaces this layer. A
 * cell or item view the layout did not supply is skipped.
 */
#include "UI/Tutorial/TutoBaseSelectLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ItemView.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoReinforceScene.h"
#include "UI/Unit/UnitItem.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Tutorial/UI_TutoBaseSelectLayer";

// Copies the entries only: the value objects are handed on as they are, while replacing a key in
// the result leaves the source row alone. A null row gives an empty dictionary, not null.
engine::Dictionary* copyOf(engine::Dictionary* row) {
    engine::Dictionary* out = engine::Dictionary::create();
    if (row)
        for (const std::string& key : row->keys()) out->setObject(row->objectForKey(key), key);
    return out;
}

// Gives a single row the list shape passed to the item view: "stage" holding an array of one. A
// null row leaves that array empty.
engine::Dictionary* wrapped(engine::Object* row) {
    engine::Array* list = engine::Array::create();
    if (row) list->addObject(row);
    engine::Dictionary* out = engine::Dictionary::create();
    out->setObject(list, "stage");
    return out;
}

}  // namespace

const char* const TutoBaseSelectLayer::kClassName[] = {"TutoBaseSelectLayer", "UnitItem", "BatchNode", "ItemView"};
// Entry i here loads the class at entry i of kClassName. A new node class needs the same place in
// both tables, and the count of 4 in kLoaderInfo has to follow.
const LoadFunc TutoBaseSelectLayer::kLoadFunc[] = {&loaderFunc<TutoBaseSelectLayerLoader>, &loaderFunc<UnitItemLoader>,
                                                   &loaderFunc<BatchNodeLoader>, &loaderFunc<ItemViewLoader>};
const LoaderInfo TutoBaseSelectLayer::kLoaderInfo = {4, TutoBaseSelectLayer::kClassName,
                                                     TutoBaseSelectLayer::kLoadFunc, true, true};

TutoBaseSelectLayer* TutoBaseSelectLayer::create() { return createNode<TutoBaseSelectLayer>(); }

bool TutoBaseSelectLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

TutoBaseSelectLayer::~TutoBaseSelectLayer() {
    for (auto*& c : m_cells) engine::safeRelease(c);
    engine::safeRelease(m_itemView);
    engine::safeRelease(m_sign);
    engine::safeRelease(m_comment);
    engine::safeRelease(m_dictionary);
}

bool TutoBaseSelectLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    char cell[16];
    for (int i = 0; i < kCells; ++i) {
        // With five cells the names run from "unitItem0" to "unitItem4", which fit the 16 bytes
        // with their terminator.
        std::snprintf(cell, sizeof cell, "unitItem%d", i);
        if (std::strcmp(name, cell) == 0)
            return engine::LayoutMemberBinding::bind(m_cells[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    // The comma drops the result of bind, so a known name is reported as handled whatever bind
    // returns.
    if (std::strcmp(name, "itemView") == 0)
        return engine::LayoutMemberBinding::bind(m_itemView, node, kSource, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "sign") == 0)
        return engine::LayoutMemberBinding::bind(m_sign, node, kSource, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "comment") == 0)
        return engine::LayoutMemberBinding::bind(m_comment, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

engine::Dictionary* TutoBaseSelectLayer::buildDictionary() {
    auto* controller = new TutorialController();
    // The team is read long after the controller is released, so the array must not depend on the
    // controller staying alive. Its entry 0 is the base; the others only fill cells.
    engine::Array* team = controller->getActiveDeckUnits(false, "1");
    controller->release();
    auto* base = team->count() > 0 ? dynamic_cast<engine::Dictionary*>(team->objectAtIndex(0)) : nullptr;
    if (!base) engine::log("TutoBaseSelectLayer: the tutorial team is empty");

    Tutorial* tutorial = Tutorial::getInstance();
    engine::Array* materials = tutorial->getTutoUnits("material");
    Tutorial::destroyInstance();
    auto* material = materials && materials->count() > 0
                         ? dynamic_cast<engine::Dictionary*>(materials->objectAtIndex(0))
                         : nullptr;
    engine::Array* materialUnit = engine::Array::create();
    engine::Object* getExp = nullptr;
    if (material) {
        UnitMaster* masters = UnitMaster::getInstance();
        engine::Dictionary* master = masters->getItem("unit_id", RowValue::text(material, "unit_id"));
        // A copy: the master model's row stays as it is.
        engine::Dictionary* row = copyOf(master);
        UnitMaster::destroyInstance();
        // If the master has no row for the unit, the copy is empty and the material entry carries
        // this level alone.
        row->setObject(engine::String::create("1"), "level");
        materialUnit->addObject(row);
        getExp = material->objectForKey("init_exp");
    } else {
        engine::log("TutoBaseSelectLayer: the tutorial has no material unit");
    }
    // A missing material or a missing "init_exp" counts as no gain, so the sum below and the
    // "getExp" entry both have a value.
    if (!getExp) getExp = engine::String::create("0");

    engine::Dictionary* after = nullptr;
    if (base) {
        // The status is asked for at the total, not at the gain: a base with 100 exp and a
        // material worth 250 is looked up at 350.
        const int total = RowValue::intOf(base, "exp") + RowValue::intOf(getExp);
        UnitBox* box = UnitBox::getInstance();
        after = box->getUnitStatusWithExp(RowValue::text(base, "unit_id"), std::to_string(total));
        UnitBox::destroyInstance();
    }

    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(team, "unitData");
    // Without a base, "baseData" is an empty array and "afterStatus" an empty dictionary. The keys
    // stay present, so readers test the count instead of the key.
    engine::Array* baseData = engine::Array::create();
    if (base) baseData->addObject(base);
    d->setObject(baseData, "baseData");
    d->setObject(materialUnit, "materialUnit");
    d->setObject(getExp, "getExp");
    d->setObject(after ? after : engine::Dictionary::create(), "afterStatus");
    return d;
}

void TutoBaseSelectLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(3), 1);
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(false);
    setTouchEnabled(true);

    engine::Dictionary* d = buildDictionary();
    auto* team = dynamic_cast<engine::Array*>(d->objectForKey("unitData"));
    // Team entries 1 on fill the cells; the last cell belongs to the material.
    for (unsigned int k = 1; team && k < team->count() && k <= static_cast<unsigned int>(kCells); ++k) {
        // Entry k goes to cell k - 1, since entry 0 is the base. A team of five fills cells 0 to
        // 3; a sixth member would land in cell 4, which the material loaded afterwards takes over.
        UnitItem* cell = m_cells[k - 1];
        if (!cell) continue;
        cell->initialize(2);
        cell->load(dynamic_cast<engine::Dictionary*>(team->objectAtIndex(k)), nullptr);
    }
    auto* materialUnit = dynamic_cast<engine::Array*>(d->objectForKey("materialUnit"));
    if (materialUnit && materialUnit->count() > 0 && m_cells[kCells - 1]) {
        m_cells[kCells - 1]->initialize(2);
        m_cells[kCells - 1]->load(dynamic_cast<engine::Dictionary*>(materialUnit->objectAtIndex(0)), nullptr);
    }
    auto* baseData = dynamic_cast<engine::Array*>(d->objectForKey("baseData"));
    if (m_itemView && baseData && baseData->count() > 0) {
        // The press is hooked up only when there is a base, so itemPressed is not reachable from
        // the item view with an empty team.
        m_itemView->setButtonAction(callfuncI_selector(TutoBaseSelectLayer::itemPressed), this);
        m_itemView->initialize(2);
        m_itemView->load(wrapped(baseData->objectAtIndex(0)), &UnitItem::kLoaderInfo);
    }
    // Drops the dictionary of an earlier entry. The new one is a separate, autoreleased object, so
    // it needs the retain below to last until itemPressed.
    engine::safeRelease(m_dictionary);
    m_dictionary = d;
    m_dictionary->retain();
}

void TutoBaseSelectLayer::onExit() {
    AnimDataLayer::onExit();
    setTouchEnabled(false);
}

void TutoBaseSelectLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    tuto::runTimeline(animMgr(), "Default Timeline");
}

void TutoBaseSelectLayer::itemPressed(int) {
    BaseScene* host = BaseScene::get();
    // A press during a running transition is ignored, which keeps a quick second press from
    // replacing the layer again.
    if (!host || host->getIsTransition()) return;
    DataLayer* screen = loadCCB2(TutoReinforceScene::kLoaderInfo);
    if (!screen) return;
    // Loaded before the host gets the screen, so the data is in place when it enters.
    screen->load(m_dictionary, nullptr);
    host->replaceLayer(screen, true, true);
}

}  // namespace N_UI
