/*
 * Serialises a LayoutDocument by running DocumentWriter::body twice over one Emitter. In the first
 * pass the Emitter stores no output: it counts the cached strings and applies the value checks.
 * stringTable turns those counts into the string cache, beginEmitting switches the mode, the
 * header and cache go out, and the second pass writes the body with strings as indices into that
 * cache. A failed check throws a WriteFailure, which write turns into an error text and an empty
 * output.
 */
#include "engine/layout/LayoutFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "engine/layout/LayoutWire.h"

namespace engine {

namespace {

// Thrown by Emitter::fail and caught only in LayoutFileWriter::write, so the recursive walk needs
// no error returns.
struct WriteFailure {
    std::string message;
};

// The document is walked twice by the same code: first to gather the strings, then to emit.
class Emitter {
public:
    explicit Emitter(std::vector<unsigned char>& out) : m_out(out) {}

    // Must come between the two passes. emplace keeps the first index of a repeated string, so
    // with a table {a, b, a} every use of a is written as 0 while the third entry still keeps its
    // place.
    void beginEmitting(std::vector<std::string> table) {
        m_collecting = false;
        m_table = std::move(table);
        m_index.clear();
        for (size_t i = 0; i < m_table.size(); ++i) m_index.emplace(m_table[i], i);
    }

    // Strings in order of first use with their use counts.
    const std::vector<std::pair<std::string, size_t>>& collected() const { return m_uses; }

    // The range check runs in both passes, so a bad value in the body is found before any byte is
    // stored.
    void byte(int v, const char* what) {
        if (v < 0 || v > 255) fail(std::string(what) + " " + std::to_string(v) + " is not a byte");
        if (!m_collecting) m_out.push_back(static_cast<unsigned char>(v));
    }

    // gamma has no form for 0, hence the shift by one: 0 goes out as 1 and 4 as 5.
    void unsignedInt(int64_t v, const char* what) {
        if (v < 0) fail(std::string(what) + " " + std::to_string(v) + " cannot be negative");
        gamma(static_cast<uint64_t>(v) + 1);
    }

    // Interleaves the signs so that small magnitudes stay short: 0, -1, 1, -2 become 1, 2, 3, 4.
    // No result is 0, which gamma could not encode.
    void signedInt(int64_t v) { gamma(v >= 0 ? static_cast<uint64_t>(v) * 2 + 1 : static_cast<uint64_t>(-v) * 2); }

    // A tag byte comes first. Tags 0 to 3 are the whole value, 4 is followed by an integer and 5
    // by the raw bits. 7.0 takes two bytes, 04 78, instead of five.
    void number(float f) {
        if (f == 0.0f && !std::signbit(f)) {
            byte(0, "number");
        } else if (f == 1.0f) {
            byte(1, "number");
        } else if (f == -1.0f) {
            byte(2, "number");
        } else if (f == 0.5f) {
            byte(3, "number");
        } else if (std::isfinite(f) && std::fabs(f) <= 1073741824.0f && std::trunc(f) == f &&
                   !(f == 0.0f)) {
            byte(4, "number");
            signedInt(static_cast<int64_t>(f));
        } else {
            // Negative zero ends up here because the tests above leave it out, and so keeps its
            // sign. Fractions, NaN, infinities and whole numbers beyond 2^30 come here too. The
            // shifts put the lowest byte first on any machine: 0.25 gives 05 00 00 80 3E.
            byte(5, "number");
            uint32_t raw;
            memcpy(&raw, &f, 4);
            for (int i = 0; i < 4; ++i) byte(static_cast<int>((raw >> (8 * i)) & 0xff), "number");
        }
    }

    // The length takes two bytes, high byte first, so 300 bytes start with 01 2C. That is the
    // opposite order to the raw floats.
    void text(const std::string& s) {
        if (s.size() > 0xffff) fail("text of " + std::to_string(s.size()) + " bytes is too long");
        byte(static_cast<int>(s.size() >> 8), "text");
        byte(static_cast<int>(s.size() & 0xff), "text");
        if (!m_collecting) m_out.insert(m_out.end(), s.begin(), s.end());
    }

    void cached(const std::string& s) {
        if (m_collecting) {
            auto it = m_useIndex.find(s);
            if (it == m_useIndex.end()) {
                m_useIndex.emplace(s, m_uses.size());
                m_uses.emplace_back(s, 1);
            } else {
                ++m_uses[it->second].second;
            }
            return;
        }
        // The lookup finds every string as long as both passes visit the same ones, since
        // stringTable keeps all that were collected.
        unsignedInt(static_cast<int64_t>(m_index.at(s)), "string index");
    }

