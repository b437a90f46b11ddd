#pragma once
// Reads the bytes of a binary layout file (version 5) into a LayoutDocument.
// Every count, index and length is checked against the bytes at hand, so a damaged file
// gives an error text and never a crash, a runaway loop or a huge allocation.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutDocumentView.h"

namespace engine {

class LayoutFileReader {
public:
    // Deeper node graphs are refused (a guard for the reader's recursion).
    static constexpr int kMaxDepth = 128;

    // False with `error` set ("truncated at byte 12 while reading ...") when the bytes are not a
    // layout file this reader understands; `out` is then left unspecified.
    // `strings`, when given, receives the file's string cache in file order.
    static bool read(const unsigned char* bytes, size_t size, LayoutDocument& out,
                     std::string& error, std::vector<std::string>* strings = nullptr);
    static bool read(const std::vector<unsigned char>& bytes, LayoutDocument& out,
                     std::string& error, std::vector<std::string>* strings = nullptr) {
        return read(bytes.data(), bytes.size(), out, error, strings);
    }
    // The same checks, into a view that keeps a copy of the bytes (or takes them over) and points
    // into them; `out` is empty on failure.
    static bool read(const unsigned char* bytes, size_t size, LayoutDocumentView& out, std::string& error);
    static bool read(std::vector<unsigned char>&& bytes, LayoutDocumentView& out, std::string& error);
};

}  // namespace engine
