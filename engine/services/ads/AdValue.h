#pragma once

#include <cstdint>
#include <string>

namespace Engine::Ads {

// What an impression earned, reported by the paid events.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

}  // namespace Engine::Ads
