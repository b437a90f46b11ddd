#pragma once
// The stand-in raid room server: a WebSocket endpoint on 127.0.0.1 that records every text frame
// it receives and answers each with {"type": the command, "data": {"room_id", "result": "OK"}}
// ("create" opens room 7, "join" enters the room of its "room_key", the others answer for the
// room the frame names). Tests can also push frames, drop the connections, or refuse handshakes.
#include <memory>
#include <string>
#include <vector>

namespace standin {

class RaidRoom {
public:
    RaidRoom();
    ~RaidRoom();
    RaidRoom(const RaidRoom&) = delete;
    RaidRoom& operator=(const RaidRoom&) = delete;

    // Listens on a free port of 127.0.0.1 and serves on its own thread.
    bool start();
    // The same over TLS (wss://) with the given PEM certificate and key.
    bool startSecure(const std::string& certFile, const std::string& keyFile);
    void stop();
    int port() const;
    // "ws://127.0.0.1:<port>/raid" ("wss://" when secure)
    std::string url() const;

    std::vector<std::string> frames() const;
    size_t frameCount() const;
    // Open connections, and handshakes seen (refused ones included).
    int connections() const;
    int handshakes() const;

    // Sends a text frame to every open connection.
    void push(const std::string& text);
    // Closes every open connection from the server's side.
    void dropAll();
    // While set, every handshake is refused.
    void setRefusing(bool refusing);
    // While cleared, received frames are recorded but not answered.
    void setAnswering(bool answering);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace standin
