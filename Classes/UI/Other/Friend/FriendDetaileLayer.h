#pragma once
// One friend's card (kind 0 of the person card) with the favourite mark to set or take off and
// the removal of the friend. The friend record is the friend controller's selected "friend" item,
// read each time it is needed.
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Other/PersonDetailLayer.h"

class FriendController;

namespace N_UI {

class FriendDetaileLayer : public PersonDetailLayer {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FriendDetaileLayer* create();
    FriendDetaileLayer() = default;
    ~FriendDetaileLayer() override;

    // The card's two records from a friend record; autoreleased.
    static engine::Dictionary* getUserInfo(engine::Dictionary* friendRow);
    static engine::Dictionary* getUnitInfo(engine::Dictionary* friendRow);

    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    ControllerBase* getController() const override;

    void btnFavorite(engine::Object* sender, unsigned int event);
    void btnRemove(engine::Object* sender, unsigned int event);
    void removeFriendCallback(int button);
    void alertDoneCallback();

    int getRequestKind() const { return m_requestKind; }
    bool isFavorite() const { return m_favorite_; }

private:
    engine::Dictionary* selectedFriend() const;
    void showFavorite();
    void alert(const char* text);
    void alertDone(int) { alertDoneCallback(); }

    int m_requestKind = 0;
    FriendController* m_controller = nullptr;
    bool m_favorite_ = false;
    bool m_refused = false;
};

class FriendDetaileLayerLoader : public LayerLoaderOf<FriendDetaileLayerLoader, FriendDetaileLayer> {};

}  // namespace N_UI
