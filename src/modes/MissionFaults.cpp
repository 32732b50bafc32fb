#include "src/modes/MissionFaults.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "src/board/GameUtil.h"
#include "src/modes/GameMissionSetting.h"

namespace Core::Game::Mission::Bot {

using Core::Game::GameUnitAttribute;
using Core::Game::TileAttribute;
using Core::Game::Mission::GameMissionSetting;
using Core::Game::Mission::LimitationType;
using Core::Game::Mission::TaskType;

namespace {

constexpr long long IntMax = std::numeric_limits<int>::max();
// No finger swipes faster than this; the score ceiling of a countdown counts the shifts a player could fit in it.
constexpr long long MostSwipesPerSecond = 10;

std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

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

// The counting goals finish when the board holds none of what they count; the entrance window shows the authored
// targetValue as that count, so it must be the count the board starts with.
struct Counted {
    const char* what;
    int count;
};

Counted CountAtStart(const Core::Game::GameConfig& config, TaskType type) {
    const auto units = [&config](GameUnitAttribute flag) {
        return static_cast<int>(std::count_if(config.CustomSpawn.begin(), config.CustomSpawn.end(),
                                              [flag](const auto& unit) { return unit.HasAttribute(flag); }));
    };
    switch (type) {
        case TaskType::ClearBroken:
            return {"rubble", units(GameUnitAttribute::IsCleanable)};
        case TaskType::CollectBalloon:
            return {"balloons", units(GameUnitAttribute::IsBalloon)};
        case TaskType::ClearTile:
            return {"cracked ground tiles",
                    static_cast<int>(
                        std::count_if(config.CustomTiles.begin(), config.CustomTiles.end(),
                                      [](const auto& tile) { return tile.HasAttribute(TileAttribute::Cleanable); }))};
        default:
            return {nullptr, 0};
    }
}

void CheckBounds(const GameMissionSetting& mission, std::vector<std::string>& faults) {
    const auto& config = mission.GameConfig;
    const auto side = [](int value) { return value >= 1 && value <= MissionBounds::MaxBoardSide; };
    if (!side(config.Width) || !side(config.Height))
        faults.push_back("board of " + std::to_string(config.Width) + " x " + std::to_string(config.Height) +
                         " (each side from 1 to " + std::to_string(MissionBounds::MaxBoardSide) + ")");
    if (config.SpawnUnitSetting.size() > static_cast<std::size_t>(MissionBounds::MaxSpawnTableEntries) ||
        config.StartSpawnUnitSetting.size() > static_cast<std::size_t>(MissionBounds::MaxSpawnTableEntries))
        faults.push_back("a spawn table of more than " + std::to_string(MissionBounds::MaxSpawnTableEntries) +
                         " entries");
    for (const auto& limit : mission.LimitationsData) {
        const int most = limit.Type == LimitationType::Time ? MissionBounds::MaxSeconds : MissionBounds::MaxSteps;
        if (limit.TargetValue > most)
            faults.push_back(LimitationTypeName(limit.Type) + " limit of " + std::to_string(limit.TargetValue) +
                             " (at most " + std::to_string(most) + ")");
    }
}

void CheckCells(const Core::Game::GameConfig& config, std::vector<std::string>& faults) {
    std::set<std::pair<int, int>> units;
    for (const auto& unit : config.CustomSpawn)
        if (!units.emplace(unit.X, unit.Y).second) faults.push_back("two preset units at " + Cell(unit.X, unit.Y));
    std::set<std::pair<int, int>> tiles;
    for (const auto& tile : config.CustomTiles)
        if (!tiles.emplace(tile.x, tile.y).second) faults.push_back("two tiles at " + Cell(tile.x, tile.y));
}

void CheckTask(const GameMissionSetting& mission, const TaskTargetData& task, std::vector<std::string>& faults) {
    const auto& config = mission.GameConfig;
    switch (task.type) {
        case TaskType::Build:
            if (task.targetValue < 1) {
                faults.push_back("target " + std::to_string(task.targetValue) + " (below 1)");
            } else if (!CanBuild(config, task.targetValue)) {
                faults.push_back("build target " + std::to_string(task.targetValue) +
                                 " cannot be reached below the maximum " + std::to_string(config.UnitMaxScore) +
                                 " by merges of x" + std::to_string(config.MultipleCoefficient));
            }
            if (task.amount < 1 || task.amount > MissionBounds::MaxBuildAmount)
                faults.push_back("build amount " + std::to_string(task.amount) + " (from 1 to " +
                                 std::to_string(MissionBounds::MaxBuildAmount) + ")");
            break;
        case TaskType::Score:
            if (task.targetValue < 1) {
                faults.push_back("target " + std::to_string(task.targetValue) + " (below 1)");
            } else if (const long long ceiling = ScoreCeiling(mission); task.targetValue > ceiling) {
                faults.push_back("score target " + std::to_string(task.targetValue) +
                                 " cannot be reached: the board's units and limits make at most " +
                                 std::to_string(ceiling));
            }
            break;
        default: {
            const Counted counted = CountAtStart(config, task.type);
            if (!counted.what) break;
            if (counted.count == 0)
                faults.push_back(std::string("a goal to clear the ") + counted.what +
                                 " on a board that starts without any");
            else if (task.targetValue != counted.count)
                faults.push_back("targetValue " + std::to_string(task.targetValue) + " for the " + counted.what +
                                 ", but the board starts with " + std::to_string(counted.count));
            break;
        }
    }
}

}  // namespace

long long ScoreCeiling(const GameMissionSetting& mission) {
    const auto& config = mission.GameConfig;
    const long long cells = std::max(0LL, static_cast<long long>(config.Width)) * std::max(0, config.Height);
    const long long start =
        !config.CustomSpawn.empty()
            ? static_cast<long long>(config.CustomSpawn.size())
            : std::min<long long>(cells, static_cast<long long>(config.StartSpawnUnitSetting.size()));
    long long shifts = IntMax;
    for (const auto& limit : mission.LimitationsData) {
        const long long allowed = limit.Type == LimitationType::Time
                                      ? static_cast<long long>(limit.TargetValue) * MostSwipesPerSecond
                                      : static_cast<long long>(limit.TargetValue);
        shifts = std::min(shifts, std::max(0LL, allowed));
    }
    // Each shift spawns at most one unit, and each merge takes one unit off the board.
    const long long units = start + (config.SpawnUnitSetting.empty() ? 0 : shifts);
    const long long merges = std::max(0LL, units - 1);
    if (merges == 0) return 0;
    // A unit rises one step per merge with an equal one, so n units lift none higher than log2(n) steps.
    long long biggest = 0;
    for (const int seed : SeedValues(config)) biggest = std::max<long long>(biggest, seed);
    const long long growth = std::max(1, config.MultipleCoefficient);
    for (long long left = units; left > 1 && biggest < IntMax; left /= 2) biggest = std::min(IntMax, biggest * growth);
    // A merge raises the board's score by at most its result's whole worth, and a combo multiplies a swipe's gain by
    // at most one more than the merges before it.
    const long long perMerge = Core::Game::GameUtil::GetAllScoreFromValue(static_cast<int>(biggest));
    if (perMerge <= 0) return 0;
    const long double ceiling = static_cast<long double>(merges) * static_cast<long double>(merges + 1) * perMerge;
    return ceiling >= static_cast<long double>(IntMax) ? IntMax : static_cast<long long>(ceiling);
}

std::vector<std::string> FindMissionFaults(const GameMissionSetting& mission) {
    std::vector<std::string> faults;
    if (std::string problem = mission.Problem(); !problem.empty()) faults.push_back(std::move(problem));
    CheckBounds(mission, faults);
    CheckCells(mission.GameConfig, faults);
    for (const auto& task : mission.Tasks) CheckTask(mission, task, faults);
    return faults;
}

}  // namespace Core::Game::Mission::Bot
