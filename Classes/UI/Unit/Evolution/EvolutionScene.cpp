/*
 * Shows a chosen unit beside its evolved form with the materials and the price, and sends the
 * evolve request. The first onEnter reads the selection from the controller of the layer below,
 * fills the slots and labels, and collects a code in m_reasons for each obstacle it meets. If
 * there is none, it replaces the selection with the one meant for the request. The button then
 * shows the obstacles, asks for confirmation or sends the request. The reply becomes the next
 * selection, which EffectEvolution reads when it takes this screen's place.
 */
#include "UI/Unit/Evolution/EvolutionScene.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/Unit/Evolution/EffectEvolution.h"
#include "UI/Unit/UnitItem.h"
#include "controller/EvolutionController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelProtocol.h"
#include "model/Collection.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/N_QZ.h"
#include "services/ValueUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Evolution/UI_EvolutionScene";
const Color3B kRed(255, 0, 0);
const Color3B kGreen(0, 255, 0);

std::string textOf(Dictionary* row, const char* key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}
int intOf(Dictionary* row, const char* key) { return std::atoi(textOf(row, key).c_str()); }
// A null node, or one that is no label, is skipped, so the layout may leave out fields. setColour
// behaves the same way.
void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}
void setColour(Node* node, const Color3B& c) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) rgba->setColor(c);
}

}  // namespace

const char* const EvolutionScene::kClassName[] = {"EvolutionScene", "UnitItem", "BatchNode"};
const LoadFunc EvolutionScene::kLoadFunc[] = {&loaderFunc<EvolutionSceneLoader>, &loaderFunc<UnitItemLoader>,
                                              &loaderFunc<BatchNodeLoader>};
// The 3 matches the length of the two arrays above, which pair a class name with its loader
// function by index. A class added to one needs its partner in the other and a new count here.
const LoaderInfo EvolutionScene::kLoaderInfo = {3, EvolutionScene::kClassName, EvolutionScene::kLoadFunc, true, true};
// The index is the reason code collected in m_reasons. This class adds 0, 1 and 5 itself, and
// further codes arrive in the materials' reasons lists, so reordering the texts changes what a
// code tells the player.
const char* const EvolutionScene::errMessage[] = {
    "LvMaxでないと進化することができません",
    "進化に必要なゴールドが足りません",
    "必要なモンスターが足りません",
    "進化に必要なモンスターが\nチームに編成されているため\n進化させることが出来ません",
    "進化に必要なモンスターが\nお気に入り登録されているため\n進化させることが出来ません",
    "進化出来ません",
};
const char* const EvolutionScene::warnMessage[] = {"お気に入り登録中のモンスターです。\n本当に進化しますか？"};

EvolutionScene* EvolutionScene::create() { return createNode<EvolutionScene>(); }

bool EvolutionScene::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    BaseScene* host = BaseScene::get();
    ControllerBase* below = host ? host->getController(true) : nullptr;
    // The controller is borrowed: it is neither retained here nor released in the destructor, so
    // its owner has to outlive this screen. With no host or no controller below, the pointer stays
    // null and onEnter records reason 5.
    m_controller = dynamic_cast<EvolutionController*>(below);
    if (below && !m_controller) {
        // Only the evolution picker opens this screen; anything else gets the generic error.
        log("EvolutionScene: no evolution controller below");
        below->errorProc();
    }
    m_user = ::User::getInstance();
    return true;
}

EvolutionScene::~EvolutionScene() {
    for (Node** n : {&m_lv, &m_hp, &m_needSoul, &m_attack, &m_skillLv, &m_afterLv, &m_afterHP, &m_afterNeedSoul,
                     &m_afterAttack, &m_afterSkillLv, &m_needMoney, reinterpret_cast<Node**>(&m_unit),
                     reinterpret_cast<Node**>(&m_evolutionUnit), reinterpret_cast<Node**>(&m_btnEvolution)})
        safeRelease(*n);
    for (int i = 0; i < kMaterialSlots; ++i) {
        safeRelease(m_materialUnit[i]);
        safeRelease(m_materialCount[i]);
    }
    // Answers the getInstance call in init, and is skipped when init returned before making it.
    if (m_user) ::User::destroyInstance();
}

