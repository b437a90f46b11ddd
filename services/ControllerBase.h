#pragma once
// Base of the feature controllers: the bookkeeping of the current request, the one-shot delivery
// of result dictionaries to the screen that asked, and the handling of every failed request (HTTP
// status, server result codes, retry counting, the player's dialogs and what their buttons do).
// Main thread only.
//
// A subclass's request keeps the target, its callback, the request kind, the notification name,
// the completion, the tag and the request dictionary (retained), then hands (this, completion,
// tag, request) to the session. The completion is a member of the controller that receives the
// session's answer record (an HttpManagerResponse).
//
// Every dialog is made with the content scale factor at 2 (the dialog layout's own factor) and
// the factor in force before is restored once it shows. Dialog buttons call back with their tag,
// which the callbacks here ignore.
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "engine/base/Selector.h"
#include "webview/PageViewDelegate.h"

class HttpManagerResponse;
class Model;

namespace engine {
class String;
}

class ControllerBase : public engine::Object, public webview::PageViewDelegate {
public:
    ControllerBase();
    ~ControllerBase() override;

    // Loads the controller's data for a screen; the base has nothing to load.
    virtual bool load(engine::Object* target, engine::SEL_CallFuncO callback);
    virtual void save();
    // Empties the model, when one is set.
    virtual void reset();
    virtual void setSelectedItem(engine::Object* item);
    virtual void setSelectedItem(engine::Object* item, std::string key);
    virtual engine::Object* getSelectedItem();
    virtual engine::Object* getSelectedItem(std::string key);

    // The session's failure delivery for a request of this controller.
    virtual void onControllerError(HttpManagerResponse* answer);
    // The default dialog of a server result code that nothing else handled.
    virtual void errorProc(HttpManagerResponse* answer);
    virtual void systemErrorCallback(int tag);
    virtual std::string getSystemErrorMessage(const char* code);
    // Where to go after a fatal error: a new start scene.
    virtual void sendErrDlgScene(int tag);
    // Sends the kept request again under its tag.
    virtual void dialogRetryCallback(int tag);
    virtual void updateAppCallback(int tag);
    virtual void sendStartSceneCallback(int tag);
    virtual void refreshDataCallback(int tag);
    virtual void loginBonusCallback(int tag);
    virtual void checkNetworkCondition();
    virtual Model* getModel();
    virtual void setModel(Model* model);
    virtual bool getDownloadCheckSkipFlg() const;
    virtual void setDownloadCheckSkipFlg(bool flag);
    // A page's message: closes the web view that sent it; the message is not read.
    void callbackFromJS(webview::PageView* view, engine::String* message) override;

    // Entry the session registers with the notification centre (which passes engine objects).
    void receiveControllerError(engine::Object* answer);

    // One-shot delivery of object to the target's callback under name.
    void postNotification(const char* name, engine::Object* object);
    // True when the request may go on to its result code; false when the status was handled.
    bool checkStatusCode(int status);
    // True when the code was handled (a dialog was shown, or the code is accepted silently).
    bool checkResponseCode(const char* code, const char* result);
    // The generic fatal-error dialog, for screens whose request could not even start.
    void errorProc();
    // Back to the home screen instead of the start screen.
    void sendErrDlgSceneMypage(int tag);

    void setHiddenDialogFlg(bool flag) { m_hiddenDialogFlg = flag; }
    bool getHiddenDialogFlg() const { return m_hiddenDialogFlg; }
    // Also starts the count again.
    void setRetryFlg(bool flag);
    bool getRetryFlg() const { return m_retryFlg; }
    int getRetryCount() const { return m_retryCount; }

    static bool isReset();
    static void resetData();

    // A requester that goes: every live controller whose target it is forgets it, so that a
    // late reply is still mirrored but delivered to nobody.
    static void forgetTarget(engine::Object* target);

    // The current request, for subclasses and tests.
    const std::string& getLastFailedTag() const { return m_lastFailedTag; }
    engine::Object* getTarget() const { return m_target; }
    engine::SEL_CallFuncO getTargetCallback() const { return m_targetCallback; }
    engine::Dictionary* getRequest() const { return m_request; }
    engine::SEL_CallFuncO getCompletion() const { return m_completion; }
    int getRequestKind() const { return m_requestKind; }
    const std::string& getNotificationName() const { return m_notificationName; }
    const std::string& getTag() const { return m_tag; }

protected:
    // Keeps the current request's parts (the dictionary retained).
    void setRequest(engine::Object* target, engine::SEL_CallFuncO callback, int kind, const std::string& name,
                    engine::SEL_CallFuncO completion, const std::string& tag, engine::Dictionary* request);
    void releaseRequest();
    // One request of kind: {"func", "params" when given} kept as the request, tagged
    // "<tagPrefix>_<kind>", handed to the session. False when it could not be sent.
    bool sendKind(engine::Object* target, engine::SEL_CallFuncO callback, int kind, const std::string& name,
                  engine::SEL_CallFuncO completion, const char* tagPrefix, const char* func,
                  engine::Dictionary* params);
    // A failure this class has handled itself (or keeps silent about) ends the start-up load.
    void markFailed();

    bool m_hiddenDialogFlg = false;
    bool m_retryFlg = false;
    int m_retryCount = 0;
    bool m_downloadCheckSkipFlg = false;
    Model* m_model = nullptr;  // not owned
    std::string m_lastFailedTag;
    engine::Object* m_target = nullptr;  // not retained
    engine::SEL_CallFuncO m_targetCallback = nullptr;
    engine::Dictionary* m_request = nullptr;
    engine::SEL_CallFuncO m_completion = nullptr;
    int m_requestKind = -1;
    std::string m_notificationName;
    std::string m_tag;

private:
    void showDialog(const char* title, const char* message, engine::SEL_CallFuncI callback,
                    const char* firstButton = nullptr, bool noClose = false);
    void endTargetLoadingAnime();
    void toStartScene();
};
