#pragma once
// The stage the session-level fixtures share: a fresh writable directory with settings and
// cached answers forgotten, the stand-in server on demand, and frame stepping in real time.
// Every wait for another thread is bounded by WaitLimit alone, the transfers' timeouts too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "server/StandinServer.h"
#include "support/TestSupport.h"

namespace testsupport {

class ServerTest : public ::testing::Test {
protected:
    // Points the file layer at m_dir and forgets stored settings and cached answers.
    void resetStage();
    // Drains what the test left, stops the server and forgets the settings again.
    void clearStage();
    // Starts the stand-in server, leaves its key file in m_dir and points the session at it.
    void startServer();

    // Steps frames in real time until cond holds, each once the answers on the wire are in;
    // false only when the wait limit passed.
    bool pumpUntil(const std::function<bool()>& cond);
    // Without a frame, until every request on the wire has its answer on the device, the one
    // the stand-in holds aside excepted: game time then moves only between answers, however slow
    // the machine. False (and a failure of the test) when the wait limit passed.
    bool answersIn();
    // Steps until nothing is on the wire, then a few frames more.
    void settle();

    // Keeps obj alive until releaseKept (requesters are autoreleased).
    template <typename T>
    T* keep(T* obj) {
        obj->retain();
        m_kept.push_back(obj);
        return obj;
    }
    void releaseKept();

    TempDir m_dir;
    std::vector<engine::Object*> m_kept;
    std::unique_ptr<standin::StandinServer> m_server;
};

}  // namespace testsupport
