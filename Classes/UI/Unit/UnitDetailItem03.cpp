/*
 * Shows a unit's three abilities as buttons and leads from a missing one to the quest that awakens
 * it. load stores the ability ids and obtained flags by place, and the buttons, the dialog text
 * and isObtained all use that same place number. A press goes through btnAbility to abilityText,
 * which writes the text, decides whether the quest may be offered and remembers its stage. The
 * dialog then answers through dlgCallback, which uses the remembered stage to open the quest map.
 * load therefore has to come before any press.
 */
#include "UI/Unit/UnitDetailItem03.h"

#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/CloseModalDlg.h"
#include "UI/ControlButton.h"
#include "UI/Quest/QuestMap.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Collection.h"
#include "model/QuestArea.h"
#include "model/QuestStage.h"
#include "model/UnitAbility.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UI_UnitDetailItem03";

std::string textOf(Dictionary* row, const std::string& key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

// A null list, an index out of range or an entry that is not a string gives "". That makes place
// -1 harmless: its text turns into the number 0, read as no ability and not obtained.
std::string textAt(Array* list, int i) {
    auto* s = list && i >= 0 && i < static_cast<int>(list->count()) ? dynamic_cast<String*>(list->objectAtIndex(i)) : nullptr;
    return s ? s->str() : "";
}

}  // namespace

const char* const UnitDetailItem03::kClassName[] = {"UnitDetailItem03"};
const LoadFunc UnitDetailItem03::kLoadFunc[] = {&loaderFunc<UnitDetailItem03Loader>};
const LoaderInfo2 UnitDetailItem03::kLoaderInfo = {1, UnitDetailItem03::kClassName, UnitDetailItem03::kLoadFunc};

UnitDetailItem03* UnitDetailItem03::create() { return createNode<UnitDetailItem03>(); }

UnitDetailItem03::~UnitDetailItem03() {
    safeRelease(m_unitId);
    safeRelease(m_abilityIds);
    safeRelease(m_obtained);
    for (ControlButton*& b : m_buttons) safeRelease(b);
}

bool UnitDetailItem03::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // Layout names count from 0, "ability0" to "ability2", whereas the keys in the unit record
    // count from 1.
    for (int i = 0; i < kPlaces; ++i)
        if (("ability" + std::to_string(i)) == name)
            return LayoutMemberBinding::bind(m_buttons[i], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler UnitDetailItem03::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnAbility") == 0) return cccontrol_selector(UnitDetailItem03::btnAbility);
    return nullptr;
}

bool UnitDetailItem03::isObtained(int place) const { return std::atoi(textAt(m_obtained, place).c_str()) != 0; }

// Finds the master row for the ability at a place. An id that is empty, "0" or not a number means
// the place has none, and the search is skipped.
Dictionary* UnitDetailItem03::abilityRow(int place) {
    const std::string id = textAt(m_abilityIds, place);
    if (std::atoi(id.c_str()) == 0) return nullptr;
    UnitAbility* abilities = UnitAbility::getInstance();
    Dictionary* row = abilities->getList()->objectForKeyAndValue("ability_id", id, true);
    UnitAbility::destroyInstance();
    return row;
}

void UnitDetailItem03::load(Dictionary* unit, const LoaderInfo2*) {
    // Kept beyond load because abilityText needs the unit id again to look up the awakening stage.
    assignRetained(m_unitId, String::create(textOf(unit, "unit_id")));
    safeRelease(m_abilityIds);
    m_abilityIds = Array::create();
    m_abilityIds->retain();
    // Shifts from keys to places: "ability_1" lands at index 0, which is the tag of the first
    // button. An absent key still adds "", so later entries keep their place.
    for (int i = 1; i <= kPlaces; ++i) m_abilityIds->addObject(String::create(textOf(unit, "ability_" + std::to_string(i))));
    m_friend = std::atoi(textOf(unit, "is_friend").c_str()) != 0;

    for (int place = 0; place < kPlaces; ++place) {
        Dictionary* row = abilityRow(place);
        ControlButton* b = m_buttons[place];
        // A place without an ability leaves its button as the layout made it, not enabled here and
        // with an empty frame name.
        if (!row || !b) continue;
        b->setTitleForState(textOf(row, "name"), kControlStateNormal);
        b->initialize(1);
        // Every ability starts gray; the last loop turns obtained ones gold once the flags are
        // known.
        b->setBackgroundSpriteFrame(kGrayFrame);
        m_frames[place] = kGrayFrame;
        b->setEnabled(true);
        b->setZoomOnTouchDown(true);
    }

    safeRelease(m_obtained);
    m_obtained = Array::create();
    m_obtained->retain();
    // Flags carried by the unit record itself take priority. Only the first key is tested, and its
    // presence decides the source for all three places.
    if (unit && unit->objectForKey("collection_ability_1")) {
        for (int i = 1; i <= kPlaces; ++i)
            m_obtained->addObject(String::create(textOf(unit, "collection_ability_" + std::to_string(i))));
    } else {
        Collection* collection = Collection::getInstance();
        Dictionary* entry = collection->getList()->objectForKeyAndValue("u_collection.unit_id", m_unitId->str(), true);
        for (int i = 1; i <= kPlaces; ++i)
            // A missing flag reads "0".
            m_obtained->addObject(String::create(entry ? textOf(entry, "ability_" + std::to_string(i)) : "0"));
        Collection::destroyInstance();
    }
    // Runs after m_obtained is complete because isObtained reads from it. If the second flag is
    // "1", place 1 gets the gold frame.
    for (int place = 0; place < kPlaces; ++place)
        if (isObtained(place) && m_buttons[place]) {
            m_buttons[place]->setBackgroundSpriteFrame(kGoldFrame);
            m_frames[place] = kGoldFrame;
        }
}

