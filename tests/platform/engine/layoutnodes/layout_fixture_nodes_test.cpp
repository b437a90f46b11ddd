// Every layout file published by the editor's own test suite builds a node tree that matches its
// editor source: node classes, members, positions, sizes, the timelines of each document, and
// every keyframe value when its timeline is played.
#include <dirent.h>
#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <typeinfo>

#include "LayoutNodesTest.h"
#include "engine/widgets/ControlButton.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/LayerGradient.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Builds each published layout with LayoutReader and checks the result against the XML property
// list it was made from. FixtureTree walks the source graph and the node tree side by side, helped
// by small plist readers that turn missing data into null, 0 or an empty string. MemberLog has to
// be filled by the read before the walk starts, because compare looks up each node in it. compare
// also records the nodes it finishes, and playKeyframes later replays the animations on those
// records, so it has to come last. Source nodes are borrowed pointers and stay valid just as long
// as their Plist lives.
std::string fixtureDir() { return testsupport::layoutFixtureDir(); }

std::vector<std::string> fixtureNames() { return testsupport::layoutFixtureNames(); }

// ---- the editor source ----------------------------------------------------------------------

struct Plist {
    plist_t root = nullptr;
    // If nothing is parsed, root stays null; item() answers null for it, so later lookups come
    // back empty.
    explicit Plist(const std::string& path) {
        std::string xml = testsupport::readFile(path);
        plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    }
    // Frees the whole tree, and with it every plist_t taken from it. Copying this struct would
    // make two owners of one tree, so it is kept in place or behind a unique_ptr.
    ~Plist() {
        if (root) plist_free(root);
    }
};

// Accepts null and non-dictionaries, so lookups can be nested without a check at each level. The
// result is borrowed and must not be freed.
plist_t item(plist_t dict, const char* key) {
    return dict && plist_get_node_type(dict) == PLIST_DICT ? plist_dict_get_item(dict, key) : nullptr;
}
// A missing or non-array node counts as 0, which makes the loops over it run zero times.
uint32_t count(plist_t a) { return a && plist_get_node_type(a) == PLIST_ARRAY ? plist_array_get_size(a) : 0; }
// An index past the end gives null, which number() reads as 0. A position written with just two
// entries therefore gets type 0.
plist_t at(plist_t a, uint32_t i) { return i < count(a) ? plist_array_get_item(a, i) : nullptr; }

std::string text(plist_t n) {
    if (!n || plist_get_node_type(n) != PLIST_STRING) return "";
    char* s = nullptr;
    // libplist hands out an allocated copy here, so it is moved into a std::string and then freed.
    plist_get_string_val(n, &s);
    std::string out = s ? s : "";
    free(s);
    return out;
}

// Brings reals, integers and booleans to one type, since the same field may be stored as any of
// them. Null and other kinds give 0.
double number(plist_t n) {
    if (!n) return 0;
    switch (plist_get_node_type(n)) {
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(n, &d);
            return d;
        }
        case PLIST_UINT: {
            uint64_t u = 0;
            plist_get_uint_val(n, &u);
            // Integers arrive as unsigned 64-bit values. A stored -1 comes out as
            // 18446744073709551615, and the signed cast turns it back into -1 before it becomes a
            // double.
            return static_cast<double>(static_cast<int64_t>(u));
        }
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(n, &b);
            return b;
        }
        default: return 0;
    }
}

// Properties are an array of dictionaries, not a map, so this searches by the "name" entry and
// returns the first match, or null if the node does not carry the property.
plist_t property(plist_t node, const std::string& name) {
    plist_t props = item(node, "properties");
    for (uint32_t i = 0; i < count(props); ++i)
        if (text(item(at(props, i), "name")) == name) return at(props, i);
    return nullptr;
}

// The editor's units, worked out here on their own: corners, percentages cut to whole points.
float percent(float whole, float p) { return static_cast<float>(static_cast<int>(whole * p / 100)); }

