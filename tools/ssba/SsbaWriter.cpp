/*
 * Lays an Animation out as little-endian bytes and puts them on disk. encode writes the header and
 * three tables with zero offsets, then the names and the frame data, and goes back to fill in each
 * offset once its target's position is known. encodeEntry and encodeUserDatum build the
 * variable-length records it appends. Nothing here checks indexes or counts, so the Animation
 * should have passed checkReferences first.
 */
#include "SsbaWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ssba {

namespace {

// Growing byte buffer; the wider writes go through u16, low byte first. Negative numbers keep
// their two's complement bits, so s16(-1) gives FF FF.
class Out {
public:
    void u16(uint32_t v) {
        bytes.push_back(static_cast<unsigned char>(v & 0xff));
        bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
    }
    void s16(int v) { u16(static_cast<uint16_t>(v)); }
    void u32(uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    }
    void s32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, sizeof v);
        u32(v);
    }
    void text(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.push_back(0);
    }
    void padEven() {
        if (bytes.size() % 2) bytes.push_back(0);
    }
    void append(const std::vector<unsigned char>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    // Overwrites four bytes that must already exist; it never grows the buffer.
    void put32At(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
    }
    uint32_t here() const { return static_cast<uint32_t>(bytes.size()); }

    std::vector<unsigned char> bytes;
};

}  // namespace

// The fixed part takes 18 bytes, and each set bit adds its field in the order below: rotation and
// alpha together make it 24. Since records carry no length, a reader depends on this order and on
// the flags.
std::vector<unsigned char> encodeEntry(const Entry& e, bool imageFields) {
    Out o;
    o.u32(e.flags);
    o.u16(e.part);
    o.s16(e.srcX);
    o.s16(e.srcY);
    o.s16(e.width);
    o.s16(e.height);
    o.s16(e.x);
    o.s16(e.y);
    if (e.flags & kOriginX) o.s16(e.originX);
    if (e.flags & kOriginY) o.s16(e.originY);
    if (e.flags & kRotation) o.f32(e.rotation);
    if (e.flags & kScaleX) o.f32(e.scaleX);
    if (e.flags & kScaleY) o.f32(e.scaleY);
    if (e.flags & kAlpha) o.u16(e.alpha);
    // The flags word above keeps any corner and colour bits even though their fields are left out
    // here. A reader therefore has to look at the part's image too.
    if (!imageFields) return o.bytes;
    const uint32_t cornerBits[4] = {kCornerTL, kCornerTR, kCornerBL, kCornerBR};
    for (int i = 0; i < 4; ++i)
        if (e.flags & cornerBits[i]) {
            o.s16(e.corners[i].dx);
            o.s16(e.corners[i].dy);
        }
    // One blend type precedes the colours, however many there are. Without a colour bit it is not
    // written at all.
    if (e.flags & kColorBits) {
        o.u16(e.blendType);
        const uint32_t colorBits[5] = {kColorAll, kColorTL, kColorTR, kColorBL, kColorBR};
        for (int i = 0; i < 5; ++i)
            if (e.flags & colorBits[i]) o.u32(e.colors[i]);
    }
    return o.bytes;
}

std::vector<unsigned char> encodeUserDatum(const UserDatum& d) {
    Out o;
    o.u16(d.kinds);
    o.u16(d.part);
    if (d.kinds & kUserInt) o.s32(d.integer);
    if (d.kinds & kUserRect)
        for (int32_t v : d.rect) o.s32(v);
    if (d.kinds & kUserPoint)
        for (int32_t v : d.point) o.s32(v);
    if (d.kinds & kUserString) {
        // The length field has 16 bits, so longer strings are cut to 65535 bytes. The stored
        // length leaves out the zero: 3 bytes take 4, and 4 bytes take 6.
        const size_t n = d.str.size() > 0xffff ? 0xffff : d.str.size();
        o.u16(static_cast<uint32_t>(n));
        // n bytes and a zero, in (n + 2) / 2 words.
        std::vector<unsigned char> words((n + 2) / 2 * 2, 0);
        std::memcpy(words.data(), d.str.data(), n);
        o.append(words);
    }
    return o.bytes;
}

std::vector<unsigned char> encode(const Animation& a) {
    Out o;
    const char magic[12] = {'S', 'S', 'B', 'A', 0, 0, 0, 0, 0, 0, 0, 0};
    o.bytes.assign(magic, magic + 12);
    o.s32(a.flags);
    const size_t tableOffsets = o.here();
    o.u32(0);  // part table
    o.u32(0);  // frame table
    o.u32(0);  // image table
    o.s16(static_cast<int>(a.parts.size()));
    o.s16(static_cast<int>(a.frames.size()));
    o.s16(a.fps);
    o.padEven();
    o.u16(0);  // header padded to 36 bytes

    // Records of 16 bytes, starting at offset 36. The strides 16, 12 and 4 used when filling in
    // offsets must match what these loops write.
    const uint32_t partTable = o.here();
    for (const Part& p : a.parts) {
        o.u32(0);  // name, filled below
        o.s16(0);
        o.s16(p.parent);
        o.s16(p.image);
        o.s16(p.hidden);
        o.s16(p.alphaBlend);
        o.s16(0);
    }
    const uint32_t frameTable = o.here();
    for (size_t i = 0; i < a.frames.size(); ++i) {
        o.u32(0);
        o.u32(0);
        o.s16(static_cast<int>(a.frames[i].entries.size()));
        o.u16(static_cast<uint32_t>(a.frames[i].userData.size()));
    }
    const uint32_t imageTable = o.here();
    // One word more than there are images: the header holds no image count, and the last word
    // stays zero.
    for (size_t i = 0; i <= a.images.size(); ++i) o.u32(0);

    for (size_t i = 0; i < a.parts.size(); ++i) {
        o.put32At(partTable + 16 * i, o.here());
        o.text(a.parts[i].name);
    }
    for (size_t i = 0; i < a.images.size(); ++i) {
        o.put32At(imageTable + 4 * i, o.here());
        o.text(a.images[i]);
    }
    // Names can have any length, while entries and user data always have an even size, so padding
    // once here keeps all frame data at even offsets.
    o.padEven();

    for (size_t i = 0; i < a.frames.size(); ++i) {
        const Frame& f = a.frames[i];
        o.put32At(frameTable + 12 * i, o.here());
        for (const Entry& e : f.entries) o.append(encodeEntry(e, a.partHasImage(e.part)));
        // Taken after the entries are appended, as their size varies. A frame without entries gets
        // the same offset twice.
        o.put32At(frameTable + 12 * i + 4, o.here());
        for (const UserDatum& d : f.userData) o.append(encodeUserDatum(d));
    }
    o.put32At(tableOffsets, partTable);
    o.put32At(tableOffsets + 4, frameTable);
    o.put32At(tableOffsets + 8, imageTable);
    return o.bytes;
}

bool writeFile(const Animation& animation, const std::string& path) {
    const std::vector<unsigned char> bytes = encode(animation);
    // Under a temporary name first, so a failed write never leaves a file that looks whole.
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The order matters: fclose runs in every case and can report a late write error, and the
    // rename happens only if both write and close succeeded.
    if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
        // remove may change errno, and the caller should see the cause of the failure.
        const int saved = errno;
        std::remove(temp.c_str());
        errno = saved;
        return false;
    }
    return true;
}

}  // namespace ssba
