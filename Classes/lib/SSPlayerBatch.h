#pragma once
// Drives and draws many animation players together: the players stay hidden in a holder node
// sorted by z-order; each update steps every player in order, and the players put their part
// sprites into draw groups, so that consecutive batchable parts of one texture, over all players,
// share one sprite batch node. Groups are reused and never freed. After an update the groups hold
// exactly what this update put into them, in order; a child already in its place from the last
// update stays there, so a steady field moves no node.
#include <vector>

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
    // Puts a holder next into the node getNode gave last.
    void addToNode(engine::Node* node, engine::Node* holder);

    // parent's children from index fill on are what this pass has not put in again: child goes
    // next, kept where it is when it is already there. fill counts the children put in so far.
    static void placeChild(engine::Node* parent, unsigned int& fill, engine::Node* child);
    // Drops parent's children from index from on (without clean-up).
    static void dropChildrenFrom(engine::Node* parent, unsigned int from);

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
    // Per draw group: how many children of its plain and batch nodes this update put in.
    struct Fill {
        unsigned int plain = 0, batch = 0;
    };
    std::vector<Fill> m_fills;
};
