/*
 * Wraps OpenSSL to derive keys from passwords and to encipher and decipher byte blocks with
 * AES-256-CBC and padding. Both directions take their context from NewContext, which checks the
 * key and IV sizes before OpenSSL sees them. A step that OpenSSL refuses becomes a
 * CryptoException, and input sizes pass through CheckedLength because OpenSSL counts them in int.
 */
#include "engine/platform/Crypto.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Engine {
namespace {

// Lets unique_ptr free the context on each way out, exceptions included.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Fetched once: looking the algorithm up again for every file costs more than enciphering it.
const EVP_CIPHER* Aes256Cbc() {
    // Kept for the life of the program. A failed fetch is kept as well, so later calls throw again
    // without another try.
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (!cipher) throw CryptoException("AES-256-CBC is not available.");
    return cipher;
}

CipherContext NewContext(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, bool encrypt) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the spans hold, so a
    // short one would be read past its end.
    if (key.size() != Crypto::KeySize) throw CryptoException("The key must be 32 bytes.");
    if (iv.size() != Crypto::BlockSize) throw CryptoException("The IV must be 16 bytes.");
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), Aes256Cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoException("The cipher could not be set up.");
    }
    return context;
}

int CheckedLength(std::size_t size) {
    // One block is held back from the limit because padding can make the output up to 16 bytes
    // longer than the input, and that length must fit an int too.
    if (size > static_cast<std::size_t>(INT32_MAX) - Crypto::BlockSize) throw CryptoException("The input is too long.");
    return static_cast<int>(size);
}

}  // namespace

Bytes Crypto::Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations,
                             std::size_t length) {
    Bytes key(length);
    static const char empty = 0;  // OpenSSL wants a pointer even for an empty password
    const char* pass = password.empty() ? &empty : reinterpret_cast<const char*>(password.data());
    if (PKCS5_PBKDF2_HMAC(pass, CheckedLength(password.size()), salt.data(), CheckedLength(salt.size()), iterations,
                          EVP_sha1(), CheckedLength(length), key.data()) != 1) {
        throw CryptoException("The key could not be derived.");
    }
    return key;
}

void Crypto::Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv, Bytes& out) {
    const CipherContext context = NewContext(key, iv, true);
    // Output is appended, so bytes already in out stay in front of it.
    const std::size_t start = out.size();
    // Padding adds 1 to 16 bytes, so a full block grows by another: 15 bytes become 16, and 16
    // become 32. The resize may move the storage, so plain must not be a view of out.
    out.resize(start + (plain.size() / BlockSize + 1) * BlockSize);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out.data() + start, &written, plain.data(), CheckedLength(plain.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + start + written, &last) != 1) {
        out.resize(start);
        throw CryptoException("The data could not be enciphered.");
    }
    out.resize(start + static_cast<std::size_t>(written + last));
}

Bytes Crypto::Aes256CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv) {
    // Padded output has at least one block, so empty input cannot be a whole message.
    if (cipher.empty() || cipher.size() % BlockSize != 0) {
        throw CryptoException("The input data is not a complete block.");
    }
    const CipherContext context = NewContext(key, iv, false);
    Bytes plain(cipher.size());
    int written = 0;
    int last = 0;
    // Update holds back the last block; Final checks its padding and gives the rest. For 32 bytes
    // in, Update writes 16 and Final 0 to 15.
    if (EVP_CipherUpdate(context.get(), plain.data(), &written, cipher.data(), CheckedLength(cipher.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), plain.data() + written, &last) != 1) {
        // Wipes the partly deciphered bytes before their memory is freed. A wrong key usually ends
        // here, but its padding can look valid by chance, so success does not prove the key right.
        Cleanse(plain);
        throw CryptoException("Padding is invalid and cannot be removed.");
    }
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return plain;
}

void Crypto::Cleanse(std::span<std::uint8_t> secret) {
    // A plain memset on memory about to be freed may be optimised away; OPENSSL_cleanse is made to
    // stay.
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
}

}  // namespace Engine
