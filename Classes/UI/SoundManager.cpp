/*
 * Plays the game's music and sound effects through the audio runtime, with one player for music
 * and one for effects and voices. Creating the manager starts the runtime, loads the sheets and
 * applies the stored volumes; update then drives the runtime, and destruction saves the volumes
 * and shuts it down. Music calls keep three numbers in step: the current track, the paused track,
 * and the track saved with its position for a later resume. A current number of 0 means no track.
 */
#include "UI/SoundManager.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio/Audio.h"
#include "audio/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"

namespace {

const char kBgmVolumeKey[] = "Setting_AudioVolume_BGM";
const char kSeVolumeKey[] = "Setting_AudioVolume_SE";
const char kConfigurationFile[] = "vosk.acf";
const char kBgmSheetFile[] = "vosk_bgm.acb";
const char kSeSheetFile[] = "vosk_se.acb";
const char kMoodListFile[] = "mood_bgm_list.plist";

// The runtime's handles and file images live as long as the runtime, not the manager object.
struct AudioState {
    audio::Dbas* dbas = nullptr;
    audio::VoicePool* pool = nullptr;
    audio::CueSheet* bgmSheet = nullptr;
    audio::CueSheet* seSheet = nullptr;
    audio::Player* bgmPlayer = nullptr;
    audio::Player* sePlayer = nullptr;
    // Set from the result of the registration, so that shutdown unregisters only what was
    // registered.
    bool configurationRegistered = false;
    std::vector<unsigned char> configurationImage;
    std::vector<unsigned char> bgmImage;
    std::vector<unsigned char> seImage;
    // False until an effect has been started, so the zeros after it are not taken for a real last
    // cue.
    bool haveLastSe = false;
    int lastSeCue = 0;
    int64_t lastSeMs = 0;
};

AudioState s_audio;
SoundManager* s_instance = nullptr;

// The runtime's errors are not the player's business: the text is made and dropped.
void onAudioError(int errorId, void*) { (void)audio::errorMessage(errorId); }

// These two go to the runtime as a pair: memory from malloc must come back through free, so change
// both or neither.
void* allocateWork(size_t size) { return malloc(size); }
void releaseWork(void* memory) { free(memory); }

audio::InitConfig initConfig() {
    const float f60 = 60.0f;
    const uint32_t w60 = audio::wordOf(f60);
    // The values are matched by position, so inserting or moving one shifts those after it. The
    // float values go through audio::wordOf to stand among the integers.
    return audio::InitConfig{{1, 0, w60, 1, 16, 1024, 16, 16, 4, 16, 32, 32, 0,
                              audio::wordOf(2400.0f), 4, 0, 0, 0, 0, 33947648, 33883392, w60, 2,
                              44100, 1, w60, 1, 16, 2, 44100, 2, 22050, 2}};
}

// Seconds to whole milliseconds, rounded down; huge values stop at INT_MAX.
int fadeMs(float seconds) {
    // 0.5 s gives 500 and 1.2345 s gives 1234. The limits are tested on the double because
    // converting an out-of-range value to int is undefined.
    const double ms = std::floor(static_cast<double>(seconds) * 1000.0);
    if (std::isnan(ms)) return 0;
    if (ms >= INT_MAX) return INT_MAX;
    if (ms <= -INT_MAX) return -INT_MAX;
    return static_cast<int>(ms);
}

// NaN gives false (the caller keeps its value); anything else is brought within 0..1.
bool clampVolume(float& v) {
    // Tested first because NaN fails both comparisons below and would pass through unchanged.
    if (std::isnan(v)) return false;
    if (v < 0.0f) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    return true;
}

// Bytes that getFileData does not fill stay empty, which is what adx2_initialize tests for.
std::vector<unsigned char> readImage(const std::string& path) {
    std::vector<unsigned char> bytes;
    engine::FileUtils::getInstance()->getFileData(path, bytes);
    return bytes;
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!s_instance) {
        // Set before init runs, so a getInstance call made during init would find this object
        // instead of creating a second one.
        s_instance = new SoundManager();
        s_instance->init();
    }
    return s_instance;
}

