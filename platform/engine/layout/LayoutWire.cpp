/*
 * Holds the fixed tables that describe property types and easings, and looks them up both ways:
 * number to text by index, name to number by linear search. A spec string has one letter per
 * stored field, in file order. Unknown numbers give null and unknown names give -1, so callers
 * must test the result before using it.
 */
#include "engine/layout/LayoutWire.h"

#include <cstring>

#include "engine/layout/LayoutKeyframe.h"
#include "engine/layout/LayoutProperty.h"

namespace engine {

namespace {

struct TypeInfo {
    const char* name;
    const char* fields;
    // Null when the type has no keyframe form. Position drops its trailing U here, so its
    // keyframes carry two floats and no corner.
    const char* keyframe;
};

// A row's index is its type number, so the order must match LayoutProperty's types. Raising the
// count without adding a row would leave a null name for typeNamed to pass to strcmp.
const TypeInfo kTypes[LayoutProperty::kTypeCount] = {
    {"Position", "FFU", "FF"},
    {"Size", "FFU", nullptr},
    {"Point", "FF", nullptr},
    {"PointLock", "FF", nullptr},
    {"ScaleLock", "FFU", "FF"},
    {"Degrees", "F", "F"},
    {"Integer", "S", nullptr},
    {"Float", "F", nullptr},
    {"FloatVar", "FF", nullptr},
    {"Check", "B", "B"},
    {"SpriteFrame", "CC", "CC"},
    {"Texture", "C", nullptr},
    {"Byte", "B", "B"},
    {"Color3", "BBB", "BBB"},
    {"Color4FVar", "FFFFFFFF", nullptr},
    {"Flip", "BB", nullptr},
    {"Blendmode", "UU", nullptr},
    {"FntFile", "C", nullptr},
    {"Text", "C", nullptr},
    {"FontTTF", "C", nullptr},
    {"IntegerLabeled", "S", nullptr},
    {"Block", "CU", nullptr},
    {"Animation", "CC", nullptr},
    {"CCBFile", "C", nullptr},
    {"String", "C", nullptr},
    {"BlockCCControl", "CUU", nullptr},
    {"FloatScale", "FU", nullptr},
    {"FloatXY", "FF", "FF"},
};

const char* const kEasings[LayoutKeyframe::kEasingCount] = {
    "instant",     "linear",   "cubicIn",   "cubicOut",    "cubicInOut",
    "elasticIn",   "elasticOut", "elasticInOut", "bounceIn", "bounceOut",
    "bounceInOut", "backIn",   "backOut",   "backInOut",
};

}  // namespace

const char* LayoutWire::propertySpec(int type) {
    return type >= 0 && type < LayoutProperty::kTypeCount ? kTypes[type].fields : nullptr;
}

// Null means either an unknown type or a known one without keyframes, such as Size.
const char* LayoutWire::keyframeSpec(int type) {
    return type >= 0 && type < LayoutProperty::kTypeCount ? kTypes[type].keyframe : nullptr;
}

const char* LayoutWire::typeName(int type) {
    return type >= 0 && type < LayoutProperty::kTypeCount ? kTypes[type].name : nullptr;
}

int LayoutWire::typeNamed(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < LayoutProperty::kTypeCount; ++i)
        if (strcmp(kTypes[i].name, name) == 0) return i;
    return -1;
}

const char* LayoutWire::easingName(int easing) {
    return easing >= 0 && easing < LayoutKeyframe::kEasingCount ? kEasings[easing] : nullptr;
}

// The match is exact, case included: "cubicIn" gives 2, "cubicin" gives -1.
int LayoutWire::easingNamed(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < LayoutKeyframe::kEasingCount; ++i)
        if (strcmp(kEasings[i], name) == 0) return i;
    return -1;
}

}  // namespace engine
