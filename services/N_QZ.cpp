#include "services/N_QZ.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace N_QZ {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct DecodeTable {
    signed char v[256];
    DecodeTable() {
        std::memset(v, -1, sizeof v);
        for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    }
};

// Each byte's encoded form, padded to four bytes so that it can be stored in one move.
struct UrlTable {
    char form[256][4];
    unsigned char length[256];
    UrlTable() {
        static const char hex[] = "0123456789ABCDEF";
        for (int c = 0; c < 256; ++c) {
            bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
            form[c][0] = keep ? static_cast<char>(c) : '%';
            form[c][1] = keep ? '\0' : hex[c >> 4];
            form[c][2] = keep ? '\0' : hex[c & 0x0f];
            form[c][3] = '\0';
            length[c] = keep ? 1 : 3;
        }
    }
};

// Two Base64 characters (12 bits) as they stand URL-encoded: "%2B" and "%2F" for "+" and "/".
struct UrlBase64Pairs {
    char form[4096][8];
    unsigned char length[4096];
    UrlBase64Pairs() {
        auto one = [](int sextet, char* o) {
            const char c = kAlphabet[sextet];
            if (c != '+' && c != '/') {
                *o = c;
                return 1;
            }
            o[0] = '%';
            o[1] = '2';
            o[2] = c == '+' ? 'B' : 'F';
            return 3;
        };
        std::memset(form, 0, sizeof form);
        for (int v = 0; v < 4096; ++v) {
            int n = one(v >> 6, form[v]);
            n += one(v & 63, form[v] + n);
            length[v] = static_cast<unsigned char>(n);
        }
    }
};

// Two Base64 characters read as one 16-bit index (first character in the low byte) to their
// 12 bits; 0xffff when either is outside the alphabet.
struct PairDecodeTable {
    uint16_t v[65536];
    PairDecodeTable() {
        signed char one[256];
        std::memset(one, -1, sizeof one);
        for (int i = 0; i < 64; ++i) one[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
        for (int i = 0; i < 65536; ++i) {
            const int a = one[i & 0xff], b = one[i >> 8];
            v[i] = a < 0 || b < 0 ? 0xffff : static_cast<uint16_t>((a << 6) | b);
        }
    }
};

// urlEnc(base64Encode(bytes, true)) in one pass over the bytes, without the text between.
void urlBase64(std::string& out, const unsigned char* p, size_t n) {
    static const UrlBase64Pairs pairs;
    static const char kBreak[] = "%0D%0A";
    const size_t whole = n / 3 * 3;
    std::string tail;
    if (whole < n) {
        std::string last;
        base64Encode(last, std::string(reinterpret_cast<const char*>(p) + whole, n - whole), false);
        urlEnc(tail, last);
    }
    // Written into room for the longest form (every character escaped, plus the slack of the
    // last eight-byte store), then copied out at its exact size: cheaper than counting first.
    const size_t lines = (n + 47) / 48;
    const size_t room = whole / 3 * 12 + (lines > 1 ? (lines - 1) * 6 : 0) + tail.size() + 8;
    std::unique_ptr<char[]> buffer(new char[room]);
    char* o = buffer.get();
    for (size_t i = 0; i < whole; i += 3) {
        const uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        std::memcpy(o, pairs.form[v >> 12], 8);
        o += pairs.length[v >> 12];
        std::memcpy(o, pairs.form[v & 0xfff], 8);
        o += pairs.length[v & 0xfff];
        // A line of 48 bytes is done: break it only when more output follows.
        if ((i + 3) % 48 == 0 && i + 3 < n) {
            std::memcpy(o, kBreak, 6);
            o += 6;
        }
    }
    std::memcpy(o, tail.data(), tail.size());
    o += tail.size();
    out.assign(buffer.get(), static_cast<size_t>(o - buffer.get()));
}

void keyBytes(unsigned char key[32], const std::string& text) {
    std::memset(key, 0, 32);
    std::memcpy(key, text.data(), text.size() < 32 ? text.size() : 32);
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// The bytes aesCbcInto writes for n bytes in.
size_t aesCbcSize(size_t n, bool fillTail) { return fillTail ? (n + 15) / 16 * 16 : n / 16 * 16; }

// Runs AES-256-CBC with a zero IV and no padding over the whole blocks of in[0, n), then over
// the last partial block completed with zero bytes when fillTail (else a partial block is dropped),
// into dst (room for aesCbcSize; dst may be in when the tail is dropped). The bytes written;
// 0 on failure.
size_t aesCbcInto(unsigned char* dst, const char* in, size_t n, const std::string& keyText, bool encrypt,
                  bool fillTail) {
    const size_t whole = n / 16 * 16;
    const size_t total = aesCbcSize(n, fillTail);
    if (total == 0) return 0;
    unsigned char key[32];
    keyBytes(key, keyText);
    const unsigned char iv[16] = {0};
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return 0;
    int ok = EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0);
    OPENSSL_cleanse(key, sizeof key);
    if (ok != 1) return 0;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int done = 0, more = 0, tail = 0;
    ok = whole == 0 || EVP_CipherUpdate(ctx.get(), dst, &done, reinterpret_cast<const unsigned char*>(in),
                                        static_cast<int>(whole)) == 1;
    if (ok && total > whole) {
        unsigned char last[16] = {0};
        std::memcpy(last, in + whole, n - whole);
        ok = EVP_CipherUpdate(ctx.get(), dst + done, &more, last, 16) == 1;
    }
    if (!ok || EVP_CipherFinal_ex(ctx.get(), dst + done + more, &tail) != 1) return 0;
    return static_cast<size_t>(done + more + tail);
}

void aesCbc(std::string& out, const char* in, size_t n, const std::string& keyText, bool encrypt, bool fillTail) {
    out.resize(aesCbcSize(n, fillTail));
    out.resize(out.empty() ? 0 : aesCbcInto(reinterpret_cast<unsigned char*>(&out[0]), in, n, keyText, encrypt, fillTail));
}

// The last partial block is completed with zero bytes.
void aesEncrypt(std::string& out, const std::string& plain, const std::string& keyText) {
    aesCbc(out, plain.data(), plain.size(), keyText, true, true);
}

}  // namespace

