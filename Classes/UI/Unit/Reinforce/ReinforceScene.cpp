/*
 * Shows the chosen base with its materials, sends the reinforcement and plays the result. load()
 * rebuilds the whole display from the controller's selection, both on entry and after the
 * animation. OK checks the gold and the rare materials, then request() sends, and the reply
 * prepares the first gauge step before the timelines start. From there the end of one timeline
 * starts the next, update() draws the experience bar, and endExpGaugeAnimation() advances it one
 * level at a time. A skip and the natural end meet in endReinforceAnimation(), which reloads,
 * resets the flags and gives touch back.
 */
#include "UI/Unit/Reinforce/ReinforceScene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Reinforce/MaterialSelect.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitWarnDlg.h"
#include "controller/QuestController.h"
#include "controller/ReinforcementController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/Player.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Reinforce/UI_ReinforceScene";
const Color3B kRed(255, 0, 0);
// Indexed by the success status of 1 to 3; slot 0 merely fills the gap. The names are compared
// with finished timelines later, so they must match the layout.
const char* const kSuccessTimeline[] = {"", "normal_success", "great_success", "super_success"};
// Status 1 has no text of its own, so this table is read for 2 and 3 only.
const char* const kBuildupTimeline[] = {"", "", "buildup_great_text", "buildup_super_text"};

std::string textOf(Dictionary* row, const char* key, const char* def = "") {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : def;
}
// A missing row or key reads as 0, because atoi of an empty string is 0.
int intOf(Dictionary* row, const char* key) { return std::atoi(textOf(row, key).c_str()); }

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}
void setColour(Node* node, const Color3B& c) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) rgba->setColor(c);
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
// The default stands in for a missing key only; a key that holds an empty string returns that
// empty string.
std::string valueOr(const std::map<std::string, std::string>& m, const char* key, const char* def) {
    auto it = m.find(key);
    return it == m.end() ? def : it->second;
}

}  // namespace

// Matched with kLoadFunc by position, with their common length given as 3 in kLoaderInfo.
const char* const ReinforceScene::kClassName[] = {"ReinforceScene", "ItemView", "GaugeSprite"};
const LoadFunc ReinforceScene::kLoadFunc[] = {&loaderFunc<ReinforceSceneLoader>, &loaderFunc<ItemViewLoader>,
                                              &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo ReinforceScene::kLoaderInfo = {3, ReinforceScene::kClassName, ReinforceScene::kLoadFunc, true, true};

ReinforceScene* ReinforceScene::create() { return createNode<ReinforceScene>(); }

bool ReinforceScene::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new ReinforcementController();
    return true;
}

ReinforceScene::~ReinforceScene() {
    // The controller is still needed here, so it is released afterwards. Paths that carry the
    // selection to another screen clear the flag first.
    if (m_clearOnExit && m_controller) m_controller->removeSelectedMaterialALL();
    safeRelease(m_controller);
    for (Node** n : {reinterpret_cast<Node**>(&m_exp), reinterpret_cast<Node**>(&m_grow),
                     reinterpret_cast<Node**>(&m_basePict), &m_lv, &m_afterLv, &m_hp, &m_afterHp, &m_attack,
                     &m_afterAttack, &m_expMore, &m_skillLv, &m_needMoney, &m_getExp, &m_untilLevelUp, &m_buildupText,
                     &m_maxWord0, &m_maxWord1, reinterpret_cast<Node**>(&m_baseBtn), reinterpret_cast<Node**>(&m_okBtn),
                     reinterpret_cast<Node**>(&m_skipBtn), &m_buildAnim, reinterpret_cast<Node**>(&m_itemView),
                     &m_campaignNode, &m_iconCpGreatSuccess, &m_iconCpSBLvUp})
        safeRelease(*n);
    for (int i = 0; i < 3; ++i) safeRelease(m_arrow[i]);
    for (int i = 0; i < kSlots; ++i) {
        safeRelease(m_light[i]);
        safeRelease(m_bonusPict[i]);
    }
}

