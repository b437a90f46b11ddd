#pragma once
// The friend search by user id. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FriendSearchLayer : public DataLayer {
public:
    static FriendSearchLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // Writes the player's own user id, with thousands separators, back into the id text.
    virtual void alertDoneCallback(int button);
    const std::string& getIdText() const { return m_idText; }
    void setIdText(const std::string& text) { m_idText = text; }

private:
    std::string m_idText;
};

class FriendSearchLayerLoader : public LayerLoaderOf<FriendSearchLayerLoader, FriendSearchLayer> {};

}  // namespace N_UI
