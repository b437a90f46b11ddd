// The unit animation viewer over a small unit table and stand-in animation files.
#include <string>
#include <vector>

#include "SsbaText.h"
#include "SsbaWriter.h"
#include "UI/SelectiveScroll.h"
#include "debug/UnitTest.h"
#include "debug_fixture.h"
#include "engine/base/Array.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"
#include "lib/SSPlayer.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"

using namespace engine;

namespace {

// Units come from the database and motions from files in the test folder, so each test chooses
// which units are in the table and which of them have animations. Both must be in place before
// open().
class UnitTestTest : public DebugSceneTest {
protected:
    void SetUp() override {
        DebugSceneTest::SetUp();
        db = testsupport::DatabaseFixture::openClean();
        // Our schema's unit table has no character column; the viewer reads one when present.
        // The column stays for the process, so a later test's ALTER fails harmlessly.
        db->execute("ALTER TABLE m_unit ADD COLUMN chara_id INTEGER", {});
    }
    void sql(const std::string& statement) { ASSERT_EQ(0, db->execute(statement.c_str(), {})); }
    // The motions of chara (all three, or only the stay file).
    void animations(int chara, bool all) {
        FileUtils::createDirectory(dir.path() + "battle/sss");
        testsupport::writeBlankPng(dir.path() + "battle/sss/body.png", 16, 16);
        // The stay motion is written in every case, because the list shows only units that have
        // this file.
        std::vector<const char*> patterns = {"unit_%04d_01_02_stay"};
        if (all) patterns.insert(patterns.end(), {"unit_%04d_01_01_attack", "unit_%04d_01_03_walk"});
        for (const char* pattern : patterns) {
            char name[64];
            // The number is padded to four digits: character 11 gives unit_0011_01_02_stay.
            snprintf(name, sizeof name, pattern, chara);
            ssba::Animation a;
            std::string why;
            // About the smallest animation that shows something: one frame, a root without a
            // parent and one 16 by 16 body part under it.
            ASSERT_TRUE(ssba::parseText("fps 30\nimage body.png\npart root -1 -1\npart body 0 0\nframe\n"
                                        "entry part=1 src=0,0,16,16 pos=0,0\n",
                                        a, &why))
                << why;
            ASSERT_TRUE(ssba::writeFile(a, dir.path() + "battle/sss/" + name + ".ssba"));
        }
    }
    UnitTest* open() {
        show(UnitTest::scene());
        return top<UnitTest>();
    }
    // The animation's address serves as its identity: a changed pointer means another motion was
    // loaded. Null when there is no player.
    const SSData* playing(UnitTest* t) { return t->player() ? t->player()->getAnimation() : nullptr; }
    DataManager* db = nullptr;
};

TEST_F(UnitTestTest, ListsUnitsWithAStayFileInTableOrderFromTheTop) {
    sql("INSERT INTO m_unit (unit_id, name, chara_id) VALUES (1, 'Aa', 11), (2, 'Bb', 12), (3, 'Cc', 13)");
    sql("INSERT INTO m_unit (unit_id, name) VALUES (4, 'no chara')");
    // Of the four units only 11 and 13 get files. Character 12 has none and unit 4 has no
    // character, so two rows are expected.
    animations(11, true);
    animations(13, false);
    UnitTest* t = open();
    ASSERT_NE(nullptr, t);
    Array* rows = t->scroll()->getScrollLayer()->getChildren();
    ASSERT_NE(nullptr, rows);
    ASSERT_EQ(2u, rows->count());
    auto* top = dynamic_cast<LabelTTF*>(t->scroll()->getScrollLayer()->getChildByTag(11));
    auto* low = dynamic_cast<LabelTTF*>(t->scroll()->getScrollLayer()->getChildByTag(13));
    ASSERT_TRUE(top && low);
    // The row text is the unit number and the character number, each padded to three digits, then
    // the name.
    EXPECT_STREQ("001 011 Aa", top->getString());
    EXPECT_STREQ("003 013 Cc", low->getString());
    // Rows are placed upwards from the bottom: the last one at 30, the one above it 31 higher at
    // 61, and 30 more on top make the scroll height of 91.
    EXPECT_FLOAT_EQ(30, low->getPositionY());
    EXPECT_FLOAT_EQ(61, top->getPositionY());
    EXPECT_FLOAT_EQ(91, t->scroll()->getScrollSize().height);
    EXPECT_FLOAT_EQ(1, director()->getContentScaleFactor());

    // Character 13 has only the stay file, which is enough because the viewer starts on that
    // motion.
    t->selectiveScrollDidSelectLayer(low, t->scroll());
    EXPECT_EQ(13, t->currentChara());
    EXPECT_NE(nullptr, playing(t));
}

TEST_F(UnitTestTest, AnEmptyTableGivesAnEmptyList) {
    UnitTest* t = open();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0u, t->scroll()->getScrollLayer()->getChildrenCount());
    // With no rows the margins fall away too, so the height is 0 and not 60.
    EXPECT_FLOAT_EQ(0, t->scroll()->getScrollSize().height);
}

