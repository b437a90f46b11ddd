#include "UI/ShieldLayer.h"

#include <cstring>

#include "UI/Pointer.h"
#include "UI/TouchPriority.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/scene/Touch.h"

namespace N_UI {

ShieldLayer* ShieldLayer::create() {
    auto* layer = new ShieldLayer();
    return engine::autoreleaseIfInit(layer, layer->init());
}

bool ShieldLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 130))) return false;
    setTouchPriority(TouchPriority::kWindow);
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

bool ShieldLayer::onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) { return false; }

bool ShieldLayer::onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) {
    if (target != this || !name || std::strcmp(name, "touchPriority") != 0 || !value) return false;
    setTouchPriority(TouchPriority::fromLayout(value->getIntValue()));
    return true;
}

bool ShieldLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return false;
    Pointer::showTapPoint(touch->getLocation());
    if (!isVisible()) return false;
    const engine::Point p = m_parent ? m_parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    return boundingBox().containsPoint(p);
}

}  // namespace N_UI
