#include "UI/Parts/PartsTouchPointer.h"

#include <cstdlib>
#include <cstring>

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutCustomValue.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kTimelines[] = {"up", "right", "left", "down"};
}  // namespace

const char* const PartsTouchPointer::kClassName[] = {"PartsTouchPointer"};
const LoadFunc PartsTouchPointer::kLoadFunc[] = {&loaderFunc<PartsTouchPointerLoader>};
const LoaderInfo PartsTouchPointer::kLoaderInfo = {1, PartsTouchPointer::kClassName, PartsTouchPointer::kLoadFunc,
                                                   true, true};

PartsTouchPointer* PartsTouchPointer::create() {
    auto* p = new PartsTouchPointer();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool PartsTouchPointer::runTimeline(const char* name) {
    auto* m = animMgr() ? animMgr() : dynamic_cast<LayoutAnimationManager*>(getUserObject());
    if (!m) return false;
    m->runAnimationsForSequenceNamed(name);
    return true;
}

void PartsTouchPointer::setPointerDirection(int direction) {
    m_direction = direction;
    if (direction < kUp || direction > kDown) return;
    m_pending = runTimeline(kTimelines[direction]) ? nullptr : kTimelines[direction];
}

void PartsTouchPointer::setAnimation(const char* name) {
    if (name) runTimeline(name);
}

void PartsTouchPointer::onEnter() {
    AnimDataLayer::onEnter();
    if (m_pending && runTimeline(m_pending)) m_pending = nullptr;
}

bool PartsTouchPointer::onAssignCCBCustomProperty(Object*, const char* name, LayoutCustomValue* value) {
    if (strcmp(name, "direction") != 0) return false;
    const char* text = value ? value->getStringValue() : "";
    if (*text) {
        const long d = std::strtol(text, nullptr, 10);
        if (d >= kUp && d <= kDown) setPointerDirection(static_cast<int>(d));
    }
    return true;
}

}  // namespace N_UI
