/*
 * Tests the UI button over the engine's control button: titles, backgrounds, fitting, custom
 * layout properties, touches and sound effects. Buttons come from a layout through the fixture's
 * readPanel, or are built in code and finished by onNodeLoaded, the step that settles titles and
 * runs the fits. Touches are sent to the GL view and reach a button through the dispatcher;
 * stepping frames then moves its zoom action on. Results are read from the button, from the
 * fixture's log and from its list of effect cues.
 */
#include <climits>

#include "widgets_fixture.h"

#include "engine/device/GLView.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutProperty.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

using Button = N_UI::ControlButton;
using namespace engine;

namespace {

// The states that carry a title of their own in these tests. Backgrounds are also checked for the
// selected state, which has its own list further down.
const unsigned int kTitleStates[] = {kControlStateNormal, kControlStateHighlighted, kControlStateDisabled};
const Color3B kGrey(100, 100, 100);

// Null if the state's title is of another label class, so a TrueType title shows up as a null
// pointer and not as a wrong cast.
LabelBMFont* bitmapTitle(Button* b, unsigned int state) {
    return dynamic_cast<LabelBMFont*>(b->getTitleLabelForState(state));
}

// Builds a property value as the layout reader would pass it. The number goes to the float slot
// for kFloat and to the int slot for every other type; the text is used only for kString.
LayoutCustomValue* value(LayoutProperty::Type type, double number, const char* text = "") {
    LayoutProperty p;
    p.type = type;
    if (type == LayoutProperty::kFloat) p.value.floats[0] = static_cast<float>(number);
    else p.value.ints[0] = static_cast<int>(number);
    if (type == LayoutProperty::kString) p.value.strings[0] = text;
    return LayoutCustomValue::create(p);
}

// A button built in code with a bitmap title, as a layout without a TrueType size leaves it.
Button* bitmapButton(const char* title, const Size& preferred) {
    Button* b = Button::create();
    // Title, font and size are set before onNodeLoaded, because that call works from what the
    // button holds at that moment.
    b->setTitleForState(title, kControlStateNormal);
    b->setTitleBMFontForState(Button::kTitleBMFont, kControlStateNormal);
    b->setPreferredSize(preferred);
    b->onNodeLoaded(b, nullptr);
    return b;
}

}  // namespace

TEST_F(WidgetsTest, ButtonFromItsLayoutScalesBitmapTitlesAndTakesItsPriority) {
    WidgetPanel* panel = readPanel("widgets_panel");
    ASSERT_NE(nullptr, panel);
    ASSERT_NE(nullptr, panel->btnOk);
    ASSERT_NE(nullptr, panel->btnKeep);
    Button* ok = panel->btnOk;
    EXPECT_EQ(0, ok->getType());
    EXPECT_EQ(28.0f, ok->getTitleTTFSize());
    for (unsigned int state : kTitleStates) {
        LabelBMFont* title = bitmapTitle(ok, state);
        ASSERT_NE(nullptr, title) << state;
        EXPECT_STREQ(Button::kTitleBMFont, title->getFntFile());
        // The scale is the TrueType size over the bitmap font's 14: 28 / 14 = 2.
        EXPECT_FLOAT_EQ(2.0f, title->getScale());
        EXPECT_STREQ("OK", title->getString());
    }
    // Its title was a bitmap label already: no TrueType size, scale 1.
    Button* keep = panel->btnKeep;
    EXPECT_EQ(0.0f, keep->getTitleTTFSize());
    EXPECT_FLOAT_EQ(1.0f, bitmapTitle(keep, kControlStateNormal)->getScale());

    EXPECT_EQ(-128, ok->getTouchPriority());    // "touchPriority" 0
    EXPECT_EQ(-128, keep->getTouchPriority());  // "abc" reads as 0
    EXPECT_EQ(3, ok->getZOrder());
    EXPECT_EQ(0.8f, ok->getBaseScale());
    EXPECT_EQ(5, ok->getPlayId());
    EXPECT_EQ(0, keep->getPlayId());

    // A plain control at the engine's priority under the same point loses the touch.
    engine::ControlButton* under = engine::ControlButton::create("下", "f", 20);
    under->setPreferredSize(Size(100, 40));
    under->setPosition(Point(160, 240));
    scene->addChild(under);
    frames(1);
    director()->getOpenGLView()->touchBegin(1, Point(160, 240));
    EXPECT_TRUE(ok->isPushed());
    EXPECT_FALSE(under->isPushed());
    director()->getOpenGLView()->touchEnd(1, Point(160, 240));
}

