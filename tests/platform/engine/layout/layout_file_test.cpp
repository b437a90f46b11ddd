// Damaged and hostile bytes are refused with a clear error; documents the writer cannot
// express are refused too.
#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutFileWriter.h"
#include "engine/layout/LayoutWire.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Hand-made files: integers Elias-gamma coded, low bit first, each ending on a byte boundary.
class Bytes {
public:
    // Starts on a fresh byte, so raw bytes never share one with the bits of a preceding integer.
    Bytes& raw(const std::string& s) {
        flush();
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& byte(int v) {
        flush();
        b.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    // Gamma codes begin at 1, so the value is stored one higher and 0 becomes the single bit 1.
    // The largest 64-bit value would wrap to 0 and must not be passed.
    Bytes& u(uint64_t v) { return gamma(v + 1); }
    // The sign goes into the lowest bit: 0, 1, 2 become 1, 3, 5 and -1, -2 become 2, 4. No input
    // maps to 0, which has no gamma code.
    Bytes& s(int64_t v) { return gamma(v >= 0 ? uint64_t(v) * 2 + 1 : uint64_t(-v) * 2); }
    Bytes& text(const std::string& t) {
        // The length takes two bytes, high byte first, so a text can have at most 65535 bytes.
        byte(static_cast<int>(t.size() >> 8)).byte(static_cast<int>(t.size() & 0xff));
        return raw(t);
    }
    Bytes& zeroBits(int n) {
        // Does not close the byte, unlike the other writers, so on its own it leaves an integer
        // code that never reaches its 1 bit. The n here is the parameter; bit moves the member of
        // the same name.
        for (int i = 0; i < n; ++i) bit(false);
        return *this;
    }
    Bytes& header(const std::vector<std::string>& strings) {
        // The magic, version 5, a zero byte and the string table, in the order the reader expects
        // them. Later fields name a string by its index in this table.
        raw("ibcc").u(5).byte(0).u(strings.size());
        for (const auto& t : strings) text(t);
        return *this;
    }
    std::vector<unsigned char> done() {
        flush();
        return b;
    }

private:
    // Writes as many zeros as there are bits below the highest set one, then that bit and the rest
    // from high to low. The value 6 is binary 110, so it becomes 0, 0, 1, 1, 0, which fills its
    // byte from the low end to 0x0C. The value must not be 0, or the search for a set bit would
    // run past the lowest one.
    Bytes& gamma(uint64_t v) {
        int bits = 63;
        while (!((v >> bits) & 1)) --bits;
        zeroBits(bits);
        bit(true);
        for (int a = bits - 1; a >= 0; --a) bit((v >> a) & 1);
        flush();
        return *this;
    }
    void bit(bool on) {
        // n is the next free bit in the last byte, and 0 means that a new byte has to be opened
        // first.
        if (n == 0) b.push_back(0);
        if (on) b.back() |= static_cast<unsigned char>(1 << n);
        n = (n + 1) & 7;
    }
    // Only resets the position. The unused high bits of the last byte stay zero, and the next bit
    // opens a new byte.
    void flush() { n = 0; }
    std::vector<unsigned char> b;
    int n = 0;
};

// Gives the error text, or an empty string when the bytes are accepted. A refusal without a
// message fails the test by itself.
std::string readError(const std::vector<unsigned char>& bytes) {
    LayoutDocument doc;
    std::string error;
    if (LayoutFileReader::read(bytes, doc, error)) return "";
    EXPECT_FALSE(error.empty());
    return error;
}

// strings: 0 "CCNode", 1 "position"; no sequences; a root node with the given tail.
Bytes rootNode() { return std::move(Bytes().header({"CCNode", "position"}).u(0).s(-1).u(0)); }

// The smallest document that still has a sequence, a property with a unit, a fractional number and
// a child bound to a member. The writer tests damage it one field at a time, so it has to be valid
// as it stands.
LayoutDocument smallDocument() {
    LayoutDocument doc;
    LayoutSequence seq;
    seq.name = "Enter";
    seq.duration = 1.5f;
    doc.sequences.push_back(seq);
    doc.autoPlaySequenceId = 0;
    doc.root.className = "CCLayer";
    LayoutProperty p;
    p.name = "position";
    p.type = LayoutProperty::kPosition;
    p.value.floats[0] = 10;
    p.value.floats[1] = 20.25f;
    p.value.ints[0] = LayoutProperty::kTopLeft;
    doc.root.properties.push_back(p);
    LayoutNode child;
    child.className = "CCSprite";
    child.memberTarget = LayoutNode::kOwner;
    child.memberName = "spIcon";
    doc.root.children.push_back(child);
    return doc;
}

}  // namespace

TEST(LayoutFileReader, RefusesWhatIsNotALayoutFileOfThisVersion) {
    // Empty input is reported as bad magic, not as truncated; truncation is reported once the
    // magic has been recognised, as in the last check.
    EXPECT_NE(readError({}).find("bad magic"), std::string::npos);
    EXPECT_NE(readError(Bytes().raw("ibcd").u(5).done()).find("bad magic"), std::string::npos);
    EXPECT_NE(readError(Bytes().raw("PK\3\4").done()).find("bad magic"), std::string::npos);
    EXPECT_NE(readError(Bytes().raw("ibcc").u(4).byte(0).done()).find("unsupported layout version 4"),
              std::string::npos);
    EXPECT_NE(readError(Bytes().raw("ibcc").done()).find("truncated"), std::string::npos);
}

TEST(LayoutFileReader, RefusesBadIndexesTypesAndCounts) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* expected;
    };
    // The hand-made nodes show the order of the fields: after the class name come four fields that
    // are zero in a bare node, then the number of children. The property rows set the third of the
    // four to 1 and then give the type and the name index 1, "position". Each row is correct up to
    // the one field it tests, because an earlier mistake would bring a different message.
    const Case cases[] = {
        {"class name index past the cache", Bytes().header({"CCNode"}).u(0).s(-1).u(5).done(),
         "string index 5 out of range (1 strings)"},
        {"unknown property type",
         rootNode().u(0).u(0).u(1).u(0).u(40).u(1).byte(0).byte(0).byte(0).u(0).done(),
         "unknown property type 40 of 'position'"},
        {"unknown number encoding",
         rootNode().u(0).u(0).u(1).u(0).u(LayoutProperty::kPosition).u(1).byte(0).byte(9).byte(0).u(0).u(0).done(),
         "unknown number encoding 9"},
        {"count larger than the file", Bytes().header({"CCNode"}).u(1000000).done(),
         "count 1000000 of sequences exceeds the bytes left"},
        {"string count larger than the file", Bytes().raw("ibcc").u(5).byte(0).u(70000).done(),
         "exceeds the bytes left"},
        {"string longer than the file", Bytes().raw("ibcc").u(5).byte(0).u(1).byte(0x7f).byte(0).raw("ab").done(),
         "truncated"},
        {"endless run of zero bits", Bytes().raw("ibcc").zeroBits(40).done(), "integer too long"},
        {"node without a class name", Bytes().header({""}).u(0).s(-1).u(0).done(), "node without a class name"},
        {"size keyframes do not exist",
         rootNode().u(0).u(1).u(0).u(1).u(1).u(LayoutProperty::kSize).u(1).done(), "cannot be animated"},
        {"unknown easing",
         rootNode().u(0).u(1).u(0).u(1).u(1).u(LayoutProperty::kPosition).u(1).byte(0).u(30).byte(0).byte(0).done(),
         "unknown easing 30"},
        {"integer past 32 bits", Bytes().raw("ibcc").u(uint64_t(1) << 40).done(), "integer too long"},
        {"children count in an empty tail", rootNode().u(0).u(0).u(0).u(0).u(3).done(), "count 3 of children"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(readError(c.bytes).find(c.expected), std::string::npos) << readError(c.bytes);
    }
}

