#pragma once
// Encodes animations into the binary animation file format: little-endian, 16-bit words at even
// offsets, 32-bit values inside the streams as two words (low first).
//
// Layout written: the 34-byte header padded to 36, the part table (16 bytes a part), the frame
// table (12 bytes a frame), the image table (offsets ended by 0), the zero-terminated names, then
// each frame's part-entry stream followed by its user-data stream.
#include <cstdint>
#include <string>
#include <vector>

#include "SsbaAnimation.h"

namespace ssba {

// One part entry; the corner and colour fields only when imageFields holds.
std::vector<unsigned char> encodeEntry(const Entry& entry, bool imageFields);
std::vector<unsigned char> encodeUserDatum(const UserDatum& datum);
// The whole file. Entries take their image fields from the part they name (Animation::partHasImage).
std::vector<unsigned char> encode(const Animation& animation);
bool writeFile(const Animation& animation, const std::string& path);

}  // namespace ssba
