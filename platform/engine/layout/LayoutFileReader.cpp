#include "engine/layout/LayoutFileReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/layout/LayoutWire.h"

namespace engine {

namespace {

struct ReadFailure {
    std::string message;
};

// The value of every code that ends within its first byte (up to three leading zeros),
// by that byte; 0 where the code runs on.
struct OneByteGamma {
    uint8_t values[256] = {};
    // Each byte with its bits in the opposite order.
    uint8_t reversed[256] = {};
    constexpr OneByteGamma() {
        for (int b = 0; b < 256; ++b) {
            int r = 0;
            for (int i = 0; i < 8; ++i) r |= ((b >> i) & 1) << (7 - i);
            reversed[b] = static_cast<uint8_t>(r);
        }
        for (int b = 1; b < 256; ++b) {
            int zeros = 0;
            while (!((b >> zeros) & 1)) ++zeros;
            if (2 * zeros + 1 > 8) continue;
            int v = 1;
            for (int i = 0; i < zeros; ++i) v = (v << 1) | ((b >> (zeros + 1 + i)) & 1);
            values[b] = static_cast<uint8_t>(v);
        }
    }
};
constexpr OneByteGamma kOneByteGamma{};

// Integers are Elias-gamma coded, bits taken least significant first, and every integer ends on
// a byte boundary; everything else is whole bytes.
class Cursor {
public:
    Cursor(const unsigned char* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw ReadFailure{what + " at byte " + std::to_string(m_pos)};
    }
    [[noreturn]] void truncated(const char* reading) const {
        throw ReadFailure{std::string("truncated at byte ") + std::to_string(m_pos) +
                          " while reading " + reading};
    }

    size_t remaining() const { return m_size - m_pos; }

    // A count of items that each take at least `minBytes`: more than the bytes left is damage.
    uint32_t readCount(const char* what, size_t minBytes = 1) {
        uint32_t n = readUnsigned(what);
        if (static_cast<uint64_t>(n) * minBytes > remaining())
            fail(std::string("count ") + std::to_string(n) + " of " + what +
                 " exceeds the bytes left");
        return n;
    }

    uint32_t readUnsigned(const char* what) {
        uint64_t v = gamma(what);
        if (v - 1 > static_cast<uint64_t>(INT32_MAX))
            fail(std::string("integer out of range in ") + what);
        return static_cast<uint32_t>(v - 1);
    }

    int32_t readSigned(const char* what) {
        uint64_t v = gamma(what);
        int64_t n = (v & 1) ? static_cast<int64_t>(v / 2) : -static_cast<int64_t>(v / 2);
        if (n > INT32_MAX || n < INT32_MIN) fail(std::string("integer out of range in ") + what);
        return static_cast<int32_t>(n);
    }

    unsigned char readByte(const char* what) {
        if (m_pos >= m_size) truncated(what);
        return m_bytes[m_pos++];
    }

    float readFloat(const char* what) {
        unsigned char kind = readByte(what);
        switch (kind) {
            case 0: return 0.0f;
            case 1: return 1.0f;
            case 2: return -1.0f;
            case 3: return 0.5f;
            case 4: return static_cast<float>(readSigned(what));
            case 5: {
                if (remaining() < 4) truncated(what);
                // Stored little-endian.
                uint32_t raw = uint32_t(m_bytes[m_pos]) | uint32_t(m_bytes[m_pos + 1]) << 8 |
                               uint32_t(m_bytes[m_pos + 2]) << 16 | uint32_t(m_bytes[m_pos + 3]) << 24;
                float f;
                memcpy(&f, &raw, 4);
                m_pos += 4;
                return f;
            }
            default:
                --m_pos;
                fail(std::string("unknown number encoding ") + std::to_string(kind) + " in " + what);
        }
    }

    // A view of the bytes: copied only where the document keeps it.
    std::string_view readText(const char* what) {
        if (remaining() < 2) truncated(what);
        size_t n = (static_cast<size_t>(m_bytes[m_pos]) << 8) | m_bytes[m_pos + 1];
        m_pos += 2;
        if (remaining() < n) truncated(what);
        std::string_view s(reinterpret_cast<const char*>(m_bytes + m_pos), n);
        m_pos += n;
        return s;
    }

    bool matchMagic() {
        if (m_size < 4 || memcmp(m_bytes, "ibcc", 4) != 0) return false;
        m_pos = 4;
        return true;
    }

private:
    static uint32_t reversed(uint32_t x) {
        x = ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
        x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
        x = ((x >> 4) & 0x0f0f0f0fu) | ((x & 0x0f0f0f0fu) << 4);
        return __builtin_bswap32(x);
    }

