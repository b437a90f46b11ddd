#pragma once
// The found player, with the friend request button. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"

namespace N_UI {

class FriendSearchResultLayer : public DataLayer {
public:
    static FriendSearchResultLayer* create();

    // Closes the search result (back to the search, bars shown).
    virtual void alertDoneCallback();
    // Lets the person panel take a long press again.
    virtual void alertNoneCallback();
    bool isLongPressEnabled() const { return m_longPressEnabled; }
    void setLongPressEnabled(bool enabled) { m_longPressEnabled = enabled; }

private:
    bool m_longPressEnabled = true;
};

}  // namespace N_UI
