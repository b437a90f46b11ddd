// The session unit's free functions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "server/ServerKeys.h"
#include "services/AppConfig.h"
#include "services/HttpManager.h"
#include "support/TestSupport.h"

namespace {
class SessionHelpers : public ::testing::Test {
protected:
    // Drains the pool after each test, so autoreleased dictionaries and strings do not live on
    // into the next one.
    void TearDown() override { engine::AutoreleasePool::current()->drain(); }
};
}  // namespace

TEST_F(SessionHelpers, CookieLineFromTheAnswerHeader) {
    // The expected line is the header's own text with only the name rewritten, cut before the
    // first ";". Spacing after the colon is copied as it stands, so "SET-COOKIE:sid=abc" gives
    // "Cookie:sid=abc". With two Set-Cookie headers the first one wins.
    struct Case {
        const char* header;
        const char* line;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nSet-Cookie: sid=abc; path=/\r\nContent-Length: 3\r\n\r\n", "Cookie: sid=abc"},
        {"HTTP/1.1 200 OK\r\nSet-Cookie: a=1; b=2\r\nSet-Cookie: c=3; path=/\r\n\r\n", "Cookie: a=1"},
        // No ";": the line ends at the end of its header line, never taking the next headers.
        {"HTTP/1.1 200 OK\r\nSet-Cookie: sid=abc\r\nX-Other: 1\r\n\r\n", "Cookie: sid=abc"},
        {"HTTP/1.1 200 OK\r\nSet-Cookie: sid=abc", "Cookie: sid=abc"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n", ""},
        // Header names match in any case; only a header's name counts, never a value.
        {"HTTP/1.1 200 OK\r\nset-cookie: sid=abc; path=/\r\n\r\n", "Cookie: sid=abc"},
        {"HTTP/1.1 200 OK\r\nSET-COOKIE:sid=abc\r\n\r\n", "Cookie:sid=abc"},
        {"HTTP/1.1 200 OK\r\nX-Note: Set-Cookie: no=1\r\nset-Cookie: sid=abc\r\n\r\n", "Cookie: sid=abc"},
        {"HTTP/1.1 200 OK\r\nSet-Cookie2: sid=abc\r\n\r\n", ""},
    };
    for (const Case& c : cases) {
        std::string header = c.header;
        EXPECT_EQ(c.line, GetCookieFromResponseHeader(header)) << c.header;
    }
}

TEST_F(SessionHelpers, PostDataKeepsOrderAndCopiesValuesUnescaped) {
    engine::Dictionary* d = engine::Dictionary::create();
    // The percent sign passes through untouched. Callers have to escape values before this call,
    // because an "&" inside a value, as in p2, comes out looking like a field separator.
    d->setObject(engine::String::create("a%2Bb"), "p1");
    d->setObject(engine::String::create("x y&z"), "p2");
    // Starts non-empty to show that the result replaces the old text rather than being appended to
    // it.
    std::string out = "old";
    EXPECT_EQ("p1=a%2Bb&p2=x y&z", MakePostDataFromDictionary(d, out));
    EXPECT_EQ("p1=a%2Bb&p2=x y&z", out);
    EXPECT_EQ("", MakePostDataFromDictionary(engine::Dictionary::create(), out));
}

TEST_F(SessionHelpers, UnixTimeComesFromTheClock) {
    testsupport::ScopedClock clock(1700000000);
    char buffer[24];
    EXPECT_STREQ("1700000000", GetUnixTime(buffer));
}

TEST_F(SessionHelpers, PublicEncryptReadsTheSealedKeyFile) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    // A non-null start value makes the null checks below meaningful: they pass only if the call
    // itself clears the pointer. This value must never reach free().
    unsigned char* cipher = reinterpret_cast<unsigned char*>(1);

    // No file: 0 and no block.
    EXPECT_EQ(0, public_encrypt(reinterpret_cast<const unsigned char*>("x"), &cipher));
    EXPECT_EQ(nullptr, cipher);

    // A file that is not a sealed key: 0 as well.
    testsupport::writeFile(dir.path() + "vosk_public", "not a key");
    EXPECT_EQ(0, public_encrypt(reinterpret_cast<const unsigned char*>("x"), &cipher));
    EXPECT_EQ(nullptr, cipher);

    const standin::ServerKeys& keys = standin::ServerKeys::shared();
    ASSERT_TRUE(keys.writePublicKeyFile(dir.path(), AppConfig::instance().protocolKey()));
    const std::string text = "{\"uuid\":\"u\",\"key\":\"k\"}";
    int n = public_encrypt(reinterpret_cast<const unsigned char*>(text.c_str()), &cipher);
    // The block is as long as the key, whatever the length of the text, so the return value is
    // needed to read it.
    ASSERT_EQ(keys.keyBytes(), n);
    ASSERT_NE(nullptr, cipher);
    EXPECT_EQ(0, cipher[n]);  // the block is one byte longer and zeroed
    std::string plain;
    // The length is passed along because cipher bytes may include zeros, which would cut a plain C
    // string short.
    ASSERT_TRUE(keys.decrypt(std::string(reinterpret_cast<char*>(cipher), n), plain));
    EXPECT_EQ(text, plain);
    // The caller owns the block and releases it with free().
    free(cipher);

    // Too long for the key: an encryption error.
    std::string tooLong(static_cast<size_t>(keys.keyBytes()), 'a');
    // A text as long as the key itself is already too long. cipher still holds the address freed
    // above, so the free() below relies on this failing call having stored a new value there.
    EXPECT_EQ(-1, public_encrypt(reinterpret_cast<const unsigned char*>(tooLong.c_str()), &cipher));
    free(cipher);
    // The search paths belong to the shared FileUtils, and the temporary directory is about to go
    // away.
    engine::FileUtils::getInstance()->setSearchPaths({});
}
