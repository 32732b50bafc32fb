#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Crypto.h"
#include "src/data/PathType.h"

namespace Core::Data {

// Whole-file access by relative path ("/AppData/...") and base folder.
class IDataWriter {
public:
    virtual ~IDataWriter() = default;

    // Replaces the whole file; false (after logging) when it could not be written, the old content then kept.
    virtual bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> data, PathType pathType) = 0;
    virtual void WriteAllText(std::string_view path, std::string_view text, PathType pathType) = 0;
    virtual Engine::Bytes ReadAllBytes(std::string_view path, PathType pathType) = 0;
    virtual std::string ReadAllText(std::string_view path, PathType pathType) = 0;
};

}  // namespace Core::Data
