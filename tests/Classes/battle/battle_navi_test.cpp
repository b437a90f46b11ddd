// The battle navigator: splitting comments at "@", the 4-second pacing with page breaks, the
// two-line window and its bubble, the priorities, and the switches that silence it.
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleDataManager.h"
#include "battle/BtNavi.h"
#include "engine/base/Array.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"

using namespace voskbattle;

namespace battletest {
namespace {

using Lines = std::vector<std::string>;

class Navigator : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
        navi = BtNavi::create();
        engine::Director::getInstance()->getRunningScene()->addChild(navi, 8, 16);
    }
    // The lines in the window, upper row first.
    Lines window() const {
        std::vector<engine::LabelTTF*> labels;
        for (engine::Object* o : *navi->getTextWindow()->getChildren())
            if (auto* l = dynamic_cast<engine::LabelTTF*>(o)) labels.push_back(l);
        std::sort(labels.begin(), labels.end(),
                  [](engine::LabelTTF* a, engine::LabelTTF* b) { return a->getPositionY() > b->getPositionY(); });
        Lines out;
        for (engine::LabelTTF* l : labels) out.push_back(l->getString());
        return out;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    BtNavi* navi = nullptr;
};

TEST_F(Navigator, CommentsSplitAtTheMark) {
    struct Case {
        const char* text;
        bool separator;
        Lines queued;
    } cases[] = {{"a@@b@", false, {"a", "b"}}, {"@@@", true, {}}, {"", true, {}}, {"c", true, {"", "c"}}, {"@d@e", true, {"", "d", "e"}}};
    for (const Case& c : cases) {
        BtNavi* n = BtNavi::create();
        n->addNaviComment(c.text, c.separator);
        EXPECT_EQ(c.queued, n->getQueued()) << c.text;
    }
}

TEST_F(Navigator, StageCommentsArePacedAndPaged) {
    navi->addNaviComment("a@b", false);
    navi->addNaviComment("c", true);
    navi->addNaviComment("d", true);
    EXPECT_EQ((Lines{"a", "b", "", "c", "", "d"}), navi->getQueued());
    EXPECT_EQ(-1, navi->getCurrentIndex()) << "queued, not started";
    navi->beginNavi(nullptr, kNaviRestart);
    const float top = navi->getCharacter()->getBoundingBox().size.height;
    EXPECT_FLOAT_EQ(top, navi->getCharacter()->getPositionY()) << "drops in from above";
    seconds(0.25f);
    EXPECT_EQ(Lines{}, window());
    seconds(0.35f);
    EXPECT_EQ(Lines{"a"}, window());
    EXPECT_FLOAT_EQ(542, navi->getBubble()->getContentSize().width);
    EXPECT_FLOAT_EQ(76, navi->getBubble()->getContentSize().height);
    seconds(3.8f);  // 4.4 s
    EXPECT_EQ((Lines{"a", "b"}), window());
    EXPECT_FLOAT_EQ(110, navi->getBubble()->getContentSize().height);
    seconds(4.0f);  // 8.4 s: the page break fades the page out
    EXPECT_EQ((Lines{"a", "b"}), window());
    EXPECT_LT(static_cast<engine::LabelTTF*>(navi->getTextWindow()->getChildren()->objectAtIndex(0))->getOpacity(), 255);
    seconds(0.4f);  // 8.8 s: its next line 0.2 s after the break
    EXPECT_EQ(Lines{"c"}, window());
    EXPECT_FLOAT_EQ(76, navi->getBubble()->getContentSize().height);
    seconds(4.0f);  // 12.8 s: "d" after the second break
    EXPECT_EQ(Lines{"d"}, window());
    seconds(3.6f);  // 16.4 s: past the end, leaving
    EXPECT_NE(-1, navi->getCurrentIndex()) << "busy while it leaves";
    seconds(0.6f);
    EXPECT_EQ(-1, navi->getCurrentIndex());
    EXPECT_EQ(Lines{}, window());
    EXPECT_EQ(Lines{}, navi->getQueued());
}

TEST_F(Navigator, AThirdLinePushesTheFirstOut) {
    navi->beginNavi("1@2@3", kNaviQueue);
    seconds(0.4f + 8.0f + 0.3f);
    EXPECT_EQ((Lines{"2", "3"}), window());
    EXPECT_FLOAT_EQ(110, navi->getBubble()->getContentSize().height);
}

TEST_F(Navigator, PrioritiesDecideWhatARunningNavigationDoes) {
    navi->beginNavi("one", kNaviQueue);
    seconds(0.5f);
    navi->beginNavi("dropped", kNaviIfIdle);
    navi->beginNavi("later", kNaviQueue);
    EXPECT_EQ((Lines{"one", "later"}), navi->getQueued());
    seconds(4.0f);
    EXPECT_EQ((Lines{"one", "later"}), window());

    navi->beginNavi("now", kNaviRestart);
    EXPECT_EQ(Lines{"now"}, navi->getQueued());
    EXPECT_EQ(Lines{}, window()) << "cut off without the exit";
    seconds(0.4f);
    EXPECT_EQ(Lines{"now"}, window());
    EXPECT_EQ((Lines{"one", "later", "now"}), navi->getShown());

    seconds(4.2f);  // leaving: a comment of priority 0 is still dropped
    navi->beginNavi("dropped", kNaviIfIdle);
    seconds(1);
    navi->beginNavi("fresh", kNaviIfIdle);
    EXPECT_EQ(0, navi->getCurrentIndex()) << "idle again: a new navigation";
    seconds(0.4f);
    EXPECT_EQ(Lines{"fresh"}, window());
}

TEST_F(Navigator, SilencedByTheBattleOrTheHelpOption) {
    BattleDataManager::getInstance()->setDisabledNavigation(true);
    navi->beginNavi("x", kNaviRestart);
    EXPECT_EQ(Lines{}, navi->getQueued());
    BattleDataManager::getInstance()->setDisabledNavigation(false);
    engine::UserDefault::getInstance()->setIntegerForKey("qDispH", 0);
    BattleDataManager::getInstance()->loadOptionSettings();
    navi->addNaviComment("stage", false);
    navi->beginNavi(nullptr, kNaviRestart);
    seconds(1);
    EXPECT_EQ(-1, navi->getCurrentIndex());
    EXPECT_EQ(Lines{}, window());
}

}  // namespace
}  // namespace battletest
