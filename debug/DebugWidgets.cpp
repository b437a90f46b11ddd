#include "debug/DebugWidgets.h"

#include <climits>

#include "engine/device/FileUtils.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/widgets/EditBox.h"

using namespace engine;

namespace debugscene {

int leadingInt(const std::string& text) {
    // A sign is no digit: "-3" reads as 0, as any text that does not begin with a digit.
    long long value = 0;
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    return static_cast<int>(value);
}

EditBox* numberBox(const Size& size, int maxLength, const char* placeholder, int tag, EditBoxDelegate* delegate) {
    Scale9Sprite* back = nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("00_frm_id_wh.png"))
        back = Scale9Sprite::createWithSpriteFrame(frame, Rect(8, 8, 158, 10));
    if (!back) back = Scale9Sprite::create();
    EditBox* box = EditBox::create(size, back);
    if (!box) return nullptr;
    box->setFontColor(Color3B(0, 0, 0));
    box->setAnchorPoint(Point(0, 1));
    box->setInputMode(kEditBoxInputModeNumeric);
    box->setMaxLength(maxLength);
    box->setReturnType(kKeyboardReturnTypeDone);
    box->setPlaceHolder(placeholder);
    box->setDelegate(delegate);
    box->setTag(tag);
    return box;
}

void addUiFrames() {
    if (FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->fullPathForFilename("00_ui_atls.plist")))
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("00_ui_atls.plist");
}

}  // namespace debugscene
