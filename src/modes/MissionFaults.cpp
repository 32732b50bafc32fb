#include "src/modes/MissionFaults.h"

#include <set>
#include <utility>

#include "src/modes/GameMissionSetting.h"

namespace Core::Game::Mission::Bot {

using Core::Game::Mission::GameMissionSetting;
using Core::Game::Mission::TaskType;

namespace {

// The values a new unit of this board can have: the spawn tables and the preset units.
std::set<int> SeedValues(const Core::Game::GameConfig& config) {
    std::set<int> values;
    for (const auto& entry : config.SpawnUnitSetting) values.insert(entry.value);
    for (const auto& entry : config.StartSpawnUnitSetting) values.insert(entry.value);
    for (const auto& unit : config.CustomSpawn) values.insert(unit.Score);
    return values;
}

// A build goal counts merged units only (spawned and preset ones carry FromSpawn), so the target must be at least one
// merge above a value the board starts from, along a chain that never stands on the maximum, which stops merging.
bool CanBuild(const Core::Game::GameConfig& config, int target) {
    if (config.MultipleCoefficient < 2 || target > config.UnitMaxScore) return false;
    for (const int seed : SeedValues(config)) {
        if (seed < 1) continue;
        for (long long value = seed; value < target && value != config.UnitMaxScore;) {
            value *= config.MultipleCoefficient;
            if (value == target) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> FindMissionFaults(const GameMissionSetting& mission) {
    std::vector<std::string> faults;
    if (std::string problem = mission.Problem(); !problem.empty()) faults.push_back(std::move(problem));
    const auto& config = mission.GameConfig;
    if (config.Width < 1 || config.Height < 1)
        faults.push_back("board of " + std::to_string(config.Width) + " x " + std::to_string(config.Height));
    std::set<std::pair<int, int>> taken;
    for (const auto& unit : config.CustomSpawn)
        if (!taken.emplace(unit.X, unit.Y).second)
            faults.push_back("two preset units at (" + std::to_string(unit.X) + ", " + std::to_string(unit.Y) + ")");
    for (const auto& task : mission.Tasks) {
        if ((task.type == TaskType::Build || task.type == TaskType::Score) && task.targetValue < 1)
            faults.push_back("target " + std::to_string(task.targetValue) + " (below 1)");
        if (task.type == TaskType::Build && task.amount < 1)
            faults.push_back("build amount " + std::to_string(task.amount) + " (below 1)");
        if (task.type == TaskType::Build && task.targetValue >= 1 && !CanBuild(config, task.targetValue))
            faults.push_back("build target " + std::to_string(task.targetValue) +
                             " cannot be reached below the maximum " + std::to_string(config.UnitMaxScore) +
                             " by merges of x" + std::to_string(config.MultipleCoefficient));
    }
    return faults;
}

}  // namespace Core::Game::Mission::Bot
