#pragma once
// What the debug scenes share: a numeric edit box over the ID frame, and typed text read as the
// integer of its leading digits.
#include <string>

namespace engine {
class EditBox;
class EditBoxDelegate;
struct Size;
}

namespace debugscene {

// The integer of the text's leading decimal digits; 0 when there are none (a sign counts as
// none); at most the int maximum.
int leadingInt(const std::string& text);

// A numeric "done" box of black text over the sprite frame "00_frm_id_wh.png" (an empty
// background when the frame is not loaded), anchor (0, 1).
engine::EditBox* numberBox(const engine::Size& size, int maxLength, const char* placeholder, int tag,
                           engine::EditBoxDelegate* delegate);

// Adds the sprite frames of "00_ui_atls.plist" when the file exists.
void addUiFrames();

}  // namespace debugscene
