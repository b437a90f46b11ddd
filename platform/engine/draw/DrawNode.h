#pragma once
// A node that draws dots, segments and polygons (stencils among them). Headless it records them.
#include <vector>

#include "engine/scene/Node.h"
#include "engine/draw/VertexTypes.h"

namespace engine {

class DrawNode : public Node {
public:
    enum Kind { kDot, kSegment, kPolygon };
    struct Primitive {
        Kind kind;
        std::vector<Point> points;
        float radius = 0;
        Color4F fill;
        float borderWidth = 0;
        Color4F border;
    };

    static DrawNode* create();
    void drawDot(const Point& position, float radius, const Color4F& color);
    void drawSegment(const Point& from, const Point& to, float radius, const Color4F& color);
    // Fewer than three points are refused.
    void drawPolygon(const Point* vertices, unsigned int count, const Color4F& fill, float borderWidth, const Color4F& border);
    void clear() { m_primitives.clear(); }
    const std::vector<Primitive>& primitives() const { return m_primitives; }
    // The box of everything drawn, in the node's space (zero when nothing is).
    Rect drawnBounds() const;
    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // One draw for everything recorded (none when empty).
    void draw() override;

private:
    std::vector<Primitive> m_primitives;
    BlendFunc m_blendFunc;
};

}  // namespace engine