// Turns an authored position into points from the parent's lower left corner. In a 320 x 480
// parent, (10, 20) of type 2 gives (310, 460), and (50, 25) of type 4 gives (160, 120). Unknown
// types are taken as plain points.
Point positionIn(float x, float y, int type, const Size& parent) {
    switch (type) {
        case 1: return Point(x, parent.height - y);
        case 2: return Point(parent.width - x, parent.height - y);
        case 3: return Point(parent.width - x, y);
        case 4: return Point(percent(parent.width, x), percent(parent.height, y));
        default: return Point(x, y);
    }
}

// Type 2 is what is left of the parent after subtracting the values, not a percentage: (20, 80) in
// 320 x 480 gives 300 x 400. Types 3 and 4 take a percentage on one axis alone, so (50, 30) of
// type 3 gives 160 x 30.
Size sizeIn(float w, float h, int type, const Size& parent) {
    switch (type) {
        case 1: return Size(percent(parent.width, w), percent(parent.height, h));
        case 2: return Size(parent.width - w, parent.height - h);
        case 3: return Size(percent(parent.width, w), h);
        case 4: return Size(w, percent(parent.height, h));
        default: return Size(w, h);
    }
}

// The exact classes the standard loaders make.
bool isOfClass(Node* node, const std::string& base) {
    static const std::map<std::string, const std::type_info*> kinds = {
        {"CCNode", &typeid(Node)},
        {"CCLayer", &typeid(Layer)},
        {"CCLayerColor", &typeid(LayerColor)},
        {"CCLayerGradient", &typeid(LayerGradient)},
        {"CCSprite", &typeid(Sprite)},
        {"CCScale9Sprite", &typeid(Scale9Sprite)},
        {"CCLabelTTF", &typeid(LabelTTF)},
        {"CCLabelBMFont", &typeid(LabelBMFont)},
        {"CCControlButton", &typeid(ControlButton)},
        {"CCScrollView", &typeid(ScrollView)},
        {"CCMenu", &typeid(Menu)},
        {"CCMenuItemImage", &typeid(MenuItemSprite)},
        {"CCParticleSystemQuad", &typeid(ParticleSystemQuad)},
    };
    auto it = kinds.find(base);
    // typeid compares the exact dynamic type, so a subclass does not pass for its base. A base
    // class absent from the table counts as a mismatch. The node must not be null here; compare
    // checks that first.
    return it != kinds.end() && typeid(*node) == *it->second;
}

// Takes every member offered and remembers who offered it.
class MemberLog : public LayoutMemberVariableAssigner {
public:
    // Keyed by node, so a second offer for the same node replaces the first. Nodes are not
    // retained and are of use only while the tree lives.
    bool onAssignCCBMemberVariable(Object* target, const char* name, Node* node) override {
        members[node] = {target, name};
        return true;
    }
    std::map<Node*, std::pair<Object*, std::string>> members;
};

// Call compare first, then compareTimelines, then playKeyframes. The log is held by reference and
// must outlive this object.
class FixtureTree {
public:
    FixtureTree(MemberLog& log, Object* owner) : m_log(log), m_owner(owner) {}

