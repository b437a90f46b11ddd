// Decoding what a checked view points at: the bytes were read once already, so none of these
// reads can fail.
#include "engine/layout/LayoutDocumentView.h"

#include "engine/layout/LayoutCursor.h"

namespace engine {

std::vector<LayoutSequence> LayoutDocumentView::sequences() const {
    std::vector<LayoutSequence> out;
    int autoPlay = -1;
    LayoutCursor in(m_bytes.data(), m_bytes.size(), m_sequencesAt);
    // The auto-play id comes out again with this pass and is dropped, as the view already holds it
    // from the first read.
    in.readSequences<true>(m_strings, &out, &autoPlay);
    return out;
}

// Stops at propertyCount, so the custom properties stored right behind the regular ones are not
// matched. The first of duplicate names wins.
const LayoutDocumentView::Property* LayoutDocumentView::propertyNamed(const Node& node, std::string_view name) const {
    for (uint32_t i = 0; i < node.propertyCount; ++i) {
        const Property& p = property(node, i);
        if (m_strings[p.name] == name) return &p;
    }
    return nullptr;
}

LayoutValue LayoutDocumentView::value(const Property& p) const {
    LayoutValue v;
    // p.valueAt is an offset into this view's own bytes, so a Property must be passed to the view
    // it came from.
    LayoutCursor in(m_bytes.data(), m_bytes.size(), p.valueAt);
    in.readValue(LayoutWire::propertySpec(p.type), v, m_strings, "property value");
    return v;
}

LayoutProperty LayoutDocumentView::decode(const Property& p) const {
    LayoutProperty out;
    out.name = m_strings[p.name];
    out.type = p.type;
    out.platform = p.platform;
    LayoutCursor in(m_bytes.data(), m_bytes.size(), p.valueAt);
    in.readValue(LayoutWire::propertySpec(p.type), out.value, m_strings, "property value");
    return out;
}

std::vector<LayoutNodeSequence> LayoutDocumentView::nodeSequences(const Node& node) const {
    std::vector<LayoutNodeSequence> out;
    // A node without sequences, the default Node included, needs no cursor at all.
    if (!node.sequenceCount) return out;
    LayoutCursor in(m_bytes.data(), m_bytes.size(), node.sequencesAt);
    in.readNodeSequences<true>(m_strings, &out);
    return out;
}

void LayoutDocumentView::toNode(uint32_t index, LayoutNode& out) const {
    const Node& node = m_nodes[index];
    out.className = text(node.className);
    out.controllerName = text(node.controllerName);
    out.memberTarget = node.memberTarget;
    out.memberName = text(node.memberName);
    out.sequences = nodeSequences(node);
    out.properties.reserve(node.propertyCount);
    for (uint32_t i = 0; i < node.propertyCount; ++i) out.properties.push_back(decode(property(node, i)));
    out.customProperties.reserve(node.customCount);
    // Custom entries continue the same run: with 4 regular properties, custom 0 is entry 4.
    for (uint32_t i = 0; i < node.customCount; ++i)
        out.customProperties.push_back(decode(property(node, node.propertyCount + i)));
    // Sized before the descent, so each child is filled in place and the references stay valid.
    out.children.resize(node.childCount);
    // Hops from sibling to sibling through `end`. With a root at 0 whose first child has one child
    // of its own, the children sit at 1 and 3: node 1 ends at 3, which is where its sibling
    // starts.
    uint32_t child = index + 1;
    for (auto& c : out.children) {
        toNode(child, c);
        child = m_nodes[child].end;
    }
}

void LayoutDocumentView::toDocument(LayoutDocument& out) const {
    // Cleared first because toNode appends to the property lists: a reused document would
    // otherwise keep its old entries.
    out = LayoutDocument();
    out.scriptControlled = m_scriptControlled;
    out.autoPlaySequenceId = m_autoPlaySequenceId;
    out.sequences = sequences();
    // A view that holds no nodes leaves the root as a default node.
    if (!m_nodes.empty()) toNode(0, out.root);
}

}  // namespace engine
