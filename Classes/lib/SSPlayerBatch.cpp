#include "lib/SSPlayerBatch.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteBatchNode.h"
#include "lib/SSPlayer.h"

SSPlayerBatch* SSPlayerBatch::create() {
    SSPlayerBatch* b = new SSPlayerBatch();
    return engine::autoreleaseIfInit(b, b->init());
}

bool SSPlayerBatch::init() {
    if (!Node::init()) return false;
    m_playerHolder = engine::Node::create();
    m_renderHolder = engine::Node::create();
    if (!m_playerHolder || !m_renderHolder) return false;
    m_playerHolder->retain();
    m_renderHolder->retain();
    m_playerHolder->setVisible(false);
    Node::addChild(m_playerHolder, 0, 0);
    Node::addChild(m_renderHolder, 0, 0);
    scheduleUpdate();
    return true;
}

SSPlayerBatch::~SSPlayerBatch() {
    unscheduleUpdate();
    // Players kept alive elsewhere must not point at a batch that is gone.
    if (m_playerHolder)
        for (engine::Object* o : m_playerHolder->getChildren()->objects())
            if (SSPlayer* player = dynamic_cast<SSPlayer*>(o)) player->unregisterBatch(this);
    engine::safeRelease(m_playerHolder);
    engine::safeRelease(m_renderHolder);
}

void SSPlayerBatch::addChild(engine::Node* child, int zOrder, int tag) {
    SSPlayer* player = dynamic_cast<SSPlayer*>(child);
    if (!player) {
        engine::log("SSPlayerBatch::addChild: only animation players can be added");
        return;
    }
    m_playerHolder->addChild(player, zOrder, tag);
    if (player->getParent() != m_playerHolder) return;
    m_playerHolder->getChildren()->sort([](engine::Object* a, engine::Object* b) {
        return static_cast<engine::Node*>(a)->getZOrder() < static_cast<engine::Node*>(b)->getZOrder();
    });
    player->registerBatch(this);
}

void SSPlayerBatch::removeChild(engine::Node* child, bool cleanup) {
    SSPlayer* player = dynamic_cast<SSPlayer*>(child);
    if (!player || player->getParent() != m_playerHolder) {
        Node::removeChild(child, cleanup);
        return;
    }
    // Removed first: a clean-up would stop the update that unregistering starts again.
    player->retain();
    m_playerHolder->removeChild(player, cleanup);
    player->unregisterBatch(this);
    player->release();
}

void SSPlayerBatch::update(float dt) {
    m_groupCursor = -1;
    m_currentNode = nullptr;
    m_currentBatchNode = nullptr;
    m_currentTexture = nullptr;
    m_currentBatchable = false;
    for (engine::Object* o : m_renderHolder->getChildren()->objects()) {
        engine::Node* group = static_cast<engine::Node*>(o);
        if (!group->isVisible()) continue;
        group->setVisible(false);
        for (engine::Object* c : group->getChildren()->objects())
            static_cast<engine::Node*>(c)->removeAllChildrenWithCleanup(false);
    }
    // A player's end callback may take players out: walk a retained copy.
    std::vector<engine::Node*> players;
    for (engine::Object* o : m_playerHolder->getChildren()->objects()) {
        o->retain();
        players.push_back(static_cast<engine::Node*>(o));
    }
    for (engine::Node* n : players)
        if (n->getParent() == m_playerHolder) static_cast<SSPlayer*>(n)->updateFrame(dt);
    releaseAll(players);
}

void SSPlayerBatch::getNode(engine::Node*& out, bool batchable, engine::Texture2D* texture) {
    const bool newGroup = !m_currentNode || batchable != m_currentBatchable ||
                          (m_currentBatchable && texture != m_currentTexture);
    if (newGroup) {
        ++m_groupCursor;
        engine::Node* group =
            static_cast<engine::Node*>(m_renderHolder->getChildren()->objectAtIndex(static_cast<unsigned int>(m_groupCursor)));
        if (group) {
            m_currentNode = group->getChildByTag(kPlainNodeTag);
            m_currentBatchNode = static_cast<engine::SpriteBatchNode*>(group->getChildByTag(kBatchNodeTag));
            m_currentBatchNode->setTexture(texture);
            group->setVisible(true);
        } else {
            group = engine::Node::create();
            m_currentNode = engine::Node::create();
            m_currentBatchNode = engine::SpriteBatchNode::createWithTexture(texture, m_batchCapacity);
            group->addChild(m_currentNode, 0, kPlainNodeTag);
            group->addChild(m_currentBatchNode, 0, kBatchNodeTag);
            m_renderHolder->addChild(group);
        }
        m_currentBatchable = batchable;
        m_currentTexture = texture;
    }
    out = m_currentBatchable ? static_cast<engine::Node*>(m_currentBatchNode) : m_currentNode;
}
