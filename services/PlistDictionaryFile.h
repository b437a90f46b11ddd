#pragma once
// Dictionaries kept as property-list files below the writable directory
// (file models and the package cache).
#include <string>

namespace engine {
class Dictionary;
}

// Writes dictionary to the writable directory followed by path; the engine's success flag.
bool _save_ccdictionary(engine::Dictionary* dictionary, const std::string& path);
// The dictionary stored at the writable directory followed by path (autoreleased), or a new
// empty one when there is no such file or it cannot be read. Never null.
engine::Dictionary* _load_ccdictionary(const std::string& path);