void SoundManager::releaseInstance() {
    if (!s_instance) return;
    SoundManager* doomed = s_instance;
    // Cleared before the release, so peekInstance already gives null while the destructor runs.
    s_instance = nullptr;
    doomed->release();
}

SoundManager* SoundManager::peekInstance() { return s_instance; }

bool SoundManager::init() {
    // The runtime has to be up before getConf, which sets category volumes on it.
    adx2_initialize();
    getConf();
    engine::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
    return true;
}

SoundManager::~SoundManager() {
    // Updates stop first, so that executeMain is not called on a runtime that has been shut down.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(this);
    setConf();
    adx2_finalize();
}

void SoundManager::update(float) { audio::executeMain(); }

std::string SoundManager::adx2_get_resource_path(const std::string& name) {
    return engine::FileUtils::getInstance()->fullPathForFilename(name);
}

void SoundManager::adx2_initialize() {
    // The error callback and the allocator are set before initialize, so they already apply while
    // it runs.
    audio::setErrorCallback(onAudioError, nullptr);
    audio::setUserAllocator(allocateWork, releaseWork);
    audio::initialize(initConfig());
    s_audio.dbas = audio::createDbas();

    audio::VoicePoolConfig pool{{0, 8, 2, 44100, 0}};
    audio::calculateVoicePoolWorkSize(pool);
    s_audio.pool = audio::allocateVoicePool(pool);

    // A file that cannot be read is not registered: the runtime gets no empty image.
    s_audio.configurationImage = readImage(adx2_get_resource_path(kConfigurationFile));
    s_audio.bgmImage = readImage(adx2_get_resource_path(kBgmSheetFile));
    s_audio.seImage = readImage(adx2_get_resource_path(kSeSheetFile));
    if (!s_audio.configurationImage.empty()) {
        s_audio.configurationRegistered = audio::registerConfiguration(
            kConfigurationFile, s_audio.configurationImage.data(), s_audio.configurationImage.size());
    }
    if (!s_audio.bgmImage.empty())
        s_audio.bgmSheet =
            audio::loadCueSheet(kBgmSheetFile, s_audio.bgmImage.data(), s_audio.bgmImage.size());
    if (!s_audio.seImage.empty())
        s_audio.seSheet =
            audio::loadCueSheet(kSeSheetFile, s_audio.seImage.data(), s_audio.seImage.size());

    audio::PlayerConfig player{{0, 1, 256, 1}};
    s_audio.bgmPlayer = audio::createPlayer(player);
    s_audio.sePlayer = audio::createPlayer(player);

    // Only music gets a fader; effects start and stop without one. playBgm, stopBgm, pauseBgm and
    // resumeBgm change its times for one call and then put them back.
    if (s_audio.bgmPlayer) {
        s_audio.bgmPlayer->attachFader();
        s_audio.bgmPlayer->setFadeInTime(kDefaultFadeMs);
        s_audio.bgmPlayer->setFadeOutTime(kDefaultFadeMs);
    }
    s_audio.haveLastSe = false;
}

// Takes things down roughly in reverse: players are stopped before their voices and sheets go, and
// the runtime itself is finalized last. Each handle is tested because a file or a player may have
// failed to load.
void SoundManager::adx2_finalize() {
    if (s_audio.bgmPlayer) {
        s_audio.bgmPlayer->detachFader();
        s_audio.bgmPlayer->stop();
    }
    if (s_audio.sePlayer) s_audio.sePlayer->stop();
    if (s_audio.pool) audio::freeVoicePool(s_audio.pool);
    if (s_audio.seSheet) audio::releaseCueSheet(s_audio.seSheet);
    if (s_audio.bgmSheet) audio::releaseCueSheet(s_audio.bgmSheet);
    if (s_audio.configurationRegistered) audio::unregisterConfiguration();
    if (s_audio.dbas) audio::destroyDbas(s_audio.dbas);
    audio::finalize();
    // Clears the handles and frees the file images, so a later adx2_initialize starts from a blank
    // state.
    s_audio = AudioState();
}

