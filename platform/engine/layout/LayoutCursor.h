#pragma once
// The reading side of the binary layout format: numbers, texts and the parts of the grammar that
// the checking pass and the view's decoding share. Every read is checked against the bytes at hand
// and fails with a Failure naming the byte.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutKeyframe.h"
#include "engine/layout/LayoutNodeSequence.h"
#include "engine/layout/LayoutProperty.h"
#include "engine/layout/LayoutSequence.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/LayoutWire.h"

namespace engine {

// Integers are Elias-gamma coded, bits taken least significant first, and every integer ends on
// a byte boundary; everything else is whole bytes.
class LayoutCursor {
public:
    struct Failure {
        std::string message;
    };
    // What a value is read into when it is only checked: texts stay views of the bytes.
    struct Scratch {
        float floats[LayoutValue::kFloats];
        int ints[LayoutValue::kInts];
        std::string_view strings[LayoutValue::kStrings];
    };
    using Strings = std::vector<std::string_view>;

    LayoutCursor(const unsigned char* bytes, size_t size, size_t at = 0) : m_bytes(bytes), m_size(size), m_pos(at) {}

    size_t position() const { return m_pos; }

    [[noreturn]] __attribute__((noinline, cold)) void fail(const std::string& what) const {
        throw Failure{what + " at byte " + std::to_string(m_pos)};
    }
    [[noreturn]] __attribute__((noinline, cold)) void truncated(const char* reading) const {
        throw Failure{std::string("truncated at byte ") + std::to_string(m_pos) + " while reading " + reading};
    }

    [[noreturn]] __attribute__((noinline, cold)) void failCount(uint32_t n, const char* what) const {
        fail(std::string("count ") + std::to_string(n) + " of " + what + " exceeds the bytes left");
    }
    [[noreturn]] __attribute__((noinline, cold)) void failRange(const char* what) const {
        fail(std::string("integer out of range in ") + what);
    }
    [[noreturn]] __attribute__((noinline, cold)) void failEncoding(unsigned kind, const char* what) const {
        fail(std::string("unknown number encoding ") + std::to_string(kind) + " in " + what);
    }
    [[noreturn]] __attribute__((noinline, cold)) void failIndex(uint32_t index, size_t size, const char* what) const {
        fail(std::string("string index ") + std::to_string(index) + " out of range (" + std::to_string(size) +
             " strings) in " + what);
    }

    size_t remaining() const { return m_size - m_pos; }

    // A count of items that each take at least `minBytes`: more than the bytes left is damage.
    uint32_t readCount(const char* what, size_t minBytes = 1) {
        uint32_t n = readUnsigned(what);
        if (static_cast<uint64_t>(n) * minBytes > remaining())
            failCount(n, what);
        return n;
    }

    __attribute__((always_inline)) uint32_t readUnsigned(const char* what) {
        uint64_t v = gamma(what);
        if (__builtin_expect(v - 1 > static_cast<uint64_t>(INT32_MAX), 0)) failRange(what);
        return static_cast<uint32_t>(v - 1);
    }

    __attribute__((always_inline)) int32_t readSigned(const char* what) {
        uint64_t v = gamma(what);
        int64_t n = (v & 1) ? static_cast<int64_t>(v / 2) : -static_cast<int64_t>(v / 2);
        if (__builtin_expect(n > INT32_MAX || n < INT32_MIN, 0)) failRange(what);
        return static_cast<int32_t>(n);
    }

    __attribute__((always_inline)) unsigned char readByte(const char* what) {
        if (m_pos >= m_size) truncated(what);
        return m_bytes[m_pos++];
    }

