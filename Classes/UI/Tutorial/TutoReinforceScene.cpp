/*
 * Runs the guided strengthening as a chain of timelines and gauge segments, driven by the mode.
 * The caller sets the mode and the dictionary first, since onEnter ends in setDic, which reads
 * both to fill the texts and prepare the first segment. In mode 1 the button starts the effect,
 * each finished timeline starts the next, and update then moves the gauge frame by frame. When a
 * segment ends, endExpGaugeAnimation books its gain and either sets up the next one or finishes.
 * The gain still to be shown, the current total and the next threshold are shared by all these
 * steps.
 */
#include "UI/Tutorial/TutoReinforceScene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/ItemView.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoMaterialSelectLayer.h"
#include "UI/Unit/UnitItem.h"
#include "controller/ReinforcementController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Tutorial/UI_TutoReinforceScene";
// Nodes that need no typed field: they are bound by name into m_members and read back with
// member(). Only names in this table are offered there, so a new plain node has to be added here.
const char* const kNodes[] = {"lv",          "hp",           "attack",        "afterLv",      "afterHp",
                              "afterAttack", "expMore",      "getExp",        "skillLv",      "needMoney",
                              "untilLevelUp", "skillLvLabel", "maxWord0",     "maxWord1",     "buildup_text",
                              "arrow0",      "arrow1",       "arrow2",        "light0",       "light1",
                              "light2",      "light3",       "light4",        "buildAnim",    "firstComment",
                              "secondComment", "finishComment", "sign",       "questSign",    "label0",
                              "label1",      "nextSign",     "materialNode"};

// Gives null when the dictionary is null, the key is absent, the value is no array, the array is
// empty or its first entry is no dictionary. Callers can pass m_dictionary unchecked.
engine::Dictionary* firstOf(engine::Dictionary* d, const char* key) {
    auto* list = d ? dynamic_cast<engine::Array*>(d->objectForKey(key)) : nullptr;
    return list && list->count() > 0 ? dynamic_cast<engine::Dictionary*>(list->objectAtIndex(0)) : nullptr;
}

}  // namespace

const char* const TutoReinforceScene::kClassName[] = {"TutoReinforceScene", "ItemView", "GaugeSprite"};
const LoadFunc TutoReinforceScene::kLoadFunc[] = {&loaderFunc<TutoReinforceSceneLoader>, &loaderFunc<ItemViewLoader>,
                                                  &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo TutoReinforceScene::kLoaderInfo = {3, TutoReinforceScene::kClassName, TutoReinforceScene::kLoadFunc,
                                                    true, true};

TutoReinforceScene* TutoReinforceScene::create() { return createNode<TutoReinforceScene>(); }

bool TutoReinforceScene::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // Held from here until the destructor releases it; setDic uses it without a check, so init
    // must have succeeded before the layer is entered.
    m_controller = new ReinforcementController();
    return true;
}

TutoReinforceScene::~TutoReinforceScene() {
    engine::safeRelease(m_controller);
    engine::safeRelease(m_dictionary);
    engine::safeRelease(m_exp);
    engine::safeRelease(m_grow);
    engine::safeRelease(m_basePict);
    engine::safeRelease(m_itemView);
    engine::safeRelease(m_btn);
    engine::safeRelease(m_bgColor);
}

engine::SEL_CCControlHandler TutoReinforceScene::onResolveCCBCCControlSelector(engine::Object* target,
                                                                               const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "okPressed") == 0) return cccontrol_selector(TutoReinforceScene::okPressed);
    return nullptr;
}

bool TutoReinforceScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
// Each use returns from the function on a match, so the table lookup at the end is reached only by
// names without a field of their own.
#define VOSK_BIND(field, text) \
    if (std::strcmp(name, text) == 0) return engine::LayoutMemberBinding::bind(field, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_exp, "exp");
    VOSK_BIND(m_grow, "grow");
    VOSK_BIND(m_basePict, "basePict");
    VOSK_BIND(m_itemView, "itemView");
    VOSK_BIND(m_btn, "btnReinforce");
    VOSK_BIND(m_bgColor, "bgColor");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    return m_members.assign(kNodes, name, node, kSource, __FUNCTION__, __LINE__);
}

engine::Node* TutoReinforceScene::member(const std::string& name) const {
    if (name == "exp") return m_exp;
    if (name == "grow") return m_grow;
    if (name == "basePict") return m_basePict;
    if (name == "itemView") return m_itemView;
    if (name == "btnReinforce") return m_btn;
    if (name == "bgColor") return m_bgColor;
    return m_members.get(name);
}

