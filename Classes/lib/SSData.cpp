/*
 * Checks an animation file in full, then decodes its header and its part and frame tables into
 * vectors. Checker walks the raw bytes in dependency order: header, tables, image names, parts,
 * then the streams of each frame, whose layout depends on the parts. create() runs that check
 * before it takes the bytes over and calls decode(), which tests nothing itself. Any field that
 * decode() or a later reader starts to rely on therefore needs its test in Checker::run.
 */
#include "lib/SSData.h"

#include <cstring>

#include "lib/SSDataReader.h"
#include "lib/SSPartEntry.h"
#include "lib/SSUserData.h"

namespace {

// Offsets of the header fields and sizes of the table records.
const size_t kHeaderSize = 34;
// Step from one part record to the next; the fields used here lie at 0, 6, 8, 10 and 12.
const size_t kPartRecord = 16;
const size_t kFrameRecord = 12;
// The same bit as SSDataHandle::kFlagHierarchy; the two must stay equal.
const int kHierarchyFlag = 0x8;

class Checker {
public:
    Checker(const unsigned char* bytes, size_t size, std::string* error) : m_bytes(bytes), m_size(size), m_error(error) {}

    // Returns false in every case, so a test can store its reason and leave in one statement; the
    // reason is lost when no error string was given.
    bool fail(const std::string& why) {
        if (m_error) *m_error = why;
        return false;
    }

    uint32_t u32At(size_t at) const {
        SSDataReader r(m_bytes, m_size, at);
        return r.readU32();
    }
    int16_t s16At(size_t at) const {
        SSDataReader r(m_bytes, m_size, at);
        return r.readS16();
    }

    // A table of count records of recordSize bytes at a word-aligned offset inside the file.
    bool table(int64_t offset, size_t count, size_t recordSize) const {
        // Dividing the room left, instead of multiplying count by recordSize, cannot overflow, and
        // testing offset against m_size first keeps the subtraction from wrapping. With 3 part
        // records at offset 34, a file of 82 bytes passes (48 / 16 = 3) and one of 81 fails (47 /
        // 16 = 2).
        return offset >= 0 && offset % 2 == 0 && static_cast<uint64_t>(offset) <= m_size &&
               count <= (m_size - static_cast<size_t>(offset)) / recordSize;
    }
    // A zero-terminated byte string starting inside the file and ending inside it.
    bool name(uint32_t offset) const {
        return offset < m_size && std::memchr(m_bytes + offset, 0, m_size - offset) != nullptr;
    }

    bool run(int* imageCount) {
        if (!m_bytes || m_size < kHeaderSize) return fail("file too short for its header");
        const int32_t flags = static_cast<int32_t>(u32At(12));
        // Offsets are read as signed, so one with the top bit set turns negative and table()
        // refuses it.
        const int64_t partTable = static_cast<int32_t>(u32At(16));
        const int64_t frameTable = static_cast<int32_t>(u32At(20));
        const int64_t imageTable = static_cast<int32_t>(u32At(24));
        const int parts = s16At(28), frames = s16At(30);
        if (parts < 1) return fail("no parts");
        if (frames < 1) return fail("no frames");
        if (!table(partTable, static_cast<size_t>(parts), kPartRecord)) return fail("part table outside the file");
        if (!table(frameTable, static_cast<size_t>(frames), kFrameRecord)) return fail("frame table outside the file");
        // The number of images is not stored, so a count of 0 tests just the start and alignment;
        // the loop below finds the end.
        if (!table(imageTable, 0, 4)) return fail("image table outside the file");

        int images = 0;
        for (size_t at = static_cast<size_t>(imageTable);; at += 4, ++images) {
            // at never passes m_size, because each step of 4 follows a test that 4 bytes were
            // left, so the subtraction cannot wrap.
            if (m_size - at < 4) return fail("image table not ended");
            const uint32_t nameOffset = u32At(at);
            // A 0 entry ends the table and is not counted: two name offsets followed by 0 give
            // images = 2.
            if (nameOffset == 0) break;
            if (!name(nameOffset)) return fail("image name " + std::to_string(images) + " outside the file");
        }

        std::vector<bool> imageFields(static_cast<size_t>(parts));
        for (int p = 0; p < parts; ++p) {
            const size_t rec = static_cast<size_t>(partTable) + kPartRecord * static_cast<size_t>(p);
            if (!name(u32At(rec))) return fail("name of part " + std::to_string(p) + " outside the file");
            const int parent = s16At(rec + 6), image = s16At(rec + 8);
            // With the flag set, a parent must come before its child, so one pass in part order
            // meets parents first and no cycle can form. Part 3 may name 0 to 2; the parent of
            // part 0 is not tested.
            if ((flags & kHierarchyFlag) && p > 0 && (parent < 0 || parent >= p))
                return fail("part " + std::to_string(p) + " has parent " + std::to_string(parent) +
                            ", not a part before it");
            // Entries of a part with a valid image carry extra fields, so this decides how long
            // they are in the frame streams. It must match SSDataHandle::partHasImageFields, or a
            // reader would lose its place from the next entry on.
            imageFields[static_cast<size_t>(p)] = image >= 0 && image < images;
        }

        for (int f = 0; f < frames; ++f) {
            const size_t rec = static_cast<size_t>(frameTable) + kFrameRecord * static_cast<size_t>(f);
            const uint32_t entryStream = u32At(rec), userStream = u32At(rec + 4);
            const int entries = s16At(rec + 8);
            // Taken as unsigned, unlike the entry count: stored bytes FF FF mean 65535 user data,
            // not -1.
            const int users = static_cast<uint16_t>(s16At(rec + 10));
            const std::string where = "frame " + std::to_string(f) + ": ";
            if (entries < 0) return fail(where + "negative number of part entries");
            // A frame without entries may hold any stream offset, since nothing is read through
            // it; the same goes for user data below.
            if (entries > 0) {
                if (entryStream % 2 || entryStream >= m_size) return fail(where + "part entries outside the file");
                SSDataReader r(m_bytes, m_size, entryStream);
                for (int i = 0; i < entries; ++i) {
                    SSPartEntry e;
                    r.readEntryHead(e);
                    // Tested before e.part is used, so that a head cut off by the end of the file
                    // never supplies an index into imageFields.
                    if (r.overrun()) return fail(where + "part entries run past the end of the file");
                    if (e.part >= parts)
                        return fail(where + "entry " + std::to_string(i) + " names part " + std::to_string(e.part) +
                                    " of " + std::to_string(parts));
                    if (imageFields[static_cast<size_t>(e.part)]) r.readEntryTail(e);
                    if (r.overrun()) return fail(where + "part entries run past the end of the file");
                }
            }
            if (users > 0) {
                if (userStream % 2 || userStream >= m_size) return fail(where + "user data outside the file");
                SSDataReader r(m_bytes, m_size, userStream);
                for (int i = 0; i < users; ++i) {
                    SSUserData d;
                    int part = 0;
                    r.readUserData(d, part);
                    if (r.overrun()) return fail(where + "user data run past the end of the file");
                    if (part >= parts)
                        return fail(where + "user datum " + std::to_string(i) + " names part " + std::to_string(part) +
                                    " of " + std::to_string(parts));
                }
            }
        }
        if (imageCount) *imageCount = images;
        return true;
    }

private:
    const unsigned char* m_bytes;
    size_t m_size;
    std::string* m_error;
};

}  // namespace

