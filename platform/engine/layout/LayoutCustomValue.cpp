#include "engine/layout/LayoutCustomValue.h"

#include <cstdlib>

namespace engine {

LayoutCustomValue* LayoutCustomValue::create(const LayoutProperty& property) {
    LayoutCustomValue* v = nullptr;
    switch (property.type) {
        case LayoutProperty::kInteger: v = new LayoutCustomValue(kInt, property.value.ints[0], ""); break;
        case LayoutProperty::kFloat: v = new LayoutCustomValue(kFloat, property.value.floats[0], ""); break;
        case LayoutProperty::kCheck: v = new LayoutCustomValue(kBool, property.value.ints[0] != 0, ""); break;
        case LayoutProperty::kString: v = new LayoutCustomValue(kString, 0, property.value.strings[0]); break;
        default: return nullptr;
    }
    v->autorelease();
    return v;
}

int LayoutCustomValue::getIntValue() const {
    if (m_type == kString) return atoi(m_text.c_str());
    return static_cast<int>(m_number);
}

float LayoutCustomValue::getFloatValue() const {
    if (m_type == kString) return static_cast<float>(atof(m_text.c_str()));
    return static_cast<float>(m_number);
}

bool LayoutCustomValue::getBoolValue() const {
    if (m_type == kString) return atoi(m_text.c_str()) != 0;
    return m_number != 0;
}

}  // namespace engine
