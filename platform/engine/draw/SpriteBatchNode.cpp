/*
 * Groups sprites that share one texture under a single node and counts their whole trees as one
 * draw. Both factories go through initWithTexture, which fixes the texture, the starting capacity
 * and the blend mode, and hand back an autoreleased node or null. Adding checks a sprite against
 * that texture, marks it with this node and recounts; removing clears the mark. draw looks only at
 * the resulting total, not at the capacity.
 */
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/RenderState.h"

#include "engine/base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

namespace engine {

SpriteBatchNode::~SpriteBatchNode() {
    // Children that live on must not keep the mark of a batch node that is gone.
    for (Object* o : m_children->objects())
        if (Sprite* s = dynamic_cast<Sprite*>(o))
            if (s->getBatchNode() == this) s->setBatchNode(nullptr);
    safeRelease(m_texture);
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned int capacity) {
    SpriteBatchNode* b = new SpriteBatchNode();
    if (!b->initWithFile(file, capacity)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    SpriteBatchNode* b = new SpriteBatchNode();
    if (!b->initWithTexture(texture, capacity)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned int capacity) {
    return initWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned int capacity) {
    if (!texture) return false;
    assignRetained(m_texture, texture);
    m_capacity = capacity > 0 ? capacity : kDefaultCapacity;
    // Straight alpha has to be multiplied in while blending; a premultiplied texture keeps the
    // default BlendFunc.
    if (!texture->hasPremultipliedAlpha()) m_blendFunc = BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return true;
}

// Walks the child trees with an explicit stack instead of recursion; the visiting order does not
// matter to a count.
void SpriteBatchNode::countQuads() {
    unsigned int n = 0;
    std::vector<Node*> stack;
    for (Object* o : m_children->objects()) stack.push_back(static_cast<Node*>(o));
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        ++n;
        for (Object* o : node->getChildren()->objects()) stack.push_back(static_cast<Node*>(o));
    }
    // The capacity grows by about a third per step and is not lowered here: with 29 slots and 41
    // quads it goes to 40, then 54. The + 1 keeps small values moving, since 1 * 4 / 3 would stay
    // 1.
    m_totalQuads = n;
    while (m_capacity < m_totalQuads) m_capacity = (m_capacity + 1) * 4 / 3;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    Sprite* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        log("SpriteBatchNode: only sprites can be added");
        return;
    }
    if (sprite->getTexture() && sprite->getTexture() != m_texture) {
        log("SpriteBatchNode: the sprite uses another texture");
        return;
    }
    Node::addChild(child, zOrder, tag);
    // A sprite the base class did not take must be neither marked nor counted.
    if (child->getParent() != this) return;
    sprite->setBatchNode(this);
    if (!sprite->getTexture()) sprite->setTexture(m_texture);
    countQuads();
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    // The mark is cleared before the base call, as that call can drop the last reference to the
    // child.
    if (Sprite* s = dynamic_cast<Sprite*>(child))
        if (m_children->containsObject(s)) s->setBatchNode(nullptr);
    Node::removeChild(child, cleanup);
    countQuads();
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    for (Object* o : m_children->objects()) static_cast<Sprite*>(o)->setBatchNode(nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
    m_totalQuads = 0;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (!texture) return;
    assignRetained(m_texture, texture);
    for (Object* o : m_children->objects()) static_cast<Sprite*>(o)->setTexture(texture);
}

void SpriteBatchNode::draw() {
    if (m_totalQuads > 0) RenderState::getInstance()->addDraws(1);
}

}  // namespace engine
