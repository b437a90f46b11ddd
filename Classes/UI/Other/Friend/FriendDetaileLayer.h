#pragma once
// A friend's detail screen. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"

namespace N_UI {

class FriendDetaileLayer : public DataLayer {
public:
    static FriendDetaileLayer* create();

};

}  // namespace N_UI
