#pragma once
// What the headless audio runtime did, for tests to read, and the few things they can script.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioRecords.h"

namespace audio {

// One thing a player did. Times are the engine clock's milliseconds.
struct PlayerEvent {
    enum Kind { kStart, kStop, kPause, kUnpause };
    Kind kind;
    int player;            // Player::index()
    std::string cueSheet;  // start: the sheet's name
    int cueId = 0;         // start
    int64_t startTimeMs = 0;  // start: where the cue began
    int64_t atMs = 0;
    int fadeInMs = 0;   // the player's fade times in force at the call
    int fadeOutMs = 0;
    bool faded = false;  // a fader was attached
};

class AudioLog {
public:
    // Each log below keeps at least its newest kKeptEntries entries (at most twice as many), so
    // that a long session does not grow without end.
    static constexpr size_t kKeptEntries = 16384;

    // Set-up and tear-down calls in order, e.g. "initialize", "createDbas",
    // "registerConfiguration vosk.acf", "loadCueSheet vosk_bgm.acb", "createPlayer", "attachFader",
    // "stopSoundOutput"; plays, stops and pauses are events().
    static const std::vector<std::string>& calls();
    static const std::vector<PlayerEvent>& events();
    static std::vector<PlayerEvent> started();
    // Ids handed to the error callback (or that would have been, with none set).
    static const std::vector<int>& errors();
    // Names of images that came empty.
    static const std::vector<std::string>& missingImages();
    // Every category volume set, in order.
    static const std::vector<std::pair<std::string, float>>& volumeLog();
    static const std::map<std::string, float>& categoryVolumes();

    static const InitConfig& lastInitConfig();
    static const VoicePoolConfig& lastVoicePoolConfig();
    static int mainSteps();
    static int recorderBridgeSampleRate();
    static bool recorderBridgeRecording();
    static bool errorCallbackSet();
    static bool userAllocatorSet();
    // Handles alive now (leak checks): cue sheets, players, voice pools, D-BAS, configuration.
    static int liveHandles();

    // Scripts: a cue of a sheet that ends after `ms` (0 = plays until stopped, the default).
    static void setCueLength(const std::string& cueSheet, int cueId, int64_t ms);
    static int64_t cueLength(const std::string& cueSheet, int cueId);

    // Clears the logs and the scripts; the runtime's state (initialised, handles) is kept.
    static void clearLogs();
};

}  // namespace audio
