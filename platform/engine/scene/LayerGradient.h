/*
 * Adds an end colour, an opacity for each end and a direction to LayerColor, whose own colour
 * doubles as the start colour, so recolouring the layer also changes the first colour of the
 * gradient.
 */
#pragma once
// A layer with a two-colour gradient along a direction.
#include "engine/scene/LayerColor.h"

namespace engine {

class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Point& vector);
    using LayerColor::initWithColor;
    // Declaring this overload would hide the inherited ones, which the using line keeps callable.
    virtual bool initWithColor(const Color4B& start, const Color4B& end, const Point& vector);
    // Both ends start as opaque black, whereas LayerColor's default is fully transparent.
    bool init() override { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255), Point(0, -1)); }

    void setStartColor(const Color3B& c) { setColor(c); }
    const Color3B& getStartColor() const { return getColor(); }
    void setEndColor(const Color3B& c) { m_endColor = c; }
    const Color3B& getEndColor() const { return m_endColor; }
    // Kept apart from the layer's own opacity, which initWithColor sets to 255.
    void setStartOpacity(unsigned char o) { m_startOpacity = o; }
    unsigned char getStartOpacity() const { return m_startOpacity; }
    void setEndOpacity(unsigned char o) { m_endOpacity = o; }
    unsigned char getEndOpacity() const { return m_endOpacity; }
    void setVector(const Point& v) { m_vector = v; }
    const Point& getVector() const { return m_vector; }
    void setCompressedInterpolation(bool on) { m_compressed = on; }
    bool isCompressedInterpolation() const { return m_compressed; }

private:
    Color3B m_endColor;
    unsigned char m_startOpacity = 255, m_endOpacity = 255;
    Point m_vector = Point(0, -1);
    bool m_compressed = true;
};

}  // namespace engine
