#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Crypto.h"
#include "src/data/TypeExtensions.h"

namespace Core::Data {

// The codec of save files. Records pass through their JSON text, so the codec itself needs no knowledge of them.
class IDataParser {
public:
    virtual ~IDataParser() = default;

    // The complete file content of a record.
    template <typename T>
    Engine::Bytes Serialize(const T& obj) {
        return SerializeText(Engine::JsonUtility::ToJson(obj), TypeExtensions::FormattedName<T>());
    }

    // The record of a complete file content; path only names the file in the error message.
    template <typename T>
    T Deserialize(std::string_view path, std::span<const std::uint8_t> bytes) {
        return Engine::JsonUtility::FromJson<T>(DeserializeText(path, bytes));
    }

    virtual Engine::Bytes SerializeText(std::string_view json, std::string_view recordType) = 0;
    virtual std::string DeserializeText(std::string_view path, std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace Core::Data
