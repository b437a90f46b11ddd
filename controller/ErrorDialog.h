#pragma once
// The account controllers' own error dialogs: a network dialog with the layout's one button,
// closing when pressed, made at the dialog layout's content scale (2) with the factor restored.
#include "engine/base/Object.h"
#include "engine/base/Selector.h"

class ErrorDialog {
public:
    // title may be null (no title); the button calls callback on target.
    static void show(const char* title, const char* text, engine::SEL_CallFuncI callback, engine::Object* target,
                     const char* button = nullptr);
};
