#pragma once

#include <cstdint>

namespace Core {

// Counts the pauses that windows hold across the whole application: the engine's time scale stays 0 while at least
// one is held and goes back to 1 when the last is released.
class TimeManager {
public:
    TimeManager() = default;
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;

    void Pause();
    // Releasing more pauses than were taken keeps the count at 0 (and the time scale at 1).
    void UnPause();
    std::int32_t AmountCallPause() const { return _amountCallPause; }

private:
    std::int32_t _amountCallPause = 0;
};

}  // namespace Core
