#pragma once
// A layout file read and checked once, kept as its own bytes with an index of its node graph:
// names are views of the file's texts, property values are decoded when asked for. Reading it
// builds no document; LayoutFileReader fills one from it when a caller wants the plain model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutDocumentView {
public:
    static constexpr uint32_t kNoText = UINT32_MAX;

    struct Node {
        uint32_t className = kNoText;
        uint32_t controllerName = kNoText;
        uint32_t memberName = kNoText;
        int memberTarget = LayoutNode::kNoTarget;
        uint32_t sequenceCount = 0;
        size_t sequencesAt = 0;  // byte where its node sequences start
        // Its regular properties, then its custom ones, in the view's property list.
        uint32_t firstProperty = 0;
        uint32_t propertyCount = 0;
        uint32_t customCount = 0;
        uint32_t childCount = 0;
        // Nodes are listed depth first: the first child follows its parent, and `end` is the
        // index after the node's last descendant (the next sibling's).
        uint32_t end = 0;
    };

    struct Property {
        uint32_t name = 0;
        LayoutProperty::Type type = LayoutProperty::kPosition;
        int platform = LayoutProperty::kAllPlatforms;
        size_t valueAt = 0;  // byte where its value starts
    };

    LayoutDocumentView() = default;
    LayoutDocumentView(LayoutDocumentView&&) = default;
    LayoutDocumentView& operator=(LayoutDocumentView&&) = default;
    // The views point into this view's own bytes.
    LayoutDocumentView(const LayoutDocumentView&) = delete;
    LayoutDocumentView& operator=(const LayoutDocumentView&) = delete;

    bool scriptControlled() const { return m_scriptControlled; }
    int autoPlaySequenceId() const { return m_autoPlaySequenceId; }
    std::vector<LayoutSequence> sequences() const;

    // Depth first, the root first; empty until a read succeeds.
    const std::vector<Node>& nodes() const { return m_nodes; }
    const Property& property(const Node& node, uint32_t i) const { return m_properties[node.firstProperty + i]; }
    // The regular property of that name; null when the node has none.
    const Property* propertyNamed(const Node& node, std::string_view name) const;

    // Empty for kNoText.
    std::string_view text(uint32_t index) const { return index == kNoText ? std::string_view() : m_strings[index]; }
    const std::vector<std::string_view>& strings() const { return m_strings; }

    LayoutValue value(const Property& p) const;
    LayoutProperty decode(const Property& p) const;
    std::vector<LayoutNodeSequence> nodeSequences(const Node& node) const;
    // The plain model of the whole file.
    void toDocument(LayoutDocument& out) const;

private:
    friend class LayoutFileReader;
    void toNode(uint32_t index, LayoutNode& out) const;

    std::vector<unsigned char> m_bytes;
    std::vector<std::string_view> m_strings;
    std::vector<Node> m_nodes;
    std::vector<Property> m_properties;
    size_t m_sequencesAt = 0;
    bool m_scriptControlled = false;
    int m_autoPlaySequenceId = -1;
};

}  // namespace engine
