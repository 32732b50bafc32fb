#pragma once

#include <string>

namespace Core::Game {

enum class BoosterType : int {
    None = 0,
    Undo = 1,
    Increase = 2,
    DestroyChoose = 3,
    DestroyRandom = 4,
    RandomPlacing = 5
};

// The member name; the integer as text for a value with no member.
inline std::string BoosterTypeName(BoosterType type) {
    switch (type) {
        case BoosterType::None:
            return "None";
        case BoosterType::Undo:
            return "Undo";
        case BoosterType::Increase:
            return "Increase";
        case BoosterType::DestroyChoose:
            return "DestroyChoose";
        case BoosterType::DestroyRandom:
            return "DestroyRandom";
        case BoosterType::RandomPlacing:
            return "RandomPlacing";
    }
    return std::to_string(static_cast<int>(type));
}

// The type a member name stands for; None for a name that is no booster.
inline BoosterType BoosterTypeFromName(const std::string& name) {
    for (const BoosterType type : {BoosterType::Undo, BoosterType::Increase, BoosterType::DestroyChoose,
                                   BoosterType::DestroyRandom, BoosterType::RandomPlacing})
        if (BoosterTypeName(type) == name) return type;
    return BoosterType::None;
}

}  // namespace Core::Game
