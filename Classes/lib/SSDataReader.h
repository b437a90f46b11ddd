#pragma once
// Sequential reader over an animation file's bytes: the position of the next 16-bit word. Reads
// are bounded by the end of the file: a word past it reads as 0 and marks the reader overrun, so
// a damaged stream can never carry a read outside the buffer.
#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"

class SSData;
struct SSPartEntry;
struct SSUserData;

class SSDataReader {
public:
    SSDataReader() = default;
    SSDataReader(const unsigned char* file, size_t size, size_t offset);
    SSDataReader(const SSData& data, size_t offset);

    uint16_t readU16();
    int16_t readS16() { return static_cast<int16_t>(readU16()); }
    // First word low, second word high.
    uint32_t readU32();
    int32_t readS32() { return static_cast<int32_t>(readU32()); }
    float readFloat();
    // Alpha bits 24-31, red 16-23, green 8-15, blue 0-7.
    engine::Color4B readColor();
    // Reads the length word, returns the text and skips (length + 2) / 2 words. "" with length 0
    // when the text or its terminating zero would lie past the end.
    const char* getString(int& length);

    // A part entry: flags, part, rectangle, position, then origin to alpha with their defaults.
    void readEntryHead(SSPartEntry& entry);
    // The rest of it: corner offsets and colours. Present only for parts whose image number lies
    // inside the file's image table.
    void readEntryTail(SSPartEntry& entry);
    // One user datum; its part number goes to part.
    void readUserData(SSUserData& datum, int& part);

    size_t offset() const { return static_cast<size_t>(m_pos - m_file); }
    bool overrun() const { return m_overrun; }

private:
    const unsigned char* m_file = nullptr;
    const unsigned char* m_pos = nullptr;
    const unsigned char* m_end = nullptr;
    bool m_overrun = false;
};
