// The animation player: stepping, passes and the end callback, user data, each entry's fields on
// its sprite, grouping by texture, the hierarchy, and the colour-blend shader sprite.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationTestFiles.h"
#include "engine/base/Array.h"
#include "engine/draw/RenderState.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/Texture2D.h"
#include "engine/scene/Scene.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerDelegate.h"
#include "lib/SSSprite.h"
#include "lib/SSUserData.h"

using namespace animtest;

namespace {

// One user datum as it reached the delegate. The text is copied into str, so checks on it do not
// depend on the pointer inside data still being valid later.
struct Fired {
    int frame;
    std::string part;
    SSUserData data;
    std::string str;
};

// Delegate that stores each datum in the order it arrives. With numbered() there is one datum per
// frame, so frames() reads as the exact list of frames the player fired.
class Recorder : public SSPlayerDelegate {
public:
    void onUserData(SSPlayer*, const SSUserData& d, int frameNo, const char* partName) override {
        // A datum without text has a null str, and building a std::string from null is undefined,
        // so null is stored as an empty string. Where the difference matters, compare data.str
        // itself.
        fired.push_back({frameNo, partName, d, d.str ? d.str : ""});
    }
    std::vector<int> frames() const {
        std::vector<int> out;
        for (const Fired& f : fired) out.push_back(f.frame);
        return out;
    }
    std::vector<Fired> fired;
};

// Receiver for the play-end callback. It derives from the engine's reference-counted Object, so
// the player can keep it alive. The call count shows repeated callbacks, and the stored pointer
// shows which player called.
class EndTarget : public engine::Object {
public:
    void ended(SSPlayer* p) {
        ++calls;
        player = p;
    }
    int calls = 0;
    SSPlayer* player = nullptr;
};

// Frame n carries one integer datum n on part 1.
ssba::Animation numbered(int frames, int fps = 30) {
    ssba::Animation a = animation({"a.png"}, frames, {entry(1)}, fps);
    // The datum's value equals its frame index, so a datum delivered with the wrong frame number
    // would show up as a mismatch between the two.
    for (int f = 0; f < frames; ++f) {
        ssba::UserDatum d;
        d.kinds = ssba::kUserInt;
        d.part = 1;
        d.integer = f;
        a.frames[static_cast<size_t>(f)].userData = {d};
    }
    return a;
}

// Gives the sprite now showing the named part. The result is null when the animation has no such
// part, when the part has no node, or when the node is not an SSSprite, since dynamic_cast of null
// is null.
SSSprite* partSprite(SSPlayer* p, const char* part) {
    SSPlayer::PartState s;
    if (!p->getPartState(s, part)) return nullptr;
    return dynamic_cast<SSSprite*>(s.node);
}

}  // namespace

// Fixture that has two differently sized images ready before a player is built, and keeps the
// animation data that its players point into.
class SSPlayerTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        png("a.png", 64, 64);
        png("b.png", 32, 32);
    }
    // Builds data, image list and player from one description. The player gets a raw pointer to
    // the data, so the owner is stored in files first. A test may call this several times: growth
    // of the vector moves the owners, not the data, so earlier players keep valid pointers. A loop
    // of 0 plays without end.
    SSPlayer* play(const ssba::Animation& a, int loop = 0) {
        files.push_back(data(a));
        images = SSImageList::create(files.back().get(), "");
        return SSPlayer::create(files.back().get(), images, loop);
    }
    // Owns the data of every play() call in the test; back() belongs to the latest one, or to data
    // a test pushed itself.
    std::vector<std::unique_ptr<SSData>> files;
    // Image list of the latest play() call, which replaces the previous pointer. Compare textures
    // against it before playing something else.
    SSImageList* images = nullptr;
};

// Position moves by seconds x frame rate x step, and the frame number is its whole part. At 30
// fps, 1/60 s adds 0.5, so the frame changes only on the second call. With step 2, 1/30 s adds 2
// frames, from 1 to 3.
TEST_F(SSPlayerTest, CounterAdvancesByTimeSpeedAndFrameRate) {
    SSPlayer* p = play(numbered(10));
    EXPECT_EQ(p->getFrameNo(), 0);
    EXPECT_EQ(p->getStep(), 1.f);
    p->updateFrame(1.f / 60);
    EXPECT_EQ(p->getFrameNo(), 0);
    EXPECT_FLOAT_EQ(p->getFramePosition(), 0.5f);
    p->updateFrame(1.f / 60);
    EXPECT_EQ(p->getFrameNo(), 1);

    p->setStep(2.f);
    p->updateFrame(1.f / 30);
    EXPECT_EQ(p->getFrameNo(), 3);

    p->setPausedAnimation(true);
    // A full second would be 60 frames at step 2, yet a paused player drops the time instead of
    // saving it up.
    p->updateFrame(1.f);
    EXPECT_EQ(p->getFrameNo(), 3);
    EXPECT_TRUE(p->getPausedAnimation());
}

