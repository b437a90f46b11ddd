#pragma once
// The widget tests' stage with the host scene running on it, the packaged dialog layouts on the
// search path and the dialogs' pictures as blank images (the frame pictures in the sprite-frame
// cache); a listener records what the dialogs report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/device/HostLoop.h"
#include "widgets_fixture.h"

namespace N_UI {
class BaseScene;
}

namespace dialogstest {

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

class DialogsTest : public WidgetsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a new scene: the host scene's when withHost is set, else a plain one.
    void runScene(bool withHost);
    // Enough frames for "Intro" (0.2 s) to end.
    void finishIntro() { loop.stepFrames(20); }
    // A tap on node's anchor, in window points.
    void tapOn(engine::Node* node);

    engine::HostLoop loop;
    N_UI::BaseScene* host = nullptr;
    Listener* listener = nullptr;
};

}  // namespace dialogstest