    // `node` was built from `ccb` (a node of the editor source) in a document whose root is
    // `docRoot`; `parent` is the size its relative units refer to.
    void compare(plist_t ccb, Node* node, Node* docRoot, plist_t sequences, const Size& parent,
                 const std::string& where, bool placed = false) {
        // An ASSERT leaves just this call: the caller goes on with the next sibling, and the rest
        // of this subtree is not checked.
        ASSERT_NE(node, nullptr) << where;
        const std::string base = text(item(ccb, "baseClass"));
        // A placeholder has no node of its own. The node found here is the root of the sub-file,
        // so it is compared with that file's source.
        if (base == "CCBFile") {
            compareSubFile(ccb, node, parent, where);
            return;
        }
        EXPECT_TRUE(isOfClass(node, base)) << where << ": " << base << " built as " << typeid(*node).name();

        // 0 means no member, 1 the root of the document, and other values the owner given to the
        // read.
        const int memberType = static_cast<int>(number(item(ccb, "memberVarAssignmentType")));
        const std::string member = text(item(ccb, "memberVarAssignmentName"));
        if (memberType != 0 && !member.empty()) {
            auto it = m_log.members.find(node);
            ASSERT_NE(it, m_log.members.end()) << where << ": member " << member << " not offered";
            EXPECT_EQ(it->second.second, member) << where;
            EXPECT_EQ(it->second.first, memberType == 1 ? static_cast<Object*>(docRoot) : m_owner) << where;
        } else {
            // The reverse check: a node without a member in the source must not have been offered
            // to anyone.
            EXPECT_EQ(m_log.members.count(node), 0u) << where;
        }

        // The root of a sub-file is positioned by its placeholder, which compareSubFile has
        // already checked, so its own authored position is left out.
        if (!placed)
            if (plist_t p = property(ccb, "position")) {
                plist_t value = item(p, "value");
                float x = static_cast<float>(number(at(value, 0))), y = static_cast<float>(number(at(value, 1)));
                // Must run before positionIn: a keyframe holds authored units too, and has to go
                // through the same conversion as the static value.
                firstAutoPlayValue(ccb, sequences, "position", x, y);
                Point expected = positionIn(x, y, static_cast<int>(number(at(value, 2))), parent);
                EXPECT_FLOAT_EQ(node->getPositionX(), expected.x) << where;
                EXPECT_FLOAT_EQ(node->getPositionY(), expected.y) << where;
            }
        if (plist_t p = property(ccb, base == "CCScale9Sprite" ? "preferedSize" : "contentSize")) {
            plist_t value = item(p, "value");
            Size expected = sizeIn(static_cast<float>(number(at(value, 0))), static_cast<float>(number(at(value, 1))),
                                   static_cast<int>(number(at(value, 2))), parent);
            // A scroll view's authored size is its visible window, which differs from the size of
            // its content.
            Size got = base == "CCScrollView" ? static_cast<ScrollView*>(node)->getViewSize() : node->getContentSize();
            EXPECT_FLOAT_EQ(got.width, expected.width) << where;
            EXPECT_FLOAT_EQ(got.height, expected.height) << where;
        }
        if (plist_t p = property(ccb, "scale"))
            if (plist_get_node_type(item(p, "value")) == PLIST_ARRAY) {
                float x = static_cast<float>(number(at(item(p, "value"), 0))), y = static_cast<float>(number(at(item(p, "value"), 1)));
                firstAutoPlayValue(ccb, sequences, "scale", x, y);
                EXPECT_FLOAT_EQ(node->getScaleX(), x) << where;
                EXPECT_FLOAT_EQ(node->getScaleY(), y) << where;
            }
        if (plist_t p = property(ccb, "rotation")) {
            // Rotation keyframes hold a single number, so the second output is there just to fill
            // the parameter.
            float r = static_cast<float>(number(item(p, "value"))), unused = 0;
            firstAutoPlayValue(ccb, sequences, "rotation", r, unused);
            EXPECT_FLOAT_EQ(node->getRotation(), r) << where;
        }
        if (plist_t p = property(ccb, "container")) {
            // A scroll view's container is a sub-file built in its place.
            plist_t sub = keep(text(item(p, "value")));
            Node* container = static_cast<ScrollView*>(node)->getContainer();
            // The container is the root of its own document, so it is passed as docRoot with its
            // own sequences. Its relative units refer to the parent size of the scroll view, not
            // to the scroll view itself.
            compare(item(sub, "nodeGraph"), container, container, item(sub, "sequences"), parent, where + "/container");
            compareTimelines(sub, container, where + "/container");
        }

        // The editor's children come after whatever the node made for itself (labels, images).
        plist_t children = item(ccb, "children");
        Array* built = node->getChildren();
        ASSERT_GE(built->count(), count(children)) << where;
        // With 3 nodes built and 2 in the source, first is 1 and the node's own child is skipped.
        // The ASSERT above keeps this unsigned subtraction from wrapping.
        const unsigned int first = built->count() - count(children);
        // Children are measured against the content size the node really got, so a wrong parent
        // size shows up in its children as well.
        for (uint32_t i = 0; i < count(children); ++i)
            compare(at(children, i), static_cast<Node*>(built->objectAtIndex(first + i)), docRoot, sequences,
                    node->getContentSize(), where + "/" + std::to_string(i));
        // Reached only by nodes that passed the ASSERTs above, so playKeyframes never meets a null
        // node. For a sub-file the inner compare adds the record, with the sub-file's root as
        // docRoot.
        m_nodes.push_back({ccb, node, docRoot, parent});
    }

