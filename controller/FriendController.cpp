#include "controller/FriendController.h"

#include "model/Friend.h"

FriendController::FriendController() { Friend::getInstance(); }

FriendController::~FriendController() { Friend::destroyInstance(); }
