#pragma once
// Accessor over one checked animation file (a plain value; the file is not owned). Header, part
// and frame records come from the tables the file decoded once; part and frame numbers outside
// the file give empty records.
#include <cstdint>

#include "lib/SSData.h"

class SSDataHandle {
public:
    using PartRecord = SSData::PartRecord;
    using FrameRecord = SSData::FrameRecord;

    // File flag bits.
    enum { kFlagSpritePerEntryMask = 0x7, kFlagColorShader = 0x2, kFlagHierarchy = 0x8 };

    SSDataHandle() = default;
    explicit SSDataHandle(const SSData* data) : m_data(data) {}

    const SSData* getData() const { return m_data; }
    int getFlags() const { return m_data ? m_data->flags() : 0; }
    int getNumParts() const { return m_data ? m_data->numParts() : 0; }
    int getNumFrames() const { return m_data ? m_data->numFrames() : 0; }
    int getFps() const { return m_data ? m_data->fps() : 0; }
    // Addresses of the part, frame and image tables.
    const unsigned char* getPartData() const;
    const unsigned char* getFrameData() const;
    const unsigned char* getImageData() const;
    // File start + offset; null past the end.
    const unsigned char* getAddress(uint32_t offset) const;

    PartRecord getPart(int part) const {
        if (part < 0 || part >= getNumParts()) return PartRecord();
        return m_data->part(part);
    }
    FrameRecord getFrame(int frame) const {
        if (frame < 0 || frame >= getNumFrames()) return FrameRecord();
        return m_data->frame(frame);
    }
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

    const SSData* m_data = nullptr;
};
