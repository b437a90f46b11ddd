#pragma once
// The design resolution and content scale for the screen's frame, and the tall-screen flag the
// layouts consult.
namespace engine {
class Director;
class GLView;
}  // namespace engine

// A design size and its resource set's name (only the size is used).
struct tagResource {
    float width;
    float height;
    char directory[100];
};

class Resolution {
public:
    static const tagResource kNormal;  // 320 × 480, "iphone"
    static const tagResource kTall;    // 320 × 568, "iphone5"

    // Frames narrower than 0.66 (single precision) take the tall design 320 × 568 and set the
    // flag, others 320 × 480; shown whole. Content scale 2 when the frame is wider than 320
    // pixels, else 1. The directory is not used.
    static void setResolution(engine::Director* director, engine::GLView* view, const char* directory);
    static bool IsIPhone5Aspect() { return sIsIPhone5Aspect; }

    static bool sIsIPhone5Aspect;
};
