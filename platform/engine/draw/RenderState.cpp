/*
 * Counts draws per frame and in total through one shared instance.
 */
#include "engine/draw/RenderState.h"

namespace engine {

RenderState* RenderState::getInstance() {
    static RenderState instance;
    return &instance;
}

// Assigns a fresh state over the same instance, so pointers from getInstance() stay valid.
void RenderState::reset() { *this = RenderState(); }

void RenderState::beginFrame() {
    m_lastFrameDraws = m_frameDraws;
    m_frameDraws = 0;
    m_frameScissoredDraws = 0;
}

void RenderState::addDraws(unsigned int n) {
    m_frameDraws += n;
    m_totalDraws += n;
    if (m_scissorEnabled) m_frameScissoredDraws += n;
}

void RenderState::enableScissor(const Rect& rectInPoints) {
    m_scissorEnabled = true;
    m_scissorRect = rectInPoints;
}

}  // namespace engine
