// Authored layouts, compiled at build time, read back through the node reader: members with
// their kind checks, selectors, callback points, custom properties, the node-loaded order,
// sub-files with their own timelines, and files the reader must refuse.
#include <unistd.h>

#include <cstring>
#include <limits>
#include <fstream>

#include "LayoutNodesTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/widgets/ControlButton.h"
#include "engine/base/Data.h"
#include "engine/device/FileUtils.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerGradient.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutFileWriter.h"
#include "engine/layout/LayoutLabelTTFLoader.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoaderListener.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Reads layouts compiled at build time, or written on the spot by writeLayout, and checks what is
// built, who is called and what is logged. The test classes append a line to this shared list when
// the reader or a control calls them, so the order of the lines is the order of the calls. The
// screen, panel, widget and owner take some names and refuse others, and what they refuse shows up
// in ReaderHooks, which the reader asks next. LayoutReaderTest clears the list before each test
// and registers the loaders before it makes the reader. Tests that care just about later calls
// clear the list again after the read.
std::vector<std::string> g_events;

// Puts the kind in front of the value, so a property delivered as the wrong kind fails the
// comparison too. std::to_string writes six decimals: 2.5 becomes "float 2.500000".
std::string describe(LayoutCustomValue* v) {
    switch (v->getType()) {
        case LayoutCustomValue::kInt: return "int " + std::to_string(v->getIntValue());
        case LayoutCustomValue::kFloat: return "float " + std::to_string(v->getFloatValue());
        case LayoutCustomValue::kBool: return std::string("bool ") + (v->getBoolValue() ? "true" : "false");
        case LayoutCustomValue::kString: return std::string("text ") + v->getStringValue();
    }
    return "?";
}

// A screen as the screens of the game are written: it binds its members by name with kind
// checks, takes some custom properties, resolves its selectors and hears its own loading.
class TestScreen : public Layer,
                   public LayoutMemberVariableAssigner,
                   public LayoutSelectorResolver,
                   public LayoutNodeLoaderListener {
public:
    // The new object's one reference goes to the autorelease pool, so a caller that wants the
    // screen past the next drain must retain it or add it to a parent.
    static TestScreen* create() {
        auto* s = new TestScreen();
        s->init();
        s->autorelease();
        return s;
    }
    // Gives back the references that binding took. A member that was never bound, or was refused
    // for its kind, is still null here.
    ~TestScreen() override {
        safeRelease(m_spIcon);
        safeRelease(m_labTitle);
        safeRelease(m_spWrongKind);
        safeRelease(m_btnOk);
        safeRelease(m_panel);
    }

    // The return value says whether the name was taken, not whether the bind worked. The comma
    // makes it true even after a kind mismatch, so such a node is not offered to the reader's
    // assigner as well. The numbers 101 to 105 appear in the log line of a failed bind and tell
    // the members apart.
    bool onAssignCCBMemberVariable(Object* target, const char* name, Node* node) override {
        if (target != this) return false;
        if (strcmp(name, "spIcon") == 0) return LayoutMemberBinding::bind(m_spIcon, node, "Classes/UI/UI_TestScreen", __FUNCTION__, 101), true;
        if (strcmp(name, "labTitle") == 0) return LayoutMemberBinding::bind(m_labTitle, node, "Classes/UI/UI_TestScreen", __FUNCTION__, 102), true;
        if (strcmp(name, "spWrongKind") == 0)
            return LayoutMemberBinding::bind(m_spWrongKind, node, "Classes/UI/UI_TestScreen", __FUNCTION__, 103), true;
        if (strcmp(name, "btnOk") == 0) return LayoutMemberBinding::bind(m_btnOk, node, "Classes/UI/UI_TestScreen", __FUNCTION__, 104), true;
        if (strcmp(name, "ccbPanel") == 0) return LayoutMemberBinding::bind(m_panel, node, "Classes/UI/UI_TestScreen", __FUNCTION__, 105), true;
        // Taken without being stored, which keeps this name from reaching the reader's assigner.
        if (strcmp(name, "wgOuter") == 0) return true;
        return false;
    }
    bool onAssignCCBCustomProperty(Object* target, const char* name, LayoutCustomValue* value) override {
        // "fitFontSize" is refused on purpose of the test data: it has to turn up as a "reader
        // custom" event instead.
        if (target != this || strcmp(name, "fitFontSize") == 0) return false;
        g_events.push_back(std::string("screen custom ") + name + " " + describe(value));
        return true;
    }

    // A null result means the name is not ours, and the reader's resolver is asked next.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Object* target, const char* name) override {
        return target == this && strcmp(name, "itemPressed") == 0 ? menu_selector(TestScreen::itemPressed) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(Object* target, const char* name) override {
        return target == this && strcmp(name, "btnPressed") == 0 ? cccontrol_selector(TestScreen::btnPressed) : nullptr;
    }
    // Two of the callback names in the layout are known here; others get null and are left to the
    // reader's resolver.
    SEL_CallFuncN onResolveCCBCCCallFuncSelector(Object* target, const char* name) override {
        if (target != this) return nullptr;
        if (strcmp(name, "callback_point_1") == 0) return callfuncN_selector(TestScreen::point1);
        if (strcmp(name, "callback_point_2") == 0) return callfuncN_selector(TestScreen::point2);
        return nullptr;
    }
    void onNodeLoaded(Node*, LayoutNodeLoader*) override { g_events.push_back("loaded screen"); }

    void itemPressed(Object*) { g_events.push_back("item pressed"); }
    // Records the event number and whether the sender is the bound button, so a call from the
    // wrong control is noticed.
    void btnPressed(Object* sender, unsigned int event) {
        g_events.push_back("btnPressed " + std::to_string(event) + (sender == m_btnOk ? " from btnOk" : ""));
    }
    // This name is not resolved by the screen itself. ReaderHooks returns this method, which shows
    // that the reader's resolver can supply a selector for another object.
    void readerPressed(Object*, unsigned int) { g_events.push_back("readerPressed"); }
    void point1(Node* sender) { g_events.push_back(std::string("point 1") + (sender == this ? " from root" : "")); }
    void point2(Node*) { g_events.push_back("point 2"); }
    void readerPoint(Node*) { g_events.push_back("reader point"); }

    // Set by TestScreenLoader, not through the custom property call.
    int m_param1 = 0;
    // These members each hold a reference of their own, taken by the bind and given back in the
    // destructor.
    Sprite* m_spIcon = nullptr;
    LabelTTF* m_labTitle = nullptr;
    Sprite* m_spWrongKind = nullptr;
    ControlButton* m_btnOk = nullptr;
    // Declared as a plain Node, so a sub-file's root of whatever class fits.
    Node* m_panel = nullptr;
};

