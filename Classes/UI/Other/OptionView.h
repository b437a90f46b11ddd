#pragma once
// The options: the music slider (the music follows the thumb, stored on release), the effect
// slider (set, stored and sampled on release) and six On/Off pairs stored at once (a missing
// key reads as on), two of which switch notifications.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ControlSlider;
}

namespace N_UI {

class ControlButton;

class OptionView : public DataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_OptionView";
    static constexpr int kStaminaNotification = 12345;
    // The pairs in their reading order: key, On member, Off member.
    struct Pair {
        const char* key;
        const char* on;
        const char* off;
    };
    static const Pair kPairs[6];

    static OptionView* create();
    ~OptionView() override;
    void onEnter() override;

    void bgmChange(engine::Object* slider, unsigned int event);
    void soundChange(engine::Object* slider, unsigned int event);
    void btnProperty(engine::Object* sender, unsigned int) { press(0, sender); }
    void btnDirect(engine::Object* sender, unsigned int) { press(1, sender); }
    void btnStamina(engine::Object* sender, unsigned int) { press(2, sender); }
    void btnNews(engine::Object* sender, unsigned int) { press(3, sender); }
    void btnHelp(engine::Object* sender, unsigned int) { press(4, sender); }
    void btnHighThroughput(engine::Object* sender, unsigned int) { press(5, sender); }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    ControlButton* getButton(const char* member) const;
    engine::ControlSlider* getBgmSlider() const { return m_bgmSlider; }
    engine::ControlSlider* getSeSlider() const { return m_seSlider; }

private:
    void press(int pair, engine::Object* sender);
    void show(int pair, bool on);
    engine::ControlSlider* makeSlider(engine::Node* holder, float value, engine::SEL_CCControlHandler handler);

    ControlButton* m_buttons[12] = {};
    engine::Node* m_bgmNode = nullptr;
    engine::Node* m_soundNode = nullptr;
    engine::ControlSlider* m_bgmSlider = nullptr;  // children of the holders
    engine::ControlSlider* m_seSlider = nullptr;
    float m_bgm = 0, m_bgmPrev = 0;
    float m_se = 0, m_sePrev = 0;
};

class OptionViewLoader : public LayerLoaderOf<OptionViewLoader, OptionView> {};

}  // namespace N_UI