void base64Encode(std::string& out, const std::string& input, bool lineBreaks) {
    const size_t n = input.size();
    const size_t groups = (n + 2) / 3 * 4;
    // A CR LF after every full line of 64 characters that more characters follow.
    const size_t chars = groups + (lineBreaks && groups > 0 ? (groups - 1) / 64 * 2 : 0);
    std::string res;
    // One spare byte: OpenSSL ends each block it encodes with a zero.
    res.resize(chars + 1);
    auto* o = reinterpret_cast<unsigned char*>(&res[0]);
    const auto* p = reinterpret_cast<const unsigned char*>(input.data());
    // Without breaks, pieces of whole groups: only the last one may end in "=".
    const size_t piece = lineBreaks ? 48 : size_t(3) << 20;
    for (size_t i = 0; i < n; i += piece) {
        const size_t take = std::min(piece, n - i);
        o += EVP_EncodeBlock(o, p + i, static_cast<int>(take));
        if (lineBreaks && i + take < n) {
            *o++ = '\r';
            *o++ = '\n';
        }
    }
    res.resize(chars);
    out.swap(res);
}

void base64Decode(std::string& out, const std::string& input) {
    static const DecodeTable table;
    static const PairDecodeTable pairs;
    std::string res((input.size() + 3) / 4 * 3, '\0');
    char* const begin = &res[0];
    char* o = begin;
    const auto* p = reinterpret_cast<const unsigned char*>(input.data());
    const auto* const end = p + input.size();
    uint32_t group = 0;
    int count = 0;
    while (p < end) {
        // Four alphabet characters in a row, the usual case: two lookups of two characters each.
        if (count == 0) {
            while (end - p >= 4) {
                const uint32_t hi = pairs.v[p[0] | (p[1] << 8)], lo = pairs.v[p[2] | (p[3] << 8)];
                if ((hi | lo) & 0x8000) break;
                const uint32_t v = (hi << 12) | lo;
                o[0] = static_cast<char>(v >> 16);
                o[1] = static_cast<char>(v >> 8);
                o[2] = static_cast<char>(v);
                o += 3;
                p += 4;
            }
            if (p >= end) break;
        }
        const signed char v = table.v[*p++];
        if (v < 0) continue;
        group = (group << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            o[0] = static_cast<char>(group >> 16);
            o[1] = static_cast<char>(group >> 8);
            o[2] = static_cast<char>(group);
            o += 3;
            group = 0;
            count = 0;
        }
    }
    if (count == 3) {
        *o++ = static_cast<char>(group >> 10);
        *o++ = static_cast<char>(group >> 2);
    } else if (count == 2) {
        *o++ = static_cast<char>(group >> 4);
    }
    res.resize(static_cast<size_t>(o - begin));
    out.swap(res);
}

