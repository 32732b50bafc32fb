#pragma once

#include <cstdint>

namespace Engine {

// The engine's platform identifiers, numbered as the phone builds number them (configurations are keyed by them).
enum class RuntimePlatform : std::int32_t { Android = 11, LinuxPlayer = 13 };

}  // namespace Engine