// Its loader makes the screen and, like the timeline layer's loader, keeps "param_1" for itself.
class TestScreenLoader : public LayoutLayerLoader {
public:
    // The returned loader belongs to the autorelease pool; it lives on only if the library it is
    // registered with keeps a reference.
    static TestScreenLoader* loader() {
        auto* l = new TestScreenLoader();
        l->autorelease();
        return l;
    }
    Node* createCCNode(Node*, LayoutReader*) override { return TestScreen::create(); }
    // Handling "param_1" here without calling the base class is what keeps it from being offered
    // as a custom property. The cast holds because createCCNode above makes nothing but
    // TestScreen.
    void onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value, LayoutReader* reader) override {
        if (strcmp(name, "param_1") == 0)
            static_cast<TestScreen*>(node)->m_param1 = value;
        else
            LayoutLayerLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
};

// A widget that takes its custom properties (all but "playId") and hears its own loading.
class TestWidget : public Node, public LayoutMemberVariableAssigner, public LayoutNodeLoaderListener {
public:
    static TestWidget* create() {
        auto* w = new TestWidget();
        w->autorelease();
        return w;
    }
    // Takes no members, so names offered to a widget go on to the reader's assigner.
    bool onAssignCCBMemberVariable(Object*, const char*, Node*) override { return false; }
    bool onAssignCCBCustomProperty(Object* target, const char* name, LayoutCustomValue* value) override {
        // "playId" is refused so that the test can see it arrive at the reader's hook after the
        // widget had first choice.
        if (target != this || strcmp(name, "playId") == 0) return false;
        g_events.push_back(std::string("widget custom ") + name + " " + describe(value));
        return true;
    }
    // Notes whether the node already has a parent and how many children it has at this moment,
    // which fixes the point of the call between building the children and attaching the node.
    void onNodeLoaded(Node* node, LayoutNodeLoader*) override {
        g_events.push_back(std::string("loaded widget") + (node->getParent() ? " with parent" : "") + " children " +
                           std::to_string(node->getChildrenCount()));
    }
};

class TestWidgetLoader : public LayoutNodeLoader {
public:
    Node* createCCNode(Node*, LayoutReader*) override { return TestWidget::create(); }
};

// A panel read from a sub-file, binding its own members.
class TestPanel : public Layer, public LayoutMemberVariableAssigner, public LayoutNodeLoaderListener {
public:
    // init() runs before the panel is handed out, and the pool holds the single reference until a
    // parent takes one.
    static TestPanel* create() {
        auto* p = new TestPanel();
        p->init();
        p->autorelease();
        return p;
    }
    ~TestPanel() override { safeRelease(m_sprite); }
    // Each panel binds names aimed at itself alone. Two panels from the same file therefore end up
    // with different sprites.
    bool onAssignCCBMemberVariable(Object* target, const char* name, Node* node) override {
        if (target != this || strcmp(name, "spInPanel") != 0) return false;
        return LayoutMemberBinding::bind(m_sprite, node, "Classes/UI/UI_TestPanel", __FUNCTION__, 33), true;
    }
    void onNodeLoaded(Node*, LayoutNodeLoader*) override { g_events.push_back("loaded panel"); }
    Sprite* m_sprite = nullptr;
};

class TestPanelLoader : public LayoutLayerLoader {
public:
    Node* createCCNode(Node*, LayoutReader*) override { return TestPanel::create(); }
};

// The owner of a read: takes its members and its selectors.
class TestOwner : public Object, public LayoutMemberVariableAssigner, public LayoutSelectorResolver {
public:
    // Takes whatever is aimed at the owner and keeps it in order of arrival, so tests can check
    // both count and sequence.
    bool onAssignCCBMemberVariable(Object* target, const char* name, Node* node) override {
        if (target != this) return false;
        members.push_back({name, node});
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Object*, const char*) override { return nullptr; }
    // The selector is a method of TestOwner, so it may only be given out when the target is this
    // very object.
    SEL_CCControlHandler onResolveCCBCCControlSelector(Object* target, const char* name) override {
        return target == this && strcmp(name, "ownerPressed") == 0 ? cccontrol_selector(TestOwner::pressed) : nullptr;
    }
    SEL_CallFuncN onResolveCCBCCCallFuncSelector(Object* target, const char* name) override {
        return target == this && strcmp(name, "ownerPoint") == 0 ? callfuncN_selector(TestOwner::point) : nullptr;
    }
    void pressed(Object*, unsigned int event) { g_events.push_back("owner pressed " + std::to_string(event)); }
    void point(Node*) { g_events.push_back("owner point"); }
    // The nodes are not retained: use them while the tree from the read is still alive.
    std::vector<std::pair<std::string, Node*>> members;
};

// What reaches the reader's own assigner, resolver and listener.
class ReaderHooks : public LayoutMemberVariableAssigner, public LayoutSelectorResolver, public LayoutNodeLoaderListener {
public:
    // Takes every name that gets this far, so a "reader member" event means that the target itself
    // did not take it.
    bool onAssignCCBMemberVariable(Object*, const char* name, Node*) override {
        g_events.push_back(std::string("reader member ") + name);
        return true;
    }
    bool onAssignCCBCustomProperty(Object*, const char* name, LayoutCustomValue* value) override {
        g_events.push_back(std::string("reader custom ") + name + " " + describe(value));
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Object*, const char*) override { return nullptr; }
    // The selector belongs to TestScreen and would be called on the target, so the cast has to
    // confirm the target's class before it is handed out. A null or different target gives null.
    SEL_CCControlHandler onResolveCCBCCControlSelector(Object* target, const char* name) override {
        return dynamic_cast<TestScreen*>(target) && strcmp(name, "readerPressed") == 0 ? cccontrol_selector(TestScreen::readerPressed)
                                                                                       : nullptr;
    }
    SEL_CallFuncN onResolveCCBCCCallFuncSelector(Object* target, const char* name) override {
        return dynamic_cast<TestScreen*>(target) && strcmp(name, "readerPoint") == 0 ? callfuncN_selector(TestScreen::readerPoint)
                                                                                     : nullptr;
    }
    void onNodeLoaded(Node* node, LayoutNodeLoader*) override {
        // Labels of the TrueType kind derive from Sprite and are recorded as "sprite" as well.
        g_events.push_back(std::string("reader loaded ") + (dynamic_cast<Sprite*>(node) ? "sprite" : "other"));
    }
};

