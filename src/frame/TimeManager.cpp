/*
 * Turns a count of pauses into the engine's time scale.
 */
#include "src/frame/TimeManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Core {

void TimeManager::Pause() {
    ++_amountCallPause;
    Engine::Time::SetTimeScale(0.0f);
}

void TimeManager::UnPause() {
    // With two held, left is 1 and time stays stopped; with none held, left is -1 and 0 is stored.
    const std::int32_t left = _amountCallPause - 1;
    _amountCallPause = std::max(left, 0);
    if (left <= 0) Engine::Time::SetTimeScale(1.0f);
}

}  // namespace Core
