/*
 * Checks how JSON text becomes engine objects and how those become text again. JsonReader parses
 * into nodes, JsonBridge turns nodes into autoreleased dictionaries, arrays and values, and the
 * output functions write them back into a string. Nulls inside containers are dropped on the way
 * in, so a round trip need not return the same text. Further tests follow an answer's numbers
 * through the controller and model helpers and check the conversions of ValueUtil. Most tests
 * drain the pool at tear-down; what is made with new, or handed over as owned, is released by
 * hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/JsonReader.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "controller/ControllerReply.h"
#include "controller/RequestController.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"
#include "services/JsonWriter.h"
#include "services/ValueUtil.h"

using namespace engine;

namespace {

// The empty member name asks for the bare value, without a name in front.
std::string write(Object* o) {
    std::string out;
    outputObject(out, o, "");
    return out;
}

// The marker in angle brackets keeps a failed parse apart from an object that is written as null.
std::string roundTrip(const std::string& json) {
    Object* o = JsonBridge::JSONObjectWithString(json);
    return o ? write(o) : "<null>";
}

// Parsed objects and those from create belong to the pool, so this drain frees them after each
// test. Pointers to them hold until then.
class JsonBridgeTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::current()->drain(); }
};

}  // namespace

// Keys come back in the order of the text and not sorted: b stays before a. The member gone has a
// null value and is therefore missing from the keys.
TEST_F(JsonBridgeTest, ReadsEveryKindAndKeepsMemberOrder) {
    auto* d = dynamic_cast<Dictionary*>(JsonBridge::JSONObjectWithString(
        R"({"func":"x","params":{"b":true,"a":false},"time":3,"list":[1,null,2],"gone":null,"s":"ゆうしゃ"})"));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isAutoreleased());
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"func", "params", "time", "list", "s"}));
    auto* params = dynamic_cast<Dictionary*>(d->objectForKey("params"));
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(dynamic_cast<Bool*>(params->objectForKey("b"))->getValue());
    auto* list = dynamic_cast<Array*>(d->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2u);  // the null item shifts the rest down
    EXPECT_EQ(dynamic_cast<Integer*>(list->objectAtIndex(1))->getValue(), 2);
    EXPECT_EQ(d->valueForKey("s")->str(), "ゆうしゃ");
}

// A whole number within the range of a 32-bit int becomes an Integer, even when written as 2.0;
// everything else becomes a Double. So -2147483648 is still an Integer and 2147483648 is not.
// 16777217 is 2^24 + 1, which a float would round to 16777216.
TEST_F(JsonBridgeTest, NumbersKeepTheirValue) {
    struct Case { const char* json; const std::type_info& type; double value; };
    const Case cases[] = {
        {"123456789", typeid(Integer), 123456789},
        {"16777217", typeid(Integer), 16777217},
        {"-2147483648", typeid(Integer), -2147483648.0},
        {"2147483648", typeid(Double), 2147483648.0},
        {"9007199254740991", typeid(Double), 9007199254740991.0},
        {"1.5", typeid(Double), 1.5},
        {"0.1", typeid(Double), 0.1},
        {"2.0", typeid(Integer), 2},
    };
    for (const Case& c : cases) {
        Object* o = JsonBridge::JSONObjectWithString(c.json);
        ASSERT_NE(o, nullptr) << c.json;
        // typeid on the dereferenced pointer gives the exact class of the object, so a subclass
        // would not pass as its base.
        EXPECT_TRUE(typeid(*o) == c.type) << c.json;
        EXPECT_EQ(ValueUtil::toDouble(o), c.value) << c.json;
    }
}

// An answer's numbers, taken the way the session hands them on, give one text in every place
// that turns them into text: whole numbers their digits, fractions the shortest text that reads back.
TEST_F(JsonBridgeTest, AnswerNumbersBecomeTheSameTextEverywhere) {
    struct Case { const char* json; const char* text; };
    const Case cases[] = {
        {"0", "0"},
        {"-1", "-1"},
        {"2147483647", "2147483647"},
        {"2147483648", "2147483648"},
        {"2147483650", "2147483650"},
        {"3000000000", "3000000000"},
        {"-3000000000", "-3000000000"},
        {"3000000000.5", "3000000000.5"},
        {"9007199254740992", "9007199254740992"},
        {"9007199254740993", "9007199254740992"},  // past 2^53: the nearest double
        {"1e20", "100000000000000000000"},
        {"1e21", "1e+21"},
        {"0.5", "0.5"},
        {"0.1", "0.1"},
        {"1.25", "1.25"},
        {"-2.5", "-2.5"},
        {"0.1234567", "0.1234567"},
        {"1e-7", "1e-07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The number is placed three times: at the top level, as a member of data and inside a
        // list. Each place is read by a different route below.
        const std::string body = std::string(R"({"result":"OK","time":)") + c.json + R"(,"data":{"n":)" + c.json +
                                 R"(,"list":[)" + c.json + "]}}";
        JsonNode* root = JsonReader::parse(body);
        ASSERT_NE(root, nullptr);
        HttpManagerResponse* answer = HttpManagerResponse::create("t", nullptr, nullptr);
        answer->setJson(root);
        answer->setJsonRoot(root);

        // The same data member is reached in two ways, through the dictionary of the answer and by
        // converting its JSON node. Both must lead to equal text.
        auto* view = dynamic_cast<Dictionary*>(answer->getDictionary()->objectForKey("data"));
        auto* data = dynamic_cast<Dictionary*>(RequestController::convertMember(answer->getJson(), "data"));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(data, nullptr);
        auto* list = dynamic_cast<Array*>(data->objectForKey("list"));
        ASSERT_NE(list, nullptr);
        Object* n = data->objectForKey("n");
        EXPECT_EQ(RowValue::text(view, "n"), c.text);
        EXPECT_EQ(RowValue::textOf(list->objectAtIndex(0)), c.text);
        // The question mark is the fallback for an absent member; seeing it in a failure means
        // that the value was not found, not that it was formatted wrongly.
        EXPECT_EQ(ControllerReply::stringOf(data, "n", "?"), c.text);
        EXPECT_EQ(RequestController::textOf(n), c.text);
        EXPECT_EQ(RequestController::textOf(answer->getJson(), "time", "?"), c.text);
        std::string column;
        ASSERT_TRUE(ModelContainer::columnText(n, column));
        EXPECT_EQ(column, c.text);
        std::string written;
        // The result is copied into a std::string because comparing the returned pointer directly
        // would compare addresses.
        EXPECT_EQ(std::string(outputObject(written, data, "")),
                  std::string(R"({"n":)") + c.text + R"(,"list":[)" + c.text + "]}");
    }
    // Floats (the battle's own numbers) read as their own shortest text, not their double's.
    const std::pair<float, const char*> floats[] = {{0.1f, "0.1"}, {88.25f, "88.25"}, {3e9f, "3000000000"}};
    // Widened to a double, 0.1f is 0.10000000149011612. Expecting 0.1 shows that the digits are
    // chosen at float precision.
    for (const auto& f : floats) {
        SCOPED_TRACE(f.second);
        EXPECT_EQ(RowValue::textOf(Float::create(f.first)), f.second);
        std::string written;
        EXPECT_EQ(std::string(outputObject(written, Float::create(f.first), "")), f.second);
    }
}

TEST_F(JsonBridgeTest, WriterRoundTrips) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {R"({"func":"a","params":{},"time":1})", R"({"func":"a","params":{},"time":1})"},
        {"[1,null,2]", "[1,2]"},
        {R"({"a":null,"b":[]})", R"({"b":[]})"},
        {"123456789", "123456789"},
        {"16777217", "16777217"},
        {"1234567", "1234567"},
        {"1234567.0", "1234567"},
        {"9007199254740991", "9007199254740991"},
        {"0.1", "0.1"},
        {"-1.25e-7", "-1.25e-07"},
        {"1e300", "1e+300"},
        {R"({"d":1,"d":2})", R"({"d":2})"},
        {R"({"d":1,"e":0,"d":2})", R"({"d":2,"e":0})"},  // a later duplicate keeps the first place
        {R"(["q\"b\\s\/n\nt\tr\rf\fb\bu\u0001"])", R"(["q\"b\\s/n\nt\tr\rf\fb\bu\u0001"])"},
        {R"(["勇者の村","\u3042"])", R"(["勇者の村","あ"])"},
        {"[true,false]", "[true,false]"},
    };
    for (const Case& c : cases) EXPECT_EQ(roundTrip(c.in), c.out) << c.in;
}

TEST_F(JsonBridgeTest, WriterEscapesAndReadsBack) {
    auto* d = Dictionary::create();
    const std::string tricky = "say \"hi\"\\ \n\x1f\x7f end";
    d->setObject(String::create(tricky), "te\"xt");
    d->setObject(Integer::create(-5), "i");
    d->setObject(Float::create(0.5f), "f");
    // Seven digits are needed here; with six significant digits the text would be 1.23457e+06.
    d->setObject(Float::create(1234567.0f), "f2");
    d->setObject(Float::create(0.1f), "f3");
    d->setObject(Double::create(123456789.0), "dbl");
    d->setObject(Bool::create(true), "b");
    std::string out;
    const char* p = outputDictionary(out, d);
    // The returned pointer is the buffer of out itself and not a copy, so it holds only as long as
    // out is unchanged.
    EXPECT_EQ(p, out.c_str());
    EXPECT_EQ(out, "{\"te\\\"xt\":\"say \\\"hi\\\"\\\\ \\n\\u001f\x7f end\",\"i\":-5,\"f\":0.5,"
                   "\"f2\":1234567,\"f3\":0.1,\"dbl\":123456789,\"b\":true}");
    auto* back = dynamic_cast<Dictionary*>(JsonBridge::JSONObjectWithString(out));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->valueForKey("te\"xt")->str(), tricky);
    // Reading back gives exactly the double 0.1, because the written text is 0.1 and not the
    // longer digits of the widened float.
    EXPECT_EQ(ValueUtil::toDouble(back->objectForKey("f3")), 0.1);
}

// A name puts a quoted key and a colon in front of the value, without braces around the pair. An
// empty or null name leaves the value bare, and a null object is still written, as null.
TEST_F(JsonBridgeTest, MemberNamesAndOtherObjects) {
    auto* d = Dictionary::create();
    d->setObject(Integer::create(1), "a");
    // One buffer serves all the calls: each replaces the earlier text, so a returned pointer must
    // be used before the next call.
    std::string out;
    EXPECT_STREQ(outputObject(out, d, "data"), R"("data":{"a":1})");
    EXPECT_STREQ(outputObject(out, d, ""), R"({"a":1})");
    EXPECT_STREQ(outputObject(out, d, nullptr), R"({"a":1})");
    EXPECT_STREQ(outputObject(out, nullptr, "x"), R"("x":null)");
    // The division gives infinity, for which JSON has no notation, so null is written.
    EXPECT_STREQ(outputObject(out, Double::create(1.0 / 0.0), ""), "null");
    struct Other : Array {};  // a subclass is not written as its base
    auto* other = new Other();
    other->addObject(Integer::create(1));
    auto* arr = Array::create();
    // The array keeps its own reference, so the one from new can be given up before writing.
    arr->addObject(other);
    other->release();
    EXPECT_STREQ(outputArray(out, arr), "[null]");
    EXPECT_STREQ(outputArray(out, Array::create()), "[]");
    EXPECT_STREQ(outputDictionary(out, Dictionary::create()), "{}");
}

// A node without a name converts to its plain value. A node that is a named member comes back
// inside a dictionary with that name as the key, so data gives an entry data with 1.5. This holds
// for objects too: hash gives a dictionary that contains another under hash.
TEST_F(JsonBridgeTest, EntryRuleWrapsNamedMembers) {
    JsonNode* root = JsonReader::parse(R"({"result":"OK","data":1.5,"hash":{"p":"h"},"none":null})");
    ASSERT_NE(root, nullptr);
    auto* whole = dynamic_cast<Dictionary*>(JsonBridge::JSONObjectWithJson(root));
    ASSERT_NE(whole, nullptr);
    // Four members are in the text, but none is null and is left out.
    EXPECT_EQ(whole->count(), 3u);
    auto* data = dynamic_cast<Dictionary*>(JsonBridge::JSONObjectWithJson(root->member("data")));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->count(), 1u);
    EXPECT_EQ(dynamic_cast<Double*>(data->objectForKey("data"))->getValue(), 1.5);
    auto* hash = dynamic_cast<Dictionary*>(JsonBridge::dictionaryWithJson(root->member("hash")));
    ASSERT_NE(hash, nullptr);
    EXPECT_NE(dynamic_cast<Dictionary*>(hash->objectForKey("hash")), nullptr);
    // A named null gives an empty dictionary, which differs from the null pointer returned for a
    // null node.
    auto* none = dynamic_cast<Dictionary*>(JsonBridge::dictionaryWithJson(root->member("none")));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);
    EXPECT_EQ(JsonBridge::dictionaryWithJson(nullptr), nullptr);
    // Array items have no name, so the string comes back unwrapped.
    JsonNode* items = JsonReader::parse("[\"x\"]");
    auto* s = dynamic_cast<String*>(JsonBridge::JSONObjectWithJson(items->arrayItem(0)));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->str(), "x");
    // These trees come from JsonReader and not from the pool, so the test disposes of them. The
    // nodes taken by member and arrayItem belong to them and end with them.
    JsonReader::dispose(items);
    JsonReader::dispose(root);
}

// The inputs go through both overloads, the one for std::string and the one for a char pointer,
// which also has to accept null. The valid text null gives null as well, so callers cannot tell it
// from text that fails to parse.
TEST_F(JsonBridgeTest, NonJsonGivesNull) {
    EXPECT_EQ(JsonBridge::JSONObjectWithString(std::string("")), nullptr);
    EXPECT_EQ(JsonBridge::JSONObjectWithString("<html>503</html>"), nullptr);
    EXPECT_EQ(JsonBridge::JSONObjectWithString(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(JsonBridge::JSONObjectWithString("null"), nullptr);
    EXPECT_EQ(JsonBridge::JSONObjectWithString(std::string(5000, '{')), nullptr);
}

// An empty dictionary gives null and not an empty array, so callers must test the result before
// use. The array is not in the pool and has to be released by whoever asked for it.
TEST_F(JsonBridgeTest, DictionaryAllKeysIsOwnedByTheCaller) {
    EXPECT_EQ(dictionaryAllKeys(Dictionary::create()), nullptr);
    EXPECT_EQ(dictionaryAllKeys(nullptr), nullptr);
    auto* d = Dictionary::create();
    for (const char* k : {"func", "params", "time"}) d->setObject(Bool::create(true), k);
    // Setting an existing key again replaces its value without adding a key or moving it: the
    // count stays 3 and func stays first.
    d->setObject(Bool::create(false), "func");
    Array* keys = dictionaryAllKeys(d);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->retainCount(), 1u);
    EXPECT_FALSE(keys->isAutoreleased());
    ASSERT_EQ(keys->count(), 3u);
    EXPECT_EQ(dynamic_cast<String*>(keys->objectAtIndex(0))->str(), "func");
    EXPECT_EQ(dynamic_cast<String*>(keys->objectAtIndex(2))->str(), "time");
    keys->release();
}

TEST_F(JsonBridgeTest, ReaderLeavesNothingBehind) {
    // Objects still waiting in the pool must go before the count is taken. Freed later, they would
    // lower the second count and could hide a leak.
    AutoreleasePool::current()->drain();
    long before = Object::liveObjects();
    JsonBridge::JSONObjectWithString(R"({"a":[1,{"b":"c"},2.5],"d":{"e":null}})");
    AutoreleasePool::current()->drain();
    EXPECT_EQ(Object::liveObjects(), before);
}

// Fractions are cut towards zero, so 2.75 gives 2. A text is read from its leading number, after
// blanks and up to the first other character: " 42abc" gives 42 and "abc" gives 0. Values too
// large for the target stop at its maximum, so 4294967296 becomes 2147483647 as an int but stays
// whole as an int64_t.
TEST(ValueUtil, AcceptsEveryNumberForm) {
    struct Case { Object* value; double d; int i; int64_t l; };
    auto* big = new Double(4294967296.0);
    auto* text = new String(" 42abc");
    auto* word = new String("abc");
    auto* in = new Integer(-3);
    auto* fl = new Float(2.75f);
    auto* yes = new Bool(true);
    auto* huge = new Double(1e30);
    const Case cases[] = {
        {in, -3, -3, -3},        {fl, 2.75, 2, 2},   {yes, 1, 1, 1},   {text, 42, 42, 42},
        {word, 0, 0, 0},         {big, 4294967296.0, 2147483647, 4294967296LL},
        {huge, 1e30, 2147483647, INT64_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueUtil::toDouble(c.value), c.d);
        EXPECT_EQ(ValueUtil::toInt(c.value), c.i);
        EXPECT_EQ(ValueUtil::toInt64(c.value), c.l);
    }
    // The second argument is the result for a null pointer, and below also for an object that
    // holds no number, such as an array.
    EXPECT_EQ(ValueUtil::toInt(nullptr, 9), 9);
    auto* arr = new Array();
    EXPECT_EQ(ValueUtil::toDouble(arr, -1.0), -1.0);
    // isNumber goes by the kind of object: a text is not a number even though toInt reads 42 from
    // it.
    EXPECT_FALSE(ValueUtil::isNumber(text));
    EXPECT_TRUE(ValueUtil::isNumber(big));
    // Made with new, these objects never entered a pool, so each needs its own release. The casts
    // give the list one common element type.
    for (Object* o : {static_cast<Object*>(big), static_cast<Object*>(text), static_cast<Object*>(word),
                      static_cast<Object*>(in), static_cast<Object*>(fl), static_cast<Object*>(yes),
                      static_cast<Object*>(huge), static_cast<Object*>(arr)})
        o->release();
}