TEST_F(UnitTestTest, SwipesCycleTheMotionAndDoubleTapsTheSize) {
    animations(11, true);
    UnitTest* t = open();
    // Before any unit: only the index moves; three swipes right give walk, attack, stay.
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        // The motion numbers match the file names: 1 attack, 2 stay, 3 walk. Starting from 2, a
        // swipe right adds one and wraps from 3 to 1.
        t->onSwipe(gesture::GestureLayer::kSwipeRight, 50, 1);
        seen.push_back(t->motion());
    }
    EXPECT_EQ((std::vector<int>{3, 1, 2}), seen);
    t->onSwipe(gesture::GestureLayer::kSwipeUp, 50, 1);
    // A vertical swipe leaves the motion alone.
    EXPECT_EQ(2, t->motion());
    t->onDoubleTap(Point(10, 10));  // no player yet
    // Without a player the tap must not advance the size either, or the first player would appear
    // at 0.5.
    EXPECT_FLOAT_EQ(0.375f, t->playerScale());
    EXPECT_EQ(nullptr, t->player());

    EditBox box;
    // The trailing letter is ignored, so the box selects character 11.
    box.setText("11x");
    t->editBoxReturn(&box);
    ASSERT_NE(nullptr, t->player());
    EXPECT_EQ(UnitTest::kPlayerTag, t->player()->getZOrder());
    EXPECT_FLOAT_EQ(0.375f, t->player()->getScale());
    std::vector<float> sizes;
    for (int i = 0; i < 3; ++i) {
        t->onDoubleTap(Point(10, 10));
        sizes.push_back(t->player()->getScale());
    }
    // The sizes go round from 0.375 through 0.5 and 1.0 back to 0.375. These values are exact in
    // binary, so comparing floats for equality works.
    EXPECT_EQ((std::vector<float>{0.5f, 1.0f, 0.375f}), sizes);

    const SSData* stay = playing(t);
    // A swipe left steps back from 2 to 1.
    t->onSwipe(gesture::GestureLayer::kSwipeLeft, 50, 1);  // attack
    EXPECT_EQ(1, t->motion());
    EXPECT_NE(stay, playing(t));

    // A number without files becomes current yet shows nothing new.
    const SSData* attack = playing(t);
    box.setText("12");
    t->editBoxReturn(&box);
    EXPECT_EQ(12, t->currentChara());
    // The player keeps its old animation when the new one can't be found, so the current character
    // and the picture may differ.
    EXPECT_EQ(attack, playing(t));
    t->onSwipe(gesture::GestureLayer::kSwipeLeft, 50, 1);
    // Stepping left from 1 wraps to 3. The index moves even though character 12 has no walk file.
    EXPECT_EQ(3, t->motion());
    EXPECT_EQ(attack, playing(t));
}

}  // namespace