class LayoutReaderTest : public LayoutNodesTest {
protected:
    // The base SetUp comes first because it prepares the engine state that the library and the
    // reader are built on.
    void SetUp() override {
        LayoutNodesTest::SetUp();
        g_events.clear();
        m_library = defaultLibrary();
        // Held for the whole test, since the library also has to survive the pool drains that some
        // tests do. TearDown gives the reference back.
        m_library->retain();
        m_library->registerCCNodeLoader("TestScreen", TestScreenLoader::loader());
        auto* widget = new TestWidgetLoader();
        m_library->registerCCNodeLoader("TestWidget", widget);
        // Registering has taken its own reference, so the one from new is dropped here; keeping it
        // would leak the loader.
        widget->release();
        auto* panel = new TestPanelLoader();
        m_library->registerCCNodeLoader("TestPanel", panel);
        panel->release();
        // One object serves as assigner, resolver and listener. The reader gets pointers to it, so
        // it must be released before the fixture and its m_hooks go away.
        m_reader = new LayoutReader(m_library, &m_hooks, &m_hooks, &m_hooks);
    }
    // Undone in reverse: the reader before the library it uses, and the base class last.
    void TearDown() override {
        safeRelease(m_reader);
        safeRelease(m_library);
        LayoutNodesTest::TearDown();
    }

    // The EXPECT records a failure but does not stop, and the cast gives null for a failed read as
    // well as for a root of another class. Callers have to check the result before using it.
    TestScreen* read(const char* file, Object* owner = nullptr, const Size& size = Size(320, 480)) {
        Node* root = m_reader->readNodeGraphFromFile(file, owner, size);
        EXPECT_NE(root, nullptr) << m_reader->getLastError();
        return dynamic_cast<TestScreen*>(root);
    }

    // Writes `doc` as a layout file at `path` (folders made as needed).
    static void writeLayout(const std::string& path, const LayoutDocument& doc) {
        testsupport::runCommand("mkdir -p '" + path.substr(0, path.rfind('/')) + "'");
        std::vector<unsigned char> bytes;
        std::string error;
        ASSERT_TRUE(LayoutFileWriter::write(doc, bytes, error)) << error;
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when the next line reads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A plain node, told apart by its tag, optionally naming a sub-file.
    static LayoutDocument tagged(int tag, const std::string& subFile = "") {
        LayoutDocument doc;
        doc.root.className = "CCNode";
        LayoutProperty p;
        p.name = "tag";
        p.type = LayoutProperty::kInteger;
        p.value.ints[0] = tag;
        doc.root.properties.push_back(p);
        if (!subFile.empty()) {
            LayoutNode child;
            // A sub-file is referred to by a child of class CCBFile that carries the file name as
            // a property; the reader replaces it with the root of that file.
            child.className = "CCBFile";
            LayoutProperty f;
            f.name = "ccbFile";
            f.type = LayoutProperty::kCCBFile;
            f.value.strings[0] = subFile;
            child.properties.push_back(f);
            doc.root.children.push_back(child);
        }
        return doc;
    }

    LayoutNodeLoaderLibrary* m_library = nullptr;
    LayoutReader* m_reader = nullptr;
    // Declared in the fixture so that it lives longer than the reader, which is released in
    // TearDown.
    ReaderHooks m_hooks;
};

}  // namespace

// Covers the three ways a member can go: to the screen, to the owner, and on to the reader's
// assigner after a refusal.
TEST_F(LayoutReaderTest, MembersBindByKindToTheirTargetsAndFailuresAreLogged) {
    TestOwner owner;
    TestScreen* screen = read("members.ccbi", &owner);
    ASSERT_NE(screen, nullptr);
    Array* kids = screen->getChildren();
    // Must hold before the children are picked by index below.
    ASSERT_EQ(kids->count(), 6u);

    // Right kinds are retained into the members; the screen's size and the corner position hold.
    EXPECT_EQ(screen->m_spIcon, kids->objectAtIndex(0));
    EXPECT_EQ(screen->m_labTitle, kids->objectAtIndex(1));
    EXPECT_STREQ(screen->m_labTitle->getString(), "ようこそ");
    EXPECT_FLOAT_EQ(screen->m_labTitle->getFontSize(), 24);
    // Held by its parent and by the member once the frame's pool is gone.
    screen->retain();
    // Drops the pool's references, leaving just the lasting ones to be counted. The retain above
    // keeps the screen alive through it, and with it the whole tree.
    AutoreleasePool::current()->drain();
    EXPECT_EQ(screen->m_spIcon->retainCount(), 2u);
    // Balances the retain above, leaving the screen to the pool once more.
    screen->autorelease();
    // In a screen 480 high, y = 460 lies 20 points below the top edge, so a corner-relative
    // position has been turned into points from the bottom.
    EXPECT_EQ(screen->m_spIcon->getPosition(), Point(10, 460));
    EXPECT_EQ(screen->getContentSize(), Size(320, 480));

    // A plain node for a sprite member: left empty, one log line, reading went on.
    EXPECT_EQ(screen->m_spWrongKind, nullptr);
    // The number is the one handed to the bind of spWrongKind. The two checks after it make sure
    // that the binds with a fitting kind logged nothing.
    EXPECT_TRUE(logged("Classes/UI/UI_TestScreen function:onAssignCCBMemberVariable line:103"));
    EXPECT_FALSE(logged("line:101"));
    EXPECT_FALSE(logged("line:102"));

    // The owner's member went to the owner; the name the screen refused went to the reader's assigner.
    ASSERT_EQ(owner.members.size(), 1u);
    EXPECT_EQ(owner.members[0].first, "labOwner");
    EXPECT_EQ(owner.members[0].second, kids->objectAtIndex(3));
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "reader member ndUnknown"), g_events.end());
    // rfind with position 0 matches only at the start of the text, so this counts names that
    // reached the reader's assigner. One is right: the other names were taken by the screen or the
    // owner.
    EXPECT_EQ(std::count_if(g_events.begin(), g_events.end(), [](const std::string& e) { return e.rfind("reader member", 0) == 0; }), 1);

    // Missing pictures and fonts: the nodes are there without them.
    EXPECT_EQ(screen->m_spIcon->getTexture(), nullptr);
    auto* bm = dynamic_cast<LabelBMFont*>(kids->objectAtIndex(3));
    ASSERT_NE(bm, nullptr);
    // A bitmap label keeps its text even though no font configuration could be loaded for it.
    EXPECT_STREQ(bm->getString(), "12345");
    EXPECT_EQ(bm->getConfiguration(), nullptr);
    EXPECT_TRUE(m_reader->getLoadedSpriteSheet().empty());
}

