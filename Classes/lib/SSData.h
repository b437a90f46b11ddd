#pragma once
// The bytes of one animation file, read whole. Made only through create(), which checks the file
// once: the header, every table, name and stream offset, every count and every part number lie
// inside the file and the part table, and every name and string ends inside it. A handle or reader
// over an SSData therefore never leaves the buffer; a damaged file is refused with its reason.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class SSData {
public:
    // Null for a damaged file (the reason in error, when given).
    static std::unique_ptr<SSData> create(std::vector<unsigned char> bytes, std::string* error = nullptr);
    static std::unique_ptr<SSData> create(const unsigned char* bytes, size_t size, std::string* error = nullptr);
    // The same check on any buffer, keeping nothing (the entry for fuzzing).
    static bool check(const unsigned char* bytes, size_t size, std::string* error = nullptr);

    const unsigned char* bytes() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }
    // Entries of the image table before its ending 0.
    int imageCount() const { return m_imageCount; }

private:
    SSData() = default;
    static bool check(const unsigned char* bytes, size_t size, int* imageCount, std::string* error);

    std::vector<unsigned char> m_bytes;
    int m_imageCount = 0;
};