    // Every sequence of the document as the editor lists it, and auto-play started.
    void compareTimelines(plist_t ccbRoot, Node* docRoot, const std::string& where) {
        // The manager hangs on the document root as its user object; the cast gives null if
        // something else is stored there.
        auto* manager = dynamic_cast<LayoutAnimationManager*>(docRoot->getUserObject());
        ASSERT_NE(manager, nullptr) << where << ": no timeline manager as user object";
        plist_t seqs = item(ccbRoot, "sequences");
        // The sizes must agree before the loop, because it indexes the manager's list with the
        // source's positions.
        ASSERT_EQ(manager->getSequences().size(), count(seqs)) << where;
        std::string autoPlay;
        for (uint32_t i = 0; i < count(seqs); ++i) {
            plist_t s = at(seqs, i);
            const LayoutSequence& ours = manager->getSequences()[i];
            EXPECT_EQ(ours.name, text(item(s, "name"))) << where;
            EXPECT_EQ(ours.id, number(item(s, "sequenceId"))) << where;
            EXPECT_EQ(ours.chainedId, number(item(s, "chainedSequenceId"))) << where;
            EXPECT_FLOAT_EQ(ours.duration, static_cast<float>(number(item(s, "length")))) << where;
            // A sequence without a callback channel counts 0 keyframes and must have produced no
            // callbacks.
            EXPECT_EQ(ours.callbacks.size(), count(item(item(s, "callbackChannel"), "keyframes"))) << where;
            if (number(item(s, "autoPlay")) == 1) autoPlay = ours.name;
        }
        ASSERT_FALSE(autoPlay.empty()) << where;
        // Comparing a null C string with a std::string is undefined, so this has to stop the check
        // first.
        ASSERT_NE(manager->getRunningSequenceName(), nullptr) << where;
        EXPECT_EQ(manager->getRunningSequenceName(), autoPlay) << where;
    }

    // Plays every sequence of every document and checks each keyframe value on its node.
    void playKeyframes() {
        // Sequences are started on the document root's manager, so a node in a sub-file is driven
        // by that sub-file's timelines and not by those of the file around it.
        for (const auto& n : m_nodes) {
            plist_t animated = item(n.ccb, "animatedProperties");
            if (!animated) continue;
            auto* manager = dynamic_cast<LayoutAnimationManager*>(n.docRoot->getUserObject());
            ASSERT_NE(manager, nullptr);
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(animated, &it);
            char* key = nullptr;
            plist_t perSequence = nullptr;
            // Each key is an allocated copy, freed inside the loop before the next step overwrites
            // the pointer. A null key ends the walk.
            for (plist_dict_next_item(animated, it, &key, &perSequence); key; plist_dict_next_item(animated, it, &key, &perSequence)) {
                // The dictionary is keyed by the sequence id written as text, so "0" becomes id 0.
                const int id = atoi(key);
                free(key);
                key = nullptr;
                const LayoutSequence* seq = manager->getSequence(id);
                ASSERT_NE(seq, nullptr);
                plist_dict_iter pit = nullptr;
                plist_dict_new_iter(perSequence, &pit);
                char* name = nullptr;
                plist_t channel = nullptr;
                for (plist_dict_next_item(perSequence, pit, &name, &channel); name; plist_dict_next_item(perSequence, pit, &name, &channel)) {
                    checkChannel(manager, *seq, n, name, item(channel, "keyframes"));
                    free(name);
                    name = nullptr;
                }
                // libplist allocates the iterator and leaves it to the caller to free.
                free(pit);
            }
            free(it);
        }
    }

private:
    // One checked node with what is needed to replay it. The source node is borrowed from a Plist
    // held by the test or by m_keep.
    struct Built {
        plist_t ccb;
        Node* node;
        Node* docRoot;
        Size parent;
    };