void TutoReinforceScene::load(engine::Dictionary* dictionary, const LoaderInfo2*) {
    // The new dictionary is retained before the old one is released, so loading the one already
    // held cannot free it in between. Null clears the field.
    if (dictionary) dictionary->retain();
    engine::safeRelease(m_dictionary);
    m_dictionary = dictionary;
}

void TutoReinforceScene::onEnter() {
    AnimDataLayer::onEnter();
    // The layout's own sizes become the gauge limits: content size for full, preferred size for
    // the minimum. This comes before setDic, which gives the gauges their first values.
    for (GaugeSprite* g : {m_exp, m_grow}) {
        if (!g) continue;
        g->setDirection(GaugeSprite::kDirectionWidth);
        g->setFullGaugeSize(g->getContentSize());
        g->setMinGaugeSize(g->getPreferredSize());
    }
    // Both ways forward start locked. Mode 1 unlocks the button just below, mode 0 unlocks the
    // slots after the first touch, so just one of them is open at a time.
    if (m_itemView) m_itemView->setTouchEnabled(false);
    if (m_btn) m_btn->setTouchEnabled(false);
    if (BaseScene* host = BaseScene::get()) {
        host->changeZorder(5, 10, 15);
        host->shieldFooder(true);
        host->setBtnEnable(false);
    }
    if (m_bgColor) m_bgColor->setContentSize(getContentSize());
    if (m_mode == 1) {
        tuto::show(member("firstComment"), false);
        tuto::show(member("secondComment"), true);
        if (m_btn) {
            m_btn->setTouchEnabled(true);
            m_btn->setZOrder(3);
        }
    }
    setDic();
}

// A missing level yields 0, which could also be a real threshold; callers that must tell the two
// apart pass found.
int TutoReinforceScene::threshold(int level, bool* found) const {
    auto it = m_thresholds.find(std::to_string(level));
    if (found) *found = it != m_thresholds.end();
    return it == m_thresholds.end() ? 0 : std::atoi(it->second.c_str());
}

// Unit 0, which is also what setDic passes when there is no base unit, hides the picture. Unit 12
// loads "unit_full_0012_01.png". If that texture is missing the sprite keeps what it showed
// before, and only a log line tells of it.
void TutoReinforceScene::setPict(int unitId) {
    if (!m_basePict) return;
    if (unitId == 0) {
        m_basePict->setVisible(false);
        return;
    }
    char file[40];
    std::snprintf(file, sizeof file, "unit_full_%04d_01.png", unitId);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) {
        engine::log("TutoReinforceScene: the picture %s is missing", file);
        return;
    }
    m_basePict->setTexture(texture);
    // The rect is widened or narrowed to the whole new texture, as pictures can differ in size
    // from the one set before.
    m_basePict->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
}

