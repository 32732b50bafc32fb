/*
 * Turns record text into save-file bytes and back. SerializeText picks the key by record type and
 * EncryptAsync writes that choice into the header; DecryptAsync reads it back from there, so
 * loading needs no record type. The two text methods hold the key lock around the whole operation.
 */
#include "src/data/CipherDataParser.h"

#include <algorithm>
#include <cstring>

#include "src/data/SaveFileException.h"
#include "src/data/Utf8Text.h"

namespace Core::Data {

const std::array<std::uint8_t, CipherDataParser::MagicSize>& CipherDataParser::MAGIC() {
    static const std::array<std::uint8_t, MagicSize> magic = [] {
        constexpr std::string_view text = "Korvanthel Data";
        // Ties the text to the header size; the offsets of the key byte and the ciphertext both
        // follow from it.
        static_assert(text.size() == MagicSize);
        std::array<std::uint8_t, MagicSize> bytes{};
        std::copy(text.begin(), text.end(), bytes.begin());
        return bytes;
    }();
    return magic;
}

CipherDataParser::CipherDataParser(std::shared_ptr<IDataProtectionProvider> dataProtectionProvider)
    : _dataProtectionProvider(std::move(dataProtectionProvider)) {}

Engine::Bytes CipherDataParser::SerializeText(std::string_view json, std::string_view recordType) {
    // Locked here rather than in EncryptAsync, where a second lock of this non-recursive mutex on
    // the same thread would deadlock.
    const std::lock_guard lock(_keys);
    const auto* plain = reinterpret_cast<const std::uint8_t*>(json.data());
    return EncryptAsync({plain, json.size()}, _dataProtectionProvider->GetPassPhraseType(recordType));
}

std::string CipherDataParser::DeserializeText(std::string_view path, std::span<const std::uint8_t> bytes) {
    const std::lock_guard lock(_keys);
    return DecryptAsync(bytes, path);
}

Engine::Bytes CipherDataParser::EncryptAsync(std::span<const std::uint8_t> plainTextBytes, PassPhraseType type) {
    Engine::Bytes buffer(MagicSize + 1);
    // Reserves the full size, counting a whole padding block when the text already ends on one: 20
    // bytes give 16 + 32 = 48, and so do 16 bytes.
    buffer.reserve(MagicSize + 1 + (plainTextBytes.size() / Engine::Crypto::BlockSize + 1) * Engine::Crypto::BlockSize);
    std::memcpy(buffer.data(), MAGIC().data(), MagicSize);
    buffer[MagicSize] = static_cast<std::uint8_t>(static_cast<std::int32_t>(type) & 0xFF);
    Engine::Crypto::Aes256CbcEncrypt(plainTextBytes, _dataProtectionProvider->GetKey(type),
                                     _dataProtectionProvider->GetSalt(), buffer);
    return buffer;
}

std::string CipherDataParser::DecryptAsync(std::span<const std::uint8_t> cipherTextBytes, std::string_view path) {
    std::array<std::uint8_t, MagicSize> found{};
    // A file shorter than the magic leaves zeros at the end of found, so it fails the comparison
    // below instead of being read past its end.
    std::copy_n(cipherTextBytes.begin(), std::min(MagicSize, cipherTextBytes.size()), found.begin());
    if (found != MAGIC()) {
        const auto text = [](const auto& bytes) { return Utf8Text::Decode({bytes.data(), bytes.size()}); };
        throw SaveFileException("Wrong MAGIC word. Found: \"" + text(found) + "\" | Expected: \"" + text(MAGIC()) +
                                "\" | " + std::string(path));
    }
    // No stored byte reads as -1, so it marks a file that ends right after the magic.
    const int typeByte = cipherTextBytes.size() > MagicSize ? cipherTextBytes[MagicSize] : -1;
    const Engine::Bytes& key = _dataProtectionProvider->GetKey(static_cast<PassPhraseType>(typeByte));
    // For such a 15-byte file start is 15, giving an empty ciphertext; subspan(16) would be out of
    // range.
    const std::size_t start = std::min(cipherTextBytes.size(), MagicSize + 1);
    Engine::Bytes plain =
        Engine::Crypto::Aes256CbcDecrypt(cipherTextBytes.subspan(start), key, _dataProtectionProvider->GetSalt());
    std::string text(plain.begin(), plain.end());
    Engine::Crypto::Cleanse(plain);
    return text;
}

}  // namespace Core::Data
