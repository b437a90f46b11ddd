#pragma once
// Reading the dictionary files kept in the writable directory (the package hash list).
#include "engine/base/Dictionary.h"

// The dictionary in <writable dir> + fileName, or a new empty one when the file is absent or
// unreadable. Never null; the caller owns one reference and releases it.
engine::Dictionary* _load_ccdictionary_new(const char* fileName);