void TutoReinforceScene::setDic() {
    engine::Dictionary* base = firstOf(m_dictionary, "baseData");
    setPict(RowValue::intOf(base, "unit_id"));
    tuto::setText(member("lv"), RowValue::text(base, "level"));
    tuto::setText(member("hp"), RowValue::text(base, "hp"));
    tuto::setText(member("attack"), RowValue::text(base, "atk"));
    if (m_itemView) m_itemView->addItem(0, kSlots, &UnitItem::kLoaderInfo);
    if (m_grow) m_grow->setupGaugeInfo(0, 1, 0, 0);
    m_remaining = 0;
    m_step = 0;
    m_level = RowValue::intOf(base, "level");
    // Without a chosen material the target stays the current level, so the table below is asked
    // for just this level and the next.
    int target = m_level;
    if (m_mode == 1) {
        tuto::setText(member("getExp"), RowValue::textOf(m_dictionary ? m_dictionary->objectForKey("getExp") : nullptr));
        engine::Array* list = engine::Array::create();
        if (engine::Dictionary* material = firstOf(m_dictionary, "materialUnit")) list->addObject(material);
        // The item view takes its rows from an array under "stage", so the one material is wrapped
        // that way. A missing material gives an empty array.
        engine::Dictionary* wrapped = engine::Dictionary::create();
        wrapped->setObject(list, "stage");
        if (m_itemView) m_itemView->load(wrapped, &UnitItem::kLoaderInfo);
        auto* after = m_dictionary ? dynamic_cast<engine::Dictionary*>(m_dictionary->objectForKey("afterStatus")) : nullptr;
        tuto::setText(member("afterAttack"), RowValue::text(after, "atk"));
        tuto::setText(member("afterHp"), RowValue::text(after, "hp"));
        tuto::setText(member("afterLv"), RowValue::text(after, "lv"));
        m_remaining = RowValue::intOf(m_dictionary ? m_dictionary->objectForKey("getExp") : nullptr);
        target = RowValue::intOf(after, "lv");
        if (m_grow) m_grow->setupGaugeInfo(0, 1, 1, 0);
    }
    // Counts the levels from the current one to one past the target, both included, because the
    // last segment needs the threshold above it. From level 5 to 7 this is 7 + 1 - 5 + 1 = 4, for
    // levels 5, 6, 7 and 8. A target far below the current level would give zero or less, so the
    // request is held at 1 or more.
    const int count = target + 1 - m_level + 1;
    const ReinforcementController::LevelExpMap table = m_controller->getNextLevelupInfo(
        RowValue::text(base, "growth_pattern_id"), std::to_string(m_level), std::to_string(count > 1 ? count : 1));
    m_thresholds.clear();
    m_thresholds.insert(table.begin(), table.end());
    // Experience here is the unit's running total, on the same scale as the thresholds, not the
    // amount gained within the level.
    m_exp_total = RowValue::intOf(base, "exp");
    bool found = false;
    m_next = threshold(m_level + 1, &found);
    // At the pattern's last level there is no further segment.
    if (!found || m_next < m_exp_total) m_next = m_exp_total;
    setupSegment(threshold(m_level));
    tuto::setText(member("expMore"), std::to_string(m_exp ? m_exp->getMaxRemainingValue() : 0));
    if (m_itemView) m_itemView->setButtonAction(callfuncI_selector(TutoReinforceScene::itemPressed), this);
    setTouchMode(engine::kTouchesAllAtOnce);
    setTouchEnabled(true);
}

// One segment ends at the next threshold or when the gain runs out, whichever is nearer. With a
// total of 120, a threshold of 200 and a gain of 150, m_step is 80 and 70 remain for later. The
// amount is kept in m_step because endExpGaugeAnimation must book exactly what the gauge was
// given.
void TutoReinforceScene::setupSegment(int lower) {
    m_step = m_remaining < m_next - m_exp_total ? m_remaining : m_next - m_exp_total;
    if (m_step < 0) m_step = 0;
    if (!m_exp) return;
    m_exp->setupGaugeInfo(lower, m_next, m_exp_total, m_step);
    m_exp->setCallback(callfunc_selector(TutoReinforceScene::endExpGaugeAnimation), this);
}

void TutoReinforceScene::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // Frames are counted only once the transition is over; until m_running is set, update returns
    // at once.
    scheduleUpdate();
    tuto::runTimeline(animMgr(), "Default Timeline");
    tuto::show(m_bgColor, true);
}

void TutoReinforceScene::exitTransStarted() {
    AnimDataLayer::exitTransStarted();
    if (BaseScene* host = BaseScene::get()) host->activateFooterBtn(false, 3, 1);
    tuto::show(m_bgColor, false);
}

void TutoReinforceScene::ccTouchesEnded(engine::Set*, engine::Event*) {
    // In mode 1 the button is the way on, so touches on the layer itself do nothing.
    if (m_mode == 1) return;
    ++m_touches;
    tuto::guideSound();
    if (m_touches == 1) {
        tuto::show(member("label0"), false);
        tuto::show(member("nextSign"), true);
        tuto::show(member("label1"), true);
        tuto::show(member("sign"), true);
        // The layer stops taking touches as the slots begin to, so that the next tap goes to the
        // material slot. The material node is raised at the same moment.
        setTouchEnabled(false);
        if (m_itemView) m_itemView->setTouchEnabled(true);
        tuto::setZ(member("materialNode"), 10);
    } else {
        tuto::show(member("sign"), false);
    }
}

void TutoReinforceScene::okPressed(engine::Object*, unsigned int) {
    tuto::show(m_bgColor, false);
    startEffect(1);
}

