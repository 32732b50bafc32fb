/*
 * Follows a run's tasks on the board without the scene and measures how much of them is left. The
 * constructor copies the tasks and the cleanable tiles; OnStep then updates both after a turn,
 * while Distance reads the same state and changes nothing. A finished goal is passed over by both,
 * so what happens on the board later cannot reopen it. OnStep is more than a check: build goals
 * remove units from the map it is given.
 */
#include "src/modes/MissionGoals.h"

#include <algorithm>
#include <cmath>

#include "src/board/GameUnitMap.h"

namespace Core::Game::Mission::Bot {

using Core::Game::Cell;
using Core::Game::GameUnitAttribute;
using Core::Game::GameUnitData;
using Core::Game::GameUnitMap;
using Core::Game::TileAttribute;
using Core::Game::Mission::TaskType;

MissionGoals::MissionGoals(const Core::Game::Mission::GameMissionSetting& mission) {
    for (const auto& task : mission.Tasks) _goals.push_back({task});
    for (const auto& tile : mission.GameConfig.CustomTiles)
        if (tile.HasAttribute(TileAttribute::Cleanable)) _tiles.push_back(tile);
}

namespace {

int CountWith(const GameUnitMap& map, GameUnitAttribute flag) {
    int count = 0;
    map.Units().ForEach([&](const Cell&, const GameUnitData& unit) { count += unit.HasAttribute(flag) ? 1 : 0; });
    return count;
}

}  // namespace

void MissionGoals::OnStep(GameUnitMap& map, int totalScore) {
    // The goals hear the turn in the mission's order, as the scene's tasks do: a build goal listed first takes its
    // merged units away before a tile goal after it looks for merges.
    for (Goal& goal : _goals) {
        if (goal.finished) continue;
        switch (goal.data.type) {
            case TaskType::Build:
                // The body removes units from the map, so it walks the list from ToList rather
                // than visiting with ForEach. Every match is taken, even beyond the amount: with 2
                // wanted and 3 on the board, taken ends at 3, hence the >= below.
                for (const auto& [cell, unit] : map.Units().ToList())
                    if (unit.Score == goal.data.targetValue && !unit.HasAttribute(GameUnitAttribute::FromSpawn)) {
                        map.Remove(cell, true);
                        ++goal.taken;
                    }
                goal.finished = goal.taken >= goal.data.amount;
                break;
            case TaskType::Score:
                goal.finished = totalScore >= goal.data.targetValue;
                break;
            case TaskType::ClearBroken:
                goal.finished = CountWith(map, GameUnitAttribute::IsCleanable) <= 0;
                break;
            case TaskType::CollectBalloon:
                goal.finished = CountWith(map, GameUnitAttribute::IsBalloon) <= 0;
                break;
            case TaskType::ClearTile:
                // A tile leaves the list for good once a merged unit stands on it, even if that
                // unit moves off later.
                std::erase_if(_tiles, [&map](const Core::Game::TileData& tile) {
                    GameUnitData unit;
                    return map.GetUnitByCell({tile.x, tile.y}, unit) && unit.HasAttribute(GameUnitAttribute::IsMerged);
                });
                goal.finished = _tiles.empty();
                break;
            // A type without a case never finishes, so AllFinished stays false for its mission.
            default:
                break;
        }
    }
}

bool MissionGoals::AllFinished() const {
    // True for a mission without tasks.
    return std::all_of(_goals.begin(), _goals.end(), [](const Goal& goal) { return goal.finished; });
}

double MissionGoals::Distance(const GameUnitMap& map, int totalScore, int multiplier) const {
    double distance = 0;
    // At least 2, because the logarithm of 1 is 0 and growth is a divisor.
    const double growth = std::log(std::max(2, multiplier));
    for (const Goal& goal : _goals) {
        if (goal.finished) continue;
        switch (goal.data.type) {
            case TaskType::Build: {
                // Each missing unit costs one, less the share of the way the biggest units on the board have come.
                const double target = std::log(std::max(2, goal.data.targetValue)) / growth;
                std::vector<double> progress;
                // Progress is the unit's share of the target on a logarithmic scale: 8 towards 64
                // is 3 doublings of 6, so 0.5.
                map.Units().ForEach([&](const Cell&, const GameUnitData& unit) {
                    if (unit.Score > 1 && unit.Score < goal.data.targetValue)
                        progress.push_back(std::log(unit.Score) / growth / target);
                });
                // Reverse iterators sort in descending order, so the biggest units are matched to
                // the missing ones first.
                std::sort(progress.rbegin(), progress.rend());
                // Units beyond those on the board have come no way at all: each of them costs a whole one.
                const long long missing = std::max(0LL, static_cast<long long>(goal.data.amount) - goal.taken);
                const std::size_t started = std::min(progress.size(), static_cast<std::size_t>(missing));
                // Squaring favours one big unit over several small ones. With 2 missing and a
                // single 8 towards 64, the cost is 1 - 0.9 * 0.25 = 0.775, plus 1 for the other:
                // 1.775.
                for (std::size_t i = 0; i < started; ++i) distance += 1.0 - 0.9 * progress[i] * progress[i];
                distance += static_cast<double>(missing - static_cast<long long>(started));
                break;
            }
            case TaskType::Score:
                // Falls from 4 at no score to 0 at the target: 250 of 1000 gives 3. The leading
                // 4.0 keeps the division out of integers.
                distance += 4.0 * std::max(0, goal.data.targetValue - totalScore) / std::max(1, goal.data.targetValue);
                break;
            case TaskType::ClearBroken:
                map.Units().ForEach([&](const Cell&, const GameUnitData& unit) {
                    // The stage counts too, so a unit at stage 2 costs 3 and a lower stage already
                    // shortens the distance.
                    if (unit.HasAttribute(GameUnitAttribute::IsCleanable)) distance += 1.0 + unit.StageClean;
                });
                break;
            case TaskType::CollectBalloon:
                map.Units().ForEach([&](const Cell&, const GameUnitData& unit) {
                    if (unit.HasAttribute(GameUnitAttribute::IsBalloon)) distance += 1.0;
                });
                break;
            case TaskType::ClearTile:
                for (const auto& tile : _tiles) {
                    // A tile clears under a merge: a unit standing on it is half-way there.
                    distance += map.HasUnitByCell({tile.x, tile.y}) ? 0.6 : 1.0;
                }
                break;
            default:
                break;
        }
    }
    return distance;
}

}  // namespace Core::Game::Mission::Bot