TEST_F(WidgetsTest, ButtonZoomsFromItsBaseScaleWhileHeldAndBack) {
    WidgetPanel* panel = readPanel("widgets_panel");
    ASSERT_NE(nullptr, panel);
    Button* ok = panel->btnOk;
    director()->setContentScaleFactor(1.0f);
    GLView* view = director()->getOpenGLView();
    view->touchBegin(1, Point(160, 240));
    EXPECT_EQ(kControlStateHighlighted, ok->getState());
    ASSERT_NE(nullptr, ok->getActionByTag(Button::kZoomActionTag));
    EXPECT_EQ(1.0f, director()->getContentScaleFactor());  // put back after the call
    // Four frames of 0.02 s are enough for the zoom to finish. The target is 1.1 times the base
    // scale: 0.8 x 1.1 = 0.88, not 1.1.
    frames(4, 0.02f);
    EXPECT_NEAR(0.88f, ok->getScale(), 1e-4);
    view->touchEnd(1, Point(160, 240));
    EXPECT_EQ(kControlStateNormal, ok->getState());
    // Letting go returns to the base scale of 0.8, not to 1.
    frames(3, 0.02f);
    EXPECT_NEAR(0.8f, ok->getScale(), 1e-4);

    // Without zoom on touch down nothing runs; a disabled button let go stays disabled.
    ok->setZoomOnTouchDown(false);
    // The button is disabled while the finger is still down, so this checks that the release does
    // not put it back to normal.
    view->touchBegin(2, Point(160, 240));
    EXPECT_EQ(nullptr, ok->getActionByTag(Button::kZoomActionTag));
    ok->setEnabled(false);
    view->touchEnd(2, Point(160, 240));
    EXPECT_EQ(kControlStateDisabled, ok->getState());
    EXPECT_EQ(kGrey, ok->getTitleColorForState(ok->getState()));
}

TEST_F(WidgetsTest, ButtonGreysItsDisabledStateUnlessTheLayoutSaysNot) {
    WidgetPanel* panel = readPanel("widgets_panel");
    ASSERT_NE(nullptr, panel);
    Button* ok = panel->btnOk;
    // Remembered to show that the disabled state has a separate sprite on the same frame. With one
    // sprite for both states, greying one would grey the other.
    Scale9Sprite* normalBackground = ok->getBackgroundSpriteForState(kControlStateNormal);
    ok->setEnabled(false);
    EXPECT_EQ(kGrey, static_cast<LabelBMFont*>(ok->getTitleLabel())->getColor());
    EXPECT_EQ(kGrey, ok->getBackgroundSprite()->getColor());
    EXPECT_NE(normalBackground, ok->getBackgroundSprite());  // its own copy of the picture
    EXPECT_EQ(normalBackground->getSpriteFrame(), ok->getBackgroundSprite()->getSpriteFrame());
    ok->setEnabled(true);
    EXPECT_EQ(Color3B::WHITE, ok->getBackgroundSprite()->getColor());
    EXPECT_EQ(Color3B::WHITE, static_cast<LabelBMFont*>(ok->getTitleLabel())->getColor());

    // This button's layout opts out of the greying, so its title and background stay white when it
    // is disabled.
    Button* keep = panel->btnKeep;
    keep->setEnabled(false);
    EXPECT_EQ(Color3B::WHITE, static_cast<LabelBMFont*>(keep->getTitleLabel())->getColor());
    EXPECT_EQ(Color3B::WHITE, keep->getBackgroundSprite()->getColor());
    // Screens grey and restore a state themselves.
    keep->setDisableImage(kControlStateDisabled);
    EXPECT_EQ(kGrey, keep->getBackgroundSprite()->getColor());
    keep->setNormalImage(kControlStateDisabled);
    EXPECT_EQ(Color3B::WHITE, keep->getBackgroundSprite()->getColor());
    EXPECT_EQ(Color3B::WHITE, keep->getTitleColorForState(kControlStateDisabled));
}

