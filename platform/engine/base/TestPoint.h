#pragma once
// Named points of the code where a test program may act at that exact moment (a crash test
// kills itself there): "request handed over" (a transfer given to libcurl, detail: the
// request's tag), "answer arrived" (a whole answer read, not yet handed to the main thread,
// detail: the tag), "file renamed" (a file write in place, detail: its path). Off unless a
// program sets a handler; called on the thread that reaches the point.
namespace engine {

class TestPoint {
public:
    typedef void (*Handler)(const char* point, const char* detail);
    // Set before any thread may reach a point; null for none.
    static void setHandler(Handler handler);
    static void reach(const char* point, const char* detail);
};

}  // namespace engine
