/*
 * Shows the current volumes and switches on entry and applies changes as they are made, with no
 * confirm step. onEnter copies each volume into a current and a previous value and builds the
 * sliders, whose events arrive in bgmChange and soundChange. Both handlers compare the new value
 * with the previous one and take a repeat as the end of the drag. The three switch handlers share
 * choose, which updates the button pair and stores the key. Both ways of closing end in pressed,
 * which tells the receiver before the dialog is removed.
 */
#include "UI/Quest/QuestOption.h"

#include <cstring>

#include "UI/ShieldLayerLoader.h"
#include "UI/SoundManager.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ControlSlider.h"

using namespace engine;

namespace N_UI {

const char* const QuestOption::kClassName[] = {"QuestOption", "ShieldLayer"};
const LoadFunc QuestOption::kLoadFunc[] = {&loaderFunc<QuestOptionLoader>, &loaderFunc<ShieldLayerLoader>};
const LoaderInfo2 QuestOption::kLoaderInfo = {2, QuestOption::kClassName, QuestOption::kLoadFunc};

namespace {

// Gives null for a frame the cache does not hold, which makes slider() build nothing.
Sprite* frameSprite(const char* name) {
    return SpriteFrameCache::getInstance()->spriteFrameByName(name) ? Sprite::createWithSpriteFrameName(name) : nullptr;
}

// The highlight marks the chosen side, so one button of a complete pair is lit and the other is
// not.
void showPair(engine::ControlButton* on, engine::ControlButton* off, bool value) {
    if (on) on->setHighlighted(value);
    if (off) off->setHighlighted(!value);
}

}  // namespace

QuestOption* QuestOption::create() { return createNode<QuestOption>(); }

QuestOption::~QuestOption() {
    // The sliders are not listed because this class takes no reference to them; the nodes they are
    // added to hold them.
    Object* members[] = {m_areaName,  m_stageName, m_progress, m_propertyOn, m_propertyOff, m_directOn,
                         m_directOff, m_helpOn,    m_helpOff,  m_bgmNode,    m_soundNode};
    for (Object* m : members) safeRelease(m);
}

bool QuestOption::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define OPTION_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    OPTION_BIND("areaName", m_areaName);
    OPTION_BIND("stageName", m_stageName);
    OPTION_BIND("progress", m_progress);
    OPTION_BIND("propertyOn", m_propertyOn);
    OPTION_BIND("propertyOff", m_propertyOff);
    OPTION_BIND("directOn", m_directOn);
    OPTION_BIND("directOff", m_directOff);
    OPTION_BIND("helpOn", m_helpOn);
    OPTION_BIND("helpOff", m_helpOff);
    OPTION_BIND("bgmNode", m_bgmNode);
    OPTION_BIND("soundNode", m_soundNode);
#undef OPTION_BIND
    return false;
}

SEL_CCControlHandler QuestOption::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(QuestOption::prevPressed);
    if (strcmp(name, "btnProperty") == 0) return cccontrol_selector(QuestOption::btnProperty);
    if (strcmp(name, "btnDirect") == 0) return cccontrol_selector(QuestOption::btnDirect);
    if (strcmp(name, "btnHelp") == 0) return cccontrol_selector(QuestOption::btnHelp);
    return nullptr;
}

engine::ControlButton* QuestOption::button(const char* name) const {
    const std::pair<const char*, engine::ControlButton*> buttons[] = {
        {"propertyOn", m_propertyOn}, {"propertyOff", m_propertyOff}, {"directOn", m_directOn},
        {"directOff", m_directOff},   {"helpOn", m_helpOn},           {"helpOff", m_helpOff}};
    for (const auto& b : buttons)
        if (name && strcmp(name, b.first) == 0) return b.second;
    return nullptr;
}

ControlSlider* QuestOption::slider(float value, Node* parent, SEL_CCControlHandler handler) {
    Sprite* track = frameSprite("06_bar_sound.png");
    Sprite* fill = frameSprite("06_bar_sound_gage.png");
    Sprite* thumb = frameSprite("06_btn_sound_control.png");
    // All three pictures are needed; if one is missing the dialog opens without this slider.
    ControlSlider* s = track && fill && thumb ? ControlSlider::create(track, fill, thumb) : nullptr;
    if (!s) return nullptr;
    s->setMinimumValue(0.0f);
    s->setMaximumValue(1.0f);
    s->setValue(value);  // before the handler: opening reports nothing
    s->addTargetWithActionForControlEvents(this, handler, kControlEventValueChanged);
    s->setTouchPriority(kSliderPriority);
    if (parent) parent->addChild(s);
    return s;
}

