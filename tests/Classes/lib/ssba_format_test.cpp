// The animation file format: sizes of written entries, the reader's primitives, whole files read
// back through the handle and reader, damaged files refused, and the text tool.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "AnimationTestFiles.h"
#include "SsbaText.h"
#include "lib/SSDataHandle.h"
#include "lib/SSDataReader.h"
#include "lib/SSPartEntry.h"
#include "lib/SSUserData.h"

using namespace animtest;

namespace {

// Sets only the kind and the text. The part number keeps its default, so tests that check or need
// a certain part assign it themselves.
ssba::UserDatum stringDatum(const std::string& s) {
    ssba::UserDatum d;
    d.kinds = ssba::kUserString;
    d.str = s;
    return d;
}

// Overwrites two bytes in place, low byte first, and drops what lies above 16 bits. The bytes must
// already exist: nothing here grows the vector or checks the range.
void put16(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}
void put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    // The low word goes first, so 0x80000000 is stored as the bytes 00 00 00 80, the order get32
    // puts together again.
    put16(b, at, v & 0xffff);
    put16(b, at + 2, v >> 16);
}
uint32_t get32(const std::vector<unsigned char>& b, size_t at) {
    // The top byte is widened before its shift, because 0x80 or more shifted by 24 as a signed int
    // would reach the sign bit. The other three bytes cannot get that far.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

// The expected sizes are sums. An entry starts at 18 bytes; an origin or the alpha adds 2, the
// rotation or a scale 4, a corner 4, and colours add 2 for the blend type plus 4 for each colour
// bit. So an origin and a rotation give 18 + 2 + 4 = 24, and two corners give 18 + 8 = 26. Flip
// and hide are bits alone and add nothing.
TEST(SsbaEntryBytes, SizeFollowsTheFlagsAndTheImageRule) {
    struct Case {
        uint32_t flags;
        bool imageFields;
        size_t bytes;
    } cases[] = {
        {0, true, 18},
        {ssba::kOriginX | ssba::kRotation, true, 24},
        {ssba::kOriginX | ssba::kOriginY | ssba::kRotation | ssba::kScaleX | ssba::kScaleY | ssba::kAlpha, true, 36},
        {ssba::kFlipX | ssba::kFlipY | ssba::kHide, true, 18},
        {ssba::kCornerTL | ssba::kCornerBR, true, 26},
        {ssba::kColorAll, true, 24},                       // blend type + one colour
        {ssba::kColorTL | ssba::kColorBR, true, 28},       // one blend type for all colours
        {ssba::kCornerBits | ssba::kColorBits, true, 18 + 16 + 2 + 20},
        {ssba::kCornerBits | ssba::kColorBits | ssba::kAlpha, false, 20},  // no image: stops after alpha
    };
    // The same entry is encoded for each row with only its flags replaced, so a difference in size
    // can come only from the flags and the image rule.
    for (const Case& c : cases) {
        ssba::Entry e = entry(0);
        e.flags = c.flags;
        EXPECT_EQ(ssba::encodeEntry(e, c.imageFields).size(), c.bytes) << std::hex << c.flags;
    }
}

// The two added before halving leave room for the closing zero and for padding to a whole word.
// "abcd" takes (4 + 2) / 2 = 3 words, that is four letters, the zero and one spare byte; "abcde"
// fills the same 6 bytes exactly.
TEST(SsbaUserDataBytes, StringsTakeLengthPlusTwoRoundedDownToWords) {
    // kinds + part, then the length word and (n + 2) / 2 words.
    EXPECT_EQ(ssba::encodeUserDatum(stringDatum("abcd")).size(), 4u + 2 + 6);
    EXPECT_EQ(ssba::encodeUserDatum(stringDatum("abcde")).size(), 4u + 2 + 6);
    // An empty string still costs its length word and one word that holds the zero.
    EXPECT_EQ(ssba::encodeUserDatum(stringDatum("")).size(), 4u + 2 + 2);
    ssba::UserDatum all = stringDatum("abc");
    all.kinds |= ssba::kUserInt | ssba::kUserRect | ssba::kUserPoint;
    // In order of the sum: kinds and part 4, integer 4, rectangle 16, point 8, length word 2, and
    // "abc" in (3 + 2) / 2 = 2 words, 4 bytes.
    EXPECT_EQ(ssba::encodeUserDatum(all).size(), 4u + 4 + 16 + 8 + 2 + 4);

    // The reader moves past exactly the same bytes and finds the text.
    for (const std::string s : {"", "a", "abcd", "abcde", "0123456789"}) {
        // Each text is written together with a point, so the reader has to get past a second field
        // as well as the string. The lengths 0, 1, 4, 5 and 10 cover both odd and even padding.
        ssba::UserDatum d = stringDatum(s);
        d.kinds |= ssba::kUserPoint;
        d.point[0] = -7;
        d.part = 3;
        std::vector<unsigned char> bytes = ssba::encodeUserDatum(d);
        bytes.push_back(0x55);  // what follows must stay unread
        SSDataReader r(bytes.data(), bytes.size(), 0);
        SSUserData out;
        // Starts at a value the file does not hold, so that the later check for 3 fails if the
        // reader leaves it alone.
        int part = -1;
        r.readUserData(out, part);
        // One less than the size, because the extra byte pushed above must not be consumed. A
        // reader that rounded the string length differently would stop at another offset and
        // misread whatever record came next.
        EXPECT_EQ(r.offset(), bytes.size() - 1) << s;
        EXPECT_FALSE(r.overrun());
        EXPECT_EQ(part, 3);
        // The datum was written with the ssba constants and is compared here with those of
        // SSUserData, so the two sets must keep the same bit values.
        EXPECT_EQ(out.flags, SSUserData::kString | SSUserData::kPoint);
        EXPECT_STREQ(out.str, s.c_str());
        EXPECT_EQ(out.point[0], -7);
        // The integer bit was not set, so no bytes were stored for it and the field has to read as
        // 0.
        EXPECT_EQ(out.integer, 0);
    }
}

TEST(SsbaReader, WordsAreLittleEndianLowWordFirst) {
    // The 14 bytes are, in order, a 32-bit number, a colour, a float (0x3fc00000 is 1.5) and a
    // signed word (0xfffe is -2). The reads below must keep this order, as each one starts where
    // the last one stopped.
    const unsigned char bytes[] = {0x34, 0x12, 0x78, 0x56, 0x20, 0x40, 0xff, 0x80, 0x00, 0x00, 0xc0, 0x3f, 0xfe, 0xff};
    SSDataReader r(bytes, sizeof bytes, 0);
    EXPECT_EQ(r.readU32(), 0x56781234u);
    const engine::Color4B c = r.readColor();  // 0x80ff4020: alpha 0x80, red 0xff, green 0x40, blue 0x20
    EXPECT_EQ(c, engine::Color4B(0xff, 0x40, 0x20, 0x80));
    EXPECT_FLOAT_EQ(r.readFloat(), 1.5f);
    EXPECT_EQ(r.readS16(), -2);
    EXPECT_FALSE(r.overrun());
    // Past the end: zeros, and the reader says so.
    EXPECT_EQ(r.readU16(), 0u);
    EXPECT_TRUE(r.overrun());
    // The failed read must not move the offset beyond the end of the buffer.
    EXPECT_EQ(r.offset(), sizeof bytes);
}

TEST(SsbaReader, StringWithoutItsZeroInsideTheBufferIsNotHandedOut) {
    const unsigned char bytes[] = {0x04, 0x00, 'a', 'b', 'c', 'd'};  // length 4, no room for the zero
    // A length of 4 calls for three words, 6 bytes, and only 4 are left after the length word.
    SSDataReader r(bytes, sizeof bytes, 0);
    int length = -1;
    // The caller gets an empty string, not null, and a length of 0 in place of the stored 4. Only
    // overrun() tells this from a string that is truly empty.
    EXPECT_STREQ(r.getString(length), "");
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(r.overrun());
}

class SsbaFileTest : public AnimationTest {};

TEST_F(SsbaFileTest, WrittenFileReadsBackThroughHandleAndReader) {
    ssba::Animation a;
    a.flags = 0x8 | 0x2;
    a.fps = 24;
    a.images = {"body.png", "arm.png"};
    // The arguments are name, parent and image number. "body" appears twice to test the lookup by
    // name, and the last part asks for image 5 where there are two, which is allowed in a file and
    // means that its entries carry no image fields.
    a.parts = {part("root", -1, -1), part("body", 0, 0), part("arm", 1, 1), part("body", 1, 5)};
    a.parts[2].hidden = 1;
    a.parts[2].alphaBlend = 2;
    ssba::Entry full = entry(1, 10, -20, 30, 40, ssba::kOriginX | ssba::kOriginY | ssba::kRotation |
                                                    ssba::kScaleX | ssba::kScaleY | ssba::kAlpha |
                                                    ssba::kCornerTL | ssba::kCornerBR | ssba::kColorAll |
                                                    ssba::kColorTR);
    full.srcX = 2;
    full.srcY = 3;
    full.originX = 5;
    full.originY = -6;
    full.rotation = 45.5f;
    full.scaleX = -2.f;
    full.scaleY = 0.25f;
    full.alpha = 128;
    full.corners[0] = {1, -2};
    // Corner 0 is the top left and corner 3 the bottom right, as the checks on the reader's side
    // show. Among the colours, 0 is the one for the whole part and 2 the top right.
    full.corners[3] = {-3, 4};
    full.blendType = 3;
    // Colours are written as alpha, red, green, blue from the top byte down, so this one must come
    // back as red 0x22, green 0x33, blue 0x44, alpha 0x11.
    full.colors[0] = 0x11223344;
    full.colors[2] = 0xff000080;
    // The odd width and height are chosen so that the default origin, half the size, shows which
    // way it is rounded.
    ssba::Entry plain = entry(2, 1, 2, 15, 9);  // defaults everywhere
    ssba::Entry bare = entry(0, 0, 0, 8, 8, ssba::kAlpha | ssba::kCornerTL | ssba::kColorAll);  // root: no image
    bare.alpha = 7;
    ssba::Frame f0;
    // The entry without image fields stands between two that have them. If the writer and the
    // reader disagreed about its length, every check on the third entry would be off.
    f0.entries = {full, bare, plain};
    ssba::UserDatum ud;
    ud.kinds = ssba::kUserInt | ssba::kUserRect;
    ud.part = 2;
    ud.integer = -5;
    ud.rect[0] = 1;
    ud.rect[3] = -4;
    f0.userData = {ud};
    // The second frame is empty, to show that a frame may have neither entries nor user data.
    a.frames = {f0, ssba::Frame()};
    std::unique_ptr<SSData> d = data(a);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->imageCount(), 2);

    SSDataHandle h(d.get());
    EXPECT_EQ(h.getFlags(), 0xa);
    EXPECT_EQ(h.getNumParts(), 4);
    EXPECT_EQ(h.getNumFrames(), 2);
    EXPECT_EQ(h.getFps(), 24);
    EXPECT_STREQ(h.getPartName(2), "arm");
    EXPECT_EQ(h.getPartName(4), nullptr);
    EXPECT_EQ(h.indexOfPart("body"), 1);  // the first of two
    EXPECT_EQ(h.indexOfPart("leg"), -1);
    EXPECT_EQ(h.getPart(2).parent, 1);
    EXPECT_EQ(h.getPart(2).imageNo, 1);
    EXPECT_EQ(h.getPart(2).hidden, 1);
    EXPECT_EQ(h.getPart(2).alphaBlend, 2);
    EXPECT_TRUE(h.partHasImageFields(1));
    EXPECT_FALSE(h.partHasImageFields(0));
    EXPECT_FALSE(h.partHasImageFields(3));  // image 5 of 2
    EXPECT_STREQ(h.getImageName(1), "arm.png");
    EXPECT_EQ(h.getImageName(2), nullptr);
    // An offset equal to the size is already outside: the last valid one is size - 1.
    EXPECT_EQ(h.getAddress(static_cast<uint32_t>(d->size())), nullptr);
    EXPECT_EQ(h.getFrame(1).numPartEntries, 0);

    const SSDataHandle::FrameRecord fr = h.getFrame(0);
    ASSERT_EQ(fr.numPartEntries, 3);
    SSDataReader r(*d, fr.partEntries);
    SSPartEntry e;
    // The head must be read first because it yields the part number, and the part decides whether
    // a tail follows at all. Reading a tail that is not there would eat the start of the next
    // entry.
    r.readEntryHead(e);
    ASSERT_TRUE(h.partHasImageFields(e.part));
    r.readEntryTail(e);
    EXPECT_EQ(e.part, 1);
    EXPECT_EQ(e.srcX, 2);
    EXPECT_EQ(e.srcY, 3);
    EXPECT_EQ(e.width, 30);
    EXPECT_EQ(e.height, 40);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, -20);
    EXPECT_EQ(e.originX, 5);
    EXPECT_EQ(e.originY, -6);
    EXPECT_FLOAT_EQ(e.rotation, 45.5f);
    EXPECT_FLOAT_EQ(e.scaleX, -2.f);
    EXPECT_FLOAT_EQ(e.scaleY, 0.25f);
    EXPECT_EQ(e.alpha, 128);
    EXPECT_EQ(e.cornerDx[SSPartEntry::kTopLeft], 1);
    EXPECT_EQ(e.cornerDy[SSPartEntry::kTopLeft], -2);
    EXPECT_EQ(e.cornerDx[SSPartEntry::kBottomRight], -3);
    EXPECT_EQ(e.cornerDy[SSPartEntry::kBottomRight], 4);
    EXPECT_EQ(e.blendType, 3);
    EXPECT_EQ(e.colorAll, engine::Color4B(0x22, 0x33, 0x44, 0x11));
    EXPECT_EQ(e.colors[SSPartEntry::kTopRight], engine::Color4B(0, 0, 0x80, 0xff));

    SSPartEntry b;
    r.readEntryHead(b);
    EXPECT_EQ(b.part, 0);
    EXPECT_EQ(b.alpha, 7);
    ASSERT_FALSE(h.partHasImageFields(b.part));  // corner and colour bits set, fields absent

    SSPartEntry p;
    // No tail was read for the entry before, so this head starts right after its alpha.
    r.readEntryHead(p);
    r.readEntryTail(p);
    EXPECT_EQ(p.part, 2);
    EXPECT_EQ(p.originX, 7);  // 15 / 2, truncated
    EXPECT_EQ(p.originY, 4);
    EXPECT_EQ(p.rotation, 0.f);
    EXPECT_EQ(p.scaleX, 1.f);
    EXPECT_EQ(p.scaleY, 1.f);
    EXPECT_EQ(p.alpha, 255);
    // Equality, not just staying inside the file, proves that the three entries were read to their
    // exact lengths.
    EXPECT_EQ(r.offset(), fr.userData);  // the stream ends where the user data begin
    EXPECT_FALSE(r.overrun());

    SSDataReader u(*d, fr.userData);
    SSUserData out;
    int partNo = -1;
    u.readUserData(out, partNo);
    EXPECT_EQ(partNo, 2);
    EXPECT_EQ(out.flags, SSUserData::kInteger | SSUserData::kRect);
    EXPECT_EQ(out.integer, -5);
    EXPECT_EQ(out.rect[0], 1);
    EXPECT_EQ(out.rect[3], -4);
    EXPECT_EQ(out.point[0], 0);
    // With no string kind the pointer is null, whereas a stored empty string gives "". Code that
    // uses the text has to allow for both.
    EXPECT_EQ(out.str, nullptr);
}

