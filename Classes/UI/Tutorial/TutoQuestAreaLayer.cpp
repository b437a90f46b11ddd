/*
 * Fills the list with one stage row chosen by the tutorial checkpoint and leads from that row to
 * the helper choice. The layout loader first hands over the nodes by name; onEnter then fixes the
 * stage number, fetches its master row and loads it into the item view. A tap comes back through
 * itemPressed, which looks at the same stage number and not at the row tapped. The number must
 * therefore be set before the list can take a tap.
 */
#include "UI/Tutorial/TutoQuestAreaLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ItemView.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoHelperLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/Tutorial.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Tutorial/UI_TutoQuestAreaLayer";
}

// Entry i here goes with entry i of kLoadFunc, and the 2 in kLoaderInfo is the length of both
// arrays. A class added for the layout needs a name, a function at the same index and a higher
// count.
const char* const TutoQuestAreaLayer::kClassName[] = {"TutoQuestAreaLayer", "ItemView"};
const LoadFunc TutoQuestAreaLayer::kLoadFunc[] = {
    &loaderFunc<TutoQuestAreaLayerLoader>,
    &loaderFunc<ItemViewLoader>,
};
const LoaderInfo TutoQuestAreaLayer::kLoaderInfo = {2, TutoQuestAreaLayer::kClassName, TutoQuestAreaLayer::kLoadFunc, true, true};

TutoQuestAreaLayer* TutoQuestAreaLayer::create() { return createNode<TutoQuestAreaLayer>(); }

bool TutoQuestAreaLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

TutoQuestAreaLayer::~TutoQuestAreaLayer() {
    engine::safeRelease(m_areaName);
    engine::safeRelease(m_itemView);
    for (int i = 0; i < 2; ++i) {
        engine::safeRelease(m_clearStage[i]);
        engine::safeRelease(m_stageName[i]);
        engine::safeRelease(m_difficulty[i]);
        engine::safeRelease(m_needStamina[i]);
        engine::safeRelease(m_stageIcon[i]);
    }
}

// A target other than this layer, a null name or an unknown name gives false. A match binds the
// node and returns true through the comma operator, whatever bind itself does.
bool TutoQuestAreaLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::strcmp(name, "areaName") == 0)
        return engine::LayoutMemberBinding::bind(m_areaName, node, kSource, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "itemView") == 0)
        return engine::LayoutMemberBinding::bind(m_itemView, node, kSource, __FUNCTION__, __LINE__), true;
    // The longest name built here, "difficultuLv1", takes 14 bytes with its terminator, so 24
    // leave room for a one-digit index.
    char indexed[24];
    for (int i = 0; i < 2; ++i) {
#define VOSK_BIND(field, format)                                                                  \
    std::snprintf(indexed, sizeof indexed, format, i);                                            \
    if (std::strcmp(name, indexed) == 0)                                                          \
        return engine::LayoutMemberBinding::bind(field[i], node, kSource, __FUNCTION__, __LINE__), true
        VOSK_BIND(m_clearStage, "clearStage%d");
        VOSK_BIND(m_stageName, "stageName%d");
        // Names are compared letter by letter, so this spelling has to stay the same here and in
        // member().
        VOSK_BIND(m_difficulty, "difficultuLv%d");
        VOSK_BIND(m_needStamina, "needStamina%d");
        VOSK_BIND(m_stageIcon, "stageIcon%d");
#undef VOSK_BIND
    }
    return false;
}

engine::Node* TutoQuestAreaLayer::member(const std::string& name) const {
    if (name == "areaName") return m_areaName;
    if (name == "itemView") return m_itemView;
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        if (name == "clearStage" + n) return m_clearStage[i];
        if (name == "stageName" + n) return m_stageName[i];
        if (name == "difficultuLv" + n) return m_difficulty[i];
        if (name == "needStamina" + n) return m_needStamina[i];
        if (name == "stageIcon" + n) return m_stageIcon[i];
    }
    return nullptr;
}

void TutoQuestAreaLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(kBgQuest, 1);
    BaseScene* host = BaseScene::get();
    if (host) host->shieldFooder(true);
    Tutorial* tutorial = Tutorial::getInstance();
    const int checkpoint = tutorial->getCheckPoint();
    // Another checkpoint leaves m_stage as it was, 0 on a fresh layer, and the z-order change is
    // skipped too.
    if (checkpoint == 4) {
        m_stage = 3;
        if (host) host->changeZorder(10, 5, 1);
    }
    if (host) host->setBtnEnable(false);
    setTouchEnabled(true);
    tuto::setText(m_areaName, kAreaName);
    engine::Dictionary* row = tutorial->getQuestStageMaster(std::to_string(m_stage));
    Tutorial::destroyInstance();
    // The item view is given a dictionary whose "stage" key holds an array of rows, so the single
    // row is wrapped twice. With no row for the stage the array stays empty and the list is still
    // loaded, after a log line.
    engine::Array* rows = engine::Array::create();
    if (row)
        rows->addObject(row);
    else
        engine::log("TutoQuestAreaLayer: the tutorial has no stage %d", m_stage);
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(rows, "stage");
    for (engine::Node* n : m_clearStage) tuto::show(n, false);
    // The action and the rows below need the item view; without one the header text and the hidden
    // clear marks are already in place.
    if (!m_itemView) return;
    m_itemView->setButtonAction(callfuncI_selector(TutoQuestAreaLayer::itemPressed), this);
    m_itemView->initialize(2);
    m_itemView->load(list, &QuestAreaItem::kLoaderInfo);
}

void TutoQuestAreaLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    tuto::runTimeline(animMgr(), "Default Timeline");
}

// The index is ignored because the list has at most one row. For a stage other than 3 the tap does
// nothing, and if the helper layout fails to load this layer stays up.
void TutoQuestAreaLayer::itemPressed(int) {
    if (m_stage != 3) return;
    DataLayer* helper = loadCCB2(TutoHelperLayer::kLoaderInfo);
    if (helper) replaceLayer(helper, true, true);
}

}  // namespace N_UI
