// Cost of the session envelope on a 64 KiB request and answer: sealing the request (AES-256-CBC,
// Base64 with line breaks, URL encoding) plus unsealing the answer (Base64 decoding, AES-256-CBC),
// against OpenSSL's raw AES-256-CBC encryption plus decryption of the same bytes, in the same run.
// The report ends with the ratio of the two.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <string>

#include "services/N_QZ.h"

#include "RatioReporter.h"

namespace {

const size_t kSize = 64 * 1024;
const std::string kKey = "0123456789abcdef0123456789abcdef";

std::string payload() {
    std::string s;
    s.reserve(kSize);
    const std::string unit = "{\"func\":\"unit/list\",\"params\":{\"id\":\"123456\"},\"time\":\"1700000000\"},";
    while (s.size() < kSize) s += unit;
    s.resize(kSize);
    return s;
}

void rawAes(bool encrypt, const std::string& in, std::string& out) {
    unsigned char iv[16] = {0};
    out.resize(in.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(kKey.data()), iv,
                      encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(&out[0]), &len,
                     reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    EVP_CIPHER_CTX_free(ctx);
}

void BM_RawAes256Cbc(benchmark::State& state) {
    const std::string plain = payload();
    std::string cipher, back;
    for (auto _ : state) {
        rawAes(true, plain, cipher);
        rawAes(false, cipher, back);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_RawAes256Cbc);

void BM_SessionEnvelope(benchmark::State& state) {
    const std::string plain = payload();
    // The answer as the server sends it: Base64 of the cipher, unsealed with the key text itself.
    std::string answer, keyHash;
    N_QZ::md5(keyHash, kKey);
    N_QZ::encParam2(answer, plain, kKey);
    std::string sealed, opened;
    for (auto _ : state) {
        N_QZ::encParam(sealed, plain, kKey);
        N_QZ::decParam(opened, answer, keyHash);
        benchmark::DoNotOptimize(sealed.data());
        benchmark::DoNotOptimize(opened.data());
    }
    if (opened != plain) state.SkipWithError("the answer did not unseal to the request");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_SessionEnvelope);

// What --help says before the library's own options.
const char kAbout[] =
    "session_bench measures the session envelope on a 64 KiB request and answer: sealing the request\n"
    "(AES-256-CBC, Base64 with line breaks, URL encoding) and unsealing the answer (Base64 decoding,\n"
    "AES-256-CBC) (BM_SessionEnvelope).\n"
    "It compares it with OpenSSL's raw AES-256-CBC encryption and decryption of the same bytes in the\n"
    "same run (BM_RawAes256Cbc); the end of the run prints the ratio with the goal.\n";

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv, kAbout, [](RatioReporter& reporter) {
        reporter.printRatio("envelope / raw AES-256-CBC", "BM_SessionEnvelope", "BM_RawAes256Cbc", "at most 2x");
    });
}
