#pragma once
// The stage of the feature-controller tests: clean keyed fixture databases, the stand-in server
// started and the session pointed at it, an empty running scene for dialogs, no model singleton
// left from an earlier test, and readers for what the server received.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "UI/DataLayer.h"
#include "UI/NetworkModalDlg.h"
#include "engine/base/Dictionary.h"
#include "support/ServerTest.h"

class DataManager;

namespace testsupport {

// A screen that records (retains) every result dictionary delivered to it.
class ResultScreen : public N_UI::DataLayer {
public:
    static ResultScreen* create();
    ~ResultScreen() override;
    void onResult(engine::Object* result);
    // The last result's text under key ("<absent>" when missing).
    std::string last(const char* key) const;
    engine::Dictionary* lastResult() const { return results.empty() ? nullptr : results.back(); }
    std::vector<engine::Dictionary*> results;
};

class ControllerWorld : public ServerTest {
protected:
    typedef std::vector<std::pair<std::string, std::string>> Row;

    void SetUp() override;
    void TearDown() override;

    // Inserts rows, each a list of (column, value) bound as texts.
    void put(const std::string& table, std::initializer_list<Row> rows);
    // The rows of a statement of the test's own.
    engine::Array* select(const std::string& sql);
    // The first row's value under key, "<no row>" when the statement finds none.
    std::string cell(const std::string& sql, const char* key);

    // The request dictionaries ({"func", "params"} and the envelope's members) the server
    // received for func, in order; autoreleased.
    std::vector<engine::Dictionary*> sent(const std::string& func);
    // The raw request JSON texts the server received for func.
    std::vector<std::string> sentJson(const std::string& func);
    // Steps until the screen holds n results.
    bool waitResults(ResultScreen* screen, size_t n);

    // Network dialogs open on the running scene, topmost last.
    static std::vector<N_UI::NetworkModalDlg*> dialogs();
    static N_UI::NetworkModalDlg* topDialog();
    static std::string titleOf(N_UI::NetworkModalDlg* dialog);
    static std::string commentOf(N_UI::NetworkModalDlg* dialog);
    static void press(N_UI::NetworkModalDlg* dialog, int tag);

    // Drops the model singletons the controllers share (none may be held).
    static void dropModels();

    DataManager* dm = nullptr;
};

}  // namespace testsupport