// With a limit of one pass, ten frames take nine steps to reach frame 9. The tenth step ends the
// pass: the count becomes 1, the callback fires, and the player stays on 9 instead of wrapping to
// 0.
TEST_F(SSPlayerTest, OnePassEndsOnTheLastFrameWithOneCallback) {
    SSPlayer* p = play(numbered(10), 1);
    Recorder rec;
    p->setDelegate(&rec);
    EndTarget* target = new EndTarget();
    p->setPlayEndCallback(target, static_cast<SSPlayer::SEL_PlayEnd>(&EndTarget::ended));
    // From here the player's reference is the only one this test relies on, so target may be read
    // only while it is still set as the callback.
    target->release();  // the player holds it
    for (int i = 0; i < 9; ++i) p->updateFrame(1.f / 30);
    EXPECT_EQ(p->getFrameNo(), 9);
    EXPECT_EQ(target->calls, 0);
    p->updateFrame(1.f / 30);
    EXPECT_EQ(p->getLoopCount(), 1);
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(target->player, p);
    EXPECT_EQ(p->getFrameNo(), 9);
    // Steps after the end must be inert: no second callback, no change of frame and no user data
    // fired again.
    for (int i = 0; i < 5; ++i) p->updateFrame(1.f / 30);
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(p->getFrameNo(), 9);
    EXPECT_EQ(rec.frames(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));  // never frame 0 again

    // Cleared, it plays again: from the start, or from the last frame straight to a new end.
    p->clearLoopCount();
    p->setFrameNo(0);
    p->updateFrame(1.f / 30);
    EXPECT_EQ(p->getFrameNo(), 1);
    EXPECT_EQ(rec.frames().back(), 1);
    // The count was cleared above, so a single step from the last frame completes a pass and
    // brings the second callback.
    p->setFrameNo(9);
    p->updateFrame(1.f / 30);
    EXPECT_EQ(target->calls, 2);
    EXPECT_EQ(p->getFrameNo(), 9);
    // The counter still rests on frame 9, so clearing the count alone is enough for the next step
    // to end another pass.
    p->clearLoopCount();
    p->updateFrame(1.f / 30);
    EXPECT_EQ(target->calls, 3);
    EXPECT_EQ(p->getFrameNo(), 9);
    // Clearing the callback lets the player give up target, so this has to come after the last
    // read of target->calls.
    p->setPlayEndCallback(nullptr, nullptr);
}

