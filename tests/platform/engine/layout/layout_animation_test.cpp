// The timeline manager stepped frame by frame over stand-in nodes: keyframe values with their
// easings at chosen times, callbacks and sounds in order, chains, tweens, completion notices.
#include <gtest/gtest.h>

#include <limits>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutAnimationBinding.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutEasing.h"
#include "engine/layout/LayoutText.h"
#include "engine/layout/LayoutUnits.h"

using namespace engine;

namespace {

// Runs a real LayoutAnimationManager against plain in-memory nodes and compares the values, events
// and notices it produces with numbers worked out by hand. A Scene parses layout text, registers
// the sequences and one FakeNode per document node, and then each test starts a sequence and moves
// time on through step. The manager reads and writes node values through FakeBinding, which also
// logs callbacks and sounds in one list, while Recorder logs the completion notices. Time passes
// only when a test steps it, so a result depends on the chosen step lengths and not on a clock.
struct FakeNode : Object {
    FakeNode* parent = nullptr;
    float width = 0, height = 0;
    std::map<std::string, LayoutValue> values;
    int sets = 0;
};

// Stands between the manager and the nodes. The casts to FakeNode are unchecked, so each node
// given to the manager has to be a FakeNode, as Scene::build sees to.
struct FakeBinding : LayoutAnimationBinding {
    float rootWidth = 200, rootHeight = 100;
    std::vector<std::string> events;
    std::function<void(const LayoutCallbackKeyframe&)> onCallback;

    LayoutValue animatedValue(Object* node, const std::string& name, LayoutProperty::Type) override {
        // Indexing the map inserts a default LayoutValue when the name is missing, so reading an
        // unknown property adds it to the node instead of failing.
        return static_cast<FakeNode*>(node)->values[name];
    }
    void setAnimatedValue(Object* node, const std::string& name, LayoutProperty::Type, const LayoutValue& v) override {
        auto* n = static_cast<FakeNode*>(node);
        n->values[name] = v;
        // Counts writes, not changes, so a test can tell that the manager left a node alone even
        // where it would have written the same value again.
        ++n->sets;
    }
    Size parentSize(Object* node) override {
        auto* p = static_cast<FakeNode*>(node)->parent;
        // A node without a parent is measured against the 200 x 100 root area, the same fallback
        // Scene::build uses for its own conversions.
        return p ? Size(p->width, p->height) : Size(rootWidth, rootHeight);
    }
    void callback(const LayoutCallbackKeyframe& kf) override {
        // The name is logged before the hook runs, so the log stays in firing order even when the
        // hook starts another sequence.
        events.push_back(kf.name);
        if (onCallback) onCallback(kf);
    }
    // The prefix lets sounds share the list with callbacks, which is how a test checks their order
    // relative to each other.
    void sound(const LayoutSoundKeyframe& kf) override { events.push_back("sound:" + kf.file); }
};

// Serves both as the delegate and as the target of the completion selector. With manager set, a
// notice also records what was running at that moment, for example "Enter -> Idle"; with manager
// left null, or nothing running, only the finished name is stored.
struct Recorder : Object, LayoutAnimationManagerDelegate {
    LayoutAnimationManager* manager = nullptr;
    std::vector<std::string> completed;
    std::function<void(const char*)> then;
    void completedAnimationSequenceNamed(const char* name) override {
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        completed.push_back(std::string(name) + (running ? std::string(" -> ") + running : ""));
        // The hook comes last, so a sequence it starts does not show up in the entry just
        // recorded.
        if (then) then(name);
    }
    int done = 0;
    void onDone() { ++done; }
};

// A document built over stand-in nodes, the way the layout reader registers them.
class Scene {
public:
    explicit Scene(const std::string& text, float resolutionScale = 1) {
        std::string error;
        // A constructor cannot use the ASSERT macros, which return from the function, so a parse
        // failure is reported here and construction goes on.
        EXPECT_TRUE(LayoutText::parse(text, doc, error)) << error;
        manager = new LayoutAnimationManager();
        manager->setBinding(&binding);
        manager->setResolutionScale(resolutionScale);
        manager->setSequences(doc.sequences, doc.autoPlaySequenceId);
        // Nodes are added last, when the manager already has its binding, resolution scale and
        // sequences.
        build(doc.root, nullptr);
    }
    ~Scene() {
        // The destructor body runs before the members are destroyed, so the binding still exists
        // while the manager is let go. The nodes follow, each giving up the one reference its
        // creation in build gave the Scene.
        manager->release();
        for (auto* n : nodes) n->release();
    }
    // Nodes are numbered depth first, parents before children, so 0 is the root and 1 its first
    // child.
    FakeNode* node(size_t i) { return nodes[i]; }
    void step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) manager->update(dt);
    }

    LayoutDocument doc;
    FakeBinding binding;
    LayoutAnimationManager* manager;
    std::vector<FakeNode*> nodes;