bool EvolutionScene::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
// Each use expands to an if that binds the node and returns true; the comma operator drops bind's
// own result. As a macro, it lets __LINE__ give the line of the single binding.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_lv, "lv");
    VOSK_BIND(m_hp, "hp");
    VOSK_BIND(m_needSoul, "needSoul");
    VOSK_BIND(m_attack, "attack");
    VOSK_BIND(m_skillLv, "skillLv");
    VOSK_BIND(m_afterLv, "afterLv");
    VOSK_BIND(m_afterHP, "afterHP");
    VOSK_BIND(m_afterNeedSoul, "afterNeedSoul");
    VOSK_BIND(m_afterAttack, "afterAttack");
    VOSK_BIND(m_afterSkillLv, "afterSkillLv");
    VOSK_BIND(m_needMoney, "needMoney");
    VOSK_BIND(m_unit, "unit");
    VOSK_BIND(m_evolutionUnit, "evolutionUnit");
    VOSK_BIND(m_btnEvolution, "btnEvolutionScene");
    VOSK_BIND(m_prevBtn, "prevBtn");
    VOSK_BIND(m_viewTitle, "viewTitle");
#undef VOSK_BIND
    for (int i = 0; i < kMaterialSlots; ++i) {
        const std::string unit = "materialUnit" + std::to_string(i), count = "materialCount" + std::to_string(i);
        if (unit == name) return LayoutMemberBinding::bind(m_materialUnit[i], node, kSource, __FUNCTION__, __LINE__), true;
        if (count == name) return LayoutMemberBinding::bind(m_materialCount[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

SEL_CCControlHandler EvolutionScene::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(EvolutionScene::prevPressed);
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(EvolutionScene::btnPressed);
    return nullptr;
}

// Looks a label up by its layout name. An unknown name or an unbound label gives null, but name
// itself must not be null, because strcmp reads it.
Node* EvolutionScene::member(const char* name) const {
    const std::pair<const char*, Node*> named[] = {
        {"lv", m_lv},           {"hp", m_hp},           {"needSoul", m_needSoul},         {"attack", m_attack},
        {"skillLv", m_skillLv}, {"afterLv", m_afterLv}, {"afterHP", m_afterHP},           {"afterNeedSoul", m_afterNeedSoul},
        {"afterAttack", m_afterAttack}, {"afterSkillLv", m_afterSkillLv}, {"needMoney", m_needMoney}};
    for (const auto& n : named)
        if (strcmp(n.first, name) == 0) return n.second;
    return nullptr;
}

void EvolutionScene::onEnter() {
    AnimDataLayer::onEnter();
    // The screen is filled once. Without an obstacle, the selection is swapped below for one that
    // has no evo entry, so a second pass would find nothing to evolve into and add reason 5.
    if (m_filled) return;
    m_filled = true;
    auto* base = m_controller ? dynamic_cast<Dictionary*>(m_controller->getSelectedItem()) : nullptr;
    auto* evo = base ? dynamic_cast<Dictionary*>(base->objectForKey("evo")) : nullptr;
    if (!evo) {
        // Nothing to evolve into: the button refuses.
        m_reasons.push_back(5);
        return;
    }
    // Both instances are taken after the early return above, so the two destroyInstance calls at
    // the end of the method always have a getInstance to answer.
    UnitMaster* masters = UnitMaster::getInstance();
    Collection* collection = Collection::getInstance();
    if (m_unit) {
        m_unit->initialize(0);
        m_unit->setPict(intOf(base, "unit_id"));
        m_unit->setPropertyFrame(intOf(base, "race_id"));
        m_unit->setTypeIcon(intOf(base, "unit_type"), intOf(base, "race_id"));
    }
    Dictionary* evolved = masters->getItem("unit_id", textOf(evo, "evo_unit_id"));
    if (m_evolutionUnit) {
        m_evolutionUnit->initialize(0);
        // The collection row decides whether the evolved unit may be shown and the master row
        // supplies its picture, race and type. If either is absent, the question mark picture is
        // used.
        if (collection->getItem("u_collection.unit_id", textOf(evo, "evo_unit_id")) && evolved) {
            m_evolutionUnit->setPict(intOf(evolved, "unit_id"));
            m_evolutionUnit->setPropertyFrame(intOf(evolved, "race_id"));
            m_evolutionUnit->setTypeIcon(intOf(evolved, "unit_type"), intOf(evolved, "race_id"));
        } else {
            m_evolutionUnit->setPict(UnitItem::kQuestionId);
        }
    }
    for (Node* c : m_materialCount)
        if (c) c->setVisible(false);
    Array* summary = m_controller->getMaterialDetailInfo(evo);
    int filled = 0;
    // A missing summary is an obstacle by itself. filled then stays 0, which also makes the price
    // 0.
    if (!summary) m_reasons.push_back(5);
    else fillMaterials(evo, summary, filled);
    // setDispParam multiplies the price by mCnt, so the count has to be written before that call.
    evo->setObject(String::create(std::to_string(filled)), "mCnt");
    setDispParam(base, evo);
    // Tested only now because fillMaterials and setDispParam both add reasons. With an obstacle
    // the old selection stays in place, and request never gets as far as the controller.
    if (m_reasons.empty()) {
        Dictionary* selection = Dictionary::create();
        selection->setObject(String::create(textOf(base, "unit_uid")), "base");
        selection->setObject(String::create(textOf(base, "unit_id")), "base_unit_id");
        selection->setObject(String::create(textOf(evo, "evo_unit_id")), "evo_unit_id");
        selection->setObject(String::create(textOf(evolved, "rarity")), "evo_unit_rarity");
        if (summary) selection->setObject(summary, "materials");
        m_controller->setSelectedItem(selection);
    }
    UnitMaster::destroyInstance();
    Collection::destroyInstance();
}

// Gives each needed copy its own slot: j is the slot, e the material and k the copy within it.
// With need_num 3 and total_cnt 1, one entry takes three slots while k runs 1, 2, 3; then k
// returns to 1 and e moves on. A null entry is passed over without using a slot. The loop ends
// when the materials or the slots run out.
void EvolutionScene::fillMaterials(Dictionary*, Array* summary, int& filled) {
    UnitMaster* masters = UnitMaster::getInstance();
    int j = 0, k = 1;
    unsigned int e = 0;
    while (e < summary->count() && j < kMaterialSlots) {
        auto* entry = dynamic_cast<Dictionary*>(summary->objectAtIndex(e));
        if (!entry) {
            ++e;
            continue;
        }
        UnitItem* thumb = m_materialUnit[j];
        Dictionary* master = masters->getItem("unit_id", textOf(entry, "unit_id"));
        // Written into the summary's own entry. The summary later travels as the selection's
        // materials, and EffectEvolution reads race_id from it to choose the slot frame.
        entry->setObject(String::create(textOf(master, "race_id")), "race_id");
        entry->setObject(String::create(textOf(master, "rarity")), "rarity");
        if (thumb) {
            thumb->initialize(0);
            thumb->setPict(intOf(entry, "unit_id"));
            thumb->setPropertyFrame(intOf(master, "race_id"));
            thumb->setTypeIcon(intOf(master, "unit_type"), intOf(master, "race_id"));
        }
        Node* label = m_materialCount[j];
        setLabel(label, textOf(entry, "total_cnt") + "体所持");
        if (label) label->setVisible(true);
        if (textOf(entry, "is_enough") == "0") {
            // Greys only the copies the player lacks: with total_cnt 1, copy 1 stays bright and
            // copies 2 and 3 are greyed. The label turns red for every copy of a material that is
            // short.
            if (intOf(entry, "total_cnt") < k && thumb) thumb->setGrayoutFilter(true);
            setColour(label, kRed);
            // A material with several copies adds its codes again for each slot; request removes
            // the duplicates.
            if (auto* reasons = dynamic_cast<Array*>(entry->objectForKey("reasons")))
                for (Object* r : reasons->objects()) m_reasons.push_back(ValueUtil::toInt(r));
        }
        if (intOf(entry, "need_num") > k) {
            ++k;
        } else {
            k = 1;
            ++e;
        }
        ++j;
    }
    // The result counts filled slots, not materials, so one material needed three times
    // contributes 3 to the price factor.
    filled = j;
    // Answers this method's own getInstance; onEnter makes its own pair of calls.
    UnitMaster::destroyInstance();
}

// Fills the labels and adds the obstacles that concern the base itself: reason 0 below the maximum
// level and reason 1 for too little money. It must run before onEnter tests m_reasons.
void EvolutionScene::setDispParam(Dictionary* base, Dictionary* evo) {
    const int money = ValueUtil::toInt(m_user ? m_user->getProperty("money") : nullptr);
    if (intOf(base, "level") < intOf(base, "max_level")) m_reasons.push_back(0);
    // A favourite base does not block the evolution; it only makes request ask for confirmation
    // first.
    if (textOf(base, "favorite_flg") == "1") m_warnIndex = 0;
    setLabel(m_lv, textOf(base, "level"));
    setLabel(m_hp, textOf(base, "hp"));
    setLabel(m_needSoul, textOf(base, "cost"));
    setLabel(m_attack, textOf(base, "atk"));
    setLabel(m_skillLv, textOf(base, "unit_skill_level"));
    setLabel(m_afterLv, "1");
    setLabel(m_afterHP, textOf(evo, "hp"));
    setLabel(m_afterNeedSoul, textOf(evo, "cost"));
    setLabel(m_afterAttack, textOf(evo, "atk"));
    const int skill = intOf(base, "unit_skill_level");
    // The skill level is halved and rounded up: 5 becomes 3, 4 becomes 2 and 1 stays 1.
    setLabel(m_afterSkillLv, std::to_string((skill + 1) / 2));
    // A lower value after evolution turns red and a higher one green, so hp going from 300 to 450
    // is green. Equal values keep the layout's colour.
    for (auto pair : {std::make_pair(m_afterHP, "hp"), std::make_pair(m_afterAttack, "atk")}) {
        const int before = intOf(base, pair.second), after = intOf(evo, pair.second);
        if (before > after) setColour(pair.first, kRed);
        else if (before < after) setColour(pair.first, kGreen);
    }
    // Halving lowers every level above 1, so no comparison with the new value is needed.
    if (skill > 1) setColour(m_afterSkillLv, kRed);
    // Maximum level times filled slots times rarity times 100: level 40, 3 slots and rarity 4 cost
    // 48000. The cast on the first factor makes the whole product 64 bits wide, and the money is
    // compared with that full value.
    const long long cost = static_cast<long long>(intOf(base, "max_level")) * intOf(evo, "mCnt") * intOf(base, "rarity") * 100;
    setLabel(m_needMoney, N_QZ::intNumberFormat(static_cast<int>(cost)));
    if (money < cost) {
        setColour(m_needMoney, kRed);
        m_reasons.push_back(1);
    }
}

void EvolutionScene::btnPressed(Object*, unsigned int) { request(); }

// Obstacles come first and end the call, so the favourite question appears only when the evolution
// could otherwise go ahead.
void EvolutionScene::request() {
    if (!m_reasons.empty()) {
        // The set drops repeated codes and sorts the rest: 2, 0, 2 gives the texts for 0 and then
        // 2, one per line. A code outside 0 to 5 adds no text but still blocks the request.
        std::set<int> codes(m_reasons.begin(), m_reasons.end());
        std::string text;
        for (int code : codes) {
            if (code < 0 || code > 5) continue;
            if (!text.empty()) text += "\n";
            text += errMessage[code];
        }
        ModalDlg::show(text.c_str(), static_cast<SEL_CallFuncI>(&EvolutionScene::errDlgCallback), this, "OK", nullptr);
        return;
    }
    if (m_warnIndex >= 0) {
        ModalDlg::show(warnMessage[m_warnIndex], static_cast<SEL_CallFuncI>(&EvolutionScene::warnDlgCallback), this, "OK",
                       "キャンセル");
        return;
    }
    callController();
}

void EvolutionScene::warnDlgCallback(int button) {
    // Button 0 leaves the screen as it was; any other value sends the request.
    if (button != 0) callController();
}

void EvolutionScene::callController() {
    if (!m_controller) return;
    // When getData reports that the request did not start, the loading animation is ended here
    // instead of waiting for a reply.
    if (!getData(m_controller, &EvolutionController::requestEvolve)) endLoadingAnime();
}

void EvolutionScene::onControllerCompleted(Object* reply) {
    auto* dict = dynamic_cast<Dictionary*>(reply);
    auto* selection = m_controller ? dynamic_cast<Dictionary*>(m_controller->getSelectedItem()) : nullptr;
    if (dict && m_controller) {
        // The effect reads these values from the selection, so they are carried from the old
        // selection into the reply before the reply replaces it. evo_unit_id and last_unit_id are
        // not copied and have to come with the reply.
        for (const char* key : {"base_unit_id", "materials", "evo_unit_rarity"})
            if (Object* value = selection ? selection->objectForKey(key) : nullptr) dict->setObject(value, key);
        // Has to happen before the effect goes on the stage, because its onEnter reads the
        // selected item.
        m_controller->setSelectedItem(dict);
        Array* old = m_controller->getunlockStageIds();
        auto* ids = dynamic_cast<Array*>(dict->objectForKey("unlock_stage_ids"));
        m_controller->setunlockStageIds(ids);
        // The new list is retained before the old one is released. If both were the same array,
        // releasing first could destroy it while still in use.
        if (Array* held = m_controller->getunlockStageIds()) held->retain();
        // The list it replaces was held the same way.
        safeRelease(old);
        // The effect takes this screen's place; the picker stays below it.
        auto* effect = dynamic_cast<EffectEvolution*>(loadCCB2(EffectEvolution::kLoaderInfo));
        if (effect) {
            effect->initialize(0);
            if (BaseScene* host = BaseScene::get()) host->replaceLayerToFullScreenLayer(effect);
        }
    }
    // Released last, because dict is the same object as reply and its lists are used up to this
    // point. A reply that is no dictionary is released here too.
    safeRelease(reply);
}

void EvolutionScene::prevPressed(Object*, unsigned int) {
    // A second press while the screen is closing would otherwise pop another layer.
    if (m_leaving) return;
    m_leaving = true;
    popLayer(true, true);
}

}  // namespace N_UI
