#pragma once
// Told when the drum-roll picker has appeared and which row it closed on.
#include <string>

namespace N_UI {

class PickerDelegate {
public:
    virtual ~PickerDelegate() = default;
    virtual void pickerOpen() {}
    // The chosen row's text and its number (0 is the first row).
    virtual void pickerClose(std::string value, int index) = 0;
};

}  // namespace N_UI
