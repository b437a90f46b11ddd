#pragma once
// The stand-in server's RSA key pair, made once per process at test time (never stored in the
// repository), and the sealed public-key file the client ships as "vosk_public".
#include <string>

namespace standin {

class ServerKeys {
public:
    // The process-wide pair (2048 bits), generated on first use. Thread-safe.
    static const ServerKeys& shared();

    // SubjectPublicKeyInfo PEM text.
    const std::string& publicPem() const { return m_publicPem; }
    int keyBytes() const { return m_keyBytes; }

    // PKCS #1 v1.5 decryption with the private key; false when the block does not decrypt.
    bool decrypt(const std::string& cipher, std::string& plain) const;

    // The packaged key file: the PEM text sealed with the protocol key the way the client
    // unseals it.
    std::string sealedPublicKey(const std::string& protocolKey) const;
    // Writes it as dir + "vosk_public"; false when the file cannot be written.
    bool writePublicKeyFile(const std::string& dir, const std::string& protocolKey) const;

    ~ServerKeys();
    ServerKeys(const ServerKeys&) = delete;
    ServerKeys& operator=(const ServerKeys&) = delete;

private:
    ServerKeys();
    void* m_key = nullptr;  // EVP_PKEY
    std::string m_publicPem;
    int m_keyBytes = 0;
};

}  // namespace standin
