#pragma once
// The friend search by user id. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"

namespace N_UI {

class FriendSearchLayer : public DataLayer {
public:
    static FriendSearchLayer* create();

    // Writes the player's own user id, with thousands separators, back into the id text.
    virtual void alertDoneCallback(int button);
    const std::string& getIdText() const { return m_idText; }
    void setIdText(const std::string& text) { m_idText = text; }

private:
    std::string m_idText;
};

}  // namespace N_UI
