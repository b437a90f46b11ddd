// The text form: every published layout prints and parses back to itself; layouts authored in
// it and compiled at build time read back as authored; mistakes are reported by line.
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutText.h"
#include "engine/layout/LayoutFileWriter.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

std::vector<unsigned char> bytesOf(const std::string& path) {
    std::string s = testsupport::readFile(path);
    return std::vector<unsigned char>(s.begin(), s.end());
}

// Returns "" when the text parses. A case that was wrongly accepted therefore still fails its
// check, since no expected message can be found in an empty string.
std::string parseError(const std::string& text) {
    LayoutDocument doc;
    std::string error;
    if (LayoutText::parse(text, doc, error)) return "";
    return error;
}

}  // namespace

// Goes from binary to document to text and back to a document. The two documents are compared, not
// the text, so the printed layout is free to change as long as it keeps the content.
TEST(LayoutText, EveryPublishedLayoutPrintsAndParsesBackToItself) {
    std::string dir = testsupport::sharedFixturesDir();
    if (dir.empty()) GTEST_SKIP() << testsupport::layoutFixturesAbsent();
    dir += "/ccbi/";
    // Counts matching files so that a folder that is missing or holds no layouts ends in a skip
    // rather than an empty pass.
    int seen = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // The length test must come first: size() - 5 is unsigned and would wrap for shorter
            // names. Requiring 6 characters also rejects a file named just ".ccbi", and the "."
            // and ".." entries go the same way.
            if (n.size() < 6 || n.compare(n.size() - 5, 5, ".ccbi") != 0) continue;
            SCOPED_TRACE(n);
            ++seen;
            LayoutDocument doc, back;
            std::string error;
            ASSERT_TRUE(LayoutFileReader::read(bytesOf(dir + n), doc, error)) << error;
            std::string text = LayoutText::print(doc);
            // The printed text is added to the failure message so that the line number in the
            // error can be looked up.
            ASSERT_TRUE(LayoutText::parse(text, back, error)) << error << "\n" << text;
            EXPECT_EQ(back, doc) << text;
        }
        closedir(d);
    }
    if (!seen) GTEST_SKIP() << testsupport::layoutFixturesAbsent();
}