// Three frames and seven steps: 1, 2, wrap to 0, 1, 2, wrap to 0, 1. The two wraps give a loop
// count of 2. The opening frame 0 is not recorded, because stepping fires the frames it moves
// onto, not the one it starts from.
TEST_F(SSPlayerTest, EndlessPlayWrapsAndFiresFrameZeroOnEveryPass) {
    SSPlayer* p = play(numbered(3));
    Recorder rec;
    p->setDelegate(&rec);
    for (int i = 0; i < 7; ++i) p->updateFrame(1.f / 30);
    EXPECT_EQ(rec.frames(), (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(p->getLoopCount(), 2);
    EXPECT_EQ(p->getFrameNo(), 1);
}

// Step -1 takes 0 to -1, which wraps to 9 and counts as one pass. The next call covers two frames,
// so it must fire 8 and then 7, in the direction of play.
TEST_F(SSPlayerTest, BackwardsFromFrameZeroGoesToTheLastAndCountsAPass) {
    SSPlayer* p = play(numbered(10));
    Recorder rec;
    p->setDelegate(&rec);
    p->setStep(-1.f);
    p->updateFrame(1.f / 30);
    EXPECT_EQ(p->getFrameNo(), 9);
    EXPECT_EQ(p->getLoopCount(), 1);
    p->updateFrame(2.f / 30);
    EXPECT_EQ(p->getFrameNo(), 7);
    EXPECT_EQ(rec.frames(), (std::vector<int>{9, 8, 7}));
}

// 0.5 s at 30 fps is 15 frames in a single update. Data on the frames jumped over must still be
// delivered, or sounds and events tied to them would be lost on a slow tick.
TEST_F(SSPlayerTest, LongPauseFiresEveryPassedFrameInOrder) {
    SSPlayer* p = play(numbered(20));
    Recorder rec;
    p->setDelegate(&rec);
    p->updateFrame(0.5f);
    EXPECT_EQ(p->getFrameNo(), 15);
    std::vector<int> expected;
    for (int f = 1; f <= 15; ++f) expected.push_back(f);
    EXPECT_EQ(rec.frames(), expected);
    // Firing starts at frame 1, so index 3 holds frame 4, whose datum carries the value 4.
    EXPECT_EQ(rec.fired[3].data.integer, 4);
    EXPECT_EQ(rec.fired[3].part, "part1");
}

TEST_F(SSPlayerTest, UserDataCarryWhatTheFileHoldsAndZerosElsewhere) {
    ssba::Animation a = numbered(2);
    ssba::UserDatum all;
    all.kinds = ssba::kUserRect | ssba::kUserPoint | ssba::kUserString;
    all.part = 0;
    all.rect[0] = -1;
    all.rect[3] = 4;
    // 70000 does not fit in 16 bits; a narrower field on the way would turn it into 4464.
    all.point[1] = 70000;
    all.str = "se_hit";
    // Added behind the integer datum of the same frame, so this also fixes the order of delivery:
    // file order within a frame.
    a.frames[1].userData.push_back(all);
    SSPlayer* p = play(a);
    Recorder rec;
    p->setDelegate(&rec);
    p->updateFrame(1.f / 30);
    ASSERT_EQ(rec.fired.size(), 2u);
    EXPECT_EQ(rec.fired[0].data.flags, SSUserData::kInteger);
    EXPECT_EQ(rec.fired[0].data.integer, 1);
    EXPECT_EQ(rec.fired[0].data.str, nullptr);
    const Fired& second = rec.fired[1];
    EXPECT_EQ(second.part, "root");
    EXPECT_EQ(second.frame, 1);
    EXPECT_EQ(second.data.flags, SSUserData::kRect | SSUserData::kPoint | SSUserData::kString);
    EXPECT_EQ(second.data.integer, 0);  // not carried over from the datum before
    EXPECT_EQ(second.data.rect[0], -1);
    EXPECT_EQ(second.data.rect[3], 4);
    EXPECT_EQ(second.data.point[1], 70000);
    EXPECT_EQ(second.str, "se_hit");

    // files.back() changes with each play() call, so this line asks about the first animation and
    // the same call two lines below asks about the second.
    EXPECT_TRUE(files.back()->hasUserData());
    SSPlayer* quiet = play(animation({"a.png"}, 3, {entry(1)}));
    EXPECT_FALSE(files.back()->hasUserData());
    quiet->setDelegate(&rec);
    quiet->updateFrame(2.f / 30);
    EXPECT_EQ(quiet->getFrameNo(), 2);
    // The recorder is shared by both players, so an unchanged size of 2 means the second one
    // delivered nothing.
    EXPECT_EQ(rec.fired.size(), 2u);
}

// A negative loop limit is ignored and leaves the old value, while 0 is accepted as endless.
TEST_F(SSPlayerTest, LoopAndFrameSkipSettings) {
    SSPlayer* p = play(numbered(30, 10), 3);
    p->setLoop(-1);
    EXPECT_EQ(p->getLoop(), 3);
    p->setLoop(0);
    EXPECT_EQ(p->getLoop(), 0);

    // 1.27 s at 10 fps gives position 12.7. Turning frame skipping off below cuts the fraction,
    // leaving exactly 12.
    p->updateFrame(1.27f);
    EXPECT_NEAR(p->getFramePosition(), 12.7f, 1e-4);
    p->setFrameSkipEnabled(false);
    EXPECT_FALSE(p->isFrameSkipEnabled());
    EXPECT_EQ(p->getFramePosition(), 12.f);
    // Without frame skipping a step is the director's interval, whatever time passed.
    engine::Director::getInstance()->setAnimationInterval(1.0 / 10);
    // The interval of 1/10 s at 10 fps is one frame, so the 5 s passed in moves the player from 12
    // to 13 and not by 50.
    p->updateFrame(5.f);
    EXPECT_EQ(p->getFrameNo(), 13);

    // Numbers outside the file stay inside it.
    p->setFrameNo(500);
    EXPECT_EQ(p->getFrameNo(), 29);
    p->setFrameNo(-3);
    EXPECT_EQ(p->getFrameNo(), 0);
}

TEST_F(SSPlayerTest, EntryFieldsLandOnThePartSprite) {
    // The flag bits say which optional fields the entry carries. This entry sets many of them to
    // uneven values, so a swapped or skipped field shows; the second entry leaves them out to
    // check the defaults.
    ssba::Entry e = entry(1, 12, 30, 20, 10, ssba::kOriginX | ssba::kOriginY | ssba::kRotation | ssba::kScaleX |
                                              ssba::kScaleY | ssba::kAlpha | ssba::kFlipX);
    e.srcX = 4;
    e.srcY = 8;
    e.originX = 5;
    e.originY = 10;
    e.rotation = 30.f;
    e.scaleX = 1.5f;
    e.scaleY = -2.f;
    e.alpha = 128;
    ssba::Entry d = entry(2, -3, -4, 15, 9, ssba::kFlipY);  // defaults
    SSPlayer* p = play(animation({"a.png", "b.png"}, 1, {e, d}));
    SSSprite* s = partSprite(p, "part1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTextureRect(), engine::Rect(4, 8, 20, 10));
    EXPECT_EQ(s->getPosition(), engine::Point(12, -30));  // y grows downwards in the file
    // The anchor is origin divided by size: 5/20 = 0.25 and 10/10 = 1.
    EXPECT_EQ(s->getAnchorPoint(), engine::Point(0.25f, 1.f));
    // The file's rotation runs the opposite way to the node's, so the sign is turned as it is for
    // y.
    EXPECT_EQ(s->getRotation(), -30.f);
    EXPECT_EQ(s->getScaleX(), 1.5f);
    EXPECT_EQ(s->getScaleY(), -2.f);
    EXPECT_EQ(s->getOpacity(), 128);
    EXPECT_TRUE(s->isFlipX());
    EXPECT_FALSE(s->isFlipY());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->getTexture(), images->getTexture(0));

    SSSprite* t = partSprite(p, "part2");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPosition(), engine::Point(-3, 4));
    // Without origin fields the origin is half the size in whole numbers: 15/2 gives 7 and 9/2
    // gives 4, which is why the anchor is not exactly 0.5.
    EXPECT_EQ(t->getAnchorPoint(), engine::Point(7.f / 15, 4.f / 9));
    EXPECT_EQ(t->getRotation(), 0.f);
    EXPECT_EQ(t->getScaleX(), 1.f);
    EXPECT_EQ(t->getOpacity(), 255);
    EXPECT_TRUE(t->isFlipY());
    EXPECT_EQ(t->getTexture(), images->getTexture(1));

    SSPlayer::PartState state;
    ASSERT_TRUE(p->getPartState(state, "part1"));
    // PartState reports values already converted to the engine's directions, the same as on the
    // sprite, not the raw numbers of the file.
    EXPECT_EQ(state.x, 12.f);
    EXPECT_EQ(state.y, -30.f);
    EXPECT_EQ(state.rotation, -30.f);
    EXPECT_EQ(state.scaleY, -2.f);
    EXPECT_FALSE(p->getPartState(state, "leg"));
    // A player that has no animation knows no parts, so the lookup fails instead of returning
    // defaults.
    EXPECT_FALSE(SSPlayer::create()->getPartState(state, "part1"));

    // The player's opacity multiplies in, truncated.
    p->setOpacity(128);
    // The frame is set again so that the entry is applied with the new player opacity: 128 x 128 /
    // 255 = 64.25, stored as 64.
    p->setFrame(0);
    EXPECT_EQ(s->getOpacity(), 64);
}

// Part states belong to the animation shown: a change starts them afresh whether or not the part
// count changes, and with poses off (rules-only runs) nothing fills them again.
TEST_F(SSPlayerTest, AChangeOfAnimationStartsEveryPartStateAfresh) {
    ssba::Entry moved = entry(1, 12, 30, 20, 10, ssba::kRotation);
    moved.rotation = 45.f;
    const ssba::Animation two = animation({"a.png", "b.png"}, 1, {moved, entry(2, 5, 5)});
    // Same part count as the first animation but with the images swapped, so a reset that happened
    // only on a change of count would leave old states behind.
    const ssba::Animation alsoTwo = animation({"b.png", "a.png"}, 1, {entry(1, 1, 1), entry(2, 2, 2)});
    const ssba::Animation one = animation({"a.png"}, 1, {moved});
    SSPlayer* p = play(two);
    SSPlayer::PartState state;
    ASSERT_TRUE(p->getPartState(state, "part1"));
    ASSERT_NE(state.node, nullptr);

    // The switch is static and shared by all players. Restoring it in a destructor matters because
    // a failing ASSERT returns from the test at once, and later tests would otherwise run without
    // poses.
    struct PosesOff {
        PosesOff() { SSPlayer::setPosesApplied(false); }
        ~PosesOff() { SSPlayer::setPosesApplied(true); }
    };
    auto off = std::make_unique<PosesOff>();
    // The order covers an equal, a smaller and a larger part count in turn. The step after each
    // change must not fill the states either.
    for (const ssba::Animation* next : {&alsoTwo, &one, &two}) {
        files.push_back(data(*next));
        p->setAnimation(files.back().get(), images, 0);
        p->updateFrame(1.f / 30);
        ASSERT_TRUE(p->getPartState(state, "part1"));
        // These are the values of an untouched state. The animation shown first had x 12 and
        // rotation -45, so any leftover would be visible here.
        EXPECT_EQ(state.node, nullptr);
        EXPECT_EQ(state.x, 0.f);
        EXPECT_EQ(state.y, 0.f);
        EXPECT_EQ(state.rotation, 0.f);
        EXPECT_EQ(state.scaleX, 1.f);
        // part2 exists only in the two-part animations; after the switch to the single one its old
        // state must not be found.
        EXPECT_EQ(p->getPartState(state, "part2"), next != &one);
    }
    // Ends the poses-off stretch before the test does; the next frame set then fills the states
    // from the animation assigned last.
    off.reset();
    p->setFrame(0);
    ASSERT_TRUE(p->getPartState(state, "part1"));
    EXPECT_EQ(state.x, 12.f);
    EXPECT_EQ(state.rotation, -45.f);
    EXPECT_NE(state.node, nullptr);
}

TEST_F(SSPlayerTest, HiddenPartsAndHiddenEntriesAreNotShown) {
    ssba::Animation a = animation({"a.png", "b.png"}, 2, {entry(1), entry(2)});
    // Index 0 is the root, so parts[2] is part2. Its flag hides it for the whole animation, while
    // kHide below hides an entry in one frame only. In both cases the sprite remains reachable
    // through its part state.
    a.parts[2].hidden = 1;
    a.frames[1].entries[0].flags = ssba::kHide;
    SSPlayer* p = play(a);
    EXPECT_TRUE(partSprite(p, "part1")->isVisible());
    EXPECT_FALSE(partSprite(p, "part2")->isVisible());
    p->setFrame(1);
    EXPECT_FALSE(partSprite(p, "part1")->isVisible());
}

// Corner 0 is top left and corner 3 is bottom right. Offsets count y downwards, the quad counts it
// upwards: for a 20 x 10 part, offset (3, 4) puts the top left at (3, 6), and (-1, -2) puts the
// bottom right at (19, 2). The other corners stay put.
TEST_F(SSPlayerTest, CornerOffsetsMoveTheirVertices) {
    ssba::Entry e = entry(1, 0, 0, 20, 10, ssba::kCornerTL | ssba::kCornerBR);
    e.corners[0] = {3, 4};
    e.corners[3] = {-1, -2};
    SSPlayer* p = play(animation({"a.png"}, 1, {e}));
    const engine::V3F_C4B_T2F_Quad& q = partSprite(p, "part1")->getAttributeRef();
    EXPECT_EQ(q.tl.vertices.x, 3.f);
    EXPECT_EQ(q.tl.vertices.y, 10.f - 4);
    EXPECT_EQ(q.br.vertices.x, 20.f - 1);
    EXPECT_EQ(q.br.vertices.y, 0.f + 2);
    EXPECT_EQ(q.tr.vertices.x, 20.f);
    EXPECT_EQ(q.bl.vertices.y, 0.f);
}

TEST_F(SSPlayerTest, ColoursReachTheQuadOnlyWithTheShader) {
    ssba::Entry e = entry(1, 0, 0, 8, 8, ssba::kColorAll | ssba::kColorBR);
    e.blendType = SSSprite::kSubtract;
    // Colours are packed as alpha, red, green, blue from the high byte down: 0x80ff2010 is alpha
    // 0x80, red 0xff, green 0x20, blue 0x10. Slot 0 serves the top left here, while slot 4 belongs
    // to the bottom right alone.
    e.colors[0] = 0x80ff2010;
    e.colors[4] = 0x01020304;
    ssba::Entry plain = entry(2);
    // Flag 0x2 turns on the colour-blend shader. The same entries run with and without it, since
    // the fields have to be read in both cases.
    for (int32_t flags : {0x2, 0}) {
        SSPlayer* p = play(animation({"a.png", "b.png"}, 1, {e, plain}, 30, flags));
        SSSprite* s = partSprite(p, "part1");
        const engine::V3F_C4B_T2F_Quad& q = s->getAttributeRef();
        EXPECT_EQ(s->getColorBlendFunc(), SSSprite::kSubtract);
        if (flags) {
            EXPECT_TRUE(s->isCustomShaderProgramEnabled());
            EXPECT_EQ(q.tl.colors.r, 0xff);
            EXPECT_EQ(q.tl.colors.g, 0x20);
            EXPECT_EQ(q.tl.colors.b, 0x10);
            EXPECT_EQ(q.tl.colors.a, 0x80);
            EXPECT_EQ(q.br.colors.a, 0x01);
            EXPECT_EQ(q.br.colors.b, 0x04);
            // No colour fields: white at rate 0, the texture shows as it is.
            const engine::V3F_C4B_T2F_Quad& w = partSprite(p, "part2")->getAttributeRef();
            EXPECT_EQ(w.tr.colors.r, 255);
            EXPECT_EQ(w.tr.colors.a, 0);
            // Shader mode draws each entry with a sprite of its own, blending from the alpha.
            EXPECT_EQ(s->getParent(), p);
            EXPECT_EQ(s->getBlendFunc().src, static_cast<unsigned int>(GL_SRC_ALPHA));
        } else {
            EXPECT_FALSE(s->isCustomShaderProgramEnabled());
            EXPECT_EQ(q.tl.colors.a, 255);  // the plain sprite colour, fields read and dropped
        }
    }
}

TEST_F(SSPlayerTest, SpritePerEntryModeSetsBlendFunctions) {
    ssba::Animation a = animation({"a.png", "b.png"}, 1, {entry(1), entry(2)}, 30, 0x1);
    a.parts[2].alphaBlend = 2;
    images = nullptr;
    std::unique_ptr<SSData> d = data(a);
    SSImageList* list = SSImageList::create(d.get(), "");
    // The blend function depends on whether the texture is premultiplied, so both textures are
    // marked before the player is created and shows its first frame.
    list->getTexture(0)->setPremultipliedAlpha(false);
    list->getTexture(1)->setPremultipliedAlpha(true);
    SSPlayer* p = SSPlayer::create(d.get(), list, 0);
    ASSERT_EQ(p->getChildrenCount(), 2u);
    SSSprite* normal = partSprite(p, "part1");
    SSSprite* additive = partSprite(p, "part2");
    EXPECT_EQ(normal->getParent(), p);
    // Normal blending on a texture that is not premultiplied scales the source by its alpha. The
    // additive part's texture is premultiplied, so its source factor is GL_ONE.
    EXPECT_EQ(normal->getBlendFunc(), (engine::BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(additive->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ONE}));
    p->setFrame(0);
    EXPECT_EQ(p->getChildrenCount(), 2u);  // reused
    EXPECT_EQ(partSprite(p, "part1"), normal);
}

TEST_F(SSPlayerTest, GroupingByTextureReusesBatchNodesFrameToFrame) {
    // a, b, a: the second a cannot join the first batch node past b's.
    ssba::Animation a = animation({"a.png", "b.png"}, 2, {entry(1), entry(2), entry(1, 5)});
    // The second frame needs only two groups and has two sprites in the first, so both the node
    // count and the sprites per node have to adapt.
    a.frames[1].entries = {entry(1), entry(1, 1), entry(2)};
    SSPlayer* p = play(a);
    ASSERT_EQ(p->getChildrenCount(), 3u);
    engine::Array* kids = p->getChildren();
    // Looks the child up anew on each call, so it sees the state after the latest setFrame. A
    // child of another type gives null, which the assertion below catches.
    auto batch = [&](unsigned int i) { return dynamic_cast<engine::SpriteBatchNode*>(kids->objectAtIndex(i)); };
    ASSERT_TRUE(batch(0) && batch(1) && batch(2));
    EXPECT_EQ(batch(0)->getTexture(), images->getTexture(0));
    EXPECT_EQ(batch(1)->getTexture(), images->getTexture(1));
    EXPECT_EQ(batch(2)->getTexture(), images->getTexture(0));
    EXPECT_EQ(batch(0)->getChildrenCount(), 1u);

    p->setFrame(1);  // a, a, b: two sprites in the first node, the third node unused and hidden
    EXPECT_EQ(p->getChildrenCount(), 3u);
    EXPECT_EQ(batch(0)->getChildrenCount(), 2u);
    EXPECT_TRUE(batch(0)->isVisible());
    EXPECT_TRUE(batch(1)->isVisible());
    EXPECT_FALSE(batch(2)->isVisible());
    // The last round is i = 9, which shows frame 1, so two sprites in the first node is again the
    // right count. Growth on each change of frame would show here.
    for (int i = 0; i < 10; ++i) p->setFrame(i % 2);
    EXPECT_EQ(p->getChildrenCount(), 3u);
    EXPECT_EQ(batch(0)->getChildrenCount(), 2u);
}

// Entries follow one another with optional fields of varying length. The fields of an entry that
// cannot be drawn must still be read, or the next entry would start at the wrong place and get
// wrong values.
TEST_F(SSPlayerTest, PartsWhoseImageFailedKeepTheStreamInStep) {
    // Image 0 is named but missing: its entry still carries the corner and colour fields.
    ssba::Entry lost = entry(1, 0, 0, 8, 8, ssba::kCornerBits | ssba::kColorAll | ssba::kAlpha);
    // A value unlike the default: if it leaked into the next entry, part2 would show opacity 3
    // instead of 255.
    lost.alpha = 3;
    ssba::Entry kept = entry(2, 40, -50, 8, 8);
    SSPlayer* p = play(animation({"missing.png", "b.png"}, 1, {lost, kept}));
    EXPECT_EQ(images->getTexture(0), nullptr);
    SSPlayer::PartState s;
    ASSERT_TRUE(p->getPartState(s, "part1"));
    // The part is still known by name; only its node is null, so callers have to check node even
    // after a successful lookup.
    EXPECT_EQ(s.node, nullptr);
    SSSprite* k = partSprite(p, "part2");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getPosition(), engine::Point(40, 50));
    EXPECT_EQ(k->getOpacity(), 255);
}