TEST(LayoutFileReader, RefusesNestingDeeperThanTheLimitWithoutExhaustingTheStack) {
    Bytes b;
    b.header({"CCNode"}).u(0).s(-1);
    // Each level is a class index, the four zero fields and one child, and the line after the loop
    // ends the chain with a childless node. The file is complete, so its depth is the only ground
    // for refusing it.
    for (int i = 0; i < 5000; ++i) b.u(0).u(0).u(0).u(0).u(0).u(1);
    b.u(0).u(0).u(0).u(0).u(0).u(0);
    EXPECT_NE(readError(b.done()).find("nested too deeply"), std::string::npos);
}

TEST(LayoutFileReader, EveryPrefixOfAFileIsRefusedAsTruncated) {
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(LayoutFileWriter::write(smallDocument(), bytes, error)) << error;
    // Covers each length from 0 to one byte short of the whole file. Which message appears depends
    // on the cut: inside the magic, inside a value, or after a count that now promises more than
    // the bytes left.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        std::string e = readError(cut);
        EXPECT_TRUE(e.find("truncated") != std::string::npos || e.find("bad magic") != std::string::npos ||
                    e.find("exceed") != std::string::npos)
            << n << ": " << e;
    }
    LayoutDocument doc;
    EXPECT_TRUE(LayoutFileReader::read(bytes, doc, error)) << error;
    // The uncut file must still be read, which shows that it was the cutting that caused the
    // refusals above.
    EXPECT_EQ(doc, smallDocument());
}

