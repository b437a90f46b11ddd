/*
 * Hands calls straight on to the recording SDK's two static classes and keeps no state of its own.
 * Starting and stopping a recording do more: they also open and close the audio bridge that
 * carries the game's sound, so a start needs its matching stop.
 */
#include "app/LobiInterface.h"

#include "audio/Audio.h"
#include "recording/Recorder.h"
#include "recording/RecordingCore.h"

using recording::Recorder;
using recording::RecordingCore;

// On an unsupported device neither the bridge nor the recorder is touched. The bridge has its rate
// and is running before the capture begins, and startCapturing comes last so that the settings
// above it are in place.
void LobiInterface::recStart(bool, bool) {
    if (!Recorder::isSupported()) return;
    audio::setupRecorderBridge(kBridgeSampleRate);
    audio::startRecorderBridge();
    Recorder::setMicEnable(true);
    Recorder::setCapturePerFrame(kCapturePerFrame);
    // Widened from float, 1.4f arrives as about 1.39999998, not as the double 1.4.
    Recorder::setMicVolume(static_cast<double>(kMicVolume));
    Recorder::setGameSoundVolume(kGameSoundVolume);
    Recorder::setStickyRecording(true);
    Recorder::startCapturing();
}

// Reverses the order of the start: the bridge stays up until the capture has ended.
void LobiInterface::recStop() {
    Recorder::stopCapturing();
    audio::stopRecorderBridge();
}

void LobiInterface::recPause() { Recorder::pauseCapturing(); }
void LobiInterface::recResume() { Recorder::resumeCapturing(); }
bool LobiInterface::isRecording() { return Recorder::isCapturing(); }
bool LobiInterface::isSupported() { return Recorder::isSupported(); }

void LobiInterface::presentShare() { Recorder::presentVideoPost(kPostTitle, kPostDescription, 0, ""); }

void LobiInterface::presentLobiPlay() { Recorder::presentVideoPlay(); }

void LobiInterface::presentLobiPlay(const char* userExid, const char* category, bool showPostButton,
                                    const char* meta) {
    Recorder::presentVideoPlay(userExid, category, showPostButton, meta);
}

bool LobiInterface::isSignedIn() { return RecordingCore::isSignedIn(); }

void LobiInterface::prepareExternalId(char* exid, char* token, char* newName) {
    RecordingCore::prepareExternalId(exid, token, newName);
}

void LobiInterface::enableStrictExid() { RecordingCore::enableStrictExid(); }
void LobiInterface::initOpenSLAudio() { Recorder::initOpenSLAudio(kOpenSLSampleRate); }
void LobiInterface::removeUnretainedVideo() { Recorder::removeUnretainedVideo(); }
int LobiInterface::uploadQueueCount() { return Recorder::uploadQueueCount(); }
