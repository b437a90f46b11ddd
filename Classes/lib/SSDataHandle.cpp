/*
 * Answers lookups by part, image or offset on an SSData that the caller must keep alive. Names are
 * returned as pointers into the file's own bytes, so they last as long as it does. A handle
 * without a file reports zero parts and images, which makes the range tests below cover that case
 * too.
 */
#include "lib/SSDataHandle.h"

#include <cstring>

#include "lib/SSDataReader.h"

uint32_t SSDataHandle::u32(uint32_t offset) const {
    if (!m_data) return 0;
    SSDataReader r(*m_data, offset);
    return r.readU32();
}

const unsigned char* SSDataHandle::getAddress(uint32_t offset) const {
    if (!m_data || offset >= m_data->size()) return nullptr;
    return m_data->bytes() + offset;
}
const unsigned char* SSDataHandle::getPartData() const { return m_data ? getAddress(m_data->partTable()) : nullptr; }
const unsigned char* SSDataHandle::getFrameData() const { return m_data ? getAddress(m_data->frameTable()) : nullptr; }
const unsigned char* SSDataHandle::getImageData() const { return m_data ? getAddress(m_data->imageTable()) : nullptr; }

bool SSDataHandle::partHasImageFields(int part) const {
    // A part number outside the file gives an empty record with imageNo -1, so the answer is
    // false.
    const int image = getPart(part).imageNo;
    return image >= 0 && image < getImageCount();
}

const char* SSDataHandle::getPartName(int part) const {
    if (part < 0 || part >= getNumParts()) return nullptr;
    return reinterpret_cast<const char*>(getAddress(m_data->partNameOffset(part)));
}

int SSDataHandle::indexOfPart(const char* name) const {
    if (!name) return -1;
    const int parts = getNumParts();
    for (int p = 0; p < parts; ++p) {
        const char* n = getPartName(p);
        // Names may repeat; the lowest part number wins.
        if (n && std::strcmp(n, name) == 0) return p;
    }
    return -1;
}

const char* SSDataHandle::getImageName(int imageNo) const {
    if (imageNo < 0 || imageNo >= getImageCount()) return nullptr;
    // Each table entry is a 4-byte offset of a name: with the table at 100, image 2 reads its
    // offset at 108.
    return reinterpret_cast<const char*>(getAddress(u32(m_data->imageTable() + 4u * static_cast<uint32_t>(imageNo))));
}