TEST(LayoutFileWriter, RefusesDocumentsTheFormatCannotCarry) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*damage)(LayoutDocument&);
        const char* expected;
    };
    // Each entry breaks one rule of the format. The 70000-character name, for example, does not
    // fit the two-byte length that precedes a text.
    const Case cases[] = {
        {"member name without a target", [](LayoutDocument& d) { d.root.children[0].memberTarget = 0; },
         "has no assignment target"},
        {"text too long", [](LayoutDocument& d) { d.root.properties[0].name.assign(70000, 'x'); }, "too long"},
        {"byte out of range",
         [](LayoutDocument& d) {
             // The type is changed along with the number, because 300 is only wrong where the
             // format stores a byte, as it does for colours.
             d.root.properties[0].type = LayoutProperty::kColor3;
             d.root.properties[0].value.ints[1] = 300;
         },
         "is not a byte"},
        {"negative sequence id", [](LayoutDocument& d) { d.sequences[0].id = -2; }, "cannot be negative"},
        {"type outside the format",
         [](LayoutDocument& d) { d.root.properties[0].type = static_cast<LayoutProperty::Type>(99); }, "unknown type 99"},
        {"no class name", [](LayoutDocument& d) { d.root.children[0].className.clear(); }, "without a class name"},
        {"controller name without script control", [](LayoutDocument& d) { d.root.controllerName = "C"; },
         "not script-controlled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutDocument doc = smallDocument();
        c.damage(doc);
        std::vector<unsigned char> out;
        std::string error;
        EXPECT_FALSE(LayoutFileWriter::write(doc, out, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // A refused document must leave no half-written bytes behind for a caller to save by
        // mistake.
        EXPECT_TRUE(out.empty());
    }
}

TEST(LayoutFileWriter, NumbersAndScriptControlSurviveTheRoundTrip) {
    LayoutDocument doc = smallDocument();
    // A controller name is accepted only in a script-controlled document, so both are set
    // together.
    doc.scriptControlled = true;
    doc.root.controllerName = "MainController";
    // Covers both zeros, whole numbers, fractions, very large and very small values, and
    // 2147483648, a whole number just past the int range.
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 1024.0f, -77.0f, 0.1f, 1e20f, -3.5e-7f, 2147483648.0f};
    LayoutNode& child = doc.root.children[0];
    for (float v : values) {
        LayoutProperty p;
        p.name = "f";
        p.type = LayoutProperty::kFloat;
        p.value.floats[0] = v;
        child.customProperties.push_back(p);
    }
    LayoutProperty i;
    i.name = "i";
    i.type = LayoutProperty::kInteger;
    i.value.ints[0] = INT32_MIN;
    child.customProperties.push_back(i);
    i.value.ints[0] = INT32_MAX;
    child.customProperties.push_back(i);
    // Every length of integer code, each with more bytes after it and the last without.
    for (int bits = 0; bits < 31; ++bits) {
        // For bits = 2 the values are 3, 4, -4 and 5: the last of one code length, the first of
        // the next, its negative, and a pattern of alternating ones and zeros with its highest one
        // at that bit.
        for (int64_t v : {(int64_t(1) << bits) - 1, int64_t(1) << bits, -(int64_t(1) << bits), int64_t(0x55555555) >> (30 - bits)}) {
            i.value.ints[0] = static_cast<int>(v);
            child.customProperties.push_back(i);
        }
    }

    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(LayoutFileWriter::write(doc, bytes, error)) << error;
    LayoutDocument back;
    ASSERT_TRUE(LayoutFileReader::read(bytes, back, error)) << error;
    EXPECT_EQ(back, doc);
    // Comparing floats treats -0 and 0 as equal, so the document comparison cannot notice a lost
    // sign. The property at index 1 holds -0.
    EXPECT_TRUE(std::signbit(back.root.children[0].customProperties[1].value.floats[0]));
}

// Bytes flipped, cut and repeated in the editor's files: each read either succeeds with a
// document the writer can write and read back unchanged, or fails with a message.
TEST(LayoutFileReader, SeededMutationsOfTheFixturesNeverCrash) {
    std::string dir = testsupport::sharedFixturesDir();
    if (dir.empty()) GTEST_SKIP() << testsupport::layoutFixturesAbsent();
    dir += "/ccbi/";
    std::vector<std::vector<unsigned char>> files;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // The length check keeps the suffix comparison inside the name and also leaves out a
            // file called just ".ccbi".
            if (n.size() > 5 && n.compare(n.size() - 5, 5, ".ccbi") == 0) {
                std::string s = testsupport::readFile(dir + n);
                files.emplace_back(s.begin(), s.end());
            }
        }
        closedir(d);
    }
    if (files.empty()) GTEST_SKIP() << testsupport::layoutFixturesAbsent();

    // A fixed seed makes a failing round come up again on the next run with the same standard
    // library.
    std::mt19937 rng(20240611u);
    // Gives an index from 0 to n - 1, so n must be at least 1.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const auto start = std::chrono::steady_clock::now();
    int accepted = 0, refused = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<unsigned char> bytes = files[pick(files.size())];
        switch (pick(3)) {
            case 0:
                // Changes one to four bytes. The mask is never 0, so each single change alters its
                // byte.
                for (size_t k = 1 + pick(4); k > 0; --k) bytes[pick(bytes.size())] ^= static_cast<unsigned char>(1 + pick(255));
                break;
            // The new length is always below the old one, so something is really cut off.
            case 1: bytes.resize(pick(bytes.size())); break;
            default: {
                size_t from = pick(bytes.size());
                // At most 64 bytes, and never past the end of the file.
                size_t len = 1 + pick(std::min<size_t>(64, bytes.size() - from));
                // Copied out first, because inserting a range of a vector into itself would use
                // iterators that the insertion makes invalid.
                std::vector<unsigned char> slice(bytes.begin() + static_cast<long>(from),
                                                 bytes.begin() + static_cast<long>(from + len));
                bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size() + 1)), slice.begin(), slice.end());
            }
        }
        LayoutDocument doc;
        std::string error;
        if (!LayoutFileReader::read(bytes, doc, error)) {
            ASSERT_FALSE(error.empty());
            ++refused;
            continue;
        }
        ++accepted;
        std::vector<unsigned char> again;
        // Whatever the reader accepts, the writer must be able to express, so the checks on both
        // sides have to agree.
        ASSERT_TRUE(LayoutFileWriter::write(doc, again, error)) << error;
        LayoutDocument back;
        ASSERT_TRUE(LayoutFileReader::read(again, back, error)) << error;
        ASSERT_EQ(back, doc);
    }
    // Both outcomes must occur, or one of the two branches above would have gone untested.
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
    // A tenth of a second on an idle machine: only a mutant that sends the reader into a long
    // loop comes near this, however busy or instrumented the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// Every property type, and every type that animates, read back through the view's checking pass
