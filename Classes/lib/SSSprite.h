#pragma once
// The sprite of one animation part. With the custom shader it colour-blends its vertex colours
// into the texture (mix, multiply, add, subtract) and applies its opacity as a uniform alpha.
#include "engine/draw/Sprite.h"

namespace engine {
class GLProgram;
}

class SSSprite : public engine::Sprite {
public:
    ~SSSprite() override;
    enum BlendType { kMix = 0, kMultiply = 1, kAdd = 2, kSubtract = 3 };

    static SSSprite* create();

    // Built once per process; after a failed build null, now and on every later call.
    static engine::GLProgram* getCustomShaderProgram();
    // Drops the program and a remembered failure (a lost GL context; tests).
    static void purgeCustomShaderProgram();
    static const char* fragmentShaderSource();

    // Enabling stays on the default program when there is no custom one.
    void changeShaderProgram(bool enable);
    bool isCustomShaderProgramEnabled() const { return m_customShaderEnabled; }
    void setColorBlendFunc(int type) { m_colorBlendFunc = type; }
    int getColorBlendFunc() const { return m_colorBlendFunc; }
    float getAlphaRatio() const { return m_alphaRatio; }
    // The vertex quad: corners top-left, bottom-left, top-right, bottom-right.
    engine::V3F_C4B_T2F_Quad& getAttributeRef() { return m_quad; }

    void setOpacity(unsigned char opacity) override;
    void draw() override;

protected:
    SSSprite() = default;
    bool init() override;

private:
    engine::GLProgram* m_defaultShader = nullptr;
    bool m_customShaderEnabled = false;
    float m_alphaRatio = 1.f;
    int m_colorBlendFunc = kMix;
};
