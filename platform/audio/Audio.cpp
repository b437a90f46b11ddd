/*
 * Keeps the audio runtime's state in one process-wide State and records what is asked of it.
 * initialize has to come before the create, load, allocate and register calls, which otherwise
 * report an error and return null or false. The handles they return are raw pointers owned by
 * State, valid until the matching release call or finalize. executeMain steps the players, and
 * failures go through internal::report to the error log and the callback. finalize drops the
 * handles and volumes but keeps the logs, callback and allocator.
 */
#include "audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "audio/AudioInternal.h"
#include "audio/CueSheet.h"
#include "audio/Player.h"
#include "audio/AudioLog.h"
#include "engine/base/Clock.h"

namespace audio {

// Carries no data; its address is the handle that destroyDbas compares.
class Dbas {};

// Owns the work memory of one pool. The release function is stored with it at creation, so the
// memory goes back through the function paired with its allocator even if setUserAllocator has
// installed another pair since.
class VoicePool {
public:
    VoicePool(const VoicePoolConfig& c, void* work, FreeFunction release)
        : config(c), m_work(work), m_release(release) {}
    ~VoicePool() {
        if (m_work && m_release) m_release(m_work);
    }
    VoicePoolConfig config;

private:
    void* m_work;
    FreeFunction m_release;
};

namespace {

struct State {
    ErrorCallback errorCallback = nullptr;
    void* errorUserData = nullptr;
    AllocFunction allocate = nullptr;
    FreeFunction release = nullptr;
    bool initialized = false;
    bool outputRunning = true;
    std::unique_ptr<Dbas> dbas;
    // The vectors hold pointers, so the objects stay where they are when a vector grows and the
    // handles given out remain valid.
    std::vector<std::unique_ptr<VoicePool>> pools;
    std::vector<std::unique_ptr<CueSheet>> sheets;
    std::vector<std::unique_ptr<Player>> players;
    int playersMade = 0;
    bool configurationRegistered = false;
    std::map<std::string, float> volumes;

    // The log side.
    std::vector<std::string> calls;
    std::vector<PlayerEvent> events;
    std::vector<int> errors;
    std::vector<std::string> missing;
    // Holds the sequence of accepted changes, while volumes holds just the latest value of a name.
    std::vector<std::pair<std::string, float>> volumeLog;
    InitConfig initConfig;
    VoicePoolConfig poolConfig;
    int mainSteps = 0;
    int bridgeRate = 0;
    bool bridgeRecording = false;
    // Lengths in milliseconds by cue sheet name and cue id; clearLogs empties them together with
    // the logs.
    std::map<std::pair<std::string, int>, int64_t> cueLengths;
};

State& state() {
    static State s;
    return s;
}

// Matches by address without dereferencing item, so a pointer that is not in the list gives false
// and changes nothing.
template <typename T>
bool eraseOwned(std::vector<std::unique_ptr<T>>& owned, T* item) {
    auto it = std::find_if(owned.begin(), owned.end(),
                           [item](const std::unique_ptr<T>& p) { return p.get() == item; });
    if (it == owned.end()) return false;
    owned.erase(it);
    return true;
}

// A log keeps its newest entries; the oldest half goes once it holds twice the kept number.
template <typename T>
void keepNewest(std::vector<T>& log, typename std::vector<T>::value_type entry) {
    // Trimming half at once saves shifting the log on every push. If the kept number were 100, the
    // log would grow to 200 entries, and the next push would drop the oldest 100 and leave 101.
    if (log.size() >= 2 * AudioLog::kKeptEntries)
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(AudioLog::kKeptEntries));
    log.push_back(std::move(entry));
}

// The shared guard of the calls that need a running runtime: it reports the error itself, so
// callers just return.
bool requireInit() {
    if (state().initialized) return true;
    internal::report(kErrorNotInitialized);
    return false;
}

}  // namespace