void SoundManager::setBgmVolume(float v) {
    if (!clampVolume(v)) return;
    // The category gets a quarter of the setting: 0.8 becomes 0.2. m_bgmVolume keeps the unscaled
    // 0.8, which is what setConf stores, so the scale is not applied again at the next start.
    audio::setCategoryVolume("BGM", v * 0.25f);
    m_bgmVolume = v;
}

void SoundManager::setSeVolume(float v) {
    if (!clampVolume(v)) return;
    // Effects, jingles and SB are scaled by 0.5 and CV by 0.4: a setting of 1 gives 0.5 and 0.4.
    // The unscaled setting is kept.
    audio::setCategoryVolume("SE", v * 0.5f);
    audio::setCategoryVolume("JINGLE", v * 0.5f);
    audio::setCategoryVolume("SB", v * 0.5f);
    audio::setCategoryVolume("CV", v * 0.4f);
    m_seVolume = v;
}

void SoundManager::getConf() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A missing key counts as full volume, and stored values pass through the same clamping as new
    // ones.
    setBgmVolume(store->getFloatForKey(kBgmVolumeKey, 1.0f));
    setSeVolume(store->getFloatForKey(kSeVolumeKey, 1.0f));
}

void SoundManager::setConf() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey(kBgmVolumeKey, m_bgmVolume);
    store->setFloatForKey(kSeVolumeKey, m_seVolume);
    store->flush();
}

// One player carries both the old and the new track, so a given fade sets the fade-out of the
// first and the fade-in of the second. Zero or less keeps the current times.
void SoundManager::playBgm(int number, float fade, bool resume) {
    audio::Player* player = s_audio.bgmPlayer;
    if (!player) return;
    const int fadeIn = player->getFadeInTime();
    const int fadeOut = player->getFadeOutTime();
    if (fade > 0) {
        player->setFadeInTime(fadeMs(fade));
        player->setFadeOutTime(fadeMs(fade));
    }
    _changeBgm(number, resume);
    player->setFadeInTime(fadeIn);
    player->setFadeOutTime(fadeOut);
}

void SoundManager::_changeBgm(int number, bool resume) {
    // Asking for the current track does not start it over while it plays; resumeBgm lifts a pause
    // or starts it again if it has ended.
    if (number == m_currentBgmNumber) {
        resumeBgm(0);
        return;
    }
    // Taken before _savePlayingBgmStat overwrites them. With track 5 playing and track 3 saved at
    // 42000 ms, resuming 3 starts it at 42000 and saves 5 with its own position.
    const int takenNumber = resume ? m_savedBgmNumber : 0;
    const int takenPosition = resume ? m_savedBgmPosition : 0;
    _savePlayingBgmStat();
    audio::Player* player = s_audio.bgmPlayer;
    player->setCueId(s_audio.bgmSheet, number);
    // The saved position counts only if it belongs to the requested track; otherwise the track
    // starts at 0.
    player->setStartTime(takenNumber != 0 && takenNumber == number && takenPosition != 0 ? takenPosition
                                                                                         : 0);
    player->start();
    m_currentBgmNumber = number;
}

void SoundManager::_savePlayingBgmStat() {
    if (playingBgmId() != 0) {
        m_savedBgmNumber = m_currentBgmNumber;
        const int64_t t = s_audio.bgmPlayer->getTime();
        // A position that is not positive or does not fit an int is saved as 0, which means from
        // the beginning.
        m_savedBgmPosition = t > 0 && t < INT_MAX ? static_cast<int>(t) : 0;
    } else {
        m_savedBgmNumber = 0;
        m_savedBgmPosition = 0;
    }
}

// 0 when nothing is heard, which includes a paused track even though m_currentBgmNumber still
// names it.
int SoundManager::playingBgmId() const {
    audio::Player* player = s_audio.bgmPlayer;
    if (!player) return 0;
    if (player->getStatus() == audio::Player::kPlaying && !player->isPaused()) return m_currentBgmNumber;
    return 0;
}

