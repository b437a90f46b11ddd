// The stand-in server's tutorial desk as the tutorial controller meets it: the progress it
// answers, what it learns from each save (the name, the drawn unit at checkpoint 6, the finish at
// 7) and what it refuses.
#include <gtest/gtest.h>

#include "controller/TutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Tutorial.h"
#include "server/ScriptedAnswer.h"
#include "server/TutorialDesk.h"
#include "support/ControllerWorld.h"

using engine::Dictionary;
using testsupport::ResultScreen;

namespace {

// Packs key and text pairs into the Dictionary of engine strings that saveTutorialProgress takes
// as its params, so a checkpoint travels as text such as "6", not as a number.
Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells) d->setObject(engine::String::create(c.second), c.first);
    return d;
}

class TutorialDeskTest : public testsupport::ControllerWorld {
protected:
    // Reads through a query on u_tutorial_info, so an expectation on it checks the stored row and
    // not the Tutorial object in memory.
    std::string stored(const char* key) { return cell("SELECT * FROM u_tutorial_info", key); }
    // One save through the controller, answered.
    void save(TutorialController* controller, ResultScreen* screen, Dictionary* params) {
        // The same screen collects the results of every call in a test, so the wait is for one
        // more than it held before: with three results already there, it waits for the fourth.
        const size_t before = screen->results.size();
        // A failing ASSERT leaves only this helper, and the calling test carries on with its own
        // expectations.
        ASSERT_TRUE(controller->saveTutorialProgress(screen, callfuncO_selector(ResultScreen::onResult), params));
        ASSERT_TRUE(waitResults(screen, before + 1));
    }
    void load(TutorialController* controller, ResultScreen* screen) {
        const size_t before = screen->results.size();
        ASSERT_TRUE(controller->load(screen, callfuncO_selector(ResultScreen::onResult)));
        ASSERT_TRUE(waitResults(screen, before + 1));
    }
};

TEST_F(TutorialDeskTest, LearnsTheNameTheDrawnUnitAndTheFinishFromTheSaves) {
    // Must come before the load, since a closed desk does not take tutorial requests. The "601"
    // given here is the unit expected back at checkpoint 6.
    m_server->tutorial().open(0, "601");
    TutorialController* controller = new TutorialController();
    ResultScreen* s = keep(ResultScreen::create());

    load(controller, s);
    EXPECT_EQ(0, controller->getCheckPoint());
    EXPECT_EQ("0", stored("finish"));

    save(controller, s, texts({{"checkpoint", "1"}, {"username", "ヴォスク"}}));
    EXPECT_EQ(1, controller->getCheckPoint());
    EXPECT_EQ("ヴォスク", m_server->tutorial().username());
    // Each save waits for its answer before the next is sent, so the desk sees 2, 3, 4, 5 in order
    // and ends at 5.
    for (const char* step : {"2", "3", "4", "5"}) save(controller, s, texts({{"checkpoint", step}}));
    EXPECT_EQ(5, m_server->tutorial().checkpoint());
    // No unit in the answer at checkpoint 5, so the id checked next can only have arrived with the
    // save of checkpoint 6.
    EXPECT_EQ("<absent>", s->last("unit_id"));

    // The rare draw's answer names the unit; the model keeps it.
    save(controller, s, texts({{"checkpoint", "6"}, {"gacha", "1"}}));
    EXPECT_EQ("601", stored("unit_id"));
    EXPECT_FALSE(m_server->tutorial().finished());

    // The finishing save sends "finished"; the answer's "finish" is what the model keeps.
    save(controller, s, texts({{"checkpoint", "7"}, {"finished", "1"}, {"reset", "force"}}));
    EXPECT_EQ(7, controller->getCheckPoint());
    EXPECT_EQ("1", stored("finish"));
    EXPECT_TRUE(m_server->tutorial().finished());

    // A later start reads back what the desk learnt.
    Tutorial::getInstance()->setProperty("checkpoint", engine::String::create("0"));
    // Drops the object the saves worked on, so the values checked below cannot be left over from
    // it. The zero was set just before without a call to save().
    Tutorial::destroyInstance();
    load(controller, s);
    EXPECT_EQ(7, controller->getCheckPoint());
    EXPECT_EQ("ヴォスク", stored("username"));
    EXPECT_EQ("601", stored("unit_id"));
    EXPECT_EQ("1", stored("finish"));
    // The controller came from new, so the test owns that reference and gives it up itself, after
    // settle() has run with the controller still alive.
    settle();
    controller->release();
}

// Drives the desk directly, without a controller. The returned bool tells whether the desk took
// the request at all; whether it accepted it is told by the body, so a refused save is true
// together with an ERROR result.
TEST(TutorialDesk, AnswersOnlyOnceOpenAndRefusesASaveWithoutACheckpoint) {
    standin::TutorialDesk desk;
    standin::ScriptedAnswer answer;
    EXPECT_FALSE(desk.answer("tutorial/continue", "{}", answer)) << "closed: the quest desk answers";
    desk.open(2, "601", "ゆうしゃ");
    // Being open is not enough: a function outside the tutorial is still left to others.
    EXPECT_FALSE(desk.answer("quest", "{}", answer));
    ASSERT_TRUE(desk.answer("tutorial/continue", R"({"func":"tutorial/continue"})", answer));
    EXPECT_NE(std::string::npos, answer.body.find(R"("checkpoint":"2")")) << answer.body;
    EXPECT_NE(std::string::npos, answer.body.find(R"("username":"ゆうしゃ")")) << answer.body;

    // Four ways to lack a usable checkpoint: empty params, a word instead of a number, an empty
    // text, and no params at all.
    const char* const refused[] = {
        R"({"func":"tutorial/save","params":{}})",
        R"({"func":"tutorial/save","params":{"checkpoint":"six"}})",
        R"({"func":"tutorial/save","params":{"checkpoint":""}})",
        R"({"func":"tutorial/save"})",
    };
    for (const char* json : refused) {
        ASSERT_TRUE(desk.answer("tutorial/save", json, answer)) << json;
        EXPECT_NE(std::string::npos, answer.body.find(R"("result":"ERROR")")) << json;
    }
    EXPECT_EQ(2, desk.checkpoint()) << "a refused save changes nothing";
    // Texts and numbers come out alike: the quoted "3" and the bare 1 are both written without
    // quotes, with one space between the pairs.
    EXPECT_EQ("checkpoint=3 gacha=1", standin::TutorialDesk::paramsText(
                                          R"({"func":"tutorial/save","params":{"checkpoint":"3","gacha":1}})"));
}

}  // namespace
