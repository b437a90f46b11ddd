#pragma once
// A text field over a nine-slice background. There is no keyboard here: the host (or a test)
// opens it, types text and presses return through the keyboard operations below.
#include <string>

#include "engine/widgets/ControlButton.h"

namespace engine {

class EditBoxDelegate;

enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr,
    kEditBoxInputModeNumeric,
    kEditBoxInputModePhoneNumber,
    kEditBoxInputModeUrl,
    kEditBoxInputModeDecimal,
    kEditBoxInputModeSingleLine,
};

enum EditBoxInputFlag {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive,
    kEditBoxInputFlagInitialCapsWord,
    kEditBoxInputFlagInitialCapsSentence,
    kEditBoxInputFlagInitialCapsAllCharacters,
};

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone,
    kKeyboardReturnTypeSend,
    kKeyboardReturnTypeSearch,
    kKeyboardReturnTypeGo,
};

class EditBox : public ControlButton {
public:
    // Null without a background.
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground);

    // Sets the text as given (no length limit, no delegate call).
    void setText(const char* text);
    const char* getText() const { return m_text.c_str(); }
    // What the field shows: bullets for a password.
    std::string getDisplayedText() const;
    void setPlaceHolder(const char* text) { m_placeHolder = text ? text : ""; }
    const char* getPlaceHolder() const { return m_placeHolder.c_str(); }
    void setFont(const char* fontName, int fontSize);
    const std::string& getFontName() const { return m_fontName; }
    int getFontSize() const { return m_fontSize; }
    void setFontColor(const Color3B& c) { m_fontColor = c; }
    const Color3B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFontColor(const Color3B& c) { m_placeholderColor = c; }
    // Characters (not bytes); 0 or less means no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(EditBoxInputFlag flag) { m_inputFlag = flag; m_hasInputFlag = true; }
    bool isPassword() const { return m_hasInputFlag && m_inputFlag == kEditBoxInputFlagPassword; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // Not retained.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    // Keyboard: a tap inside opens it.
    void openKeyboard();
    bool isEditing() const { return m_editing; }
    // Replaces the text as the keyboard would: cut to the maximum length; the delegate hears the change.
    void typeText(const char* text);
    // Closes the keyboard: "did end", then "return".
    void pressReturn();
    void ccTouchEnded(Touch* touch, Event* event) override;

private:
    std::string m_text, m_placeHolder, m_fontName;
    int m_fontSize = -1;
    Color3B m_fontColor = Color3B::WHITE;
    Color3B m_placeholderColor = Color3B::GRAY;
    int m_maxLength = 0;
    EditBoxInputMode m_inputMode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag m_inputFlag = kEditBoxInputFlagInitialCapsAllCharacters;
    bool m_hasInputFlag = false;
    KeyboardReturnType m_returnType = kKeyboardReturnTypeDefault;
    EditBoxDelegate* m_delegate = nullptr;
    bool m_editing = false;
};

}  // namespace engine
