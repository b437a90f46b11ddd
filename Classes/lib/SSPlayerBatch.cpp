/*
 * Turns the part sprites of many players into a reusable list of draw groups, each with one plain
 * node and one sprite batch node. update resets the group cursor and the fill counts, then steps
 * the players; getNode picks or opens a group, and addToNode puts a holder at that group's next
 * position. When all players are done, whatever lies beyond the counts is taken out. The cursor,
 * the current nodes and m_fills are shared by these steps, so addToNode relies on the group that
 * the last getNode call selected.
 */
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
    // The qualified calls go past this class's own addChild, which would turn away a plain node.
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
    // A player the holder did not take is neither sorted nor registered, so it keeps running on
    // its own.
    if (player->getParent() != m_playerHolder) return;
    // Ascending z-order is also the stepping order: players with z 2, 0, 1 are stepped as 0, 1, 2,
    // and the lowest one fills the earliest groups.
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
    // The holder may own the last reference, so the retain above keeps the player alive until
    // unregisterBatch has run.
    m_playerHolder->removeChild(player, cleanup);
    player->unregisterBatch(this);
    player->release();
}

void SSPlayerBatch::update(float dt) {
    // With no current node, the first getNode call of this update opens group 0 whatever its
    // arguments are.
    m_groupCursor = -1;
    m_currentNode = nullptr;
    m_currentBatchNode = nullptr;
    m_currentTexture = nullptr;
    m_currentBatchable = false;
    // The groups keep last update's children until the players have put theirs in: emptying them
    // first would take every node out and in again each frame.
    m_fills.assign(m_renderHolder->getChildrenCount(), Fill());
    // A player's end callback may take players out: walk a retained copy.
    std::vector<engine::Node*> players;
    for (engine::Object* o : m_playerHolder->getChildren()->objects()) {
        o->retain();
        players.push_back(static_cast<engine::Node*>(o));
    }
    // A player taken out by an earlier one's callback is still alive through the copy, but its
    // parent has changed, so it is not stepped. One added during the loop waits for the next
    // update.
    for (engine::Node* n : players)
        if (n->getParent() == m_playerHolder) static_cast<SSPlayer*>(n)->updateFrame(dt);
    releaseAll(players);
    // What was not put in again leaves; the groups not used are hidden, and empty.
    const std::vector<engine::Object*>& groups = m_renderHolder->getChildren()->objects();
    // getNode may have added groups since the counts were set up; matching the sizes keeps every
    // index below in range.
    m_fills.resize(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        engine::Node* group = static_cast<engine::Node*>(groups[g]);
        engine::Node* plain = group->getChildByTag(kPlainNodeTag);
        engine::Node* batch = group->getChildByTag(kBatchNodeTag);
        // With the cursor at 1 and four groups, groups 2 and 3 are hidden, and their zero counts
        // make the drops below empty both nodes. A cursor of -1 does this to all groups.
        if (static_cast<int>(g) > m_groupCursor) {
            if (group->isVisible()) group->setVisible(false);
            m_fills[g] = Fill();
        }
        if (plain) dropChildrenFrom(plain, m_fills[g].plain);
        if (batch) dropChildrenFrom(batch, m_fills[g].batch);
    }
}