    // Drops the folder and swaps the extension: "parts/Header.ccbi" becomes "Header.ccb". Without
    // a slash, npos + 1 wraps to 0 and the whole name is kept.
    static std::string subFileName(std::string name) {
        name = name.substr(name.rfind('/') + 1);
        return name.substr(0, name.rfind('.')) + ".ccb";
    }

    // A property animated by the auto-play sequence starts at that sequence's first keyframe.
    static void firstAutoPlayValue(plist_t ccb, plist_t sequences, const char* name, float& a, float& b) {
        for (uint32_t i = 0; i < count(sequences); ++i) {
            plist_t s = at(sequences, i);
            if (number(item(s, "autoPlay")) != 1) continue;
            // Goes through int because to_string of a double would give "0.000000", which is no
            // key of the dictionary.
            const std::string id = std::to_string(static_cast<int>(number(item(s, "sequenceId"))));
            plist_t first = at(item(item(item(item(ccb, "animatedProperties"), id.c_str()), name), "keyframes"), 0);
            if (!first) return;
            plist_t v = item(first, "value");
            if (plist_get_node_type(v) == PLIST_ARRAY) {
                a = static_cast<float>(number(at(v, 0)));
                b = static_cast<float>(number(at(v, 1)));
            } else {
                a = static_cast<float>(number(v));
            }
        }
    }

    // Keeps the parsed sub-file for the life of this object, since m_nodes holds pointers into it
    // until playKeyframes has run.
    plist_t keep(const std::string& file) {
        m_keep.push_back(std::make_unique<Plist>(fixtureDir() + subFileName(file)));
        return m_keep.back()->root;
    }

    void compareSubFile(plist_t ccb, Node* node, const Size& parent, const std::string& where) {
        plist_t file = property(ccb, "ccbFile");
        ASSERT_NE(file, nullptr) << where;
        plist_t sub = keep(text(item(file, "value")));
        ASSERT_NE(sub, nullptr) << where;
        // The placeholder's place, the sub-file's own tree and timelines.
        plist_t value = item(property(ccb, "position"), "value");
        Point expected = positionIn(static_cast<float>(number(at(value, 0))), static_cast<float>(number(at(value, 1))),
                                    static_cast<int>(number(at(value, 2))), parent);
        EXPECT_FLOAT_EQ(node->getPositionX(), expected.x) << where;
        EXPECT_FLOAT_EQ(node->getPositionY(), expected.y) << where;
        // The sub-file's root becomes docRoot, so members meant for the document root are expected
        // there and not on the outer root.
        compare(item(sub, "nodeGraph"), node, node, item(sub, "sequences"), parent, where + "[sub]", true);
        compareTimelines(sub, node, where + "[sub]");
    }

