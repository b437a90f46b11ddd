// The options and the recording settings: stored switches with their immediate calls, the two
// sliders against the sound manager's category volumes, and the recording pairs' grey-out rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ControlButton.h"
#include "UI/Other/Option.h"
#include "UI/Other/OptionView.h"
#include "UI/Other/RecLayer.h"
#include "UI/SoundManager.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "engine/device/UserDefault.h"
#include "engine/widgets/ControlSlider.h"
#include "java/JavaVM.h"

using N_UI::ControlButton;
using N_UI::Option;
using N_UI::OptionView;
using N_UI::RecLayer;

namespace othertest {
namespace {

// Checks the options screen and the recording settings by pressing their controls and comparing
// three outcomes: the look of the buttons, the values in UserDefault, and the effect on the
// platform or the sound categories. OptionsTest starts the host and then clears the recorded Java
// calls; RecTest builds on it with the recording screen. Stored values are read after the shared
// UserDefault is purged, so they come from the settings file and not from memory. Several tests
// press controls in sequence on one screen, so the order of their steps matters.
class OptionsTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "1"}});
        enterHost();
        java::JavaVM::shared()->clearCalls();
    }
    // Gives back the view inside the layer, since the buttons and sliders belong to it; null when
    // the layout did not load as an Option.
    OptionView* open() {
        auto* s = dynamic_cast<Option*>(N_UI::loadCCB2(Option::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        push(s);
        EXPECT_EQ(Option::kNodeTag, s->getTag());
        return s->getView();
    }
    // The stored value as a fresh read of the settings file sees it.
    static int storedAfterFlush(const char* key) {
        // Dropping the shared instance makes the next getInstance() load the file again. A value
        // that was set but never flushed would then come back as -1.
        engine::UserDefault::purgeSharedUserDefault();
        return engine::UserDefault::getInstance()->getIntegerForKey(key, -1);
    }
    static std::vector<std::string> javaCalls() { return java::JavaVM::shared()->describeCalls(); }
    // A slider gesture: its moves report each new value; lifting reports the last one again.
    static void drag(engine::ControlSlider* slider, float to) {
        // setValue alone is a move of the thumb; the event sent after it stands for the lift of
        // the finger.
        slider->setValue(to);
        slider->sendActionsForControlEvents(engine::kControlEventValueChanged);
    }
    static float category(const char* name) { return audio::getCategoryVolume(name); }
};

TEST_F(OptionsTest, AFreshInstallShowsEverySwitchOn) {
    OptionView* view = open();
    ASSERT_NE(nullptr, view);
    for (const auto& pair : OptionView::kPairs) {
        SCOPED_TRACE(pair.key);
        ASSERT_NE(nullptr, view->getButton(pair.on));
        // The highlight marks the side in force. With nothing stored yet, the on button of a pair
        // must carry it.
        EXPECT_TRUE(view->getButton(pair.on)->isHighlighted());
        EXPECT_FALSE(view->getButton(pair.off)->isHighlighted());
    }
}

TEST_F(OptionsTest, EachSwitchStoresFlushesAndMakesItsCall) {
    OptionView* view = open();
    ASSERT_NE(nullptr, view);
    // The cases run in order on one screen, so each starts from the state the last one left.
    // Turning pair 2 off cancels a notification while turning it on calls nothing, and pair 3
    // repeats its call when off is pressed twice.
    const struct {
        int pair;
        bool on;
        std::vector<std::string> calls;
    } cases[] = {
        {0, false, {}},
        {1, false, {}},
        {2, false, {"cancelLocalNotification(12345)"}},
        {2, true, {}},
        {3, true, {"enablePush()"}},
        {3, false, {"disablePush()"}},
        {3, false, {"disablePush()"}},
        {4, false, {}},
        {5, false, {}},
        {5, true, {}},
    };
    typedef void (OptionView::*Handler)(engine::Object*, unsigned int);
    // Runs parallel to OptionView::kPairs: the same index picks a pair's keys and buttons and the
    // handler that serves them, so a new or moved pair needs the same change here.
    const Handler handlers[] = {&OptionView::btnProperty, &OptionView::btnDirect, &OptionView::btnStamina,
                                &OptionView::btnNews,     &OptionView::btnHelp,   &OptionView::btnHighThroughput};
    for (const auto& c : cases) {
        const OptionView::Pair& pair = OptionView::kPairs[c.pair];
        SCOPED_TRACE(std::string(pair.key) + (c.on ? " on" : " off"));
        java::JavaVM::shared()->clearCalls();
        // The handler learns the chosen side from the button it is given, so the on or the off
        // button is passed to the same handler.
        ControlButton* pressed = view->getButton(c.on ? pair.on : pair.off);
        (view->*handlers[c.pair])(pressed, engine::kControlEventTouchUpInside);
        EXPECT_EQ(c.on, view->getButton(pair.on)->isHighlighted());
        EXPECT_EQ(!c.on, view->getButton(pair.off)->isHighlighted());
        EXPECT_EQ(c.on ? 1 : 0, storedAfterFlush(pair.key));
        // The lists must match in full, so a switch with an empty list must make no platform call.
        EXPECT_EQ(c.calls, javaCalls());
    }
}

TEST_F(OptionsTest, TheMusicFollowsTheThumbAndIsStoredOnRelease) {
    OptionView* view = open();
    ASSERT_NE(nullptr, view);
    engine::ControlSlider* music = view->getBgmSlider();
    ASSERT_NE(nullptr, music);
    EXPECT_FLOAT_EQ(SoundManager::getInstance()->getBgmVolume(), music->getValue());
    music->setValue(0.6f);
    // The category gets a quarter of the slider's value: 0.6 gives 0.15 and 0.3 gives 0.075.
    EXPECT_FLOAT_EQ(0.6f * 0.25f, category("BGM"));
    music->setValue(0.3f);
    EXPECT_FLOAT_EQ(0.3f * 0.25f, category("BGM"));
    // Still the default -1, which no slider position gives, so the two moves changed the sound but
    // stored nothing.
    EXPECT_EQ(-1.0f, engine::UserDefault::getInstance()->getFloatForKey("Setting_AudioVolume_BGM", -1.0f));
    music->sendActionsForControlEvents(engine::kControlEventValueChanged);
    engine::UserDefault::purgeSharedUserDefault();
    EXPECT_FLOAT_EQ(0.3f, engine::UserDefault::getInstance()->getFloatForKey("Setting_AudioVolume_BGM", -1.0f));
}

TEST_F(OptionsTest, TheEffectSliderActsOnlyOnReleaseAndPlaysTheSample) {
    OptionView* view = open();
    ASSERT_NE(nullptr, view);
    engine::ControlSlider* effects = view->getSeSlider();
    ASSERT_NE(nullptr, effects);
    const float before = category("SE");
    // The log may already hold sounds started earlier, so the sample is counted from here.
    const size_t started = audio::AudioLog::started().size();
    effects->setValue(0.8f);
    EXPECT_FLOAT_EQ(before, category("SE")) << "nothing audible while the finger moves";
    effects->sendActionsForControlEvents(engine::kControlEventValueChanged);
    // One slider sets two categories by different factors: 0.8 gives 0.4 for SE, a half, and 0.32
    // for CV, two fifths.
    EXPECT_FLOAT_EQ(0.4f, category("SE"));
    EXPECT_FLOAT_EQ(0.32f, category("CV"));
    engine::UserDefault::purgeSharedUserDefault();
    EXPECT_FLOAT_EQ(0.8f, engine::UserDefault::getInstance()->getFloatForKey("Setting_AudioVolume_SE", -1.0f));
    ASSERT_EQ(started + 1, audio::AudioLog::started().size());
    EXPECT_EQ(1002, audio::AudioLog::started().back().cueId);
    // At 0 the sample stays silent.
    drag(effects, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, category("SE"));
    // The count is still one above the start, from the release at 0.8; the release at 0 added
    // nothing.
    EXPECT_EQ(started + 1, audio::AudioLog::started().size());
}

// Adds the recording screen, with its own way of writing and reading stored switches, to the host
// set up by OptionsTest.
class RecTest : public OptionsTest {
protected:
    RecLayer* openRec() {
        auto* s = dynamic_cast<RecLayer*>(N_UI::loadCCB2(RecLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (s) push(s);
        return s;
    }
    // Called before openRec(), so that the screen finds the values when it opens.
    static void store(const char* key, bool v) { engine::UserDefault::getInstance()->setBoolForKey(key, v); }
    static bool stored(const char* key) {
        engine::UserDefault::purgeSharedUserDefault();
        // A key that was never written also reads as false, so a false result does not prove that
        // something was stored.
        return engine::UserDefault::getInstance()->getBoolForKey(key, false);
    }
    // "h" highlighted, "e" enabled, per button in the order recOn recOff realOn realOff camera icon.
    static std::string state(RecLayer* s) {
        // Every button adds two marks and a space, the last one too: "-e he " means recOn enabled
        // but not chosen and recOff enabled and chosen.
        std::string out;
        for (const char* m : {"recOn", "recOff", "realOn", "realOff", "camera", "icon"}) {
            ControlButton* b = s->getButton(m);
            out += std::string(b->isHighlighted() ? "h" : "-") + (b->isEnabled() ? "e" : "-") + " ";
        }
        return out;
    }
};

TEST_F(RecTest, AFreshInstallHasRecordingOffAndTheRestGreyed) {
    RecLayer* s = openRec();
    ASSERT_NE(nullptr, s);
    // Just the recording pair can be pressed, with off chosen; the four buttons that depend on it
    // are neither highlighted nor enabled.
    EXPECT_EQ("-e he -- -- -- -- ", state(s));
}

TEST_F(RecTest, PairsAgainstTheStoredKeys) {
    RecLayer* s = openRec();
    ASSERT_NE(nullptr, s);
    tap(s->getButton("recOn"));
    EXPECT_TRUE(stored(RecLayer::kRecKey));
    // Recording on wakes the live pair, which shows off because no live choice is stored yet.
    EXPECT_EQ("he -e -e he -- -- ", state(s));
    tap(s->getButton("realOn"));
    EXPECT_TRUE(stored(RecLayer::kLiveKey));
    EXPECT_EQ("he -e he -e -- -- ", state(s)) << "without the grey-out child the source pair ends disabled";
    // Off and on again shows the stored live choice again.
    tap(s->getButton("recOff"));
    EXPECT_EQ("-e he -- -- -- -- ", state(s));
    EXPECT_FALSE(stored(RecLayer::kRecKey));
    // Turning recording off greys the live pair but leaves its key alone, which is how the choice
    // can come back later.
    EXPECT_TRUE(stored(RecLayer::kLiveKey));
    // Pressing the side already in force must change neither the key nor the buttons.
    tap(s->getButton("recOff"));
    EXPECT_EQ("-e he -- -- -- -- ", state(s));
    EXPECT_FALSE(stored(RecLayer::kRecKey));
    tap(s->getButton("recOn"));
    EXPECT_EQ("he -e he -e -- -- ", state(s));
    // Live off clears and greys the source pair.
    tap(s->getButton("realOff"));
    EXPECT_FALSE(stored(RecLayer::kLiveKey));
    EXPECT_EQ("he -e -e he -- -- ", state(s));
}

TEST_F(RecTest, WithTheGreyOutChildTheSourcePairWorksAndOnlyStoresFalse) {
    // All three keys are true before the screen opens, so any false read later was written by a
    // button.
    store(RecLayer::kRecKey, true);
    store(RecLayer::kLiveKey, true);
    store(RecLayer::kCameraKey, true);
    RecLayer* s = openRec();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(RecLayer::kVoiceOnly, labelText(s->getRealSeting()));
    for (const char* m : {"camera", "icon"}) {
        engine::Node* overlay = engine::Node::create();
        // The overlays are added after opening, so the screen has to look for them again when a
        // button is pressed.
        overlay->setTag(RecLayer::kGrayOverlayTag);
        s->getButton(m)->addChild(overlay);
    }
    // Live is already on, so this tap changes no choice; it makes the screen refresh the source
    // pair, now with the overlays in place.
    tap(s->getButton("realOn"));
    EXPECT_TRUE(s->getButton("camera")->isEnabled());
    EXPECT_TRUE(s->getButton("icon")->isEnabled());
    tap(s->getButton("camera"));
    EXPECT_TRUE(stored(RecLayer::kCameraKey)) << "the camera button changes nothing";
    tap(s->getButton("icon"));
    // The icon button stores false under the camera's key: one key serves both buttons, and the
    // highlight and the label follow it.
    EXPECT_FALSE(stored(RecLayer::kCameraKey));
    EXPECT_TRUE(s->getButton("icon")->isHighlighted());
    EXPECT_FALSE(s->getButton("camera")->isHighlighted());
    EXPECT_EQ(RecLayer::kIconText, labelText(s->getRealSeting()));
}

}  // namespace
}  // namespace othertest
