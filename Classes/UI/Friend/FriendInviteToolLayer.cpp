/*
 * Supplies the one-entry name and loader tables and the factory for this screen; the 1 in
 * kLoaderInfo must match the length of both tables.
 */
#include "UI/Friend/FriendInviteToolLayer.h"

namespace N_UI {

const char* const FriendInviteToolLayer::kClassName[] = {"FriendInviteToolLayer"};
const LoadFunc FriendInviteToolLayer::kLoadFunc[] = {&loaderFunc<FriendInviteToolLayerLoader>};
const LoaderInfo FriendInviteToolLayer::kLoaderInfo = {1, FriendInviteToolLayer::kClassName, FriendInviteToolLayer::kLoadFunc, true, true};

FriendInviteToolLayer* FriendInviteToolLayer::create() { return createNode<FriendInviteToolLayer>(); }

}  // namespace N_UI