// The same source is parsed here and compared with the binary made from it at build time. Equality
// alone would hold if both sides shared a mistake, so the concrete values are checked afterwards.
// These expectations are tied to timeline_layer.layout and must change along with it.
TEST(LayoutText, AuthoredLayoutCompiledAtBuildTimeReadsBackAsAuthored) {
    std::string source = testsupport::readFile(testsupport::sourceDir() +
                                               "/tests/platform/engine/layout/layouts/timeline_layer.layout");
    LayoutDocument authored, compiled;
    std::string error;
    ASSERT_TRUE(LayoutText::parse(source, authored, error)) << error;
    ASSERT_TRUE(LayoutFileReader::read(
        bytesOf(testsupport::builtPath("layouts/platform/engine/layout/layouts/timeline_layer.ccbi")), compiled,
        error))
        << error;
    EXPECT_EQ(compiled, authored);

    // Timelines: ids, chains by name, the auto-play flag, callback targets and sound defaults.
    ASSERT_EQ(compiled.sequences.size(), 3u);
    EXPECT_EQ(compiled.autoPlaySequenceId, 0);
    // Chains are stored as sequence ids, whatever form the source uses, and -1 means that nothing
    // follows.
    EXPECT_EQ(compiled.sequences[0].chainedId, 1);
    EXPECT_EQ(compiled.sequences[1].chainedId, 1);
    EXPECT_EQ(compiled.sequences[2].chainedId, -1);
    ASSERT_EQ(compiled.sequences[0].callbacks.size(), 2u);
    // The two callbacks cover both targets, the document root and the owner.
    EXPECT_EQ(compiled.sequences[0].callbacks[0].target, LayoutNode::kDocumentRoot);
    EXPECT_EQ(compiled.sequences[0].callbacks[1].target, LayoutNode::kOwner);
    EXPECT_EQ(compiled.sequences[0].callbacks[1].name, "callback_point_2");
    ASSERT_EQ(compiled.sequences[0].sounds.size(), 1u);
    EXPECT_FLOAT_EQ(compiled.sequences[0].sounds[0].gain, 1.0f);

    // The tree and its bindings.
    const LayoutNode& root = compiled.root;
    EXPECT_EQ(root.className, "CCBAnimationLayer");
    // Lookup by name gives a null pointer when the property is absent, so this is asserted before
    // the value is read.
    ASSERT_NE(root.customProperty("param_1"), nullptr);
    EXPECT_EQ(root.customProperty("param_1")->value.ints[0], 7);
    ASSERT_EQ(root.children.size(), 4u);
    const LayoutNode& icon = root.children[0];
    EXPECT_EQ(icon.memberTarget, LayoutNode::kOwner);
    EXPECT_EQ(icon.memberName, "spIcon");
    // The meaning of ints[0] depends on the property type: here it is the corner that the position
    // is measured from, and for fontSize below it is the scale mode.
    EXPECT_EQ(icon.property("position")->value.ints[0], LayoutProperty::kTopLeft);
    EXPECT_EQ(icon.property("displayFrame")->value.strings[0], "ui.plist");
    EXPECT_EQ(root.children[1].property("string")->value.strings[0], "ようこそ");
    EXPECT_EQ(root.children[1].property("fontSize")->value.ints[0], LayoutProperty::kScaleAbsolute);
    // A control binding spreads over several slots: the handler name in strings[0], its target in
    // ints[0] and a further number in ints[1].
    const LayoutProperty* control = root.children[2].property("ccControl");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->value.strings[0], "btnPressed");
    EXPECT_EQ(control->value.ints[0], LayoutNode::kDocumentRoot);
    EXPECT_EQ(control->value.ints[1], 32);
    EXPECT_EQ(root.children[2].customProperties.size(), 3u);
    EXPECT_EQ(root.children[3].property("ccbFile")->value.strings[0], "parts/sub_effect.ccb");

    // Keyframes merge per sequence, keep their easing options, values and order.
    ASSERT_EQ(icon.sequences.size(), 2u);
    // A node's list holds entries for the sequences that animate it, not for all of the
    // document's. This icon has entries for ids 0 and 2, so index 1 carries id 2 and an index must
    // not be taken for an id.
    EXPECT_EQ(icon.sequences[0].sequenceId, 0);
    ASSERT_EQ(icon.sequences[0].properties.size(), 2u);
    const LayoutKeyframe& first = icon.sequences[0].properties[0].keyframes[0];
    EXPECT_EQ(first.easing, LayoutKeyframe::kCubicIn);
    EXPECT_FLOAT_EQ(first.easingOption, 2.0f);
    // Properties and keyframes are reached by position, so these checks also pin the order in
    // which they were authored.
    const LayoutKeyframe& fade = icon.sequences[0].properties[1].keyframes[1];
    EXPECT_EQ(fade.easing, LayoutKeyframe::kElasticOut);
    EXPECT_FLOAT_EQ(fade.easingOption, 0.3f);
    EXPECT_EQ(fade.value.ints[0], 255);
    EXPECT_EQ(icon.sequences[1].sequenceId, 2);
    EXPECT_EQ(icon.sequences[1].properties[0].keyframes[1].value.ints[1], 0);
    ASSERT_EQ(root.children[2].sequences.size(), 1u);
    // Three animated properties of one sequence end up in a single entry instead of three.
    EXPECT_EQ(root.children[2].sequences[0].properties.size(), 3u);
}

// Leaves out each optional part once and checks what the parser fills in, then prints and parses
// again to show that the defaults survive.
TEST(LayoutText, TrailingRulesAndOptionalPartsDefault) {
    LayoutDocument doc;
    std::string error;
    ASSERT_TRUE(LayoutText::parse("sequence 3 \"A\" 1 {\n callback 0 cb\n}\n"
                                  "node CCNode {\n Position position 1 2\n Size contentSize 3 4 5\n"
                                  " animate 3\n}\n",
                                  doc, error))
        << error;
    // The sequence lacks the autoplay flag, so no id is chosen even though it is the only
    // sequence.
    EXPECT_EQ(doc.autoPlaySequenceId, -1);
    EXPECT_EQ(doc.sequences[0].callbacks[0].target, LayoutNode::kDocumentRoot);
    // "Position position 1 2" names no corner and falls back to bottom left. The size has a third
    // number, 5, which is read as its mode and comes back as kSizeMultiplyResolution.
    EXPECT_EQ(doc.root.properties[0].value.ints[0], LayoutProperty::kBottomLeft);
    EXPECT_EQ(doc.root.properties[1].value.ints[0], LayoutProperty::kSizeMultiplyResolution);
    ASSERT_EQ(doc.root.sequences.size(), 1u);
    // "animate 3" without a block still creates an entry for sequence 3, with no properties in it.
    // The printer has to write such an empty entry, or the final comparison would fail.
    EXPECT_TRUE(doc.root.sequences[0].properties.empty());
    LayoutDocument back;
    ASSERT_TRUE(LayoutText::parse(LayoutText::print(doc), back, error)) << error;
    EXPECT_EQ(back, doc);
}

