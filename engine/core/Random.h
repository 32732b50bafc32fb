#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The engine's random source. The game never seeds it; test hosts do, to replay a game.
class Random {
public:
    // A real in [min, max], both ends included.
    static float Range(float min, float max);
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    static void Seed(std::uint32_t seed);

private:
    static std::mt19937& Engine();
};

}  // namespace Engine
