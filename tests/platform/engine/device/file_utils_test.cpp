/*
 * Checks FileUtils against real files in a temporary directory: property lists written and read
 * back as engine objects, the choice of the writable directory, name lookup over search paths, and
 * plain byte reads and writes. The fixture gives each test a fresh instance that writes into the
 * test's own directory, and drains the pool at the end, so objects from create() are not released
 * by hand. Property lists come from FileUtils' own writer, from libplist and from bytes put
 * together here, which tests the reader apart from the writer. The instance and the environment
 * belong to the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Gives the permission bits without the file type, so a regular file of mode 0100600 gives 0600. A
// failed stat gives -1, which equals no mode.
int fileMode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// A null or an object of another class gives a marker instead of a crash, so a missing entry shows
// up as a failed comparison, even against an empty text.
std::string text(Object* o) {
    auto* s = dynamic_cast<String*>(o);
    return s ? s->str() : "<not a text>";
}

// Restores an environment variable on scope exit.
class ScopedEnv {
public:
    // The old value is copied because the pointer from getenv may not survive the setenv below. A
    // null value removes the variable for the scope.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* old = getenv(name);
        m_had = old != nullptr;
        if (old) m_old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // m_had tells a variable that was unset from one that was set but empty; getenv reports
        // the two differently.
        if (m_had) setenv(m_name.c_str(), m_old.c_str(), 1);
        else unsetenv(m_name.c_str());
    }
private:
    std::string m_name, m_old;
    bool m_had = false;
};

// A binary property list of one dictionary entry, the key given as an encoded string object.
std::string binaryPlistWithKey(const std::string& keyObject) {
    // Objects refer to each other by their place in this list: the dictionary at 0 names 1 as its
    // key and 2 as its value. Lengths are explicit wherever bytes may hold NUL.
    const std::string objects[] = {std::string("\xd1\x01\x02", 3), keyObject, std::string("\x51" "x", 2)};
    std::string out = "bplist00";
    std::string table;
    for (const std::string& o : objects) {
        // Each offset takes one byte, so everything before the table must stay under 256 bytes.
        // With a key object of 3 bytes the offsets are 8, 11 and 14, and the table starts at 16.
        table += static_cast<char>(out.size());
        out += o;
    }
    const size_t tableAt = out.size();
    out += table;
    // The trailer's counts and offsets are 8-byte big-endian numbers, so setting the last byte of
    // each is enough. Bytes 6 and 7 say that offsets and references are one byte wide, and the
    // root index stays 0.
    std::string trailer(32, '\0');
    trailer[6] = trailer[7] = 1;
    trailer[15] = 3;  // objects
    trailer[31] = static_cast<char>(tableAt);
    return out + trailer;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops an instance left by an earlier test, whose search paths and cached names would
        // otherwise still apply.
        FileUtils::destroyInstance();
        fu = FileUtils::getInstance();
        fu->setWritablePath(dir.path());
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        // Objects made by create() or returned by the readers live until here unless a test drains
        // earlier.
        AutoreleasePool::current()->drain();
    }
    // The order of a directory listing is unspecified, so callers compare a single name or only
    // the number of entries.
    std::vector<std::string> entriesOf(const std::string& d) {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(d)) names.push_back(e.path().filename().string());
        return names;
    }

    testsupport::TempDir dir;
    // Not owned. It dangles as soon as a test calls destroyInstance(), after which the instance
    // must be fetched again.
    FileUtils* fu = nullptr;
};

TEST_F(FileUtilsTest, DictionaryRoundTripKeepsKindsOrderAndText) {
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("深い"), "k");
    Array* list = Array::create();
    list->addObject(Integer::create(7));
    list->addObject(inner);
    list->addObject(Array::create());

    // The keys go in unsorted, so the comparison of keys() below fails if the writer or the reader
    // sorts them.
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("日本語のテキスト"), "zeta");
    d->setObject(Integer::create(-5), "alpha");
    d->setObject(Integer::create(INT_MAX), "名前");
    // 0.1 has no exact binary form, so the exact comparison below holds only if enough digits are
    // written to give the same double back.
    d->setObject(Double::create(0.1), "real");
    d->setObject(Float::create(1.5f), "float");
    d->setObject(Bool::create(true), "yes");
    d->setObject(Bool::create(false), "no");
    d->setObject(list, "list");
    d->setObject(Dictionary::create(), "empty");
    // Markup characters need escaping, and so does the carriage return: an XML parser turns a bare
    // CR LF into LF.
    d->setObject(String::create("a<b>&c\r\n\t\"'"), "markup");
    // NUL, 0x01 and a lone 0xff cannot stand in XML text, yet the value must come back as a String
    // of the same 4 bytes.
    d->setObject(String::create(std::string("z\0\x01\xff", 4)), "bytes");
    d->setObject(String::create(""), "");

    const std::string path = dir.path() + "round.plist";
    ASSERT_TRUE(fu->writeToFile(d, path));
    EXPECT_EQ(fileMode(path), 0600);
    // With 0 as the start position rfind looks at the beginning only, which makes this a prefix
    // test.
    EXPECT_EQ(testsupport::readFile(path).rfind("<?xml", 0), 0u);

    Dictionary* r = fu->createDictionaryWithContentsOfFile(path);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->keys(), (std::vector<std::string>{"zeta", "alpha", "名前", "real", "float", "yes", "no", "list",
                                                   "empty", "markup", "bytes", ""}));
    EXPECT_EQ(text(r->objectForKey("zeta")), "日本語のテキスト");
    EXPECT_EQ(dynamic_cast<Integer*>(r->objectForKey("alpha"))->getValue(), -5);
    EXPECT_EQ(dynamic_cast<Integer*>(r->objectForKey("名前"))->getValue(), INT_MAX);
    EXPECT_EQ(dynamic_cast<Double*>(r->objectForKey("real"))->getValue(), 0.1);
    // A Float comes back as a Double. 1.5 is exact in both, so the values can be compared
    // directly.
    EXPECT_EQ(dynamic_cast<Double*>(r->objectForKey("float"))->getValue(), 1.5);
    EXPECT_TRUE(dynamic_cast<Bool*>(r->objectForKey("yes"))->getValue());
    EXPECT_FALSE(dynamic_cast<Bool*>(r->objectForKey("no"))->getValue());
    EXPECT_EQ(text(r->objectForKey("markup")), "a<b>&c\r\n\t\"'");
    EXPECT_EQ(text(r->objectForKey("bytes")), std::string("z\0\x01\xff", 4));
    EXPECT_EQ(text(r->objectForKey("")), "");
    EXPECT_EQ(dynamic_cast<Dictionary*>(r->objectForKey("empty"))->count(), 0u);

    auto* rl = dynamic_cast<Array*>(r->objectForKey("list"));
    ASSERT_NE(rl, nullptr);
    ASSERT_EQ(rl->count(), 3u);
    EXPECT_EQ(dynamic_cast<Integer*>(rl->objectAtIndex(0))->getValue(), 7);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(rl->objectAtIndex(1))->objectForKey("k")), "深い");
    EXPECT_EQ(dynamic_cast<Array*>(rl->objectAtIndex(2))->count(), 0u);
}

TEST_F(FileUtilsTest, RootKindMustMatch) {
    Array* a = Array::create();
    a->addObject(String::create("x"));
    a->addObject(Data::create(reinterpret_cast<const unsigned char*>("\x00\x02"), 2));
    auto* unknown = new Object();
    a->addObject(unknown);
    // The array retained the object when it was added, so after this release it holds the only
    // reference.
    unknown->release();
    const std::string path = dir.path() + "list.plist";
    ASSERT_TRUE(fu->writeToFile(a, path));

    // A root of the other kind gives null, not an empty container.
    EXPECT_EQ(fu->createDictionaryWithContentsOfFile(path), nullptr);
    Array* r = fu->createArrayWithContentsOfFile(path);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->count(), 2u);  // the unknown kind is skipped
    // Index 1 is the Data entry: its raw bytes come back as a String, including the leading NUL.
    EXPECT_EQ(text(r->objectAtIndex(1)), std::string("\x00\x02", 2));

    Dictionary* d = Dictionary::create();
    ASSERT_TRUE(fu->writeToFile(d, path));
    EXPECT_EQ(fu->createArrayWithContentsOfFile(path), nullptr);
    EXPECT_FALSE(fu->writeToFile(static_cast<Dictionary*>(nullptr), path));
}

TEST_F(FileUtilsTest, ReadsBinaryPlists) {
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "b", plist_new_string("バイナリ"));
    // libplist takes an unsigned value, so -3 goes in as 2^64 - 3 and the reader must see the sign
    // again.
    plist_dict_set_item(root, "a", plist_new_uint(static_cast<uint64_t>(int64_t(-3))));
    plist_dict_set_item(root, "wide", plist_new_uint(uint64_t(1) << 40));
    // 2^62 + 1 needs 63 bits and a double keeps 53, so a double would lose the final 1. The 2^40
    // above fits a double exactly.
    plist_dict_set_item(root, "huge", plist_new_uint((uint64_t(1) << 62) + 1));
    // Property-list dates count from the start of 2001, so zero seconds is 2001-01-01T00:00:00Z.
    plist_dict_set_item(root, "when", plist_new_date(0, 0));
    plist_dict_set_item(root, "blob", plist_new_data("\x00\x01", 2));
    plist_t arr = plist_new_array();
    plist_array_append_item(arr, plist_new_real(2.25));
    plist_array_append_item(arr, plist_new_bool(1));
    plist_dict_set_item(root, "arr", arr);
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(root, &bin, &len);
    // The root owns the items set into it, arr included, so this one call frees the whole tree.
    plist_free(root);
    const std::string path = dir.path() + "bin.plist";
    // The length is passed because binary data holds NUL bytes, and the copy is made before
    // libplist's buffer is freed.
    testsupport::writeFile(path, std::string(bin, len));
    plist_to_bin_free(bin);

    Dictionary* d = fu->createDictionaryWithContentsOfFile(path);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"b", "a", "wide", "huge", "when", "blob", "arr"}));
    EXPECT_EQ(text(d->objectForKey("b")), "バイナリ");
    EXPECT_EQ(dynamic_cast<Integer*>(d->objectForKey("a"))->getValue(), -3);
    // Past int: exact as a double while it can be, then as text.
    EXPECT_EQ(dynamic_cast<Double*>(d->objectForKey("wide"))->getValue(), 1099511627776.0);
    EXPECT_EQ(text(d->objectForKey("huge")), "4611686018427387905");
    EXPECT_EQ(text(d->objectForKey("when")), "2001-01-01T00:00:00Z");
    EXPECT_EQ(text(d->objectForKey("blob")), std::string("\x00\x01", 2));
    auto* a = dynamic_cast<Array*>(d->objectForKey("arr"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(dynamic_cast<Double*>(a->objectAtIndex(0))->getValue(), 2.25);
    EXPECT_TRUE(dynamic_cast<Bool*>(a->objectAtIndex(1))->getValue());
}

TEST_F(FileUtilsTest, BrokenOrMissingPlistsGiveNull) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("日本語"), "name");
    Array* a = Array::create();
    a->addObject(Integer::create(5));
    a->addObject(Double::create(2.5));
    d->setObject(a, "list");
    d->setObject(Bool::create(true), "flag");
    const std::string good = dir.path() + "good.plist";
    ASSERT_TRUE(fu->writeToFile(d, good));
    const std::string xml = testsupport::readFile(good);

    // Turns the written XML into the binary form, so both cutting loops work on the same content.
    plist_t root = nullptr;
    plist_from_memory(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(root, &bin, &len);
    plist_free(root);
    const std::string binary(bin, len);
    plist_to_bin_free(bin);

    const std::string path = dir.path() + "bad.plist";
    // The trailer that locates everything else is the last 32 bytes, so even one missing byte must
    // make the file unreadable. Cut 0 is an empty file.
    for (size_t cut = 0; cut < binary.size(); ++cut) {
        testsupport::writeFile(path, binary.substr(0, cut));
        EXPECT_EQ(fu->createDictionaryWithContentsOfFile(path), nullptr) << "cut at " << cut;
    }
    // XML cut anywhere before the root closes is refused; a lost "</plist>" tail loses no value.
    const size_t rootClosed = xml.rfind("</dict>") + 7;
    for (size_t cut = 0; cut < xml.size(); ++cut) {
        testsupport::writeFile(path, xml.substr(0, cut));
        Dictionary* r = fu->createDictionaryWithContentsOfFile(path);
        // rootClosed lies just past the last "</dict>", whose length is the 7 added above. A cut
        // exactly there keeps the whole tag and is accepted.
        if (cut < rootClosed) {
            EXPECT_EQ(r, nullptr) << "cut at " << cut;
        } else {
            ASSERT_NE(r, nullptr) << "cut at " << cut;
            EXPECT_EQ(r->count(), 3u);
        }
    }
    // Frees what the loops left in the pool. It also frees d and a, so neither may be used below.
    AutoreleasePool::current()->drain();
    for (const char* junk : {"garbage", "bplist00\xff\xff\xff", "<plist><dict><key>a</key><string>x",
                             "\x00\x00\x00\x00"}) {
        testsupport::writeFile(path, junk);
        EXPECT_EQ(fu->createDictionaryWithContentsOfFile(path), nullptr) << junk;
        EXPECT_EQ(fu->createArrayWithContentsOfFile(path), nullptr) << junk;
    }
    EXPECT_EQ(fu->createDictionaryWithContentsOfFile(dir.path() + "absent.plist"), nullptr);
    EXPECT_EQ(fu->createDictionaryWithContentsOfFile(dir.path()), nullptr);  // a directory
    EXPECT_EQ(fu->createDictionaryWithContentsOfFile(""), nullptr);
}

TEST_F(FileUtilsTest, BinaryPlistKeysHoldingNulAreRefused) {
    const std::string path = dir.path() + "keys.plist";
    // A length of 15 or more does not fit beside the type in one byte, so the "counted" case
    // stores it separately: 0x14 is 20.
    const std::string longKey(20, 'k');
    struct Case {
        const char* what;
        std::string keyObject;
        const char* key;  // null: the file is refused
    } cases[] = {
        {"ascii", std::string("\x52" "ab", 3), "ab"},
        {"utf-16", std::string("\x62\x00" "a" "\x00" "b", 5), "ab"},
        {"counted", std::string("\x5f\x10\x14", 3) + longKey, longKey.c_str()},
        {"utf-16 with NUL", std::string("\x62\x00" "a" "\x00\x00", 5), nullptr},
        {"ascii with NUL", std::string("\x53" "a\0b", 4), nullptr},
        {"key not a string", std::string("\x10\x01", 2), nullptr},
        {"count past the end", std::string("\x6f\x10\x7f", 3), nullptr},
    };
    // The literals above are split, as in "\x52" "ab", because a and b are hex digits and would be
    // taken into the escape.
    for (const Case& c : cases) {
        testsupport::writeFile(path, binaryPlistWithKey(c.keyObject));
        Dictionary* d = fu->createDictionaryWithContentsOfFile(path);
        // The whole file is refused, not just the entry: read as a C string, the key "a\0b" would
        // end at the NUL and pass for "a".
        if (!c.key) {
            EXPECT_EQ(d, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(d, nullptr) << c.what;
        EXPECT_EQ(text(d->objectForKey(c.key)), "x") << c.what;
    }
}

TEST_F(FileUtilsTest, ContainerHoldingItselfIsNotWritten) {
    Array* a = Array::create();
    // The array now retains itself, so its count cannot reach zero until removeAllObjects() at the
    // end breaks the loop. Without that call the drain in TearDown would not free it.
    a->addObject(a);
    const std::string path = dir.path() + "loop.plist";
    EXPECT_FALSE(fu->writeToFile(a, path));
    // The failed write must not leave a partial file either.
    EXPECT_FALSE(fu->isFileExist(path));
    a->removeAllObjects();
}

TEST_F(FileUtilsTest, WritablePathDefaultsAndCreation) {
    testsupport::TempDir base;
    {
        ScopedEnv env("VOSK_WRITABLE_DIR", (base.path() + "a/b/c").c_str());
        // The instance is made anew after the variable is set, so nothing chosen under the old
        // environment is kept. From here on fu is no longer valid.
        FileUtils::destroyInstance();
        std::string w = FileUtils::getInstance()->getWritablePath();
        EXPECT_EQ(w, base.path() + "a/b/c/");
        // None of the three directories existed: asking for the path creates them, private to the
        // user, and adds the closing slash.
        EXPECT_EQ(fileMode(w), 0700);
    }
    {
        ScopedEnv env("VOSK_WRITABLE_DIR", nullptr);
        // With the first variable unset the path falls back to HOME, which points into the
        // temporary directory to keep the real home untouched.
        ScopedEnv home("HOME", (base.path() + "home").c_str());
        FileUtils::destroyInstance();
        std::string w = FileUtils::getInstance()->getWritablePath();
        EXPECT_EQ(w, base.path() + "home/.local/share/vosk/");
        EXPECT_EQ(fileMode(w), 0700);
    }
    FileUtils::destroyInstance();
    FileUtils* f = FileUtils::getInstance();
    f->setWritablePath(base.path() + "set");
    // A path set by hand gets the same closing slash and, by the time it has been asked for,
    // exists with the same mode.
    EXPECT_EQ(f->getWritablePath(), base.path() + "set/");
    EXPECT_EQ(fileMode(base.path() + "set"), 0700);
}

TEST_F(FileUtilsTest, SearchPathsResolveInOrderWithCache) {
    const std::string first = dir.path() + "first", second = dir.path() + "second/";
    ASSERT_TRUE(fu->createDirectory(first));
    ASSERT_TRUE(fu->createDirectory(second));
    testsupport::writeFile(first + "/both.txt", "1");
    testsupport::writeFile(second + "both.txt", "2");
    testsupport::writeFile(second + "only2.txt", "2");

    // The list mixes a path without a slash, the empty root, and a repeat. The slash is added, the
    // repeat dropped, and the root moved to the end.
    fu->setSearchPaths({first, "", second, first});
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{first + "/", second, ""}));
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), first + "/both.txt");
    EXPECT_EQ(fu->fullPathForFilename("only2.txt"), second + "only2.txt");
    // A name found nowhere comes back as it was given, so the result alone does not prove that a
    // file exists.
    EXPECT_EQ(fu->fullPathForFilename("nowhere.txt"), "nowhere.txt");
    EXPECT_EQ(fu->fullPathForFilename(first + "/x"), first + "/x");  // absolute: unchanged
    EXPECT_TRUE(fu->isFileExist("only2.txt"));
    EXPECT_FALSE(fu->isFileExist("nowhere.txt"));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(fu->getFileData("both.txt", bytes));
    EXPECT_EQ(bytes, std::vector<unsigned char>{'1'});

    // Resolved names are cached until purged.
    std::filesystem::remove(first + "/both.txt");
    // The file is gone, yet the cached answer still names it. Code that removes or adds files
    // under a search path must purge to see the change.
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), first + "/both.txt");
    fu->purgeCachedEntries();
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), second + "both.txt");

    // An added path goes before the root; a file that appears later is found.
    const std::string third = dir.path() + "third";
    ASSERT_TRUE(fu->createDirectory(third));
    fu->addSearchPath(third);
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{first + "/", second, third + "/", ""}));
    testsupport::writeFile(third + "/nowhere.txt", "3");
    // This name was looked up in vain earlier, so an answer remembered from then would still be
    // the bare name.
    EXPECT_EQ(fu->fullPathForFilename("nowhere.txt"), third + "/nowhere.txt");
}

TEST_F(FileUtilsTest, WholeFileReadsAndAtomicWrites) {
    const std::string path = dir.path() + "blob.bin";
    const std::vector<unsigned char> bytes{0, 1, 2, 0xff, 0, 'x'};
    ASSERT_TRUE(fu->writeFile(path, bytes));
    EXPECT_EQ(fileMode(path), 0600);
    // The replacement takes the mode given with it, not that of the file it replaces.
    ASSERT_TRUE(fu->writeFile(path, {'n', 'e', 'w'}, 0640));
    EXPECT_EQ(fileMode(path), 0640);
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"blob.bin"});  // no temporary left
    ASSERT_TRUE(fu->writeFile(path, bytes));

    // Starts with a stray byte, so a read that appended instead of replacing would show.
    std::vector<unsigned char> out{9};
    ASSERT_TRUE(fu->getFileData(path, out));
    EXPECT_EQ(out, bytes);
    Data* data = fu->getDataFromFile(path);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->bytes(), bytes);

    ASSERT_TRUE(fu->writeFile(dir.path() + "empty", {}));
    // Empty and absent files both leave out empty; only the return value tells them apart.
    EXPECT_TRUE(fu->getFileData(dir.path() + "empty", out));
    EXPECT_TRUE(out.empty());

    EXPECT_FALSE(fu->getFileData(dir.path() + "absent", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(fu->getFileData(dir.path(), out));
    EXPECT_EQ(fu->getDataFromFile(dir.path() + "absent"), nullptr);

    // A target that cannot be replaced fails and leaves nothing behind.
    EXPECT_FALSE(fu->writeFile(dir.path() + "no/such/dir/f", bytes));
    ASSERT_TRUE(fu->createDirectory(dir.path() + "adir"));
    EXPECT_FALSE(fu->writeFile(dir.path() + "adir", bytes));
    // The three are blob.bin, empty and adir. A leftover temporary file or a created "no"
    // directory would raise the count.
    EXPECT_EQ(entriesOf(dir.path()).size(), 3u);

    EXPECT_TRUE(fu->removeFile(path));
    EXPECT_FALSE(fu->isFileExist(path));
    // Removing a file that is no longer there reports false.
    EXPECT_FALSE(fu->removeFile(path));
}

TEST_F(FileUtilsTest, CreateDirectoryMakesParentsAndHonoursUmask) {
    // The umask belongs to the whole process, so it is put back right after the call. 0777 without
    // the bits of 022 gives 0755.
    mode_t old = umask(022);
    EXPECT_TRUE(fu->createDirectory(dir.path() + "x/y/z", 0777));
    umask(old);
    EXPECT_EQ(fileMode(dir.path() + "x/y/z"), 0755);
    EXPECT_TRUE(fu->createDirectory(dir.path() + "x/y/z"));  // already there
    testsupport::writeFile(dir.path() + "file", "f");
    // An existing directory counts as success, but a regular file in its place does not, nor can
    // anything be created beneath that file.
    EXPECT_FALSE(fu->createDirectory(dir.path() + "file"));
    EXPECT_FALSE(fu->createDirectory(dir.path() + "file/sub"));
    EXPECT_FALSE(fu->createDirectory(""));
}

}  // namespace
