#pragma once
// The engine's immediate drawing of points and lines. Headless: nothing is drawn; its set-up
// (again after a context loss) is counted so that the path can be checked.
namespace engine {

class DrawPrimitives {
public:
    static void init() { ++counter(); }
    static unsigned int initCount() { return counter(); }
    static void resetCount() { counter() = 0; }

private:
    static unsigned int& counter() {
        static unsigned int n = 0;
        return n;
    }
};

}  // namespace engine