    bool bit(const char* what) {
        if (m_pos >= m_size) truncated(what);
        bool b = (m_bytes[m_pos] >> m_bit) & 1;
        if (++m_bit == 8) {
            m_bit = 0;
            ++m_pos;
        }
        return b;
    }

    uint64_t gamma(const char* what) {
        // Every number starts on a byte. Most are small: their whole code fits the first byte.
        if (m_bit == 0 && m_pos < m_size) {
            const uint8_t small = kOneByteGamma.values[m_bytes[m_pos]];
            if (small) {
                ++m_pos;
                return small;
            }
            // Four to seven leading zeros: the code ends within the second byte.
            const unsigned first = m_bytes[m_pos];
            if (first != 0 && remaining() >= 2) {
                const int zeros = __builtin_ctz(first);
                const unsigned pair = first | unsigned(m_bytes[m_pos + 1]) << 8;
                const unsigned rest = (pair >> (zeros + 1)) & ((1u << zeros) - 1);
                m_pos += 2;
                return (uint64_t(1) << zeros) | (kOneByteGamma.reversed[rest] >> (8 - zeros));
            }
            if (remaining() >= 8) return wordGamma(what);
        }
        return bitGamma(what);
    }

    // With eight bytes at hand, the leading zeros are the trailing zero bits of their
    // little-endian word (bits are taken from the low end).
    uint64_t wordGamma(const char* what) {
        uint64_t word;
        std::memcpy(&word, m_bytes + m_pos, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        word = __builtin_bswap64(word);
#endif
        if (word != 0) {
            const int zeros = __builtin_ctzll(word);
            if (zeros <= 31) {
                // The first bit after the marker is the highest: the next `zeros` bits reversed.
                const uint32_t rest = static_cast<uint32_t>(word >> (zeros + 1));
                const uint64_t low = zeros ? reversed(rest) >> (32 - zeros) : 0;
                m_pos += static_cast<size_t>(2 * zeros + 1 + 7) / 8;
                return (uint64_t(1) << zeros) | low;
            }
        }
        return bitGamma(what);
    }

    __attribute__((noinline)) uint64_t bitGamma(const char* what) {
        int zeros = 0;
        while (!bit(what))
            if (++zeros > 32) fail(std::string("integer too long in ") + what);
        uint64_t v = 0;
        for (int a = zeros - 1; a >= 0; --a)
            if (bit(what)) v |= uint64_t(1) << a;
        v |= uint64_t(1) << zeros;
        if (m_bit) {
            m_bit = 0;
            ++m_pos;
        }
        return v;
    }

    const unsigned char* m_bytes;
    size_t m_size;
    size_t m_pos = 0;
    int m_bit = 0;
};

class Parser {
public:
    Parser(Cursor& in, LayoutDocument& doc) : m_in(in), m_doc(doc) {}

    void run(std::vector<std::string>* stringsOut) {
        if (!m_in.matchMagic()) throw ReadFailure{"not a layout file (bad magic)"};
        uint32_t version = m_in.readUnsigned("version");
        if (version != LayoutDocument::kVersion)
            throw ReadFailure{"unsupported layout version " + std::to_string(version) +
                              " (expected " + std::to_string(LayoutDocument::kVersion) + ")"};
        m_doc.scriptControlled = m_in.readByte("header") != 0;

        uint32_t count = m_in.readCount("strings", 2);
        m_strings.reserve(count);
        for (uint32_t i = 0; i < count; ++i) m_strings.push_back(m_in.readText("string cache"));

        readSequences();
        readNode(m_doc.root, 0);
        if (stringsOut) stringsOut->assign(m_strings.begin(), m_strings.end());
    }

private:
    std::string_view cached(const char* what) {
        uint32_t index = m_in.readUnsigned(what);
        if (index >= m_strings.size())
            m_in.fail(std::string("string index ") + std::to_string(index) + " out of range (" +
                      std::to_string(m_strings.size()) + " strings) in " + what);
        return m_strings[index];
    }

    void readSequences() {
        uint32_t count = m_in.readCount("sequences");
        m_doc.sequences.resize(count);
        for (auto& seq : m_doc.sequences) {
            seq.duration = m_in.readFloat("sequence duration");
            seq.name = cached("sequence name");
            seq.id = static_cast<int>(m_in.readUnsigned("sequence id"));
            seq.chainedId = m_in.readSigned("chained sequence");
            seq.callbacks.resize(m_in.readCount("callback keyframes"));
            for (auto& cb : seq.callbacks) {
                cb.time = m_in.readFloat("callback time");
                cb.name = cached("callback name");
                cb.target = static_cast<int>(m_in.readUnsigned("callback target"));
            }
            seq.sounds.resize(m_in.readCount("sound keyframes"));
            for (auto& snd : seq.sounds) {
                snd.time = m_in.readFloat("sound time");
                snd.file = cached("sound file");
                snd.pitch = m_in.readFloat("sound pitch");
                snd.pan = m_in.readFloat("sound pan");
                snd.gain = m_in.readFloat("sound gain");
            }
        }
        m_doc.autoPlaySequenceId = m_in.readSigned("auto-play sequence");
    }

