#pragma once
// A node that draws many sprites of one texture at once. It takes sprite children only, all on
// its texture; its quad capacity grows when exceeded.
#include <string>

#include "engine/scene/Node.h"
#include "engine/draw/VertexTypes.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    static const unsigned int kDefaultCapacity = 29;

    ~SpriteBatchNode() override;
    // Null when the texture is null or the image cannot be read.
    static SpriteBatchNode* create(const std::string& file, unsigned int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = kDefaultCapacity);
    virtual bool initWithFile(const std::string& file, unsigned int capacity);
    virtual bool initWithTexture(Texture2D* texture, unsigned int capacity);

    using Node::addChild;
    // Refuses (with a log line) children that are not sprites or use another texture.
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Changing the texture moves every sprite of the batch to it.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    unsigned int getCapacity() const { return m_capacity; }
    // Sprites held, descendants included.
    unsigned int getTotalQuads() const { return m_totalQuads; }
    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // One draw for all its quads (none when it holds no sprite).
    void draw() override;

private:
    void countQuads();
    Texture2D* m_texture = nullptr;
    unsigned int m_capacity = 0;
    unsigned int m_totalQuads = 0;
    BlendFunc m_blendFunc;
};

}  // namespace engine
