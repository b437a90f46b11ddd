/*
 * Pins down the text, date and conversion helpers of StringUtil, mostly through tables of input
 * and expected result. The texts are UTF-8, and broken or cut-off sequences must give a result
 * without reading past the end. Date tests set the clock first, because the helpers fill in or
 * compare against the current time. Dates are built in local time, so the results do not depend on
 * the machine's time zone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "services/StringUtil.h"
#include "support/TestSupport.h"

using testsupport::localMoment;
using testsupport::ScopedClock;

namespace {
// The UTF-8 byte order mark, also three bytes long.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kA = "あ";  // three bytes
}  // namespace

TEST(StringUtil, CharacterCountAndWidth) {
    // wlen is the number of characters; width counts 1 for an ASCII character and 2 for any other.
    // "ab" plus two kana is 4 characters and 1+1+2+2 = 6 wide.
    struct Case { std::string text; int wlen; int width; };
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"ab", 2, 2},
        {kA, 1, 2},
        {kBom + kA, 1, 4},          // the mark is skipped by wlen only
        {kBom, 0, 2},
        {"ab" + kA + "い", 4, 6},
        {"\xC3\xA9", 1, 2},         // two-byte character
        {"\xF0\x9F\x98\x80", 1, 2}, // four-byte character
        {"\x80x", 2, 3},            // stray continuation byte
        {"a\xE3\x81", 2, 3},        // cut off by the end: still one character
        {"\xFC\x80", 1, 2},         // a six-byte lead stops at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::wlen(c.text.c_str()), c.wlen) << c.text;
        EXPECT_EQ(StringUtil::wlenByteEn2(c.text.c_str()), c.width) << c.text;
    }
    EXPECT_EQ(StringUtil::wlen(nullptr), 0);
}

TEST(StringUtil, CutKeepsLeadingCharacters) {
    std::string ten;
    // Alternates a three-byte and a one-byte character, so eight characters take 4*3 + 4 = 16
    // bytes. A cut that counted bytes would give another result.
    for (int i = 0; i < 10; ++i) ten += i % 2 ? "x" : kA;
    // A leading mark is kept and not counted. At least one character stays even for 0 or a
    // negative n, and a broken tail counts as one character.
    struct Case { std::string text; int n; std::string expect; };
    const std::vector<Case> cases = {
        {ten, 8, ten.substr(0, 4 * 3 + 4)},
        {ten.substr(0, 16), 8, ten.substr(0, 16)},
        {kBom + ten, 8, kBom + ten.substr(0, 16)},
        {"abc", 0, "a"},
        {"abc", -3, "a"},
        {"", 3, ""},
        {"ab\xE3\x81", 2, "ab"},
        {"ab\xE3\x81", 3, "ab\xE3\x81"},
    };
    for (const Case& c : cases) {
        std::string t = c.text;
        StringUtil::cutStr(t, c.n);
        EXPECT_EQ(t, c.expect) << c.text << " / " << c.n;
    }
}

TEST(StringUtil, Split) {
    using V = std::vector<std::string>;
    // Text with n separators gives n+1 pieces, empty ones included. Only the empty text gives no
    // piece at all.
    EXPECT_EQ(StringUtil::split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(StringUtil::split("", ','), V{});
    EXPECT_EQ(StringUtil::split("abc", ','), V{"abc"});
    EXPECT_EQ(StringUtil::split(",", ','), (V{"", ""}));
}

TEST(StringUtil, DateTextsFollowTheClock) {
    // Half a minute before the new year, so that adding a day or an hour has to carry into the
    // month and the year.
    ScopedClock clock(localMoment(2014, 12, 31, 23, 59, 30));
    EXPECT_EQ(StringUtil::getNowDate(), "2014-12-31");
    EXPECT_EQ(StringUtil::getNowMonth(), "12");
    EXPECT_EQ(StringUtil::getNowYear(), "2014");
    EXPECT_EQ(StringUtil::getStringDateAddDay(1), "2015-01-01");
    EXPECT_EQ(StringUtil::getStringDateAddDay(-30), "2014-12-01");
    EXPECT_EQ(StringUtil::getStringDateAddSecond(3600), "2015-01-01 00:59:30");
    EXPECT_EQ(StringUtil::getStringDateAddSecond(0), "2014-12-31 23:59:30");
    clock.set(localMoment(2015, 3, 4, 5, 6, 7));
    EXPECT_EQ(StringUtil::getNowMonth(), "03");
    EXPECT_EQ(StringUtil::getStringDateAddSecond(0), "2015-03-04 05:06:07");
}

TEST(StringUtil, TimeFormatParsesPresentFieldsOnly) {
    // Fields missing from the text are taken from this moment: "2014-05" gets day 15 and 08:09:10.
    // Years past 2037 are lowered to 2037. Month 13 rolls over to January 2015, and hour 24 moves
    // on to the 2nd.
    ScopedClock clock(localMoment(2020, 6, 15, 8, 9, 10));
    struct Case { const char* text; time_t expect; };
    const Case cases[] = {
        {"2014-05-01 10:20:30", localMoment(2014, 5, 1, 10, 20, 30)},
        {"2040-01-01 00:00:00", localMoment(2037, 1, 1, 0, 0, 0)},
        {"2014-05-01", localMoment(2014, 5, 1, 8, 9, 10)},
        {"", localMoment(2020, 6, 15, 8, 9, 10)},
        {"10:20", localMoment(2020, 6, 15, 10, 20, 10)},
        {"2014-05", localMoment(2014, 5, 15, 8, 9, 10)},
        {"2014", localMoment(2014, 6, 15, 8, 9, 10)},
        {"2014-13-01 24:00:00", localMoment(2015, 1, 2, 0, 0, 0)},  // normalised
        {"2014-05-01  10:20:30", localMoment(2014, 5, 1, 10, 20, 30)},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::timeFormat(c.text), c.expect) << c.text;
}

TEST(StringUtil, MomentsRelativeToNow) {
    ScopedClock clock(localMoment(2020, 6, 15, 12, 0, 0));
    // The result is in seconds: 12:01:30 is 90 after the set clock. Moments in the past come out
    // negative.
    EXPECT_EQ(StringUtil::getAfterMinutes("2020-06-15 12:01:30"), 90);
    EXPECT_EQ(StringUtil::getAfterMinutes("2020-06-15 11:59:00"), -60);
    EXPECT_EQ(StringUtil::getAfterMinutes(""), 0);
    EXPECT_FALSE(StringUtil::checkAfterDate(""));
    // True only for a moment strictly before now; the current second itself does not count.
    EXPECT_FALSE(StringUtil::checkAfterDate("2020-06-15 12:00:00"));
    EXPECT_FALSE(StringUtil::checkAfterDate("2020-06-15 12:00:01"));
    EXPECT_TRUE(StringUtil::checkAfterDate("2020-06-15 11:59:59"));
    EXPECT_EQ(StringUtil::dateFormatStringMD("2014-05-01 00:00:00"), "5/1");
    EXPECT_EQ(StringUtil::dateFormatStringMD("2014-12-31"), "12/31");
}

TEST(StringUtil, TimeFormatsForThePlayer) {
    // The text overload takes milliseconds, reads the leading digits and pads with spaces: 65000
    // is 65 seconds, " 1: 5".
    EXPECT_EQ(StringUtil::formatMmss(std::string("65000")), " 1: 5");
    EXPECT_EQ(StringUtil::formatMmss(std::string("600999ms")), "10: 0");
    EXPECT_EQ(StringUtil::formatMmss(std::string("abc")), " 0: 0");
    // The float overload takes seconds, drops the fraction and pads with zeros. Minutes are not
    // carried into hours, so 6000 gives "100:00".
    EXPECT_EQ(StringUtil::formatMmss(65.9f), "01:05");
    EXPECT_EQ(StringUtil::formatMmss(0.0f), "00:00");
    EXPECT_EQ(StringUtil::formatMmss(6000.0f), "100:00");
    struct Case { int seconds; const char* expect; };
    // From 3600 seconds on, the text switches to hours and minutes and drops the seconds: 90061 is
    // 25 hours, 1 minute and 1 second. Hours do not wrap into days.
    const Case cases[] = {{0, "0分0秒"},        {59, "0分59秒"},       {3599, "59分59秒"},
                          {3600, "1時間0分"},   {7260, "2時間1分"},    {90061, "25時間1分"}};
    for (const Case& c : cases) EXPECT_EQ(StringUtil::formatMinuteSecond(c.seconds), c.expect);
}

TEST(StringUtil, ReplaceAndStatementQuoting) {
    struct Case { const char* text; const char* from; const char* to; const char* expect; };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},  // inserted text is not searched again
        {"abcabc", "bc", "X", "aXaX"},
        {"abc", "b", "", "abc"},       // an empty replacement deletes nothing
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"abc", "zz", "y", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::replace(c.text, c.from, c.to), c.expect);
    EXPECT_EQ(StringUtil::replaceSql("O'Neil"), "O''Neil");
    EXPECT_EQ(StringUtil::restoreSql("O''Neil"), "O'Neil");
    // Text that already holds doubled quotes must survive the round trip: each quote is doubled,
    // then each pair becomes one again.
    EXPECT_EQ(StringUtil::restoreSql(StringUtil::replaceSql("'a''b'")), "'a''b'");
}

TEST(StringUtil, DictionaryAndMapConversions) {
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("h2"), "b.zip");
    d->setObject(engine::String::create("h1"), "a.zip");
    // An entry that is not a String is skipped, so it is missing from the map below.
    d->setObject(engine::Integer::create(3), "not-text");
    std::map<std::string, std::string> m = StringUtil::convDtoM(d);
    EXPECT_EQ(m, (std::map<std::string, std::string>{{"a.zip", "h1"}, {"b.zip", "h2"}}));
    EXPECT_TRUE(StringUtil::convDtoM(nullptr).empty());
    engine::Dictionary* back = StringUtil::convMtoD(m);
    EXPECT_TRUE(back->isAutoreleased());
    // The order is now that of the sorted map, not the order in which d was filled.
    EXPECT_EQ(back->keys(), (std::vector<std::string>{"a.zip", "b.zip"}));
    EXPECT_EQ(back->valueForKey("b.zip")->str(), "h2");
    // Frees the autoreleased dictionaries; d and back must not be used after this.
    engine::AutoreleasePool::current()->drain();
}

TEST(StringUtil, ChecksOnTexts) {
    // The result is true when the name is absent from the comma-separated list and false when it
    // is there.
    EXPECT_FALSE(StringUtil::containsFileName("database-user.zip,database-master.zip", "database-master.zip"));
    EXPECT_TRUE(StringUtil::containsFileName("database-user.zip", "database-master.zip"));
    // Quotes, the backslash and control characters are reported, one per text, so each has to be
    // caught by itself.
    for (const char* bad : {"a\tb", "it's", "say \"x\"", "a\\b", "a\nb", "a\rb", "a\bb"})
        EXPECT_TRUE(StringUtil::isExistNgword(bad)) << bad;
    EXPECT_FALSE(StringUtil::isExistNgword("勇者123"));
    EXPECT_FALSE(StringUtil::isExistNgword(""));
}

TEST(StringUtil, TheHalfWidthCheckAcceptsEveryText) {
    for (const char* text : {"", "abcXYZ019", "あいう", "ＡＢＣ", "１２３", "ab cd", "ab-cd", "a_b", "a.b", "x@y",
                             "\xc3\xa9", "a\tb"})
        EXPECT_TRUE(StringUtil::isAllHankakuAlphanumeric(text)) << text;
}
