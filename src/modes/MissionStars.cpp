#include "src/modes/MissionStars.h"

namespace Core::Game::Mission {

// Each ratio in single precision, the mean summed in double and taken back to single, as the rule is written.
int MissionStars::For(const std::vector<Limit>& limits) {
    if (limits.empty()) return 1;
    double sum = 0.0;
    for (const Limit& limit : limits) sum += static_cast<float>(limit.left) / static_cast<float>(limit.target);
    const auto average = static_cast<float>(sum / static_cast<double>(limits.size()));
    if (average > 0.3f) return 3;
    if (average > 0.1f) return 2;
    return 1;
}

}  // namespace Core::Game::Mission
