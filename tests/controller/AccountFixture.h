#pragma once
// The stage of the account and social controller tests: clean keyed databases, a fresh writable
// directory and settings, the stand-in server answering each request from a fixture file, an
// empty running scene (or the host scene) where network dialogs open, and a screen that records
// every result delivered to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/NetworkModalDlg.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Scene.h"
#include "server/StandinServer.h"
#include "support/ServerTest.h"

class DataManager;

namespace accounttest {

// A screen that keeps each result (retained) delivered to onResult.
class Recorder : public N_UI::DataLayer {
public:
    static Recorder* create();
    ~Recorder() override;
    void onResult(engine::Object* result);
    static engine::SEL_CallFuncO selector() { return callfuncO_selector(Recorder::onResult); }
    engine::Dictionary* last() const;
    std::vector<engine::Object*> results;  // retained; null entries for null deliveries
};

// The text under key ("<absent>" when missing), numbers as their text.
std::string text(engine::Object* dictionary, const char* key);
engine::Dictionary* dict(engine::Object* dictionary, const char* key);
engine::Array* array(engine::Object* dictionary, const char* key);
engine::Dictionary* at(engine::Array* rows, unsigned int i);

class AccountTest : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the server (once) and answers func with the fixture file (answers/NAME) from now on.
    void serve(const std::string& func, const std::string& fixture);
    // The same with a JSON text.
    void serveJson(const std::string& func, const std::string& body);
    // What the server saw for func, in order.
    std::vector<standin::ReceivedRequest> requestsFor(const std::string& func) const;
    // The request body of the i-th request for func as engine objects ({"func", "params", ...}).
    engine::Dictionary* sent(const std::string& func, size_t i = 0);
    // Steps frames until cond holds (at most 5 s).
    bool waitFor(const std::function<bool()>& cond);
    void frames(int n);
    void sql(const std::string& statements);

    // The host scene with the home screen, entered and settled; then screen pushed on it.
    N_UI::BaseScene* enterHost();
    void pushScreen(N_UI::DataLayer* screen);
    N_UI::DataLayer* topLayer();

    std::vector<N_UI::NetworkModalDlg*> dialogs();
    N_UI::NetworkModalDlg* topDialog();
    // Presses the dialog's first button.
    void press(N_UI::NetworkModalDlg* dialog);
    static std::string titleOf(N_UI::NetworkModalDlg* dialog);
    static std::string commentOf(N_UI::NetworkModalDlg* dialog);
    bool logged(const std::string& part) const;
    // The scene the director replaces the running one with next (inside a transition), or null.
    static engine::Scene* nextScene();
    // True when the next scene holds a layer of exactly class T.
    template <class T>
    static bool nextSceneHolds() {
        engine::Scene* next = nextScene();
        engine::Array* children = next ? next->getChildren() : nullptr;
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (dynamic_cast<T*>(children->objectAtIndex(i))) return true;
        return false;
    }

    DataManager* db = nullptr;
    Recorder* screen = nullptr;  // in the running scene
    std::vector<std::string> logs;
};

}  // namespace accounttest
