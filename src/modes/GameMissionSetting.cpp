/*
 * Loads, checks and saves a mission's definition, and works out the gems a win pays. FromJson is
 * the way in for an asset: Read fills the fields leniently, then Problem decides whether the
 * result can be played. GemsEarned relies on the three-entry reward table that Problem demands,
 * but checks the size again because a setting can also be filled without FromJson.
 */
#include "src/modes/GameMissionSetting.h"

#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/AuthoredJson.h"
#include "engine/core/Log.h"

namespace Core::Game::Mission {

// Each field is emptied or reset before it is filled, so reading into a used object leaves nothing
// of the earlier mission in the fields handled here.
void GameMissionSetting::Read(const nlohmann::ordered_json& json) {
    using Engine::AuthoredJson;
    using Json = nlohmann::ordered_json;
    GameSetting::Read(json);
    Guid = AuthoredJson::Text(json, "Guid", {});
    Tasks.clear();
    AuthoredJson::ForEach(json, "Tasks", [this](const Json& task) { Tasks.push_back(task.get<TaskTargetData>()); });
    LimitationsData.clear();
    AuthoredJson::ForEach(json, "LimitationsData",
                          [this](const Json& limit) { LimitationsData.push_back(limit.get<TaskLimitationData>()); });
    // A missing or null entry keeps three zeros, which is a valid table that pays nothing. A list
    // that is present replaces them at whatever length it has, and Problem refuses any length but
    // three.
    gemReward = {0, 0, 0};
    if (const auto it = json.find("gemReward"); it != json.end() && !it->is_null()) {
        gemReward.clear();
        AuthoredJson::ForEach(json, "gemReward",
                              [this](const Json& gems) { gemReward.push_back(AuthoredJson::WholeNumberOf(gems, "")); });
    }
    tutorialMissionData.reset();
    if (const auto it = json.find("tutorialMissionData"); it != json.end() && !it->is_null())
        tutorialMissionData =
            AuthoredJson::Within("tutorialMissionData", [&] { return it->get<TutorialMissionData>(); });
}

void GameMissionSetting::Write(nlohmann::ordered_json& json) const {
    GameSetting::Write(json);
    json["Guid"] = Guid;
    json["Tasks"] = Tasks;
    json["LimitationsData"] = LimitationsData;
    json["gemReward"] = gemReward;
    if (tutorialMissionData) {
        json["tutorialMissionData"] = *tutorialMissionData;
    } else {
        // Read takes null as no tutorial, so the absence survives a save and a load.
        json["tutorialMissionData"] = nullptr;
    }
}

std::optional<int> GameMissionSetting::GemsEarned(int prevStars, int newStars) const {
    // Past this line newStars is above prevStars, so once negative counts are refused below,
    // newStars is at least 1 and its index is valid.
    if (prevStars >= newStars) return std::nullopt;
    // A count outside 1 to 3 has no entry in the table: nothing is paid rather than a guess.
    if (newStars > 3 || prevStars < 0 || gemReward.size() < 3) {
        Engine::Log::Error("No gem reward for " + std::to_string(prevStars) + " to " + std::to_string(newStars) +
                           " stars in the mission " + Guid);
        return std::nullopt;
    }
    const auto rewardFor = [this](int stars) { return gemReward[static_cast<std::size_t>(stars - 1)]; };
    // Zero stars has no entry, so a first win takes the whole amount. With a table of 10, 25 and
    // 45, going from 0 to 2 stars pays 25 and from 1 to 3 pays 45 - 10 = 35.
    return prevStars == 0 ? rewardFor(newStars) : rewardFor(newStars) - rewardFor(prevStars);
}

void GameMissionSetting::SetUniqGuid() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    Guid.clear();
    for (int i = 0; i < 32; ++i) {
        // The hyphens go in before digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and
        // 12 digits.
        if (i == 8 || i == 12 || i == 16 || i == 20) Guid += '-';
        Guid += "0123456789abcdef"[digit(device)];
    }
}

// Checks run in order and stop at the first failure, so a mission with several faults reports one
// at a time.
std::string GameMissionSetting::Problem() const {
    for (const TaskTargetData& task : Tasks)
        if (!IsPlayableTask(task.type)) return "unknown task type " + std::to_string(static_cast<int>(task.type));
    // The star rule averages the limits' ratios of what is left, so it needs at least one and divides by each.
    if (LimitationsData.empty()) return "no limitation";
    std::set<LimitationType> seen;
    for (const TaskLimitationData& limit : LimitationsData) {
        if (!IsPlayableLimitation(limit.Type))
            return "unknown limitation type " + std::to_string(static_cast<int>(limit.Type));
        if (limit.TargetValue < 1)
            return LimitationTypeName(limit.Type) + " limit of " + std::to_string(limit.TargetValue) + " (below 1)";
        // The completion report keys the limits by their type's name.
        if (!seen.insert(limit.Type).second) return "two " + LimitationTypeName(limit.Type) + " limits";
    }
    if (gemReward.size() != 3) return "gemReward needs three entries, one per star";
    // Coordinates count from 0, so on a board 8 wide x may be 0 to 7 and 8 is already outside.
    const auto outside = [this](int x, int y) {
        return x < 0 || y < 0 || x >= GameConfig.Width || y >= GameConfig.Height;
    };
    for (const GameUnitData& unit : GameConfig.CustomSpawn)
        if (outside(unit.X, unit.Y))
            return "preset unit at (" + std::to_string(unit.X) + ", " + std::to_string(unit.Y) + ") is outside the " +
                   std::to_string(GameConfig.Width) + " x " + std::to_string(GameConfig.Height) + " board";
    // A tile off the board could never be cleared, and a tile goal would never finish.
    for (const TileData& tile : GameConfig.CustomTiles)
        if (outside(tile.x, tile.y))
            return "tile at (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + ") is outside the " +
                   std::to_string(GameConfig.Width) + " x " + std::to_string(GameConfig.Height) + " board";
    return {};
}

std::shared_ptr<GameMissionSetting> GameMissionSetting::FromJson(const nlohmann::ordered_json& json,
                                                                 const std::string& name) {
    auto setting = std::make_shared<GameMissionSetting>();
    try {
        setting->Read(json);
    } catch (const std::exception& error) {
        throw std::runtime_error("Mission " + name + " cannot be read: " + error.what());
    }
    // This check stays outside the try block, so a mission that was read but is unplayable is not
    // also reported as unreadable.
    if (const std::string problem = setting->Problem(); !problem.empty())
        throw std::runtime_error("Mission " + name + " cannot be played: " + problem);
    return setting;
}

}  // namespace Core::Game::Mission
