#pragma once
// The controllers' test stage: clean keyed databases, no live model singletons, a running scene
// for dialogs, the stand-in server answering as each test scripts it, and a listener that keeps
// (retains) every result delivered to it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "UI/DataLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "server/StandinServer.h"
#include "support/ServerTest.h"

class DataManager;
namespace N_UI {
class BaseScene;
}

namespace road {

// A screen of the network layer kind.
class Listener : public N_UI::DataLayer {
public:
    static Listener* create();
    ~Listener() override;
    void onResult(engine::Object* result);
    engine::Dictionary* last() const { return results.empty() ? nullptr : results.back(); }
    std::vector<engine::Dictionary*> results;  // retained by the listener
};

// One request as the server saw it: func, and params when sent.
struct Sent {
    std::string func;
    bool hasParams = false;
    std::vector<std::pair<std::string, std::string>> params;  // members in order, values as text
    std::string param(const std::string& key) const;
};

class RoadTest : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The app requests the server has seen (the login left out).
    std::vector<Sent> sent() const;
    // Steps frames until the listener holds n results.
    bool waitFor(Listener* listener, size_t n);
    void answer(const std::string& func, const std::string& dataJson);
    void answerRaw(const std::string& func, const std::string& bodyJson);

    void sql(const std::string& statements);
    // One row of a table or query read back, or null.
    engine::Dictionary* rowOf(const std::string& sql);
    std::vector<engine::Dictionary*> rowsOf(const std::string& sql);
    // The user base property as text ("<absent>" when missing).
    static std::string userValue(const char* key);
    static void setUser(std::initializer_list<std::pair<const char*, const char*>> values);

    static engine::Dictionary* row(std::initializer_list<std::pair<const char*, const char*>> entries);
    static engine::Array* rows(std::initializer_list<engine::Dictionary*> items);
    static engine::Array* texts(std::initializer_list<const char*> values);
    static std::string text(engine::Object* row, const char* key);

    // The network dialog on the running scene, topmost, and its texts.
    static std::string dialogTitle();
    static std::string dialogText();
    static bool hasDialog();
    // Presses the open dialog's first button.
    static void pressDialog();

    // A host scene (the live one while kept), with a modal dialog shown when asked.
    N_UI::BaseScene* makeHost(bool withDialog);

    Listener* listener = nullptr;
    DataManager* db = nullptr;
};

}  // namespace road
