#pragma once
// The bytes of one animation file, read whole. Made only through create(), which checks the file
// once: the header, every table, name and stream offset, every count and every part number lie
// inside the file and the part table, and every name and string ends inside it. A handle or reader
// over an SSData therefore never leaves the buffer; a damaged file is refused with its reason.
// The header and the part and frame tables are decoded once there: players read them every frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SSData {
public:
    struct PartRecord {
        int parent = -1;
        int imageNo = -1;  // outside the image table: no texture
        int hidden = 0;    // non-zero: the part's sprite is always hidden
        int alphaBlend = 0;  // 0 normal, 2 additive
    };
    struct FrameRecord {
        uint32_t partEntries = 0;
        uint32_t userData = 0;
        int numPartEntries = 0;
        int numUserData = 0;
    };

    // Null for a damaged file (the reason in error, when given).
    static std::unique_ptr<SSData> create(std::vector<unsigned char> bytes, std::string* error = nullptr);
    static std::unique_ptr<SSData> create(const unsigned char* bytes, size_t size, std::string* error = nullptr);
    // The same check on any buffer, keeping nothing (the entry for fuzzing).
    static bool check(const unsigned char* bytes, size_t size, std::string* error = nullptr);

    const unsigned char* bytes() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }
    // Entries of the image table before its ending 0.
    int imageCount() const { return m_imageCount; }

    // The header's fields and the tables, as the bytes give them.
    int flags() const { return m_flags; }
    int numParts() const { return m_numParts; }
    int numFrames() const { return m_numFrames; }
    int fps() const { return m_fps; }
    uint32_t partTable() const { return m_partTable; }
    uint32_t frameTable() const { return m_frameTable; }
    uint32_t imageTable() const { return m_imageTable; }
    // Both in range: numParts() and numFrames() entries.
    const PartRecord& part(int p) const { return m_parts[static_cast<size_t>(p)]; }
    const FrameRecord& frame(int f) const { return m_frames[static_cast<size_t>(f)]; }
    uint32_t partNameOffset(int p) const { return m_partNames[static_cast<size_t>(p)]; }
    // Whether any frame carries user data.
    bool hasUserData() const { return m_hasUserData; }

private:
    SSData() = default;
    static bool check(const unsigned char* bytes, size_t size, int* imageCount, std::string* error);
    void decode();

    std::vector<unsigned char> m_bytes;
    int m_imageCount = 0;
    int m_flags = 0;
    int m_numParts = 0;
    int m_numFrames = 0;
    int m_fps = 0;
    bool m_hasUserData = false;
    uint32_t m_partTable = 0, m_frameTable = 0, m_imageTable = 0;
    std::vector<PartRecord> m_parts;
    std::vector<FrameRecord> m_frames;
    std::vector<uint32_t> m_partNames;
};
