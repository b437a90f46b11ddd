#pragma once
// The sent and received friend requests. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"

namespace N_UI {

class FriendApplyPendingLayer : public DataLayer {
public:
    static FriendApplyPendingLayer* create();

    // After a refused approval or request: the screen stays as it was.
    virtual void alertDoneCallback();
};

}  // namespace N_UI
