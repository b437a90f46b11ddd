#pragma once
// A fresh director and caches for each widget test, a bitmap title font and pictures in a
// temporary folder, the compiled test layouts on the search path, and the test's log lines.
// WidgetPanel is a panel that binds one widget of each kind from a layout, as screens do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/ControlButton.h"
#include "UI/GaugeSprite.h"
#include "UI/LabelEx.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

class WidgetPanel : public engine::Layer, public engine::LayoutMemberVariableAssigner {
public:
    static WidgetPanel* create();
    ~WidgetPanel() override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    N_UI::LabelEx* labFit = nullptr;
    N_UI::LabelEx* labPlain = nullptr;
    N_UI::LabelEx* labNoShadow = nullptr;
    N_UI::ControlButton* btnOk = nullptr;
    N_UI::ControlButton* btnKeep = nullptr;
    N_UI::GaugeSprite* gauge = nullptr;
};

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    // A running scene, stepped once so that what is added to it is on stage.
    engine::Scene* stage();
    void frames(int n, float dt = 1.0f / 60) { director()->runFrames(n, dt); }
    // Reads build/layouts/Classes/UI/<name>.ccbi with the framework's widget loaders and the panel's;
    // the panel is added to the stage.
    WidgetPanel* readPanel(const char* name);
    bool logged(const std::string& part) const;
    // The sound manager over the headless audio runtime with its cue files in the temporary
    // folder, and the engine clock pinned (the manager's repeat guard reads it).
    void startSound();
    void advanceMs(int ms) { m_clock->advance(ms / 1000.0); }
    // The effect cues started so far, in order.
    static std::vector<int> effectCues();

    testsupport::TempDir dir;
    engine::Scene* scene = nullptr;
    std::vector<std::string> logs;

private:
    testsupport::TempDir m_writable;
    std::unique_ptr<testsupport::ScopedClock> m_clock;
};
