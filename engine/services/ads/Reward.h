#pragma once

#include <string>

namespace Engine::Ads {

// The reward of a rewarded ad watched to the end.
struct Reward {
    std::string type;
    double amount = 0.0;
};

}  // namespace Engine::Ads
