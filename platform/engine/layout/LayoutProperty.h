#pragma once
// One property of a node as the layout file stores it: raw values, before any unit conversion.
//
// Slots by type (f = floats, i = ints, s = strings):
//   Position     f0 x, f1 y, i0 PositionType      Size        f0 w, f1 h, i0 SizeType
//   Point        f0 x, f1 y                       PointLock   f0 x, f1 y
//   ScaleLock    f0 x, f1 y, i0 ScaleType         FloatXY     f0 x, f1 y
//   Degrees      f0                               Float       f0
//   FloatVar     f0 value, f1 variance            FloatScale  f0 value, i0 ScaleType
//   Integer      i0                               IntegerLabeled i0
//   Check        i0 0/1                           Byte        i0 0..255
//   Color3       i0 r, i1 g, i2 b                 Flip        i0 x, i1 y (0/1)
//   Color4FVar   f0..f3 r g b a, f4..f7 variance  Blendmode   i0 source, i1 destination
//   SpriteFrame  s0 sheet, s1 frame file          Animation   s0 file, s1 animation name
//   Texture, FntFile, Text, FontTTF, String, CCBFile   s0
//   Block        s0 selector, i0 Target           BlockCCControl s0 selector, i0 Target, i1 events
#include <string>

#include "engine/layout/LayoutValue.h"

namespace engine {

struct LayoutProperty {
    enum Type : int {
        kPosition = 0,
        kSize,
        kPoint,
        kPointLock,
        kScaleLock,
        kDegrees,
        kInteger,
        kFloat,
        kFloatVar,
        kCheck,
        kSpriteFrame,
        kTexture,
        kByte,
        kColor3,
        kColor4FVar,
        kFlip,
        kBlendmode,
        kFntFile,
        kText,
        kFontTTF,
        kIntegerLabeled,
        kBlock,
        kAnimation,
        kCCBFile,
        kString,
        kBlockCCControl,
        kFloatScale,
        kFloatXY,
        kTypeCount
    };

    // Which builds a property is meant for; desktop-only ones are skipped on the phone.
    enum Platform { kAllPlatforms = 0, kPhone = 1, kDesktop = 2 };

    // Reference corner (or rule) of a position.
    enum PositionType {
        kBottomLeft = 0,
        kTopLeft,
        kTopRight,
        kBottomRight,
        kPercentOfParent,
        kPositionMultiplyResolution
    };

    enum SizeType {
        kAbsolute = 0,
        kPercentSize,
        kRelativeToContainer,
        kHorizontalPercent,
        kVerticalPercent,
        kSizeMultiplyResolution
    };

    enum ScaleType { kScaleAbsolute = 0, kScaleMultiplyResolution = 1 };

    std::string name;
    Type type = kPosition;
    int platform = kAllPlatforms;
    LayoutValue value;

    bool operator==(const LayoutProperty& other) const {
        return name == other.name && type == other.type && platform == other.platform &&
               value == other.value;
    }
    bool operator!=(const LayoutProperty& other) const { return !(*this == other); }
};

}  // namespace engine
