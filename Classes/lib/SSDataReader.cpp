/*
 * Decodes an animation file's little-endian stream into numbers, strings, part entries and user
 * data. Numbers are all built from readU16, which checks the bounds, so running out of bytes moves
 * the position to the end and sets a flag that stays set. Callers can therefore decode a whole
 * record and ask overrun() once before using it. Fields are consumed strictly in file order,
 * optional ones only when a flag names them; readEntryHead must run before readEntryTail, which
 * works from the flags the head stored.
 */
#include "lib/SSDataReader.h"

#include <cstring>

#include "lib/SSData.h"
#include "lib/SSPartEntry.h"
#include "lib/SSUserData.h"

SSDataReader::SSDataReader(const unsigned char* file, size_t size, size_t offset)
    : m_file(file), m_pos(file), m_end(file + size) {
    // An offset equal to size is accepted; the first read then overruns.
    if (offset > size) {
        m_pos = m_end;
        m_overrun = true;
    } else {
        m_pos = file + offset;
    }
}

SSDataReader::SSDataReader(const SSData& data, size_t offset) : SSDataReader(data.bytes(), data.size(), offset) {}

uint16_t SSDataReader::readU16() {
    // A single leftover byte is not used: it counts as the end, and later reads give 0 too.
    if (m_end - m_pos < 2) {
        m_pos = m_end;
        m_overrun = true;
        return 0;
    }
    const uint16_t v = static_cast<uint16_t>(m_pos[0] | (m_pos[1] << 8));
    m_pos += 2;
    return v;
}

uint32_t SSDataReader::readU32() {
    // Two statements fix the order of the reads; within one expression the halves could be read in
    // either order.
    const uint32_t low = readU16();
    const uint32_t high = readU16();
    return low | (high << 16);
}

float SSDataReader::readFloat() {
    const uint32_t bits = readU32();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

engine::Color4B SSDataReader::readColor() {
    const uint32_t v = readU32();
    return engine::Color4B(static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                           static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 24));
}

const char* SSDataReader::getString(int& length) {
    const uint16_t n = readU16();
    // Text and its zero, rounded up to whole words: length 3 takes 4 bytes, length 4 takes 6. The
    // sum is at least n + 1, so once it fits, m_pos[n] may be read.
    const size_t bytes = (static_cast<size_t>(n) + 2) / 2 * 2;
    if (m_overrun || static_cast<size_t>(m_end - m_pos) < bytes || m_pos[n] != 0) {
        m_pos = m_end;
        m_overrun = true;
        length = 0;
        return "";
    }
    // Points into the file's bytes, so it lasts only as long as they do.
    const char* text = reinterpret_cast<const char*>(m_pos);
    m_pos += bytes;
    length = n;
    return text;
}

void SSDataReader::readEntryHead(SSPartEntry& e) {
    e.flags = readU32();
    e.part = readU16();
    e.srcX = readS16();
    e.srcY = readS16();
    e.width = readS16();
    e.height = readS16();
    e.x = readS16();
    e.y = readS16();
    const uint32_t f = e.flags;
    // Defaults truncate toward zero, as integer division does.
    e.originX = (f & SSPartEntry::kOriginX) ? readS16() : e.width / 2;
    e.originY = (f & SSPartEntry::kOriginY) ? readS16() : e.height / 2;
    e.rotation = (f & SSPartEntry::kRotation) ? readFloat() : 0.f;
    e.scaleX = (f & SSPartEntry::kScaleX) ? readFloat() : 1.f;
    e.scaleY = (f & SSPartEntry::kScaleY) ? readFloat() : 1.f;
    e.alpha = (f & SSPartEntry::kAlpha) ? readU16() : 255;
}

void SSDataReader::readEntryTail(SSPartEntry& e) {
    const uint32_t f = e.flags;
    const uint32_t cornerBits[4] = {SSPartEntry::kCornerTL, SSPartEntry::kCornerTR, SSPartEntry::kCornerBL,
                                    SSPartEntry::kCornerBR};
    for (int i = 0; i < 4; ++i)
        if (f & cornerBits[i]) {
            e.cornerDx[i] = readS16();
            e.cornerDy[i] = readS16();
        }
    // The blend word exists only when at least one colour bit is set.
    if (!(f & SSPartEntry::kColorBits)) return;
    e.blendType = readU16();
    if (f & SSPartEntry::kColorAll) e.colorAll = readColor();
    const uint32_t colorBits[4] = {SSPartEntry::kColorTL, SSPartEntry::kColorTR, SSPartEntry::kColorBL,
                                   SSPartEntry::kColorBR};
    for (int i = 0; i < 4; ++i)
        if (f & colorBits[i]) e.colors[i] = readColor();
}

void SSDataReader::readUserData(SSUserData& d, int& part) {
    // Clears what an earlier datum left. Flags are set even when a read overran, so check
    // overrun() before using them.
    d = SSUserData();
    const int kinds = readU16();
    part = readU16();
    if (kinds & SSUserData::kInteger) {
        d.integer = readS32();
        d.flags |= SSUserData::kInteger;
    }
    if (kinds & SSUserData::kRect) {
        for (int& v : d.rect) v = readS32();
        d.flags |= SSUserData::kRect;
    }
    if (kinds & SSUserData::kPoint) {
        for (int& v : d.point) v = readS32();
        d.flags |= SSUserData::kPoint;
    }
    if (kinds & SSUserData::kString) {
        int length = 0;
        d.str = getString(length);
        d.flags |= SSUserData::kString;
    }
}
