#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/JsonField.h"

namespace Core::AdsSystem {

// The end of the ad-free period in Unix milliseconds (UTC); -1: ads off without end; 0: no period.
struct AdvertisementSaveData {
    std::int64_t dateOfActivate = 0;

    bool operator==(const AdvertisementSaveData&) const = default;
    int GetHashCode() const { return static_cast<int>(dateOfActivate ^ (dateOfActivate >> 32)); }

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("dateOfActivate", &AdvertisementSaveData::dateOfActivate)};
    }
};

}  // namespace Core::AdsSystem
