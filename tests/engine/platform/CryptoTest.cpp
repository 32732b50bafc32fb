/*
 * Checks key derivation and AES-256-CBC against published results, then checks that decryption
 * throws on bad input. Encryption writes into a buffer passed by the caller; decryption returns
 * the plaintext.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Bytes;
using Engine::Crypto;

namespace {

// Two digits make one byte, so "0c60" gives 0x0c and 0x60. An odd last digit would be ignored.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Published vectors: PBKDF2-HMAC-SHA1 of RFC 6070, AES-256-CBC of NIST SP 800-38A F.2.5.
TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1(Text("password"), Text("salt"), 1, 20),
              FromHex("0c60c80f961f0e71f3a9b524af6012062fe037a6"));
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1(Text("password"), Text("salt"), 2, 20),
              FromHex("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"));

    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    Bytes cipher;
    Crypto::Aes256CbcEncrypt(plain, key, iv, cipher);
    ASSERT_EQ(cipher.size(), 48u) << "a whole block of padding follows a plaintext of whole blocks";
    // The published ciphertext covers only the two plaintext blocks, so the third block, made by
    // padding, is left out here and checked by the round trip below.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32),
              FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    EXPECT_EQ(Crypto::Aes256CbcDecrypt(cipher, key, iv), plain);
}

TEST(Crypto, DecryptRejectsDamage) {
    const Bytes key(32, 7);
    const Bytes iv(16, 1);
    Bytes cipher;
    Crypto::Aes256CbcEncrypt(Text("some text"), key, iv, cipher);
    Bytes lastChanged = cipher;
    lastChanged.back() ^= 0xFF;
    // Nine characters pad to one block of 16 bytes, so the cases are no data, one byte short of a
    // block, and a full block whose altered end spoils the padding. Key and IV are fixed, so the
    // outcome does not vary.
    const Bytes cases[] = {{}, Bytes(cipher.begin(), cipher.begin() + 15), lastChanged};
    for (const Bytes& input : cases) {
        SCOPED_TRACE(input.size());
        EXPECT_THROW(Crypto::Aes256CbcDecrypt(input, key, iv), Engine::CryptoException);
    }
    // The ciphertext is intact here; the key has 16 bytes where AES-256 needs 32.
    EXPECT_THROW(Crypto::Aes256CbcDecrypt(cipher, Bytes(16, 7), iv), Engine::CryptoException);
}

}  // namespace
