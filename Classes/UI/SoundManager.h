#pragma once
// The one audio service: music with fades and resumption, effects and voices by number, the two
// player volume settings on the sound categories, and the audio runtime's once-a-frame step.
//
// Cue numbers: music n is cue n of "vosk_bgm.acb"; effect n (n >= 1) is cue n + 1000 and voice n
// (n >= 1) cue n + 2000 of "vosk_se.acb"; playCueSe(c) plays cue c of "vosk_se.acb" unchecked.
// Categories: "BGM" = music volume x 0.25; "SE", "JINGLE", "SB" = effect volume x 0.5;
// "CV" = effect volume x 0.4. Volumes are stored as floats under "Setting_AudioVolume_BGM" and
// "Setting_AudioVolume_SE" (1.0 when never stored) and kept within 0..1.
// Effects, voices and raw cues share one repeat guard: the same cue again within 50 ms of the
// engine clock's milliseconds is dropped.
//
// Life cycle: the application creates the instance with getInstance() at launch and destroys it
// with releaseInstance() at teardown; destruction stores the volumes and shuts the audio runtime
// down. Going to the background and back is the application's (audio::stopSoundOutput and
// audio::startSoundOutput); the manager takes no part in it. Main thread only.
#include <string>

#include "engine/base/Object.h"

class SoundManager : public engine::Object {
public:
    // Creates the instance on first use (runtime set up, stored volumes applied, per-frame step
    // scheduled at priority 0).
    static SoundManager* getInstance();
    // Destroys the instance and clears the pointer; the next getInstance() makes a new one.
    static void releaseInstance();
    // The live instance or null (callers that must not create one).
    static SoundManager* peekInstance();

    // The per-frame step: runs the audio runtime's main step.
    void update(float dt) override;

    virtual float getBgmVolume() const { return m_bgmVolume; }
    virtual float getSeVolume() const { return m_seVolume; }
    // There is no separate voice setting.
    float getCvVolume() const { return getSeVolume(); }
    // Values outside 0..1 are clamped; NaN is ignored.
    void setBgmVolume(float v);
    void setSeVolume(float v);
    // Applies the stored volumes.
    void getConf();
    // Stores both volumes and flushes the settings store.
    void setConf();

    // Music `number`; fade > 0 replaces both fade times (seconds) for this change; resume returns
    // to the position where the tune was last interrupted when it is the one asked for.
    void playBgm(int number, float fade, bool resume);
    void stopBgm(float fade);
    void pauseBgm(float fade);
    void resumeBgm(float fade);
    // The current music number while it audibly plays, else 0.
    int playingBgmId() const;

    // Nothing at effect volume 0 or for n < 1.
    void playSe(int n);
    void playCv(int n);
    void playCueSe(int cue);
    void stopAllSe();

    // Whether another app's music is playing: never, here.
    bool isMusicPlaying() const { return m_yield; }
    // The music number of `mood` in "mood_bgm_list.plist" (read on every call); 0 when the file,
    // the dictionary or the key is missing.
    int getBgmByMood(const std::string& mood) const;

    // The fade time both music fades return to after a change.
    static const int kDefaultFadeMs = 350;
    // The repeat guard's window.
    static const int kRepeatGuardMs = 50;

private:
    SoundManager() = default;
    ~SoundManager() override;
    bool init();

    void _changeBgm(int number, bool resume);
    void _savePlayingBgmStat();
    void _play_cue_se(int cue);

    static void adx2_initialize();
    static void adx2_finalize();
    // The full path of a packaged file through the engine's search paths.
    static std::string adx2_get_resource_path(const std::string& name);

    int m_savedBgmPosition = 0;
    int m_savedBgmNumber = 0;
    int m_currentBgmNumber = 0;
    bool m_yield = false;
    int m_pausedBgmNumber = 0;
    float m_bgmVolume = 1.0f;
    float m_seVolume = 1.0f;
};
