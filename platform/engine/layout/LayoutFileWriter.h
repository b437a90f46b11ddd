#pragma once
// Turns a LayoutDocument into the bytes of a binary layout file (version 5), so that reading
// them back gives the same document.
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutFileWriter {
public:
    // False with `error` set when the document cannot be written as it stands (a member name
    // without an assignment target, a text longer than 65535 bytes, a negative count-like value,
    // a type outside the format...).
    // `stringOrder`, when given, fixes the order of the string cache (strings it lacks are added
    // after it); otherwise the most used strings come first, ties in order of first use.
    static bool write(const LayoutDocument& doc, std::vector<unsigned char>& out,
                      std::string& error, const std::vector<std::string>* stringOrder = nullptr);
};

}  // namespace engine
