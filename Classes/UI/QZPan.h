#pragma once
// The pan record of QZPanGestureRecognizer: while a touch moves, location and delta; at its end,
// whether the finger really moved and, if so, the whole drag.
#include "gesture/Pan.h"

class QZPan : public gesture::Pan {
public:
    static QZPan* create() {
        auto* r = new QZPan();
        r->autorelease();
        return r;
    }
    engine::Point translation;  // end location - initial location, for a moved drag
    bool moved = false;
    bool ended = false;

protected:
    QZPan() = default;
};
