#pragma once
// The game's facade over the video recording SDK: how a recording is set up (the game sound
// through the audio runtime's recorder bridge, the microphone, the capture rate, the volumes)
// and the texts of a video post. All static, main thread only.
class LobiInterface {
public:
    // Sets up and starts a recording on a supported device; elsewhere nothing. The two flags
    // are accepted and change nothing.
    static void recStart(bool recordEnabled, bool liveEnabled);
    static void recStop();
    static void recPause();
    static void recResume();
    static bool isRecording();
    static bool isSupported();

    static void presentShare();
    static void presentLobiPlay();
    static void presentLobiPlay(const char* userExid, const char* category, bool showPostButton, const char* meta);

    static bool isSignedIn();
    static void prepareExternalId(char* exid, char* token, char* newName);
    static void enableStrictExid();
    static void initOpenSLAudio();
    static void removeUnretainedVideo();
    static int uploadQueueCount();

    // The SDK's other screens are not offered in this game.
    static void presentProfile() {}
    static void presentChat() {}
    static void presentRanking() {}
    static void sendRanking() {}
    static void wipePostion(float, float) {}

    static constexpr int kBridgeSampleRate = 44100;
    static constexpr int kOpenSLSampleRate = 22050;
    static constexpr int kCapturePerFrame = 3;
    // The microphone volume is a single-precision constant handed on widened.
    static constexpr float kMicVolume = 1.4f;
    static constexpr double kGameSoundVolume = 0.5;
    static constexpr const char* kPostTitle = "ゼルモの動画を投稿します！";
    static constexpr const char* kPostDescription = "ステージ攻略しましたー";
};
