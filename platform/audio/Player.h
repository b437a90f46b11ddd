#pragma once
// A player: plays the cue set on it. Each start makes a playback whose time (ms) advances with the
// engine's clock while it plays, is not paused and the sound output runs. With a fader attached a
// start replaces what the player plays (the old sound fades out over the fade-out time, the new one
// fades in over the fade-in time); without one, playbacks overlap. stop() stops all of them.
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/AudioRecords.h"

namespace audio {

class CueSheet;

class Player {
public:
    enum Status { kStop = 0, kPrep = 1, kPlaying = 2, kPlayEnd = 3, kError = 4 };

    Player(int index, const PlayerConfig& config);
    ~Player();

    // Creation order among the players made since initialize (0 first).
    int index() const { return m_index; }
    const PlayerConfig& config() const { return m_config; }

    void attachFader();
    void detachFader();
    bool hasFader() const { return m_fader; }
    // Fade times need a fader (kErrorNoFader otherwise); negative times are refused.
    void setFadeInTime(int ms);
    void setFadeOutTime(int ms);
    int getFadeInTime() const { return m_fadeInMs; }
    int getFadeOutTime() const { return m_fadeOutMs; }

    // A null sheet or a negative cue id is refused and clears the selection.
    void setCueId(CueSheet* sheet, int cueId);
    // Where the next start begins, in ms (negative counts as 0).
    void setStartTime(int64_t ms);
    // Playback id (from 1); 0 when no cue sheet is set.
    uint32_t start();
    void stop();
    // true pauses every playback of the player, false resumes them. A start un-pauses the player.
    void pause(bool on);
    bool isPaused() const { return m_paused; }
    // kPlaying while one of its playbacks plays (paused included); kPlayEnd when the last one ran
    // to its scripted length; kStop when none was started or after stop().
    Status getStatus() const;
    // Time of the latest playback in ms while it plays or is paused; -1 otherwise.
    int64_t getTime() const;

    // Runtime internals: the output switch and the main step reach every playback through these.
    void outputChanged(bool running);
    void step();
    void sheetReleased(const CueSheet* sheet);

private:
    struct Playback;
    void settle(Playback& p, bool advancing) const;
    int64_t timeOf(const Playback& p) const;
    bool ended(const Playback& p) const;

    int m_index;
    PlayerConfig m_config;
    bool m_fader = false;
    int m_fadeInMs = 0;
    int m_fadeOutMs = 0;
    CueSheet* m_sheet = nullptr;  // not owned
    int m_cueId = 0;
    int64_t m_startTimeMs = 0;
    bool m_paused = false;
    std::vector<std::unique_ptr<Playback>> m_playbacks;
};

}  // namespace audio