// Each row breaks one thing in a valid file and names a piece of the message it must cause.
TEST_F(SsbaFileTest, DamagedFilesAreRefusedWithAReason) {
    ssba::Animation a = animation({"a.png"}, 2, {entry(1), entry(0)});
    ssba::UserDatum ud = stringDatum("hit");
    ud.part = 1;
    a.frames[1].userData = {ud};
    a.flags = 0x8;
    const std::vector<unsigned char> good = ssba::encode(a);
    // The undamaged file has to pass first; otherwise the refusals below would say nothing about
    // the damage.
    ASSERT_TRUE(SSData::check(good.data(), good.size()));
    // The header holds the offsets of the three tables at 16, 20 and 24, then the part count at 28
    // and the frame count at 30, which are the places the rows below overwrite.
    const uint32_t partTable = get32(good, 16), frameTable = get32(good, 20), imageTable = get32(good, 24);
    // A frame record takes 12 bytes, with the offset of its entries at 0, of its user data at 4
    // and its entry count at 8. So + 12 + 4 reaches the user data of the second frame, the only
    // one that has any.
    const uint32_t stream0 = get32(good, frameTable), user1 = get32(good, frameTable + 12 + 4);

    // The damage functions capture the offsets by reference, as they are known only once the file
    // is encoded. Counts are signed words: 0xffff reads as -1 frames and 0x8000 as a negative
    // entry count. A part record takes 16 bytes, so a table starting 8 bytes before the end has no
    // room for even one.
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> damage;
        const char* reason;
    } cases[] = {
        {"cut in the header", [](std::vector<unsigned char>& b) { b.resize(30); }, "too short"},
        {"no parts", [](std::vector<unsigned char>& b) { put16(b, 28, 0); }, "no parts"},
        {"negative frames", [](std::vector<unsigned char>& b) { put16(b, 30, 0xffff); }, "no frames"},
        {"part table past the end", [&](std::vector<unsigned char>& b) { put32(b, 16, uint32_t(b.size()) - 8); }, "part table"},
        {"odd frame table", [&](std::vector<unsigned char>& b) { put32(b, 20, frameTable + 1); }, "frame table"},
        {"negative table offset", [](std::vector<unsigned char>& b) { put32(b, 24, 0x80000000u); }, "image table"},
        {"image table without its 0", [&](std::vector<unsigned char>& b) { put32(b, 24, uint32_t(b.size()) - 2); }, "image table not ended"},
        {"image name past the end", [&](std::vector<unsigned char>& b) { put32(b, imageTable, uint32_t(b.size())); }, "image name 0"},
        {"part name past the end", [&](std::vector<unsigned char>& b) { put32(b, partTable + 16, 0xfffffff0u); }, "name of part 1"},
        {"part name without its zero", [&](std::vector<unsigned char>& b) {
             // The name now starts at the last byte of the file, and that byte is made a letter,
             // so no zero can follow it.
             put32(b, partTable, uint32_t(b.size()) - 1);
             b.back() = 'x';
         }, "name of part 0"},
        {"parent after its child", [&](std::vector<unsigned char>& b) { put16(b, partTable + 16 + 6, 1); }, "parent 1"},
        {"entry of part 2 of 2", [&](std::vector<unsigned char>& b) { put16(b, stream0 + 4, 2); }, "names part 2 of 2"},
        {"more entries than bytes", [&](std::vector<unsigned char>& b) { put16(b, frameTable + 8, 0x7fff); }, "run past the end"},
        {"negative entry count", [&](std::vector<unsigned char>& b) { put16(b, frameTable + 8, 0x8000); }, "negative"},
        {"entry stream past the end", [&](std::vector<unsigned char>& b) { put32(b, frameTable, uint32_t(b.size())); }, "part entries outside"},
        {"user datum of part 9", [&](std::vector<unsigned char>& b) { put16(b, user1 + 2, 9); }, "names part 9"},
        {"string longer than the file", [&](std::vector<unsigned char>& b) { put16(b, user1 + 4, 0x1000); }, "user data run past"},
        {"string without its zero", [&](std::vector<unsigned char>& b) { b[user1 + 6 + 3] = 'x'; }, "user data run past"},
        {"file cut in the last stream", [](std::vector<unsigned char>& b) { b.resize(b.size() - 2); }, "run past the end"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one damage from hiding behind another.
        std::vector<unsigned char> bytes = good;
        c.damage(bytes);
        std::string why;
        EXPECT_EQ(SSData::create(bytes, &why), nullptr) << c.what;
        // Checking the reason catches a file that is refused for something other than the damage
        // under test.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
    std::string why;
    EXPECT_EQ(SSData::create(nullptr, 0, &why), nullptr);
    EXPECT_FALSE(why.empty());
}

TEST_F(SsbaFileTest, EntriesOfPartsWithoutImagesCarryNoImageFields) {
    // A part whose image number lies outside the table: its entry stops after alpha even with
    // corner and colour bits set, and the next entry is read in step.
    ssba::Animation a = animation({"a.png"}, 1, {});
    // These become parts 2 and 3. One has no image (-1), the other names image 1 where the only
    // image is 0, the nearest number outside the table.
    a.parts.push_back(part("none", 0, -1));
    a.parts.push_back(part("beyond", 0, 1));
    ssba::Entry first = entry(2, 0, 0, 8, 8, ssba::kCornerBits | ssba::kColorBits);
    ssba::Entry second = entry(3, 0, 0, 8, 8, ssba::kCornerTL | ssba::kColorAll);
    ssba::Entry last = entry(1, 99, -98, 8, 8);
    a.frames[0].entries = {first, second, last};
    std::unique_ptr<SSData> d = data(a);
    ASSERT_TRUE(d);
    SSDataHandle h(d.get());
    // Three bare heads of 18 bytes, 54 in all. Had the first entry kept its fields, it alone would
    // have added 16 + 2 + 20 = 38.
    EXPECT_EQ(h.getFrame(0).userData - h.getFrame(0).partEntries, 18u * 3);
    SSDataReader r(*d, h.getFrame(0).partEntries);
    SSPartEntry e;
    for (int i = 0; i < 3; ++i) {
        r.readEntryHead(e);
        // The same question the writer answered when it chose the length. Without it the first
        // tail would swallow the entries that follow, and the last position would not be 99, -98.
        if (h.partHasImageFields(e.part)) r.readEntryTail(e);
    }
    EXPECT_EQ(e.part, 1);
    EXPECT_EQ(e.x, 99);
    EXPECT_EQ(e.y, -98);
}

TEST_F(SsbaFileTest, TextToolWritesAFileTheReaderTakes) {
    const std::string text =
        "# a two-part walk\n"
        "flags 8\n"
        "fps 12\n"
        "image walk.png\n"
        "part root -1 -1\n"
        "part leg 0 0 blend=2\n"
        "frame\n"
        "entry part=1 src=0,0,16,32 pos=4,-8 rot=90 alpha=200 flipx tl=1,2 color=80ff0000 blend=1\n"
        "user part=1 int=3 str=step\n"
        "frame\n"
        "entry part=1 src=16,0,16,32 pos=5,-8\n";
    // Input and output lie in the test's own directory, and the second run below reuses both
    // names.
    const std::string in = dir.path() + "walk.txt", out = dir.path() + "walk.ssba";
    testsupport::writeFile(in, text);
    const std::string tool = testsupport::builtPath("tools/ssba/ssba_write");
    int code = -1;
    testsupport::runCommand(tool + " " + in + " " + out, &code);
    ASSERT_EQ(code, 0);
    std::string why;
    const std::string bytes = testsupport::readFile(out);
    std::unique_ptr<SSData> d = SSData::create(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &why);
    ASSERT_TRUE(d) << why;
    SSDataHandle h(d.get());
    EXPECT_EQ(h.getFlags(), 8);
    EXPECT_EQ(h.getFps(), 12);
    EXPECT_EQ(h.getNumFrames(), 2);
    EXPECT_EQ(h.getPart(1).alphaBlend, 2);
    SSDataReader r(*d, h.getFrame(0).partEntries);
    SSPartEntry e;
    r.readEntryHead(e);
    // The tail can be read without asking, because part 1 was declared with image 0, which exists.
    r.readEntryTail(e);
    // The whole flag word is compared, so the tool must set a bit for each option given and none
    // for the rest. The blend option has no bit of its own: its value travels with the colour.
    EXPECT_EQ(e.flags, SSPartEntry::kFlipX | SSPartEntry::kRotation | SSPartEntry::kAlpha | SSPartEntry::kCornerTL |
                           SSPartEntry::kColorAll);
    EXPECT_FLOAT_EQ(e.rotation, 90.f);
    EXPECT_EQ(e.alpha, 200);
    EXPECT_EQ(e.cornerDy[0], 2);
    EXPECT_EQ(e.blendType, 1);
    EXPECT_EQ(e.colorAll, engine::Color4B(0xff, 0, 0, 0x80));

    // A line it cannot read names the line.
    testsupport::writeFile(in, "fps 12\nframe\nentry part=1 pos=1,2\n");
    // The error output is joined to the normal output so that the message ends up in the captured
    // text. The third line is at fault because it uses part 1 and no part was declared.
    const std::string said = testsupport::runCommand(tool + " " + in + " " + out + " 2>&1", &code);
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find("line 3"), std::string::npos) << said;
}
