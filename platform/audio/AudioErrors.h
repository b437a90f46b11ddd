#pragma once
// Error ids the runtime hands to its error callback, and their texts.

namespace audio {

enum ErrorId {
    kErrorNone = 0,
    kErrorNotInitialized = 1,
    kErrorAlreadyInitialized = 2,
    kErrorNullHandle = 3,
    kErrorMissingImage = 4,
    kErrorInvalidArgument = 5,
    kErrorNoCueSheet = 6,
    kErrorNoFader = 7,
    kErrorNotRegistered = 8,
};

// The runtime's text for an id; never null.
const char* errorMessage(int errorId);

}  // namespace audio