void SoundManager::stopBgm(float fade) {
    audio::Player* player = s_audio.bgmPlayer;
    if (player && player->getStatus() == audio::Player::kPlaying) {
        // Must come before stop and before the number is cleared, since it reads both the player's
        // state and m_currentBgmNumber.
        _savePlayingBgmStat();
        const int fadeOut = player->getFadeOutTime();
        if (fade > 0) player->setFadeOutTime(fadeMs(fade));
        player->stop();
        player->setFadeOutTime(fadeOut);
    }
    m_currentBgmNumber = 0;
}

void SoundManager::pauseBgm(float fade) {
    audio::Player* player = s_audio.bgmPlayer;
    if (!player || player->isPaused()) return;
    const int fadeOut = player->getFadeOutTime();
    if (fade > 0) player->setFadeOutTime(fadeMs(fade));
    player->pause(true);
    player->setFadeOutTime(fadeOut);
    // Tells resumeBgm that this track is only paused and can go on from where it was.
    m_pausedBgmNumber = m_currentBgmNumber;
}

void SoundManager::resumeBgm(float fade) {
    audio::Player* player = s_audio.bgmPlayer;
    // Nothing to do without a current track or while it is already playing.
    if (!player || m_currentBgmNumber == 0 || playingBgmId() != 0) return;
    const int fadeIn = player->getFadeInTime();
    if (fade != 0) player->setFadeInTime(fadeMs(fade));
    // The current track was not the one paused, so there is no place to continue from and it
    // starts at 0.
    if (m_pausedBgmNumber != m_currentBgmNumber) {
        player->setCueId(s_audio.bgmSheet, m_currentBgmNumber);
        player->setStartTime(0);
        player->start();
    }
    if (player->isPaused()) player->pause(false);
    player->setFadeInTime(fadeIn);
    m_pausedBgmNumber = 0;
}

void SoundManager::playSe(int n) {
    if (getSeVolume() == 0 || n < 1) return;
    // Effects sit at 1000 plus their number and voices at 2000 plus theirs: effect 7 is cue 1007,
    // voice 7 is cue 2007. Numbers below 1 are ignored.
    _play_cue_se(n + 1000);
}

void SoundManager::playCv(int n) {
    if (getCvVolume() == 0 || n < 1) return;
    _play_cue_se(n + 2000);
}

// Takes the cue number as it is, without the volume and range tests of playSe and playCv.
void SoundManager::playCueSe(int cue) { _play_cue_se(cue); }

void SoundManager::_play_cue_se(int cue) {
    audio::Player* player = s_audio.sePlayer;
    if (!player) return;
    const int64_t now = engine::Clock::millis();
    // A clock set back is no repeat: only a gap of 0 to 49 ms suppresses.
    const int64_t gap = now - s_audio.lastSeMs;
    // The same cue played at 1000 ms is dropped at 1030 and plays again at 1050. A dropped call
    // does not move lastSeMs, so steady repeats still sound. Effects and voices share this one
    // memory, so a different cue in between lifts the guard.
    if (s_audio.haveLastSe && cue == s_audio.lastSeCue && gap >= 0 && gap < kRepeatGuardMs) return;
    player->setCueId(s_audio.seSheet, cue);
    player->start();
    s_audio.haveLastSe = true;
    s_audio.lastSeCue = cue;
    s_audio.lastSeMs = now;
}

void SoundManager::stopAllSe() {
    if (s_audio.sePlayer) s_audio.sePlayer->stop();
}

// Looks the mood up in the list file, which is read anew on each call. A missing file, an unknown
// mood or an entry that is not a String gives 0, the number that stands for no track.
int SoundManager::getBgmByMood(const std::string& mood) const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::Dictionary* list =
        files->createDictionaryWithContentsOfFile(files->fullPathForFilename(kMoodListFile));
    if (!list) return 0;
    auto* number = dynamic_cast<engine::String*>(list->objectForKey(mood));
    return number ? number->intValue() : 0;
}
