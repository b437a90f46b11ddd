#include "UI/Quest/FriendAppli.h"

#include "UI/LayerLoaderOf.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

FriendAppli* FriendAppli::create() { return createNode<FriendAppli>(); }

void FriendAppli::errorCallback(int /*button*/) {
    engine::Dictionary* empty = engine::Dictionary::create();
    empty->retain();  // the completion owns the reference it is handed
    onControllerCompleted(empty);
}

void FriendAppli::onControllerCompleted(engine::Object* reply) {
    ++m_completed;
    AnimDataLayer::onControllerCompleted(reply);
}

}  // namespace N_UI
