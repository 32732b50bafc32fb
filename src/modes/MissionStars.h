#pragma once

#include <vector>

namespace Core::Game::Mission {

// The star rule of a won mission: the mean over the limits of what each has left against what it allowed, above 0.3
// three stars, above 0.1 two, else one. A mean of exactly 0.3 takes two: it must never earn less than a worse result.
class MissionStars {
public:
    struct Limit {
        int left = 0;
        int target = 0;
    };

    // One star without limits, as there is nothing to measure.
    static int For(const std::vector<Limit>& limits);
};

}  // namespace Core::Game::Mission
