#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/board/BoosterType.h"
#include "src/board/GameType.h"
#include "src/board/GameUnitData.h"
#include "src/board/SpawnUnitSetting.h"
#include "src/board/TileData.h"

namespace Core::Game {

// The board part of a setting, as the designer wrote it.
struct GameConfig {
    Game::GameType GameType = Game::GameType::Classic;
    int Width = 0;
    int Height = 0;
    std::vector<Game::SpawnUnitSetting> StartSpawnUnitSetting;
    std::vector<Game::SpawnUnitSetting> SpawnUnitSetting;
    int SpawnScore = 0;
    int UnitMaxScore = 0;
    int MultipleCoefficient = 0;
    std::vector<GameUnitData> CustomSpawn;
    std::vector<TileData> CustomTiles;
    std::vector<BoosterType> excludeBoosters;
};

void to_json(nlohmann::ordered_json& json, const GameConfig& config);
// Absent keys keep their defaults, so a setting written before a field existed still reads.
void from_json(const nlohmann::ordered_json& json, GameConfig& config);

}  // namespace Core::Game