namespace internal {

void report(int errorId) {
    State& s = state();
    // Logged before the callback runs, so the callback already finds the error in
    // AudioLog::errors, and an error is kept even with no callback installed.
    keepNewest(s.errors, errorId);
    if (s.errorCallback) s.errorCallback(errorId, s.errorUserData);
}

void logCall(const std::string& call) { keepNewest(state().calls, call); }
void logEvent(PlayerEvent&& event) { keepNewest(state().events, std::move(event)); }
bool outputRunning() { return state().outputRunning; }
int64_t nowMicros() { return engine::Clock::micros(); }

}  // namespace internal

const char* errorMessage(int errorId) {
    switch (errorId) {
        case kErrorNone: return "no error";
        case kErrorNotInitialized: return "audio runtime not initialised";
        case kErrorAlreadyInitialized: return "audio runtime already initialised";
        case kErrorNullHandle: return "null or unknown handle";
        case kErrorMissingImage: return "empty file image";
        case kErrorInvalidArgument: return "invalid argument";
        case kErrorNoCueSheet: return "no cue sheet set";
        case kErrorNoFader: return "no fader attached";
        case kErrorNotRegistered: return "no configuration registered";
        default: return "unknown error";
    }
}

void setErrorCallback(ErrorCallback callback, void* userData) {
    state().errorCallback = callback;
    state().errorUserData = userData;
    internal::logCall("setErrorCallback");
}

void setUserAllocator(AllocFunction allocate, FreeFunction release) {
    // Both functions or neither: with one missing, memory could be taken and not given back. A
    // refused call leaves the earlier pair in place, and two nulls turn user allocation off.
    if ((allocate == nullptr) != (release == nullptr)) return internal::report(kErrorInvalidArgument);
    state().allocate = allocate;
    state().release = release;
    internal::logCall("setUserAllocator");
}

bool initialize(const InitConfig& config) {
    State& s = state();
    if (s.initialized) {
        internal::report(kErrorAlreadyInitialized);
        return false;
    }
    s.initialized = true;
    s.initConfig = config;
    // Player numbers start from 0 again with each successful initialize.
    s.playersMade = 0;
    internal::logCall("initialize");
    return true;
}

void finalize() {
    State& s = state();
    if (!s.initialized) return internal::report(kErrorNotInitialized);
    // Players go first, while the cue sheets they may be set to still exist.
    s.players.clear();
    s.sheets.clear();
    s.pools.clear();
    s.dbas.reset();
    s.configurationRegistered = false;
    // With the stored values gone, getCategoryVolume answers 1.0 for every name again.
    s.volumes.clear();
    s.initialized = false;
    internal::logCall("finalize");
}

bool isInitialized() { return state().initialized; }

Dbas* createDbas() {
    if (!requireInit()) return nullptr;
    State& s = state();
    // One Dbas exists at a time; a second request is an error and leaves the first untouched.
    if (s.dbas) {
        internal::report(kErrorInvalidArgument);
        return nullptr;
    }
    s.dbas = std::make_unique<Dbas>();
    internal::logCall("createDbas");
    return s.dbas.get();
}

void destroyDbas(Dbas* dbas) {
    State& s = state();
    // The null test is needed on its own: with no Dbas alive, s.dbas.get() is null too, and a null
    // argument would pass the comparison.
    if (!dbas || dbas != s.dbas.get()) return internal::report(kErrorNullHandle);
    s.dbas.reset();
    internal::logCall("destroyDbas");
}

int calculateVoicePoolWorkSize(const VoicePoolConfig& config) {
    const int64_t voices = config.words[1];
    const int64_t channels = std::max<uint32_t>(config.words[2], 1);
    // 8 voices of 2 channels need 1024 + 8 * 2 * 4096 = 66560 bytes. A channel count of 0 is taken
    // as 1, and the cap of 1 << 30 is applied before the narrowing to int.
    return static_cast<int>(std::min<int64_t>(1024 + voices * channels * 4096, 1 << 30));
}

VoicePool* allocateVoicePool(const VoicePoolConfig& config) {
    if (!requireInit()) return nullptr;
    State& s = state();
    void* work = nullptr;
    // Without a user allocator the pool is made with no work memory, and the call still succeeds;
    // null from an installed allocator is an error.
    if (s.allocate) {
        work = s.allocate(static_cast<size_t>(calculateVoicePoolWorkSize(config)));
        if (!work) {
            internal::report(kErrorInvalidArgument);
            return nullptr;
        }
    }
    s.poolConfig = config;
    s.pools.push_back(std::make_unique<VoicePool>(config, work, work ? s.release : nullptr));
    internal::logCall("allocateVoicePool");
    return s.pools.back().get();
}

