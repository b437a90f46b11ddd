/*
 * Holds a byte vector under reference counting and hands out views of it or a text copy.
 */
#pragma once
// A buffer of bytes (whole-file reads, layout bytes).
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Data : public Object {
public:
    Data() = default;
    Data(const unsigned char* bytes, size_t size) : m_bytes(bytes, bytes + size) {}
    explicit Data(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

    static Data* create(const unsigned char* bytes, size_t size);
    static Data* create(std::vector<unsigned char> bytes);

    // Points into the buffer, so it is valid only while this object lives. No terminating zero is
    // added: read at most getSize() bytes.
    const unsigned char* getBytes() const { return m_bytes.data(); }
    size_t getSize() const { return m_bytes.size(); }
    const std::vector<unsigned char>& bytes() const { return m_bytes; }
    // Copies zero bytes too, without stopping at the first.
    std::string toString() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    std::vector<unsigned char> m_bytes;
};

}  // namespace engine
