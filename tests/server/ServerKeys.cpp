/*
 * Loads the server's RSA key from a cache file, or makes one and caches it, then opens what
 * clients encrypt to it and hands out its public half sealed. The constructor does the costly
 * work, and shared() runs it a single time per process. After that the object holds just the
 * private key, the PEM text and the block size, which nothing changes, so its const methods share
 * no mutable state between threads.
 */
#include "server/ServerKeys.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>

#include "services/N_QZ.h"

namespace standin {

namespace {
EVP_PKEY* pkey(void* p) { return static_cast<EVP_PKEY*>(p); }

// Key generation takes a good part of a second; test processes share one pair made for the
// build tree (never part of the sources).
#ifdef STANDIN_KEY_CACHE
const char* const kCachePath = STANDIN_KEY_CACHE;
#else
const char* const kCachePath = nullptr;
#endif

EVP_PKEY* loadCachedKey() {
    if (!kCachePath) return nullptr;
    std::FILE* f = std::fopen(kCachePath, "rb");
    if (!f) return nullptr;
    EVP_PKEY* key = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    // A cached file holding another key type or fewer than 2048 bits counts as no cache; the
    // constructor then makes a new pair and replaces the file.
    if (key && (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key) < 2048)) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    return key;
}

void storeCachedKey(EVP_PKEY* key) {
    if (!kCachePath) return;
    // The process id keeps two processes from writing the same temporary file, and the rename
    // swaps the finished file in whole, so a reader meets the old key or the new one, not half of
    // one.
    std::string tmp = std::string(kCachePath) + "." + std::to_string(getpid());
    // The private key is written unencrypted, so group and others get no access. The mask belongs
    // to the whole process and is put back right after the open.
    mode_t old = umask(077);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    umask(old);
    if (!f) return;
    bool ok = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // fclose comes first in the condition so that the file is closed even when the write failed;
    // its result counts because buffered bytes may reach the disk just then.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), kCachePath) != 0) std::remove(tmp.c_str());
}
}  // namespace

const ServerKeys& ServerKeys::shared() {
    static ServerKeys* keys = nullptr;
    static std::once_flag once;
    // The pair is never deleted, so server threads still running at process exit keep a valid key.
    std::call_once(once, [] { keys = new ServerKeys(); });
    return *keys;
}

ServerKeys::ServerKeys() {
    EVP_PKEY* key = loadCachedKey();
    if (!key) {
        key = EVP_RSA_gen(2048);
        if (!key) throw std::runtime_error("RSA key generation failed");
        storeCachedKey(key);
    }
    m_key = key;
    m_keyBytes = EVP_PKEY_get_size(key);

    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char* data = nullptr;
    // The memory still belongs to the BIO, so the text is copied before BIO_free.
    long len = BIO_get_mem_data(bio, &data);
    m_publicPem.assign(data, static_cast<size_t>(len));
    BIO_free(bio);
}

ServerKeys::~ServerKeys() { EVP_PKEY_free(pkey(m_key)); }

bool ServerKeys::decrypt(const std::string& cipher, std::string& plain) const {
    plain.clear();
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(pkey(m_key), nullptr);
    if (!ctx) return false;
    bool ok = false;
    size_t outLen = 0;
    // The call without an output buffer asks for the room needed, up to 256 bytes for a 2048-bit
    // key; the second call decrypts and sets outLen to the true, shorter length.
    if (EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_decrypt(ctx, nullptr, &outLen, reinterpret_cast<const unsigned char*>(cipher.data()),
                         cipher.size()) == 1) {
        std::string out(outLen, '\0');
        if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(&out[0]), &outLen,
                             reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size()) == 1) {
            out.resize(outLen);
            plain.swap(out);
            ok = true;
        }
    }
    EVP_PKEY_CTX_free(ctx);
    return ok;
}

std::string ServerKeys::sealedPublicKey(const std::string& protocolKey) const {
    std::string sealed;
    N_QZ::encParam2(sealed, m_publicPem, protocolKey);
    return sealed;
}

bool ServerKeys::writePublicKeyFile(const std::string& dir, const std::string& protocolKey) const {
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "vosk_public";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::string sealed = sealedPublicKey(protocolKey);
    bool ok = std::fwrite(sealed.data(), 1, sealed.size(), f) == sealed.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace standin
