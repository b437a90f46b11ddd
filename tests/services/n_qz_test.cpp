/*
 * Compares N_QZ with the base64 and openssl command-line tools and with fixed texts: Base64 in CR
 * LF lines, URL encoding, MD5, AES-256-CBC sealing and digit grouping. Input for the tools goes
 * through files in a TempDir. Sealing and unsealing are not symmetric: encParam2 encrypts with the
 * MD5 text of its key, whereas decParam uses its key as given, so round trips must pass the digest
 * to decParam.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/N_QZ.h"
#include "support/TestSupport.h"

using testsupport::readFile;
using testsupport::runCommand;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// The same seed gives the same bytes on every run, so a failure can be repeated. Bits 16 to 23 are
// taken because the low bits of such a generator repeat after short cycles.
std::string bytesOf(size_t n, unsigned seed = 7) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        s[i] = static_cast<char>(seed >> 16);
    }
    return s;
}

std::string hexOf(const std::string& bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    // unsigned char keeps the index in 0..15: 0xC8 gives 12 and 8, while a negative char would
    // shift to a negative index.
    for (unsigned char c : bytes) {
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 15]);
    }
    return out;
}

// The key as openssl takes it: the text cut or zero-filled to 32 bytes, in hex.
std::string opensslKey(const std::string& keyText) {
    // A 10-character key gets 22 zero bytes and a 40-character one loses its last 8, so -K
    // receives 64 hex digits either way.
    std::string k = keyText.substr(0, 32);
    k.resize(32, '\0');
    return hexOf(k);
}

const std::string kZeroIv(32, '0');

// `base64 -w 64` output with our CR LF line breaks and no final line break.
std::string toolBase64(const TempDir& dir, const std::string& bytes) {
    writeFile(dir.path() + "in.bin", bytes);
    std::string out = runCommand("base64 -w 64 '" + dir.path() + "in.bin'");
    // The tool ends its last line with a line feed, which would turn into a CR LF that
    // base64Encode does not write. Empty input gives empty output, hence the check before back().
    if (!out.empty() && out.back() == '\n') out.pop_back();
    std::string crlf;
    for (char c : out) {
        if (c == '\n') crlf += "\r\n"; else crlf.push_back(c);
    }
    return crlf;
}

// Returns the raw cipher bytes. With pad false the plain text must be a whole number of 16-byte
// blocks, as openssl refuses a partial one under -nopad; with pad true 1 to 16 bytes are added, so
// 16 bytes become 32.
std::string toolAes(const TempDir& dir, const std::string& plain, const std::string& keyText, bool pad) {
    writeFile(dir.path() + "plain.bin", plain);
    // Starts as a failure, so a run that never sets rc does not pass for a success.
    int rc = -1;
    runCommand("openssl enc -aes-256-cbc -K " + opensslKey(keyText) + " -iv " + kZeroIv + (pad ? "" : " -nopad") +
                   " -in '" + dir.path() + "plain.bin' -out '" + dir.path() + "cipher.bin'",
               &rc);
    EXPECT_EQ(rc, 0);
    return readFile(dir.path() + "cipher.bin");
}

}  // namespace

TEST(N_QZ, Base64MatchesToolAcrossLineBreakBoundaries) {
    TempDir dir;
    // 48 bytes fill one 64-character line, so 47 to 49 and 95 to 97 lie around the first two line
    // ends; 1, 2 and 3 give two, one and no padding characters.
    for (size_t n : {0u, 1u, 2u, 3u, 47u, 48u, 49u, 95u, 96u, 97u, 1000u}) {
        SCOPED_TRACE(n);
        std::string bytes = bytesOf(n, static_cast<unsigned>(n));
        std::string encoded;
        N_QZ::base64Encode(encoded, bytes, true);
        EXPECT_EQ(encoded, toolBase64(dir, bytes));
        std::string flat;
        N_QZ::base64Encode(flat, bytes, false);
        EXPECT_EQ(flat.find('\r'), std::string::npos);
        std::string decoded;
        N_QZ::base64Decode(decoded, encoded);
        EXPECT_EQ(decoded, bytes);
        // decoded still holds the first result, so this also shows that base64Decode replaces its
        // output instead of adding to it.
        N_QZ::base64Decode(decoded, flat);
        EXPECT_EQ(decoded, bytes);
    }
}

TEST(N_QZ, Base64LineBreakOnlyWhenMoreFollows) {
    std::string out;
    N_QZ::base64Encode(out, std::string(48, 'a'), true);
    EXPECT_EQ(out.size(), 64u);
    EXPECT_EQ(out.find('\r'), std::string::npos);
    N_QZ::base64Encode(out, std::string(49, 'a'), true);
    // 64 characters, CR LF, then two characters and "==" for the 49th byte: 64 + 2 + 4 = 70. It is
    // an ASSERT because substr(68) throws on a shorter string.
    ASSERT_EQ(out.size(), 70u);
    EXPECT_EQ(out.substr(64, 2), "\r\n");
    EXPECT_EQ(out.substr(68), "==");
}

TEST(N_QZ, Base64DecodeSkipsForeignBytes) {
    std::string out;
    // The "=" in the middle is passed over like the CR LF and does not end the data.
    N_QZ::base64Decode(out, "TW=Fu\r\n");  // "Man" with noise inside
    EXPECT_EQ(out, "Man");
    N_QZ::base64Decode(out, "TWFuT");  // a trailing lone character adds nothing
    EXPECT_EQ(out, "Man");
    N_QZ::base64Decode(out, "TWFu\r\n");
    EXPECT_EQ(out, "Man");
    // Three characters carry 18 bits, enough for two whole bytes, so the missing "=" does no harm.
    N_QZ::base64Decode(out, "TWE");
    EXPECT_EQ(out, "Ma");
    // Garbage gives some output, never a crash.
    N_QZ::base64Decode(out, std::string("\xff\x80 ====*&^%\0\x01", 14));
    // None of those bytes is in the Base64 alphabet. The explicit length carries the text past its
    // inner zero.
    EXPECT_TRUE(out.empty());
    N_QZ::base64Decode(out, "");
    EXPECT_TRUE(out.empty());
}

TEST(N_QZ, UrlEncoding) {
    std::string out;
    N_QZ::urlEnc(out, "aZ09.-_ ~+/=\r\n");
    EXPECT_EQ(out, "aZ09.-_%20%7E%2B%2F%3D%0D%0A");
    // Without the length the string would end at its first byte, and %00 would go untested.
    N_QZ::urlEnc(out, std::string("\0\xff\xe3", 3));
    EXPECT_EQ(out, "%00%FF%E3");
    std::string b64;
    // 49 bytes run one byte past a full line, so the text holds both a line break and "==", and
    // both have to come out escaped.
    N_QZ::base64EncParam(b64, std::string(49, '\xfb'));
    EXPECT_NE(b64.find("%0D%0A"), std::string::npos);
    EXPECT_EQ(b64.substr(b64.size() - 6), "%3D%3D");
}

TEST(N_QZ, Md5MatchesTool) {
    TempDir dir;
    for (const std::string& text : {std::string(), std::string("abc"), bytesOf(200)}) {
        writeFile(dir.path() + "m.bin", text);
        // With -r the digest comes first on the line, so 32 characters are the digest without the
        // file name.
        std::string tool = runCommand("openssl dgst -md5 -r '" + dir.path() + "m.bin'").substr(0, 32);
        std::string ours;
        N_QZ::md5(ours, text);
        EXPECT_EQ(ours, tool);
    }
}

TEST(N_QZ, SealingUsesTheDigestTextAsKeyAndZeroFill) {
    TempDir dir;
    const std::string key = "Tn5WqLs8Dh2Mk7Pz4Rc9Xv6Gj3Fa0Ub1";
    std::string keyHex;
    // The digest's 32 hex characters are themselves the 32 key bytes, so opensslKey neither cuts
    // nor fills them.
    N_QZ::md5(keyHex, key);
    for (size_t n : {1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        SCOPED_TRACE(n);
        std::string plain = bytesOf(n, 99);
        std::string sealed;
        N_QZ::encParam2(sealed, plain, key);
        std::string cipher;
        N_QZ::base64Decode(cipher, sealed);
        std::string filled = plain;
        // 17 gives (17 + 15) / 16 * 16 = 32, while 16 stays 16: a whole block gets no extra one,
        // unlike under PKCS#7.
        filled.resize((n + 15) / 16 * 16, '\0');
        EXPECT_EQ(cipher, toolAes(dir, filled, keyHex, false));
        std::string encoded;
        N_QZ::encParam(encoded, plain, key);
        std::string expect;
        N_QZ::urlEnc(expect, sealed);
        EXPECT_EQ(encoded, expect);
    }
    std::string sealed;
    N_QZ::encParam2(sealed, std::string(16, 'x'), key);
    // One block of 16 bytes makes 24 Base64 characters; 17 bytes take two blocks, and 32 bytes
    // make 44.
    EXPECT_EQ(sealed.size(), 24u);
    N_QZ::encParam2(sealed, std::string(17, 'x'), key);
    EXPECT_EQ(sealed.size(), 44u);
    N_QZ::encParam2(sealed, "", key);
    EXPECT_EQ(sealed, "");
}

TEST(N_QZ, RoundTripNeedsTheDigestTextOnTheUnsealingSide) {
    const std::string key = "session-key";
    std::string keyHex, sealed, plain;
    N_QZ::md5(keyHex, key);
    const std::string text = "{\"func\":\"login\",\"name\":\"ゆうしゃ\"}";
    N_QZ::encParam2(sealed, text, key);
    N_QZ::decParam(plain, sealed, keyHex);
    EXPECT_EQ(plain, text);
    // decParam does not hash its key, so the text that sealed the message does not open it.
    N_QZ::decParam(plain, sealed, key);
    EXPECT_NE(plain, text);
}

TEST(N_QZ, UnsealsServerAnswersWithShortAndLongKeys) {
    TempDir dir;
    const std::string answer = "{\"result\":\"OK\",\"data\":[1,2,3]}";
    for (const std::string& key : {std::string("0123456789"), std::string("0123456789abcdefghijklmnopqrstuvWXYZ1234")}) {
        SCOPED_TRACE(key);
        // The server fills in the PKCS#7 manner; that fill is dropped.
        std::string cipher = toolAes(dir, answer, key, true);
        std::string b64, plain;
        N_QZ::base64Encode(b64, cipher, true);
        // The answer has 30 bytes, so openssl adds two bytes of value 2, and decParam drops two on
        // the strength of the last one.
        N_QZ::decParam(plain, b64, key);
        EXPECT_EQ(plain, answer);
    }
    // With 40 characters only the first 32 count.
    std::string cipher = toolAes(dir, answer, "0123456789abcdefghijklmnopqrstuv", true);
    std::string b64, plain;
    N_QZ::base64Encode(b64, cipher, false);
    N_QZ::decParam(plain, b64, "0123456789abcdefghijklmnopqrstuvDIFFERENT");
    EXPECT_EQ(plain, answer);
}

TEST(N_QZ, FillRemovalByLastByte) {
    const std::string key = "k";
    std::string keyHex;
    N_QZ::md5(keyHex, key);
    struct Case { std::string plain; std::string expect; };
    const Case cases[] = {
        {"abc", "abc"},                                                   // zero fill dropped
        {std::string("ab\0cd", 5), "ab"},                                 // cut at the first zero
        {std::string("0123456789abcde\x05", 16), "0123456789a"},          // 1..31: drop that many
        {std::string("0123456789abcdef0123456789abcde\x1f", 32), "0"},    // 31 of 32
        {std::string("0123456789abcde ", 16), "0123456789abcde "},        // 32 and above kept
        {std::string("0123456789abcde\xc8", 16), "0123456789abcde\xc8"},
        {std::string("0123456789abcde\x1e", 16), ""},                     // more fill than text
    };
    for (const Case& c : cases) {
        std::string sealed, plain;
        // A 16-byte plain text gets no fill from encParam2, so its own last byte is what decParam
        // judges by. For \x05, 16 - 5 = 11 characters stay; for \x1e, 30 exceeds 16 and nothing
        // stays.
        N_QZ::encParam2(sealed, c.plain, key);
        N_QZ::decParam(plain, sealed, keyHex);
        EXPECT_EQ(plain, c.expect) << hexOf(c.plain);
    }
}

TEST(N_QZ, UnsealingIgnoresAPartialTailAndSurvivesGarbage) {
    TempDir dir;
    const std::string key = "0123456789";
    std::string cipher = toolAes(dir, "sixteen byte txt", key, false);
    std::string b64, plain;
    // 21 bytes are one block and five over. The block ends in "t", whose code is above 31, so no
    // character is taken for fill.
    N_QZ::base64Encode(b64, cipher + "tail!", true);
    N_QZ::decParam(plain, b64, key);
    EXPECT_EQ(plain, "sixteen byte txt");
    N_QZ::decParam(plain, "@@not base64 at all\xff", key);
    // The call before has no expected text, it only has to return; this one must also clear
    // whatever that left in plain.
    N_QZ::decParam(plain, "QUJD", key);  // three bytes: no whole block
    EXPECT_EQ(plain, "");
    N_QZ::decParam(plain, "", "");
    EXPECT_EQ(plain, "");
}

TEST(N_QZ, NumberFormats) {
    struct Case { const char* digits; const char* expect; };
    const Case cases[] = {{"", ""},          {"1", "1"},         {"123", "123"},
                          {"1234", "1,234"}, {"123456", "123,456"}, {"1234567", "1,234,567"},
                          {"-123", "-123"},  {"-1234", "-1,234"}};
    for (const Case& c : cases) {
        // The old content shows that the output is replaced, even for empty digits.
        std::string out = "old";
        N_QZ::numberFormat(out, c.digits);
        EXPECT_EQ(out, c.expect);
    }
    std::string out = "old";
    N_QZ::numberFormat(out, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(N_QZ::intNumberFormat(0), "0");
    EXPECT_EQ(N_QZ::intNumberFormat(1000), "1,000");
    EXPECT_EQ(N_QZ::intNumberFormat(999999), "999,999");
    EXPECT_EQ(N_QZ::intNumberFormat(2147483647), "2,147,483,647");
    // Written as a subtraction because 2147483648 does not fit an int. This value has no positive
    // int counterpart, so negating it as an int would overflow.
    EXPECT_EQ(N_QZ::intNumberFormat(-2147483647 - 1), "-2,147,483,648");
}

TEST(N_QZOnePass, UrlFormsEqualUrlEncodingOfTheBase64Text) {
    const std::string key = "session-key";
    // 70001 bytes make 1458 full lines and a last one of 17 bytes, so the one-pass forms are also
    // checked over a long run of line breaks.
    for (size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 15u, 16u, 17u, 46u, 47u, 48u, 49u, 50u, 95u, 96u, 97u, 144u, 1000u, 70001u}) {
        SCOPED_TRACE(n);
        const std::string bytes = bytesOf(n, static_cast<unsigned>(n));
        std::string b64, expected, got;
        N_QZ::base64Encode(b64, bytes, true);
        N_QZ::urlEnc(expected, b64);
        N_QZ::base64EncParam(got, bytes);
        EXPECT_EQ(got, expected);

        std::string sealed, sealedUrl;
        N_QZ::encParam2(sealed, bytes, key);
        N_QZ::urlEnc(expected, sealed);
        N_QZ::encParam(sealedUrl, bytes, key);
        EXPECT_EQ(sealedUrl, expected);

        // The decoder's fast path and its character-by-character path agree on noisy text.
        std::string noisy;
        for (size_t i = 0; i < b64.size(); ++i) {
            noisy += b64[i];
            if (i % 37 == 5) noisy += i % 2 ? " " : "\xe3";
        }
        std::string decoded;
        N_QZ::base64Decode(decoded, noisy);
        EXPECT_EQ(decoded, bytes);
    }
}
