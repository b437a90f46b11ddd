#pragma once
// The friend list. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"

namespace N_UI {

class FriendListLayer : public DataLayer {
public:
    static FriendListLayer* create();

};

}  // namespace N_UI