bool SSData::check(const unsigned char* bytes, size_t size, int* imageCount, std::string* error) {
    return Checker(bytes, size, error).run(imageCount);
}

bool SSData::check(const unsigned char* bytes, size_t size, std::string* error) {
    return check(bytes, size, nullptr, error);
}

std::unique_ptr<SSData> SSData::create(std::vector<unsigned char> bytes, std::string* error) {
    int images = 0;
    // The check comes before the move: a refused file creates no object, and an accepted one is
    // stored unchanged, so the checked offsets stay valid in m_bytes.
    if (!check(bytes.data(), bytes.size(), &images, error)) return nullptr;
    std::unique_ptr<SSData> data(new SSData());
    data->m_bytes = std::move(bytes);
    data->m_imageCount = images;
    data->decode();
    return data;
}

// Relies on check() having passed for m_bytes: the counts are at least 1 and the tables lie inside
// the buffer, so the resizes and record reads need no tests. It must run after m_bytes is set and
// before the object is handed out.
void SSData::decode() {
    const unsigned char* b = m_bytes.data();
    const size_t n = m_bytes.size();
    auto u32 = [&](size_t at) { return SSDataReader(b, n, at).readU32(); };
    auto s16 = [&](size_t at) -> int { return SSDataReader(b, n, at).readS16(); };
    m_flags = static_cast<int>(u32(12));
    m_partTable = u32(16);
    m_frameTable = u32(20);
    m_imageTable = u32(24);
    m_numParts = s16(28);
    m_numFrames = s16(30);
    m_fps = s16(32);
    m_parts.resize(static_cast<size_t>(m_numParts));
    m_partNames.resize(static_cast<size_t>(m_numParts));
    for (int p = 0; p < m_numParts; ++p) {
        const size_t at = m_partTable + kPartRecord * static_cast<size_t>(p);
        PartRecord& r = m_parts[static_cast<size_t>(p)];
        m_partNames[static_cast<size_t>(p)] = u32(at);
        r.parent = s16(at + 6);
        r.imageNo = s16(at + 8);
        r.hidden = s16(at + 10);
        r.alphaBlend = s16(at + 12);
    }
    m_frames.resize(static_cast<size_t>(m_numFrames));
    for (int f = 0; f < m_numFrames; ++f) {
        const size_t at = m_frameTable + kFrameRecord * static_cast<size_t>(f);
        FrameRecord& r = m_frames[static_cast<size_t>(f)];
        r.partEntries = u32(at);
        r.userData = u32(at + 4);
        r.numPartEntries = s16(at + 8);
        // The same unsigned reading as in Checker::run, so the count used later is the one that
        // was checked.
        r.numUserData = static_cast<uint16_t>(s16(at + 10));
        if (r.numUserData > 0) m_hasUserData = true;
    }
}

std::unique_ptr<SSData> SSData::create(const unsigned char* bytes, size_t size, std::string* error) {
    // A null pointer becomes an empty buffer, which the check refuses as too short, so the caller
    // still gets a reason.
    if (!bytes) return create(std::vector<unsigned char>(), error);
    return create(std::vector<unsigned char>(bytes, bytes + size), error);
}
