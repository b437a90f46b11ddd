#pragma once
// Implemented by layout targets that hand out handlers by selector name: menu items, controls,
// and the callback points of timelines (called with the layout's root node as sender).
#include "engine/base/Object.h"
#include "engine/base/Selector.h"

namespace engine {

class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;
    // Null when the name means nothing to this target.
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(Object* target, const char* selectorName) = 0;
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(Object* target, const char* selectorName) = 0;
    virtual SEL_CallFuncN onResolveCCBCCCallFuncSelector(Object* /*target*/, const char* /*selectorName*/) {
        return nullptr;
    }
};

}  // namespace engine
