/*
 * Keeps the time of a player's cues: a playback is a start offset, the time it has run and a few
 * flags. settle() is where running time is banked, and start, stop, pause, outputChanged and step
 * call it when a playback begins or ceases to advance. timeOf() works out the position on demand,
 * and getStatus and getTime rest on it. Starts, stops and pauses are logged with the fade times in
 * force.
 */
#include "audio/Player.h"

#include "audio/AudioErrors.h"
#include "audio/AudioInternal.h"
#include "audio/CueSheet.h"
#include "audio/AudioLog.h"

namespace audio {

// `sinceUs` counts only while `advancing` is set. A cue that ran out keeps `stopped` false, which
// is how getStatus tells kPlayEnd from kStop.
struct Player::Playback {
    uint32_t id = 0;
    std::string sheet;
    int cueId = 0;
    int64_t offsetMs = 0;
    int64_t lengthMs = 0;        // 0: until stopped
    int64_t accumulatedUs = 0;   // time played before `sinceUs`
    int64_t sinceUs = 0;
    bool advancing = false;
    bool paused = false;
    bool stopped = false;
};

namespace {
uint32_t s_nextPlaybackId = 1;
const size_t kKeptPlaybacks = 64;
}

Player::Player(int index, const PlayerConfig& config) : m_index(index), m_config(config) {}

// Defined here because destroying the unique_ptrs needs the complete Playback, which the header
// only declares.
Player::~Player() = default;

void Player::attachFader() {
    m_fader = true;
    internal::logCall("attachFader");
}

void Player::detachFader() {
    m_fader = false;
    m_fadeInMs = 0;
    m_fadeOutMs = 0;
    internal::logCall("detachFader");
}

void Player::setFadeInTime(int ms) {
    if (!m_fader) return internal::report(kErrorNoFader);
    if (ms < 0) return internal::report(kErrorInvalidArgument);
    m_fadeInMs = ms;
}

void Player::setFadeOutTime(int ms) {
    if (!m_fader) return internal::report(kErrorNoFader);
    if (ms < 0) return internal::report(kErrorInvalidArgument);
    m_fadeOutMs = ms;
}

void Player::setCueId(CueSheet* sheet, int cueId) {
    // A refused selection leaves nothing to start, rather than the previous cue.
    if (!sheet || cueId < 0) {
        m_sheet = nullptr;
        return internal::report(sheet ? kErrorInvalidArgument : kErrorNoCueSheet);
    }
    m_sheet = sheet;
    m_cueId = cueId;
}

void Player::setStartTime(int64_t ms) { m_startTimeMs = ms > 0 ? ms : 0; }

// Banks the stretch just played, then opens a new one in the given state. Repeating a call is
// harmless: a halted playback banks nothing.
void Player::settle(Playback& p, bool advancing) const {
    const int64_t now = internal::nowMicros();
    if (p.advancing) p.accumulatedUs += now - p.sinceUs;
    p.sinceUs = now;
    p.advancing = advancing;
}

// Converts to milliseconds after summing, so short stretches add up: two of 600 us make 1 ms, not
// 0. Offset 2000 with 1500 ms played gives 3500, cut to 3000 if that is the length.
int64_t Player::timeOf(const Playback& p) const {
    int64_t us = p.accumulatedUs;
    if (p.advancing) us += internal::nowMicros() - p.sinceUs;
    const int64_t t = p.offsetMs + us / 1000;
    return p.lengthMs > 0 && t > p.lengthMs ? p.lengthMs : t;
}

// The offset counts towards the length: a 3000 ms cue begun at 2000 ends after 1000 ms.
bool Player::ended(const Playback& p) const { return p.lengthMs > 0 && timeOf(p) >= p.lengthMs; }

uint32_t Player::start() {
    if (!m_sheet) {
        internal::report(kErrorNoCueSheet);
        return 0;
    }
    const int64_t nowMs = internal::nowMicros() / 1000;
    if (m_fader) {
        // The fader keeps one sound: the old one fades out as the new one comes in.
        for (auto& p : m_playbacks) {
            if (!p->stopped) {
                settle(*p, false);
                p->stopped = true;
            }
        }
    }
    // Only pause(true) pauses playbacks, and it pauses them all.
    if (m_paused) {
        m_paused = false;
        for (auto& p : m_playbacks) {
            if (!p->stopped && p->paused) {
                p->paused = false;
                settle(*p, internal::outputRunning());
            }
        }
    }
    // Finished playbacks are only history; keep the list short. The oldest one's room is reused.
    std::unique_ptr<Playback> p;
    if (m_playbacks.size() >= kKeptPlaybacks) {
        p = std::move(m_playbacks.front());
        m_playbacks.erase(m_playbacks.begin());
        *p = Playback();
    } else {
        p = std::make_unique<Playback>();
    }
    p->id = s_nextPlaybackId++;
    p->sheet = m_sheet->name();
    p->cueId = m_cueId;
    p->offsetMs = m_startTimeMs;
    p->lengthMs = AudioLog::cueLength(p->sheet, p->cueId);
    // Nothing to bank yet: this stamps the starting moment. With the output halted the playback
    // waits at its offset.
    settle(*p, internal::outputRunning());
    internal::logEvent(PlayerEvent{PlayerEvent::kStart, m_index, p->sheet, p->cueId, m_startTimeMs, nowMs,
                                   m_fadeInMs, m_fadeOutMs, m_fader});
    const uint32_t id = p->id;
    m_playbacks.push_back(std::move(p));
    return id;
}

void Player::stop() {
    for (auto& p : m_playbacks) {
        if (p->stopped) continue;
        settle(*p, false);
        p->stopped = true;
    }
    internal::logEvent(PlayerEvent{PlayerEvent::kStop, m_index, "", 0, 0, internal::nowMicros() / 1000,
                                   m_fadeInMs, m_fadeOutMs, m_fader});
}

void Player::pause(bool on) {
    m_paused = on;
    for (auto& p : m_playbacks) {
        if (p->stopped) continue;
        p->paused = on;
        settle(*p, !on && internal::outputRunning());
    }
    internal::logEvent(PlayerEvent{on ? PlayerEvent::kPause : PlayerEvent::kUnpause, m_index, "", 0, 0,
                                   internal::nowMicros() / 1000, m_fadeInMs, m_fadeOutMs, m_fader});
}

Player::Status Player::getStatus() const {
    if (m_playbacks.empty()) return kStop;
    for (const auto& p : m_playbacks)
        if (!p->stopped && !ended(*p)) return kPlaying;
    const Playback& last = *m_playbacks.back();
    return !last.stopped && ended(last) ? kPlayEnd : kStop;
}

// Looks at the latest playback alone, so it can give -1 while getStatus says kPlaying for an
// older, overlapping one.
int64_t Player::getTime() const {
    if (m_playbacks.empty()) return -1;
    const Playback& last = *m_playbacks.back();
    if (last.stopped || ended(last)) return -1;
    return timeOf(last);
}

// Paused playbacks stay halted when the output returns, until pause(false) or a start resumes
// them.
void Player::outputChanged(bool running) {
    for (auto& p : m_playbacks)
        if (!p->stopped) settle(*p, running && !p->paused);
}

// Halts an ended playback without marking it stopped, so getStatus can still report kPlayEnd.
void Player::step() {
    for (auto& p : m_playbacks)
        if (!p->stopped && p->advancing && ended(*p)) settle(*p, false);
}

// Playbacks hold the sheet's name as a copy, so only the selection has to be dropped.
void Player::sheetReleased(const CueSheet* sheet) {
    if (m_sheet == sheet) m_sheet = nullptr;
}

}  // namespace audio
