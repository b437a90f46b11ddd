/*
 * Checks a binary layout in a single forward pass and hands the result out as an indexed view or
 * as a plain document. The indexer walks the header, the texts, the sequences and then the node
 * graph, noting byte offsets for what is decoded later. Its texts are views into the bytes, so the
 * bytes are moved into the output view before indexing starts. A failure thrown anywhere in the
 * pass ends up as an error message and an empty view. The plain-document read goes through a view
 * as well.
 */
#include "engine/layout/LayoutFileReader.h"

#include <string_view>

#include "engine/layout/LayoutCursor.h"
#include "engine/layout/LayoutWire.h"

namespace engine {

namespace {

// One pass over the whole file: every number, index, count and type checked, the node graph
// indexed; values are stepped over and left where they are, to be decoded when asked for.
class Indexer {
public:
    explicit Indexer(LayoutCursor& in) : m_in(in) {}

    // What the view takes over.
    std::vector<std::string_view> strings;
    std::vector<LayoutDocumentView::Node> nodes;
    std::vector<LayoutDocumentView::Property> properties;
    size_t sequencesAt = 0;
    bool scriptControlled = false;
    int autoPlaySequenceId = -1;

    // The reads follow the file's byte order and cannot be swapped. The texts come before the
    // sequences and nodes because those refer to them by index.
    void run(size_t size) {
        if (!m_in.matchMagic()) throw LayoutCursor::Failure{"not a layout file (bad magic)"};
        uint32_t version = m_in.readUnsigned("version");
        if (version != LayoutDocument::kVersion)
            throw LayoutCursor::Failure{"unsupported layout version " + std::to_string(version) + " (expected " +
                                        std::to_string(LayoutDocument::kVersion) + ")"};
        scriptControlled = m_in.readByte("header") != 0;

        uint32_t count = m_in.readCount("strings", 2);
        strings.resize(count);
        for (auto& text : strings) text = m_in.readText("string cache");

        // The offset is taken before the sequences are stepped over, so that the view can return
        // to them. This pass keeps just the auto-play id.
        sequencesAt = m_in.position();
        m_in.readSequences<false>(strings, nullptr, &autoPlaySequenceId);

        // A node takes six bytes at least and a property three: room for a typical file at once.
        nodes.reserve(size / 48 + 4);
        // Estimates, not limits: a 4800-byte file reserves 104 nodes and 408 properties, and both
        // lists still grow beyond that.
        properties.reserve(size / 12 + 8);
        indexNode(0);
    }

private:
    void indexNode(int depth) {
        // Tested before anything of the node is read, which bounds the recursion. The root has
        // depth 0, so kMaxDepth levels are accepted.
        if (depth >= LayoutFileReader::kMaxDepth) m_in.fail("node graph nested too deeply");
        LayoutDocumentView::Node node;
        node.className = m_in.cachedIndex(strings, "class name");
        if (strings[node.className].empty()) m_in.fail("node without a class name");
        if (scriptControlled) node.controllerName = m_in.cachedIndex(strings, "controller name");
        node.memberTarget = static_cast<int>(m_in.readUnsigned("member assignment"));
        // The file holds a member name just for nodes with a target; otherwise nothing is read and
        // the name stays kNoText.
        if (node.memberTarget != LayoutNode::kNoTarget) node.memberName = m_in.cachedIndex(strings, "member name");

        node.sequencesAt = m_in.position();
        node.sequenceCount = m_in.readNodeSequences<false>(strings, nullptr);

        uint32_t regular = m_in.readCount("properties", 3);
        uint32_t custom = m_in.readCount("custom properties", 3);
        // Both counts precede the entries, so they must fit together: with 30 bytes left, 6 and 6
        // would each fit alone but need 36.
        if (static_cast<uint64_t>(regular + custom) * 3 > m_in.remaining())
            m_in.fail("property counts exceed the bytes left");
        // All of a node's properties are appended before its children are indexed, so they form
        // one unbroken run from here.
        node.firstProperty = static_cast<uint32_t>(properties.size());
        node.propertyCount = regular;
        node.customCount = custom;
        for (uint32_t i = 0; i < regular + custom; ++i) {
            // Filled in place: a copy from the stack stalls on its own stores.
            LayoutDocumentView::Property& p = properties.emplace_back();
            uint32_t type = m_in.readUnsigned("property type");
            p.name = m_in.cachedIndex(strings, "property name");
            // Only a value of no common shape needs its field list; an unknown type has none.
            const LayoutCursor::Shape shape = LayoutCursor::shapeOfType(type, false);
            // The empty text means that no field list is needed, while null means an unknown type;
            // the two must stay distinct for the test below.
            const char* fields = shape == LayoutCursor::kAnyShape ? LayoutWire::propertySpec(static_cast<int>(type)) : "";
            if (!fields)
                m_in.fail("unknown property type " + std::to_string(type) + " of '" +
                          std::string(strings[p.name]) + "'");
            p.type = static_cast<LayoutProperty::Type>(type);
            p.platform = m_in.readByte("property platform");
            // Noted before the value is skipped: decoding starts again from this byte.
            p.valueAt = m_in.position();
            m_in.skipValue(shape, fields, strings, "property value");
        }

        node.childCount = m_in.readCount("children", 6);
        // An index is kept instead of a reference because indexing the children may reallocate the
        // list. The node is pushed before them to keep the parent-first order.
        const size_t index = nodes.size();
        nodes.push_back(node);
        for (uint32_t i = 0; i < node.childCount; ++i) indexNode(depth + 1);
        // Known once all descendants are in: a root with two leaves gets end 3, and the leaves get
        // 2 and 3.
        nodes[index].end = static_cast<uint32_t>(nodes.size());
    }

