/*
 * Picks one of two design sizes from the shape of the frame, then sets it on the view and the
 * matching content scale on the director.
 */
#include "app/Resolution.h"

#include "engine/device/GLView.h"
#include "engine/scene/Director.h"

const tagResource Resolution::kNormal = {320.f, 480.f, "iphone"};
const tagResource Resolution::kTall = {320.f, 568.f, "iphone5"};
bool Resolution::sIsIPhone5Aspect = false;

void Resolution::setResolution(engine::Director* director, engine::GLView* view, const char* /*directory*/) {
    if (!director || !view) return;
    const engine::Size frame = view->getFrameSize();
    // A frame without height counts as 1 and gets the normal design. 640 × 1136 gives 0.563, tall;
    // 640 × 960 gives 0.667, normal.
    const float ratio = frame.height > 0.f ? frame.width / frame.height : 1.f;
    const tagResource& r = ratio < 0.66f ? kTall : kNormal;
    sIsIPhone5Aspect = &r == &kTall;
    view->setDesignResolutionSize(r.width, r.height, engine::kResolutionShowAll);
    director->setContentScaleFactor((frame.width > 320.f ? 640.f : 320.f) / r.width);
}
