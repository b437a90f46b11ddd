#pragma once
// The recording SDK's core: the player's account on the video service. Logged (RecordingLog).
namespace recording {

class RecordingCore {
public:
    static bool isSignedIn();
    static void prepareExternalId(const char* exid, const char* token, const char* newName);
    static void enableStrictExid();

    static void setSignedIn(bool signedIn);
    static bool isStrictExid();
    static void reset();
};

}  // namespace recording