private:
    // Converts a node's properties, registers it and then recurses. The node's own size has to be
    // known before its children are built, because their percentages and corners are measured
    // against it.
    void build(const LayoutNode& ln, FakeNode* parent) {
        auto* n = new FakeNode();
        n->parent = parent;
        nodes.push_back(n);
        if (!parent) manager->setRootNode(n);
        Size parentSize = parent ? Size(parent->width, parent->height) : Size(binding.rootWidth, binding.rootHeight);
        for (const auto& p : ln.properties) {
            LayoutValue v = p.value;
            // Positions are stored in points: 10 20 percent in a 200 x 100 parent becomes 20, 20.
            // The unit in ints[0] stays as it was, and the resolution scale passed is 1 whatever
            // scale the manager was given.
            if (p.type == LayoutProperty::kPosition) {
                Point at = LayoutUnits::position(p.value.floats[0], p.value.floats[1], p.value.ints[0], parentSize, 1);
                v.floats[0] = at.x;
                v.floats[1] = at.y;
            }
            // A size only sets the width and height used by the children; the stored value keeps
            // the numbers as written in the layout.
            if (p.type == LayoutProperty::kSize) {
                Size size = LayoutUnits::size(p.value.floats[0], p.value.floats[1], p.value.ints[0], parentSize, 1);
                n->width = size.width;
                n->height = size.height;
            }
            n->values[p.name] = v;
        }
        manager->addNode(n, ln);
        for (const auto& c : ln.children) build(c, n);
    }
};

// One track for each way of interpolating, all on the node at index 1. A keyframe's easing governs
// the stretch from it to the next keyframe, so cubicIn at time 1 shapes times 1 to 2. Position
// keyframes take the percent unit of the base property, and scale keyframes its
// multiplyResolution, even though that property is listed after its track.
const char* kTracks = R"(
sequence 0 "Play" 2
node CCLayer {
    Size contentSize 100 100 percent
    node CCSprite {
        Position position 10 20 percent
        animate "Play" Position position {
            0 linear 0 0
            1 cubicIn 2 50 50
            2 linear 100 100
        }
        animate "Play" Byte opacity {
            0 elasticOut 0.3 0
            1 linear 200
        }
        animate "Play" Color3 color {
            0 bounceOut 0 0 0
            1 linear 255 128 0
        }
        animate "Play" Degrees rotation {
            0 backIn 0
            1 instant 10
            2 linear 20
        }
        animate "Play" ScaleLock scale {
            0 linear 1 1
            2 linear 2 3
        }
        animate "Play" Check visible {
            0 instant true
            1 linear false
        }
        animate "Play" SpriteFrame displayFrame {
            0 instant "a.plist" "f1.png"
            0.5 instant "a.plist" "f2.png"
        }
        ScaleLock scale 1 1 multiplyResolution
    }
}
)";

}  // namespace

