#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "src/data/IDataParser.h"
#include "src/data/IDataProtectionProvider.h"

namespace Core::Data {

// The save-file format: the magic text, one byte naming the key, then the AES-256-CBC ciphertext of the JSON text.
class CipherDataParser final : public IDataParser {
public:
    static constexpr std::size_t MagicSize = 15;
    static const std::array<std::uint8_t, MagicSize>& MAGIC();

    explicit CipherDataParser(std::shared_ptr<IDataProtectionProvider> dataProtectionProvider);

    Engine::Bytes SerializeText(std::string_view json, std::string_view recordType) override;
    std::string DeserializeText(std::string_view path, std::span<const std::uint8_t> bytes) override;

    // Both run to completion before they return; the names are kept from the save format's first version.
    Engine::Bytes EncryptAsync(std::span<const std::uint8_t> plainTextBytes, PassPhraseType type);
    std::string DecryptAsync(std::span<const std::uint8_t> cipherTextBytes, std::string_view path);

private:
    std::shared_ptr<IDataProtectionProvider> _dataProtectionProvider;
    // The save writer enciphers on its own thread while the main thread reads: the keys are derived on first use.
    std::mutex _keys;
};

}  // namespace Core::Data