TEST_F(LayoutReaderTest, MembersWithoutTheirTargetAreNotOffered) {
    // No owner: the owner's member goes nowhere, not even to the reader's assigner.
    ASSERT_NE(read("members.ccbi"), nullptr);
    // ReaderHooks would take every name, so an event here would mean that the reader treated a
    // missing owner as a refusal.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "reader member labOwner"), 0);
}

TEST_F(LayoutReaderTest, CustomPropertiesArriveBeforeEachNodeIsLoadedAndChildrenLoadFirst) {
    TestScreen* screen = read("members.ccbi");
    ASSERT_NE(screen, nullptr);
    // "param_1" went to the screen's loader and is not offered as a custom property.
    EXPECT_EQ(screen->m_param1, 7);
    // The screen's own custom properties come first and its "loaded" line last, with its children
    // in between. "reader custom" lines stand exactly where the target refused the property.
    std::vector<std::string> expected = {
        "screen custom numRow int 3",
        "screen custom topMargin float 2.500000",
        "reader custom fitFontSize bool true",
        "screen custom direction text 2",
        "reader loaded sprite",
        "reader loaded sprite",  // a TrueType label is a sprite
        "reader loaded other",
        "reader loaded other",
        "reader member ndUnknown",
        "reader loaded other",
        "widget custom zOrder int 4",
        "widget custom url text https://example.invalid/help",
        "reader custom playId int 9",
        "reader loaded sprite",
        "loaded widget children 1",
        "loaded widget children 1",
        "loaded screen",
    };
    // Comparing the whole list catches a missing, doubled or misplaced call. Neither widget line
    // says "with parent", so a node hears of its loading when its children are in place but before
    // it is attached itself.
    EXPECT_EQ(g_events, expected);
}

TEST_F(LayoutReaderTest, SelectorsResolveThroughTheirTargetThenTheReader) {
    TestOwner owner;
    TestScreen* screen = read("selectors.ccbi", &owner);
    ASSERT_NE(screen, nullptr);
    Array* kids = screen->getChildren();
    ASSERT_EQ(kids->count(), 5u);
    // Drops what the read recorded, so the list below holds just the calls made by the controls.
    g_events.clear();

    ASSERT_NE(screen->m_btnOk, nullptr);
    EXPECT_EQ(screen->m_btnOk->getTitleForState(kControlStateNormal), "OK");
    screen->m_btnOk->sendActionsForControlEvents(kControlEventTouchUpInside);
    auto* ownerButton = static_cast<ControlButton*>(kids->objectAtIndex(1));
    // Three events are sent but two reach the owner, as 1 and 32: the button passes on the events
    // it was set up for, one call for each, and the cancel finds no listener.
    ownerButton->sendActionsForControlEvents(kControlEventTouchDown | kControlEventTouchUpInside | kControlEventTouchCancel);
    // The buttons at 2 and 3 add one event between them in the expected list, so a selector that
    // leads nowhere leaves its button silent without harming the rest.
    static_cast<ControlButton*>(kids->objectAtIndex(2))->sendActionsForControlEvents(kControlEventTouchUpInside);
    static_cast<ControlButton*>(kids->objectAtIndex(3))->sendActionsForControlEvents(kControlEventTouchUpInside);
    // The child at 4 is the menu, and the item sits one level below it.
    auto* item = static_cast<MenuItemSprite*>(static_cast<Node*>(kids->objectAtIndex(4))->getChildren()->objectAtIndex(0));
    EXPECT_EQ(item->getNormalImage(), nullptr);  // its picture is missing
    // A missing picture does not disable the item: its selector is still called.
    item->activate();

    std::vector<std::string> expected = {"btnPressed 32 from btnOk", "owner pressed 1", "owner pressed 32", "readerPressed",
                                         "item pressed"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(LayoutReaderTest, CallbackPointsFireInOrderFromTheFrameLoop) {
    TestOwner owner;
    Node* scene = stage();
    TestScreen* screen = read("selectors.ccbi", &owner);
    ASSERT_NE(screen, nullptr);
    // The read itself recorded loading events; without this the checks for silence below would
    // fail.
    g_events.clear();
    // Timelines move on only when the running scene steps its nodes, so the screen has to be on
    // stage before the frames are run.
    scene->addChild(screen);
    // 14 frames of 1/60 s end at 0.233 s, just short of the callback at 0.24, and one more frame
    // passes it. The pair shows that the callback is neither early nor late by a frame.
    frames(14);  // 0.233 s
    EXPECT_TRUE(g_events.empty());
    frames(1);  // 0.25 s, past the first point at 0.24
    std::vector<std::string> expected = {"point 1 from root"};
    EXPECT_EQ(g_events, expected);
    frames(46);  // past 1 s: the rest, the unresolved one skipped
    // The whole list is compared again, so a point that fired twice would be noticed as well.
    expected = {"point 1 from root", "owner point", "point 2", "reader point"};
    EXPECT_EQ(g_events, expected);
    auto* manager = static_cast<LayoutAnimationManager*>(screen->getUserObject());
    // Once the sequence has ended and nothing follows it, no name is running and the last
    // completed one can still be asked for.
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "Enter");
}

TEST_F(LayoutReaderTest, SubFilesBuildInPlaceWithTheirOwnTimelinesAndMembers) {
    TestOwner owner;
    Node* scene = stage();
    TestScreen* screen = read("with_sub.ccbi", &owner);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getChildrenCount(), 2u);
    auto* panel = dynamic_cast<TestPanel*>(static_cast<Node*>(screen->getChildren()->objectAtIndex(0)));
    auto* other = dynamic_cast<TestPanel*>(static_cast<Node*>(screen->getChildren()->objectAtIndex(1)));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(other, nullptr);
    // Both children come from panel files, yet they must be separate objects and not one node
    // shared between two places.
    EXPECT_NE(panel, other);

    // Placed, scaled and tagged by its placeholder; sized against the screen.
    EXPECT_EQ(panel->getPosition(), Point(10, 180));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 2);
    EXPECT_EQ(panel->getTag(), 7);
    // Checks the panel's size as worked out in its place, since the sub-file's relative units
    // depend on the node tree it is read into.
    EXPECT_EQ(panel->getContentSize(), Size(150, 100));
    EXPECT_EQ(screen->m_panel, panel);

    // Its members: its own sprite to itself, its owner's label to the read's owner.
    ASSERT_NE(panel->m_sprite, nullptr);
    EXPECT_EQ(panel->m_sprite->getParent(), panel);
    // Two panels with one owner's label each give two entries. A sub-file has the same owner as
    // the outer read.
    ASSERT_EQ(owner.members.size(), 2u);
    EXPECT_EQ(owner.members[0].first, "labPanelOwner");
    EXPECT_EQ(owner.members[0].second->getParent(), panel);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "loaded panel"), 2);

    // Its own timelines, playing by themselves; the screen's timeline turns it.
    auto* own = dynamic_cast<LayoutAnimationManager*>(panel->getUserObject());
    auto* screens = dynamic_cast<LayoutAnimationManager*>(screen->getUserObject());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(screens, nullptr);
    EXPECT_NE(own, screens);
    // The two panels must not share a manager, or starting a timeline on one would play it on the
    // other.
    EXPECT_NE(own, other->getUserObject());
    EXPECT_EQ(own->getSequences().size(), 2u);
    EXPECT_EQ(own->getAutoPlaySequenceId(), 0);
    EXPECT_STREQ(own->getRunningSequenceName(), "Intro");
    EXPECT_STREQ(screens->getRunningSequenceName(), "Default Timeline");
    // No frame has run yet, so the auto-play sequence has already applied its first keyframe
    // during the read.
    EXPECT_EQ(panel->m_sprite->getOpacity(), 0);

    scene->addChild(screen);
    frames(31);  // 0.517 s
    // 31 frames are 0.5167 s, and at 90 degrees a second that makes 46.5. The turn is driven by
    // the screen's timeline although the panel is the root of another file.
    EXPECT_NEAR(panel->getRotation(), 46.5, 0.01);
    EXPECT_EQ(panel->m_sprite->getOpacity(), 51);
    // The second panel has reached the same value by its own manager, so both started with the
    // read and moved on together.
    EXPECT_EQ(static_cast<Sprite*>(other->getChildren()->objectAtIndex(0))->getOpacity(), 51);
    // 121 frames in all, about 2.02 s, by which time both timelines have ended and the sprite
    // stays at its last value.
    frames(90);
    EXPECT_EQ(screens->getLastCompletedSequenceName(), "Default Timeline");
    EXPECT_EQ(own->getLastCompletedSequenceName(), "Intro");
    EXPECT_EQ(panel->m_sprite->getOpacity(), 200);
}

