/*
 * Fills a unit panel from the first entry of a dictionary's "baseData" array and passes the whole
 * dictionary on to the reinforcement screen when the button is pressed. Nodes are bound by name
 * through onAssignCCBMemberVariable, and load writes into the ones that are bound, so binding has
 * to come first. The dictionary stays retained from load until the next load or the destructor,
 * because btnPressed needs it later.
 */
#include "UI/Tutorial/TutoUnitInfo.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoReinforceScene.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Tutorial/UI_TutoUnitInfo";
}

// The two arrays run in parallel: name i belongs to loader i. The leading 3 in kLoaderInfo is
// their length, so adding a node class means changing all three together.
const char* const TutoUnitInfo::kClassName[] = {"TutoUnitInfo", "UnitItem", "BatchNode"};
const LoadFunc TutoUnitInfo::kLoadFunc[] = {&loaderFunc<TutoUnitInfoLoader>, &loaderFunc<UnitItemLoader>,
                                            &loaderFunc<BatchNodeLoader>};
const LoaderInfo TutoUnitInfo::kLoaderInfo = {3, TutoUnitInfo::kClassName, TutoUnitInfo::kLoadFunc, true, true};

TutoUnitInfo* TutoUnitInfo::create() { return createNode<TutoUnitInfo>(); }

TutoUnitInfo::~TutoUnitInfo() {
    engine::safeRelease(m_dictionary);
    engine::safeRelease(m_unitItem);
    for (engine::LabelTTF** l : {&m_name, &m_level, &m_hp, &m_attack, &m_needSoul, &m_sbLv}) engine::safeRelease(*l);
}

engine::SEL_CCControlHandler TutoUnitInfo::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(TutoUnitInfo::btnPressed);
    return nullptr;
}

bool TutoUnitInfo::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
// The comma operator drops whatever bind returns and yields true, so a matched name counts as
// handled in every case.
#define VOSK_BIND(field, text) \
    if (std::strcmp(name, text) == 0) return engine::LayoutMemberBinding::bind(field, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_unitItem, "unitItem");
    VOSK_BIND(m_name, "name");
    VOSK_BIND(m_level, "level");
    VOSK_BIND(m_hp, "hp");
    VOSK_BIND(m_attack, "attack");
    VOSK_BIND(m_needSoul, "needSoul");
    VOSK_BIND(m_sbLv, "sbLv");
#undef VOSK_BIND
    return false;
}

engine::Node* TutoUnitInfo::member(const std::string& name) const {
    if (name == "unitItem") return m_unitItem;
    if (name == "name") return m_name;
    if (name == "level") return m_level;
    if (name == "hp") return m_hp;
    if (name == "attack") return m_attack;
    if (name == "needSoul") return m_needSoul;
    if (name == "sbLv") return m_sbLv;
    return nullptr;
}

void TutoUnitInfo::load(engine::Dictionary* dictionary, const LoaderInfo2*) {
    // The new dictionary is retained before the old one is released, so loading the same
    // dictionary twice cannot free it in between.
    if (dictionary) dictionary->retain();
    engine::safeRelease(m_dictionary);
    m_dictionary = dictionary;
    auto* list = m_dictionary ? dynamic_cast<engine::Array*>(m_dictionary->objectForKey("baseData")) : nullptr;
    auto* base = list && list->count() > 0 ? dynamic_cast<engine::Dictionary*>(list->objectAtIndex(0)) : nullptr;
    // A missing, empty or wrongly typed "baseData" ends here: the labels keep their earlier text,
    // but m_dictionary has already been replaced and is what the button will pass on.
    if (!base) return;
    if (m_unitItem) {
        m_unitItem->setPict(RowValue::intOf(base, "unit_id"));
        m_unitItem->setPropertyFrame(RowValue::intOf(base, "race_id"));
        m_unitItem->setTypeIcon(RowValue::intOf(base, "unit_type"), RowValue::intOf(base, "race_id"));
    }
    tuto::setText(m_name, RowValue::text(base, "name"));
    tuto::setText(m_level, RowValue::text(base, "level"));
    tuto::setText(m_hp, RowValue::text(base, "hp"));
    tuto::setText(m_attack, RowValue::text(base, "atk"));
    tuto::setText(m_needSoul, RowValue::text(base, "cost"));
    // The one label not read from the record: it shows 1 for whichever unit is loaded.
    tuto::setText(m_sbLv, "1");
}

void TutoUnitInfo::btnPressed(engine::Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    DataLayer* screen = loadCCB2(TutoReinforceScene::kLoaderInfo);
    if (!screen) return;
    // The dictionary is handed over before the modal dialog is removed, since that removal may
    // drop the last reference to this panel. Nothing after it touches a member.
    screen->load(m_dictionary, nullptr);
    host->removeModalDlg();
    host->replaceLayer(screen, true, true);
}

}  // namespace N_UI
