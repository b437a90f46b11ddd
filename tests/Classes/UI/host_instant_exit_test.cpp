// A screen whose exit ends within its own exitTransStarted (as a layout without an "Exit"
// timeline does) and that goes on after the base's part: the host keeps it alive until then.
#include <gtest/gtest.h>

#include "host_scene_fixture.h"

namespace {

class InstantExitScreen : public N_UI::DataLayer {
public:
    static InstantExitScreen* create() { return N_UI::createNode<InstantExitScreen>(); }
    ~InstantExitScreen() override { s_destroyed = true; }
    void exitTransStarted() override {
        m_inTrans = true;
        exitTransFinished();
        // What a screen does after the base's part; only a static is read here.
        s_destroyedDuringExit = s_destroyed;
    }
    static bool s_destroyed;
    static bool s_destroyedDuringExit;
};

bool InstantExitScreen::s_destroyed = false;
bool InstantExitScreen::s_destroyedDuringExit = false;

TEST_F(HostSceneTest, AScreenWhoseExitEndsAtOnceOutlivesItsExitStart) {
    N_UI::BaseScene* host = enter(0, 0);
    ASSERT_NE(nullptr, host);
    InstantExitScreen::s_destroyed = false;
    InstantExitScreen::s_destroyedDuringExit = false;
    ASSERT_TRUE(host->pushLayer(InstantExitScreen::create(), true, true));
    director()->runUntil([host] { return !host->getIsTransition(); }, 1.0f / 60, 120);
    ASSERT_FALSE(host->getIsTransition());

    ASSERT_TRUE(host->replaceLayer(SlideScreen::create("B"), true, true));
    EXPECT_FALSE(InstantExitScreen::s_destroyedDuringExit) << "the screen was freed inside its own exitTransStarted";
    director()->runUntil([host] { return !host->getIsTransition(); }, 1.0f / 60, 120);
    EXPECT_TRUE(InstantExitScreen::s_destroyed) << "released once its exit start has returned";
    EXPECT_EQ(2, host->layerCount());
}

}  // namespace
