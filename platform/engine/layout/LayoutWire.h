#pragma once
// How each property and keyframe type is laid out in the file, shared by the reader, the
// writer and the text form. A field list is a string of field codes, in file order:
//   F float (into the next float slot)     U unsigned integer (next int slot)
//   S signed integer (next int slot)       B byte (next int slot)
//   C cached string (next string slot)
namespace engine {

class LayoutWire {
public:
    // Field codes of a property value; null for a type outside the format.
    static const char* propertySpec(int type);
    // Field codes of a keyframe value; null when the type cannot be animated.
    static const char* keyframeSpec(int type);
    // The editor's name of a property type ("Position", "ScaleLock", ...); null when unknown.
    static const char* typeName(int type);
    // -1 when unknown.
    static int typeNamed(const char* name);
    // "linear", "cubicIn", ...; null when unknown.
    static const char* easingName(int easing);
    static int easingNamed(const char* name);
};

}  // namespace engine
