/*
 * Checks the size and layout of text: a numeric model of character widths for TrueType labels, and
 * the metrics read from .fnt files for bitmap fonts. The fixture writes one good font file and
 * several broken ones to a temporary folder on the search path. Parsed fonts are cached beyond a
 * label's life, and the search path and font folder are global, so TearDown() clears all three.
 */
#include "SceneFixture.h"
#include "support/TestSupport.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/device/FileUtils.h"
#include "engine/device/FontPaths.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextMetrics.h"

using namespace engine;

namespace {
// Four characters: "0", "1", the space and one kana (12354 is U+3042). The single kerning pair
// moves a "0" after a "1" two pixels to the left.
const char* kFnt =
    "info face=\"Numbers\" size=32 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=36 base=29 scaleW=256 scaleH=256 pages=1 packed=0\n"
    "page id=0 file=\"dmg_numbers.png\"\n"
    "chars count=4\n"
    "char id=48   x=0     y=0     width=20    height=30    xoffset=1     yoffset=2     xadvance=22    page=0  chnl=0\n"
    "char id=49   x=20    y=0     width=14    height=30    xoffset=0     yoffset=2     xadvance=16    page=0  chnl=0\n"
    "char id=32   x=0     y=0     width=0     height=0     xoffset=0     yoffset=0     xadvance=10    page=0  chnl=0\n"
    "char id=12354 x=40   y=0     width=30    height=30    xoffset=0     yoffset=0     xadvance=32    page=0  chnl=0\n"
    "kernings count=1\n"
    "kerning first=49  second=48  amount=-2\n";
}  // namespace

class LabelsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        testsupport::writeFile(dir.path() + "dmg_numbers.fnt", kFnt);
        testsupport::writeFile(dir.path() + "empty.fnt", "");
        // Has a valid common line, but its one character has no readable numbers, so the font ends
        // up without characters.
        testsupport::writeFile(dir.path() + "nochars.fnt", "common lineHeight=36 base=29\nchar id=x width=q\n");
        // The length 15 is given because the text starts with a zero byte, where a plain C string
        // would end.
        testsupport::writeFile(dir.path() + "garbage.fnt", std::string("\x00\xff\x01 char id=48\n", 15));
        FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // Without this a later test that asks for the same file name could get a font parsed from
        // this test's folder.
        BMFontConfiguration::purgeCache();
        FileUtils::getInstance()->setSearchPaths({});
        FontPaths::setFontFolder("");
    }
    testsupport::TempDir dir;
};

TEST_F(LabelsTest, TrueTypeMetricModel) {
    // The expected width is in points and the expected height in lines. "abc" at size 20 is (0.563
    // + 0.618 + 0.510) * 20 = 33.82. With a limit of 25, six kana of 10 break after every second
    // one, as a third would reach 30: three lines, each 20 wide.
    struct Case {
        const char* text;
        float size, maxWidth;
        Size expected;
    } cases[] = {
        {"あ", 20, 0, Size(20, 1)},
        {"abc", 20, 0, Size(33.82f, 1)},  // the font's advances: 0.563, 0.618, 0.510 of an em
        {"Lv.99 あいう", 10, 0, Size(56.76f, 1)},
        {"1060", 10, 0, Size(22.2f, 1)},  // a digit is 0.555 of an em
        {"×5", 10, 0, Size(15.55f, 1)},  // a Latin-1 sign as wide as a kana
        {"ab\nあいうえ", 10, 0, Size(40, 2)},
        {"あいうえおか", 10, 25, Size(20, 3)},  // wraps before the character that would cross
        {"", 10, 0, Size(0, 0)},
        {"ｱｲｳ", 10, 0, Size(15, 1)},  // half-width katakana
        {"ĀŁ", 10, 0, Size(10, 1)},  // other narrow characters: half an em
        {"\xEF\xBB\xBF" "a", 10, 0, Size(5.63f, 1)},  // a leading BOM counts for nothing
        {"\xff\xfe", 10, 0, Size(11.41f, 1)},  // an invalid byte is the Latin-1 character of its value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // expected.height counts lines.
        const Size measured = TextMetrics::measure(c.text, c.size, c.maxWidth);
        EXPECT_NEAR(measured.width, c.expected.width, 0.001);
        EXPECT_FLOAT_EQ(measured.height, TextMetrics::lineHeight(c.size) * c.expected.height);
    }
    // A line is as high as the picture layer's font lays one out: its ascent plus its descent.
    EXPECT_FLOAT_EQ(TextMetrics::lineHeight(10), 14.48f);
    // The height grows in proportion to the size: 1.448 * 16.
    EXPECT_FLOAT_EQ(TextMetrics::lineHeight(16), 23.168f);
}

