#pragma once
// The friend application after a quest. Least form: its answer to a refused friend request
// (the flow goes on as after a delivered result); its own subsystem completes the screen.
#include "UI/AnimDataLayer.h"

namespace N_UI {

class FriendAppli : public AnimDataLayer {
public:
    static FriendAppli* create();

    // Hands an empty dictionary to its own completion.
    void errorCallback(int button) override;
    void onControllerCompleted(engine::Object* reply) override;
    // Results taken through onControllerCompleted (the flow went on that often).
    int getCompletedCount() const { return m_completed; }

private:
    int m_completed = 0;
};

}  // namespace N_UI
