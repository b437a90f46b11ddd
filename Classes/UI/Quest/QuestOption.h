/*
 * Declares a dialog that is wired up in stages: the layout binds its nodes and button handlers by
 * name, the opener sets the callback, and entering the scene creates the sliders. From then on
 * control and slider events drive the handlers until pressed reports back and removes the layer.
 * Bound nodes are released in the destructor, while the receiver and the sliders are plain
 * pointers without a reference.
 */
#pragma once
// The options over the paused battle: music and effect volumes on two sliders (music follows
// the thumb, effects change when the finger lifts) and three display switches stored as
// "qAttr", "qEffC" and "qDispH", which the battle reads again when its menu closes.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ControlButton;
class ControlSlider;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class QuestOption : public DataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kSliderPriority = -130;
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_QuestOption";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static QuestOption* create();
    ~QuestOption() override;
    // The receiver is not retained, so it has to stay alive while the dialog is open; QuestMenu
    // does this by holding a reference to itself. If either part is null, the dialog closes
    // without reporting.
    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void onEnter() override;
    // Takes the same path as prevPressed, so the receiver is answered whichever way the player
    // leaves.
    void keyBackClicked() override { pressed(0); }
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // Reports 0 whatever the value, then goes.
    void pressed(int value) override;
    void bgmChange(engine::Object* sender, unsigned int event);
    void soundChange(engine::Object* sender, unsigned int event);
    void btnProperty(engine::Object* sender, unsigned int event);
    void btnDirect(engine::Object* sender, unsigned int event);
    void btnHelp(engine::Object* sender, unsigned int event);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    // Null before the first onEnter, and still null afterwards if a slider picture was missing.
    engine::ControlSlider* getBgmSlider() const { return m_bgmSlider; }
    engine::ControlSlider* getSoundSlider() const { return m_soundSlider; }
    engine::ControlButton* button(const char* name) const;

private:
    // The pair's key set from the pressed button's tag (0: on).
    void choose(engine::Object* sender, engine::ControlButton* on, engine::ControlButton* off, const char* key);
    // Returns null when a picture is missing. The handler is attached to value changes only, after
    // the starting value has been set.
    engine::ControlSlider* slider(float value, engine::Node* parent, engine::SEL_CCControlHandler handler);

    // A plain Object is enough, since the dialog only calls the receiver and never adds children
    // to it.
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
    engine::LabelTTF* m_areaName = nullptr;
    engine::LabelTTF* m_stageName = nullptr;
    engine::LabelTTF* m_progress = nullptr;
    engine::ControlButton* m_propertyOn = nullptr;
    engine::ControlButton* m_propertyOff = nullptr;
    engine::ControlButton* m_directOn = nullptr;
    engine::ControlButton* m_directOff = nullptr;
    engine::ControlButton* m_helpOn = nullptr;
    engine::ControlButton* m_helpOff = nullptr;
    engine::Node* m_bgmNode = nullptr;
    engine::Node* m_soundNode = nullptr;
    engine::ControlSlider* m_bgmSlider = nullptr;
    engine::ControlSlider* m_soundSlider = nullptr;
    float m_bgmVolume = 1.0f;
    float m_seVolume = 1.0f;
    // The last value each slider reported, or the volume at opening. The change handlers rely on
    // these to tell a moving thumb from a finished drag, so they must be updated on each new
    // value.
    float m_prevBgmVolume = 1.0f;
    float m_prevSeVolume = 1.0f;
};

class QuestOptionLoader : public LayerLoaderOf<QuestOptionLoader, QuestOption> {};

}  // namespace N_UI