// When it returns false, text is left untouched and challenge is false. The models are opened only
// after the early returns, so each getInstance below is matched by the destroyInstance at the end.
bool UnitDetailItem03::abilityText(int place, std::string& text, bool& challenge) {
    challenge = false;
    Dictionary* row = abilityRow(place);
    if (!row) return false;
    text = "【" + textOf(row, "name") + "】\n\n" + textOf(row, "description") + "\n";
    // An obtained ability, or a page in mode 1, needs no quest hint, so only name and description
    // are shown.
    if (isObtained(place) || m_mode == 1) return true;
    QuestStage* stages = QuestStage::getInstance();
    VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
    const std::string unitId = m_unitId ? m_unitId->str() : "";
    // The lookup counts abilities from 1, hence place 0 asks for "1".
    String* stage = stages->getSubStageIdWithAbility(unitId, std::to_string(place + 1));
    if (stage) {
        const std::string stageId = stage->str();
        Dictionary* master = stages->getMasterDataWithStageId(stageId);
        const std::string stageName = textOf(master, "stage_name");
        const std::string areaId = textOf(master, "area_id");
        Dictionary* area = areas->getMasterDataWithAreaId(areaId);
        const std::string areaName = textOf(area, "area_name");
        String* needLevel = stages->getUnlockLevelWithStageId(stageId);
        // Being in this list is what counts as unlocked; the master row alone only supplies names.
        const bool unlocked = stages->getList()->objectForKeyAndValue("m_quest_stage.stage_id", stageId, true) != nullptr;
        bool open = false;
        if (unlocked) {
            // Remembered for dlgCallback, which gets nothing but a button tag. It is stored only
            // for an unlocked stage, the one case in which the challenge can be offered.
            m_stageId = std::atoi(stageId.c_str());
            open = areas->getItem("u_quest_area.area_id", areaId) != nullptr;
        }
        // The hint is added only when level, area and stage name are all known, which avoids a
        // text with gaps.
        if (needLevel && !areaName.empty() && !stageName.empty()) {
            text += "\n◆覚醒クエスト\n「" + stageName + "」をクリア\n◆必要モンスターLv：" + needLevel->str() +
                    "\n◆出現エリア：" + areaName;
            if (areas->getProgress(areaId) < 1) text += "\n\nこのエリアはまだ未開放です\n";
        }
        // All three conditions must hold; a friend's unit shows the hint but cannot start the
        // quest.
        challenge = unlocked && open && !m_friend;
    }
    VO_Model::QuestArea::destroyInstance();
    QuestStage::destroyInstance();
    return true;
}

// The sender's tag is the place. A sender that is not a node gives -1, for which abilityText
// returns false and no dialog opens.
void UnitDetailItem03::btnAbility(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    const int place = node ? node->getTag() : -1;
    std::string text;
    bool challenge = false;
    if (!abilityText(place, text, challenge)) return;
    BaseScene* host = BaseScene::get();
    if (host) host->setScaleFactor(2);
    CloseModalDlg::showAbility(nullptr, text.c_str(), callfuncI_selector(UnitDetailItem03::dlgCallback), this,
                               kChallenge, nullptr, challenge);
    if (host) host->setScaleFactor(1);
}

// Tag 0 closes without further action; any other tag goes to the quest map.
void UnitDetailItem03::dlgCallback(int tag) {
    if (tag == 0) return;
    QuestStage* stages = QuestStage::getInstance();
    Dictionary* stage = stages->getMasterDataWithStageId(std::to_string(m_stageId));
    BaseScene* host = BaseScene::get();
    if (stage && host) {
        // The map receives this same dictionary, so the entry has to be written before map->load.
        stage->setObject(String::create("0"), "world_id");
        host->setScaleFactor(2);
        host->changeButton(BaseScene::kSceneQuest);
        if (DataLayer* map = loadCCB2(QuestMap::kLoaderInfo)) {
            // The mode is set and the stage loaded before the map replaces the current layers.
            map->initialize(1);
            map->load(stage, nullptr);
            host->replaceAllLayers(map, true, true);
        }
    }
    // Comes last because the stage row was obtained from this model and is still in use while the
    // map loads.
    QuestStage::destroyInstance();
}

}  // namespace N_UI
