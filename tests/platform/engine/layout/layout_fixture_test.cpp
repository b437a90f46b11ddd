// Every layout file published by the editor's own test suite reads, writes back to the same
// bytes, and matches the editor source it was published from.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutFileWriter.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

std::string fixtureDir() { return testsupport::layoutFixtureDir(); }

std::vector<std::string> fixtureNames() { return testsupport::layoutFixtureNames(); }

std::vector<unsigned char> bytesOf(const std::string& path) {
    std::string s = testsupport::readFile(path);
    return std::vector<unsigned char>(s.begin(), s.end());
}

}  // namespace

// Two round trips are made per file. The first hands the string list filled by the reader to the
// writer, and the result must equal the file byte for byte. The second writes without that list,
// so only the documents are compared and the bytes are free to differ.
TEST(LayoutFixtures, EveryFileReadsAndWritesBackToTheSameBytes) {
    auto names = fixtureNames();
    // With no fixtures the loop would run zero times and pass, so the test is marked skipped
    // instead.
    if (names.empty()) GTEST_SKIP() << testsupport::layoutFixturesAbsent();
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto bytes = bytesOf(fixtureDir() + name + ".ccbi");
        LayoutDocument doc;
        std::string error;
        std::vector<std::string> strings;
        // ASSERT leaves the whole test at the first file that fails, so later fixtures are not
        // tried in that run.
        ASSERT_TRUE(LayoutFileReader::read(bytes, doc, error, &strings)) << error;
        std::vector<unsigned char> again;
        ASSERT_TRUE(LayoutFileWriter::write(doc, again, error, &strings)) << error;
        EXPECT_EQ(again, bytes);
        std::vector<unsigned char> fresh;
        ASSERT_TRUE(LayoutFileWriter::write(doc, fresh, error)) << error;
        LayoutDocument back;
        ASSERT_TRUE(LayoutFileReader::read(fresh, back, error)) << error;
        EXPECT_EQ(back, doc);
    }
}

// ---- the editor source (.ccb, an XML property list) against the published file -------------

#include <plist/plist.h>

#include <map>
#include <set>