TEST_F(LayoutReaderTest, SubFilesResolveThroughSearchPathsThenBesideThenByBareName) {
    const std::string dir = tempDir();
    // main.ccbi names "parts/x.ccb"; which of the three candidates exist decides which is read.
    writeLayout(dir + "a/main.ccbi", tagged(1, "parts/x.ccb"));
    writeLayout(dir + "a/x.ccbi", tagged(30));
    // Reads the file anew each time, so each call sees the files and search paths as they are at
    // that point. It gives -1 for a failed read, which matches no tag.
    auto childTag = [&]() {
        Node* root = m_reader->readNodeGraphFromFile((dir + "a/main.ccbi").c_str(), nullptr, Size(100, 100));
        EXPECT_NE(root, nullptr) << m_reader->getLastError();
        return root ? static_cast<Node*>(root->getChildren()->objectAtIndex(0))->getTag() : -1;
    };
    // Only the bare name beside main.ccbi exists so far, so the last candidate is used.
    EXPECT_EQ(childTag(), 30);
    writeLayout(dir + "a/parts/x.ccbi", tagged(20));
    // Now the named folder beside main.ccbi has the file too, and it wins over the bare name.
    EXPECT_EQ(childTag(), 20);
    writeLayout(dir + "search/parts/x.ccbi", tagged(10));
    FileUtils::getInstance()->addSearchPath(dir + "search");
    // A match on the search path wins over both files beside the layout.
    EXPECT_EQ(childTag(), 10);

    // From bytes there is no folder to fall back to.
    std::string bytes = testsupport::readFile(dir + "a/main.ccbi");
    // Replaces the whole list, so the "search" folder no longer counts. The file with tag 20 can
    // now be found just because "a" is itself on the search path.
    FileUtils::getInstance()->setSearchPaths({dir + "a"});
    Data* data = Data::create(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    Node* root = m_reader->readNodeGraphFromData(data, nullptr, Size(100, 100));
    ASSERT_NE(root, nullptr) << m_reader->getLastError();
    EXPECT_EQ(static_cast<Node*>(root->getChildren()->objectAtIndex(0))->getTag(), 20);
}

// Checks that a refusal is complete: an error text, the name of the file at fault, no manager, no
// events, and the same text in the log.
TEST_F(LayoutReaderTest, BadFilesAreRefusedWithAClearErrorBeforeAnyNodeIsOffered) {
    const std::string dir = tempDir();
    writeLayout(dir + "escape.ccbi", tagged(1, "../outside.ccb"));
    writeLayout(dir + "absolute.ccbi", tagged(1, "/etc/passwd"));
    writeLayout(dir + "missing.ccbi", tagged(1, "nowhere/none.ccb"));
    writeLayout(dir + "outside.ccbi", tagged(2));
    // The file at fault: the one that failed, or the one naming a sub-file it cannot have.
    struct Case {
        std::string file;
        // Looked for as a part of the full message, while the name in failed must match exactly
        // and holds no folder.
        std::string error;
        std::string failed;
    } cases[] = {
        {"cycle_a.ccbi", "sub-files include each other (cycle_a.ccbi -> cycle_b.ccbi -> cycle_a.ccbi)", "cycle_b.ccbi"},
        {"self_cycle.ccbi", "sub-files include each other (self_cycle.ccbi -> self_cycle.ccbi)", "self_cycle.ccbi"},
        {"unknown_class.ccbi", "no node loader for class 'NoSuchClass'", "unknown_class.ccbi"},
        {dir + "escape.ccbi", "sub-file name '../outside.ccb' leaves the layout folders", "escape.ccbi"},
        {dir + "absolute.ccbi", "sub-file name '/etc/passwd' leaves the layout folders", "absolute.ccbi"},
        {dir + "missing.ccbi", "sub-file 'nowhere/none.ccb' not found", "none.ccbi"},
        {"no_such_file.ccbi", "cannot read layout file 'no_such_file.ccbi'", "no_such_file.ccbi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        g_events.clear();
        // Cleared for each case, so a log line of an earlier case cannot satisfy this one.
        m_logs.clear();
        EXPECT_EQ(m_reader->readNodeGraphFromFile(c.file.c_str(), nullptr, Size(100, 100)), nullptr);
        EXPECT_NE(m_reader->getLastError().find(c.error), std::string::npos) << m_reader->getLastError();
        EXPECT_EQ(c.failed, m_reader->getFailedFile());
        EXPECT_EQ(m_reader->getAnimationManager(), nullptr);
        // No hook was called, so the fault was found, sub-files included, before the reader
        // offered anything.
        EXPECT_TRUE(g_events.empty());
        EXPECT_TRUE(logged(c.error));
    }

    // Every cut of a real file, and a wrong magic.
    std::string bytes = testsupport::readFile(compiledDir() + "members.ccbi");
    // Tries the lengths 0, 7, 14 and so on, all below the full size, so each one is a file that
    // breaks off somewhere.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        g_events.clear();
        EXPECT_EQ(m_reader->readNodeGraphFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), n, nullptr, Size()), nullptr);
        EXPECT_NE(m_reader->getLastError().find("layout bytes: "), std::string::npos);
        EXPECT_TRUE(g_events.empty());
    }
    // Just the first byte is changed at full length, so the error can come from the magic and not
    // from a short file.
    bytes[0] = 'x';
    EXPECT_EQ(m_reader->readNodeGraphFromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, Size()), nullptr);
    EXPECT_NE(m_reader->getLastError().find("bad magic"), std::string::npos);
    EXPECT_EQ("", m_reader->getFailedFile()) << "bytes have no name";
    // Null data is answered with null, like other unreadable input.
    EXPECT_EQ(m_reader->readNodeGraphFromData(nullptr, nullptr, Size()), nullptr);
}