TEST(LayoutEasing, CurvesAtChosenPoints) {
    // The option is the rate for the cubic easings and the period for the elastic ones; rows whose
    // easing takes no option pass 0.
    struct Case {
        int easing;
        float option, t, expected;
    };
    // With rate 2 the cubic rows can be checked by hand: in gives 0.5 squared = 0.25, out gives
    // the square root of 0.25 = 0.5, and in-out at 0.25 gives half of 0.5 squared = 0.125. The
    // elastic, bounce and back pairs mirror each other, so in and out at 0.5 add up to 1, as with
    // 0.234375 and 0.765625. Elastic and back may leave the range 0 to 1.
    const Case cases[] = {
        {LayoutKeyframe::kLinear, 0, 0.3f, 0.3f},
        {LayoutKeyframe::kInstant, 0, 0.999f, 0.0f},
        {LayoutKeyframe::kInstant, 0, 1.0f, 1.0f},
        {LayoutKeyframe::kCubicIn, 2, 0.5f, 0.25f},
        {LayoutKeyframe::kCubicOut, 2, 0.25f, 0.5f},
        {LayoutKeyframe::kCubicInOut, 2, 0.25f, 0.125f},
        {LayoutKeyframe::kCubicInOut, 2, 0.75f, 0.875f},
        {LayoutKeyframe::kElasticIn, 0.3f, 0.5f, -0.015625f},
        {LayoutKeyframe::kElasticOut, 0.3f, 0.5f, 1.015625f},
        {LayoutKeyframe::kElasticInOut, 0.45f, 0.25f, 0.0119694f},
        {LayoutKeyframe::kElasticInOut, 0.45f, 0.75f, 0.9880306f},
        {LayoutKeyframe::kBounceOut, 0, 0.5f, 0.765625f},
        {LayoutKeyframe::kBounceIn, 0, 0.5f, 0.234375f},
        {LayoutKeyframe::kBounceInOut, 0, 0.25f, 0.1171875f},
        {LayoutKeyframe::kBackIn, 0, 0.5f, -0.0876975f},
        {LayoutKeyframe::kBackOut, 0, 0.5f, 1.0876975f},
        {LayoutKeyframe::kBackInOut, 0, 0.25f, -0.0996818f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.easing) + " at " + std::to_string(c.t));
        EXPECT_NEAR(LayoutEasing::apply(c.easing, c.option, c.t), c.expected, 1e-5);
    }
    // Whatever the curve does in between, it has to start at 0 and end at 1, or a value would jump
    // on reaching its keyframe. Easings from kElasticIn on get 0.3 as option and the earlier ones
    // 2, which relies on the order of the enum.
    for (int e = 0; e < LayoutKeyframe::kEasingCount; ++e) {
        float opt = e >= LayoutKeyframe::kElasticIn ? 0.3f : 2.0f;
        EXPECT_NEAR(LayoutEasing::apply(e, opt, 0), 0, 1e-6) << e;
        EXPECT_NEAR(LayoutEasing::apply(e, opt, 1), 1, 1e-6) << e;
    }
}

TEST(LayoutUnits, CornersPercentagesAndResolution) {
    // Corner units measure inwards from the named corner and give a point from the bottom left: 20
    // down from the top of 100 is 80, and 10 in from the right of 200 is 190. The scale of 2
    // passed in has no effect on them.
    EXPECT_EQ(LayoutUnits::position(10, 20, LayoutProperty::kTopLeft, Size(200, 100), 2), Point(10, 80));
    EXPECT_EQ(LayoutUnits::position(10, 20, LayoutProperty::kTopRight, Size(200, 100), 2), Point(190, 80));
    EXPECT_EQ(LayoutUnits::position(10, 20, LayoutProperty::kBottomRight, Size(200, 100), 2), Point(190, 20));
    // Percentages are cut to whole points.
    EXPECT_EQ(LayoutUnits::position(33.3f, 50, LayoutProperty::kPercentOfParent, Size(455, 101), 2), Point(151, 50));
    EXPECT_EQ(LayoutUnits::position(3, 4, LayoutProperty::kPositionMultiplyResolution, Size(), 2), Point(6, 8));
    // Relative to the container means the parent less the given margins: 320 - 20 = 300 and 480 -
    // 30 = 450.
    EXPECT_EQ(LayoutUnits::size(20, 30, LayoutProperty::kRelativeToContainer, Size(320, 480), 1), Size(300, 450));
    // Only the named axis is a percentage: half of 321 is 160.5, cut to 160, while 30 stays in
    // points. The next check does the same for height, where a quarter of 481 is cut to 120.
    EXPECT_EQ(LayoutUnits::size(50, 30, LayoutProperty::kHorizontalPercent, Size(321, 480), 1), Size(160, 30));
    EXPECT_EQ(LayoutUnits::size(50, 25, LayoutProperty::kVerticalPercent, Size(321, 481), 1), Size(50, 120));
    EXPECT_EQ(LayoutUnits::size(50, 25, LayoutProperty::kSizeMultiplyResolution, Size(), 2), Size(100, 50));
    EXPECT_EQ(LayoutUnits::scaled(24, LayoutProperty::kScaleMultiplyResolution, 1.5f), 36);
}

