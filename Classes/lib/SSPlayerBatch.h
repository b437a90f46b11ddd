#pragma once
// Drives and draws many animation players together: the players stay hidden in a holder node
// sorted by z-order; each update empties the draw groups, steps every player in order, and the
// players put their part sprites into draw groups, so that consecutive batchable parts of one
// texture, over all players, share one sprite batch node. Groups are reused and never freed.
#include "engine/scene/Node.h"

namespace engine {
class SpriteBatchNode;
class Texture2D;
}
class SSPlayer;

class SSPlayerBatch : public engine::Node {
public:
    ~SSPlayerBatch() override;
    enum { kPlainNodeTag = 1, kBatchNodeTag = 2 };

    static SSPlayerBatch* create();

    // Capacity of the sprite batch nodes made from now on.
    void setDefaultSpriteBatchCapacity(unsigned int capacity) { m_batchCapacity = capacity; }

    // Children must be players (anything else is refused with a log line); they go to the player
    // holder, which is then sorted by z-order.
    using engine::Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    using engine::Node::removeChild;
    void removeChild(engine::Node* child, bool cleanup) override;

    void update(float dt) override;
    // The node for the next part sprites: the current group's batch node while batchable parts
    // of the same texture follow each other, its plain node otherwise.
    void getNode(engine::Node*& out, bool batchable, engine::Texture2D* texture);

    engine::Node* getPlayerHolder() const { return m_playerHolder; }
    // Parent of the draw groups.
    engine::Node* getRenderHolder() const { return m_renderHolder; }

protected:
    SSPlayerBatch() = default;
    bool init() override;

private:
    engine::Node* m_playerHolder = nullptr;
    engine::Node* m_renderHolder = nullptr;
    unsigned int m_batchCapacity = 29;
    int m_groupCursor = -1;
    engine::Node* m_currentNode = nullptr;
    engine::SpriteBatchNode* m_currentBatchNode = nullptr;
    bool m_currentBatchable = false;
    engine::Texture2D* m_currentTexture = nullptr;
};
