#include "UI/NetworkLayer.h"

#include "services/HttpManagerResponse.h"

namespace N_UI {

NetworkLayer::~NetworkLayer() {
    if (m_errorTarget && m_errorTarget != this) m_errorTarget->release();
}

void NetworkLayer::onNetworkLayerError(engine::Object* answer) {
    endLoadingAnime();
    onControllerError(dynamic_cast<HttpManagerResponse*>(answer));
}

void NetworkLayer::onControllerError(HttpManagerResponse* answer) {
    if (!answer) return;
    engine::Object* target = answer->getObject();
    if (target && target != this) target->retain();
    if (m_errorTarget && m_errorTarget != this) m_errorTarget->release();
    m_errorTarget = target;
    m_errorCallback = answer->getCallFunc0();
    m_errorTag = answer->getTag();
}

}  // namespace N_UI