// Percentages past whole points (a keyframe from a downloaded package) are clamped, not cut
// through an int they do not fit, and are flagged for the reader to refuse.
TEST(LayoutUnits, PercentagesPastWholePointsAreClampedAndFlagged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Size parent(320, 480);
    // The float nearest to 2147483647 is 2147483648, so the upper bound compares as that value
    // once it is a float.
    EXPECT_EQ(LayoutUnits::position(1e30f, -1e30f, LayoutProperty::kPercentOfParent, parent, 1),
              Point(2147483647.0f, -2147483648.0f));
    // NaN has no nearer bound to clamp to and becomes 0, while the other axis is still worked out
    // as usual: 50 percent of 480 is 240.
    EXPECT_EQ(LayoutUnits::position(nan, 50, LayoutProperty::kPercentOfParent, parent, 1), Point(0, 240));
    EXPECT_EQ(LayoutUnits::size(inf, 50, LayoutProperty::kPercentSize, parent, 1), Size(2147483647.0f, 240));
    EXPECT_FALSE(LayoutUnits::positionFits(1e30f, 0, LayoutProperty::kPercentOfParent, parent));
    EXPECT_FALSE(LayoutUnits::positionFits(0, nan, LayoutProperty::kPercentOfParent, parent));
    // Each axis is judged by its own unit. Height is a percentage under kVerticalPercent, so minus
    // infinity is flagged there; the same unit leaves width in points, which is why a width of
    // 1e12 passes further down.
    EXPECT_FALSE(LayoutUnits::sizeFits(0, -inf, LayoutProperty::kVerticalPercent, parent));
    EXPECT_FALSE(LayoutUnits::sizeFits(1e12f, 0, LayoutProperty::kHorizontalPercent, parent));
    // Far values in other units, and the largest percentages that still fit, pass.
    EXPECT_TRUE(LayoutUnits::positionFits(1e30f, 1e30f, LayoutProperty::kTopLeft, parent));
    EXPECT_TRUE(LayoutUnits::sizeFits(1e12f, 0, LayoutProperty::kVerticalPercent, parent));
    // Close to the limit but inside it: 6.7e8 percent of 320 is about 2.144e9 and 4.4e8 percent of
    // 480 about 2.112e9, both below 2147483647.
    EXPECT_TRUE(LayoutUnits::positionFits(6.7e8f, 4.4e8f, LayoutProperty::kPercentOfParent, parent));
}