// A downloaded layout whose percentage leaves whole points is refused, by name.
TEST_F(LayoutReaderTest, PercentagesOutsideWholePointsRefuseTheFile) {
    // NaN needs a case of its own, because it compares false with both limits and slips through a
    // check written as "too small or too large". The other cases are too large, too small and
    // infinite.
    struct Case {
        LayoutProperty::Type type;
        int unit;
        float x, y;
        const char* error;
    } cases[] = {
        {LayoutProperty::kPosition, LayoutProperty::kPercentOfParent, 1e30f, 10, "percent position of 'position' out of range"},
        {LayoutProperty::kPosition, LayoutProperty::kPercentOfParent, 10, std::numeric_limits<float>::quiet_NaN(),
         "percent position of 'position' out of range"},
        {LayoutProperty::kSize, LayoutProperty::kPercentSize, 10, -1e30f, "percent size of 'contentSize' out of range"},
        {LayoutProperty::kSize, LayoutProperty::kHorizontalPercent, std::numeric_limits<float>::infinity(), 10,
         "percent size of 'contentSize' out of range"},
    };
    const std::string dir = tempDir();
    for (const auto& c : cases) {
        LayoutDocument doc = tagged(1);
        LayoutProperty p;
        // The error text names the property, so the name has to go with the type.
        p.name = c.type == LayoutProperty::kPosition ? "position" : "contentSize";
        p.type = c.type;
        // Both kinds store their numbers in the same way: two floats for the values and the unit
        // in ints[0].
        p.value.floats[0] = c.x;
        p.value.floats[1] = c.y;
        p.value.ints[0] = c.unit;
        doc.root.properties.push_back(p);
        // Overwrites the file of the case before, so each read sees just its own bad value.
        writeLayout(dir + "percent.ccbi", doc);
        SCOPED_TRACE(c.error);
        EXPECT_EQ(m_reader->readNodeGraphFromFile((dir + "percent.ccbi").c_str(), nullptr, Size(320, 480)), nullptr);
        EXPECT_NE(m_reader->getLastError().find(c.error), std::string::npos) << m_reader->getLastError();
    }
    // The same file with a percentage that fits reads.
    LayoutDocument doc = tagged(1);
    LayoutProperty p;
    p.name = "position";
    p.type = LayoutProperty::kPosition;
    p.value.floats[0] = 150;
    p.value.floats[1] = 50;
    p.value.ints[0] = LayoutProperty::kPercentOfParent;
    doc.root.properties.push_back(p);
    writeLayout(dir + "percent.ccbi", doc);
    Node* root = m_reader->readNodeGraphFromFile((dir + "percent.ccbi").c_str(), nullptr, Size(320, 480));
    ASSERT_NE(root, nullptr) << m_reader->getLastError();
    // 150 percent of 320 is 480 and 50 percent of 480 is 240. Values above 100 are fine; just
    // those whose result does not fit are refused.
    EXPECT_EQ(root->getPosition(), Point(480, 240));
}

TEST_F(LayoutReaderTest, ALoaderThatMakesNoNodeFailsTheRead) {
    class Broken : public LayoutNodeLoader {
    public:
        Node* createCCNode(Node*, LayoutReader*) override { return nullptr; }
    };
    auto* broken = new Broken();
    // Registering under a name already in use replaces its loader, so the widgets in members.ccbi
    // now come from this one.
    m_library->registerCCNodeLoader("TestWidget", broken);
    broken->release();
    // The widget lies inside the file, so the read has to give up with part of the tree already
    // built and still return null.
    EXPECT_EQ(m_reader->readNodeGraphFromFile("members.ccbi", nullptr, Size(100, 100)), nullptr);
    EXPECT_NE(m_reader->getLastError().find("the loader of class 'TestWidget' made no node"), std::string::npos);
}