// Shows the first so many lights and hides the rest: 1 leaves light0 on and light1 to light4 off.
// The button is locked first, so a second press cannot start the effect again while it plays.
void TutoReinforceScene::startEffect(int lights) {
    tuto::show(member("secondComment"), false);
    if (m_btn) m_btn->setTouchEnabled(false);
    char name[16];
    for (int i = 0; i < kSlots; ++i) {
        std::snprintf(name, sizeof name, "light%d", i);
        tuto::show(member(name), i < lights);
    }
    tuto::runTimeline(animMgr(), "build_unit_anime");
}

void TutoReinforceScene::itemPressed(int) {
    BaseScene* host = BaseScene::get();
    // A tap during a running transition is dropped, which keeps a second screen from being put on
    // top of the change.
    if (!host || host->getIsTransition()) return;
    DataLayer* screen = loadCCB2(TutoMaterialSelectLayer::kLoaderInfo);
    if (!screen) return;
    // The same dictionary travels on to the material screen, so it has to be loaded before that
    // screen is entered.
    screen->load(m_dictionary, nullptr);
    host->replaceLayer(screen, true, true);
}

void TutoReinforceScene::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // Transition animations report here as well and must not advance the chain. Other timelines,
    // such as "levelup" and "Default Timeline", match neither name and end without a follow-up.
    if (isTransAnim() || !name) return;
    if (std::strcmp(name, "build_unit_anime") == 0) {
        tuto::runTimeline(animMgr(), "normal_success");
    } else if (std::strcmp(name, "normal_success") == 0) {
        // From here update renders the gauge. The slots are cleared and filled with empty ones in
        // the same step, so the material vanishes as the experience starts to run.
        m_running = true;
        if (m_exp) m_exp->startAnimation();
        if (m_grow) {
            m_grow->startAnimation();
            m_grow->skipAnimaton();
        }
        if (m_itemView) {
            m_itemView->clearAllItems();
            m_itemView->addItem(0, kSlots, &UnitItem::kLoaderInfo);
        }
    }
}

// The gauge moves only through this render call, and the text is read after it so that the number
// belongs to the frame just drawn.
void TutoReinforceScene::update(float) {
    if (!m_running || !m_exp) return;
    m_exp->render();
    tuto::setText(member("expMore"), std::to_string(m_exp->getMaxRemainingValue()));
}

// Called by the gauge at the end of each segment. Continuing the example of 120 with a gain of
// 150: the first call makes the total 200 and leaves 70. If the next threshold is 350, the new
// segment runs from 200 with a step of 70, and the second call reaches 270 with nothing left and
// ends the run.
void TutoReinforceScene::endExpGaugeAnimation() {
    m_exp_total += m_step;
    m_remaining -= m_step;
    if (m_remaining <= 0) {
        endRun();
        return;
    }
    // A level boundary with experience left over.
    tuto::runTimeline(animMgr(), "levelup");
    ++m_level;
    bool found = false;
    // A level missing from the table, or a threshold that does not rise, would give an empty
    // segment, so both count as the end.
    const int after = threshold(m_level + 1, &found);
    if (!found || after <= m_next) {
        // The growth pattern's last level: the rest of the gain has no level to fill.
        endRun();
        return;
    }
    // The old upper bound becomes the new lower one and must be saved before m_next is
    // overwritten.
    const int lower = m_next;
    m_next = after;
    setupSegment(lower);
    if (m_exp) m_exp->startAnimation();
    if (m_grow) {
        m_grow->setupGaugeInfo(lower, m_next, m_exp_total, m_step);
        m_grow->startAnimation();
        m_grow->skipAnimaton();
    }
}

// Stops update first, then takes the callback off the gauge so that no further segment can be
// booked. The finish comment follows after kFinishDelay, one second.
void TutoReinforceScene::endRun() {
    m_running = false;
    if (m_exp) m_exp->deleteCallback();
    tuto::show(m_grow, false);
    tuto::show(member("buildAnim"), false);
    scheduleOnce(schedule_selector(TutoReinforceScene::showFinishComment), kFinishDelay);
}

// Brings back the backdrop that okPressed hid and puts the button behind it. The footer button
// switched on here is switched off again in exitTransStarted.
void TutoReinforceScene::showFinishComment(float) {
    m_finished = true;
    tuto::show(m_bgColor, true);
    tuto::setZ(m_btn, -1);
    tuto::show(member("finishComment"), true);
    tuto::show(member("questSign"), true);
    if (BaseScene* host = BaseScene::get()) host->activateFooterBtn(true, 3, 1);
    tuto::runTimeline(animMgr(), "Default Timeline");
}

}  // namespace N_UI
