/*
 * Stands in for the recording SDK with one process-wide state that Recorder, RecordingCore and
 * RecordingLog share; no video or sound is captured. Calls that mimic the SDK append a line to the
 * log, while the scripting setters, read-backs and resets leave none. Each class has its own
 * reset, which spares the other's settings, but the log goes with Recorder's.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "recording/Recorder.h"
#include "recording/RecordingCore.h"
#include "recording/RecordingLog.h"

namespace recording {

namespace {

struct State {
    bool supported = false;
    bool mic = false;
    int capturePerFrame = 1;
    double micVolume = 1.0;
    double gameVolume = 1.0;
    bool sticky = false;
    bool capturing = false;
    bool paused = false;
    int uploadQueue = 0;
    int openSLRate = 0;
    bool signedIn = false;
    bool strictExid = false;
    std::vector<std::string> log;
};

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed state.
State& state() {
    static State s_state;
    return s_state;
}

// Building a std::string from a null pointer is undefined, so null gets its own text; an empty
// string stays empty and the two remain distinct in the log.
std::string text(const char* s) { return s ? s : "(null)"; }

// Fifteen significant digits expose a float widened to double: 1.4f is logged as 1.39999997615814,
// where std::to_string would give 1.400000. Whole values print bare, 1.0 as "1".
std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace

void RecordingLog::add(const std::string& line) { state().log.push_back(line); }
// This is the live log, not a snapshot: later calls grow it and a reset empties it, so copy it to
// compare before and after.
const std::vector<std::string>& RecordingLog::lines() { return state().log; }
void RecordingLog::clear() { state().log.clear(); }

bool Recorder::isSupported() {
    RecordingLog::add("isSupported");
    return state().supported;
}

void Recorder::setMicEnable(bool on) {
    state().mic = on;
    RecordingLog::add(std::string("setMicEnable ") + (on ? "1" : "0"));
}

void Recorder::setCapturePerFrame(int frames) {
    state().capturePerFrame = frames;
    RecordingLog::add("setCapturePerFrame " + std::to_string(frames));
}

void Recorder::setMicVolume(double volume) {
    state().micVolume = volume;
    RecordingLog::add("setMicVolume " + number(volume));
}

void Recorder::setGameSoundVolume(double volume) {
    state().gameVolume = volume;
    RecordingLog::add("setGameSoundVolume " + number(volume));
}

void Recorder::setStickyRecording(bool on) {
    state().sticky = on;
    RecordingLog::add(std::string("setStickyRecording ") + (on ? "1" : "0"));
}

// The log line comes before the support check, so a refused start is still recorded. Starting
// again while paused also ends the pause.
void Recorder::startCapturing() {
    RecordingLog::add("startCapturing");
    if (!state().supported) return;
    state().capturing = true;
    state().paused = false;
}

void Recorder::stopCapturing() {
    RecordingLog::add("stopCapturing");
    state().capturing = false;
    state().paused = false;
}

// Ignored unless capturing, which keeps the rule that paused implies capturing; isCapturing stays
// true during a pause.
void Recorder::pauseCapturing() {
    RecordingLog::add("pauseCapturing");
    if (state().capturing) state().paused = true;
}

void Recorder::resumeCapturing() {
    RecordingLog::add("resumeCapturing");
    if (state().capturing) state().paused = false;
}

bool Recorder::isCapturing() { return state().capturing; }
bool Recorder::isPaused() { return state().paused; }

// Fields are joined with "|" unescaped. An empty category leaves a trailing bar, as in
// "title|description|0|", and a null one ends in "(null)".
void Recorder::presentVideoPost(const char* title, const char* description, long score, const char* category) {
    RecordingLog::add("presentVideoPost " + text(title) + "|" + text(description) + "|" + std::to_string(score) + "|" +
                      text(category));
}

void Recorder::presentVideoPlay() { RecordingLog::add("presentVideoPlay"); }

void Recorder::presentVideoPlay(const char* userExid, const char* category, bool showPostButton, const char* meta) {
    RecordingLog::add("presentVideoPlay " + text(userExid) + "|" + text(category) + "|" + (showPostButton ? "1" : "0") +
                      "|" + text(meta));
}

void Recorder::removeUnretainedVideo() { RecordingLog::add("removeUnretainedVideo"); }

int Recorder::uploadQueueCount() {
    RecordingLog::add("uploadQueueCount");
    return state().uploadQueue;
}

void Recorder::initOpenSLAudio(int sampleRate) {
    state().openSLRate = sampleRate;
    RecordingLog::add("initOpenSLAudio " + std::to_string(sampleRate));
}

void Recorder::setSupported(bool supported) { state().supported = supported; }
void Recorder::setUploadQueueCount(int count) { state().uploadQueue = count; }
bool Recorder::isMicEnabled() { return state().mic; }
int Recorder::getCapturePerFrame() { return state().capturePerFrame; }
double Recorder::getMicVolume() { return state().micVolume; }
double Recorder::getGameSoundVolume() { return state().gameVolume; }
bool Recorder::isStickyRecording() { return state().sticky; }
int Recorder::getOpenSLSampleRate() { return state().openSLRate; }

// Replacing the whole state also empties the log and drops support back to false. The account
// fields belong to RecordingCore, so they are carried across; a new account field in State must be
// saved here too.
void Recorder::reset() {
    const bool signedIn = state().signedIn, strict = state().strictExid;
    state() = State();
    state().signedIn = signedIn;
    state().strictExid = strict;
}

bool RecordingCore::isSignedIn() {
    RecordingLog::add("isSignedIn");
    return state().signedIn;
}

void RecordingCore::prepareExternalId(const char* exid, const char* token, const char* newName) {
    RecordingLog::add("prepareExternalId " + text(exid) + "|" + text(token) + "|" + text(newName));
}

void RecordingCore::enableStrictExid() {
    state().strictExid = true;
    RecordingLog::add("enableStrictExid");
}

void RecordingCore::setSignedIn(bool signedIn) { state().signedIn = signedIn; }
bool RecordingCore::isStrictExid() { return state().strictExid; }

// Touches neither the log nor the recorder's settings, so a full clean start needs Recorder::reset
// as well, in either order.
void RecordingCore::reset() {
    state().signedIn = false;
    state().strictExid = false;
}

}  // namespace recording
