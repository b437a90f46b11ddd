// The unit book's request, its rows as stored, and the masking of uncollected units.
#include <string>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/MyPage/MyPage.h"
#include "controller/CollectionController.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

class CollectionControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        controller = keep(new CollectionController());
        controller->release();
    }
    CollectionController* controller = nullptr;
};

TEST_F(CollectionControllerTest, TheListIsStoredThenServedFromTheCollection) {
    // The second unit carries nothing but its id, to show which values are filled in for missing
    // members.
    answer("collection", R"({"unit_num":"120","collection_count":"2","collection":[
        {"unit_id":"10","max_level":"30","ability_1":"1","ability_2":"0","ability_3":"1","loved_flg":"1"},
        {"unit_id":"11"}]})");
    ASSERT_TRUE(controller->getCollectionList(listener, kResult));
    EXPECT_EQ("uGetCollectionNotification_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("collection", sent()[0].func);
    EXPECT_FALSE(sent()[0].hasParams);
    engine::Dictionary* r = listener->last();
    EXPECT_EQ("120", text(r, "unit_num"));
    EXPECT_EQ("2", text(r, "collection_count"));
    // Unlike the accessory list, this result has no result entry, and its data is a
    // ModelContainer.
    EXPECT_EQ("<absent>", text(r, "result"));
    EXPECT_NE(nullptr, dynamic_cast<ModelContainer*>(r->objectForKey("data")));

    engine::Dictionary* first = rowOf("SELECT * FROM u_collection WHERE unit_id='10'");
    // The reply's max_level is stored in the column named level.
    EXPECT_EQ("30", text(first, "level"));
    EXPECT_EQ("1", text(first, "ability_3"));
    EXPECT_EQ("1", text(first, "loved_flg"));
    // The reply has no is_new member, so the 0 is supplied while storing. Unit 11 gets 0 for its
    // missing level in the same way.
    EXPECT_EQ("0", text(first, "is_new"));
    engine::Dictionary* second = rowOf("SELECT * FROM u_collection WHERE unit_id='11'");
    EXPECT_EQ("0", text(second, "level"));
    EXPECT_EQ("0", text(second, "is_new"));

    // Stored now: answered during the call with the list alone.
    ASSERT_TRUE(controller->getCollectionList(listener, kResult));
    // There is deliberately no wait before this check: a served collection must arrive before the
    // call returns.
    ASSERT_EQ(2u, listener->results.size());
    EXPECT_EQ(2u, listener->last()->count());
    // Still one request, so the second list did not go to the server.
    EXPECT_EQ(1u, sent().size());

    answer("collection", R"({"collection":[]})");
    controller->setDownloadCheckSkipFlg(true);
    // load() asks the server even though a collection is stored. The flag set above adds
    // dl_check_skip to a request that otherwise has no parameters.
    ASSERT_TRUE(controller->load(listener, kResult));
    ASSERT_TRUE(waitFor(listener, 3));
    EXPECT_EQ("1", sent()[1].param("dl_check_skip"));
    // An empty collection in the reply clears both stored units, and a missing unit_num is
    // delivered as 0.
    EXPECT_TRUE(rowsOf("SELECT * FROM u_collection").empty());
    EXPECT_EQ("0", text(listener->last(), "unit_num"));
}

TEST_F(CollectionControllerTest, ARefusedAnswerDeliversNothing) {
    // With the dialog hidden there is nothing on screen to wait for, so the test settles and then
    // checks that no result came.
    controller->setHiddenDialogFlg(true);
    answerRaw("collection", R"({"result":"ERROR","code":"999"})");
    controller->getCollectionList(listener, kResult);
    settle();
    EXPECT_TRUE(listener->results.empty());
}

TEST_F(CollectionControllerTest, UncollectedUnitsAreMasked) {
    engine::Array* units = rows({row({{"unit_id", "10"}, {"atk", "50"}, {"hp", "60"}, {"cost", "3"}}),
                                 row({{"unit_id", "12"}, {"atk", "70"}, {"hp", "80"}, {"cost", "4"},
                                      {"unit_skill_level", "2"}, {"max_level", "40"}})});
    engine::Dictionary* received = engine::Dictionary::create();
    // The collected id is written 010 and must still match unit 10, so ids are compared as numbers
    // and not as text.
    received->setObject(rows({row({{"unit_id", "010"}})}), "data");
    engine::Dictionary* merged = controller->mergeCollection(received, units);
    // The caller's own array is changed in place and returned under data, so units can be
    // inspected directly afterwards.
    ASSERT_EQ(units, merged->objectForKey("data"));
    engine::Object* kept = units->objectAtIndex(0);
    EXPECT_EQ("10", text(kept, "unit_id"));
    // The level entry receives the unit's id, for collected and masked units alike. For unit 12 it
    // is the one place the real id remains, since unit_id becomes 99999.
    EXPECT_EQ("10", text(kept, "level"));
    EXPECT_EQ("50", text(kept, "atk"));
    engine::Object* masked = units->objectAtIndex(1);
    EXPECT_EQ("99999", text(masked, "unit_id"));
    EXPECT_EQ("12", text(masked, "level"));
    // These keys must be present and 0 after masking.
    for (const char* key : {"unit_skill_level", "max_level", "cost", "atk", "hp"}) EXPECT_EQ("0", text(masked, key));

    // No collection at all masks every unit.
    engine::Array* again = rows({row({{"unit_id", "10"}})});
    // A null collection is accepted and counts as empty, so unit 10, kept above, is masked this
    // time.
    controller->mergeCollection(nullptr, again);
    EXPECT_EQ("99999", text(again->objectAtIndex(0), "unit_id"));
}

TEST_F(CollectionControllerTest, ErrorsReturnHome) {
    N_UI::BaseScene* host = makeHost(true);
    m_server->script("collection", standin::ScriptedAnswer::error("999", "x"));
    // Loading is switched on first so that the check after the press can show that the button's
    // handler switched it off.
    listener->startLoadingAnime(false);
    controller->getCollectionList(listener, kResult);
    ASSERT_TRUE(pumpUntil([] { return hasDialog(); }));
    pressDialog();
    // The handler stops the listener's loading state, removes the host's dialog and moves to the
    // home screen, in contrast to the accessory error that leads to the unit screen.
    EXPECT_FALSE(listener->getLoading());
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(N_UI::BaseScene::kSceneHome, host->getSelectedButton());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(host->getCurrentLayer()));
}

}  // namespace
