/*
 * Checks how engine objects are written out as indented text, and which switch or sink decides
 * where that text goes. The fixture collects log lines in a vector, and each test compares them
 * whole, so indentation and order count too. The sinks and switches belong to the log, not to a
 * test, and are therefore put back after each one. The last test runs a list backed by a database
 * table and watches the statements it causes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugDump.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/MasterContainer.h"
#include "model/ModelContainer.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/StatementTrace.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

class DumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so it must be taken out before the fixture is destroyed;
        // otherwise a later log line would write into a dead vector.
        engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        engine::Log::setSink(nullptr);
        engine::Log::setDumpSink(nullptr);
        // Tests switch dumps and logging off and may stop early at a failed assertion, so both are
        // switched on again here and not just at the end of a test.
        engine::Log::setDumpsEnabled(true);
        engine::Log::setEnabled(true);
        // Frees the autoreleased objects the test made, so that none carries over into the next
        // one.
        engine::AutoreleasePool::current()->drain();
    }
    std::vector<std::string> lines;
};

}  // namespace

// Each value under its key or its index, each container under its own line.
TEST_F(DumpTest, NestedDictionaryGivesOneLinePerLeafWithItsKey) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("x"), "a");
    Array* b = Array::create();
    b->addObject(engine::Integer::create(1));
    b->addObject(engine::Integer::create(2));
    d->setObject(b, "b");
    Dictionary* c = Dictionary::create();
    c->setObject(engine::Bool::create(true), "flag");
    c->setObject(engine::Double::create(0.5), "rate");
    d->setObject(c, "c");
    // An empty name drops the heading line, yet the entries keep the two spaces they would have
    // under one. Doubles print with six decimals, so 0.5 becomes 0.500000.
    cclogObject(d, "", 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"  \"a\" : x", "  \"b\" :", "    [0] : 1", "    [1] : 2", "  \"c\" :",
                                               "    \"flag\" : true", "    \"rate\" : 0.500000"}));
    lines.clear();
    // With a name the same lines follow a quoted heading, and their indentation does not change.
    cclogObject(d, "answer", 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"\"answer\" :", "  \"a\" : x", "  \"b\" :", "    [0] : 1", "    [1] : 2",
                                               "  \"c\" :", "    \"flag\" : true", "    \"rate\" : 0.500000"}));
    std::string indent;
    // Each level is two spaces wide: 3 levels give 6.
    EXPECT_STREQ(getIndentString(indent, 3), "      ");
}

// A dump sink takes each dump whole, repeated lines and all; without one its lines go to the log.
TEST_F(DumpTest, ADumpIsOneMessageForItsSinkAndNothingWhileDumpsAreOff) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("x"), "a");
    Array* b = Array::create();
    // Two equal values give two entries that differ in nothing but their index, so neither may be
    // folded away as a repeat.
    b->addObject(engine::Integer::create(1));
    b->addObject(engine::Integer::create(1));
    d->setObject(b, "b");
    // With no dump sink set, the text is cut at its line break and arrives as two log lines.
    engine::logDump("answer %s", "{\"k\":\n1}");
    EXPECT_EQ(lines, (std::vector<std::string>{"answer {\"k\":", "1}"}));
    lines.clear();
    std::vector<std::string> dumps;
    engine::Log::setDumpSink([&dumps](const std::string& text) { dumps.push_back(text); });
    cclogObject(d, "", 0);
    // At the same level 0 this writes its entries without indentation, while cclogObject sets them
    // one level in. Both arrive as one text with inner line breaks and none at the end.
    cclogDictionary(d, 0);
    engine::logDump("answer %s", "{}");
    EXPECT_EQ(dumps, (std::vector<std::string>{"  \"a\" : x\n  \"b\" :\n    [0] : 1\n    [1] : 1",
                                              "\"a\" : x\n\"b\" :\n  [0] : 1\n  [1] : 1", "answer {}"}));
    // Once a dump sink is set, the dumps no longer reach the line sink as well.
    EXPECT_TRUE(lines.empty());
    dumps.clear();
    // A debug message is a log line of the debug level: there with the dumps, gone without them.
    engine::logDebug("debug %d", 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"debug 1"}));
    lines.clear();
    // This switch silences dumps and debug messages, but a plain log call still gets through.
    engine::Log::setDumpsEnabled(false);
    cclogObject(d, "", 0);
    engine::logDump("answer %s", "{}");
    engine::logDebug("debug %d", 2);
    EXPECT_TRUE(dumps.empty());
    EXPECT_TRUE(lines.empty());
    engine::log("still logged");
    EXPECT_EQ(lines, (std::vector<std::string>{"still logged"}));
}

// Nothing is written for these, not even the heading with the name that was passed.
TEST_F(DumpTest, NullAndOtherClassesGiveNoLine) {
    cclogObject(nullptr, "x", 0);
    cclogObject(engine::Data::create(nullptr, 0), "x", 0);
    MasterContainer master;
    cclogObject(&master, "m", 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DumpTest, TableListsDumpEveryRowAndNothingRunsWhileSwitchedOff) {
    DataManager* dm = testsupport::DatabaseFixture::openClean();
    ASSERT_EQ(dm->insert("INSERT INTO u_deck (deck_id, active) VALUES ('1', '1'), ('2', '0')"), 0);
    ModelContainer decks("u_deck", "deck_id", "deck_id", nullptr);
    // The trace starts after the insert, so it holds just what the dump itself runs.
    testsupport::StatementTrace trace(dm->handle());
    engine::Log::setEnabled(false);
    cclogObject(&decks, "decks", 0);
    // A dump of a table list costs queries, so the log switch has to be tested before any row is
    // read, not when the lines are written.
    EXPECT_TRUE(trace.statements().empty());
    engine::Log::setEnabled(true);
    cclogObject(&decks, "decks", 0);
    // Rows come out in the order of the list under their index. Columns that the insert left out
    // still get a line, with nothing after the colon.
    EXPECT_EQ(lines, (std::vector<std::string>{"\"decks\" :", "  [0] :", "    \"deck_id\" : 1", "    \"user_id\" : ", "    \"active\" : 1",
                                               "    \"leader_pos\" : ", "    \"unit_uid_1\" : ",
                                               "    \"unit_uid_2\" : ", "    \"unit_uid_3\" : ",
                                               "    \"unit_uid_4\" : ", "    \"unit_uid_5\" : ",
                                               "  [1] :", "    \"deck_id\" : 2", "    \"user_id\" : ", "    \"active\" : 0",
                                               "    \"leader_pos\" : ", "    \"unit_uid_1\" : ",
                                               "    \"unit_uid_2\" : ", "    \"unit_uid_3\" : ",
                                               "    \"unit_uid_4\" : ", "    \"unit_uid_5\" : "}));
    // Rows are fetched one at a time, so two decks mean two such queries; a dump's cost grows with
    // the table.
    EXPECT_EQ(trace.count("LIMIT 1 OFFSET"), 2u) << "one query per row";
}
