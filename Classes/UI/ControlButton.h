#pragma once
// The game's push button: plays a sound effect when pressed, zooms from its own base scale while
// held, greys its disabled state, and can grow to or shrink its title to fit. Titles are bitmap
// labels in the game's label font unless initialize(1) asks for TrueType titles in the rounded font.
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoaderListener.h"
#include "engine/widgets/ControlButton.h"

namespace N_UI {

class ControlButton : public engine::ControlButton,
                      public engine::LayoutMemberVariableAssigner,
                      public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kTitleBMFont = "font_ui_rdy_label.fnt";
    // The effect a press plays when the layout names none.
    static const int kDefaultPlayId = 2;
    // Bitmap titles are drawn for this TrueType size; other sizes scale them.
    static constexpr float kTitleBMFontSize = 14;
    // Layout touch priorities are given above this base.
    static const int kTouchPriorityBase = 128;

    ControlButton() = default;
    ~ControlButton() override = default;
    // Null on failure.
    static ControlButton* create();

    // 1: TrueType titles in the rounded font with the drop shadow. Before the button is loaded or shown.
    void initialize(int type);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void setHighlighted(bool highlighted) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;
    void onNodeLoaded(engine::Node* node, engine::LayoutNodeLoader* loader) override;
    virtual bool getFitButtonSize() const { return m_fitButtonSize; }
    virtual void setFitButtonSize(bool on) { m_fitButtonSize = on; }
    virtual bool getFitButtonWidthSize() const { return m_fitButtonWidth; }
    virtual void setFitButtonWidthSize(bool on) { m_fitButtonWidth = on; }
    virtual bool getFitFontSize() const { return m_fitFontSize; }
    virtual void setFitFontSize(bool on) { m_fitFontSize = on; }
    virtual bool getNotSettingDisableImg() const { return m_notSettingDisableImg; }
    virtual void setNotSettingDisableImg(bool on) { m_notSettingDisableImg = on; }

    // All four states; a name the frame cache lacks changes nothing.
    void setBackgroundSpriteFrame(const char* frameName);
    // All four states, one new nine-slice each; a picture that cannot be read changes nothing.
    void setBackgroundSprite(const char* file);
    // The text of every state whose title is a bitmap label.
    void setTitle(const char* text);
    float getTitleWidth() const;
    // Grow only: to the title plus 40 wide, plus 10 high.
    void fitButtonWidth();
    void fitButtonHeight();
    void fitButtonSize();
    // Shrinks a bitmap title in steps of 0.05 (not below about 0.5) until it fits the width.
    void fitLabelSize();
    // Title and background of the state tinted grey (100, 100, 100), or back to white.
    void setDisableImage(unsigned int state);
    void setNormalImage(unsigned int state);

    float getBaseScale() const { return m_baseScale; }
    void setBaseScale(float s) { m_baseScale = s; }
    int getPlayId() const { return m_playId; }
    void setPlayId(int id) { m_playId = id; }
    int getType() const { return m_type; }
    float getTitleTTFSize() const { return m_titleTTFSize; }

private:
    void tintState(unsigned int state, const engine::Color3B& color);

    float m_baseScale = 1.0f;
    int m_playId = 0;
    int m_type = 0;
    float m_titleTTFSize = 0;
    bool m_fitButtonSize = false, m_fitButtonWidth = false, m_fitFontSize = false, m_notSettingDisableImg = false;
};

}  // namespace N_UI
