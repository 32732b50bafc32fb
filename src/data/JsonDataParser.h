#pragma once

#include "src/data/IDataParser.h"

namespace Core::Data {

// Plain-text save files: the bare UTF-8 JSON, no magic, no cipher. Handy when looking into saves by hand.
class JsonDataParser final : public IDataParser {
public:
    Engine::Bytes SerializeText(std::string_view json, std::string_view recordType) override;
    std::string DeserializeText(std::string_view path, std::span<const std::uint8_t> bytes) override;
};

}  // namespace Core::Data
