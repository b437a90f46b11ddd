#pragma once
// One user datum of an animation frame as the player hands it to its delegate. Absent values are 0
// (str null); str points into the file's bytes.

struct SSUserData {
    enum Kind { kInteger = 0x1, kRect = 0x2, kPoint = 0x4, kString = 0x8 };

    int flags = 0;
    int integer = 0;
    int rect[4] = {0, 0, 0, 0};
    int point[2] = {0, 0};
    const char* str = nullptr;
};
