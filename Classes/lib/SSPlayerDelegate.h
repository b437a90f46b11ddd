#pragma once
// Receives the user data of the frames a player passes.
struct SSUserData;
class SSPlayer;

class SSPlayerDelegate {
public:
    virtual ~SSPlayerDelegate() = default;
    virtual void onUserData(SSPlayer* player, const SSUserData& data, int frameNo, const char* partName) {
        (void)player;
        (void)data;
        (void)frameNo;
        (void)partName;
    }
};
