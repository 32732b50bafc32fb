#include "src/board/GameUnitData.h"

namespace Core::Game {

std::size_t GameUnitData::GetHashCode() const {
    std::size_t hash = 17;
    const auto mix = [&hash](std::size_t value) { hash = hash * 31 + value; };
    mix(std::hash<int>{}(Score));
    mix(std::hash<int>{}(X));
    mix(std::hash<int>{}(Y));
    mix(std::hash<int>{}(StageClean));
    mix(std::hash<int>{}(static_cast<int>(attributes)));
    mix(std::hash<std::uint64_t>{}(_id.High));
    mix(std::hash<std::uint64_t>{}(_id.Low));
    return hash;
}

}  // namespace Core::Game