TEST(LayoutAnimationManager, KeyframeValuesAndEasingsFrameByFrame) {
    Scene s(kTracks, 2);
    FakeNode* sprite = s.node(1);
    s.manager->runAnimationsForSequenceNamed("Play");
    // The first keyframes are in place at once, in points within the 200 x 100 parent.
    EXPECT_EQ(sprite->values["position"].floats[0], 0);
    EXPECT_EQ(sprite->values["scale"].floats[0], 2);  // multiplied by the resolution scale
    EXPECT_EQ(sprite->values["visible"].ints[0], 1);
    EXPECT_EQ(sprite->values["displayFrame"].strings[1], "f1.png");

    // An eighth has an exact binary form, so the summed steps land exactly on keyframe times such
    // as 0.5 and 1 and no rounding error can delay a switch.
    const float dt = 1.0f / 8;
    s.step(dt, 4);  // t = 0.5
    // Halfway along the first stretch, from 0 to 50 percent of the 200 x 100 parent, which is 100,
    // 50 in points.
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 50);
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[1], 25);
    EXPECT_EQ(sprite->values["opacity"].ints[0], 203);           // 200 x 1.015625, overshooting
    EXPECT_EQ(sprite->values["color"].ints[0], 195);             // 255 x 0.765625
    EXPECT_EQ(sprite->values["color"].ints[1], 98);
    // Back-in first pulls away from its target: 10 x -0.0876975.
    EXPECT_NEAR(sprite->values["rotation"].floats[0], -0.876975f, 1e-4);
    // The scale track runs over 2 seconds, so this is a quarter of the way: 1.25 and 1.5, each
    // doubled by the resolution scale.
    EXPECT_FLOAT_EQ(sprite->values["scale"].floats[0], 2.5f);
    EXPECT_FLOAT_EQ(sprite->values["scale"].floats[1], 3);
    EXPECT_EQ(sprite->values["displayFrame"].strings[1], "f2.png");  // switches on its keyframe
    // Visibility does not blend, so it keeps the value of the keyframe passed last, whatever
    // easing the track names.
    EXPECT_EQ(sprite->values["visible"].ints[0], 1);

    s.step(dt, 3);  // t = 0.875: visibility still holds until its next keyframe
    EXPECT_EQ(sprite->values["visible"].ints[0], 1);
    s.step(dt, 1);  // t = 1
    EXPECT_EQ(sprite->values["visible"].ints[0], 0);
    EXPECT_FLOAT_EQ(sprite->values["rotation"].floats[0], 10);
    // The overshoot of the elastic curve is gone once the next keyframe is reached.
    EXPECT_EQ(sprite->values["opacity"].ints[0], 200);
    s.step(dt, 4);  // t = 1.5: cubic-in with rate 2 gives a quarter of the way
    // From 100 towards 200 points at a quarter of the way is 125; vertically, from 50 towards 100,
    // it is 62.5.
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 125);
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[1], 62.5f);
    EXPECT_FLOAT_EQ(sprite->values["rotation"].floats[0], 10);  // instant holds until the next keyframe
    EXPECT_STREQ(s.manager->getRunningSequenceName(), "Play");
    s.step(dt, 4);  // t = 2: the end
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 200);
    EXPECT_FLOAT_EQ(sprite->values["rotation"].floats[0], 20);
    EXPECT_FLOAT_EQ(sprite->values["scale"].floats[1], 6);
    EXPECT_EQ(s.manager->getRunningSequenceName(), nullptr);
    EXPECT_EQ(s.manager->getLastCompletedSequenceName(), "Play");
    // The end values have been written by now, so any later write would show as a higher count.
    int sets = sprite->sets;
    s.step(dt, 10);
    EXPECT_EQ(sprite->sets, sets);  // nothing runs after the end
}

// The callbacks are listed out of time order on purpose, and two share the time 0.5. Firing has to
// follow time, and callbacks with equal times keep the order in which they are listed.
TEST(LayoutAnimationManager, CallbacksAndSoundsFireOnceInTimeOrder) {
    Scene s(R"(
sequence 0 "Show" 1 {
    callback 0.5 "second"
    callback 0 "first" owner
    callback 0.5 "third"
    callback 1 "atTheEnd"
    sound 0.25 "se.wav"
}
node CCLayer
)");
    Recorder rec;
    rec.manager = s.manager;
    s.manager->setDelegate(&rec);
    s.manager->runAnimationsForSequenceNamed("Show");
    EXPECT_TRUE(s.binding.events.empty());  // nothing fires before the first step
    s.step(0.25f);
    // The callback at time 0 fires in the first step along with the sound at 0.25, since a step
    // includes the point it ends on.
    EXPECT_EQ(s.binding.events, (std::vector<std::string>{"first", "sound:se.wav"}));
    s.step(5);  // one long frame passes every remaining point, in order, before the end
    EXPECT_EQ(s.binding.events, (std::vector<std::string>{"first", "sound:se.wav", "second", "third", "atTheEnd"}));
    EXPECT_EQ(rec.completed, std::vector<std::string>{"Show"});
    s.step(1);
    EXPECT_EQ(s.binding.events.size(), 5u);
    // The manager retains its delegate, and rec is destroyed before the Scene because it was
    // declared later. Clearing the delegate here keeps the manager from releasing an object that
    // no longer exists.
    s.manager->setDelegate(nullptr);
}

