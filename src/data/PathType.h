#pragma once

#include <cstdint>

namespace Core::Data {

// The base folder a relative save path is joined to; only Persistent is used by the game.
enum class PathType : std::int32_t {
    Persistent = 0,
    Cash = 1,
    Streaming = 2,
    Application = 3,
    Console = 4,
};

}  // namespace Core::Data
