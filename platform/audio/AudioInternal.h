#pragma once
// Shared between the runtime's files; not for callers.
#include <cstdint>
#include <string>

#include "audio/AudioLog.h"

namespace audio {
namespace internal {

// Hands an error to the callback and records it.
void report(int errorId);
void logCall(const std::string& call);
void logEvent(PlayerEvent&& event);
bool outputRunning();
int64_t nowMicros();

}  // namespace internal
}  // namespace audio