// Origin divided by a size of 0 would give a value that is not a number and spoil the transform,
// so the anchor has to come out as (0, 0).
TEST_F(SSPlayerTest, ZeroSizedPartsTurnAboutTheirCorner) {
    SSPlayer* p = play(animation({"a.png"}, 1, {entry(1, 0, 0, 0, 0)}));
    const engine::Point anchor = partSprite(p, "part1")->getAnchorPoint();
    EXPECT_EQ(anchor, engine::Point(0, 0));
}

TEST_F(SSPlayerTest, ChildPartsFollowTheirParentsTransform) {
    // part1 at (10, 0), turned 90 degrees counter-clockwise in the file and scaled 2; part2 (its
    // child) at (5, 0) lands at (10, 10); part3 (part2's child) at (1, 0) at (10, 12).
    ssba::Entry parent = entry(1, 10, 0, 8, 8, ssba::kRotation | ssba::kScaleX | ssba::kScaleY);
    parent.rotation = 90.f;
    parent.scaleX = parent.scaleY = 2.f;
    ssba::Animation a = animation({"a.png", "b.png", "a.png"}, 1, {parent, entry(2, 5, 0, 4, 4), entry(3, 1, 0, 2, 2)},
                                  30, 0x8);
    // The child's offset goes through the parent's scale, then rotation, then position: (5, 0)
    // becomes (10, 0), then (0, 10), then (10, 10). For part3, (1, 0) becomes (2, 0), then (0, 2),
    // and added to part2's place gives (10, 12).
    a.parts[2].parent = 1;
    a.parts[3].parent = 2;
    // Maps the anchor point into the parent's space, which gives the spot where the part sits
    // regardless of its size or anchor. The comparisons allow 1e-4 because rotation brings
    // rounding.
    auto placed = [](SSSprite* s) {
        return engine::pointApplyAffineTransform(s->getAnchorPointInPoints(), s->nodeToParentTransform());
    };
    SSPlayer* p = play(a);
    EXPECT_TRUE(placed(partSprite(p, "part2")).fuzzyEquals(engine::Point(10, 10), 1e-4f));
    EXPECT_TRUE(placed(partSprite(p, "part3")).fuzzyEquals(engine::Point(10, 12), 1e-4f));
    EXPECT_TRUE(placed(partSprite(p, "part1")).fuzzyEquals(engine::Point(10, 0), 1e-4f));
    // Without the hierarchy flag each part stays where the file puts it.
    a.flags = 0;
    SSPlayer* flat = play(a);
    EXPECT_TRUE(placed(partSprite(flat, "part2")).fuzzyEquals(engine::Point(5, 0), 1e-4f));
    EXPECT_TRUE(placed(partSprite(flat, "part3")).fuzzyEquals(engine::Point(1, 0), 1e-4f));
}

