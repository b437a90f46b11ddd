#pragma once
// A fresh director with the host scene running, the packaged dialog layouts and the test
// layouts on the search path, the dialogs' pictures as blank images (the frame pictures in the
// sprite-frame cache), the sound manager over the headless audio runtime, and the log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Director.h"
#include "support/TestSupport.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace N_UI {
class BaseScene;
}

namespace dialogstest {

// Records what the dialogs report.
class Listener : public engine::Object {
public:
    void pressed(int tag) { tags.push_back(tag); }
    void edited(int tag, const std::string& text) {
        tags.push_back(tag);
        texts.push_back(text);
    }
    std::vector<int> tags;
    std::vector<std::string> texts;
};

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    // Runs a new scene: the host scene's when host is set, else a plain one.
    void runScene(bool host);
    // Enough frames for "Intro" (0.2 s) to end.
    void finishIntro() { loop.stepFrames(20); }
    // A tap on the middle of node, in window points.
    void tapOn(engine::Node* node);
    bool logged(const std::string& part) const;

    testsupport::TempDir dir;
    engine::HostLoop loop;
    engine::Scene* scene = nullptr;
    N_UI::BaseScene* host = nullptr;
    Listener* listener = nullptr;
    std::vector<std::string> logs;

private:
    testsupport::TempDir m_writable;
    std::unique_ptr<testsupport::ScopedClock> m_clock;
};

}  // namespace dialogstest