void freeVoicePool(VoicePool* pool) {
    if (!pool || !eraseOwned(state().pools, pool)) return internal::report(kErrorNullHandle);
    internal::logCall("freeVoicePool");
}

bool registerConfiguration(const std::string& name, const void* image, size_t size) {
    if (!requireInit()) return false;
    State& s = state();
    if (!image || size == 0) {
        // The error id does not say which image was missing, so the name is kept in a list of its
        // own.
        keepNewest(s.missing, name);
        internal::report(kErrorMissingImage);
        return false;
    }
    // A flag and not a count: registering twice succeeds, and one unregisterConfiguration clears
    // it.
    s.configurationRegistered = true;
    internal::logCall("registerConfiguration " + name);
    return true;
}

void unregisterConfiguration() {
    State& s = state();
    if (!s.configurationRegistered) return internal::report(kErrorNotRegistered);
    s.configurationRegistered = false;
    internal::logCall("unregisterConfiguration");
}

CueSheet* loadCueSheet(const std::string& name, const void* image, size_t size) {
    if (!requireInit()) return nullptr;
    State& s = state();
    if (!image || size == 0) {
        keepNewest(s.missing, name);
        internal::report(kErrorMissingImage);
        return nullptr;
    }
    // The sheet is built from its name alone and the image is not kept, so the caller may free the
    // image once this returns.
    s.sheets.push_back(std::make_unique<CueSheet>(name));
    internal::logCall("loadCueSheet " + name);
    return s.sheets.back().get();
}

void releaseCueSheet(CueSheet* sheet) {
    State& s = state();
    if (!sheet) return internal::report(kErrorNullHandle);
    // Players still set to the sheet lose it, so they cannot start a released one.
    auto it = std::find_if(s.sheets.begin(), s.sheets.end(),
                           [sheet](const std::unique_ptr<CueSheet>& c) { return c.get() == sheet; });
    // A pointer that is not in the list ends here, before sheet is dereferenced for its name.
    if (it == s.sheets.end()) return internal::report(kErrorNullHandle);
    // Copied because the erase below destroys the sheet, and the log line still needs its name.
    const std::string name = sheet->name();
    for (auto& p : s.players) p->sheetReleased(sheet);
    s.sheets.erase(it);
    internal::logCall("releaseCueSheet " + name);
}

Player* createPlayer(const PlayerConfig& config) {
    if (!requireInit()) return nullptr;
    State& s = state();
    // The number counts players made, not players alive: after making 0 and 1 and destroying 0,
    // the next one is 2.
    s.players.push_back(std::make_unique<Player>(s.playersMade++, config));
    internal::logCall("createPlayer");
    return s.players.back().get();
}

void destroyPlayer(Player* player) {
    if (!player || !eraseOwned(state().players, player)) return internal::report(kErrorNullHandle);
    internal::logCall("destroyPlayer");
}

void setCategoryVolume(const std::string& name, float volume) {
    if (!requireInit()) return;
    if (std::isnan(volume)) return internal::report(kErrorInvalidArgument);
    State& s = state();
    s.volumes[name] = volume;
    // Volume changes go to this log and not to calls.
    keepNewest(s.volumeLog, {name, volume});
}

float getCategoryVolume(const std::string& name) {
    const auto& v = state().volumes;
    auto it = v.find(name);
    // A name with no stored volume reads as 1.0, and asking does not store it.
    return it == v.end() ? 1.0f : it->second;
}

void executeMain() {
    State& s = state();
    // Unlike the create calls, this returns without reporting an error, and the step is not
    // counted.
    if (!s.initialized) return;
    ++s.mainSteps;
    // Nothing reached from step may create or destroy a player, since that would change the vector
    // under this loop.
    for (auto& p : s.players) p->step();
}

