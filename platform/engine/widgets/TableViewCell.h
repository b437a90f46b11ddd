#pragma once
// A row of a table view; its index is the data row it shows.
#include <climits>

#include "engine/scene/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static const unsigned int kInvalidIndex = UINT_MAX;
    static TableViewCell* create() {
        TableViewCell* c = new TableViewCell();
        c->init();
        c->autorelease();
        return c;
    }
    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    // Back to no index, ready for another row.
    virtual void reset() { m_idx = kInvalidIndex; }
    unsigned int getObjectID() const { return m_idx; }

private:
    unsigned int m_idx = kInvalidIndex;
};

}  // namespace engine