TEST(LayoutAnimationManager, ChainedSequencesStartBeforeTheDelegateHears) {
    Scene s(R"(
sequence 0 "Enter" 1 chain "Idle" autoplay
sequence 1 "Idle" 0.5 chain "Idle"
sequence 2 "Exit" 0
node CCLayer
)");
    EXPECT_EQ(s.manager->getAutoPlaySequenceId(), 0);
    ASSERT_EQ(s.manager->getSequences().size(), 3u);
    EXPECT_EQ(s.manager->getSequences()[1].name, "Idle");
    EXPECT_EQ(s.manager->getSequenceId("Exit"), 2);
    EXPECT_EQ(s.manager->getSequenceId("Nope"), -1);
    // The autoplay mark is only stored; nothing runs until the test starts that sequence by its
    // id.
    EXPECT_EQ(s.manager->getRunningSequenceName(), nullptr);
    EXPECT_EQ(s.manager->getLastCompletedSequenceName(), "");

    Recorder rec;
    rec.manager = s.manager;
    s.manager->setDelegate(&rec);
    s.manager->setAnimationCompletedCallback(&rec, callfunc_selector(Recorder::onDone));
    s.manager->runAnimationsForSequenceIdTweenDuration(s.manager->getAutoPlaySequenceId(), 0);
    s.step(0.5f, 2);
    // Enter lasts 1 second, so the second step ends it, and the notice already finds the chained
    // Idle running.
    EXPECT_EQ(rec.completed, std::vector<std::string>{"Enter -> Idle"});
    // The last completed name stays Enter although Idle has taken over as the running sequence.
    EXPECT_EQ(s.manager->getLastCompletedSequenceName(), "Enter");
    EXPECT_EQ(rec.done, 1);
    s.step(0.5f);
    // A sequence may chain to itself, which makes it loop, with one notice for each round.
    EXPECT_EQ(rec.completed.back(), "Idle -> Idle");
    EXPECT_EQ(rec.done, 2);

    // The delegate may run another sequence from its notice; a zero-length one ends on the next frame.
    rec.then = [&](const char* name) {
        // Exit replaces the next round of Idle, which the chain had already started when this
        // notice arrives.
        if (std::string(name) == "Idle") s.manager->runAnimationsForSequenceNamed("Exit");
    };
    s.step(0.5f);
    // The zero-length Exit does not finish inside the update that started it, so it still counts
    // as running here.
    EXPECT_STREQ(s.manager->getRunningSequenceName(), "Exit");
    rec.then = nullptr;
    // The round of Idle that ended in the step above raised the count to 3. With the selector
    // removed, the end of Exit reaches the delegate only, and the count stays there.
    s.manager->setAnimationCompletedCallback(nullptr, nullptr);
    s.step(0.01f);
    EXPECT_EQ(rec.completed.back(), "Exit");
    EXPECT_EQ(rec.done, 3);
    EXPECT_EQ(s.manager->getRunningSequenceName(), nullptr);
    s.manager->setDelegate(nullptr);
}

TEST(LayoutAnimationManager, AnUnknownNameRunsNothingAndNeverCompletes) {
    Scene s(kTracks);
    Recorder rec;
    s.manager->setDelegate(&rec);
    FakeNode* sprite = s.node(1);
    // Taken before the failed starts, so the comparison after ten steps shows that none of them
    // wrote to the node.
    int sets = sprite->sets;
    s.manager->runAnimationsForSequenceNamed("Nope");
    s.manager->runAnimationsForSequenceNamed(nullptr);
    // No sequence in this document has the id 7, and that counts the same as an unknown name.
    s.manager->runAnimationsForSequenceIdTweenDuration(7, 0);
    s.step(1, 10);
    EXPECT_EQ(s.manager->getRunningSequenceName(), nullptr);
    EXPECT_TRUE(rec.completed.empty());
    EXPECT_EQ(sprite->sets, sets);

    // A running sequence goes on undisturbed.
    s.manager->runAnimationsForSequenceNamed("Play");
    s.step(0.5f);
    s.manager->runAnimationsForSequenceNamed("Nope");
    EXPECT_STREQ(s.manager->getRunningSequenceName(), "Play");
    // Brings the run to 2.5 seconds, past its length of 2, so the failed start in between cost it
    // neither its progress nor its completion.
    s.step(2);
    EXPECT_EQ(rec.completed, std::vector<std::string>{"Play"});
    s.manager->setDelegate(nullptr);
}

