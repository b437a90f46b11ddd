#include "UI/Other/OptionView.h"

#include <cstring>

#include "UI/ControlButton.h"
#include "UI/SoundManager.h"
#include "controller/DevicePlatform.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/widgets/ControlSlider.h"

using namespace engine;

namespace N_UI {

const OptionView::Pair OptionView::kPairs[6] = {
    {"qAttr", "propertyOn", "propertyOff"}, {"qEffC", "directOn", "directOff"},
    {"pSr", "staminaOn", "staminaOff"},     {"pInfo", "newsOn", "newsOff"},
    {"qDispH", "helpOn", "helpOff"},        {"qHighThr", "highThroughputOn", "highThroughputOff"},
};

OptionView* OptionView::create() { return createNode<OptionView>(); }

OptionView::~OptionView() {
    for (ControlButton*& b : m_buttons) safeRelease(b);
    safeRelease(m_bgmNode);
    safeRelease(m_soundNode);
}

bool OptionView::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "bgmNode") == 0)
        return LayoutMemberBinding::bind(m_bgmNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "soundNode") == 0)
        return LayoutMemberBinding::bind(m_soundNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < 6; ++i) {
        if (strcmp(name, kPairs[i].on) == 0)
            return LayoutMemberBinding::bind(m_buttons[2 * i], node, kSourcePath, __FUNCTION__, __LINE__), true;
        if (strcmp(name, kPairs[i].off) == 0)
            return LayoutMemberBinding::bind(m_buttons[2 * i + 1], node, kSourcePath, __FUNCTION__, __LINE__), true;
    }
    return false;
}

SEL_CCControlHandler OptionView::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnProperty") == 0) return cccontrol_selector(OptionView::btnProperty);
    if (strcmp(name, "btnDirect") == 0) return cccontrol_selector(OptionView::btnDirect);
    if (strcmp(name, "btnStamina") == 0) return cccontrol_selector(OptionView::btnStamina);
    if (strcmp(name, "btnNews") == 0) return cccontrol_selector(OptionView::btnNews);
    if (strcmp(name, "btnHelp") == 0) return cccontrol_selector(OptionView::btnHelp);
    if (strcmp(name, "btnHighThroughput") == 0) return cccontrol_selector(OptionView::btnHighThroughput);
    return nullptr;
}

ControlButton* OptionView::getButton(const char* member) const {
    for (int i = 0; i < 6; ++i) {
        if (strcmp(member, kPairs[i].on) == 0) return m_buttons[2 * i];
        if (strcmp(member, kPairs[i].off) == 0) return m_buttons[2 * i + 1];
    }
    return nullptr;
}

ControlSlider* OptionView::makeSlider(Node* holder, float value, SEL_CCControlHandler handler) {
    if (!holder) return nullptr;
    Sprite* track = Sprite::createWithSpriteFrameName("06_bar_sound.png");
    Sprite* progress = Sprite::createWithSpriteFrameName("06_bar_sound_gage.png");
    Sprite* thumb = Sprite::createWithSpriteFrameName("06_btn_sound_control.png");
    if (!track) track = Sprite::create();
    if (!progress) progress = Sprite::create();
    if (!thumb) thumb = Sprite::create();
    ControlSlider* slider = ControlSlider::create(track, progress, thumb);
    if (!slider) return nullptr;
    slider->setMinimumValue(0.0f);
    slider->setMaximumValue(1.0f);
    slider->setValue(value);
    slider->addTargetWithActionForControlEvents(this, handler, kControlEventValueChanged);
    holder->removeAllChildrenWithCleanup(true);
    holder->addChild(slider);
    return slider;
}

void OptionView::onEnter() {
    DataLayer::onEnter();
    SoundManager* sound = SoundManager::getInstance();
    m_bgm = m_bgmPrev = sound->getBgmVolume();
    m_bgmSlider = makeSlider(m_bgmNode, m_bgm, cccontrol_selector(OptionView::bgmChange));
    m_se = m_sePrev = sound->getSeVolume();
    m_seSlider = makeSlider(m_soundNode, m_se, cccontrol_selector(OptionView::soundChange));
    UserDefault* settings = UserDefault::getInstance();
    for (int i = 0; i < 6; ++i) show(i, settings->getIntegerForKey(kPairs[i].key, 1) != 0);
}

void OptionView::show(int pair, bool on) {
    if (ControlButton* b = m_buttons[2 * pair]) b->setHighlighted(on);
    if (ControlButton* b = m_buttons[2 * pair + 1]) b->setHighlighted(!on);
}

void OptionView::press(int pair, Object* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    const int v = node && node->getTag() == 0 ? 1 : 0;
    show(pair, v == 1);
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kPairs[pair].key, v);
    settings->flush();
    if (pair == 2 && v == 0) DevicePlatform::cancelLocalNotification(kStaminaNotification);
    if (pair == 3) {
        if (v == 1) DevicePlatform::enablePush();
        else DevicePlatform::disablePush();
    }
}

void OptionView::bgmChange(Object* sender, unsigned int) {
    auto* slider = dynamic_cast<ControlSlider*>(sender);
    if (!slider) return;
    m_bgm = slider->getValue();
    SoundManager* sound = SoundManager::getInstance();
    if (m_bgm != m_bgmPrev) {
        m_bgmPrev = m_bgm;
        sound->setBgmVolume(m_bgm);
        return;
    }
    sound->setConf();
}

void OptionView::soundChange(Object* sender, unsigned int) {
    auto* slider = dynamic_cast<ControlSlider*>(sender);
    if (!slider) return;
    m_se = slider->getValue();
    if (m_se != m_sePrev) {
        m_sePrev = m_se;
        return;
    }
    SoundManager* sound = SoundManager::getInstance();
    sound->setSeVolume(m_se);
    sound->setConf();
    sound->playSe(2);
}

}  // namespace N_UI
