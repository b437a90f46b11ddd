// Seeded mutations of a valid animation file (bits flipped, fields set to extremes, the file cut,
// stretches repeated): every mutant is refused with a reason or accepted, and an accepted one is
// checked again from a buffer that ends at a page guarded against reads, then played frame by
// frame without its reader ever leaving the file.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>

#include "AnimationTestFiles.h"
#include "lib/SSDataHandle.h"
#include "lib/SSDataReader.h"
#include "lib/SSImageList.h"
#include "lib/SSPartEntry.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerDelegate.h"
#include "lib/SSUserData.h"

using namespace animtest;

namespace {

// Bytes placed so that the first byte past them is on a page that cannot be read.
class GuardedBuffer {
public:
    // Takes whole pages for the bytes plus one guard page, and pushes the data up against the
    // guard. With pages of 4096, 300 bytes need 8192, and the data start at 8192 - 4096 - 300 =
    // 3796. With no bytes there is only the guard page, and data() points at its start.
    explicit GuardedBuffer(const std::vector<unsigned char>& bytes) {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        m_length = (bytes.size() + page - 1) / page * page + page;
        m_base = static_cast<unsigned char*>(mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        // From here on, touching the last page stops the process, so a read one byte too far
        // cannot go unnoticed.
        mprotect(m_base + m_length - page, page, PROT_NONE);
        // The end is fixed and the start follows from the size, so a buffer of odd length begins
        // at an odd address.
        m_data = m_base + m_length - page - bytes.size();
        if (!bytes.empty()) std::memcpy(m_data, bytes.data(), bytes.size());
        m_size = bytes.size();
    }
    ~GuardedBuffer() { munmap(m_base, m_length); }
    const unsigned char* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    unsigned char* m_base;
    unsigned char* m_data;
    size_t m_length, m_size;
};

// Measures each string it is handed, which forces a read up to the closing zero. The name must not
// be null.
class Counter : public SSPlayerDelegate {
public:
    void onUserData(SSPlayer*, const SSUserData& d, int, const char* name) override {
        ++calls;
        if (d.str) length += std::strlen(d.str);
        length += std::strlen(name);
    }
    int calls = 0;
    size_t length = 0;
};

// The valid file the mutants start from. Its entries mix optional fields, flips and a part without
// an image, so that the mutations have many kinds of field to hit.
ssba::Animation sample() {
    ssba::Animation a = animation({"a.png", "b.png"}, 4, {});
    a.flags = 0x8;
    a.parts.push_back(part("bare", 1, -1));
    for (size_t f = 0; f < a.frames.size(); ++f) {
        ssba::Entry e1 = entry(1, 3, -4, 16, 16, ssba::kOriginX | ssba::kRotation | ssba::kAlpha | ssba::kCornerTL |
                                                     ssba::kColorAll | ssba::kColorBR);
        e1.colors[0] = 0x80ff0000;
        ssba::Entry e2 = entry(2, 1, 1, 8, 12, ssba::kScaleX | ssba::kScaleY | ssba::kFlipY);
        ssba::Entry e3 = entry(3, 0, 0, 4, 4, ssba::kCornerBits | ssba::kAlpha);
        a.frames[f].entries = {e1, e2, e3};
        ssba::UserDatum d;
        d.kinds = ssba::kUserInt | ssba::kUserPoint | ssba::kUserString;
        d.part = static_cast<uint16_t>(f % 4);
        // The text grows from one to four letters over the frames, which gives strings with and
        // without a padding byte.
        d.str = std::string(f + 1, 'x');
        a.frames[f].userData = {d};
    }
    return a;
}

// Every stream of an accepted file read from the guarded copy; true when no reader overran.
bool readsInBounds(const GuardedBuffer& buffer, const SSData& data) {
    SSDataHandle h(&data);
    for (int f = 0; f < h.getNumFrames(); ++f) {
        const SSDataHandle::FrameRecord fr = h.getFrame(f);
        SSDataReader r(buffer.data(), buffer.size(), fr.partEntries);
        for (int i = 0; i < fr.numPartEntries; ++i) {
            SSPartEntry e;
            r.readEntryHead(e);
            if (h.partHasImageFields(e.part)) r.readEntryTail(e);
        }
        SSDataReader u(buffer.data(), buffer.size(), fr.userData);
        for (int i = 0; i < fr.numUserData; ++i) {
            SSUserData d;
            int part;
            u.readUserData(d, part);
            if (part >= h.getNumParts()) return false;
        }
        // A stream with a count of 0 is left out: nothing is read from it, so what its reader says
        // about the starting offset does not matter.
        if ((fr.numPartEntries && r.overrun()) || (fr.numUserData && u.overrun())) return false;
    }
    for (int p = 0; p < h.getNumParts(); ++p)
        if (!h.getPartName(p)) return false;
    return true;
}

}  // namespace

class SsbaMutationTest : public AnimationTest {};

TEST_F(SsbaMutationTest, EveryMutantIsRefusedOrReadInsideTheFile) {
    png("a.png");
    png("b.png");
    const std::vector<unsigned char> original = ssba::encode(sample());
    ASSERT_TRUE(SSData::check(original.data(), original.size()));
    // The SSData is a temporary that is freed at the end of this statement.
    SSImageList* images = SSImageList::create(SSData::create(original).get(), "");
    // The pool is drained after each accepted mutant, so the list needs a reference of its own to
    // last until the release below.
    images->retain();
    // A fixed seed gives the same mutants on each run, so the mutant number in a failure message
    // can be found again.
    std::mt19937 random(20261228);
    // Yields 0 to n - 1, and 0 for n = 0, where the remainder would divide by zero.
    auto below = [&](size_t n) { return n ? static_cast<size_t>(random() % n) : 0; };

    const auto start = std::chrono::steady_clock::now();
    int refused = 0, accepted = 0;
    const int kMutants = 30000;
    for (int m = 0; m < kMutants; ++m) {
        std::vector<unsigned char> bytes = original;
        const int rounds = 1 + static_cast<int>(below(3));
        for (int k = 0; k < rounds; ++k) {
            switch (below(5)) {
                case 0:  // bits flipped
                    for (size_t n = 1 + below(4); n > 0 && !bytes.empty(); --n)
                        bytes[below(bytes.size())] ^= static_cast<unsigned char>(1u << below(8));
                    break;
                case 1: {  // a word or double word set to an extreme
                    // With fewer than two bytes, size / 2 - 1 would wrap round to a huge number.
                    // From four bytes up the chosen offset is even and has four bytes after it.
                    if (bytes.size() < 4) break;
                    const size_t at = below(bytes.size() / 2 - 1) * 2;
                    const uint32_t extremes[] = {0, 0xffff, 0x7fff, 0x8000, 0xffffffffu, 0x7fffffffu, 1};
                    const uint32_t v = extremes[below(7)];
                    for (size_t i = 0; i < (below(2) ? 4u : 2u) && at + i < bytes.size(); ++i)
                        bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
                    break;
                }
                case 2:  // cut
                    // The new length runs from 0 to the full size, so a later round may find the
                    // buffer empty; the other cases check for that.
                    bytes.resize(below(bytes.size() + 1));
                    break;
                case 3: {  // a stretch repeated in place
                    if (bytes.empty()) break;
                    const size_t from = below(bytes.size()), len = 1 + below(std::min<size_t>(64, bytes.size() - from));
                    // Copied out first, because a vector must not be given a range of itself to
                    // insert. Everything behind the stretch moves up, while the stored offsets
                    // stay as they were.
                    std::vector<unsigned char> stretch(bytes.begin() + static_cast<long>(from),
                                                     bytes.begin() + static_cast<long>(from + len));
                    bytes.insert(bytes.begin() + static_cast<long>(from), stretch.begin(), stretch.end());
                    break;
                }
                default:  // bytes dropped from the middle
                    if (bytes.size() > 2) {
                        // Stops short of the last byte, which always remains. With 10 bytes and
                        // from = 8 the limit is min(8, 1), so just one byte goes.
                        const size_t from = below(bytes.size() - 1);
                        bytes.erase(bytes.begin() + static_cast<long>(from),
                                    bytes.begin() + static_cast<long>(from + 1 + below(std::min<size_t>(8, bytes.size() - from - 1))));
                    }
            }
        }
        GuardedBuffer guarded(bytes);
        std::string why;
        // The check itself runs on the guarded copy, so it is tested for reading too far as well.
        if (!SSData::check(guarded.data(), guarded.size(), &why)) {
            ASSERT_FALSE(why.empty());
            ++refused;
            continue;
        }
        ++accepted;
        std::unique_ptr<SSData> d = SSData::create(bytes);
        ASSERT_TRUE(d);
        ASSERT_TRUE(readsInBounds(guarded, *d)) << "mutant " << m;
        // The images belong to the unmutated file, so a mutant may ask the player for images the
        // list does not have.
        SSPlayer* player = SSPlayer::create(d.get(), images, 0);
        Counter counter;
        player->setDelegate(&counter);
        const int frames = SSDataHandle(d.get()).getNumFrames();
        // A mutated frame count can run into the thousands; 64 frames keep the time in bounds.
        for (int f = 0; f < frames && f < 64; ++f) {
            player->setFrame(f);
            player->updateFrame(1.f / 60);
        }
        // Beyond what a 16-bit frame count can reach, followed by a backward step, to drive the
        // player outside its normal range.
        player->setFrameNo(100000);
        player->setStep(-3.f);
        player->updateFrame(0.5f);
        // The counter is a local of this round, so the player must let go of it before the round
        // ends.
        player->setDelegate(nullptr);
        // Drained while the data still exist, since the player made from them is never released
        // here by hand.
        engine::AutoreleasePool::current()->drain();
    }
    images->release();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both limits keep the test meaningful: a check that refused everything, or let everything
    // through, would fail here.
    EXPECT_GT(refused, kMutants / 4);
    EXPECT_GT(accepted, 50);
    EXPECT_LT(seconds, 60.0);
    std::printf("mutants: %d refused, %d accepted, %.2f s\n", refused, accepted, seconds);
}