void stopSoundOutput() {
    State& s = state();
    // Set before the players are told, so internal::outputRunning already gives the new value
    // inside outputChanged.
    s.outputRunning = false;
    for (auto& p : s.players) p->outputChanged(false);
    internal::logCall("stopSoundOutput");
}

void startSoundOutput() {
    State& s = state();
    s.outputRunning = true;
    for (auto& p : s.players) p->outputChanged(true);
    internal::logCall("startSoundOutput");
}

bool isSoundOutputRunning() { return state().outputRunning; }

void setupRecorderBridge(int sampleRate) {
    if (sampleRate <= 0) return internal::report(kErrorInvalidArgument);
    state().bridgeRate = sampleRate;
    internal::logCall("setupRecorderBridge");
}

void startRecorderBridge() {
    State& s = state();
    // A rate of 0 means that no setupRecorderBridge call has been accepted yet, as that call
    // refuses 0 and below.
    if (s.bridgeRate == 0) return internal::report(kErrorInvalidArgument);
    s.bridgeRecording = true;
    internal::logCall("startRecorderBridge");
}

void stopRecorderBridge() {
    state().bridgeRecording = false;
    internal::logCall("stopRecorderBridge");
}

// --- AudioLog ---------------------------------------------------------------------------------

const std::vector<std::string>& AudioLog::calls() { return state().calls; }
const std::vector<PlayerEvent>& AudioLog::events() { return state().events; }

// Builds a filtered copy, so unlike the reference from events it does not follow later starts.
// Starts that keepNewest has trimmed are missing from it.
std::vector<PlayerEvent> AudioLog::started() {
    std::vector<PlayerEvent> out;
    for (const auto& e : state().events)
        if (e.kind == PlayerEvent::kStart) out.push_back(e);
    return out;
}

const std::vector<int>& AudioLog::errors() { return state().errors; }
const std::vector<std::string>& AudioLog::missingImages() { return state().missing; }
const std::vector<std::pair<std::string, float>>& AudioLog::volumeLog() { return state().volumeLog; }
const std::map<std::string, float>& AudioLog::categoryVolumes() { return state().volumes; }
const InitConfig& AudioLog::lastInitConfig() { return state().initConfig; }
const VoicePoolConfig& AudioLog::lastVoicePoolConfig() { return state().poolConfig; }
int AudioLog::mainSteps() { return state().mainSteps; }
int AudioLog::recorderBridgeSampleRate() { return state().bridgeRate; }
bool AudioLog::recorderBridgeRecording() { return state().bridgeRecording; }
bool AudioLog::errorCallbackSet() { return state().errorCallback != nullptr; }
bool AudioLog::userAllocatorSet() { return state().allocate != nullptr; }

int AudioLog::liveHandles() {
    const State& s = state();
    // 2 sheets, 1 player, 1 pool and a Dbas count as 5, and a registered configuration makes 6.
    // After finalize the result is 0.
    return static_cast<int>(s.sheets.size() + s.players.size() + s.pools.size()) + (s.dbas ? 1 : 0) +
           (s.configurationRegistered ? 1 : 0);
}

void AudioLog::setCueLength(const std::string& cueSheet, int cueId, int64_t ms) {
    // A negative length is stored as 0, which is also what cueLength answers for a cue with no
    // length set.
    state().cueLengths[{cueSheet, cueId}] = ms > 0 ? ms : 0;
}

int64_t AudioLog::cueLength(const std::string& cueSheet, int cueId) {
    const auto& l = state().cueLengths;
    // Every start asks; most runs script no length at all.
    if (l.empty()) return 0;
    auto it = l.find({cueSheet, cueId});
    return it == l.end() ? 0 : it->second;
}

// Empties the records, the step count and the scripted cue lengths. Live handles, category
// volumes, the last configurations and the recorder bridge settings stay as they are.
void AudioLog::clearLogs() {
    State& s = state();
    s.calls.clear();
    s.events.clear();
    s.errors.clear();
    s.missing.clear();
    s.volumeLog.clear();
    s.mainSteps = 0;
    s.cueLengths.clear();
}

}  // namespace audio
