/*
 * Builds the colour layers, the gradient and the scene; each create makes an object and hands it,
 * with its init result, to autoreleaseIfInit. The colour variants funnel into the
 * LayerColor::initWithColor that takes a size, which sets colour, opacity and extent in one place.
 * Where no size is given, the director's window size is read at initialisation.
 */
#include "engine/scene/Director.h"
#include "engine/draw/RenderState.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/LayerRGBA.h"
#include "engine/scene/Scene.h"

namespace engine {

LayerRGBA* LayerRGBA::create() {
    LayerRGBA* l = new LayerRGBA();
    return autoreleaseIfInit(l, l->init());
}

void LayerColor::draw() { RenderState::getInstance()->addDraws(1); }

LayerColor* LayerColor::create() {
    LayerColor* l = new LayerColor();
    return autoreleaseIfInit(l, l->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* l = new LayerColor();
    return autoreleaseIfInit(l, l->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* l = new LayerColor();
    return autoreleaseIfInit(l, l->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a virtual init() would lead back into initWithColor without end.
    Layer::init();
    m_rgba.realColor = m_rgba.displayedColor = Color3B(color.r, color.g, color.b);
    m_rgba.realOpacity = m_rgba.displayedOpacity = color.a;
    // Replaces the window size set by Layer::init; a width of -5 becomes 0.
    setContentSize(Size(width > 0 ? width : 0, height > 0 ? height : 0));
    return true;
}

LayerGradient* LayerGradient::create() {
    LayerGradient* l = new LayerGradient();
    return autoreleaseIfInit(l, l->init());
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Point(0, -1));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Point& vector) {
    LayerGradient* l = new LayerGradient();
    return autoreleaseIfInit(l, l->initWithColor(start, end, vector));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Point& vector) {
    m_endColor = Color3B(end.r, end.g, end.b);
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_vector = vector;
    // Both alphas live in the gradient's own fields, so the layer itself starts opaque: a start of
    // (10, 20, 30, 128) gives colour (10, 20, 30), layer opacity 255 and start opacity 128.
    return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

Scene::Scene() {
    m_ignoreAnchorPointForPosition = true;
    setAnchorPoint(Point(0.5f, 0.5f));
}

Scene* Scene::create() {
    Scene* s = new Scene();
    return autoreleaseIfInit(s, s->init());
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
