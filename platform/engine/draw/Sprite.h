#pragma once
// A textured rectangle. Headless, it keeps what a draw would use: texture, texture rectangle,
// flips, blend function, shader and the four-corner vertex quad (read and written by effects).
#include <string>

#include "engine/scene/NodeRGBA.h"
#include "engine/draw/VertexTypes.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Sprite : public NodeRGBA {
public:
    Sprite();
    ~Sprite() override;

    static Sprite* create();
    // Null when the image cannot be read.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the cache holds no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return m_texture; }
    // Rect in points of the texture at the factor in force now; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Takes the frame's texture, rectangle and offset.
    virtual void setDisplayFrame(SpriteFrame* frame);
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;
    // A new frame describing what is shown (autoreleased).
    virtual SpriteFrame* displayFrame();
    void setDisplayFrameWithAnimationName(const std::string& animationName, int frameIndex);

    void setFlipX(bool flip);
    bool isFlipX() const { return m_textureFlipX; }
    void setFlipY(bool flip);
    bool isFlipY() const { return m_textureFlipY; }
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // The quad as a draw would send it; changes made through the reference stay until the
    // sprite recomputes it (new rect, flip, colour).
    V3F_C4B_T2F_Quad& getQuad() { return m_quad; }
    const V3F_C4B_T2F_Quad& getQuad() const { return m_quad; }

    void setBatchNode(SpriteBatchNode* batch) { m_batchNode = batch; }
    SpriteBatchNode* getBatchNode() const { return m_batchNode; }

    void setColor(const Color3B& c) override;
    void setOpacity(unsigned char o) override;
    void updateDisplayedColor(const Color3B& parent) override;
    void updateDisplayedOpacity(unsigned char parent) override;
    void setOpacityModifyRGB(bool on) override;
    bool isOpacityModifyRGB() const override { return m_opacityModifyRGB; }

    // Draws counted per sprite (tests check that a visit reached it). A sprite inside a batch
    // node is drawn by the batch, so only an unbatched one adds to the engine's draw counter.
    unsigned int drawCount() const { return m_drawCount; }
    void draw() override;
    // True when a sprite batch node above it (through sprites only) draws it.
    bool isBatched() const;

protected:
    // The rect with the pixels per point it is given in.
    void applyTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize, float scale);
    void setTextureCoords(const Rect& rect);
    void updateQuadVertices();
    void updateColor();

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    // Pixels of the texture per point of m_rect: the factor the rect was given at.
    float m_rectScale = 1;
    bool m_rectRotated = false;
    bool m_textureFlipX = false, m_textureFlipY = false;
    bool m_opacityModifyRGB = false;
    Point m_offsetPosition;
    Point m_unflippedOffset;
    BlendFunc m_blendFunc;
    V3F_C4B_T2F_Quad m_quad;
    SpriteBatchNode* m_batchNode = nullptr;
    unsigned int m_drawCount = 0;
};

}  // namespace engine
