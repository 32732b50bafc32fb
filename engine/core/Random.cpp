/*
 * Draws numbers from one generator shared by the process, seeded from the random device until Seed
 * restarts it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(std::uint32_t seed) {
    Engine().seed(seed);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a closed grid so that max itself can come up.
    constexpr std::uint32_t steps = 1u << 24;
    // Both ends are included, so k can equal steps and give t = 1; a float holds every whole
    // number up to 2^24 exactly.
    const std::uint32_t k = std::uniform_int_distribution<std::uint32_t>(0, steps)(Engine());
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper end, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

}  // namespace Engine
