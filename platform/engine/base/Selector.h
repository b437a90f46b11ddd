#pragma once
// Callbacks are (target, member-function pointer) pairs, as throughout the engine.
#include "engine/base/Object.h"

namespace engine {

class Node;

typedef void (Object::*SEL_SCHEDULE)(float);
typedef void (Object::*SEL_CallFunc)();
typedef void (Object::*SEL_CallFuncN)(Node*);
typedef void (Object::*SEL_CallFuncND)(Node*, void*);
typedef void (Object::*SEL_CallFuncO)(Object*);
typedef void (Object::*SEL_CallFuncI)(int);
// For 64-bit identifiers (unit uids) that an int would cut.
typedef void (Object::*SEL_CallFuncLL)(long long);
typedef void (Object::*SEL_MenuHandler)(Object*);
// Controls call their handlers with the sender and the control event mask.
typedef void (Object::*SEL_CCControlHandler)(Object*, unsigned int);

}  // namespace engine

#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<engine::SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)
#define callfuncI_selector(_SELECTOR) static_cast<engine::SEL_CallFuncI>(&_SELECTOR)
#define callfuncLL_selector(_SELECTOR) static_cast<engine::SEL_CallFuncLL>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)
#define cccontrol_selector(_SELECTOR) static_cast<engine::SEL_CCControlHandler>(&_SELECTOR)
