#pragma once
// A whole binary layout file as plain data: its sequences and its node graph.
#include <vector>

#include "engine/layout/LayoutNode.h"
#include "engine/layout/LayoutSequence.h"

namespace engine {

struct LayoutDocument {
    static constexpr int kVersion = 5;

    // Script-controlled documents carry a controller name on every node.
    bool scriptControlled = false;
    // In file order.
    std::vector<LayoutSequence> sequences;
    // -1 when no sequence plays by itself.
    int autoPlaySequenceId = -1;
    LayoutNode root;

    bool operator==(const LayoutDocument& other) const {
        return scriptControlled == other.scriptControlled && sequences == other.sequences &&
               autoPlaySequenceId == other.autoPlaySequenceId && root == other.root;
    }
    bool operator!=(const LayoutDocument& other) const { return !(*this == other); }

    // Null when absent.
    const LayoutSequence* sequenceNamed(const std::string& name) const;
    const LayoutSequence* sequenceWithId(int id) const;
};

}  // namespace engine
