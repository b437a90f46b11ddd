#pragma once
// The invitation code entry. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"

namespace N_UI {

class FriendIdInputLayer : public DataLayer {
public:
    static FriendIdInputLayer* create();

    // After a code the server does not know: the entry stays for a new attempt.
    virtual void dlgResult(int button);
};

}  // namespace N_UI