void QuestOption::onEnter() {
    DataLayer::onEnter();
    SoundManager* sound = SoundManager::getInstance();
    // Current and previous start equal, so an event that repeats the opening volume already counts
    // as a lifted finger.
    m_bgmVolume = m_prevBgmVolume = sound->getBgmVolume();
    m_seVolume = m_prevSeVolume = sound->getSeVolume();
    // The null check keeps a second onEnter from adding another slider on top of the first.
    if (!m_bgmSlider) m_bgmSlider = slider(m_bgmVolume, m_bgmNode, cccontrol_selector(QuestOption::bgmChange));
    if (!m_soundSlider) m_soundSlider = slider(m_seVolume, m_soundNode, cccontrol_selector(QuestOption::soundChange));
    UserDefault* settings = UserDefault::getInstance();
    // A key that was never stored reads as 1, so each switch starts on; any non-zero value counts
    // as on.
    showPair(m_propertyOn, m_propertyOff, settings->getIntegerForKey("qAttr", 1) != 0);
    showPair(m_directOn, m_directOff, settings->getIntegerForKey("qEffC", 1) != 0);
    showPair(m_helpOn, m_helpOff, settings->getIntegerForKey("qDispH", 1) != 0);
}

void QuestOption::bgmChange(Object* sender, unsigned int) {
    auto* s = dynamic_cast<ControlSlider*>(sender);
    if (!s) return;
    const float v = s->getValue();
    m_bgmVolume = v;
    SoundManager* sound = SoundManager::getInstance();
    // Dragging from 0.5 to 0.6 and 0.7 sets the volume twice; a further event with 0.7 matches the
    // previous value and calls setConf instead. The exact float comparison works because the
    // stored value is a plain copy of what the slider reported.
    if (v == m_prevBgmVolume) {
        sound->setConf();  // the finger lifted
        return;
    }
    m_prevBgmVolume = v;
    sound->setBgmVolume(v);
}

void QuestOption::soundChange(Object* sender, unsigned int) {
    auto* s = dynamic_cast<ControlSlider*>(sender);
    if (!s) return;
    const float v = s->getValue();
    m_seVolume = v;
    // While the value changes it is only remembered. Going from 0.4 to 0.6 returns here, and the
    // next event with 0.6 falls through to apply it.
    if (v != m_prevSeVolume) {
        m_prevSeVolume = v;
        return;
    }
    SoundManager* sound = SoundManager::getInstance();
    sound->setSeVolume(v);
    sound->setConf();
    // Played after setSeVolume, so the new level is already set when the sound starts.
    sound->playSe(2);
}

void QuestOption::choose(Object* sender, engine::ControlButton* on, engine::ControlButton* off, const char* key) {
    auto* node = dynamic_cast<Node*>(sender);
    // Tag and stored value run opposite ways: tag 0 stores 1 (on), and another tag, such as 1,
    // stores 0. A sender that is not a node is treated as tag 0.
    const bool value = (node ? node->getTag() : 0) == 0;
    showPair(on, off, value);
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(key, value ? 1 : 0);
    settings->flush();
}

// The keys in these three handlers must match those read in onEnter, or a choice would not show
// when the dialog opens again.
void QuestOption::btnProperty(Object* sender, unsigned int) { choose(sender, m_propertyOn, m_propertyOff, "qAttr"); }
void QuestOption::btnDirect(Object* sender, unsigned int) { choose(sender, m_directOn, m_directOff, "qEffC"); }
void QuestOption::btnHelp(Object* sender, unsigned int) { choose(sender, m_helpOn, m_helpOff, "qDispH"); }

void QuestOption::prevPressed(Object*, unsigned int) { pressed(0); }

void QuestOption::pressed(int) {
    // The receiver runs first and may add its own layer back; the extra reference keeps this
    // dialog valid through that call and the removal.
    retain();
    if (m_target && m_selector) (m_target->*m_selector)(0);
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace N_UI