// The flip is kept as the sign of the engine node's scale, while the player's own getters return
// the scale without it. The qualified engine::Node calls go past the player's overrides to read
// the signed value.
TEST_F(SSPlayerTest, FlipsCarryTheSignOfTheNodeScale) {
    SSPlayer* p = play(numbered(2));
    p->setFlipX(true);
    p->setScaleX(2.f);
    EXPECT_EQ(p->engine::Node::getScaleX(), -2.f);
    EXPECT_EQ(p->getScaleX(), 2.f);
    EXPECT_EQ(p->getScale(), 2.f);
    p->setFlipY(true);
    p->setScale(0.5f);  // keeps both flips
    EXPECT_EQ(p->engine::Node::getScaleX(), -0.5f);
    EXPECT_EQ(p->engine::Node::getScaleY(), -0.5f);
    EXPECT_EQ(p->getScaleY(), 0.5f);
    // Only the X sign is undone: -0.5 becomes 0.5, and the Y flip stays.
    p->setFlipX(false);
    EXPECT_EQ(p->engine::Node::getScaleX(), 0.5f);
    EXPECT_TRUE(p->isFlipY());
}

TEST_F(SSPlayerTest, PlaysOnTheStageFromItsOwnUpdate) {
    SSPlayer* p = play(numbered(10));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(p);
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->runFrames(4, 1.f / 30);
    // Four ticks of one frame each; the lower bound leaves room for one tick that does not advance
    // the animation.
    EXPECT_GE(p->getFrameNo(), 3);
    // A delegate that swaps the animation mid-step stops the old one cleanly.
    struct Swapper : SSPlayerDelegate {
        void onUserData(SSPlayer* player, const SSUserData&, int, const char*) override {
            // Runs inside the player's own step, so the rest of that step must not go on with the
            // old data or carry over to the new. Clearing next afterwards limits the swap to one.
            if (next) player->setAnimation(next, nullptr, 1);
            next = nullptr;
        }
        const SSData* next = nullptr;
    } swapper;
    files.push_back(data(animation({"a.png"}, 2, {entry(1)})));
    swapper.next = files.back().get();
    p->setDelegate(&swapper);
    // 5 s is 150 frames, far more than one pass. The first datum triggers the swap, and the
    // remaining time is dropped: the new animation stands at frame 0 with no pass counted,
    // although it is limited to one.
    p->updateFrame(5.f);
    EXPECT_EQ(p->getAnimation(), files.back().get());
    EXPECT_EQ(p->getFrameNo(), 0);
    EXPECT_EQ(p->getLoopCount(), 0);
    // swapper is a local variable, so the player has to let go of it before it goes out of scope.
    p->setDelegate(nullptr);
}

