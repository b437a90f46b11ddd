#pragma once
// One part entry of a frame, decoded with the defaults of the fields its flags leave out.
#include <cstdint>

#include "engine/base/Geometry.h"

struct SSPartEntry {
    enum Flag : uint32_t {
        kFlipX = 0x1,
        kFlipY = 0x2,
        kHide = 0x4,
        kOriginX = 0x10,
        kOriginY = 0x20,
        kRotation = 0x40,
        kScaleX = 0x80,
        kScaleY = 0x100,
        kAlpha = 0x200,
        kCornerTL = 0x400,
        kCornerTR = 0x800,
        kCornerBL = 0x1000,
        kCornerBR = 0x2000,
        kColorAll = 0x4000,
        kColorTL = 0x8000,
        kColorTR = 0x10000,
        kColorBL = 0x20000,
        kColorBR = 0x40000,
    };
    static const uint32_t kCornerBits = kCornerTL | kCornerTR | kCornerBL | kCornerBR;
    static const uint32_t kColorBits = kColorAll | kColorTL | kColorTR | kColorBL | kColorBR;
    enum Corner { kTopLeft = 0, kTopRight = 1, kBottomLeft = 2, kBottomRight = 3 };

    uint32_t flags = 0;
    int part = 0;
    int srcX = 0, srcY = 0, width = 0, height = 0;
    int x = 0, y = 0;
    int originX = 0, originY = 0;
    float rotation = 0, scaleX = 1, scaleY = 1;
    int alpha = 255;
    // Only what the flags name is read; the rest stays as it was.
    int cornerDx[4] = {0, 0, 0, 0}, cornerDy[4] = {0, 0, 0, 0};
    int blendType = 0;
    engine::Color4B colorAll, colors[4];
};