void urlEnc(std::string& out, const std::string& input) {
    static const UrlTable table;
    const auto* p = reinterpret_cast<const unsigned char*>(input.data());
    const size_t n = input.size();
    size_t size = 0;
    for (size_t i = 0; i < n; ++i) size += table.length[p[i]];
    std::string res;
    res.resize(size);
    char* o = &res[0];
    char* const end = o + size;
    size_t i = 0;
    // Whole four-byte stores while they fit (no branch on the byte), then the exact tail.
    for (; i < n && end - o >= 4; ++i) {
        std::memcpy(o, table.form[p[i]], 4);
        o += table.length[p[i]];
    }
    for (; i < n; ++i) {
        std::memcpy(o, table.form[p[i]], table.length[p[i]]);
        o += table.length[p[i]];
    }
    out.swap(res);
}

void md5(std::string& out, const std::string& input) {
    static const char hex[] = "0123456789abcdef";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    out.clear();
    if (EVP_Digest(input.data(), input.size(), digest, &len, EVP_md5(), nullptr) != 1) return;
    out.resize(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 0x0f];
    }
}

void encParam2(std::string& out, const std::string& plain, const std::string& key) {
    std::string keyHex;
    md5(keyHex, key);
    std::string cipher;
    aesEncrypt(cipher, plain, keyHex);
    OPENSSL_cleanse(&keyHex[0], keyHex.size());
    base64Encode(out, cipher, true);
}

void encParam(std::string& out, const std::string& plain, const std::string& key) {
    std::string keyHex;
    md5(keyHex, key);
    // Into plain memory: the cipher is read once, by the encoding.
    const size_t room = aesCbcSize(plain.size(), true);
    std::unique_ptr<unsigned char[]> cipher(new unsigned char[room ? room : 1]);
    const size_t n = aesCbcInto(cipher.get(), plain.data(), plain.size(), keyHex, true, true);
    OPENSSL_cleanse(&keyHex[0], keyHex.size());
    urlBase64(out, cipher.get(), n);
}

void base64EncParam(std::string& out, const std::string& bytes) {
    urlBase64(out, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void decParam(std::string& out, const std::string& sealed, const std::string& key) {
    std::string plain;
    base64Decode(plain, sealed);
    // Decrypted where it lies.
    if (!plain.empty())
        plain.resize(aesCbcInto(reinterpret_cast<unsigned char*>(&plain[0]), plain.data(), plain.size(), key, false, false));
    if (!plain.empty()) {
        auto last = static_cast<unsigned char>(plain.back());
        if (last == 0) {
            plain.resize(plain.find('\0'));
        } else if (last < 32) {
            // A fill count larger than the text leaves nothing rather than running off the start.
            plain.resize(last < plain.size() ? plain.size() - last : 0);
        }
    }
    out.swap(plain);
}

void numberFormat(std::string& out, const char* digits) {
    std::string res = digits ? digits : "";
    size_t start = (!res.empty() && (res[0] == '-' || res[0] == '+')) ? 1 : 0;
    for (size_t n = res.size() >= 3 ? res.size() - 3 : 0; n > start; n = n >= 3 ? n - 3 : 0)
        res.insert(n, 1, ',');
    out.swap(res);
}

std::string intNumberFormat(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    std::string out;
    numberFormat(out, buf);
    return out;
}

}  // namespace N_QZ
