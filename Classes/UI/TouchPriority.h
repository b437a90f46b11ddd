#pragma once
// The screen framework's touch priorities. A lower number is asked first, and a single touch
// that a swallowing layer claims goes no further, so each entry covers everything above it in
// this list.
#include <climits>

namespace N_UI {

struct TouchPriority {
    // Buttons of the network dialogs, above everything.
    static constexpr int kNetworkDialogButton = -139;
    // The loading layer of a screen waiting for the server, and the host of a network dialog.
    static constexpr int kLoading = -138;
    // The text-entry box of the text-entry dialog.
    static constexpr int kEditBox = -134;
    // Dialog buttons, and the web window as most openers place it.
    static constexpr int kDialogButton = -132;
    // The host scene's dialog holder.
    static constexpr int kDialogHolder = -131;
    // The close menu of a window layer.
    static constexpr int kWindowCloseMenu = -130;
    // Window layers (ModalLayer, ShieldLayer by default), timeline layers in modal mode, the web
    // window, the pan recogniser.
    static constexpr int kWindow = -129;
    // Layouts give "touchPriority" as an offset from this (0 means -128).
    static constexpr int kLayoutBase = -128;
    // List items that take their own touches.
    static constexpr int kListItem = -126;
    // The host scene itself.
    static constexpr int kHostScene = 2;

    // The priority a layout's "touchPriority" value stands for; a downloaded layout's value near
    // INT_MIN stops there rather than overflow.
    static constexpr int fromLayout(int value) { return value < INT_MIN - kLayoutBase ? INT_MIN : value + kLayoutBase; }
};

}  // namespace N_UI
