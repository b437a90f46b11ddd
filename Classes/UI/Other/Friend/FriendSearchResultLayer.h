#pragma once
// The player found by the id search as a person card (kind 1), with the friend request after the
// local checks (own id, friend limit, already a friend).
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Other/PersonDetailLayer.h"

class FriendController;

namespace N_UI {

class FriendSearchResultLayer : public PersonDetailLayer {
public:
    // The person card's layout, its custom root class made by this screen's loader.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FriendSearchResultLayer* create();
    FriendSearchResultLayer() = default;
    ~FriendSearchResultLayer() override;

    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    ControllerBase* getController() const override;

    void btnRequest(engine::Object* sender, unsigned int event);
    // Closes the search result (back to the search, bars shown).
    virtual void alertDoneCallback();
    // Lets the person card take a long press again.
    virtual void alertNoneCallback();

private:
    engine::Dictionary* reply() const;
    void refuse(const char* text, const char* button);
    void alertNone(int) { alertNoneCallback(); }
    void alertDone(int) { alertDoneCallback(); }

    FriendController* m_controller = nullptr;
};

class FriendSearchResultLayerLoader : public LayerLoaderOf<FriendSearchResultLayerLoader, FriendSearchResultLayer> {};

}  // namespace N_UI
