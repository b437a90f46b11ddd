// A request a touch sends between two frames is answered before the frame the touch steps, however
// late the server's answer comes: each frame of the host waits for the answers under way, so that a
// road plays and draws alike at any pace of the machine. The answers are made as late as can be:
// each waits at the client until the host waits for answers or steps a frame after it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "StartupRun.h"
#include "UI/SoundManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/TestPoint.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"

namespace {

struct LateAnswers {
    std::mutex mutex;
    std::condition_variable changed;
    // Frames stepped, and whether the host waits for answers since the last one.
    unsigned long frames = 0;
    bool hostWaits = false;
    // The frame count when each request was handed over, by tag.
    std::map<std::string, unsigned long> handedOverAt;
    // Frames stepped with an answer still on its way, and the first of them.
    int framesAhead = 0;
    std::string firstAhead;
};

LateAnswers* s_late = nullptr;

void atPoint(const char* point, const char* detail) {
    LateAnswers& late = *s_late;
    if (!std::strcmp(point, "request handed over")) {
        std::lock_guard<std::mutex> lock(late.mutex);
        late.handedOverAt[detail] = late.frames;
    } else if (!std::strcmp(point, "answer arrived")) {
        // Held until the host waits for it or a frame has stepped since it was sent.
        std::unique_lock<std::mutex> lock(late.mutex);
        const unsigned long sent = late.handedOverAt[detail];
        late.changed.wait(lock, [&] { return late.hostWaits || late.frames > sent; });
    } else if (!std::strcmp(point, "host awaits answers")) {
        {
            std::lock_guard<std::mutex> lock(late.mutex);
            late.hostWaits = true;
        }
        late.changed.notify_all();
    } else if (!std::strcmp(point, "frame steps")) {
        engine::HttpClient* http = engine::HttpClient::getInstance();
        {
            std::lock_guard<std::mutex> lock(late.mutex);
            if (http->arrivedResponseCount() < http->pendingRequestCount() && late.framesAhead++ == 0)
                late.firstAhead = "frame " + std::to_string(late.frames);
            late.hostWaits = false;
            ++late.frames;
        }
        late.changed.notify_all();
    }
}

}  // namespace

TEST(HostRoads, ARequestATouchSendsIsAnsweredBeforeTheFrameTheTouchSteps) {
    // The quest road's taps send requests (the stage's and the departure's) between frames.
    LateAnswers late;
    s_late = &late;
    engine::TestPoint::setHandler(atPoint);
    StartupRun::Options options;
    options.quest = true;
    options.program = "touch_answer_test";
    const int status = StartupRun().run(options);
    engine::TestPoint::setHandler(nullptr);
    s_late = nullptr;
    // What the ended app leaves registered goes with its stage.
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current()->drain();
    SoundManager::releaseInstance();
    EXPECT_EQ(0, status);
    EXPECT_EQ(0, late.framesAhead) << "frames stepped before an answer under way came in, the first at "
                                   << late.firstAhead;
    EXPECT_GT(late.frames, 0u);
}
