#pragma once
// The fixed-size set-up records the runtime takes. Their words are the caller's to choose; the
// headless runtime keeps them as given so that tests can read them back. Floats travel as their
// single-precision bit patterns (wordOf).
#include <array>
#include <cstdint>
#include <cstring>

namespace audio {

inline uint32_t wordOf(float value) {
    uint32_t w;
    std::memcpy(&w, &value, sizeof w);
    return w;
}

inline float floatOf(uint32_t word) {
    float f;
    std::memcpy(&f, &word, sizeof f);
    return f;
}

// Runtime set-up for the phone build: 33 four-byte words.
struct InitConfig {
    std::array<uint32_t, 33> words{};
};

// Mixed-voice pool: 5 words; words[1] is the voice count, words[2] the channels per voice.
struct VoicePoolConfig {
    std::array<uint32_t, 5> words{};
};

// Player: 4 words.
struct PlayerConfig {
    std::array<uint32_t, 4> words{};
};

}  // namespace audio
