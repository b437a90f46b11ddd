// Custom property values keep their kind and convert sensibly when read as another kind.
#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/layout/LayoutCustomValue.h"

using namespace engine;

TEST(LayoutCustomValue, EachKindReadsAsEveryOther) {
    auto prop = [](LayoutProperty::Type type, float f, int i, const char* s) {
        LayoutProperty p;
        p.name = "x";
        p.type = type;
        p.value.floats[0] = f;
        p.value.ints[0] = i;
        p.value.strings[0] = s;
        return p;
    };
    struct Case {
        LayoutProperty property;
        LayoutCustomValue::Type type;
        int asInt;
        float asFloat;
        bool asBool;
        const char* asText;
    };
    const Case cases[] = {
        {prop(LayoutProperty::kInteger, 0, 3, ""), LayoutCustomValue::kInt, 3, 3.0f, true, ""},
        {prop(LayoutProperty::kFloat, 12.75f, 0, ""), LayoutCustomValue::kFloat, 12, 12.75f, true, ""},
        {prop(LayoutProperty::kCheck, 0, 1, ""), LayoutCustomValue::kBool, 1, 1.0f, true, ""},
        {prop(LayoutProperty::kCheck, 0, 0, ""), LayoutCustomValue::kBool, 0, 0.0f, false, ""},
        {prop(LayoutProperty::kString, 0, 0, "2"), LayoutCustomValue::kString, 2, 2.0f, true, "2"},
        {prop(LayoutProperty::kString, 0, 0, "http://x/"), LayoutCustomValue::kString, 0, 0.0f, false, "http://x/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asText);
        LayoutCustomValue* v = LayoutCustomValue::create(c.property);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getType(), c.type);
        EXPECT_EQ(v->getIntValue(), c.asInt);
        EXPECT_FLOAT_EQ(v->getFloatValue(), c.asFloat);
        EXPECT_EQ(v->getBoolValue(), c.asBool);
        EXPECT_STREQ(v->getStringValue(), c.asText);
    }
    EXPECT_EQ(LayoutCustomValue::create(prop(LayoutProperty::kPosition, 1, 0, "")), nullptr);
    AutoreleasePool::current()->drain();
}
