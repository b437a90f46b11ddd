/*
 * Checks two widgets built from test layouts: a navigator with a figure and a comment, and a touch
 * pointer. Both are read with their own loader added, put on the running scene and then driven by
 * setters and counted frames. Their timelines advance only with those frames, so each check of an
 * animation depends on the number stepped before it.
 */
#include <string>

#include "PeriphFixture.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/text/LabelTTF.h"

using namespace engine;
using N_UI::PartsNavi;
using N_UI::PartsTouchPointer;

namespace {

// Derives from Object so that closed() can be cast to SEL_CallFunc and the counter passed as its
// target.
class CloseCounter : public Object {
public:
    void closed() { ++count; }
    int count = 0;
};

class NaviTest : public PeriphTest {
protected:
    PartsNavi* navi(const char* name = "periph_navi.ccbi") {
        auto* n = dynamic_cast<PartsNavi*>(readLayout(name, {{"PartsNavi", N_UI::PartsNaviLoader::loader()}}));
        if (n) scene->addChild(n);
        return n;
    }
    PartsTouchPointer* pointer(const char* name) {
        auto* p = dynamic_cast<PartsTouchPointer*>(
            readLayout(name, {{"PartsTouchPointer", N_UI::PartsTouchPointerLoader::loader()}}));
        if (p) scene->addChild(p);
        return p;
    }
    // The animation manager is kept as the node's user object. A node without one and a manager
    // with no running sequence both give "", so the result can be compared without a null check.
    static std::string running(Node* n) {
        auto* m = dynamic_cast<LayoutAnimationManager*>(n->getUserObject());
        const char* s = m ? m->getRunningSequenceName() : nullptr;
        return s ? s : "";
    }
};

TEST_F(NaviTest, PlacementAndDirectionFollowTheFrame) {
    PartsNavi* n = navi();
    ASSERT_NE(nullptr, n);
    Node* ch = n->getCharNode();
    ASSERT_NE(nullptr, ch);
    // Position sets only the figure's height: 100, 50 and 160 for 1, 2 and 3. Direction sets its
    // x, its mirroring and the x of the comment.
    n->setNaviPosition(3);
    EXPECT_FLOAT_EQ(160, ch->getPositionY());
    n->setNaviDirection(2);
    EXPECT_FLOAT_EQ(510, ch->getPositionX());
    EXPECT_FLOAT_EQ(-1, ch->getScaleX());
    EXPECT_FLOAT_EQ(330, n->getCommentLabel()->getPositionX());
    n->setNaviDirection(1);
    EXPECT_FLOAT_EQ(96, ch->getPositionX());
    EXPECT_FLOAT_EQ(1, ch->getScaleX());
    EXPECT_FLOAT_EQ(408, n->getCommentLabel()->getPositionX());
    n->setNaviPosition(1);
    EXPECT_FLOAT_EQ(100, ch->getPositionY());
    n->setNaviPosition(2);
    EXPECT_FLOAT_EQ(50, ch->getPositionY());
    n->setComment("ここをタップ");
    EXPECT_STREQ("ここをタップ", n->getCommentLabel()->getString());

    // Unknown values are kept and move nothing.
    for (int v : {0, 4}) {
        n->setNaviPosition(v);
        n->setNaviDirection(v);
        EXPECT_EQ(v, n->getNaviPosition());
        EXPECT_EQ(v, n->getNaviDirection());
        // 50 and 96 are still the values of position 2 and direction 1 set above.
        EXPECT_FLOAT_EQ(50, ch->getPositionY());
        EXPECT_FLOAT_EQ(96, ch->getPositionX());
    }
}

// "Talk" may end without a call. "SceneOut" is still running after 20 frames and has reported
// exactly once after 40. A second "SceneOut" reports again, so the callback stays registered after
// its first use.
TEST_F(NaviTest, CloseCallbackOnlyAfterSceneOut) {
    PartsNavi* n = navi();
    ASSERT_NE(nullptr, n);
    CloseCounter counter;
    n->setCloseCallback(static_cast<SEL_CallFunc>(&CloseCounter::closed), &counter);
    frames(2);
    n->setAnimation("Talk");
    frames(30);
    EXPECT_EQ(0, counter.count);
    n->setAnimation("SceneOut");
    frames(20);
    EXPECT_EQ(0, counter.count);  // still running
    EXPECT_LT(n->getCharNode()->getPositionX(), 10);
    frames(20);
    EXPECT_EQ(1, counter.count);
    frames(60);
    EXPECT_EQ(1, counter.count);
    n->setAnimation("SceneOut");
    frames(40);
    EXPECT_EQ(2, counter.count);
}

TEST_F(NaviTest, MissingOrMistypedMembersAreLoggedAndHarmless) {
    PartsNavi* n = navi("periph_navi_bad.ccbi");
    ASSERT_NE(nullptr, n);
    EXPECT_TRUE(logged("Classes/UI/Parts/UI_PartsNavi function:onAssignCCBMemberVariable"));
    EXPECT_EQ(nullptr, n->getCommentLabel());
    EXPECT_EQ(nullptr, n->getNaviNode());
    // The label and the navigator node are null here, yet the setters must run through and still
    // store their numbers.
    n->setNaviPosition(3);
    n->setNaviDirection(2);
    n->setComment("x");
    EXPECT_EQ(3, n->getNaviPosition());
    EXPECT_EQ(2, n->getNaviDirection());
}

TEST_F(NaviTest, PointerRunsTheTimelineOfItsDirection) {
    PartsTouchPointer* p = pointer("periph_pointer_empty.ccbi");
    ASSERT_NE(nullptr, p);
    frames(1);
    EXPECT_EQ("", running(p));
    // The index is the direction number, so the order matters: 0 is up, 1 right, 2 left and 3
    // down.
    const char* names[] = {"up", "right", "left", "down"};
    for (int d = 0; d < 4; ++d) {
        p->setPointerDirection(d);
        EXPECT_EQ(d, p->getPointerDirection());
        EXPECT_EQ(names[d], running(p));
    }
    // 5 has no timeline: the number is stored, but "down" from direction 3 stays the running
    // sequence.
    p->setPointerDirection(5);
    EXPECT_EQ(5, p->getPointerDirection());
    EXPECT_EQ("down", running(p));
}

TEST_F(NaviTest, PointerDirectionFromTheLayout) {
    PartsTouchPointer* left = pointer("periph_pointer_left.ccbi");
    ASSERT_NE(nullptr, left);
    frames(1);
    EXPECT_EQ(2, left->getPointerDirection());
    EXPECT_EQ("left", running(left));

    PartsTouchPointer* bad = pointer("periph_pointer_bad.ccbi");
    ASSERT_NE(nullptr, bad);
    frames(1);
    // The unusable layout value leaves the direction at 0 without starting a timeline, whereas
    // setPointerDirection(0) runs "up".
    EXPECT_EQ(0, bad->getPointerDirection());
    EXPECT_EQ("", running(bad));

    // An empty text is handled (and does nothing); other properties are not the pointer's.
    LayoutCustomValue* v = nullptr;
    EXPECT_FALSE(bad->onAssignCCBCustomProperty(bad, "other", v));
    EXPECT_TRUE(bad->onAssignCCBCustomProperty(bad, "direction", v));
    EXPECT_EQ(0, bad->getPointerDirection());
}

}  // namespace