TEST(LayoutAnimationManager, TweensFromTheCurrentValuesAndResetsOtherTimelinesProperties) {
    Scene s(R"(
sequence 0 "Move" 1
sequence 1 "Spin" 1
node CCLayer {
    node CCSprite {
        Position position 30 40
        Degrees rotation 0
        animate "Move" Position position {
            0 linear 0 0
            1 linear 100 0
        }
        animate "Spin" Degrees rotation {
            0 linear 0
            1 linear 90
        }
    }
}
)");
    FakeNode* sprite = s.node(1);
    s.manager->runAnimationsForSequenceNamed("Spin");
    s.step(1);
    EXPECT_FLOAT_EQ(sprite->values["rotation"].floats[0], 90);
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 30);  // its base value: not animated by "Spin"

    // Blends for 1 second from the current state into the start of Move, so the whole run takes 2
    // seconds.
    s.manager->runAnimationsForSequenceIdTweenDuration(0, 1);
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 30);  // a tween starts from where the node is
    s.step(0.5f);
    // Halfway through the tween, from 30, 40 towards the first keyframe at 0, 0.
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 15);
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[1], 20);
    EXPECT_FLOAT_EQ(sprite->values["rotation"].floats[0], 45);  // back towards its base value
    s.step(0.5f);
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 0);
    EXPECT_FLOAT_EQ(sprite->values["rotation"].floats[0], 0);
    s.step(0.5f);
    // The tween has used up the first second, so this is 0.5 into Move itself, halfway from 0 to
    // 100.
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 50);
    EXPECT_STREQ(s.manager->getRunningSequenceName(), "Move");  // duration plus tween
    s.step(0.5f);
    EXPECT_EQ(s.manager->getRunningSequenceName(), nullptr);

    // Turns the node to 90 again, so that the reset below has something to undo.
    s.manager->runAnimationsForSequenceNamed("Spin");
    s.step(1);
    s.manager->runAnimationsForSequenceNamed("Move");  // without a tween the reset is immediate
    EXPECT_FLOAT_EQ(sprite->values["rotation"].floats[0], 0);
    EXPECT_FLOAT_EQ(sprite->values["position"].floats[0], 0);
}

// When a callback starts a new run in the middle of an update, the rest of that update is dropped
// for the old sequence: its later callbacks do not fire and it sends no completion notice.
TEST(LayoutAnimationManager, ARunStartedFromACallbackEndsTheOldStep) {
    Scene s(R"(
sequence 0 "A" 1 {
    callback 0.25 "jump"
    callback 0.5 "never"
}
sequence 1 "B" 1 {
    callback 0 "b0"
}
node CCLayer
)");
    Recorder rec;
    s.manager->setDelegate(&rec);
    s.binding.onCallback = [&](const LayoutCallbackKeyframe& kf) {
        if (kf.name == "jump") s.manager->runAnimationsForSequenceNamed("B");
    };
    s.manager->runAnimationsForSequenceNamed("A");
    // The step would cover both callbacks of A and its end. The jump at 0.25 stops it, and the
    // time left over is not handed to B, so b0 has not fired yet.
    s.step(2);
    EXPECT_EQ(s.binding.events, std::vector<std::string>{"jump"});
    EXPECT_TRUE(rec.completed.empty());
    EXPECT_STREQ(s.manager->getRunningSequenceName(), "B");
    // B starts its own time from 0, so one second fires its first callback and completes it.
    s.step(1);
    EXPECT_EQ(s.binding.events, (std::vector<std::string>{"jump", "b0"}));
    EXPECT_EQ(rec.completed, std::vector<std::string>{"B"});
    s.manager->setDelegate(nullptr);
}

TEST(LayoutAnimationManager, ADelegateMayDropTheLastReferenceToTheManager) {
    // The inner block destroys the Scene before the count is compared, so an object still alive at
    // the end points to a reference that was not given back.
    long before = Object::liveObjects();
    {
        Scene s("sequence 0 \"A\" 0.5\nnode CCLayer\n");
        auto* rec = new Recorder();
        s.manager->setDelegate(rec);  // retained by the manager
        // Leaves the manager as the only owner, so the recorder lives exactly as long as it stays
        // the delegate; it can still be used below for that reason.
        rec->release();
        // A second reference beside the Scene's, meant for the hook to give up during the notice.
        // The count falls from 2 to 1 inside update, and the Scene's own reference lasts until its
        // destructor.
        s.manager->retain();
        rec->then = [&](const char*) { s.manager->release(); };
        s.manager->runAnimationsForSequenceNamed("A");
        s.manager->update(1);
        EXPECT_EQ(s.manager->retainCount(), 1u);
    }
    // Objects waiting in the pool still count as alive, so it has to be emptied before the
    // comparison.
    AutoreleasePool::current()->drain();
    EXPECT_EQ(Object::liveObjects(), before);
}
