// Custom property values keep their kind and convert sensibly when read as another kind.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutCustomValue.h"

using namespace engine;

// Checks how a custom property turns into a typed value and how that value reads as int, float,
// bool or text, including numbers that no int can hold. A LayoutProperty goes into
// LayoutCustomValue::create, which picks the kind from the property type and gives null for a type
// it does not take. The last test covers LayoutMemberBinding, which stores an object in a typed
// member, keeps the reference counts right and logs an object of the wrong kind. The tests drain
// the pool, or compare live objects, so that nothing outlives them.
TEST(LayoutCustomValue, EachKindReadsAsEveryOther) {
    // Fills the float, int and text slots together, though the type uses only one of them. An
    // integer property with 3 and a float slot of 0 must read as 3.0, so a reading taken from the
    // wrong slot shows up.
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
    // Fractions are cut, so 12.75 reads as 12. Text is read as the number it starts with: "2"
    // gives 2 and true, while text without a leading number gives 0 and false. Only string values
    // give back text; the other kinds read as empty.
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
    // A position is not one of the kinds a custom value can hold.
    EXPECT_EQ(LayoutCustomValue::create(prop(LayoutProperty::kPosition, 1, 0, "")), nullptr);
    AutoreleasePool::current()->drain();
}

TEST(LayoutCustomValue, IntegerReadingsStayInsideInt) {
    const float inf = std::numeric_limits<float>::infinity();
    // The bounds are tested from both sides. 2147483648 is one more than INT_MAX and is clamped,
    // -2147483648 fits exactly, and 2147483520 is the largest float below the upper bound and
    // comes through unchanged. Fractions are cut towards zero, so -7.9 gives -7, and NaN gives 0.
    struct Case {
        float value;
        int asInt;
    } const floats[] = {
        {1e30f, INT_MAX}, {-1e30f, INT_MIN}, {inf, INT_MAX}, {-inf, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0}, {2147483648.0f, INT_MAX}, {-2147483648.0f, INT_MIN},
        {2147483520.0f, 2147483520}, {-7.9f, -7}, {0.5f, 0},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(c.value);
        LayoutProperty p;
        p.name = "touchPriority";
        p.type = LayoutProperty::kFloat;
        p.value.floats[0] = c.value;
        LayoutCustomValue* v = LayoutCustomValue::create(p);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getIntValue(), c.asInt);
    }
    // 4294967296 is 2 to the power 32, which would turn into 0 and read as false if it were cut to
    // 32 bits. The 24-digit number does not fit 64 bits either. Leading spaces are skipped and
    // reading stops at the first character that is not a digit, so " -12abc" gives -12.
    struct Text {
        const char* text;
        int asInt;
        bool asBool;
    } const texts[] = {
        {"99999999999", INT_MAX, true}, {"-99999999999", INT_MIN, true}, {"4294967296", INT_MAX, true},
        {"999999999999999999999999", INT_MAX, true}, {" -12abc", -12, true}, {"nan", 0, false},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.text);
        LayoutProperty p;
        p.name = "zOrder";
        p.type = LayoutProperty::kString;
        p.value.strings[0] = c.text;
        LayoutCustomValue* v = LayoutCustomValue::create(p);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getIntValue(), c.asInt);
        EXPECT_EQ(v->getBoolValue(), c.asBool);
    }
    AutoreleasePool::current()->drain();
}

// ---- member binding with kind checks ---------------------------------------------------------

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutMemberBinding.h"

TEST(LayoutMemberBinding, BindsTheRightKindAndLogsTheRest) {
    std::vector<std::string> lines;
    // The sink keeps a reference to the local list, so it has to be removed before the test
    // returns.
    Log::setSink([&](const std::string& line) { lines.push_back(line); });
    long before = Object::liveObjects();
    {
        String* member = nullptr;
        auto* first = new String("a");
        auto* second = new String("b");
        auto* wrongKind = new Integer(3);

        EXPECT_TRUE(LayoutMemberBinding::bind(member, first, "Classes/UI/UI_Pointer", "onAssignCCBMemberVariable", 32));
        EXPECT_EQ(member, first);
        // One reference belongs to the test and one to the bound member.
        EXPECT_EQ(first->retainCount(), 2u);
        EXPECT_TRUE(LayoutMemberBinding::bind(member, second, "Classes/UI/UI_Pointer", "onAssignCCBMemberVariable", 32));
        EXPECT_EQ(first->retainCount(), 1u);  // the one bound before is let go
        EXPECT_TRUE(lines.empty());

        // A failed bind does not keep the old object: the member becomes null and the reference to
        // second is given back. The path is logged exactly as passed in.
        EXPECT_FALSE(LayoutMemberBinding::bind(member, wrongKind, "jni/../../Classes/UI/UI_Pointer", "onAssignCCBMemberVariable", 32));
        EXPECT_EQ(member, nullptr);
        EXPECT_EQ(second->retainCount(), 1u);
        // A null object counts as a failure too and logs its line, even though the member is
        // already null.
        EXPECT_FALSE(LayoutMemberBinding::bind(member, nullptr, "Classes/UI/UI_TapSprite", "f", 111));
        EXPECT_EQ(lines, (std::vector<std::string>{"jni/../../Classes/UI/UI_Pointer function:onAssignCCBMemberVariable line:32",
                                                   "Classes/UI/UI_TapSprite function:f line:111"}));
        // Each object is down to the test's own reference here, so these calls free all three and
        // the live count returns to where it began.
        first->release();
        second->release();
        wrongKind->release();
    }
    Log::setSink(nullptr);
    EXPECT_EQ(Object::liveObjects(), before);
}