TEST_F(LayoutReaderTest, TheSheetsAReadLoadedAreRecorded) {
    const std::string dir = tempDir();
    writeBlankPng(dir + "sheet.png", 16, 8);
    // The picture is 16 x 8, which gives room for exactly two frames of 8 x 8.
    writeSheet(dir + "sheet.plist", "sheet.png", {"a.png", "b.png"});
    // The layout names its sheet without a folder, so the temporary folder has to be searched for
    // it.
    FileUtils::getInstance()->addSearchPath(dir);
    ASSERT_NE(read("timeline.ccbi"), nullptr);
    // Recorded under the name used in the layout, not under the full path.
    EXPECT_EQ(m_reader->getLoadedSpriteSheet(), std::set<std::string>{"sheet.plist"});
    // A second read finds it loaded and records it too; a read without sheets records none.
    ASSERT_NE(read("timeline.ccbi"), nullptr);
    EXPECT_EQ(m_reader->getLoadedSpriteSheet().size(), 1u);
    ASSERT_NE(read("selectors.ccbi"), nullptr);
    // The list belongs to the latest read and starts empty each time; here the sheet from the
    // earlier read must not linger.
    EXPECT_TRUE(m_reader->getLoadedSpriteSheet().empty());
}

// Damages real files in ways that repeat from run to run and accepts either outcome, a tree or a
// clean refusal with an error text.
TEST_F(LayoutReaderTest, SeededMutationsOfThePublishedFilesNeverCrashTheNodeReader) {
    std::string fixtures = testsupport::sharedFixturesDir();
    if (fixtures.empty()) GTEST_SKIP() << testsupport::layoutFixturesAbsent();
    fixtures += "/ccbi/";
    // A folder of links to the published files; the one being damaged is a real file for a while.
    const std::string dir = tempDir();
    const char* names[] = {"TestAnimations", "TestAnimationsSub", "TestButtons", "TestHeader", "TestLabels", "TestMenus",
                           "TestParticleSystems", "TestScrollViews", "TestScrollViewsContentA", "TestSprites",
                           "TestTimelineCallback"};
    for (const char* n : names) {
        // Links stand in for copies. They must never be written through, as that would change the
        // published file itself.
        ASSERT_EQ(symlink((fixtures + n + ".ccbi").c_str(), (dir + n + ".ccbi").c_str()), 0);
        // The roots of these files are custom classes; without a loader they would be refused for
        // the class name alone, whatever the damage.
        m_library->registerCCNodeLoader((std::string(n) + "Layer").c_str(), LayoutLayerLoader::loader());
    }
    m_library->registerCCNodeLoader("TimelineCallbackTestLayer", LayoutLayerLoader::loader());
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    unsigned int seed = 20240611;
    // The comma first advances the seed and then yields 15 of its bits, a number from 0 to 32767.
    // The unsigned arithmetic wraps by definition.
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    int built = 0, refused = 0;
    for (int i = 0; i < 400; ++i) {
        // The 11 is the length of names and has to change with it.
        const std::string name = names[next() % 11];
        std::string bytes = testsupport::readFile(fixtures + name + ".ccbi");
        switch (next() % 3) {
            case 0:
                // Overwrites up to four bytes and leaves the length alone, so the damage lies in
                // the values.
                for (int k = 0; k < 4; ++k) bytes[next() % bytes.size()] = static_cast<char>(next());
                break;
            // Cuts the file to some shorter length, which may be 0.
            case 1: bytes.resize(next() % bytes.size()); break;
            default: {
                // Doubles a stretch of up to 63 bytes in place, which shifts everything after it.
                // substr stops at the end of the file if the stretch would run past it.
                size_t from = next() % bytes.size(), len = next() % 64;
                bytes.insert(from, bytes.substr(from, len));
            }
        }
        const std::string path = dir + name + ".ccbi";
        // Removes the link first, so the stream makes a new file instead of writing through to the
        // published one.
        unlink(path.c_str());
        std::ofstream(path, std::ios::binary) << bytes;
        Node* root = m_reader->readNodeGraphFromFile(path.c_str(), nullptr, Size(320, 480));
        (root ? built : refused)++;
        if (!root) {
            EXPECT_FALSE(m_reader->getLastError().empty());
        }
        // Puts the link back, so a later read that includes this file as a sub-file gets it
        // undamaged.
        unlink(path.c_str());
        ASSERT_EQ(symlink((fixtures + name + ".ccbi").c_str(), path.c_str()), 0);
        // Trees are autoreleased and no frame runs here, so without this the trees of 400 reads
        // would pile up until the end.
        if (i % 50 == 0) AutoreleasePool::current()->drain();
    }
    // Both outcomes have to occur, or the damage was so heavy or so slight that one path was never
    // tried.
    EXPECT_GT(refused, 0);
    EXPECT_GT(built, 0);
}

TEST_F(LayoutReaderTest, LabelAlignmentsOutsideTheirRangeLeaveTheLabelAsItIs) {
    LabelTTF* label = LabelTTF::create();
    LayoutLabelTTFLoader* loader = LayoutLabelTTFLoader::loader();
    const TextAlignment horizontal = label->getHorizontalAlignment();
    const VerticalTextAlignment vertical = label->getVerticalAlignment();
    // 3 is the first value past the three alignments, -1 lies just below them, and the last is the
    // largest int.
    for (int value : {3, -1, 2147483647}) {
        // The handler is called directly with no parent and no reader, as the value alone decides
        // the outcome.
        loader->onHandlePropTypeIntegerLabeled(label, nullptr, "horizontalAlignment", value, nullptr);
        loader->onHandlePropTypeIntegerLabeled(label, nullptr, "verticalAlignment", value, nullptr);
        EXPECT_EQ(label->getHorizontalAlignment(), horizontal) << value;
        EXPECT_EQ(label->getVerticalAlignment(), vertical) << value;
    }
    // The highest valid value is still accepted, so the limit is not one too tight.
    loader->onHandlePropTypeIntegerLabeled(label, nullptr, "verticalAlignment", 2, nullptr);
    EXPECT_EQ(label->getVerticalAlignment(), kVerticalTextAlignmentBottom);
}