    __attribute__((always_inline)) float readFloat(const char* what) {
        unsigned char kind = readByte(what);
        // The four constants are the common case: one branch for them all.
        static constexpr float kConstants[4] = {0.0f, 1.0f, -1.0f, 0.5f};
        if (kind < 4) return kConstants[kind];
        switch (kind) {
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
                failEncoding(kind, what);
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

    // An index into the string cache, checked.
    __attribute__((always_inline)) uint32_t cachedIndex(const Strings& strings, const char* what) {
        uint32_t index = readUnsigned(what);
        if (__builtin_expect(index >= strings.size(), 0)) failIndex(index, strings.size(), what);
        return index;
    }
    std::string_view cached(const Strings& strings, const char* what) { return strings[cachedIndex(strings, what)]; }

    // One value by its field codes (see LayoutWire), into a LayoutValue or a Scratch.
    template <class Value>
    void readValue(const char* fields, Value& value, const Strings& strings, const char* what) {
        int f = 0, n = 0, s = 0;
        for (const char* c = fields; *c; ++c) {
            switch (*c) {
                case 'F': value.floats[f++] = readFloat(what); break;
                case 'U': value.ints[n++] = static_cast<int>(readUnsigned(what)); break;
                case 'S': value.ints[n++] = readSigned(what); break;
                case 'B': value.ints[n++] = readByte(what); break;
                case 'C': value.strings[s++] = cached(strings, what); break;
            }
        }
    }

    // The common layouts of a value, so that a value only checked is read in straight code.
    enum Shape : uint8_t { kAnyShape, kF, kFF, kFFU, kFU, kS, kB, kBB, kBBB, kUU, kC, kCC, kCU, kCUU };
    static Shape shapeOf(const char* fields) {
        static const char* const kNames[] = {"", "F", "FF", "FFU", "FU", "S", "B", "BB", "BBB", "UU", "C", "CC", "CU", "CUU"};
        if (!fields) return kAnyShape;
        for (int i = 1; i < static_cast<int>(sizeof(kNames) / sizeof(kNames[0])); ++i)
            if (std::strcmp(fields, kNames[i]) == 0) return static_cast<Shape>(i);
        return kAnyShape;
    }
    // By property type, for property values (keyframes false) or keyframe values.
    static Shape shapeOfType(uint32_t type, bool keyframes) {
        struct Table {
            Shape property[LayoutProperty::kTypeCount];
            Shape keyframe[LayoutProperty::kTypeCount];
            Table() {
                for (int t = 0; t < LayoutProperty::kTypeCount; ++t) {
                    property[t] = shapeOf(LayoutWire::propertySpec(t));
                    keyframe[t] = shapeOf(LayoutWire::keyframeSpec(t));
                }
            }
        };
        static const Table table;
        return type < LayoutProperty::kTypeCount ? (keyframes ? table.keyframe : table.property)[type] : kAnyShape;
    }

    // Reads and checks one value without keeping it.
    void skipValue(Shape shape, const char* fields, const Strings& strings, const char* what) {
        switch (shape) {
            case kF: readFloat(what); return;
            case kFF: readFloat(what); readFloat(what); return;
            case kFFU: readFloat(what); readFloat(what); readUnsigned(what); return;
            case kFU: readFloat(what); readUnsigned(what); return;
            case kS: readSigned(what); return;
            case kB: readByte(what); return;
            case kBB: readByte(what); readByte(what); return;
            case kBBB: readByte(what); readByte(what); readByte(what); return;
            case kUU: readUnsigned(what); readUnsigned(what); return;
            case kC: cachedIndex(strings, what); return;
            case kCC: cachedIndex(strings, what); cachedIndex(strings, what); return;
            case kCU: cachedIndex(strings, what); readUnsigned(what); return;
            case kCUU: cachedIndex(strings, what); readUnsigned(what); readUnsigned(what); return;
            case kAnyShape: break;
        }
        Scratch scratch;
        readValue(fields, scratch, strings, what);
    }

    // The document's sequences and its auto-play id; with Keep false only read and checked.
    template <bool Keep>
    void readSequences(const Strings& strings, std::vector<LayoutSequence>* out, int* autoPlay) {
        uint32_t count = readCount("sequences");
        if constexpr (Keep) out->resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            float duration = readFloat("sequence duration");
            std::string_view name = cached(strings, "sequence name");
            int id = static_cast<int>(readUnsigned("sequence id"));
            int chained = readSigned("chained sequence");
            LayoutSequence* seq = nullptr;
            if constexpr (Keep) {
                seq = &(*out)[i];
                seq->duration = duration;
                seq->name = name;
                seq->id = id;
                seq->chainedId = chained;
            }
            uint32_t callbacks = readCount("callback keyframes");
            if constexpr (Keep) seq->callbacks.resize(callbacks);
            for (uint32_t c = 0; c < callbacks; ++c) {
                float time = readFloat("callback time");
                std::string_view cbName = cached(strings, "callback name");
                int target = static_cast<int>(readUnsigned("callback target"));
                if constexpr (Keep) seq->callbacks[c] = LayoutCallbackKeyframe{time, std::string(cbName), target};
            }
            uint32_t sounds = readCount("sound keyframes");
            if constexpr (Keep) seq->sounds.resize(sounds);
            for (uint32_t s = 0; s < sounds; ++s) {
                float time = readFloat("sound time");
                std::string_view file = cached(strings, "sound file");
                float pitch = readFloat("sound pitch");
                float pan = readFloat("sound pan");
                float gain = readFloat("sound gain");
                if constexpr (Keep) seq->sounds[s] = LayoutSoundKeyframe{time, std::string(file), pitch, pan, gain};
            }
        }
        int autoPlayId = readSigned("auto-play sequence");
        if (autoPlay) *autoPlay = autoPlayId;
    }

    // A node's sequences; with Keep false only read and checked. The number of them.
    template <bool Keep>
    uint32_t readNodeSequences(const Strings& strings, std::vector<LayoutNodeSequence>* out) {
        uint32_t count = readCount("node sequences");
        if constexpr (Keep) out->resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            int id = static_cast<int>(readUnsigned("node sequence id"));
            uint32_t properties = readCount("animated properties");
            LayoutNodeSequence* ns = nullptr;
            if constexpr (Keep) {
                ns = &(*out)[i];
                ns->sequenceId = id;
                ns->properties.resize(properties);
            }
            for (uint32_t p = 0; p < properties; ++p) {
                std::string_view name = cached(strings, "animated property name");
                uint32_t type = readUnsigned("animated property type");
                const char* fields = LayoutWire::keyframeSpec(static_cast<int>(type));
                if (!fields)
                    fail("property '" + std::string(name) + "' of type " + std::to_string(type) +
                         " cannot be animated");
                uint32_t frames = readCount("keyframes", 2);
                LayoutAnimatedProperty* ap = nullptr;
                if constexpr (Keep) {
                    ap = &ns->properties[p];
                    ap->name = name;
                    ap->type = static_cast<LayoutProperty::Type>(type);
                    ap->keyframes.resize(frames);
                }
                for (uint32_t k = 0; k < frames; ++k) {
                    float time = readFloat("keyframe time");
                    uint32_t easing = readUnsigned("keyframe easing");
                    if (easing >= LayoutKeyframe::kEasingCount) fail("unknown easing " + std::to_string(easing));
                    float option = 0;
                    if (LayoutKeyframe::easingHasOption(static_cast<int>(easing))) option = readFloat("easing option");
                    if constexpr (Keep) {
                        LayoutKeyframe& kf = ap->keyframes[k];
                        kf.time = time;
                        kf.easing = static_cast<int>(easing);
                        kf.easingOption = option;
                        readValue(fields, kf.value, strings, "keyframe value");
                    } else {
                        skipValue(shapeOfType(type, true), fields, strings, "keyframe value");
                    }
                }
            }
        }
        return count;
    }

