#pragma once
// A nine-slice sprite: an image rectangle cut by cap insets so that it stretches to any preferred
// size with its corners intact. Headless it keeps the image, rectangle, insets and sizes.
#include <string>

#include "engine/scene/NodeRGBA.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Scale9Sprite : public NodeRGBA {
public:
    Scale9Sprite();
    ~Scale9Sprite() override;

    static Scale9Sprite* create();
    // Null when the image cannot be read or the frame is missing.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    // The rect (all of the texture when zero) of the batch's texture.
    virtual bool initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, const Rect& capInsets);
    // Keeps the preferred size; false when the frame is null.
    virtual bool setSpriteFrame(SpriteFrame* frame);

    void setContentSize(const Size& size) override;
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    const Size& getOriginalSize() const { return m_originalSize; }
    // A zero rectangle means the middle third of the image.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return m_capInsets; }
    float getInsetLeft() const { return m_insetLeft; }
    float getInsetTop() const { return m_insetTop; }
    float getInsetRight() const { return m_insetRight; }
    float getInsetBottom() const { return m_insetBottom; }
    Texture2D* getTexture() const { return m_texture; }
    const Rect& getSpriteRect() const { return m_spriteRect; }
    // Pixels of the texture per point of the sprite rect: the factor the image was given at.
    float getSpriteRectScale() const { return m_spriteRectScale; }
    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    // One draw for its nine pieces (none without an image).
    void draw() override;

private:
    bool setImage(Texture2D* texture, const Rect& rect, const Rect& insets, SpriteFrame* frame);
    Texture2D* m_texture = nullptr;
    SpriteFrame* m_spriteFrame = nullptr;
    Rect m_spriteRect;
    float m_spriteRectScale = 1;
    Rect m_capInsets;
    Size m_originalSize;
    Size m_preferredSize;
    float m_insetLeft = 0, m_insetTop = 0, m_insetRight = 0, m_insetBottom = 0;
};

}  // namespace engine