TEST_F(WidgetsTest, ButtonGrowsToItsTitleAndShrinksALongTitle) {
    // "OK" is 20 wide and 20 high: 60 needed, the button keeps its 100 x 40.
    Button* narrow = bitmapButton("OK", Size(100, 40));
    narrow->fitButtonSize();
    EXPECT_EQ(Size(100, 40), narrow->getPreferredSize());
    EXPECT_EQ(20.0f, narrow->getTitleWidth());
    // Twelve letters of 10 make 120, plus 40 of margin gives a width of 160. The height goes from
    // 20 to 30: the title's 20 plus 10.
    Button* wide = bitmapButton("LONGER TITLE", Size(100, 20));
    wide->fitButtonWidth();
    EXPECT_EQ(Size(160, 20), wide->getPreferredSize());
    wide->fitButtonHeight();
    EXPECT_EQ(Size(160, 30), wide->getPreferredSize());

    // The scale goes down in steps of 0.05 until title width x scale + 15 fits the button. For
    // eleven letters 0.8 still gives 103, over the 100 available, and 0.75 gives 97.5. The
    // shrinking ends at about 0.5 even when the title is still too wide.
    struct Case {
        const char* title;
        float scale;
    } cases[] = {
        {"ABCDEFGH", 1.0f},               // 80 + 15 fits 100
        {"ABCDEFGHIJK", 0.75f},           // 110 x 0.75 + 15 = 97.5
        {"ABCDEFGHIJKLMNOPQRST", 0.5f},   // would need 0.425: stops at about 0.5
    };
    for (const Case& c : cases) {
        Button* b = bitmapButton(c.title, Size(100, 40));
        b->fitLabelSize();
        // The fit has to reach the label of each state, or the title would change size when the
        // button is pressed or disabled.
        for (unsigned int state : kTitleStates)
            EXPECT_NEAR(c.scale, b->getTitleLabelForState(state)->getScale(), 1e-4) << c.title << " " << state;
    }
    // Layout flags run the fits when the button is loaded.
    Button* flagged = Button::create();
    flagged->setTitleForState("ABCDEFGHIJK", kControlStateNormal);
    flagged->setPreferredSize(Size(100, 40));
    flagged->setFitFontSize(true);
    flagged->setFitButtonWidthSize(true);
    flagged->onNodeLoaded(flagged, nullptr);
    // Bitmap titles for the engine's TrueType size 30 (scale 30 / 14); the width fit comes first
    // (110 + 40), then the title shrinks to fit 150.
    EXPECT_EQ(150.0f, flagged->getPreferredSize().width);
    // Starting at about 2.143, 18 steps leave 1.243, which needs 110 x 1.243 + 15 = 151.7 and is
    // too wide for 150. The 19th step leaves 1.193 and needs 146.2.
    EXPECT_NEAR(30.0 / 14 - 19 * 0.05, flagged->getTitleLabelForState(kControlStateNormal)->getScale(), 1e-4);
}

