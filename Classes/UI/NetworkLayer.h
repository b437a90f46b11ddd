#pragma once
// Screen base class of the screens that make requests themselves. Headless: the failure entry
// the session calls and the loading-animation flag; the screen framework completes the class.
#include <string>

#include "engine/scene/Layer.h"
#include "engine/base/Selector.h"
#include "services/CacheManagerDelegateProtocol.h"

class HttpManagerResponse;

namespace N_UI {

// A download view too: a screen reacts only through the delegate operations it overrides.
class NetworkLayer : public engine::Layer, public CacheManagerDelegateProtocol {
public:
    NetworkLayer() = default;
    ~NetworkLayer() override;

    // The session's failure delivery for a request the layer made (the answer record).
    virtual void onNetworkLayerError(engine::Object* answer);
    // Keeps the failed request's target, callback and tag for the layer's retry.
    virtual void onControllerError(HttpManagerResponse* answer);

    virtual void showLoadingAnime() { m_loadingAnime = true; }
    // Removes the loading animation when one is shown.
    virtual void endLoadingAnime() { m_loadingAnime = false; }
    bool isLoadingAnimeShown() const { return m_loadingAnime; }

    engine::Object* getErrorTarget() const { return m_errorTarget; }
    engine::SEL_CallFuncO getErrorCallback() const { return m_errorCallback; }
    const std::string& getErrorTag() const { return m_errorTag; }

private:
    bool m_loadingAnime = false;
    // Retained unless it is this layer itself (that would keep the layer alive forever).
    engine::Object* m_errorTarget = nullptr;
    engine::SEL_CallFuncO m_errorCallback = nullptr;
    std::string m_errorTag;
};

}  // namespace N_UI
