#pragma once

#include <limits>

namespace Core::Game::Mission {

// Mission starts of this run of the program whose entrance window has closed; feeds the interstitial rule. The
// project container owns the one count, so it is kept across scene loads, starts at 0 with every run and is never
// saved.
class MissionLaunchCount {
public:
    int Value() const { return _value; }
    // Stops at its maximum rather than wrapping to a negative count.
    void Add() {
        if (_value < std::numeric_limits<int>::max()) ++_value;
    }

private:
    int _value = 0;
};

}  // namespace Core::Game::Mission
