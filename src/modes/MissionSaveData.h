#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/core/JsonField.h"

namespace Core::Game::Mission {

// One won mission's best: its star count under its guid. The default entry (0 stars, no guid) stands for "no entry".
struct MissionSaveData {
    int stars = 0;
    std::string guid;

    bool operator==(const MissionSaveData&) const = default;
    int GetHashCode() const {
        const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(guid));
        return static_cast<int>(hash * 397u ^ static_cast<std::uint32_t>(stars));
    }

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("stars", &MissionSaveData::stars),
                          Engine::Field("guid", &MissionSaveData::guid)};
    }
};

}  // namespace Core::Game::Mission
