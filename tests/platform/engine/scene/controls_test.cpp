/*
 * Drives a button, slider, menu and edit box with touches sent to the view in design coordinates,
 * then checks the events, states and text that result. Each test gets its own images and font in a
 * temporary directory and a scene already on stage. A touch keeps its id from begin to end, and
 * the control that takes the begin also gets the moves and the release. Handlers are counted
 * objects made with new, which the tests release themselves.
 */
#include "SceneFixture.h"
#include "support/TestSupport.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ControlSlider.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/EditBoxDelegate.h"
#include "engine/device/FileUtils.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/TouchDispatcher.h"

using namespace engine;

namespace {

class Receiver : public Object {
public:
    // Keeps each event in order of arrival, so a test can compare a whole touch with one list.
    void onEvent(Object*, unsigned int e) { events.push_back(e); }
    void onMenu(Object*) { ++menus; }
    std::vector<unsigned int> events;
    int menus = 0;
};

class Typing : public Object, public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { log.push_back("changed:" + t); }
    // Logs the text the box holds at that moment, so the entry also shows that the text is still
    // there after editing has ended.
    void editBoxReturn(EditBox* box) override { log.push_back(std::string("return:") + box->getText()); }
    std::vector<std::string> log;
};

}  // namespace

class ControlsTest : public SceneFixture {
protected:
    // The files and the search path have to be in place before a test creates its first sprite,
    // which finds its image by bare name.
    void SetUp() override {
        SceneFixture::SetUp();
        writeTestPng(dir.path() + "btn.png", 40, 20);
        writeTestPng(dir.path() + "track.png", 200, 10);
        writeTestPng(dir.path() + "thumb.png", 20, 20);
        // The smallest font that is of use here: a line height and a single glyph.
        testsupport::writeFile(dir.path() + "font_ui_rdy_label.fnt",
                               "common lineHeight=20 base=16\nchar id=65 x=0 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=10\n");
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        scene = runScene();
        receiver = new Receiver();
    }
    // The base class resets the director first, which takes down the scene and its controls. Only
    // then is the receiver released, so no control outlives the object it reports to. The
    // directory itself goes later, with the fixture.
    void TearDown() override {
        SceneFixture::TearDown();
        receiver->release();
        FileUtils::getInstance()->setSearchPaths({});
    }
    ControlButton* button(Point at) {
        ControlButton* b = ControlButton::create(LabelTTF::create("OK", "font.ttf", 20), Scale9Sprite::create("btn.png"));
        // Larger than the 40 x 20 image, so the background has to stretch. It also makes the touch
        // area known: with the button at (160, 240), a touch at (165, 245) is inside and one at
        // (10, 10) is well outside.
        b->setPreferredSize(Size(100, 40));
        b->setPosition(at);
        // The events are bits joined in one mask, but each is reported on its own, so the log
        // holds one entry per event.
        b->addTargetWithActionForControlEvents(receiver, cccontrol_selector(Receiver::onEvent),
                                               kControlEventTouchDown | kControlEventTouchUpInside | kControlEventTouchUpOutside |
                                                   kControlEventTouchCancel);
        scene->addChild(b);
        return b;
    }
    testsupport::TempDir dir;
    Scene* scene = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(ControlsTest, ButtonEventsStatesAndZoom) {
    ControlButton* b = button(Point(160, 240));
    EXPECT_EQ(b->getContentSize(), Size(100, 40));
    EXPECT_EQ(b->getState(), kControlStateNormal);
    view()->touchBegin(1, Point(160, 240));
    EXPECT_EQ(b->getState(), kControlStateHighlighted);
    ASSERT_NE(b->getActionByTag(ControlButton::kZoomActionTag), nullptr);
    // 0.06 s is enough for the zoom to finish, both on the way up here and on the way back after
    // the release.
    frames(3, 0.02f);
    EXPECT_NEAR(b->getScale(), 1.1f, 1e-4);
    view()->touchEnd(1, Point(165, 245));
    frames(3, 0.02f);
    EXPECT_NEAR(b->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(receiver->events, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchUpInside}));
    // Released outside; a touch outside is not taken at all.
    receiver->events.clear();
    view()->touchBegin(1, Point(160, 240));
    // Leaving the button drops the highlight but not the touch. The button still follows it, which
    // is why the release below is reported as outside.
    view()->touchMove(1, Point(10, 10));
    EXPECT_EQ(b->getState(), kControlStateNormal);
    view()->touchEnd(1, Point(10, 10));
    view()->touchBegin(2, Point(10, 10));
    view()->touchEnd(2, Point(10, 10));
    EXPECT_EQ(receiver->events, (std::vector<unsigned int>{kControlEventTouchDown, kControlEventTouchUpOutside}));
    // Disabled buttons take no touch; the state says 4.
    receiver->events.clear();
    b->setEnabled(false);
    EXPECT_EQ(b->getState(), kControlStateDisabled);
    view()->touchBegin(3, Point(160, 240));
    EXPECT_TRUE(receiver->events.empty());
    // Ends the touch before the button is enabled again, so nothing is left pending.
    view()->touchCancel(3, Point(160, 240));
    b->setEnabled(true);
    b->setSelected(true);
    EXPECT_EQ(b->getState(), kControlStateSelected);
}

