#pragma once
// What a frame's drawing would have set on GL, kept as state because nothing is drawn: the draw
// counter (one per draw call a node would make: an unbatched sprite, a sprite batch with quads,
// a colour layer, a nine-slice, a bitmap label, a particle system, a draw node, a progress timer,
// and whatever a custom draw adds) and the scissor test with its rectangle in points. The director
// starts each frame's count. Main thread only.
#include "engine/base/Geometry.h"

namespace engine {

class RenderState {
public:
    static RenderState* getInstance();

    // Counts and scissor back to the start (the director's reset).
    void reset();
    // Starts a frame's count; the previous frame's stays readable.
    void beginFrame();

    void addDraws(unsigned int n = 1);
    unsigned int getDrawsThisFrame() const { return m_frameDraws; }
    unsigned int getDrawsLastFrame() const { return m_lastFrameDraws; }
    unsigned long getTotalDraws() const { return m_totalDraws; }
    // The draws of this frame made while the scissor test was on.
    unsigned int getScissoredDrawsThisFrame() const { return m_frameScissoredDraws; }

    // The scissor test on, clipping to a rectangle in points (window space).
    void enableScissor(const Rect& rectInPoints);
    void disableScissor() { m_scissorEnabled = false; }
    bool isScissorEnabled() const { return m_scissorEnabled; }
    // The last rectangle set; it stays after the test is switched off, as GL keeps it.
    const Rect& getScissorRect() const { return m_scissorRect; }

private:
    RenderState() = default;

    unsigned int m_frameDraws = 0;
    unsigned int m_lastFrameDraws = 0;
    unsigned int m_frameScissoredDraws = 0;
    unsigned long m_totalDraws = 0;
    bool m_scissorEnabled = false;
    Rect m_scissorRect;
};

}  // namespace engine