bool ReinforceScene::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
// Binds the node and returns true on the first match; the comma operator joins the two in one
// return statement. A name that no line claims falls through to the numbered names below.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
    VOSK_BIND(m_viewTitle, "title");
    VOSK_BIND(m_prevBtn, "prevBtn");
    VOSK_BIND(m_exp, "exp");
    VOSK_BIND(m_grow, "grow");
    VOSK_BIND(m_basePict, "basePict");
    VOSK_BIND(m_lv, "lv");
    VOSK_BIND(m_afterLv, "afterLv");
    VOSK_BIND(m_hp, "hp");
    VOSK_BIND(m_afterHp, "afterHp");
    VOSK_BIND(m_attack, "attack");
    VOSK_BIND(m_afterAttack, "afterAttack");
    VOSK_BIND(m_expMore, "expMore");
    VOSK_BIND(m_skillLv, "skillLv");
    VOSK_BIND(m_needMoney, "needMoney");
    VOSK_BIND(m_getExp, "getExp");
    VOSK_BIND(m_untilLevelUp, "untilLevelUp");
    VOSK_BIND(m_maxWord0, "maxWord0");
    VOSK_BIND(m_maxWord1, "maxWord1");
    VOSK_BIND(m_itemView, "itemView");
    VOSK_BIND(m_baseBtn, "baseBtn");
    VOSK_BIND(m_okBtn, "okBtn");
    VOSK_BIND(m_skipBtn, "skipBtn");
    VOSK_BIND(m_buildupText, "buildup_text");
    VOSK_BIND(m_buildAnim, "buildAnim");
    VOSK_BIND(m_campaignNode, "campaignNode");
    VOSK_BIND(m_iconCpGreatSuccess, "iconCpGreatSuccess");
    VOSK_BIND(m_iconCpSBLvUp, "iconCpSBLvUp");
