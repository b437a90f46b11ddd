// The screen tutorials' checkpoints against the stand-in server.
#include "controller/PartsTutorialController.h"
#include "engine/base/Dictionary.h"
#include "server/ScriptedAnswer.h"
#include "services/GameUtil.h"
#include "support/ControllerWorld.h"
#include "support/TestSupport.h"

using standin::ScriptedAnswer;
using testsupport::ResultScreen;

namespace {

// Runs the tutorial controller's list load, its checkpoint queries and its one-row update against
// a scripted server, and compares the u_parts_tutorial table afterwards. A test sets the server's
// answer, starts the request with a ResultScreen as target and this selector as callback, and
// waits for the result count before it reads the rows, the delivered reply or the sent JSON. A
// failed request has no result to wait for, so that test waits for a dialog.
engine::SEL_CallFuncO onResult() { return callfuncO_selector(ResultScreen::onResult); }

class PartsTutorialTest : public testsupport::ControllerWorld {
protected:
    void TearDown() override {
        // The controllers are released only after settle() has returned, and the world they work
        // in is torn down last.
        settle();
        for (PartsTutorialController* c : m_made) c->release();
        ControllerWorld::TearDown();
    }
    PartsTutorialController* make() {
        // The reference from new belongs to m_made and is given back in TearDown, so a test must
        // not release what make() returns.
        m_made.push_back(new PartsTutorialController());
        return m_made.back();
    }
    // Writes the whole table as one string in id order, each row as id, colon, checkpoint and a
    // trailing blank, so a missing, extra or changed row fails a single comparison.
    std::string rows() {
        std::string out;
        engine::Array* all = select("SELECT * FROM u_parts_tutorial ORDER BY parts_tutorial_id");
        for (engine::Object* o : *all) {
            auto* row = dynamic_cast<engine::Dictionary*>(o);
            out += testsupport::text(row, "parts_tutorial_id") + ":" + testsupport::text(row, "checkpoint") + " ";
        }
        return out;
    }
    std::vector<PartsTutorialController*> m_made;
};

TEST_F(PartsTutorialTest, TheListReplacesEveryRowAndTheQueriesReadIt) {
    // Row 9 is in the table but not in the reply; its absence afterwards tells replacing the table
    // from merging into it.
    put("u_parts_tutorial", {{{"parts_tutorial_id", "9"}, {"checkpoint", "1"}}});
    // One entry has its values as strings and the other as bare numbers; both must be stored so
    // that they read back alike, giving "1:2 4:1 ".
    m_server->script("partstutorial",
                     ScriptedAnswer::ok(R"({"list":[{"parts_tutorial_id":"1","checkpoint":"2","user_id":"77"},)"
                                        R"({"parts_tutorial_id":4,"checkpoint":1}]})"));
    // The start-up load's controller carries the package-check skip.
    ControllerBase* startup = GameUtil::getController(8, 0);
    ResultScreen* s = keep(ResultScreen::create());
    ASSERT_TRUE(startup->load(s, onResult()));
    EXPECT_EQ("PartsTutorialComplete_0", startup->getTag());
    EXPECT_EQ("PartsTutorialNotification", startup->getNotificationName());
    ASSERT_TRUE(waitResults(s, 1));
    EXPECT_NE(std::string::npos, sentJson("partstutorial")[0].find(R"("params":{"dl_check_skip":"1"})"));
    EXPECT_EQ("0", s->last("tag"));
    EXPECT_EQ("array", s->last("data-type"));
    EXPECT_EQ("OK", s->last("result"));
    EXPECT_EQ("1:2 4:1 ", rows()) << "the row the reply lacks is gone";
    settle();
    // This controller did not come from make(), so TearDown does not know it and the test has to
    // release it here.
    startup->release();

    PartsTutorialController* c = make();
    EXPECT_EQ(2, c->getCheckPoint("1"));
    EXPECT_EQ(0, c->getCheckPoint("3")) << "no row";
    EXPECT_EQ(c->getCheckPoint("4"), c->getCheckPointKeyInt(4));
    // Row 9 held checkpoint 1 before the load, so 0 here also shows that the query reads the table
    // as it now is.
    EXPECT_EQ(0, c->getCheckPointKeyInt(9));
    EXPECT_TRUE(c->checkTutorial("1", 2));
    EXPECT_FALSE(c->checkTutorial("1", 3)) << "equality, not at least";
    EXPECT_FALSE(c->checkTutorial("1", 1));
    // getCheckPoint gives 0 for a missing row too, so comparing its value alone would make this
    // true; the check has to tell a missing row from checkpoint 0.
    EXPECT_FALSE(c->checkTutorial("3", 0)) << "no row is false";

    // A controller of a screen sends the function alone; a reply without a list keeps the rows.
    m_server->script("partstutorial", ScriptedAnswer::ok("{}"));
    ASSERT_TRUE(c->info(s, onResult()));
    // The screen is reused and its results add up, hence 2 for the second request; index 1 below
    // is likewise the second message sent.
    ASSERT_TRUE(waitResults(s, 2));
    EXPECT_EQ(std::string::npos, sentJson("partstutorial")[1].find("\"params\""));
    EXPECT_EQ("1:2 4:1 ", rows());
}

TEST_F(PartsTutorialTest, AnUpdateSendsTheTargetsAndReplacesThatOneRow) {
    put("u_parts_tutorial", {{{"parts_tutorial_id", "1"}, {"checkpoint", "2"}}, {{"parts_tutorial_id", "2"}, {"checkpoint", "1"}}});
    PartsTutorialController* c = make();
    ResultScreen* s = keep(ResultScreen::create());
    EXPECT_EQ("", c->getTargetPartsTutorialId());
    ASSERT_TRUE(c->update(s, onResult()));
    ASSERT_TRUE(waitResults(s, 1));
    // Targets that were never set still go out, as empty strings, unlike the list request, which
    // leaves params out altogether.
    EXPECT_NE(std::string::npos, sentJson("partstutorial/update")[0].find(R"("params":{"parts_tutorial_id":"","checkpoint":""})"))
        << sentJson("partstutorial/update")[0];
    EXPECT_EQ("1:2 2:1 ", rows()) << "an empty reply changes nothing";

    c->setTargetPartsTutorialId("1");
    c->setTargetCheckPoint("3");
    // The update's reply holds a single object under part_tutorial, not a list. Only the row with
    // its id may change: row 1 goes from 2 to 3 and row 2 stays at 1.
    m_server->script("partstutorial/update",
                     ScriptedAnswer::ok(R"({"part_tutorial":{"parts_tutorial_id":"1","checkpoint":"3","user_id":"5"}})"));
    ASSERT_TRUE(c->update(s, onResult()));
    EXPECT_EQ("PartsTutorialComplete_1", c->getTag());
    ASSERT_TRUE(waitResults(s, 2));
    EXPECT_NE(std::string::npos, sentJson("partstutorial/update")[1].find(R"("params":{"parts_tutorial_id":"1","checkpoint":"3"})"));
    EXPECT_EQ("1", s->last("tag"));
    EXPECT_EQ("1:3 2:1 ", rows());
    EXPECT_TRUE(c->checkTutorial("1", 3));
}

TEST_F(PartsTutorialTest, AFailedReplyStoresNothingAndDeliversNothing) {
    put("u_parts_tutorial", {{{"parts_tutorial_id", "1"}, {"checkpoint", "2"}}});
    m_server->script("partstutorial", ScriptedAnswer::error("140001", "closed"));
    PartsTutorialController* c = make();
    ResultScreen* s = keep(ResultScreen::create());
    ASSERT_TRUE(c->info(s, onResult()));
    // An error shows up as a dialog and not through the callback, so waiting for a result here
    // would fail.
    ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
    EXPECT_TRUE(s->results.empty());
    EXPECT_EQ("1:2 ", rows());
}

}  // namespace