    [[noreturn]] static void fail(const std::string& what) { throw WriteFailure{what}; }

private:
    // Elias gamma code: as many zero bits as there are digits after the leading one, then the
    // number itself from its highest bit. 5 is 101 in binary, so the bits are 0 0 1 0 1, which
    // fill a byte from the bottom to give 0x14. v must be at least 1, or the search for the top
    // bit would not stop.
    void gamma(uint64_t v) {
        if (m_collecting) return;
        int bits = 63;
        while (!((v >> bits) & 1)) --bits;
        for (int i = 0; i < bits; ++i) bit(false);
        bit(true);
        for (int a = bits - 1; a >= 0; --a) bit((v >> a) & 1);
        // Ends the number on a byte boundary. The next bit opens a new byte, so byte and text can
        // append directly after a number.
        m_bit = 0;
    }

    void bit(bool b) {
        if (m_bit == 0) m_out.push_back(0);
        if (b) m_out.back() |= static_cast<unsigned char>(1 << m_bit);
        m_bit = (m_bit + 1) & 7;
    }

    std::vector<unsigned char>& m_out;
    bool m_collecting = true;
    int m_bit = 0;
    // The vector keeps the order of first use, which stringTable relies on for ties; m_useIndex
    // maps each string to its position here.
    std::vector<std::pair<std::string, size_t>> m_uses;
    std::unordered_map<std::string, size_t> m_useIndex;
    std::vector<std::string> m_table;
    std::unordered_map<std::string, size_t> m_index;
};

// Keeps only references, so one instance can walk the document again for the second pass. The
// document must not change in between, or the string indices would no longer fit.
class DocumentWriter {
public:
    DocumentWriter(const LayoutDocument& doc, Emitter& out) : m_doc(doc), m_out(out) {}

    void body() {
        writeSequences();
        writeNode(m_doc.root, 0);
    }

private:
    // Each letter takes the next slot of its own array: a spec "FFU" would write floats[0],
    // floats[1] and ints[0].
    void writeValue(const char* fields, const LayoutValue& value, const char* what) {
        int f = 0, n = 0, s = 0;
        for (const char* c = fields; *c; ++c) {
            switch (*c) {
                case 'F': m_out.number(value.floats[f++]); break;
                case 'U': m_out.unsignedInt(value.ints[n++], what); break;
                case 'S': m_out.signedInt(value.ints[n++]); break;
                case 'B': m_out.byte(value.ints[n++], what); break;
                case 'C': m_out.cached(value.strings[s++]); break;
            }
        }
    }

    void writeSequences() {
        m_out.unsignedInt(static_cast<int64_t>(m_doc.sequences.size()), "sequence count");
        for (const auto& seq : m_doc.sequences) {
            m_out.number(seq.duration);
            m_out.cached(seq.name);
            m_out.unsignedInt(seq.id, "sequence id");
            // Goes through the signed code, as autoPlaySequenceId does, so a negative value can be
            // written; a negative seq.id is refused.
            m_out.signedInt(seq.chainedId);
            m_out.unsignedInt(static_cast<int64_t>(seq.callbacks.size()), "callback count");
            for (const auto& cb : seq.callbacks) {
                m_out.number(cb.time);
                m_out.cached(cb.name);
                m_out.unsignedInt(cb.target, "callback target");
            }
            m_out.unsignedInt(static_cast<int64_t>(seq.sounds.size()), "sound count");
            for (const auto& snd : seq.sounds) {
                m_out.number(snd.time);
                m_out.cached(snd.file);
                m_out.number(snd.pitch);
                m_out.number(snd.pan);
                m_out.number(snd.gain);
            }
        }
        m_out.signedInt(m_doc.autoPlaySequenceId);
    }

    void writeProperty(const LayoutProperty& p) {
        const char* fields = LayoutWire::propertySpec(p.type);
        if (!fields) Emitter::fail("property '" + p.name + "' has unknown type " + std::to_string(p.type));
        m_out.unsignedInt(p.type, "property type");
        m_out.cached(p.name);
        m_out.byte(p.platform, "platform");
        writeValue(fields, p.value, "property value");
    }

