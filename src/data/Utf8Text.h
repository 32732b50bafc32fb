#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Core::Data {

class Utf8Text {
public:
    // The bytes as UTF-8 text, each malformed sequence replaced by U+FFFD, so a message built from them stays valid.
    static std::string Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Core::Data