namespace {

// Owns the parsed tree and frees it on every way out, including the early return of a failed
// ASSERT. The pointers that item() and at() give back belong to this tree, so they must not be
// freed or used after it is gone.
struct PlistRoot {
    plist_t node = nullptr;
    ~PlistRoot() {
        if (node) plist_free(node);
    }
};

// Gives null for a null node, a node that is not a dictionary or a missing key. Lookups can
// therefore be nested: item(item(s, "soundChannel"), "keyframes") is null when the channel is
// absent, and size() turns that into 0.
plist_t item(plist_t dict, const char* key) {
    return dict && plist_get_node_type(dict) == PLIST_DICT ? plist_dict_get_item(dict, key) : nullptr;
}

// A missing or non-string node reads as "", so an absent key compares equal to an empty name.
std::string text(plist_t n) {
    if (!n || plist_get_node_type(n) != PLIST_STRING) return "";
    char* s = nullptr;
    plist_get_string_val(n, &s);
    std::string out = s ? s : "";
    // libplist hands back an allocated copy that the caller must free, hence the copy into a
    // std::string first.
    free(s);
    return out;
}

// Reads reals, integers and booleans alike, since callers compare them all as doubles. A missing
// node or another type gives -12345, a marker that makes the comparison fail unless the layout
// holds that very number.
double number(plist_t n) {
    if (!n) return -12345;
    if (plist_get_node_type(n) == PLIST_REAL) {
        double d = 0;
        plist_get_real_val(n, &d);
        return d;
    }
    if (plist_get_node_type(n) == PLIST_UINT) {
        uint64_t u = 0;
        plist_get_uint_val(n, &u);
        // The unsigned 64-bit value is reinterpreted as signed so that negatives survive: -1
        // arrives as 18446744073709551615 and becomes -1.0 again.
        return static_cast<double>(static_cast<int64_t>(u));
    }
    if (plist_get_node_type(n) == PLIST_BOOLEAN) {
        uint8_t b = 0;
        plist_get_bool_val(n, &b);
        return b;
    }
    return -12345;
}

// Anything that is not an array counts as empty, so loops over an absent list run zero times.
uint32_t size(plist_t array) {
    return array && plist_get_node_type(array) == PLIST_ARRAY ? plist_array_get_size(array) : 0;
}

plist_t at(plist_t array, uint32_t i) { return i < size(array) ? plist_array_get_item(array, i) : nullptr; }

// Position and size as the file stores them: an animated property keeps its base value.
void expectPair(plist_t ccbProperty, const LayoutProperty* p, const std::string& where) {
    // Guards the dereferences below. In a helper, ASSERT returns from the helper only, so
    // compareNode goes on with the next property.
    ASSERT_NE(p, nullptr) << where;
    plist_t value = item(ccbProperty, "value");
    plist_t base = item(ccbProperty, "baseValue");
    // The two numbers come from baseValue when it exists, but the third element is always taken
    // from value. With value [10, 20, 1] and baseValue [5, 6], the expected result is floats 5 and
    // 6 with int 1.
    plist_t xy = base ? base : value;
    EXPECT_FLOAT_EQ(p->value.floats[0], number(at(xy, 0))) << where;
    EXPECT_FLOAT_EQ(p->value.floats[1], number(at(xy, 1))) << where;
    EXPECT_EQ(p->value.ints[0], number(at(value, 2))) << where;
}

// Compares one node and then recurses into its children. The where string grows by a child index
// at each level, so "menu/0/2" in a failure means the third child of the first child of the root.
void compareNode(plist_t ccb, const LayoutNode& node, const std::string& where) {
    std::string custom = text(item(ccb, "customClass"));
    // A custom class replaces the base class in the published file; the base class is expected
    // only when the custom one is absent or empty.
    EXPECT_EQ(node.className, custom.empty() ? text(item(ccb, "baseClass")) : custom) << where;
    EXPECT_EQ(node.memberName, text(item(ccb, "memberVarAssignmentName"))) << where;
    EXPECT_EQ(node.memberTarget, number(item(ccb, "memberVarAssignmentType"))) << where;

    // Sets ignore order and repeats. The layout keeps ordinary and custom properties in two lists,
    // while the source side is read from one, so both are merged before comparing.
    std::set<std::string> ccbNames, ourNames;
    plist_t props = item(ccb, "properties");
    for (uint32_t i = 0; i < size(props); ++i) {
        plist_t p = at(props, i);
        std::string name = text(item(p, "name"));
        ccbNames.insert(name);
        // Values are checked for these two properties only; the rest are compared by name.
        if (name == "position" || name == "contentSize") expectPair(p, node.property(name), where + " " + name);
    }
    for (const auto& p : node.properties) ourNames.insert(p.name);
    for (const auto& p : node.customProperties) ourNames.insert(p.name);
    EXPECT_EQ(ourNames, ccbNames) << where;

    // Maps (sequence id, property name) to a keyframe count. A source entry "0" holding rotation
    // with three keyframes becomes {(0, "rotation"): 3}. Keyframe times and values are not
    // compared here.
    std::map<std::pair<int, std::string>, size_t> ccbKeys, ourKeys;
    plist_t animated = item(ccb, "animatedProperties");
    if (animated && plist_get_node_type(animated) == PLIST_DICT) {
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(animated, &it);
        char* key = nullptr;
        plist_t perSeq = nullptr;
        // libplist allocates a key on each step and leaves it null at the end, which stops the
        // loop. Each key must be freed once it has been used.
        for (plist_dict_next_item(animated, it, &key, &perSeq); key; plist_dict_next_item(animated, it, &key, &perSeq)) {
            int seqId = atoi(key);
            free(key);
            key = nullptr;
            plist_dict_iter pit = nullptr;
            plist_dict_new_iter(perSeq, &pit);
            char* pname = nullptr;
            plist_t channel = nullptr;
            for (plist_dict_next_item(perSeq, pit, &pname, &channel); pname; plist_dict_next_item(perSeq, pit, &pname, &channel)) {
                ccbKeys[{seqId, pname}] = size(item(channel, "keyframes"));
                free(pname);
                pname = nullptr;
            }
            // The iterators are allocated too and are released with free(), one per sequence here
            // and the outer one after its loop.
            free(pit);
        }
        free(it);
    }
    for (const auto& ns : node.sequences)
        for (const auto& ap : ns.properties) ourKeys[{ns.sequenceId, ap.name}] = ap.keyframes.size();
    EXPECT_EQ(ourKeys, ccbKeys) << where;

    plist_t children = item(ccb, "children");
    // Must stop on a mismatch, because the loop below indexes node.children by the source's count.
    ASSERT_EQ(node.children.size(), size(children)) << where;
    for (uint32_t i = 0; i < size(children); ++i)
        compareNode(at(children, i), node.children[i], where + "/" + std::to_string(i));
}

}  // namespace

TEST(LayoutFixtures, EveryTreeMatchesItsEditorSource) {
    auto names = fixtureNames();
    if (names.empty()) GTEST_SKIP() << testsupport::layoutFixturesAbsent();
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        LayoutDocument doc;
        std::string error;
        ASSERT_TRUE(LayoutFileReader::read(bytesOf(fixtureDir() + name + ".ccbi"), doc, error)) << error;
        std::string xml = testsupport::readFile(fixtureDir() + name + ".ccb");
        PlistRoot ccb;
        plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &ccb.node);
        ASSERT_NE(ccb.node, nullptr);

        plist_t seqs = item(ccb.node, "sequences");
        // Sequences are paired by index, so their order has to match as well, and unequal counts
        // would make the indexing below run past the end.
        ASSERT_EQ(doc.sequences.size(), size(seqs));
        // Stays -1 when no sequence is flagged, which is also the value expected of the document
        // then.
        int autoPlay = -1;
        for (uint32_t i = 0; i < size(seqs); ++i) {
            plist_t s = at(seqs, i);
            const LayoutSequence& ours = doc.sequences[i];
            EXPECT_EQ(ours.name, text(item(s, "name")));
            EXPECT_EQ(ours.id, number(item(s, "sequenceId")));
            EXPECT_EQ(ours.chainedId, number(item(s, "chainedSequenceId")));
            EXPECT_FLOAT_EQ(ours.duration, number(item(s, "length")));
            // A source without a callback or sound channel yields 0 keyframes, which matches an
            // empty list.
            EXPECT_EQ(ours.callbacks.size(), size(item(item(s, "callbackChannel"), "keyframes")));
            EXPECT_EQ(ours.sounds.size(), size(item(item(s, "soundChannel"), "keyframes")));
            if (number(item(s, "autoPlay")) == 1) autoPlay = ours.id;
        }
        EXPECT_EQ(doc.autoPlaySequenceId, autoPlay);
        compareNode(item(ccb.node, "nodeGraph"), doc.root, name);
    }
}
