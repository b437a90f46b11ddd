#pragma once
// The found player, with the friend request button. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FriendSearchResultLayer : public DataLayer {
public:
    static FriendSearchResultLayer* create();

    // The person card's layout, its custom root class made by this screen's loader.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // Closes the search result (back to the search, bars shown).
    virtual void alertDoneCallback();
    // Lets the person panel take a long press again.
    virtual void alertNoneCallback();
    bool isLongPressEnabled() const { return m_longPressEnabled; }
    void setLongPressEnabled(bool enabled) { m_longPressEnabled = enabled; }

private:
    bool m_longPressEnabled = true;
};

class FriendSearchResultLayerLoader : public LayerLoaderOf<FriendSearchResultLayerLoader, FriendSearchResultLayer> {};

}  // namespace N_UI
