/*
 * Holds settings in a dictionary that is read from the property list once, when the shared object
 * is made, and written back whole after each stored value. Setters pass store() both a typed
 * object and its text form; getters go through lookup(), which yields a tagged value that they
 * convert to the requested type. For protected keys, store() seals the text form and lookup()
 * unseals it, so those values come back as text whatever setter wrote them. The device key is
 * loaded on first need and kept in memory until the object is destroyed.
 */
#include "engine/device/UserDefault.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"

namespace engine {

namespace {

UserDefault* s_instance = nullptr;

const char kStoreFile[] = "UserDefault.plist";
const char kKeyFile[] = "UserDefault.key";
// Sealed values: this prefix, then base64 of nonce | ciphertext | tag.
const char kSealedPrefix[] = "gcm1:";
// These sizes fix the layout of sealed values and of the key file; changing one makes values
// already stored unreadable.
constexpr size_t kDeviceKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

std::string base64Encode(const unsigned char* bytes, size_t size) {
    // Three bytes become four characters, rounded up: 28 bytes give 4 * 10 = 40. EVP_EncodeBlock
    // also writes a terminating NUL, which lands on the string's own terminator.
    std::string out(4 * ((size + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

bool base64Decode(const std::string& text, std::vector<unsigned char>& out) {
    if (text.empty() || text.size() % 4 != 0) return false;
    out.assign(text.size() / 4 * 3, 0);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are taken off here. For 40
    // characters ending in "==" it returns 30, and 28 remain.
    size_t padding = (text[text.size() - 1] == '=') + (text[text.size() - 2] == '=');
    out.resize(static_cast<size_t>(n) - padding);
    return true;
}

// The leading number of a text, as strtod/strtoll read it; false when there is none.
bool leadingDouble(const std::string& text, double& out) {
    const char* start = text.c_str();
    char* end = nullptr;
    double v = strtod(start, &end);
    if (end == start) return false;
    out = v;
    return true;
}

// Leaves out untouched when it returns false. strtoll saturates at the long long range and the
// result is then clamped to int, so "99999999999" gives 2147483647. Parsing stops at the first
// character that is no digit: "3.9" gives 3 and "1e3" gives 1, where leadingDouble gives 1000.
bool leadingInteger(const std::string& text, int& out) {
    const char* start = text.c_str();
    char* end = nullptr;
    long long v = strtoll(start, &end, 10);
    if (end == start) return false;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// One looked-up value: kind tells which field is meaningful. None covers an absent key, an
// unsupported object type and a protected value that cannot be unsealed, and makes the getters
// return their default.
struct UserDefault::Stored {
    enum Kind { None, Text, Int, Real, Boolean } kind = None;
    std::string text;
    int i = 0;
    double d = 0;
    bool b = false;
};

// A function-local static, so it is ready whenever it is first used and outlasts
// purgeSharedUserDefault().
std::set<std::string>& UserDefault::protectedKeys() {
    static std::set<std::string> keys{"PrivateKey"};
    return keys;
}

void UserDefault::addProtectedKey(const std::string& key) { protectedKeys().insert(key); }

bool UserDefault::isProtectedKey(const std::string& key) { return protectedKeys().count(key) != 0; }

UserDefault* UserDefault::getInstance() {
    if (!s_instance) s_instance = new UserDefault();
    return s_instance;
}

void UserDefault::purgeSharedUserDefault() {
    // After a failed write the newest values exist only in memory, so they get one more try before
    // the object goes.
    if (s_instance) s_instance->flush();
    delete s_instance;
    s_instance = nullptr;
}

std::string UserDefault::getXMLFilePath() { return FileUtils::getInstance()->getWritablePath() + kStoreFile; }

bool UserDefault::isXMLFileExist() { return FileUtils::getInstance()->isFileExist(getXMLFilePath()); }

UserDefault::UserDefault() {
    FileUtils* fu = FileUtils::getInstance();
    m_path = fu->getWritablePath() + kStoreFile;
    m_keyPath = fu->getWritablePath() + kKeyFile;
    m_values = fu->createDictionaryWithContentsOfFile(m_path);
    if (m_values) {
        // The dictionary read from the file needs a reference of its own, while the new one below
        // already has one. Either way the destructor has exactly one to release.
        m_values->retain();
    } else {
        // A store that does not exist yet is normal and stays silent; only a file that is there
        // but does not parse is logged.
        if (fu->isFileExist(m_path)) log("UserDefault: %s is not a settings file; starting empty", m_path.c_str());
        m_values = new Dictionary();
    }
}

UserDefault::~UserDefault() {
    safeRelease(m_values);
    if (!m_deviceKey.empty()) OPENSSL_cleanse(m_deviceKey.data(), m_deviceKey.size());
}

// Gets the key from memory, then from the key file, and with create set makes a fresh one. seal()
// passes true and unseal() false, so reading a value cannot replace the key file.
bool UserDefault::loadDeviceKey(bool create) {
    if (m_deviceKey.size() == kDeviceKeySize) return true;
    FileUtils* fu = FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    if (fu->getFileData(m_keyPath, bytes) && bytes.size() == kDeviceKeySize) {
        m_deviceKey = std::move(bytes);
        return true;
    }
    if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
    if (!create) return false;
    // Missing or damaged: values sealed under the old key are unreadable anyway.
    std::vector<unsigned char> fresh(kDeviceKeySize);
    // The key is adopted only once it is on disk. Otherwise values would be sealed under a key
    // that vanishes with the process.
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1 || !fu->writeFile(m_keyPath, fresh, 0600)) {
        OPENSSL_cleanse(fresh.data(), fresh.size());
        return false;
    }
    m_deviceKey = std::move(fresh);
    return true;
}

// Builds nonce, ciphertext and tag in one buffer, then encodes it. GCM ciphertext is as long as
// the plaintext, so 5 bytes of text take 12 + 5 + 16 = 33 bytes, or 44 base64 characters after the
// 5-character prefix. sealed is assigned only on success.
bool UserDefault::seal(const std::string& key, const std::string& plain, std::string& sealed) {
    if (!loadDeviceKey(true)) return false;
    std::vector<unsigned char> out(kNonceSize + plain.size() + kTagSize);
    unsigned char* nonce = out.data();
    unsigned char* cipher = nonce + kNonceSize;
    unsigned char* tag = cipher + plain.size();
    // GCM must not see the same nonce twice under one key, so each sealing draws a new one, even
    // for an unchanged value.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    // The first update has no output buffer, which is how OpenSSL takes authenticated data that is
    // not encrypted. It has to come before the plaintext, and the tag can be fetched only after
    // the final step.
    int len = 0;
    // The key name is bound in, so a sealed value cannot be moved to another key.
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, m_deviceKey.data(), nonce) == 1 &&
              EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_EncryptUpdate(ctx, cipher, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                                static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, cipher + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (ok) sealed = kSealedPrefix + base64Encode(out.data(), out.size());
    OPENSSL_cleanse(out.data(), out.size());
    return ok;
}

bool UserDefault::unseal(const std::string& key, const std::string& sealed, std::string& plain) {
    const size_t prefix = sizeof kSealedPrefix - 1;
    if (sealed.compare(0, prefix, kSealedPrefix) != 0) return false;
    std::vector<unsigned char> raw;
    // 28 bytes, nonce plus tag, is the least that can be split; anything shorter would make
    // cipherSize below wrap around.
    if (!base64Decode(sealed.substr(prefix), raw) || raw.size() < kNonceSize + kTagSize) return false;
    if (!loadDeviceKey(false)) return false;
    const unsigned char* nonce = raw.data();
    const unsigned char* cipher = nonce + kNonceSize;
    size_t cipherSize = raw.size() - kNonceSize - kTagSize;
    unsigned char* tag = raw.data() + kNonceSize + cipherSize;
    std::string out(cipherSize, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    int len = 0;
    // Mirrors seal(): the same key name must be fed in before the ciphertext, and the expected tag
    // must be set before the final step, which does the comparison.
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, m_deviceKey.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len, cipher,
                                static_cast<int>(cipherSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + len, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // Decrypted bytes are unverified until the final step succeeds, so they stay in out until then
    // and are wiped on failure. The caller's plain is left as it was.
    if (ok) plain = std::move(out);
    else OPENSSL_cleanse(out.data(), out.size());
    return ok;
}

UserDefault::Stored UserDefault::lookup(const std::string& key) {
    Stored s;
    Object* o = m_values->objectForKey(key);
    if (!o) return s;
    // A protected key never falls through to the typed branches below, so an unsealed number or
    // text under it reads as None.
    if (isProtectedKey(key)) {
        auto* text = dynamic_cast<String*>(o);
        if (text && unseal(key, text->str(), s.text)) s.kind = Stored::Text;
        return s;
    }
    if (auto* t = dynamic_cast<String*>(o)) {
        s.kind = Stored::Text;
        s.text = t->str();
    } else if (auto* i = dynamic_cast<Integer*>(o)) {
        s.kind = Stored::Int;
        s.i = i->getValue();
    } else if (auto* d = dynamic_cast<Double*>(o)) {
        s.kind = Stored::Real;
        s.d = d->getValue();
    } else if (auto* f = dynamic_cast<Float*>(o)) {
        s.kind = Stored::Real;
        s.d = f->getValue();
    } else if (auto* b = dynamic_cast<Bool*>(o)) {
        s.kind = Stored::Boolean;
        s.b = b->getValue();
    }
    return s;
}

// Takes over the caller's reference to plain, on the failure path too. asText is what gets sealed:
// setting the integer 42 on a protected key seals "42", which getIntegerForKey later parses back.
void UserDefault::store(const std::string& key, Object* plain, const std::string& asText) {
    if (isProtectedKey(key)) {
        std::string sealed;
        if (!seal(key, asText, sealed)) {
            // The dictionary is not touched here, so an earlier value under the key stays and
            // nothing is written in the clear.
            log("UserDefault: cannot seal the value of %s; not stored", key.c_str());
            plain->release();
            return;
        }
        plain->release();
        plain = new String(sealed);
    }
    m_values->setObject(plain, key);
    // The dictionary must hold its own reference by now, since this drops the one that came with
    // new.
    plain->release();
    write();
}

bool UserDefault::write() {
    // The flag remembers a failed write so that flush() knows to retry; the value itself is
    // already in memory and getters return it.
    m_dirty = !FileUtils::getInstance()->writeToFile(m_values, m_path);
    if (m_dirty) log("UserDefault: cannot write %s", m_path.c_str());
    return !m_dirty;
}

bool UserDefault::flush() { return m_dirty ? write() : true; }

void UserDefault::purgeAll() {
    m_values->removeAllObjects();
    FileUtils::getInstance()->removeFile(m_path);
    // Cleared so that a later flush() does not write the deleted file back.
    m_dirty = false;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    Stored s = lookup(key);
    switch (s.kind) {
    case Stored::Text: return s.text;
    case Stored::Int: return std::to_string(s.i);
    case Stored::Real: return NumberText::fromDouble(s.d);
    case Stored::Boolean: return s.b ? "true" : "false";
    default: return defaultValue;
    }
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    Stored s = lookup(key);
    switch (s.kind) {
    case Stored::Text: {
        int v;
        return leadingInteger(s.text, v) ? v : defaultValue;
    }
    case Stored::Int: return s.i;
    case Stored::Real:
        // NaN fails both range tests below, and converting it or an out-of-range double to int is
        // undefined, so these checks must come before the cast.
        if (std::isnan(s.d)) return defaultValue;
        if (s.d >= static_cast<double>(INT_MAX)) return INT_MAX;
        if (s.d <= static_cast<double>(INT_MIN)) return INT_MIN;
        return static_cast<int>(s.d);
    case Stored::Boolean: return s.b ? 1 : 0;
    default: return defaultValue;
    }
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    Stored s = lookup(key);
    switch (s.kind) {
    case Stored::Text: {
        double v;
        return leadingDouble(s.text, v) ? v : defaultValue;
    }
    case Stored::Int: return s.i;
    case Stored::Real: return s.d;
    case Stored::Boolean: return s.b ? 1.0 : 0.0;
    default: return defaultValue;
    }
}

// A float survives the trip through double unchanged, so what setFloatForKey stored comes back
// exactly.
float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    Stored s = lookup(key);
    switch (s.kind) {
    case Stored::Text: {
        // The words are tried first because they have no leading number. After that "0.0" is
        // false, "2" is true and "yes" gives the default.
        if (s.text == "true") return true;
        if (s.text == "false") return false;
        double v;
        return leadingDouble(s.text, v) ? v != 0.0 : defaultValue;
    }
    case Stored::Int: return s.i != 0;
    case Stored::Real: return s.d != 0.0;
    case Stored::Boolean: return s.b;
    default: return defaultValue;
    }
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, new String(value), value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, new Integer(value), std::to_string(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    // Kept as a double, which is what the file gives back.
    store(key, new Double(value), NumberText::fromDouble(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, new Double(value), NumberText::fromDouble(value));
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, new Bool(value), value ? "true" : "false");
}

}  // namespace engine