#undef VOSK_BIND
    // Numbered nodes are matched by building each possible name, for example "arrow2" or
    // "bonusPict0", and the number becomes the array index.
    char indexed[24];
    for (int i = 0; i < 3; ++i) {
        snprintf(indexed, sizeof indexed, "arrow%d", i);
        if (strcmp(name, indexed) == 0) return LayoutMemberBinding::bind(m_arrow[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    for (int i = 0; i < kSlots; ++i) {
        snprintf(indexed, sizeof indexed, "light%d", i);
        if (strcmp(name, indexed) == 0) return LayoutMemberBinding::bind(m_light[i], node, kSource, __FUNCTION__, __LINE__), true;
        snprintf(indexed, sizeof indexed, "bonusPict%d", i);
        if (strcmp(name, indexed) == 0)
            return LayoutMemberBinding::bind(m_bonusPict[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

SEL_CCControlHandler ReinforceScene::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(ReinforceScene::prevPressed);
    if (strcmp(name, "basePressed") == 0) return cccontrol_selector(ReinforceScene::basePressed);
    if (strcmp(name, "okPressed") == 0) return cccontrol_selector(ReinforceScene::okPressed);
    if (strcmp(name, "skipPressed") == 0) return cccontrol_selector(ReinforceScene::skipPressed);
    return nullptr;
}

// Finds a node by its layout name. Null means either an unknown name or a node that the layout has
// not bound.
Node* ReinforceScene::member(const std::string& name) const {
    const std::map<std::string, Node*> named = {
        {"lv", m_lv},           {"afterLv", m_afterLv},         {"hp", m_hp},           {"afterHp", m_afterHp},
        {"attack", m_attack},   {"afterAttack", m_afterAttack}, {"expMore", m_expMore}, {"skillLv", m_skillLv},
        {"needMoney", m_needMoney}, {"getExp", m_getExp},       {"untilLevelUp", m_untilLevelUp},
        {"maxWord0", m_maxWord0},   {"maxWord1", m_maxWord1},   {"arrow0", m_arrow[0]}, {"basePict", m_basePict},
        {"buildup_text", m_buildupText}, {"buildAnim", m_buildAnim}, {"campaignNode", m_campaignNode},
        {"iconCpGreatSuccess", m_iconCpGreatSuccess}, {"iconCpSBLvUp", m_iconCpSBLvUp},
        {"bonusPict0", m_bonusPict[0]}, {"bonusPict1", m_bonusPict[1]}, {"light0", m_light[0]}, {"light1", m_light[1]},
        {"light2", m_light[2]}};
    auto it = named.find(name);
    return it == named.end() ? nullptr : it->second;
}

// Puts a comma before each group of three digits, working from the right: 1234567 first becomes
// 1234,567 and then 1,234,567. The sign is taken off beforehand and put back last, so -123456
// gives -123,456 with no comma after the minus.
std::string ReinforceScene::groupDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

void ReinforceScene::setData(std::map<std::string, std::string> data) {
    // An empty map is ignored and the earlier preview stays. The data has to arrive before
    // onEnter(), whose load() displays it.
    if (!data.empty()) m_preview = data;
}

void ReinforceScene::onEnter() {
    AnimDataLayer::onEnter();
    // The gauges get their direction and sizes before load(), because load() already fills and
    // starts them.
    for (GaugeSprite* g : {m_exp, m_grow}) {
        if (!g) continue;
        g->setDirection(GaugeSprite::kDirectionWidth);
        g->setFullGaugeSize(g->getContentSize());
        g->setMinGaugeSize(g->getPreferredSize());
    }
    load();
    show(m_campaignNode, false);
    Array* campaigns = m_controller->getOngoingCampaignInfo();
    if (campaigns && campaigns->count() > 0) {
        show(m_campaignNode, true);
        // Only the first campaign decides the icon. For a type other than 1 or 2 the campaign node
        // is shown and both icons stay as they were.
        const int type = intOf(dynamic_cast<Dictionary*>(campaigns->objectAtIndex(0)), "campaign_type_id");
        if (type == 1) {
            show(m_iconCpGreatSuccess, true);
            show(m_iconCpSBLvUp, false);
        } else if (type == 2) {
            show(m_iconCpSBLvUp, true);
            show(m_iconCpGreatSuccess, false);
        }
    }
}

void ReinforceScene::onExit() {
    // The scheduler and a running timeline's actions hold the screen.
    AnimDataLayer::onExit();
    unscheduleUpdate();
    unscheduleAllSelectors();
    stopAllActions();
}

void ReinforceScene::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // Frame updates begin once the transition is over. Until a gauge run starts, update() returns
    // at once.
    scheduleUpdate();
    runTimeline("bonus");
}

void ReinforceScene::runTimeline(const char* name) {
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed(name);
}

// Also runs again after every reinforcement, so it resets what the animation changed and does not
// count on a fresh screen.
void ReinforceScene::load() {
    Dictionary* base = m_controller->getSelectedBaseItem();
    if (base && base->count() > 0) {
        setPict(intOf(base, "unit_id"));
        m_baseChosen = true;
    } else {
        setPict(0);
        setInitDisp();
    }
    Array* materials = m_controller->getSelectedMaterialItem();
    if (m_itemView) {
        m_itemView->setButtonAction(static_cast<SEL_CallFuncI>(&ReinforceScene::itemPressed), this);
        // Cleared first, or a second load would add another set of slots behind the old one.
        m_itemView->clearAllItems();
        m_itemView->addItem(0, kSlots, &UnitItem::kLoaderInfo);
    }
    const long long baseUid = RowValue::int64Of(base, "unit_uid");
    // Drops the base from its own materials. The loop runs backwards so that a removal does not
    // shift entries still to be checked: after index 1 is removed, the former index 2 moves down,
    // but it has been looked at already.
    if (materials)
        for (int i = static_cast<int>(materials->count()) - 1; i >= 0; --i)
            if (RowValue::int64Of(dynamic_cast<Dictionary*>(materials->objectAtIndex(static_cast<unsigned int>(i))),
                                  "unit_uid") == baseUid)
                materials->removeObjectAtIndex(static_cast<unsigned int>(i));
    for (int i = 0; i < kSlots; ++i) show(m_bonusPict[i], false);
    if (materials && materials->count() > 0) {
        m_materialCount = static_cast<int>(materials->count());
        // Bounded by the number of materials and by the number of items, so neither list is read
        // past its end.
        for (int i = 0; m_itemView && i < m_materialCount && i < m_itemView->numItem(); ++i)
            if (Item* item = m_itemView->getItem(i))
                item->load(dynamic_cast<Dictionary*>(materials->objectAtIndex(static_cast<unsigned int>(i))), nullptr);
        m_materialsPresent = true;
        const int race = intOf(base, "race_id");
        // A material of the same race as the base gets its bonus mark: with base race 2 and
        // material races 2, 1, 2, marks 0 and 2 appear.
        for (int i = 0; i < kSlots && i < m_materialCount; ++i)
            if (intOf(dynamic_cast<Dictionary*>(materials->objectAtIndex(static_cast<unsigned int>(i))), "race_id") == race)
                show(m_bonusPict[i], true);
        if (m_okBtn) m_okBtn->setEnabled(true);
    } else {
        m_materialCount = 0;
        m_materialsPresent = false;
        if (m_itemView) m_itemView->addText();
        if (m_okBtn) m_okBtn->setEnabled(false);
    }
    // Skipping makes no sense before a result plays; completedAnimationSequenceNamed() shows the
    // button again when the gauge starts.
    show(m_skipBtn, false);
    if (m_skipBtn) m_skipBtn->setTouchEnabled(false);
    setDispParam(base, materials);
    setTouchEnabled(true);
}

// A negative id leaves the picture alone and 0 hides it. Any other id picks a file by number,
// padded to four digits: 12 gives unit_full_0012_01.png.
void ReinforceScene::setPict(int unitId) {
    if (unitId < 0 || !m_basePict) return;
    if (unitId == 0) {
        m_basePict->setVisible(false);
        return;
    }
    char name[48];
    snprintf(name, sizeof name, "unit_full_%04d_01.png", unitId);
    m_basePict->setVisible(true);
    // If the image cannot be loaded, the sprite keeps its former texture.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
        m_basePict->setTexture(texture);
        const Size& s = texture->getContentSize();
        // The rectangle follows the new texture's size, so the whole picture is shown even when
        // the former one was larger or smaller.
        m_basePict->setTextureRect(Rect(0, 0, s.width, s.height));
    }
}

void ReinforceScene::setInitDisp() {
    for (Node* n : {m_lv, m_afterLv, m_hp, m_afterHp, m_attack, m_afterAttack, m_expMore, m_skillLv, m_needMoney, m_getExp})
        setLabel(n, "");
}

// Fills in the labels, arrows and gauges for the base and then the cost. A base at its top level
// takes the maxed branch and shows no forecast; otherwise a non-empty preview adds the values
// after reinforcement. The second argument is not used.
void ReinforceScene::setDispParam(Dictionary* base, Array*) {
    setInitDisp();
    for (Node* a : m_arrow) show(a, false);
    std::string gain = "0";
    bool maxed = false;
    if (m_baseChosen && base && base->count() > 0) {
        setLabel(m_lv, textOf(base, "level"));
        setLabel(m_hp, textOf(base, "buffed_hp"));
        setLabel(m_attack, textOf(base, "buffed_atk"));
        setLabel(m_skillLv, textOf(base, "unit_skill_level"));
        // Compared as text, so both values must be written in the same form to count as equal.
        const bool skillMax = textOf(base, "unit_skill_level") == textOf(base, "max_skill_level");
        if (skillMax) {
            setLabel(m_skillLv, "Lv.MAX");
            setColour(m_skillLv, kRed);
        }
        // Kept in a member because endExpGaugeAnimation() later stops the level steps at this
        // limit.
        m_maxLevel = intOf(base, "max_level");
        if (intOf(base, "level") >= m_maxLevel) {
            maxed = true;
            show(m_untilLevelUp, false);
            show(m_maxWord0, true);
            show(m_maxWord1, true);
            show(m_getExp, false);
            show(m_expMore, false);
            if (m_exp) {
                m_exp->setVisible(true);
                // A range of 0 to 1 with the value at 1 and no gain draws a full bar.
                m_exp->setupGaugeInfo(0, 1, 1, 0);
            }
            show(m_grow, false);
            for (Node* n : {m_afterAttack, m_afterHp, m_afterLv}) show(n, false);
            // The dialog appears only when level and skill are both at their limit, and closing it
            // leaves the screen. A base with skill levels left can still be reinforced.
            if (skillMax)
                ModalDlg::show("モンスターLv、SBLvが\n最大になりました。\nこれ以上強化できません。",
                               static_cast<SEL_CallFuncI>(&ReinforceScene::maxDlgCallback), this, nullptr, nullptr);
        }
        if (!m_preview.empty() && !maxed) {
            for (Node* n : {m_arrow[0], m_arrow[1], m_arrow[2], m_afterHp, m_afterAttack, m_afterLv}) show(n, true);
            const std::string after = valueOr(m_preview, "afterLevel", "");
            setLabel(m_afterLv, after);
            // The forecast uses the stats for the level after reinforcement, with the abilities of
            // the player's units taken into account.
            Dictionary* stats = GameUtil::buffedUnitStatus(textOf(base, "unit_id"), after,
                                                           GameUtil::myUnitsAbilityIds(textOf(base, "unit_uid")));
            setLabel(m_afterAttack, textOf(stats, "atk"));
            setLabel(m_afterHp, textOf(stats, "hp"));
            gain = valueOr(m_preview, "getExp", "0");
        } else {
            for (Node* n : {m_arrow[0], m_arrow[1], m_arrow[2], m_afterHp, m_afterAttack, m_afterLv}) show(n, false);
        }
        if (!maxed) {
            const ReinforcementController::LevelExpMap table =
                m_controller->getNextLevelupInfo(textOf(base, "growth_pattern_id"), textOf(base, "level"), "2");
            // A level that is missing from the table counts as a total of 0.
            auto at = [&table](int level) {
                auto it = table.find(std::to_string(level));
                return it == table.end() ? 0 : std::atoi(it->second.c_str());
            };
            const int level = intOf(base, "level");
            // The totals at which the current and the next level begin. With 100 and 250 and 150
            // experience, the bar runs from 100 to 250, stands at 150, and 100 more are needed.
            const int lower = at(level), upper = at(level + 1);
            const int exp = intOf(base, "exp");
            // Held at 0 or above, since a missing next level would otherwise give a negative
            // number.
            setLabel(m_expMore, std::to_string(upper - exp > 0 ? upper - exp : 0));
            if (m_exp) {
                m_exp->setupGaugeInfo(lower, upper, exp, 0);
                // Started and skipped at once because this is a still view; the moving run belongs
                // to the reply.
                m_exp->startAnimation();
                m_exp->skipAnimaton();
            }
            if (m_grow) {
                // Takes the same range as the main bar plus the expected gain, so the growth can
                // be seen beside the present value.
                m_grow->setupGaugeInfo(lower, upper, exp, std::atoi(gain.c_str()));
                m_grow->startAnimation();
                m_grow->skipAnimaton();
            }
        }
    }
    setLabel(m_getExp, gain);
    // Must be set before isMoneyEnough() is asked below. Without a preview the cost is 0.
    m_neededGold = std::atoi(valueOr(m_preview, "needMoney", "0").c_str());
    setLabel(m_needMoney, groupDigits(m_neededGold));
    if (isMoneyEnough()) setColour(m_needMoney, kRed);
}

// Returns true when the gold falls short: 900 held against a cost of 1000 gives true, while
// exactly 1000 gives false. Without a player it is false. Both callers treat true as the case to
// refuse or to mark red.
bool ReinforceScene::isMoneyEnough() const {
    Player* player = Player::get();
    return player && player->money() < m_neededGold;
}

void ReinforceScene::maxDlgCallback(int) { prevPressed(nullptr, 0); }

void ReinforceScene::itemPressed(int) {
    // Cleared before the replacement, because the destructor of this screen would otherwise empty
    // the selection that the picker is about to show.
    m_clearOnExit = false;
    if (m_baseChosen) {
        if (DataLayer* picker = loadCCB2(MaterialSelect::kLoaderInfo)) replaceLayer(picker, true, true);
    } else {
        ModalDlg::show("ベースモンスターを選択してください。", static_cast<SEL_CallFuncI>(&ReinforceScene::dlgCallback), this,
                       "OK", nullptr);
    }
}

void ReinforceScene::basePressed(Object*, unsigned int) {
    // Going back for another base keeps the materials, whereas prevPressed() leaves the flag as it
    // is, so a plain exit normally empties them.
    m_clearOnExit = false;
    popLayer(true, true);
}

void ReinforceScene::prevPressed(Object*, unsigned int) { popLayer(true, true); }

void ReinforceScene::okPressed(Object*, unsigned int) {
    // Disabled first so that a second press cannot send twice. The error dialog's callback and a
    // declined warning enable it again.
    if (m_okBtn) m_okBtn->setEnabled(false);
    if (!m_baseChosen || !m_materialsPresent) return;
    if (isMoneyEnough()) {
        ModalDlg::show("！強化できません！", "強化に必要なゴールドが足りません",
                       static_cast<SEL_CallFuncI>(&ReinforceScene::errDlgCallback), this, "OK", nullptr);
        return;
    }
    // With rare materials the request waits for the dialog, which calls request() with the
    // player's answer.
    if (Array* rare = makeHiRealityArray()) {
        Dictionary* dict = Dictionary::create();
        dict->setObject(rare, "units");
        dict->setObject(String::create("警告"), "title");
        dict->setObject(String::create("素材に★3以上のレアモンスターが含まれています。\n強化をしてよろしいですか？"), "comment");
        dict->setObject(String::create("はい"), "btn_ok");
        dict->setObject(String::create("いいえ"), "btn_cancel");
        UnitWarnDlg::show(dict, static_cast<SEL_CallFuncI>(&ReinforceScene::request), this);
        return;
    }
    // Passes the same value as a confirmed warning, so both paths share one method.
    request(1);
}

// Collects the materials whose rarity reaches the threshold. It returns null and not an empty
// array when none do, which lets okPressed() use the result directly as its condition.
Array* ReinforceScene::makeHiRealityArray() const {
    Array* materials = m_controller->getSelectedMaterialItem();
    if (!materials) return nullptr;
    Array* rare = nullptr;
    for (Object* o : materials->objects()) {
        auto* m = dynamic_cast<Dictionary*>(o);
        if (!m || intOf(m, "rarity") < m_rareThreshold) continue;
        if (!rare) rare = Array::create();
        rare->addObject(m);
    }
    return rare;
}

// Serves as the dialog's callback and as a direct call. Any answer but 1 means no, and the screen
// becomes usable again.
void ReinforceScene::request(int answer) {
    if (answer != 1) {
        if (m_okBtn) m_okBtn->setEnabled(true);
        setTouch(true);
        return;
    }
    // Touch is blocked before sending, so the selection cannot be changed from here while the
    // reply is awaited.
    setTouch(false);
    startLoadingAnime(false);
    if (!m_controller->requestReinforce(this, completion())) {
        // Nothing was sent: the screen goes back to idle.
        endLoadingAnime();
        if (m_okBtn) m_okBtn->setEnabled(true);
        setTouch(true);
    }
}

void ReinforceScene::errDlgCallback(int) {
    if (m_okBtn) m_okBtn->setEnabled(true);
    setTouch(true);
}

// Takes over the reply and releases it on both paths. A reply that is not a dictionary counts as
// an error, with an empty reason. On success it stores the new values and prepares the first gauge
// step, but the gauge itself does not move until the success timeline has ended.
void ReinforceScene::onControllerCompleted(Object* result) {
    auto* dict = dynamic_cast<Dictionary*>(result);
    if (!dict || textOf(dict, "result") == "ERROR") {
        ModalDlg::show(textOf(dict, "reason").c_str(), static_cast<SEL_CallFuncI>(&ReinforceScene::errDlgCallback), this,
                       "OK", nullptr);
        safeRelease(result);
        return;
    }
    setTouch(false);
    for (Node* b : m_bonusPict) show(b, false);
    if (m_itemView) {
        m_itemView->clearAllItems();
        m_itemView->addItem(0, kSlots, &UnitItem::kLoaderInfo);
    }
    // Emptied because the forecast has now come true; the reload after the animation would
    // otherwise show arrows for it again.
    m_preview.clear();
    auto* data = dynamic_cast<Dictionary*>(dict->objectForKey("data"));
    m_successStatus = intOf(data, "success_status");
    // A grade the screen has no timeline for plays as a plain success, so the sequence still ends.
    if (m_successStatus < 1 || m_successStatus > 3) m_successStatus = 1;
    const std::string unitId = textOf(data, "unit_id"), unitUid = textOf(data, "unit_uid");
    const int before = intOf(data, "before_level");
    // Counts up with the gauge, one level per filled bar, while m_newLevel already holds the final
    // level.
    m_shownLevel = before;
    m_newLevel = textOf(data, "after_level");
    Dictionary* stats = GameUtil::buffedUnitStatus(unitId, m_newLevel, GameUtil::myUnitsAbilityIds(unitUid));
    m_newHp = textOf(stats, "hp");
    m_newAtk = textOf(stats, "atk");
    m_skillBefore = intOf(data, "before_unit_skill_level");
    m_skillGain = intOf(data, "after_unit_skill_level") - m_skillBefore;
    const int beforeExp = intOf(data, "before_exp"), afterExp = intOf(data, "after_exp");
    // The amount gained; the answer may leave it out, the two totals give the same.
    m_expToRun = data && data->objectForKey("exp") ? intOf(data, "exp") : afterExp - beforeExp;
    Dictionary* base = m_controller->getSelectedBaseItem();
    const int after = std::atoi(m_newLevel.c_str());
    // The table starts one level above the old one. For a rise from 5 to 8 the arguments are "6"
    // and "4". endExpGaugeAnimation() looks up the ceilings of the later bars here.
    const ReinforcementController::LevelExpMap table = m_controller->getNextLevelupInfo(
        textOf(base, "growth_pattern_id"), std::to_string(before + 1), std::to_string(after - before + 1));
    m_levelTable.clear();
    m_levelTable.insert(table.begin(), table.end());
    // The limits of the first step are those that setDispParam() gave the bar for the old level.
    const int lower = m_exp ? static_cast<int>(m_exp->getMinValue()) : 0;
    m_stepCeiling = m_exp ? static_cast<int>(m_exp->getMaxValue()) : 1;
    m_shownExp = beforeExp;
    // A step covers the whole gain or the room left in the bar, whichever is smaller. At 150 of
    // 250 with 300 gained, the first step is 100 and 200 remain for later.
    m_step = m_expToRun;
    if (m_step > m_stepCeiling - m_shownExp) m_step = m_stepCeiling - m_shownExp;
    if (m_exp) {
        m_exp->setupGaugeInfo(lower, m_stepCeiling, m_shownExp, m_step);
        // Called when a bar has finished its step; this is what carries the run on to the next
        // level.
        m_exp->setCallback(static_cast<SEL_CallFunc>(&ReinforceScene::endExpGaugeAnimation), this);
    }
    // The second bar is placed straight at the final total with nothing left to add.
    if (m_grow) m_grow->setupGaugeInfo(lower, m_stepCeiling, afterExp, 0);
    startEffect(m_materialCount);
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
    // Released last, because data belongs to the reply and is read up to this point.
    safeRelease(result);
}

// Lights one lamp per consumed material and starts the first timeline; the rest of the sequence
// follows from its completion.
void ReinforceScene::startEffect(int count) {
    for (int i = 0; i < kSlots; ++i) show(m_light[i], i < count);
    runTimeline("build_unit_anime");
}

// Moves the sequence on when a timeline ends: build_unit_anime leads to the timeline for the
// grade, that one starts the gauge, and skillup ends the whole run. Other names, such as bonus and
// levelup, need no further step.
void ReinforceScene::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (isTransAnim() || !name) return;
    // Becomes 0 outside 1 to 3, which keeps the two tables from being read out of range.
    const int status = m_successStatus >= 1 && m_successStatus <= 3 ? m_successStatus : 0;
    if (strcmp(name, "build_unit_anime") == 0) {
        if (status) runTimeline(kSuccessTimeline[status]);
    } else if (status && strcmp(name, kSuccessTimeline[status]) == 0) {
        show(m_skipBtn, true);
        if (m_skipBtn) m_skipBtn->setTouchEnabled(true);
        // From here until the end of the run a touch anywhere on the layer skips the rest.
        m_skippable = true;
        m_gaugeRunning = true;
        if (m_exp) m_exp->startAnimation();
        if (m_grow) {
            m_grow->startAnimation();
            m_grow->skipAnimaton();
        }
        setLabel(m_afterLv, m_newLevel);
        setLabel(m_afterHp, m_newHp);
        setLabel(m_afterAttack, m_newAtk);
        show(m_buildupText, true);
        // The text carries its own animation manager as its user object, apart from the one that
        // runTimeline() uses.
        auto* manager = m_buildupText ? dynamic_cast<LayoutAnimationManager*>(m_buildupText->getUserObject()) : nullptr;
        if (manager && status >= 2) manager->runAnimationsForSequenceNamed(kBuildupTimeline[status]);
    } else if (strcmp(name, "skillup") == 0) {
        endReinforceAnimation();
    }
}

void ReinforceScene::update(float) {
    // The bar is drawn from here only during a run, and no longer once a skip has been taken.
    if (!m_gaugeRunning || m_skipped || !m_exp) return;
    m_exp->render();
    if (m_exp) setLabel(m_expMore, std::to_string(m_exp->getMaxRemainingValue()));
}

// Books the finished step and sets up the next bar. From level 5 with 150 experience, 300 gained
// and ceilings of 250, 400 and 600, the steps are 100, 150 and 50. The shown total goes 250, 400,
// 450 and the level reaches 7. When nothing is left, the run goes on to the skill level or ends.
void ReinforceScene::endExpGaugeAnimation() {
    if (m_skipped) return;
    m_shownExp += m_step;
    m_expToRun -= m_step;
    // At the highest level the run stops, even if experience is left over.
    if (m_expToRun > 0 && m_shownLevel < m_maxLevel) {
        // The shown level has not been raised yet: at 5 the bar just filled ended at the total for
        // 6, so the next ceiling is the total for 7.
        auto next = m_levelTable.find(std::to_string(m_shownLevel + 2));
        const int nextCeiling = next == m_levelTable.end() ? 0 : std::atoi(next->second.c_str());
        // Without the next level's total the run would step by nothing forever: it ends here.
        if (nextCeiling >= 1) {
            runTimeline("levelup");
            ++m_levelUps;
            ++m_shownLevel;
            // The old ceiling is where the next bar begins; it must be saved before it is
            // overwritten.
            const int lower = m_stepCeiling;
            m_stepCeiling = nextCeiling;
            m_step = m_expToRun;
            if (m_step > m_stepCeiling - m_shownExp) m_step = m_stepCeiling - m_shownExp;
            if (m_exp) {
                m_exp->setupGaugeInfo(lower, m_stepCeiling, m_shownExp, m_step);
                m_exp->startAnimation();
                m_exp->setCallback(static_cast<SEL_CallFunc>(&ReinforceScene::endExpGaugeAnimation), this);
            }
            if (m_grow) {
                m_grow->setupGaugeInfo(lower, m_stepCeiling, m_shownExp, m_step);
                m_grow->startAnimation();
                m_grow->skipAnimaton();
            }
            return;
        }
    }
    m_gaugeRunning = false;
    // No further step is due, so the bar must not call back into this method.
    if (m_exp) m_exp->deleteCallback();
    show(m_grow, false);
    // Without a skill gain there is no timeline to wait for. Otherwise the end of skillup calls
    // endReinforceAnimation().
    if (m_skillGain < 1) {
        endReinforceAnimation();
        return;
    }
    runTimeline("skillup");
    if (m_shownLevel >= m_maxLevel) {
        show(m_untilLevelUp, false);
        show(m_maxWord0, true);
        show(m_maxWord1, true);
        for (Node* n : {m_afterAttack, m_afterHp, m_afterLv}) show(n, false);
    }
    // Written as the old level plus the gain: 2 and 1 show 3. The reload at the end writes this
    // label anew from the base.
    setLabel(m_skillLv, std::to_string(m_skillBefore + m_skillGain));
}

void ReinforceScene::touchSkip() {
    // Checked before the sound, so touches outside a run stay silent.
    if (!m_skippable) return;
    SoundManager::getInstance()->playSe(2);
    skipPressed(nullptr, 0);
}

void ReinforceScene::ccTouchesEnded(Set*, Event*) { touchSkip(); }
void ReinforceScene::ccTouchEnded(Touch*, Event*) { touchSkip(); }

// Jumps to the end of the run. The skipped flag is set before endReinforceAnimation(), so a late
// gauge callback finds it and does nothing.
void ReinforceScene::skipPressed(Object*, unsigned int) {
    if (!m_skippable) return;
    stopAll();
    runTimeline("Default Timeline");
    m_skipped = true;
    m_skippable = false;
    endReinforceAnimation();
}

void ReinforceScene::stopAll() { stopAllActions(); }

// Common end of a run, reached by a skip, after the last bar, or after the skill timeline. It
// stops the gauge, refreshes the display and decides whether unlocked stages are announced before
// touch returns.
void ReinforceScene::endReinforceAnimation() {
    m_gaugeRunning = false;
    if (m_exp) m_exp->deleteCallback();
    Dictionary* base = m_controller->getSelectedBaseItem();
    if (base) {
        // The new values are written into the base row first, because load() takes the labels from
        // there.
        base->setObject(String::create(m_newHp), "buffed_hp");
        base->setObject(String::create(m_newAtk), "buffed_atk");
    }
    load();
    m_unlockIds = base ? dynamic_cast<Array*>(base->objectForKey("unlock_stage_ids")) : nullptr;
    m_unlockIndex = 0;
    // Touch stays blocked while dialogs are pending; showUnlockDlg() frees it after the last one.
    if (m_unlockIds) scheduleOnce(static_cast<SEL_SCHEDULE>(&ReinforceScene::showUnlockDlgAfter), 0.5f);
    else setTouch(true);
    stopAllActions();
    show(m_buildAnim, false);
    if (m_buildupText) {
        m_buildupText->stopAllActions();
        m_buildupText->setVisible(false);
    }
    // Reset last, so that the next reinforcement on this same screen can animate and be skipped
    // again.
    m_skipped = false;
    m_skippable = false;
}

// This and the next method adapt the scheduler's and the dialog's callback signatures to the same
// step.
void ReinforceScene::showUnlockDlgAfter(float) { showUnlockDlg(); }

void ReinforceScene::showUnlockDlgAgain(int) { showUnlockDlg(); }

// Shows one unlocked stage per call, and closing that dialog calls it again. With two ids the
// first two calls show dialogs and the third gives touch back. A null list goes straight to the
// end.
void ReinforceScene::showUnlockDlg() {
    BaseScene* host = BaseScene::get();
    // The previous dialog is removed before another one opens, and also when there is none left to
    // open.
    if (host && host->isShowDialog()) host->removeModalDlg();
    if (m_unlockIds && m_unlockIndex < static_cast<int>(m_unlockIds->count())) {
        auto* id = dynamic_cast<String*>(m_unlockIds->objectAtIndex(static_cast<unsigned int>(m_unlockIndex)));
        // Advanced before the dialog opens, so that its callback finds the next id.
        ++m_unlockIndex;
        auto* quest = new QuestController();
        SubQuestDlg::show(quest->getSubStageInfo(id ? std::atoi(id->getCString()) : 0),
                          static_cast<SEL_CallFuncI>(&ReinforceScene::showUnlockDlgAgain), this);
        // The controller was created for this one lookup, and the reference from new is given up
        // here.
        quest->release();
        return;
    }
    setTouch(true);
}

void ReinforceScene::setTouch(bool enabled) {
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(enabled);
    if (m_itemView) m_itemView->setTouchEnabled(enabled);
    // Touches only: whether OK is enabled stays as load() and okPressed left it.
    if (auto* prev = dynamic_cast<engine::Layer*>(m_prevBtn)) prev->setTouchEnabled(enabled);
    if (m_baseBtn) m_baseBtn->setTouchEnabled(enabled);
    if (m_okBtn) m_okBtn->setTouchEnabled(enabled);
    // The skip button is turned off and hidden whichever value is passed;
    // completedAnimationSequenceNamed() alone brings it back.
    if (m_skipBtn) {
        m_skipBtn->setTouchEnabled(false);
        m_skipBtn->setVisible(false);
    }
}

}  // namespace N_UI