TEST_F(LabelsTest, TrueTypeLabelsSizeThemselvesFromTheirText) {
    const char* font = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
    LabelTTF* probe = LabelTTF::create("あ", font, 20);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->getContentSize(), Size(20, TextMetrics::lineHeight(20)));
    EXPECT_STREQ(probe->getFontName(), font);
    probe->setFontSize(19.5f);
    // A new font size measures the text again at once, and fractions of a point are kept.
    EXPECT_EQ(probe->getContentSize(), Size(19.5f, TextMetrics::lineHeight(19.5f)));
    probe->setFontSize(0);  // ignored
    EXPECT_FLOAT_EQ(probe->getFontSize(), 19.5f);
    probe->setString("abcd");
    // The texture rectangle has to follow the text, or the label would draw with the size of the
    // old string.
    EXPECT_EQ(probe->getTextureRect().size, probe->getContentSize());
    LabelTTF* boxed = LabelTTF::create("あいうえおかきくけこさ", font, 10, Size(280, 0), kTextAlignmentLeft,
                                       kVerticalTextAlignmentBottom);
    // Eleven kana of 10 points need 110, so they fit on one line. The box gives the width, while
    // its height of 0 leaves the height to the text.
    EXPECT_EQ(boxed->getContentSize(), Size(280, TextMetrics::lineHeight(10)));
    boxed->setDimensions(Size(50, 0));
    // Five kana fit in 50 points, so eleven make lines of 5, 5 and 1.
    EXPECT_EQ(boxed->getContentSize(), Size(50, TextMetrics::lineHeight(10) * 3));
    boxed->setDimensions(Size(50, 100));
    // A height other than 0 replaces the height of the text.
    EXPECT_EQ(boxed->getContentSize(), Size(50, 100));
    EXPECT_EQ(boxed->getVerticalAlignment(), kVerticalTextAlignmentBottom);
    boxed->enableShadow(Size(1.5f, -1.5f), 1.0f, 0, true);
    EXPECT_TRUE(boxed->isShadowEnabled());
    EXPECT_EQ(boxed->getShadowOffset(), Size(1.5f, -1.5f));
    // Null text, a null font name and a negative size still make a label, one with empty text.
    LabelTTF* nulls = LabelTTF::create(nullptr, nullptr, -3);
    ASSERT_NE(nulls, nullptr);
    EXPECT_STREQ(nulls->getString(), "");
}

TEST_F(LabelsTest, DeviceFontPathsResolveThroughTheFontFolder) {
    const std::string device = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
    // No font folder is set yet and the font has not been written, and an unresolved path comes
    // back as an empty string.
    EXPECT_EQ(FontPaths::resolve(device), "");
    testsupport::writeFile(dir.path() + "rounded-mplus-1p-bold.ttf", "font bytes");
    FontPaths::setFontFolder(dir.path());
    // Only the last part of the device path counts; it is looked up in the font folder.
    EXPECT_EQ(FontPaths::resolve(device), dir.path() + "rounded-mplus-1p-bold.ttf");
    // The last part here is "..", which names a folder and not a font.
    EXPECT_EQ(FontPaths::resolve("/elsewhere/.."), "");
    EXPECT_EQ(FontPaths::resolve(""), "");
}