    bool matchMagic() {
        if (m_size < 4 || memcmp(m_bytes, "ibcc", 4) != 0) return false;
        m_pos = 4;
        return true;
    }

private:
    // The value of every code that ends within its first byte (up to three leading zeros),
    // by that byte; 0 where the code runs on.
    struct GammaTable {
        uint8_t values[256] = {};
        // Each byte with its bits in the opposite order.
        uint8_t reversed[256] = {};
        constexpr GammaTable() {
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
    static const GammaTable& gammaTable() {
        static constexpr GammaTable table{};
        return table;
    }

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

    __attribute__((always_inline)) uint64_t gamma(const char* what) {
        // Every number starts on a byte. Most are small: their whole code fits the first byte.
        // Only bitGamma moves within a byte, and it ends on the next one.
        if (m_pos < m_size) {
            const uint8_t small = gammaTable().values[m_bytes[m_pos]];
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
                return (uint64_t(1) << zeros) | (gammaTable().reversed[rest] >> (8 - zeros));
            }
            if (remaining() >= 8) return wordGamma(what);
        }
        return bitGamma(what);
    }

    // With eight bytes at hand, the leading zeros are the trailing zero bits of their
    // little-endian word (bits are taken from the low end).
    __attribute__((noinline)) uint64_t wordGamma(const char* what) {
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
    size_t m_pos;
    int m_bit = 0;
};

}  // namespace engine