    LayoutCursor& m_in;
};

}  // namespace

// Copies the caller's bytes, which need not outlive the call. A null pointer is refused if a size
// comes with it; null with size 0 is read as an empty file.
bool LayoutFileReader::read(const unsigned char* bytes, size_t size, LayoutDocumentView& out, std::string& error) {
    if (!bytes && size) {
        out = LayoutDocumentView();
        error = "no bytes";
        return false;
    }
    return read(bytes ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>(), out, error);
}

bool LayoutFileReader::read(std::vector<unsigned char>&& bytes, LayoutDocumentView& out, std::string& error) {
    out = LayoutDocumentView();
    error.clear();
    // Must precede the cursor and the indexer, whose text views point into this buffer. Moving the
    // vector later keeps the buffer, so the views survive a move of the whole view.
    out.m_bytes = std::move(bytes);
    LayoutCursor in(out.m_bytes.data(), out.m_bytes.size());
    Indexer indexer(in);
    try {
        indexer.run(out.m_bytes.size());
    } catch (const LayoutCursor::Failure& failure) {
        error = failure.message;
        out = LayoutDocumentView();
        return false;
    }
    // The index is handed over after the whole pass has succeeded, so a half-read graph never
    // reaches the caller.
    out.m_strings = std::move(indexer.strings);
    out.m_nodes = std::move(indexer.nodes);
    out.m_properties = std::move(indexer.properties);
    out.m_sequencesAt = indexer.sequencesAt;
    out.m_scriptControlled = indexer.scriptControlled;
    out.m_autoPlaySequenceId = indexer.autoPlaySequenceId;
    return true;
}

bool LayoutFileReader::read(const unsigned char* bytes, size_t size, LayoutDocument& out, std::string& error,
                            std::vector<std::string>* strings) {
    out = LayoutDocument();
    LayoutDocumentView view;
    if (!read(bytes, size, view, error)) return false;
    view.toDocument(out);
    // Copied into owning strings, since the local view and its bytes end with this call. On
    // failure the caller's list is left as it was, while `out` is already reset.
    if (strings) strings->assign(view.strings().begin(), view.strings().end());
    return true;
}

}  // namespace engine