TEST_F(SSPlayerTest, CustomShaderIsBuiltOnceAndDrawsWithItsUniforms) {
    engine::GLProgram* program = SSSprite::getCustomShaderProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(SSSprite::getCustomShaderProgram(), program);
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(program->attributeIndex("a_position"), 0);
    EXPECT_EQ(program->attributeIndex("a_color"), 1);
    EXPECT_EQ(program->attributeIndex("a_texCoord"), 2);
    EXPECT_EQ(program->uniformInt("u_selector", -1), 0);
    EXPECT_EQ(program->uniformFloat("u_alpha"), 1.f);
    EXPECT_NE(program->fragmentSource().find("u_selector"), std::string::npos);

    SSSprite* s = SSSprite::create();
    s->changeShaderProgram(true);
    EXPECT_TRUE(s->isCustomShaderProgramEnabled());
    EXPECT_EQ(s->getShaderProgram(), program);
    s->setColorBlendFunc(SSSprite::kMultiply);
    // The alpha ratio is opacity over 255, and 51/255 = 0.2 is the value expected in u_alpha after
    // the draw.
    s->setOpacity(51);
    EXPECT_FLOAT_EQ(s->getAlphaRatio(), 0.2f);
    // The total runs on across draws, so the check compares against the count taken just before.
    const unsigned long draws = engine::RenderState::getInstance()->getTotalDraws();
    s->draw();
    EXPECT_EQ(s->drawCount(), 1u);
    EXPECT_EQ(engine::RenderState::getInstance()->getTotalDraws(), draws + 1);
    // Drawing is what passes the sprite's own settings to the shared program: kMultiply arrives as
    // selector 1 in place of the initial 0.
    EXPECT_EQ(program->uniformInt("u_selector"), 1);
    EXPECT_FLOAT_EQ(program->uniformFloat("u_alpha"), 0.2f);
    s->changeShaderProgram(false);
    EXPECT_NE(s->getShaderProgram(), program);

    // A failed build is remembered: sprites stay on the default program and draw plainly.
    SSSprite::purgeCustomShaderProgram();
    engine::GLProgram::setLinkShouldFail(true);
    EXPECT_EQ(SSSprite::getCustomShaderProgram(), nullptr);
    // Linking works again before the second request, so a null result now can only come from the
    // remembered failure; a new attempt would have succeeded.
    engine::GLProgram::setLinkShouldFail(false);
    EXPECT_EQ(SSSprite::getCustomShaderProgram(), nullptr);
    SSSprite* plain = SSSprite::create();
    // Taken before the shader is asked for, so the check can show that the refused change left the
    // sprite's program as it was.
    engine::GLProgram* fallback = plain->getShaderProgram();
    plain->changeShaderProgram(true);
    EXPECT_FALSE(plain->isCustomShaderProgramEnabled());
    EXPECT_EQ(plain->getShaderProgram(), fallback);
    plain->draw();
    EXPECT_EQ(plain->drawCount(), 1u);
}
