#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Ads {

enum class ChildDirectedTreatment : std::int32_t { Unspecified = -1, False = 0, True = 1 };

// Settings that apply to every request the network gets.
struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
    ChildDirectedTreatment TagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
};

}  // namespace Engine::Ads
