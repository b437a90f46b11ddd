#pragma once
// The common road of the unit, item, lottery and village controllers: a request operation keeps
// the listener, kind, notification name and tag, builds {"func", "params"} and hands it to the
// session under "<prefix>_<kind>"; the reply handler mirrors the answer and delivers one result
// dictionary to the listener, synchronously; a listener that keeps it retains it (the screen
// framework takes the screen's own reference).
//
// Each tag keeps its own request dictionary until its reply (or its failure is given up), so a
// second request before the first reply neither loses nor re-sends the first one's parameters.
#include <map>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/JsonReader.h"
#include "services/ControllerBase.h"

class HttpManagerResponse;

namespace N_UI {
struct LoaderInfo;
}

class RequestController : public ControllerBase {
public:
    RequestController();
    ~RequestController() override;

    // Sends the request of the last failed reply again; a request that is gone or empty is not sent.
    void dialogRetryCallback(int tag) override;
    // Also forgets the failed request, which will not be sent again.
    void systemErrorCallback(int tag) override;

    // "%s_%d" of the prefix and the kind.
    static std::string makeTag(const std::string& prefix, int kind);
    // The number after "<prefix>_" in tag; -1 when the tag does not start so.
    static int kindOfTag(const char* tag, const std::string& prefix);

    // A member of a JSON object as text: a string as it is, a number in decimal (whole numbers
    // without a fraction), true/false as "1"/"0"; def when absent or null.
    static std::string textOf(const engine::JsonNode* object, const char* name, const char* def);
    // An engine value as text (String, Integer, Double, Float, Bool); def for null or others.
    static std::string textOf(engine::Object* value, const char* def = "");
    static std::string textOf(engine::Dictionary* row, const char* key, const char* def = "");
    // The converted value of a member (dictionary, array or string), or null.
    static engine::Object* convertMember(const engine::JsonNode* object, const char* name);
    // Drops the entries whose keys are not columns of the table, so that one unexpected key of a
    // server row does not refuse the whole write.
    static void keepColumns(const std::string& table, engine::Dictionary* row);
    static void keepColumns(const std::string& table, engine::Array* rows);

    // Pending request dictionaries, by tag (for tests).
    engine::Dictionary* pendingRequest(const std::string& tag) const;
    size_t pendingCount() const { return m_pending.size(); }

protected:
    // Steps 1 to 7 of a request: listener, kind, name, completion, the dictionary {"func"} with
    // "params" when params is not null, the tag, and the session's normal transfer.
    bool sendRequest(engine::Object* target, engine::SEL_CallFuncO selector, int kind, const std::string& name,
                     const std::string& prefix, const char* func, engine::Dictionary* params,
                     engine::SEL_CallFuncO completion);
    // {"dl_check_skip": "1"} when the skip flag is set, else null (no "params" at all).
    engine::Dictionary* listParams() const;
    // The cached path: listener, kind and name kept, the tag and the request left as they were.
    void keepListener(engine::Object* target, engine::SEL_CallFuncO selector, int kind, const std::string& name,
                      engine::SEL_CallFuncO completion);
    // Retains the result for the listener and posts it under the notification name.
    void deliver(engine::Dictionary* result);
    void deliver(engine::Dictionary* result, const std::string& name);
    // The reply for tag arrived: its request dictionary is released.
    void finishRequest(const char* tag);
    // The reply's "data" member converted: a dictionary, an array or null.
    static engine::Object* replyData(HttpManagerResponse* response);
    static bool isResultOK(HttpManagerResponse* response);
    // The listener's loading animation ends (a screen of the network layer kind).
    void endListenerLoading();
    // sendErrDlgScene's road: the loading ends, the host scene's modal dialog goes, the screen
    // replaces all layers (or the top one), and the footer button (unless -1) becomes active.
    void returnToScreen(const N_UI::LoaderInfo& screen, bool allLayers, bool header, bool footer, int button,
                        int type = 0);
    // A network modal dialog with a title whose button calls callback on this controller.
    void showModal(const char* title, const char* message, engine::SEL_CallFuncI callback);

private:
    std::map<std::string, engine::Dictionary*> m_pending;  // retained
};