TEST(LayoutText, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        // Matched as a substring, so a case may give just the part that matters; the empty text
        // and the "cannot be animated" case name no line.
        const char* expected;
    };
    // The backslashes are doubled for C++, so "\\q" is the two characters \q in the layout. The
    // last two cases differ in how the byte is named: a letter is shown as itself, while a space
    // is given as \x20. For Byte, 256 is the first value above the range and is refused.
    const Case cases[] = {
        {"", "no root node"},
        {"node A\nnode B\n", "line 2: a layout has one root node"},
        {"node A\nsequence 0 \"S\" 1\n", "line 2: sequences come before the root node"},
        {"node A {\n  Position position 1\n}\n", "line 2: missing value"},
        {"node A {\n  Position position 1 2 sideways\n}\n", "line 2: bad value 'sideways'"},
        {"node A {\n  Positon position 1 2\n}\n", "line 2: unknown property type 'Positon'"},
        {"node A {\n  Check visible 1 2\n}\n", "line 2: unexpected '2'"},
        {"node A {\n  Byte opacity 256\n}\n", "line 2: bad value '256'"},
        {"node A {\n  Float f 1.5x\n}\n", "line 2: bad number '1.5x'"},
        {"node A {\n  Text t \"open\n}\n", "line 2: unterminated text"},
        {"node A {\n  node B {\n}\n", "line 1: block is not closed"},
        {"}\nnode A\n", "line 1: '}' without an open block"},
        {"node A {\n  animate \"Nope\" Degrees rotation {\n  }\n}\n", "line 2: no sequence named \"Nope\""},
        {"sequence 0 \"S\" 1\nnode A {\n  animate \"S\" Size contentSize {\n  }\n}\n", "cannot be animated"},
        {"sequence 0 \"S\" 1\nnode A {\n  animate 0 Degrees rotation {\n    0 wobbly 1\n  }\n}\n",
         "line 4: unknown easing 'wobbly'"},
        {"sequence 0 \"S\" 1 chain \"T\"\nnode A\n", "line 1: no sequence named \"T\" to chain to"},
        {"sequence 0 \"S\" 1 autoplay\nsequence 1 \"T\" 1 autoplay\nnode A\n", "line 2: two sequences flagged autoplay"},
        {"node A {\n  member none \"x\"\n}\n", "line 2: a member needs root or owner"},
        {"node A { x\n", "line 1: a brace must end its line"},
        {"frobnicate\nnode A\n", "line 1: unknown statement 'frobnicate'"},
        {"node A {\n  member root \"a\\q\"\n}\n", "line 2: unknown escape \\q"},
        {"node A {\n  member root \"a\\ \"\n}\n", "line 2: unknown escape: a backslash before the byte \\x20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NE(parseError(c.text).find(c.expected), std::string::npos) << parseError(c.text);
    }
}

// Runs the built tool as a separate process, covering what the parser tests above cannot: exit
// codes, the file name in messages and the --print mode.
TEST(LayoutText, TheCompilerToolReportsErrorsAndPrintsBinaryFiles) {
    testsupport::TempDir tmp;
    std::string tool = testsupport::builtPath("tools/layout/layout_compile");
    testsupport::writeFile(tmp.path() + "bad.layout", "node A {\n  Check visible maybe\n}\n");
    int code = 0;
    // Error output is merged into the captured text by 2>&1; otherwise the message could be
    // missed.
    std::string out = testsupport::runCommand(tool + " " + tmp.path() + "bad.layout " + tmp.path() + "bad.ccbi 2>&1", &code);
    EXPECT_NE(code, 0);
    EXPECT_NE(out.find("line 2: bad value 'maybe'"), std::string::npos) << out;
    // A stray byte after a backslash is named once by its value, with no second backslash before it.
    testsupport::writeFile(tmp.path() + "stray.layout", "node A {\n  member root \"a\\\x81\"\n}\n");
    out = testsupport::runCommand(tool + " " + tmp.path() + "stray.layout " + tmp.path() + "stray.ccbi 2>&1", &code);
    EXPECT_EQ(1, code);
    // Compares the whole output, not a part of it, so an extra line or a repeated message would
    // fail. The byte 0x81 is not valid UTF-8 on its own and must appear as the four characters
    // \x81.
    EXPECT_EQ(tmp.path() + "stray.layout: line 2: unknown escape: a backslash before the byte \\x81\n", out);

    testsupport::writeFile(tmp.path() + "ok.layout", "sequence 0 \"Enter\" 1 autoplay\nnode CCLayer {\n  member root \"m\"\n}\n");
    // The output path lies in a folder that this test does not create beforehand.
    testsupport::runCommand(tool + " " + tmp.path() + "ok.layout " + tmp.path() + "sub/ok.ccbi", &code);
    EXPECT_EQ(code, 0);
    out = testsupport::runCommand(tool + " --print " + tmp.path() + "sub/ok.ccbi", &code);
    EXPECT_EQ(code, 0);
    // The printer uses its own layout: the member line was written with two spaces and comes back
    // with four.
    EXPECT_EQ(out, "sequence 0 \"Enter\" 1 autoplay\nnode CCLayer {\n    member root \"m\"\n}\n");
}
