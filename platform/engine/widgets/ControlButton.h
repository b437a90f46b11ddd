#pragma once
// A push button: per-state titles, title colours, title labels (TrueType or bitmap font) and
// nine-slice backgrounds; a preferred size; a slight zoom while pressed (action tag 0xCCCB0001).
#include <map>
#include <string>

#include "engine/widgets/Control.h"

namespace engine {

class Scale9Sprite;
class SpriteFrame;

class ControlButton : public Control {
public:
    static const int kZoomActionTag = 0xCCCB0001;

    ControlButton();
    ~ControlButton() override;
    static ControlButton* create();
    // The label must be a label (TrueType or bitmap font); the background may be null.
    static ControlButton* create(Node* label, Scale9Sprite* backgroundSprite);
    static ControlButton* create(const std::string& title, const char* fontName, float fontSize);
    static ControlButton* create(Scale9Sprite* backgroundSprite);
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* backgroundSprite);

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    void setHighlighted(bool highlighted) override;
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void needsLayout() override;
    bool isPushed() const { return m_isPushed; }

    // The normal state's value stands in for a state that has none.
    virtual const std::string& getTitleForState(unsigned int state) const;
    virtual void setTitleForState(const std::string& title, unsigned int state);
    virtual Color3B getTitleColorForState(unsigned int state) const;
    virtual void setTitleColorForState(const Color3B& color, unsigned int state);
    virtual Node* getTitleLabelForState(unsigned int state) const;
    virtual void setTitleLabelForState(Node* label, unsigned int state);
    // TrueType title font; turns a bitmap title of that state into a TrueType one.
    virtual void setTitleTTFForState(const char* fontName, unsigned int state);
    virtual const char* getTitleTTFForState(unsigned int state) const;
    virtual void setTitleTTFSizeForState(float size, unsigned int state);
    virtual float getTitleTTFSizeForState(unsigned int state) const;
    // Bitmap title font; the state's title becomes a bitmap label (kept as it was when the file is unusable).
    virtual void setTitleBMFontForState(const char* fntFile, unsigned int state);
    virtual const char* getTitleBMFontForState(unsigned int state) const;
    virtual Scale9Sprite* getBackgroundSpriteForState(unsigned int state) const;
    virtual void setBackgroundSpriteForState(Scale9Sprite* sprite, unsigned int state);
    virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned int state);

    // The label and background shown for the current state.
    Node* getTitleLabel() const { return m_titleLabel; }
    Scale9Sprite* getBackgroundSprite() const { return m_backgroundSprite; }
    const std::string& getCurrentTitle() const { return m_currentTitle; }

    // A zero size lets the background follow the title plus margins.
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setAdjustBackgroundImage(bool on);
    bool doesAdjustBackgroundImage() const { return m_adjustBackgroundImage; }
    void setZoomOnTouchDown(bool on) { m_zoomOnTouchDown = on; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    void setMargins(int horizontal, int vertical);
    int getHorizontalOrigin() const { return m_marginH; }
    int getVerticalMargin() const { return m_marginV; }
    void setLabelAnchorPoint(const Point& p);
    const Point& getLabelAnchorPoint() const { return m_labelAnchorPoint; }

protected:
    std::map<unsigned int, std::string> m_titles;
    std::map<unsigned int, Color3B> m_titleColors;
    std::map<unsigned int, Node*> m_titleLabels;
    std::map<unsigned int, Scale9Sprite*> m_backgrounds;
    std::string m_currentTitle;
    Node* m_titleLabel = nullptr;
    Scale9Sprite* m_backgroundSprite = nullptr;
    Size m_preferredSize;
    Point m_labelAnchorPoint = Point(0.5f, 0.5f);
    bool m_adjustBackgroundImage = true;
    bool m_zoomOnTouchDown = true;
    bool m_isPushed = false;
    bool m_parentInited = false;
    int m_marginH = 24, m_marginV = 12;
};

}  // namespace engine
