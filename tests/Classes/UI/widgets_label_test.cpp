#include "widgets_fixture.h"

#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutProperty.h"

using N_UI::LabelEx;
using engine::Size;

namespace {

// A label as a layout draws it: a box of the given size, the text in it.
LabelEx* boxed(const char* text, float fontSize, const Size& box) {
    LabelEx* l = LabelEx::create();
    l->setFontSize(fontSize);
    l->setDimensions(box);
    l->setString(text);
    return l;
}

}  // namespace

TEST_F(WidgetsTest, LabelShrinksItsFontUntilTheLinesFitItsBox) {
    struct Case {
        const char* text;
        Size box;
        float expected;
    } cases[] = {
        // 100 x 58 with 20-point characters (lines 28.96 high): 5 to a line, 2 lines.
        {"あいうえおかきくけこ", Size(100, 58), 20},
        {"あいうえおかきくけこさ", Size(100, 58), 16.5f},  // 6 to a line at 16.5
        {"", Size(100, 58), 20},
        {"\xEF\xBB\xBF" "あいうえおかきくけこ", Size(100, 58), 20},  // the byte-order mark is no character
        {"あ", Size(10, 58), 10},
        {"あ", Size(1, 58), 2},  // not even a 2-point character fits a line
        {"abcdefghijk", Size(100, 58), 16.5f},                        // counted as characters, not widths
    };
    for (const Case& c : cases) {
        LabelEx* l = boxed(c.text, 20, c.box);
        l->fitFontSize();
        EXPECT_FLOAT_EQ(c.expected, l->getFontSize()) << c.text;
    }
    // A box without a height is left alone.
    LabelEx* open = LabelEx::create();
    open->setFontSize(20);
    open->setDimensions(Size(100, 0));
    EXPECT_EQ(0, open->getContentSize().height);
    open->fitFontSize();
    EXPECT_EQ(20, open->getFontSize());
}

TEST_F(WidgetsTest, LabelTakesTheRoundedFontShadowAndFitFromItsLayout) {
    WidgetPanel* panel = readPanel("widgets_panel");
    ASSERT_NE(nullptr, panel);
    ASSERT_NE(nullptr, panel->labFit);
    ASSERT_NE(nullptr, panel->labPlain);
    ASSERT_NE(nullptr, panel->labNoShadow);

    EXPECT_FLOAT_EQ(16.5f, panel->labFit->getFontSize());
    for (LabelEx* l : {panel->labFit, panel->labPlain, panel->labNoShadow})
        EXPECT_STREQ(LabelEx::kFontName, l->getFontName());
    LabelEx* plain = panel->labPlain;
    EXPECT_TRUE(plain->isShadowEnabled());
    EXPECT_EQ(Size(1.5f, -1.5f), plain->getShadowOffset());
    EXPECT_EQ(1.0f, plain->getShadowOpacity());
    EXPECT_EQ(0.0f, plain->getShadowBlur());
    EXPECT_FALSE(plain->getFitFontSize());
    EXPECT_EQ(12, plain->getFontSize());
    EXPECT_FALSE(panel->labNoShadow->isShadowEnabled());

    // Code that changes the font gets the rounded one back with the next text.
    plain->setFontName("Helvetica");
    plain->setString("新しい名前");
    EXPECT_STREQ(LabelEx::kFontName, plain->getFontName());
    EXPECT_STREQ("新しい名前", plain->getString());
}

TEST_F(WidgetsTest, LabelCustomPropertiesAndInitialize) {
    engine::LayoutProperty prop;
    prop.type = engine::LayoutProperty::kCheck;
    prop.value.ints[0] = 1;
    engine::LayoutCustomValue* on = engine::LayoutCustomValue::create(prop);
    LabelEx* l = LabelEx::create();
    LabelEx* other = LabelEx::create();
    EXPECT_FALSE(l->onAssignCCBCustomProperty(other, "fitFontSize", on));  // another target
    EXPECT_FALSE(l->getFitFontSize());
    EXPECT_TRUE(l->onAssignCCBCustomProperty(l, "fitFontSize", on));
    EXPECT_TRUE(l->getFitFontSize());
    EXPECT_TRUE(l->onAssignCCBCustomProperty(l, "nonShadow", on));
    EXPECT_TRUE(l->isNonShadow());
    EXPECT_FALSE(l->onAssignCCBCustomProperty(l, "playId", on));
    EXPECT_FALSE(l->onAssignCCBMemberVariable(l, "labFit", other));

    LabelEx* built = LabelEx::create();
    built->initialize(0);
    EXPECT_FALSE(built->isNonShadow());
    built->initialize(1);
    EXPECT_TRUE(built->isNonShadow());
}