TEST_F(ControlsTest, PerStateTitlesColoursLabelsAndBackgrounds) {
    ControlButton* b = button(Point(100, 100));
    b->setTitleForState("押す", kControlStateNormal);
    b->setTitleForState("押した", kControlStateHighlighted);
    b->setTitleColorForState(Color3B(100, 100, 100), kControlStateDisabled);
    EXPECT_EQ(b->getTitleForState(kControlStateSelected), "押す");  // falls back to normal
    b->setHighlighted(true);
    EXPECT_EQ(b->getCurrentTitle(), "押した");
    b->setHighlighted(false);
    b->setEnabled(false);
    // Disabled was given a colour but no title, so its colour has to show on the title it borrows.
    EXPECT_EQ(static_cast<LabelTTF*>(b->getTitleLabel())->getColor(), Color3B(100, 100, 100));
    b->setEnabled(true);
    b->setTitleBMFontForState("font_ui_rdy_label.fnt", kControlStateNormal);
    EXPECT_NE(dynamic_cast<LabelBMFont*>(b->getTitleLabelForState(kControlStateNormal)), nullptr);
    EXPECT_STREQ(b->getTitleBMFontForState(kControlStateNormal), "font_ui_rdy_label.fnt");
    b->setTitleBMFontForState("missing.fnt", kControlStateHighlighted);  // unusable: the label stays
    // Highlighted never got a label of its own, so it falls back to the normal one, which is now
    // the bitmap font label.
    EXPECT_EQ(b->getTitleLabelForState(kControlStateHighlighted), b->getTitleLabelForState(kControlStateNormal));
    Scale9Sprite* pressed = Scale9Sprite::create("btn.png");
    b->setBackgroundSpriteForState(pressed, kControlStateHighlighted);
    b->setHighlighted(true);
    EXPECT_EQ(b->getBackgroundSprite(), pressed);
    EXPECT_EQ(pressed->getContentSize(), Size(100, 40));  // preferred size
    // Without a preferred size the background follows the title plus margins.
    ControlButton* fit = ControlButton::create(LabelTTF::create("abcd", "f", 20), Scale9Sprite::create("btn.png"));
    // No preferred size was set, so the size is the measured text plus 48 across and 24 down.
    EXPECT_EQ(fit->getContentSize(),
              Size(TextMetrics::measure("abcd", 20).width + 48, TextMetrics::lineHeight(20) + 24));
    EXPECT_EQ(ControlButton::create(Node::create(), nullptr), nullptr);
}

TEST_F(ControlsTest, ButtonPriorityAndRemovalInsideItsHandler) {
    ControlButton* low = button(Point(160, 240));
    ControlButton* high = button(Point(160, 240));
    // The lower number is asked first, so -130 takes the touch and -128 never sees it. Both
    // buttons lie on the same spot, so only the priority can decide.
    high->setTouchPriority(-130);
    low->setTouchPriority(-128);
    view()->touchBegin(1, Point(160, 240));
    EXPECT_TRUE(high->isPushed());
    EXPECT_FALSE(low->isPushed());
    view()->touchEnd(1, Point(160, 240));
    // Takes the button out of the scene from inside its own event. The control is still busy
    // reporting at that point and has to survive until it is done.
    struct Remover : public Object {
        void go(Object* sender, unsigned int) { static_cast<Node*>(sender)->removeFromParentAndCleanup(true); }
    };
    Remover* r = new Remover();
    high->addTargetWithActionForControlEvents(r, cccontrol_selector(Remover::go), kControlEventTouchUpInside);
    view()->touchBegin(2, Point(160, 240));
    view()->touchEnd(2, Point(160, 240));
    // Read before any further frame runs, because the test holds no reference to the button once
    // it has left the scene.
    EXPECT_EQ(high->getParent(), nullptr);
    frames(2);
    r->release();
}

