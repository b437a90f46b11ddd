#pragma once
// The recording SDK's recorder (headless). Set-up values are kept; capturing is a small state
// machine: stopped -> capturing <-> paused -> stopped. On a device that is not supported (the
// default here) starting does nothing. Every call is logged (RecordingLog).
#include <string>

namespace recording {

class Recorder {
public:
    static bool isSupported();
    static void setMicEnable(bool on);
    static void setCapturePerFrame(int frames);
    static void setMicVolume(double volume);
    static void setGameSoundVolume(double volume);
    static void setStickyRecording(bool on);
    static void startCapturing();
    static void stopCapturing();
    static void pauseCapturing();
    static void resumeCapturing();
    static bool isCapturing();
    static bool isPaused();
    static void presentVideoPost(const char* title, const char* description, long score, const char* category);
    static void presentVideoPlay();
    static void presentVideoPlay(const char* userExid, const char* category, bool showPostButton, const char* meta);
    static void removeUnretainedVideo();
    static int uploadQueueCount();
    static void initOpenSLAudio(int sampleRate);

    // Read-back and scripting (tests, host).
    static void setSupported(bool supported);
    static void setUploadQueueCount(int count);
    static bool isMicEnabled();
    static int getCapturePerFrame();
    static double getMicVolume();
    static double getGameSoundVolume();
    static bool isStickyRecording();
    static int getOpenSLSampleRate();
    // Everything back to the start state, the log emptied.
    static void reset();
};

}  // namespace recording
