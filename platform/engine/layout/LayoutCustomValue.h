#pragma once
// The value of a custom property as handed to the node that carries it: an integer, a float,
// a flag or a text. Each getter converts from the stored kind (a text reads as a number the
// way atoi/atof read it; a number reads as an empty text). An integer reading past int's range
// stops at INT_MIN / INT_MAX, and NaN reads as 0.
#include <string>

#include "engine/base/Object.h"
#include "engine/layout/LayoutProperty.h"

namespace engine {

class LayoutCustomValue : public Object {
public:
    enum Type { kInt, kFloat, kBool, kString };

    // Autoreleased; null for a property type a custom property cannot have.
    static LayoutCustomValue* create(const LayoutProperty& property);

    Type getType() const { return m_type; }
    int getIntValue() const;
    float getFloatValue() const;
    bool getBoolValue() const;
    const char* getStringValue() const { return m_text.c_str(); }

private:
    LayoutCustomValue(Type type, double number, std::string text)
        : m_type(type), m_number(number), m_text(std::move(text)) {}

    Type m_type;
    double m_number;
    std::string m_text;
};

}  // namespace engine
