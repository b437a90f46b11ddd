#include "engine/layout/LayoutCustomValue.h"

#include <climits>
#include <cstdlib>

#include "engine/layout/LayoutUnits.h"

namespace engine {

namespace {
// atoi's reading (leading blanks, a sign, digits; 0 without any), bounded the same way.
int textInt(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v < INT_MIN) return INT_MIN;
    if (v > INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}
}  // namespace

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
    if (m_type == kString) return textInt(m_text);
    // Downloaded layouts may hold any number: held to int as the percentages of a layout are.
    return LayoutUnits::wholeValue(m_number);
}

float LayoutCustomValue::getFloatValue() const {
    if (m_type == kString) return static_cast<float>(atof(m_text.c_str()));
    return static_cast<float>(m_number);
}

bool LayoutCustomValue::getBoolValue() const {
    if (m_type == kString) return textInt(m_text) != 0;
    return m_number != 0;
}

}  // namespace engine