    void checkChannel(LayoutAnimationManager* manager, const LayoutSequence& seq, const Built& n, const std::string& name,
                      plist_t keyframes) {
        Node* node = n.node;
        if (name == "displayFrame") return;  // the sheets are not here: nothing to show
        for (uint32_t k = 0; k < count(keyframes); ++k) {
            plist_t kf = at(keyframes, k);
            const float t = static_cast<float>(number(item(kf, "time")));
            // Starts the sequence afresh for each keyframe with no blend, so one update from zero
            // reaches the time and no error builds up between keyframes.
            manager->runAnimationsForSequenceIdTweenDuration(seq.id, 0);
            // The very end would start the chained sequence: stop just short of it.
            const float step = std::min(t, seq.duration - 0.0005f);
            manager->update(step);
            // For a sequence of 2 s, a keyframe at 2 is read at 1.9995, before its value is quite
            // reached, hence the wider margin. Keyframes reached exactly must match to 0.001.
            const float tol = step < t ? 0.6f : 0.001f;
            plist_t v = item(kf, "value");
            const std::string where = seq.name + " " + name + " @" + std::to_string(t);
            if (name == "position") {
                // Just x and y are read from the keyframe; the type comes from the node's static
                // position property.
                plist_t base = item(property(n.ccb, "position"), "value");
                Point p = positionIn(static_cast<float>(number(at(v, 0))), static_cast<float>(number(at(v, 1))),
                                     static_cast<int>(number(at(base, 2))), n.parent);
                EXPECT_NEAR(node->getPositionX(), p.x, tol) << where;
                EXPECT_NEAR(node->getPositionY(), p.y, tol) << where;
            } else if (name == "rotation") {
                EXPECT_NEAR(node->getRotation(), number(v), tol) << where;
            } else if (name == "scale") {
                EXPECT_NEAR(node->getScaleX(), number(at(v, 0)), tol) << where;
                EXPECT_NEAR(node->getScaleY(), number(at(v, 1)), tol) << where;
            } else if (name == "opacity") {
                EXPECT_NEAR(dynamic_cast<RGBAProtocol*>(node)->getOpacity(), number(v), tol < 1 ? 0 : 1) << where;
            } else if (name == "color") {
                const Color3B& c = dynamic_cast<RGBAProtocol*>(node)->getColor();
                EXPECT_NEAR(c.r, number(at(v, 0)), tol < 1 ? 0 : 1) << where;
                EXPECT_NEAR(c.g, number(at(v, 1)), tol < 1 ? 0 : 1) << where;
                EXPECT_NEAR(c.b, number(at(v, 2)), tol < 1 ? 0 : 1) << where;
            } else if (name == "visible") {
                EXPECT_EQ(node->isVisible(), number(v) != 0) << where;
            } else {
                // A channel with no check fails the test, so a newly animated property cannot pass
                // unnoticed.
                ADD_FAILURE() << "unchecked channel " << where;
            }
        }
    }

    MemberLog& m_log;
    Object* m_owner;
    // Filled children first, because compare adds a node after it has walked its children.
    std::vector<Built> m_nodes;
    std::vector<std::unique_ptr<Plist>> m_keep;
};

}  // namespace

class LayoutFixtureNodes : public LayoutNodesTest {};

TEST_F(LayoutFixtureNodes, EveryFileBuildsTheTreeAndTimelinesOfItsEditorSource) {
    auto names = fixtureNames();
    if (names.empty()) GTEST_SKIP() << testsupport::layoutFixturesAbsent();
    // Roots of custom classes are registered as their base class, as a screen does.
    LayoutNodeLoaderLibrary* library = defaultLibrary();
    // All names are registered before the first read, because one file can include another as a
    // sub-file and needs its root class known.
    for (const auto& name : names) {
        Plist ccb(fixtureDir() + name + ".ccb");
        std::string custom = text(item(item(ccb.root, "nodeGraph"), "customClass"));
        if (!custom.empty())
            library->registerCCNodeLoader(custom.c_str(), library->getCCNodeLoader(text(item(item(ccb.root, "nodeGraph"), "baseClass"))));
    }
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // A fresh log for each file: a node of an earlier tree may have had the same address, and
        // its old entry would be taken for the new node's.
        MemberLog members;
        Object owner;
        LayoutReader* reader = new LayoutReader(library, &members);
        // The size given here must be the one passed to compare below, or each relative position
        // and size at the root level would differ.
        Node* root = reader->readNodeGraphFromFile((fixtureDir() + name + ".ccbi").c_str(), &owner, Size(320, 480));
        ASSERT_NE(root, nullptr) << reader->getLastError();
        EXPECT_EQ(reader->getAnimationManager(), root->getUserObject());
        // Declared before the tree, which keeps pointers into it, so it is destroyed after the
        // tree.
        Plist ccb(fixtureDir() + name + ".ccb");
        FixtureTree tree(members, &owner);
        plist_t graph = item(ccb.root, "nodeGraph");
        // The root's own class is the registered custom one, built as its base class.
        tree.compare(graph, root, root, item(ccb.root, "sequences"), Size(320, 480), name);
        tree.compareTimelines(ccb.root, root, name);
        // Playing moves, turns and fades the nodes, so the static comparison has to be finished by
        // now.
        tree.playKeyframes();
        reader->release();
    }
    // Every property the editor wrote has a handler.
    for (const auto& line : m_logs) EXPECT_EQ(line.find("unexpected property"), std::string::npos) << line;
}
