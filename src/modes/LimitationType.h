#pragma once

#include <string>

namespace Core::Game::Mission {

// The limits of a mission run; stored as its number in the mission assets.
enum class LimitationType : int { None = 0, Time = 1, Steps = 2 };

// True for the limits a run can make; None and numbers without a member are not.
inline bool IsPlayableLimitation(LimitationType type) {
    return type == LimitationType::Time || type == LimitationType::Steps;
}

// The member name, also the key of the limitation in the completion report.
inline std::string LimitationTypeName(LimitationType type) {
    switch (type) {
        case LimitationType::None:
            return "None";
        case LimitationType::Time:
            return "Time";
        case LimitationType::Steps:
            return "Steps";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Core::Game::Mission
