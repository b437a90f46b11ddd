#pragma once
// Accessor over one checked animation file (a plain value; the file is not owned). Every number
// is read from the bytes on each call; part and frame numbers outside the file give empty records.
#include <cstdint>

#include "lib/SSData.h"

class SSDataHandle {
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

    // File flag bits.
    enum { kFlagSpritePerEntryMask = 0x7, kFlagColorShader = 0x2, kFlagHierarchy = 0x8 };

    SSDataHandle() = default;
    explicit SSDataHandle(const SSData* data) : m_data(data) {}

    const SSData* getData() const { return m_data; }
    int getFlags() const;
    int getNumParts() const;
    int getNumFrames() const;
    int getFps() const;
    // Addresses of the part, frame and image tables.
    const unsigned char* getPartData() const;
    const unsigned char* getFrameData() const;
    const unsigned char* getImageData() const;
    // File start + offset; null past the end.
    const unsigned char* getAddress(uint32_t offset) const;

    PartRecord getPart(int part) const;
    FrameRecord getFrame(int frame) const;
    // Whether entries of the part carry the corner and colour fields.
    bool partHasImageFields(int part) const;
    // Null for a part outside the file.
    const char* getPartName(int part) const;
    // The first part of that name, -1 when none.
    int indexOfPart(const char* name) const;
    int getImageCount() const { return m_data ? m_data->imageCount() : 0; }
    // Null for an image number outside the table.
    const char* getImageName(int imageNo) const;

private:
    uint32_t u32(uint32_t offset) const;
    int s16(uint32_t offset) const;
    uint32_t partRecord(int part) const;

    const SSData* m_data = nullptr;
};