TEST_F(LayoutReaderTest, EveryStandardLoaderSetsWhatTheEditorWrote) {
    const std::string dir = tempDir();
    writeBlankPng(dir + "sheet.png", 16, 8);
    writeSheet(dir + "sheet.plist", "sheet.png", {"a.png", "b.png"});
    writeBlankPng(dir + "wide.png", 32, 16);
    FileUtils::getInstance()->addSearchPath(dir);
    // Set before the read, since the scales are worked out while the nodes are built.
    m_reader->setResolutionScale(2);
    // Called directly instead of through read(), which would give null for a root that is not a
    // TestScreen.
    Node* root = m_reader->readNodeGraphFromFile("standard_classes.ccbi", nullptr, Size(320, 480));
    ASSERT_NE(root, nullptr) << m_reader->getLastError();
    // Does no range check of its own; the child count asserted next covers the indexes 0 to 9 used
    // below.
    auto child = [&](unsigned int i) { return static_cast<Node*>(root->getChildren()->objectAtIndex(i)); };
    ASSERT_EQ(root->getChildrenCount(), 10u);
    EXPECT_TRUE(static_cast<Layer*>(root)->isTouchEnabled());
    EXPECT_EQ(root->getContentSize(), Size(300, 200));

    auto* gradient = dynamic_cast<LayerGradient*>(child(0));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getTag(), 3);
    EXPECT_EQ(gradient->getAnchorPoint(), Point(0.25f, 0.75f));
    EXPECT_TRUE(gradient->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(gradient->isVisible());  // the desktop-only property is skipped
    EXPECT_EQ(gradient->getStartColor(), Color3B(10, 20, 30));
    EXPECT_EQ(gradient->getEndColor(), Color3B(40, 50, 60));
    EXPECT_EQ(gradient->getStartOpacity(), 70);
    EXPECT_EQ(gradient->getEndOpacity(), 80);
    EXPECT_EQ(gradient->getVector(), Point(1, 0));

    auto* color = dynamic_cast<LayerColor*>(child(1));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(color->getOpacity(), 4);
    EXPECT_FALSE(color->isVisible());

    auto* sprite = dynamic_cast<Sprite*>(child(2));
    ASSERT_NE(sprite, nullptr);
    // The frame is looked up by name in the shared cache, which the read filled from the sheet.
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("b.png")));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    EXPECT_EQ(sprite->getBlendFunc().src, 770u);
    EXPECT_EQ(sprite->getBlendFunc().dst, 771u);
    EXPECT_EQ(sprite->getColor(), Color3B(9, 8, 7));
    EXPECT_EQ(sprite->getOpacity(), 6);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 30);
    // With a resolution scale of 2, the results 4 and 6 stand for authored factors of 2 and 3.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 4);  // times the resolution scale
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 6);

    auto* nine = dynamic_cast<Scale9Sprite*>(child(3));
    ASSERT_NE(nine, nullptr);
    EXPECT_NE(nine->getTexture(), nullptr);
    EXPECT_EQ(nine->getPreferredSize(), Size(100, 40));
    // Four different values, so insets swapped between sides would be noticed.
    EXPECT_FLOAT_EQ(nine->getInsetLeft(), 4);
    EXPECT_FLOAT_EQ(nine->getInsetTop(), 2);
    EXPECT_FLOAT_EQ(nine->getInsetRight(), 6);
    EXPECT_FLOAT_EQ(nine->getInsetBottom(), 3);

    auto* label = dynamic_cast<LabelTTF*>(child(4));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
    EXPECT_EQ(label->getDimensions(), Size(150, 20));
    EXPECT_EQ(label->getHorizontalAlignment(), kTextAlignmentRight);
    EXPECT_EQ(label->getVerticalAlignment(), kVerticalTextAlignmentCenter);
    EXPECT_STREQ(label->getString(), "右寄せ");

    auto* button = dynamic_cast<ControlButton*>(child(5));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(kControlStateNormal), "通常");
    // Titles are kept by state, so the highlighted text must not replace the normal one.
    EXPECT_EQ(button->getTitleForState(kControlStateHighlighted), "押下");
    EXPECT_EQ(button->getTitleColorForState(kControlStateHighlighted), Color3B(255, 0, 0));
    EXPECT_STREQ(button->getTitleTTFForState(kControlStateNormal), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(kControlStateNormal), 18);
    ASSERT_NE(button->getBackgroundSpriteForState(kControlStateNormal), nullptr);
    EXPECT_NE(button->getBackgroundSpriteForState(kControlStateNormal)->getTexture(), nullptr);
    EXPECT_EQ(button->getLabelAnchorPoint(), Point(0.5f, 0.4f));
    EXPECT_EQ(button->getPreferredSize(), Size(120, 48));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_FALSE(button->isEnabled());

    auto* scroll = dynamic_cast<ScrollView*>(child(6));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), Size(150, 200));
    // The container was read from a sub-file and is of the panel class, so it went through the
    // registered loader like other nodes.
    EXPECT_NE(dynamic_cast<TestPanel*>(scroll->getContainer()), nullptr);
    EXPECT_EQ(scroll->getDirection(), kScrollViewDirectionVertical);
    EXPECT_FALSE(scroll->isClippingToBounds());
    EXPECT_FALSE(scroll->isBounceable());
    EXPECT_FLOAT_EQ(scroll->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(scroll->getScaleY(), 1.5f);
    // The authored scale applies to the view itself and leaves the zoom of its content at 1.
    EXPECT_FLOAT_EQ(scroll->getZoomScale(), 1);

    auto* item = dynamic_cast<MenuItemSprite*>(static_cast<Node*>(child(7)->getChildren()->objectAtIndex(0)));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_NE(item->getNormalImage(), nullptr);
    EXPECT_NE(item->getSelectedImage(), nullptr);
    // A picture the layout does not give stays null instead of falling back to the normal one.
    EXPECT_EQ(item->getDisabledImage(), nullptr);

    auto* particles = dynamic_cast<ParticleSystemQuad*>(child(8));
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getTotalParticles(), 40u);
    EXPECT_FLOAT_EQ(particles->getLife(), 2);
    EXPECT_FLOAT_EQ(particles->getLifeVar(), 0.5f);
    // Follows from two other values: 40 particles with a life of 2 s make 20 a second.
    EXPECT_FLOAT_EQ(particles->getEmissionRate(), 20);
    EXPECT_FLOAT_EQ(particles->getDuration(), 3);
    EXPECT_EQ(particles->getStartColor(), Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(particles->getStartColorVar(), Color4F(0.1f, 0.1f, 0.1f, 0));
    EXPECT_EQ(particles->getEndColor(), Color4F(0, 0, 0, 1));
    EXPECT_NE(particles->getTexture(), nullptr);
    // A count no memory could hold is refused; the system keeps its own.
    EXPECT_EQ(static_cast<ParticleSystem*>(child(9))->getTotalParticles(), 150u);
    // The refusal is logged with the number, while the read goes on and the node stays in the
    // tree.
    EXPECT_TRUE(logged("particle count 2000000000 out of range"));
    EXPECT_FALSE(logged("unexpected property"));
}
