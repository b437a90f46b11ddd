#pragma once
// Base of the feature controllers. For now the failure entry the session delivers to, the model
// a controller fills and the flags the start-up data load sets; the controller issue completes
// the class (requests, dialogs, result delivery).
#include "engine/Object.h"

class HttpManagerResponse;
class Model;

class ControllerBase : public engine::Object {
public:
    ControllerBase() = default;
    ~ControllerBase() override = default;

    // The session's failure delivery for a request of this controller.
    virtual void onControllerError(HttpManagerResponse* answer);

    // The model the controller fills (not owned).
    virtual Model* getModel();
    virtual void setModel(Model* model);
    // When set, requests carry "dl_check_skip" so that the server skips the package check.
    virtual bool getDownloadCheckSkipFlg() const;
    virtual void setDownloadCheckSkipFlg(bool flag);

    // When set, failures show no dialog and only set the download state.
    void setHiddenDialogFlg(bool flag) { m_hiddenDialogFlg = flag; }
    bool getHiddenDialogFlg() const { return m_hiddenDialogFlg; }
    // When set, unhandled result codes are counted; the count starts again at 0.
    void setRetryFlg(bool flag) {
        m_retryFlg = flag;
        m_retryCount = 0;
    }

    // Entry the session registers with the notification centre (which passes engine objects).
    void receiveControllerError(engine::Object* answer);

protected:
    bool m_hiddenDialogFlg = false;
    bool m_retryFlg = false;
    int m_retryCount = 0;
    bool m_downloadCheckSkipFlg = false;
    Model* m_model = nullptr;
};
