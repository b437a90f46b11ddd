#pragma once
// Shows its children only where its stencil node draws (or, inverted, only where it does not).
// Headless it keeps the stencil, the alpha threshold and the inverted flag; the stencil enters
// and leaves the stage with the clipping node.
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    ~ClippingNode() override;
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    // 1 draws the stencil wherever it has any pixel.
    void setAlphaThreshold(float t) { m_alphaThreshold = t; }
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setInverted(bool on) { m_inverted = on; }
    bool isInverted() const { return m_inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit() override;

private:
    Node* m_stencil = nullptr;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

}  // namespace engine