TEST_F(WidgetsTest, ButtonCustomPropertiesAnswerAsTheReaderExpects) {
    Button* b = Button::create();
    Button* other = Button::create();
    // The answer is what the handler returns: true means the property is dealt with, false leaves
    // it to the reader.
    struct Case {
        const char* name;
        LayoutCustomValue* v;
        bool answer;
    } cases[] = {
        {"playId", value(LayoutProperty::kInteger, 7), false},  // taken, yet left to the reader's assigner too
        {"zOrder", value(LayoutProperty::kInteger, 4), true},
        {"touchPriority", value(LayoutProperty::kInteger, 10), true},
        {"baseScale", value(LayoutProperty::kFloat, 0.9), true},
        {"fitButtonSize", value(LayoutProperty::kCheck, 1), true},
        {"fitButtonWidthSize", value(LayoutProperty::kCheck, 1), true},
        {"fitFontSize", value(LayoutProperty::kCheck, 1), true},
        {"notSettingDisableImg", value(LayoutProperty::kCheck, 1), true},
        {"nonShadow", value(LayoutProperty::kCheck, 1), false},
        {"atlas", value(LayoutProperty::kString, 0, "a.plist"), false},
    };
    for (const Case& c : cases) {
        // The same property aimed at another object must be refused first; the checks after the
        // loop confirm that the other button's flags did not change.
        EXPECT_FALSE(b->onAssignCCBCustomProperty(other, c.name, c.v)) << c.name;
        EXPECT_EQ(c.answer, b->onAssignCCBCustomProperty(b, c.name, c.v)) << c.name;
    }
    EXPECT_EQ(7, b->getPlayId());
    EXPECT_EQ(4, b->getZOrder());
    // Layout priorities count from -128, so 10 becomes -118.
    EXPECT_EQ(-118, b->getTouchPriority());
    EXPECT_FLOAT_EQ(0.9f, b->getBaseScale());
    EXPECT_TRUE(b->getFitButtonSize() && b->getFitButtonWidthSize() && b->getFitFontSize() && b->getNotSettingDisableImg());
    EXPECT_FALSE(other->getFitButtonSize() || other->getNotSettingDisableImg());
    // A base scale that would hide the pressed button is refused.
    EXPECT_TRUE(b->onAssignCCBCustomProperty(b, "baseScale", value(LayoutProperty::kFloat, 0)));
    EXPECT_FLOAT_EQ(0.9f, b->getBaseScale());
    EXPECT_FALSE(b->onAssignCCBMemberVariable(b, "btnOk", other));
    // A downloaded layout's numbers at and past int's ends stop there.
    EXPECT_TRUE(b->onAssignCCBCustomProperty(b, "touchPriority", value(LayoutProperty::kInteger, INT_MIN)));
    EXPECT_EQ(INT_MIN, b->getTouchPriority());
    // The float is first brought to int's upper end, then 128 is taken away. Converting 1e30
    // straight to int would be undefined in C++. At the lower end the subtraction also stops at
    // INT_MIN.
    EXPECT_TRUE(b->onAssignCCBCustomProperty(b, "touchPriority", value(LayoutProperty::kFloat, 1e30)));
    EXPECT_EQ(INT_MAX - 128, b->getTouchPriority());
    EXPECT_TRUE(b->onAssignCCBCustomProperty(b, "zOrder", value(LayoutProperty::kFloat, -1e30)));
    EXPECT_EQ(INT_MIN, b->getZOrder());
}

TEST_F(WidgetsTest, ButtonWithTrueTypeTitlesKeepsThemInTheRoundedFont) {
    Button* b = Button::create();
    b->setTitleForState("はい", kControlStateNormal);
    // Type 1 keeps TrueType titles. A button left at its default type has them replaced by bitmap
    // labels in onNodeLoaded, as the flagged button in the fitting test shows.
    b->initialize(1);
    b->onNodeLoaded(b, nullptr);
    for (unsigned int state : kTitleStates) {
        auto* title = dynamic_cast<LabelTTF*>(b->getTitleLabelForState(state));
        ASSERT_NE(nullptr, title) << state;
        EXPECT_STREQ(N_UI::LabelEx::kFontName, title->getFontName());
        EXPECT_TRUE(title->isShadowEnabled());
    }
    EXPECT_EQ(Size(1.5f, -1.5f), static_cast<LabelTTF*>(b->getTitleLabel())->getShadowOffset());
    // Neither the bitmap-title setter nor the title fit touches TrueType titles.
    const float scale = b->getTitleLabel()->getScale();
    // The new text is not taken over at all: the old title is still there afterwards, at the same
    // scale.
    b->setTitle("いいえ");
    b->fitLabelSize();
    EXPECT_EQ("はい", b->getTitleForState(kControlStateNormal));
    EXPECT_EQ(scale, b->getTitleLabel()->getScale());
}