TEST_F(ControlsTest, SliderReportsWhileDraggingAndOnceMoreOnRelease) {
    ControlSlider* s = ControlSlider::create("track.png", "track.png", "thumb.png");
    ASSERT_NE(s, nullptr);
    s->setMinimumValue(0);
    s->setMaximumValue(1);
    // Set before the watcher is added, so this change cannot end up in values.
    s->setValue(1.0f);
    s->setPosition(160, 240);  // spans x 60..260
    s->setTouchPriority(-130);
    scene->addChild(s);
    std::vector<float> values;
    struct Watch : public Object {
        std::vector<float>* out;
        void changed(Object* sender, unsigned int) { out->push_back(static_cast<ControlSlider*>(sender)->getValue()); }
    };
    Watch* w = new Watch();
    // out has no initial value, so it must be set before the first event arrives.
    w->out = &values;
    s->addTargetWithActionForControlEvents(w, cccontrol_selector(Watch::changed), kControlEventValueChanged);
    view()->touchBegin(1, Point(260, 240));
    // The value is the position along the track, (160 - 60) / 200 = 0.5, while the touch at 260
    // was at the far end and gave 1. Begin, move and release report once each, which makes three.
    view()->touchMove(1, Point(160, 240));
    view()->touchEnd(1, Point(160, 240));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 1.0f, 1e-4);
    EXPECT_NEAR(values[1], 0.5f, 1e-4);
    EXPECT_NEAR(values[2], 0.5f, 1e-4);  // the release reports the final value again
    // Values beyond the maximum are held at it, so 7 becomes 1.
    s->setValue(7);
    EXPECT_FLOAT_EQ(s->getValue(), 1);
    EXPECT_EQ(ControlSlider::create("track.png", "missing.png", "thumb.png"), nullptr);
    w->release();
}

TEST_F(ControlsTest, MenuItemsActivateOnReleaseAtTheMenusPriority) {
    MenuItemSprite* item = MenuItemSprite::create(Sprite::create("btn.png"), Sprite::create("btn.png"), receiver,
                                                  menu_selector(Receiver::onMenu));
    ASSERT_NE(item, nullptr);
    Menu* menu = Menu::create(item, nullptr);
    // One step ahead of the button's -129, so the menu is asked first and takes the touch while
    // its item is enabled.
    menu->setHandlerPriority(-130);
    item->setPosition(0, 0);  // the menu sits at the window's centre
    scene->addChild(menu);
    ControlButton* under = button(Point(160, 240));
    under->setTouchPriority(-129);
    view()->touchBegin(1, Point(165, 245));
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(under->isPushed());
    view()->touchEnd(1, Point(165, 245));
    EXPECT_EQ(receiver->menus, 1);
    // Sliding off the item and releasing activates nothing.
    view()->touchBegin(2, Point(165, 245));
    view()->touchMove(2, Point(10, 10));
    view()->touchEnd(2, Point(10, 10));
    EXPECT_EQ(receiver->menus, 1);
    // With no enabled item under the finger the menu turns the touch down, and it passes on to the
    // next control in line.
    item->setEnabled(false);
    view()->touchBegin(3, Point(165, 245));  // the button below gets it now
    EXPECT_TRUE(under->isPushed());
    view()->touchEnd(3, Point(165, 245));
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr), nullptr);
    // A menu accepts only menu items, so the plain node is left out and the count stays at 1.
    menu->addChild(Node::create());
    EXPECT_EQ(menu->getChildrenCount(), 1u);
}

TEST_F(ControlsTest, EditBoxTakesTypedTextAndReturn) {
    EditBox* box = EditBox::create(Size(200, 30), Scale9Sprite::create("btn.png"));
    ASSERT_NE(box, nullptr);
    Typing* typing = new Typing();
    box->setDelegate(typing);
    // The limit counts characters, not bytes. Each of the five kana typed below takes three bytes
    // in UTF-8, so four of them stay, twelve bytes in all, and none is cut in half.
    box->setMaxLength(4);
    box->setInputFlag(kEditBoxInputFlagPassword);
    box->setInputMode(kEditBoxInputModeEmailAddr);
    box->setReturnType(kKeyboardReturnTypeDone);
    box->setFont("/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf", 14);
    box->setTouchPriority(-134);
    box->setPosition(160, 240);
    scene->addChild(box, 10);
    view()->touchBegin(1, Point(160, 240));
    view()->touchEnd(1, Point(160, 240));
    EXPECT_TRUE(box->isEditing());
    box->typeText("あいうえお");
    EXPECT_STREQ(box->getText(), "あいうえ");
    // Only the displayed text is masked, with one star per character. getText still gives the real
    // one.
    EXPECT_EQ(box->getDisplayedText(), "****");
    box->pressReturn();
    // The five characters arrive as one change, already cut to four. Return ends the editing first
    // and is reported last.
    EXPECT_EQ(typing->log, (std::vector<std::string>{"begin", "changed:あいうえ", "end", "return:あいうえ"}));
    box->setText("longer than four");  // set by code: not cut
    EXPECT_STREQ(box->getText(), "longer than four");
    EXPECT_EQ(EditBox::create(Size(10, 10), nullptr), nullptr);
    // The box stays in the scene until the fixture is torn down, so it has to forget the delegate
    // before that is released.
    box->setDelegate(nullptr);
    typing->release();
}
