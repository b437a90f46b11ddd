#pragma once
// What an animation file holds, as the writer takes it: parts, image names, and per frame the
// part entries and user data. Field values of an entry are written only when its flag bit says so.
#include <cstdint>
#include <string>
#include <vector>

namespace ssba {

// Entry flag bits.
enum EntryFlag : uint32_t {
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
const uint32_t kCornerBits = kCornerTL | kCornerTR | kCornerBL | kCornerBR;
const uint32_t kColorBits = kColorAll | kColorTL | kColorTR | kColorBL | kColorBR;

// File flag bits.
enum FileFlag : int32_t {
    kFileSpritePerEntry = 0x1,
    kFileColorShader = 0x2,
    kFileSpritePerEntry2 = 0x4,
    kFileHierarchy = 0x8,
};

// User-data kinds.
enum UserKind : uint16_t { kUserInt = 0x1, kUserRect = 0x2, kUserPoint = 0x4, kUserString = 0x8 };

struct Animation {
    struct Part {
        std::string name;
        int16_t parent = -1;
        // Outside 0..images-1 (such as -1): no texture.
        int16_t image = -1;
        int16_t hidden = 0;
        int16_t alphaBlend = 0;
    };

    struct Corner {
        int16_t dx = 0, dy = 0;
    };

    struct Entry {
        uint32_t flags = 0;
        uint16_t part = 0;
        int16_t srcX = 0, srcY = 0, width = 0, height = 0;
        int16_t x = 0, y = 0;
        int16_t originX = 0, originY = 0;
        float rotation = 0, scaleX = 1, scaleY = 1;
        uint16_t alpha = 255;
        Corner corners[4];  // top-left, top-right, bottom-left, bottom-right
        uint16_t blendType = 0;
        uint32_t colors[5] = {0, 0, 0, 0, 0};  // all four, top-left, top-right, bottom-left, bottom-right (ARGB)
    };

    struct UserDatum {
        uint16_t kinds = 0;
        uint16_t part = 0;
        int32_t integer = 0;
        int32_t rect[4] = {0, 0, 0, 0};
        int32_t point[2] = {0, 0};
        std::string str;
    };

    struct Frame {
        std::vector<Entry> entries;
        std::vector<UserDatum> userData;
    };

    int32_t flags = 0;
    int16_t fps = 30;
    std::vector<Part> parts;
    std::vector<std::string> images;
    std::vector<Frame> frames;

    // The colour and corner fields of a part's entries exist exactly when this holds.
    bool partHasImage(unsigned int part) const {
        return part < parts.size() && parts[part].image >= 0 &&
               static_cast<size_t>(parts[part].image) < images.size();
    }
};

using Part = Animation::Part;
using Corner = Animation::Corner;
using Entry = Animation::Entry;
using UserDatum = Animation::UserDatum;
using Frame = Animation::Frame;

}  // namespace ssba
