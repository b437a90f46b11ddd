#pragma once
// The engine's WebSocket client: one connection to a ws:// or wss:// URL, text frames out, events
// (open, message, close, error) delivered to a delegate on the main thread through the
// scheduler's main-thread queue. The wire work runs on a service thread of its own.
// wss:// verifies the server's certificate against the system's trust store (or a CA file).
#include <memory>
#include <string>

namespace engine {
namespace network {

class WebSocket {
public:
    enum class State { kConnecting, kOpen, kClosing, kClosed };
    // A time-out and a failed connection are told apart from any other error.
    enum class ErrorCode { kTimeOut, kConnectionFailure, kUnknown };

    struct Data {
        std::string bytes;
        bool isBinary = false;
    };

    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onOpen(WebSocket* ws) = 0;
        virtual void onMessage(WebSocket* ws, const Data& data) = 0;
        virtual void onClose(WebSocket* ws) = 0;
        virtual void onError(WebSocket* ws, const ErrorCode& error) = 0;
    };

    WebSocket();
    // Ends the connection without delivering further events.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Starts a connection attempt (ending any earlier one silently). False for a URL that is not
    // ws:// or wss://, or when the attempt cannot start; no event follows a false.
    bool init(Delegate& delegate, const std::string& url, const std::string& caFile = "");
    // Queues one text frame; dropped unless the connection is open.
    void send(const std::string& text);
    // Closes an open connection; the close event follows.
    void close();
    State getReadyState() const { return m_state; }

    // Seconds a connection attempt may take (default 10).
    static void setConnectTimeout(int seconds);

    struct Core;

private:
    void stopWorker();
    void dispatchOpen();
    void dispatchMessage(const Data& data);
    void dispatchClose();
    void dispatchError(ErrorCode code);

    std::shared_ptr<Core> m_core;
    Delegate* m_delegate = nullptr;
    State m_state = State::kClosed;
};

}  // namespace network
}  // namespace engine
