#pragma once
// Particle systems ("CCParticleSystemQuad"). Our systems model counts, life, rate, duration,
// colours and texture; the motion properties of the editor are read and left alone.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutParticleSystemQuadLoader : public LayoutNodeLoader {
public:
    // Larger counts in a file are refused (the system keeps its count).
    static constexpr int kMaxParticles = 100000;

    static LayoutParticleSystemQuadLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Point& point, LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value, LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value, LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* name, int value, LayoutReader* reader) override;
    void onHandlePropTypeFloatVar(Node* node, Node* parent, const char* name, float value, float variance, LayoutReader* reader) override;
    void onHandlePropTypeColor4FVar(Node* node, Node* parent, const char* name, const Color4F& color, const Color4F& variance, LayoutReader* reader) override;
    void onHandlePropTypeTexture(Node* node, Node* parent, const char* name, Texture2D* texture, LayoutReader* reader) override;
};

}  // namespace engine
