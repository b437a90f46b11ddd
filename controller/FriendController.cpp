#include "controller/FriendController.h"

#include "engine/base/Dictionary.h"
#include "model/Friend.h"

FriendController::FriendController() { Friend::getInstance(); }

FriendController::~FriendController() { Friend::destroyInstance(); }

bool FriendController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return clearFriendList(target, selector);
}

bool FriendController::clearFriendList(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "fcFriendNotification", nullptr, "fcFriendCompleteTag_0", nullptr);
    postNotification("fcFriendNotification", engine::Dictionary::create());
    return true;
}
