#pragma once
// The placeholder a sub-file node is read into: it holds the sub-file's root until the reader
// puts that root in its place, with the position, rotation, scale, tag and visibility the
// placeholder sets.
#include "engine/scene/Node.h"

namespace engine {

class LayoutFileNode : public Node {
public:
    ~LayoutFileNode() override;
    static LayoutFileNode* create();

    // Retained; null clears it.
    void setFileRoot(Node* root) { assignRetained(m_fileRoot, root); }
    Node* getFileRoot() const { return m_fileRoot; }

private:
    Node* m_fileRoot = nullptr;
};

}  // namespace engine