    void writeNode(const LayoutNode& node, int depth) {
        // The root is at depth 0, so 128 levels pass, the same limit as
        // LayoutFileReader::kMaxDepth.
        if (depth >= 128) Emitter::fail("node graph nested too deeply");
        if (node.className.empty()) Emitter::fail("node without a class name");
        m_out.cached(node.className);
        // The header's script flag alone tells whether controller names are present. A name
        // without the flag would be lost, so it is refused, as is a member name without a target
        // below.
        if (m_doc.scriptControlled)
            m_out.cached(node.controllerName);
        else if (!node.controllerName.empty())
            Emitter::fail("controller name '" + node.controllerName +
                          "' in a document that is not script-controlled");
        m_out.unsignedInt(node.memberTarget, "member assignment");
        if (node.memberTarget != LayoutNode::kNoTarget)
            m_out.cached(node.memberName);
        else if (!node.memberName.empty())
            Emitter::fail("member '" + node.memberName + "' has no assignment target");

        m_out.unsignedInt(static_cast<int64_t>(node.sequences.size()), "node sequence count");
        for (const auto& ns : node.sequences) {
            m_out.unsignedInt(ns.sequenceId, "node sequence id");
            m_out.unsignedInt(static_cast<int64_t>(ns.properties.size()), "animated property count");
            for (const auto& ap : ns.properties) {
                const char* fields = LayoutWire::keyframeSpec(ap.type);
                if (!fields)
                    Emitter::fail("property '" + ap.name + "' of type " + std::to_string(ap.type) +
                                  " cannot be animated");
                m_out.cached(ap.name);
                m_out.unsignedInt(ap.type, "animated property type");
                m_out.unsignedInt(static_cast<int64_t>(ap.keyframes.size()), "keyframe count");
                for (const auto& kf : ap.keyframes) {
                    if (kf.easing < 0 || kf.easing >= LayoutKeyframe::kEasingCount)
                        Emitter::fail("unknown easing " + std::to_string(kf.easing));
                    m_out.number(kf.time);
                    m_out.unsignedInt(kf.easing, "easing");
                    // The easing just written tells whether an option follows: kLinear has none,
                    // kCubicIn has one.
                    if (LayoutKeyframe::easingHasOption(kf.easing)) m_out.number(kf.easingOption);
                    writeValue(fields, kf.value, "keyframe value");
                }
            }
        }

        // Both counts precede both lists; nothing else marks where the custom properties begin.
        m_out.unsignedInt(static_cast<int64_t>(node.properties.size()), "property count");
        m_out.unsignedInt(static_cast<int64_t>(node.customProperties.size()), "custom property count");
        for (const auto& p : node.properties) writeProperty(p);
        for (const auto& p : node.customProperties) writeProperty(p);

        m_out.unsignedInt(static_cast<int64_t>(node.children.size()), "child count");
        for (const auto& child : node.children) writeNode(child, depth + 1);
    }

    const LayoutDocument& m_doc;
    Emitter& m_out;
};

// Puts frequent strings first because low indices are shorter: 0 to 14 fit in one byte, 15 needs
// two. Uses a:1, b:3, c:1 give b, a, c. With a given order, its unused strings stay in the table
// too, so its indices hold.
std::vector<std::string> stringTable(const std::vector<std::pair<std::string, size_t>>& uses,
                                     const std::vector<std::string>* order) {
    std::vector<std::string> table;
    if (order) {
        table = *order;
        std::unordered_map<std::string, bool> present;
        for (const auto& s : table) present.emplace(s, true);
        for (const auto& u : uses)
            if (!present.count(u.first)) table.push_back(u.first);
        return table;
    }
    std::vector<std::pair<std::string, size_t>> sorted = uses;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    table.reserve(sorted.size());
    for (const auto& u : sorted) table.push_back(u.first);
    return table;
}

}  // namespace

bool LayoutFileWriter::write(const LayoutDocument& doc, std::vector<unsigned char>& out,
                         std::string& error, const std::vector<std::string>* stringOrder) {
    out.clear();
    error.clear();
    try {
        Emitter emitter(out);
        DocumentWriter walker(doc, emitter);
        walker.body();
        std::vector<std::string> table = stringTable(emitter.collected(), stringOrder);

        // Takes a copy, since the table is still needed below for the count and the texts.
        emitter.beginEmitting(table);
        out.insert(out.end(), {'i', 'b', 'c', 'c'});
        emitter.unsignedInt(LayoutDocument::kVersion, "version");
        emitter.byte(doc.scriptControlled ? 1 : 0, "header");
        emitter.unsignedInt(static_cast<int64_t>(table.size()), "string count");
        for (const auto& s : table) emitter.text(s);
        walker.body();
    } catch (const WriteFailure& failure) {
        out.clear();
        error = failure.message;
        return false;
    }
    return true;
}

}  // namespace engine
