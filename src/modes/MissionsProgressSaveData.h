#pragma once

#include <tuple>
#include <vector>

#include "engine/core/JsonField.h"
#include "src/board/GameData.h"
#include "src/modes/MissionSaveData.h"

namespace Core::Game::Mission {

// The mission mode's only saved record: the best stars of every mission won, in the order they were first won.
// The board snapshot is never filled; it stays an empty list of units.
struct MissionsProgressSaveData {
    std::vector<MissionSaveData> missionsData;
    GameData gameData{std::vector<GameUnitData>{}};

    bool operator==(const MissionsProgressSaveData& other) const;
    int GetHashCode() const;

    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("missionsData", &MissionsProgressSaveData::missionsData),
                          Engine::Field("gameData", &MissionsProgressSaveData::gameData)};
    }
};

}  // namespace Core::Game::Mission