TEST_F(WidgetsTest, ButtonTitleAndBackgroundsForAllStates) {
    Button* b = bitmapButton("OK", Size(100, 40));
    b->setTitle("NEXT");
    for (unsigned int state : kTitleStates) EXPECT_EQ("NEXT", b->getTitleForState(state)) << state;
    b->setHighlighted(true);  // a new layout pass keeps the text
    EXPECT_STREQ("NEXT", bitmapTitle(b, kControlStateHighlighted)->getString());
    b->setHighlighted(false);

    Texture2D* t = TextureCache::getInstance()->addImage("btn.png");
    ASSERT_NE(nullptr, t);
    // Registers a 20 x 20 part of the picture under a name of its own, so the sprite rectangle
    // tells whether the frame was used or the whole picture.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, 20, 20)), "btn_small.png");
    b->setBackgroundSpriteFrame("btn_small.png");
    const unsigned int all[] = {kControlStateNormal, kControlStateHighlighted, kControlStateDisabled, kControlStateSelected};
    for (unsigned int state : all)
        EXPECT_EQ(Rect(0, 0, 20, 20), b->getBackgroundSpriteForState(state)->getSpriteRect()) << state;
    // An unknown frame name must leave the current sprite in place and be logged, not leave the
    // button without a background.
    Scale9Sprite* before = b->getBackgroundSpriteForState(kControlStateHighlighted);
    b->setBackgroundSpriteFrame("not_loaded.png");
    EXPECT_EQ(before, b->getBackgroundSpriteForState(kControlStateHighlighted));
    EXPECT_TRUE(logged("not_loaded.png"));

    b->setBackgroundSprite("bar.png");
    for (unsigned int state : all) {
        EXPECT_EQ(Size(100, 20), b->getBackgroundSpriteForState(state)->getOriginalSize()) << state;
        // Each state needs a sprite of its own: a shared one would carry the grey of the disabled
        // state into the others.
        for (unsigned int another : all)
            if (another != state) {
                EXPECT_NE(b->getBackgroundSpriteForState(state), b->getBackgroundSpriteForState(another));
            }
    }
    before = b->getBackgroundSpriteForState(kControlStateNormal);
    // A missing picture file is handled like an unknown frame: the earlier sprite object stays,
    // which the pointer comparison shows.
    b->setBackgroundSprite("missing.png");
    EXPECT_EQ(before, b->getBackgroundSpriteForState(kControlStateNormal));
}

TEST_F(WidgetsTest, LayoutWithMissingAndWrongMembersAndOddValuesStillLoads) {
    WidgetPanel* panel = readPanel("widgets_panel_missing");
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(nullptr, panel->btnOk);     // not in the layout
    EXPECT_EQ(nullptr, panel->labPlain);  // a plain label is no LabelEx
    EXPECT_EQ(nullptr, panel->gauge);     // a sprite is no gauge
    EXPECT_TRUE(logged("tests/Classes/UI/WidgetPanel function:onAssignCCBMemberVariable line:"));
    ASSERT_NE(nullptr, panel->btnKeep);
    // The numbers follow the usual rules on cut or refused input: 3 - 128 = -125 for the priority,
    // and a base scale left at 1, so that the press below zooms to 1.1.
    Button* keep = panel->btnKeep;
    EXPECT_EQ(-125, keep->getTouchPriority());  // 3.7 read as 3
    EXPECT_EQ(0, keep->getPlayId());            // "x" reads as 0: the default effect
    EXPECT_EQ(1.0f, keep->getBaseScale());      // "abc" refused
    EXPECT_TRUE(logged("baseScale"));
    director()->getOpenGLView()->touchBegin(1, Point(160, 100));
    frames(4, 0.02f);
    EXPECT_NEAR(1.1f, keep->getScale(), 1e-4);
    director()->getOpenGLView()->touchEnd(1, Point(160, 100));
    // The cue is 1000 plus the effect number; with no play id the button uses effect 2.
    EXPECT_EQ((std::vector<int>{1002}), effectCues());
}

TEST_F(WidgetsTest, PressPlaysTheButtonsEffectOrTheDefaultOne) {
    WidgetPanel* panel = readPanel("widgets_panel");
    ASSERT_NE(nullptr, panel);
    GLView* view = director()->getOpenGLView();
    // A full press and release, followed by 100 ms so that two presses do not fall at the same
    // moment.
    auto tap = [&](const Point& at) {
        view->touchBegin(1, at);
        view->touchEnd(1, at);
        advanceMs(100);
    };
    tap(Point(160, 240));  // "playId" 5
    tap(Point(160, 100));  // none: effect 2
    tap(Point(10, 10));    // on no button
    panel->btnOk->setEnabled(false);
    tap(Point(160, 240));  // a disabled button takes no touch
    // Four taps give two cues, 1005 for the button with id 5 and 1002 for the one without. The tap
    // on empty space and the one on the disabled button add nothing.
    EXPECT_EQ((std::vector<int>{1005, 1002}), effectCues());
    // Presses 100 ms apart each play.
    tap(Point(160, 100));
    tap(Point(160, 100));
    // The list keeps growing through the test, so the two new cues follow the earlier pair.
    EXPECT_EQ((std::vector<int>{1005, 1002, 1002, 1002}), effectCues());
}