    void readValue(const char* fields, LayoutValue& value, const char* what) {
        int f = 0, n = 0, s = 0;
        for (const char* c = fields; *c; ++c) {
            switch (*c) {
                case 'F': value.floats[f++] = m_in.readFloat(what); break;
                case 'U': value.ints[n++] = static_cast<int>(m_in.readUnsigned(what)); break;
                case 'S': value.ints[n++] = m_in.readSigned(what); break;
                case 'B': value.ints[n++] = m_in.readByte(what); break;
                case 'C': value.strings[s++] = cached(what); break;
            }
        }
    }

    void readNode(LayoutNode& node, int depth) {
        if (depth >= LayoutFileReader::kMaxDepth) m_in.fail("node graph nested too deeply");
        node.className = cached("class name");
        if (node.className.empty()) m_in.fail("node without a class name");
        if (m_doc.scriptControlled) node.controllerName = cached("controller name");
        node.memberTarget = static_cast<int>(m_in.readUnsigned("member assignment"));
        if (node.memberTarget != LayoutNode::kNoTarget) node.memberName = cached("member name");

        node.sequences.resize(m_in.readCount("node sequences"));
        for (auto& ns : node.sequences) {
            ns.sequenceId = static_cast<int>(m_in.readUnsigned("node sequence id"));
            ns.properties.resize(m_in.readCount("animated properties"));
            for (auto& ap : ns.properties) {
                ap.name = cached("animated property name");
                uint32_t type = m_in.readUnsigned("animated property type");
                const char* fields = LayoutWire::keyframeSpec(static_cast<int>(type));
                if (!fields)
                    m_in.fail("property '" + ap.name + "' of type " + std::to_string(type) +
                              " cannot be animated");
                ap.type = static_cast<LayoutProperty::Type>(type);
                ap.keyframes.resize(m_in.readCount("keyframes", 2));
                for (auto& kf : ap.keyframes) {
                    kf.time = m_in.readFloat("keyframe time");
                    uint32_t easing = m_in.readUnsigned("keyframe easing");
                    if (easing >= LayoutKeyframe::kEasingCount)
                        m_in.fail("unknown easing " + std::to_string(easing));
                    kf.easing = static_cast<int>(easing);
                    if (LayoutKeyframe::easingHasOption(kf.easing))
                        kf.easingOption = m_in.readFloat("easing option");
                    readValue(fields, kf.value, "keyframe value");
                }
            }
        }

        uint32_t regular = m_in.readCount("properties", 3);
        uint32_t custom = m_in.readCount("custom properties", 3);
        if (static_cast<uint64_t>(regular + custom) * 3 > m_in.remaining())
            m_in.fail("property counts exceed the bytes left");
        node.properties.resize(regular);
        node.customProperties.resize(custom);
        for (uint32_t i = 0; i < regular + custom; ++i) {
            LayoutProperty& p = i < regular ? node.properties[i] : node.customProperties[i - regular];
            uint32_t type = m_in.readUnsigned("property type");
            p.name = cached("property name");
            const char* fields = LayoutWire::propertySpec(static_cast<int>(type));
            if (!fields)
                m_in.fail("unknown property type " + std::to_string(type) + " of '" + p.name + "'");
            p.type = static_cast<LayoutProperty::Type>(type);
            p.platform = m_in.readByte("property platform");
            readValue(fields, p.value, "property value");
        }

        // At six bytes a child at least, the count is bounded by the bytes left.
        uint32_t children = m_in.readCount("children", 6);
        node.children.reserve(children);
        for (uint32_t i = 0; i < children; ++i) {
            node.children.emplace_back();
            readNode(node.children.back(), depth + 1);
        }
    }

    Cursor& m_in;
    LayoutDocument& m_doc;
    std::vector<std::string_view> m_strings;
};

}  // namespace

bool LayoutFileReader::read(const unsigned char* bytes, size_t size, LayoutDocument& out,
                        std::string& error, std::vector<std::string>* strings) {
    out = LayoutDocument();
    error.clear();
    if (!bytes && size) {
        error = "no bytes";
        return false;
    }
    Cursor in(bytes, size);
    Parser parser(in, out);
    try {
        parser.run(strings);
    } catch (const ReadFailure& failure) {
        error = failure.message;
        return false;
    }
    return true;
}

}  // namespace engine
