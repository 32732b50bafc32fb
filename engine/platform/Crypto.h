#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

// A cipher or key-derivation failure (wrong key, damaged or cut ciphertext).
class CryptoException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The few primitives the save files need: AES-256-CBC with PKCS#7 padding and PBKDF2-HMAC-SHA1.
class Crypto {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    static Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                int iterations, std::size_t length);

    // Appends the ciphertext of plain (always at least one block) to out.
    static void Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> iv, Bytes& out);
    // Throws CryptoException when the input is not whole blocks or the padding is wrong.
    static Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv);

    // Wipes a secret so it does not linger in freed memory.
    static void Cleanse(std::span<std::uint8_t> secret);
};

}  // namespace Engine
