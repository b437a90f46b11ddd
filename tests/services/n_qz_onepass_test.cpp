/*
 * Checks that the single-call URL forms of N_QZ give the same text as Base64 or sealing followed
 * by urlEnc, and that base64Decode returns the bytes when stray characters are mixed in. The
 * lengths lie around the 3-byte Base64 group, the 16-byte cipher block and the 48-byte line.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/N_QZ.h"

namespace {

// Every byte value and every Base64 character, "+" and "/" among them, in a varying order.
std::string mixedBytes(size_t n, unsigned seed) {
    std::string s(n, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = static_cast<char>(x >> 16);
    }
    return s;
}

}  // namespace

TEST(N_QZOnePass, UrlFormsEqualUrlEncodingOfTheBase64Text) {
    const std::string key = "session-key";
    for (size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 15u, 16u, 17u, 46u, 47u, 48u, 49u, 50u, 95u, 96u, 97u, 144u, 1000u, 70001u}) {
        SCOPED_TRACE(n);
        const std::string bytes = mixedBytes(n, static_cast<unsigned>(n));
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
            // Strays follow characters 5 (odd, a space), 42 (even, 0xE3), 79 and so on, so their
            // place within the groups of four keeps shifting.
            if (i % 37 == 5) noisy += i % 2 ? " " : "\xe3";
        }
        std::string decoded;
        N_QZ::base64Decode(decoded, noisy);
        EXPECT_EQ(decoded, bytes);
    }
}