TEST_F(LabelsTest, BitmapFontLabelsUseTheFontsMetrics) {
    LabelBMFont* l = LabelBMFont::create("10", "dmg_numbers.fnt");
    ASSERT_NE(l, nullptr);
    // "1" advances 16, then "0" 22 with kerning -2: the zero's cell starts at 14.
    EXPECT_EQ(l->getContentSize(), Size(36, 36));
    ASSERT_EQ(l->getPlaces().size(), 2u);
    EXPECT_EQ(l->getPlaces()[1].codePoint, 48u);
    EXPECT_FLOAT_EQ(l->getPlaces()[1].x, 14);
    EXPECT_FLOAT_EQ(l->getPlaces()[1].advance, 22);
    l->setString("0\n00");
    // The wider line sets the width, 2 * 22 = 44, and two lines of 36 make 72.
    EXPECT_EQ(l->getContentSize(), Size(44, 72));
    // Three places for four characters: the line break takes none, and x starts again at 0 on its
    // line.
    ASSERT_EQ(l->getPlaces().size(), 3u);
    EXPECT_EQ(l->getPlaces()[2].line, 1u);
    EXPECT_FLOAT_EQ(l->getPlaces()[2].x, 22);
    l->setString("0x0");  // 'x' is not in the font
    // An unknown character takes up no width and is only counted.
    EXPECT_EQ(l->getContentSize(), Size(44, 36));
    EXPECT_EQ(l->missingCharacters(), 1u);
    l->setString("あ");
    EXPECT_EQ(l->getContentSize(), Size(32, 36));
    director()->setContentScaleFactor(2);
    l->setString("00");
    // Font files hold pixels, so at factor 2 the 44 by 36 pixels become 22 by 18 points.
    EXPECT_EQ(l->getContentSize(), Size(22, 18));
    EXPECT_FLOAT_EQ(l->getPlaces()[1].x, 11);  // in points at the factor
    // The factor belongs to the shared director, so it goes back to 1.
    director()->setContentScaleFactor(1);
    BMFontConfiguration* c = l->getConfiguration();
    EXPECT_EQ(c->getAtlasName(), dir.path() + "dmg_numbers.png");
    EXPECT_EQ(c->getLineHeight(), 36);
    EXPECT_TRUE(l->isCascadeOpacityEnabled());
}

TEST_F(LabelsTest, BitmapFontValuesOutOfRangeReadAsAbsent) {
    testsupport::writeFile(dir.path() + "huge.fnt",
                           "common lineHeight=65536 base=99999999999999999999\n"
                           "char id=48 width=10 height=10 xadvance=2147483647\n"
                           "char id=49 width=10 height=10 xadvance=8\n"
                           "char id=4294967344 width=10 height=10 xadvance=5\n"
                           "char id=50 width=-2147483648 height=10 xadvance=5\n"
                           "kerning first=49 second=49 amount=2147483647\n");
    testsupport::writeFile(dir.path() + "tall.fnt", "common lineHeight=65537\nchar id=48 width=1 height=1\n");
    // One above the 65536 that huge.fnt uses: this line height is refused, and the whole font with
    // it.
    EXPECT_EQ(LabelBMFont::create("0", "tall.fnt"), nullptr);
    LabelBMFont* l = LabelBMFont::create("0011", "huge.fnt");
    ASSERT_NE(l, nullptr);
    BMFontConfiguration* c = l->getConfiguration();
    EXPECT_EQ(c->getBase(), 0);
    // The dropped id is 2^32 + 48; cut to 32 bits it would have replaced the "0".
    EXPECT_EQ(c->chars().size(), 2u);  // an id past U+10FFFF and a negative width are dropped
    EXPECT_EQ(c->kerning(49, 49), 0);
    // The oversized advance of "0" reads as 0 and the kerning between the ones does too, so the
    // width is 0 + 0 + 8 + 8.
    EXPECT_EQ(l->getContentSize(), Size(16, 65536));
    // Lines times line height goes past the int range without wrapping.
    l->setString(std::string(40000, '\n').c_str());
    // 40000 breaks make 40001 lines, and times 65536 that is 2621505536, above the int limit of
    // 2147483647.
    EXPECT_EQ(l->getContentSize().height, 40001.0f * 65536.0f);
}

TEST_F(LabelsTest, BadFontFilesFailCleanly) {
    for (const char* f : {"missing.fnt", "empty.fnt", "nochars.fnt", "garbage.fnt", ""}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(LabelBMFont::create("1", f), nullptr);
    }
    LabelBMFont* l = LabelBMFont::create("1", "dmg_numbers.fnt");
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->setFntFile("missing.fnt"));
    // A failed switch leaves the label with the font it had.
    EXPECT_STREQ(l->getFntFile(), "dmg_numbers.fnt");
    l->setString(nullptr);
    EXPECT_EQ(l->getContentSize().width, 0);
}
