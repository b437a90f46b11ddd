#include "services/ControllerBase.h"

#include "services/HttpManagerResponse.h"

void ControllerBase::onControllerError(HttpManagerResponse* /*answer*/) {}

Model* ControllerBase::getModel() { return m_model; }

void ControllerBase::setModel(Model* model) { m_model = model; }

bool ControllerBase::getDownloadCheckSkipFlg() const { return m_downloadCheckSkipFlg; }

void ControllerBase::setDownloadCheckSkipFlg(bool flag) { m_downloadCheckSkipFlg = flag; }

void ControllerBase::receiveControllerError(engine::Object* answer) {
    onControllerError(dynamic_cast<HttpManagerResponse*>(answer));
}
