#pragma once
// The picture of the running scene as the player sees it, and beside it what it draws as data:
// DIR/STEM.png and DIR/STEM.json, the drawn nodes told apart by the part of the window they lie
// in (the host's header, footer and dialogs, else the screen) and the battle's field marked as a
// world that scrolls under the window.
#include <string>

class DrawnPicture {
public:
    // kind is "screen" or "dialog"; false, with the reason in error, when either file cannot be
    // written.
    static bool write(const std::string& dir, const std::string& stem, const std::string& kind, std::string* error);
};
