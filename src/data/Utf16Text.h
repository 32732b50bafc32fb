#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Core::Data {

class Utf16Text {
public:
    // Text file bytes as UTF-8: a UTF-8 byte-order mark is dropped, a UTF-16 one (either byte order) converts the
    // rest; without a mark the bytes are taken as UTF-8.
    static std::string DecodeWithBom(std::span<const std::uint8_t> bytes);
};

}  // namespace Core::Data
