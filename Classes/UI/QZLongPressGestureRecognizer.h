#pragma once
// A long-press recogniser that tests a touch against its own area [0, width] x [0, height] in its
// parent's node space, so that it keeps working while the parent moves or scrolls.
#include "gesture/LongPressGestureRecognizer.h"

class QZLongPressGestureRecognizer : public gesture::LongPressGestureRecognizer {
public:
    static QZLongPressGestureRecognizer* create();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    QZLongPressGestureRecognizer() = default;
};
