/*
 * Checks JsonReader through the trees it returns: document order, kinds, names, number handling,
 * refused input and extreme sizes. A successful parse hands the caller a root to pass to
 * dispose(), and input that is not exactly one JSON value gives null.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/JsonReader.h"

using engine::JsonNode;
using engine::JsonReader;

TEST(JsonReader, TreeKeepsDocumentOrderKindsAndNames) {
    JsonNode* root = JsonReader::parse(R"( {"z":1,"a":[true,false,null,"x"],"m":{"k":"v"},"n":-2.5} )");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->kind(), JsonNode::kObject);
    EXPECT_EQ(root->name(), nullptr);
    const char* order[] = {"z", "a", "m", "n"};
    // Counts the children along the list, so a missing, extra or misplaced one fails.
    int i = 0;
    for (JsonNode* c = root->firstChild(); c; c = c->next(), ++i) {
        ASSERT_LT(i, 4);
        EXPECT_STREQ(c->name(), order[i]);
    }
    EXPECT_EQ(i, 4);
    JsonNode* a = root->member("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->arraySize(), 4);
    EXPECT_EQ(a->arrayItem(0)->kind(), JsonNode::kTrue);
    EXPECT_EQ(a->arrayItem(1)->kind(), JsonNode::kFalse);
    EXPECT_EQ(a->arrayItem(2)->kind(), JsonNode::kNull);
    EXPECT_EQ(a->arrayItem(3)->name(), nullptr);
    EXPECT_STREQ(a->arrayItem(3)->stringValue(), "x");
    EXPECT_EQ(a->arrayItem(4), nullptr);
    EXPECT_EQ(a->arrayItem(-1), nullptr);
    EXPECT_STREQ(root->member("m")->memberString("k", "d"), "v");
    EXPECT_STREQ(root->memberString("z", "d"), "d");  // present but not a text
    EXPECT_STREQ(root->memberString("missing", "d"), "d");
    EXPECT_EQ(root->member("n")->numberValue(), -2.5);
    EXPECT_EQ(root->member("z")->stringValue(), nullptr);
    // Ends the whole tree, so names, strings and child nodes taken from it are used before this
    // point.
    JsonReader::dispose(root);
}

TEST(JsonReader, IntegralNumbersByValue) {
    struct Case { const char* text; double value; bool integral; };
    const Case cases[] = {
        {"0", 0, true},           {"-7", -7, true},           {"16777217", 16777217, true},
        {"1.0", 1, true},         {"1e3", 1000, true},        {"1.5", 1.5, false},
        {"9007199254740993", 9007199254740992.0, true},       {"1e300", 1e300, false},
        {"0.1", 0.1, false},
    };
    for (const Case& c : cases) {
        JsonNode* n = JsonReader::parse(c.text);
        ASSERT_NE(n, nullptr) << c.text;
        EXPECT_EQ(n->kind(), JsonNode::kNumber);
        EXPECT_EQ(n->numberValue(), c.value) << c.text;
        EXPECT_EQ(n->isIntegral(), c.integral) << c.text;
        JsonReader::dispose(n);
    }
}

TEST(JsonReader, NotJsonGivesNull) {
    const char* bad[] = {"", "   ", "{", "[1,2", "{\"a\":}", "nul", "hello", "{\"a\":1} trailing", "[1]]", "'x'"};
    for (const char* text : bad) EXPECT_EQ(JsonReader::parse(text), nullptr) << text;
    EXPECT_EQ(JsonReader::parse(nullptr, 5), nullptr);
    // A length that stops inside the text.
    EXPECT_EQ(JsonReader::parse("[1,2]", 3), nullptr);
    // The eight characters take in two spaces and a newline: white space after the value is
    // accepted, other text is not.
    JsonNode* n = JsonReader::parse("[1,2]  \n", 8);
    ASSERT_NE(n, nullptr);
    JsonReader::dispose(n);
}

TEST(JsonReader, DeepAndLongInputsDoNotCrash) {
    // Nesting this deep is refused with null instead of exhausting the stack, while the 500 levels
    // below must still parse.
    EXPECT_EQ(JsonReader::parse(std::string(100000, '[') + std::string(100000, ']')), nullptr);
    std::string nested = std::string(500, '[') + std::string(500, ']');
    JsonNode* deep = JsonReader::parse(nested);
    ASSERT_NE(deep, nullptr);
    JsonReader::dispose(deep);
    std::string longArray = "[";
    // Length, unlike depth, is not refused: 200000 siblings have to parse, be counted and be
    // disposed of.
    for (int i = 0; i < 200000; ++i) longArray += i ? ",1" : "1";
    longArray += "]";
    JsonNode* wide = JsonReader::parse(longArray);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->arraySize(), 200000);
    JsonReader::dispose(wide);
    JsonReader::dispose(nullptr);
}