// Texture matters only between batchable parts, since a plain node can mix textures. Batchable A,
// A, B followed by plain B, C gives groups 0, 0, 1, 2, 2. A group is never reopened within an
// update, because going back to an earlier one would change the drawing order.
void SSPlayerBatch::getNode(engine::Node*& out, bool batchable, engine::Texture2D* texture) {
    const bool newGroup = !m_currentNode || batchable != m_currentBatchable ||
                          (m_currentBatchable && texture != m_currentTexture);
    if (newGroup) {
        ++m_groupCursor;
        const unsigned int index = static_cast<unsigned int>(m_groupCursor);
        engine::Node* group = static_cast<engine::Node*>(m_renderHolder->getChildren()->objectAtIndex(index));
        if (group) {
            m_currentNode = group->getChildByTag(kPlainNodeTag);
            m_currentBatchNode = static_cast<engine::SpriteBatchNode*>(group->getChildByTag(kBatchNodeTag));
            if (m_currentBatchNode->getTexture() != texture) {
                // Its children are on the old texture: none can stay.
                m_currentBatchNode->removeAllChildrenWithCleanup(false);
                // The count must follow the emptied node, or placeChild would start past its end.
                if (index < m_fills.size()) m_fills[index].batch = 0;
                m_currentBatchNode->setTexture(texture);
            }
            group->setVisible(true);
        } else {
            group = engine::Node::create();
            m_currentNode = engine::Node::create();
            m_currentBatchNode = engine::SpriteBatchNode::createWithTexture(texture, m_batchCapacity);
            group->addChild(m_currentNode, 0, kPlainNodeTag);
            group->addChild(m_currentBatchNode, 0, kBatchNodeTag);
            m_renderHolder->addChild(group);
        }
        // Outside an update a group gets what follows its children.
        while (m_fills.size() <= index) {
            engine::Node* g = static_cast<engine::Node*>(m_renderHolder->getChildren()->objectAtIndex(
                static_cast<unsigned int>(m_fills.size())));
            // A plain node that already has three children starts at 3, so the next holder goes in
            // at index 3 and those three stay.
            Fill f;
            if (engine::Node* plain = g ? g->getChildByTag(kPlainNodeTag) : nullptr) f.plain = plain->getChildrenCount();
            if (engine::Node* batch = g ? g->getChildByTag(kBatchNodeTag) : nullptr) f.batch = batch->getChildrenCount();
            m_fills.push_back(f);
        }
        m_currentBatchable = batchable;
        m_currentTexture = texture;
    }
    out = m_currentBatchable ? static_cast<engine::Node*>(m_currentBatchNode) : m_currentNode;
}

void SSPlayerBatch::addToNode(engine::Node* node, engine::Node* holder) {
    // Counts are kept in step only for the group chosen last. For another node the holder is
    // simply appended and no count moves.
    const bool current = m_groupCursor >= 0 && static_cast<size_t>(m_groupCursor) < m_fills.size() &&
                         (node == m_currentNode || node == m_currentBatchNode);
    if (!current) {
        if (holder->getParent()) holder->removeFromParentAndCleanup(false);
        node->addChild(holder);
        return;
    }
    Fill& fill = m_fills[static_cast<size_t>(m_groupCursor)];
    placeChild(node, node == m_currentBatchNode ? fill.batch : fill.plain, holder);
}

void SSPlayerBatch::placeChild(engine::Node* parent, unsigned int& fill, engine::Node* child) {
    // The qualified getChildren reads the node's real child list even where a subclass such as
    // SSPlayer overrides it. The list is live, so its size changes with each removal below.
    const std::vector<engine::Object*>& kids = parent->engine::Node::getChildren()->objects();
    if (fill < kids.size() && kids[fill] == child) {
        ++fill;
        return;
    }
    // Further on: the children before it are not put in again and leave.
    size_t at = fill + 1;
    while (at < kids.size() && kids[at] != child) ++at;
    if (at < kids.size()) {
        // For children A B C D with fill 1 and child C, B is removed, C moves to index 1 and fill
        // becomes 2. Going from back to front keeps the indices still to be removed valid.
        for (size_t n = at; n > fill; --n) {
            const size_t count = kids.size();
            parent->removeChild(static_cast<engine::Node*>(kids[n - 1]), false);
            if (kids.size() >= count) break;  // one that would not leave
        }
        if (fill < kids.size() && kids[fill] == child) {
            ++fill;
            return;
        }
    }
    // The child is not among the remaining ones, so those leave and it is appended: A B C with
    // fill 1 and child X becomes A X. The count is read back, not incremented, because the child
    // may have come from the part already placed: A B with fill 2 and child A becomes B A, still
    // 2.
    dropChildrenFrom(parent, fill);
    if (child->getParent()) child->removeFromParentAndCleanup(false);
    parent->addChild(child);
    fill = parent->getChildrenCount();
}

void SSPlayerBatch::dropChildrenFrom(engine::Node* parent, unsigned int from) {
    if (from == 0) {
        parent->removeAllChildrenWithCleanup(false);
        return;
    }
    // Taking the last child each time leaves the first ones, up to index from, in their places.
    for (unsigned int n = parent->getChildrenCount(); n > from; --n) {
        parent->removeChild(static_cast<engine::Node*>(parent->engine::Node::getChildren()->lastObject()), false);
        // A child that would not leave must not hold the loop.
        if (parent->getChildrenCount() >= n) break;
    }
}
