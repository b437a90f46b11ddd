#pragma once
// A registration with the touch dispatcher.
#include <typeinfo>

#include "engine/base/Object.h"
#include "engine/base/Set.h"

namespace engine {

class TouchDelegate;

class TouchHandler {
public:
    TouchDelegate* delegate = nullptr;
    Object* delegateObject = nullptr;  // retained when the delegate is an engine object
    const std::type_info* delegateType = nullptr;  // as registered (a plain delegate may be gone)
    int priority = 0;
    bool targeted = false;
    bool swallows = false;
    bool removed = false;
    unsigned long serial = 0;          // later registrations come first among equal priorities
    Set claimedTouches;
};

}  // namespace engine
