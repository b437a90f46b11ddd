#include "lib/SSDataHandle.h"

#include <cstring>

#include "lib/SSDataReader.h"

uint32_t SSDataHandle::u32(uint32_t offset) const {
    if (!m_data) return 0;
    SSDataReader r(*m_data, offset);
    return r.readU32();
}

int SSDataHandle::s16(uint32_t offset) const {
    if (!m_data) return 0;
    SSDataReader r(*m_data, offset);
    return r.readS16();
}

int SSDataHandle::getFlags() const { return static_cast<int>(u32(12)); }
int SSDataHandle::getNumParts() const { return s16(28); }
int SSDataHandle::getNumFrames() const { return s16(30); }
int SSDataHandle::getFps() const { return s16(32); }

const unsigned char* SSDataHandle::getAddress(uint32_t offset) const {
    if (!m_data || offset >= m_data->size()) return nullptr;
    return m_data->bytes() + offset;
}
const unsigned char* SSDataHandle::getPartData() const { return getAddress(u32(16)); }
const unsigned char* SSDataHandle::getFrameData() const { return getAddress(u32(20)); }
const unsigned char* SSDataHandle::getImageData() const { return getAddress(u32(24)); }

uint32_t SSDataHandle::partRecord(int part) const { return u32(16) + 16u * static_cast<uint32_t>(part); }

SSDataHandle::PartRecord SSDataHandle::getPart(int part) const {
    PartRecord p;
    if (part < 0 || part >= getNumParts()) return p;
    const uint32_t at = partRecord(part);
    p.parent = s16(at + 6);
    p.imageNo = s16(at + 8);
    p.hidden = s16(at + 10);
    p.alphaBlend = s16(at + 12);
    return p;
}

SSDataHandle::FrameRecord SSDataHandle::getFrame(int frame) const {
    FrameRecord f;
    if (frame < 0 || frame >= getNumFrames()) return f;
    const uint32_t at = u32(20) + 12u * static_cast<uint32_t>(frame);
    f.partEntries = u32(at);
    f.userData = u32(at + 4);
    f.numPartEntries = s16(at + 8);
    f.numUserData = static_cast<uint16_t>(s16(at + 10));
    return f;
}

bool SSDataHandle::partHasImageFields(int part) const {
    const int image = getPart(part).imageNo;
    return image >= 0 && image < getImageCount();
}

const char* SSDataHandle::getPartName(int part) const {
    if (part < 0 || part >= getNumParts()) return nullptr;
    return reinterpret_cast<const char*>(getAddress(u32(partRecord(part))));
}

int SSDataHandle::indexOfPart(const char* name) const {
    if (!name) return -1;
    const int parts = getNumParts();
    for (int p = 0; p < parts; ++p) {
        const char* n = getPartName(p);
        if (n && std::strcmp(n, name) == 0) return p;
    }
    return -1;
}

const char* SSDataHandle::getImageName(int imageNo) const {
    if (imageNo < 0 || imageNo >= getImageCount()) return nullptr;
    return reinterpret_cast<const char*>(getAddress(u32(u32(24) + 4u * static_cast<uint32_t>(imageNo))));
}
