#pragma once

#include <cstdint>

namespace Core::Data {

// Which key enciphers a save file; stored as the byte after the magic text.
enum class PassPhraseType : std::int32_t {
    DeviceId = 0,
    UserId = 1,
};

}  // namespace Core::Data
