#pragma once

#include <string_view>

#include "engine/platform/Crypto.h"
#include "src/data/PassPhraseType.h"

namespace Core::Data {

// The source of the save-file keys and of the salt that is also the cipher's IV.
class IDataProtectionProvider {
public:
    virtual ~IDataProtectionProvider() = default;

    virtual const Engine::Bytes& GetSalt() const = 0;
    // The key to encipher a record of the given type with.
    virtual PassPhraseType GetPassPhraseType(std::string_view recordType) const = 0;
    // A 32-byte key; any type but UserId gives the device key.
    virtual const Engine::Bytes& GetKey(PassPhraseType type) = 0;
};

}  // namespace Core::Data
