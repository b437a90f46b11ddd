#pragma once
// A feature controller under test, the screen that asks it, and a clean stage for each test:
// fresh writable directory and settings, an empty running scene (where network dialogs open),
// and a content scale other than 2 so that a dialog that leaves it changed shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/DataLayer.h"
#include "UI/NetworkModalDlg.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Scene.h"
#include "server/StandinServer.h"
#include "services/ControllerBase.h"
#include "services/HttpManagerResponse.h"
#include "support/ServerTest.h"

namespace controllertest {

// A screen: records each result dictionary delivered to it.
class Screen : public N_UI::DataLayer {
public:
    static Screen* create();
    ~Screen() override;
    void onResult(engine::Object* result);
    std::vector<engine::Dictionary*> results;  // retained
};

// A controller with one request road, the way the feature controllers build theirs.
class TestController : public ControllerBase {
public:
    static TestController* create();

    // Keeps {"func": func, "params": {"id": "7"}} as the current request under "TEST_<kind>"
    // ("MULTI_TEST_<kind>" for a multi-request) without sending it.
    void prepare(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& func, int kind,
                 bool multi = false);
    // prepare, then send through the session (multi-requests on its multi road).
    void fetch(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& func, int kind,
               bool multi = false);
    void onCompleted(engine::Object* answer);

    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    void sendErrDlgScene(int tag) override;

    int errorProcCalls = 0;
    int sendErrDlgSceneCalls = 0;
};

class ControllerTest : public testsupport::ServerTest {
protected:
    static constexpr float kScale = 1.5f;

    void SetUp() override;
    void TearDown() override;

    // An answer record for the controller's current request: status and, unless null, the
    // decoded answer text.
    HttpManagerResponse* answer(TestController* controller, int status, const char* json,
                                const char* tag = "TEST_1");
    std::string writable() const { return m_dir.path(); }
    // The scene the director switches to at the next frame (a transition's own scene inside it);
    // null when no switch is pending.
    static engine::Scene* nextScene();
    // The transition's duration; 0 without a transition.
    static float nextFade();
    template <typename T>
    static T* nextLayer() {
        engine::Scene* scene = nextScene();
        if (!scene) return nullptr;
        for (unsigned int i = 0; i < scene->getChildrenCount(); ++i)
            if (auto* layer = dynamic_cast<T*>(scene->getChildren()->objectAtIndex(i))) return layer;
        return nullptr;
    }
    int state() const;

    // The network dialogs open on the running scene, the topmost last.
    static std::vector<N_UI::NetworkModalDlg*> dialogs();
    static N_UI::NetworkModalDlg* topDialog();
    // The dialog's button with that tag, pressed.
    static void press(N_UI::NetworkModalDlg* dialog, int tag);
    static std::string titleOf(N_UI::NetworkModalDlg* dialog);
    static std::string commentOf(N_UI::NetworkModalDlg* dialog);
    static std::string okTextOf(N_UI::NetworkModalDlg* dialog);
};

}  // namespace controllertest
