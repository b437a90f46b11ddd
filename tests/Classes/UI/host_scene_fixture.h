#pragma once
// The host scene entered on a fresh director, over clean fixture databases and a pinned clock,
// with test screens that slide in and out the way screens do and log their movements.
#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "host_fixture.h"

class DataManager;

// A screen whose exit and enter are 0.2 s moves by the window width.
class SlideScreen : public N_UI::DataLayer {
public:
    static SlideScreen* create(const std::string& name);
    void enterTransStarted() override;
    void exitTransStarted() override;
    // "exit A", "exit A done", "enter B", "enter B done", in the order they happened.
    static std::vector<std::string>& log();
    std::string name;

private:
    void enterDone() {
        log().push_back("enter " + name + " done");
        enterTransFinished();
    }
    void exitDone() {
        log().push_back("exit " + name + " done");
        exitTransFinished();
    }
};

class HostSceneTest : public HostTest {
protected:
    // 2014-06-01 12:00:00 local time.
    static time_t startTime();
    void SetUp() override;
    void TearDown() override;

    // Enters a new host scene at scene/layer (the running scene) and steps one frame.
    N_UI::BaseScene* enter(int scene, int layer, bool header = true, bool footer = true);
    void sql(const std::string& statements);
    // Stores a user base of texts (level master rows 1-3 are in place).
    void setUser(std::initializer_list<std::pair<const char*, std::string>> values);
    // A press on footer button i (its action, as the button sends it).
    void press(N_UI::BaseScene* host, int i);
    std::string text(N_UI::BaseScene* host, const char* member);
    bool shown(N_UI::BaseScene* host, const char* member);

    DataManager* db = nullptr;
    testsupport::ScopedClock clock{startTime()};
};