// (which steps over values by their shape) and its decoding (which reads them by field list).
TEST(LayoutDocumentView, EveryValueTypeIsSteppedOverAndDecodedAlike) {
    // Walks a field list and fills the matching slots, counting floats, ints and strings
    // separately. The seed rises with each field, so neighbouring fields differ and a swapped
    // order is noticed. Unsigned numbers stay below 200 to fit a byte, and signed ones are made
    // negative.
    auto fill = [](const char* fields, LayoutValue& v, int seed) {
        int f = 0, n = 0, s = 0;
        for (const char* c = fields; *c; ++c, ++seed) {
            if (*c == 'F') v.floats[f++] = seed * 1.25f - 3;
            if (*c == 'U' || *c == 'B') v.ints[n++] = (seed * 37) % 200;
            if (*c == 'S') v.ints[n++] = -seed * 1001;
            if (*c == 'C') v.strings[s++] = "text-" + std::to_string(seed);
        }
    };
    LayoutDocument doc = smallDocument();
    // This reference stays valid because only the child's own lists grow below, not the root's
    // list of children.
    LayoutNode& node = doc.root.children[0];
    LayoutNodeSequence ns;
    for (int t = 0; t < LayoutProperty::kTypeCount; ++t) {
        LayoutProperty p;
        p.name = std::string("p") + LayoutWire::typeName(t);
        p.type = static_cast<LayoutProperty::Type>(t);
        fill(LayoutWire::propertySpec(t), p.value, t);
        (t % 2 ? node.properties : node.customProperties).push_back(p);
        // Types without a keyframe field list cannot be animated and get no track.
        if (!LayoutWire::keyframeSpec(t)) continue;
        LayoutAnimatedProperty ap;
        ap.name = p.name;
        ap.type = p.type;
        for (int k = 0; k < 2; ++k) {
            LayoutKeyframe kf;
            kf.time = k * 0.5f;
            kf.easing = k ? LayoutKeyframe::kCubicIn : LayoutKeyframe::kLinear;
            kf.easingOption = k ? 2.0f : 0.0f;
            // The second keyframe is filled from a seed 10 higher, so the two cannot be mistaken
            // for one another.
            fill(LayoutWire::keyframeSpec(t), kf.value, t + 10 * k);
            ap.keyframes.push_back(kf);
        }
        ns.properties.push_back(ap);
    }
    node.sequences.push_back(ns);
    node.children.push_back(LayoutNode());
    node.children.back().className = "CCNode";

    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(LayoutFileWriter::write(doc, bytes, error)) << error;
    LayoutDocument back;
    ASSERT_TRUE(LayoutFileReader::read(bytes, back, error)) << error;
    EXPECT_EQ(back, doc);

    LayoutDocumentView view;
    ASSERT_TRUE(LayoutFileReader::read(bytes.data(), bytes.size(), view, error)) << error;
    bytes.assign(bytes.size(), 0);  // the view keeps its own copy
    // What follows reads from the moved view, so its nodes and texts must not depend on where the
    // first view was.
    LayoutDocumentView moved = std::move(view);
    // Depth first: root, its child, that child's child; `end` reaches past each subtree.
    ASSERT_EQ(moved.nodes().size(), 3u);
    // The end index is one past the last node of a subtree: the root and its child both reach 3,
    // because the grandchild is the last node of each.
    EXPECT_EQ(moved.nodes()[0].end, 3u);
    EXPECT_EQ(moved.nodes()[1].end, 3u);
    EXPECT_EQ(moved.text(moved.nodes()[1].memberName), "spIcon");
    const LayoutDocumentView::Node& child = moved.nodes()[1];
    ASSERT_EQ(child.propertyCount, node.properties.size());
    // Regular properties come first in a node's list.
    for (uint32_t i = 0; i < child.propertyCount; ++i) EXPECT_EQ(moved.decode(moved.property(child, i)), node.properties[i]);
    // Custom properties follow the regular ones in the same list, so their index starts at
    // propertyCount.
    for (uint32_t i = 0; i < child.customCount; ++i)
        EXPECT_EQ(moved.decode(moved.property(child, child.propertyCount + i)), node.customProperties[i]);
    EXPECT_EQ(moved.nodeSequences(child), node.sequences);
    // Looking up by name covers the regular properties only, and which list a type landed in above
    // depends on whether its number is odd.
    ASSERT_NE(moved.propertyNamed(child, "pColor3"), nullptr);
    EXPECT_EQ(moved.propertyNamed(child, "pColor3")->type, LayoutProperty::kColor3);
    EXPECT_EQ(moved.propertyNamed(child, "pBlendmode"), nullptr);  // custom, not regular
    LayoutDocument fromView;
    moved.toDocument(fromView);
    EXPECT_EQ(fromView, doc);

    // A refused read leaves the view empty.
    bytes.resize(bytes.size() / 2);
    // Reads into the view that still holds the earlier document, so stale nodes would be seen if
    // the failed read did not clear them. The buffer was zeroed above, so it does not even start
    // with the magic.
    EXPECT_FALSE(LayoutFileReader::read(bytes.data(), bytes.size(), moved, error));
    EXPECT_TRUE(moved.nodes().empty());
}
