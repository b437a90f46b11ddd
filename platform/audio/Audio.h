#pragma once
// The headless stand-in for the audio middleware: a runtime that is set up once, one configuration
// image, cue sheets loaded from memory, players that play cues by number, category volumes by name
// and a main step the game runs once per frame. Nothing is heard: every call is recorded (see
// AudioLog) and playback times advance with the engine's clock (engine::Clock), so tests drive them
// with a manual clock or the host loop. Main thread only.
//
// Errors never throw and never crash: a bad call (null handle, missing image, call before
// initialize) reaches the error callback with an id, is recorded, and answers false, null or 0.
//
// Life cycle as the application drives it: initialize ... finalize; on going to the background
// stopSoundOutput() halts the output (playback times stand still), on return startSoundOutput()
// restarts it.
#include <cstddef>
#include <string>

#include "audio/AudioErrors.h"
#include "audio/AudioRecords.h"

namespace audio {

class CueSheet;
class Player;
class Dbas;
class VoicePool;

using ErrorCallback = void (*)(int errorId, void* userData);
using AllocFunction = void* (*)(size_t size);
using FreeFunction = void (*)(void* memory);

// Null removes the callback.
void setErrorCallback(ErrorCallback callback, void* userData);
// Work memory of voice pools comes from these once set (both or neither).
void setUserAllocator(AllocFunction allocate, FreeFunction release);

// False (kErrorAlreadyInitialized) when already running.
bool initialize(const InitConfig& config);
// Releases whatever is still loaded or created and clears the category volumes.
void finalize();
bool isInitialized();

// The streaming server. At most one; null when not initialised or one exists.
Dbas* createDbas();
void destroyDbas(Dbas* dbas);

int calculateVoicePoolWorkSize(const VoicePoolConfig& config);
VoicePool* allocateVoicePool(const VoicePoolConfig& config);
void freeVoicePool(VoicePool* pool);

// The configuration image (category names live in it). An empty image is refused and recorded
// under its name; the previous registration, if any, is replaced.
bool registerConfiguration(const std::string& name, const void* image, size_t size);
void unregisterConfiguration();

// A cue sheet from an image in memory, which must stay alive until the sheet is released. An empty
// image gives null and is recorded under its name.
CueSheet* loadCueSheet(const std::string& name, const void* image, size_t size);
void releaseCueSheet(CueSheet* sheet);

Player* createPlayer(const PlayerConfig& config);
void destroyPlayer(Player* player);

// Any name is taken (the opaque configuration is not read); volumes are kept as given, 1 unless set.
void setCategoryVolume(const std::string& name, float volume);
float getCategoryVolume(const std::string& name);

// The once-a-frame step: ends cues whose scripted length has run out.
void executeMain();

// Background and foreground of the application.
void stopSoundOutput();
void startSoundOutput();
bool isSoundOutputRunning();

// The bridge that hands the game's sound to a video recorder.
void setupRecorderBridge(int sampleRate);
void startRecorderBridge();
void stopRecorderBridge();

}  // namespace audio
