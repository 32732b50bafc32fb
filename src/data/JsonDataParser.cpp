/*
 * Copies JSON text to bytes and back unchanged, ignoring record type and path and checking nothing
 * on the way.
 */
#include "src/data/JsonDataParser.h"

namespace Core::Data {

Engine::Bytes JsonDataParser::SerializeText(std::string_view json, std::string_view) {
    return Engine::Bytes(json.begin(), json.end());
}

std::string JsonDataParser::DeserializeText(std::string_view, std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace Core::Data
