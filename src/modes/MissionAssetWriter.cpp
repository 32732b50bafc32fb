#include "src/modes/MissionAssetWriter.h"

#include <cstdint>
#include <memory>
#include <span>
#include <system_error>

#include <nlohmann/json.hpp>

#include "src/data/LocalDataWriter.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionBot.h"

namespace Core::Game::Mission {

namespace {

using Json = nlohmann::ordered_json;

constexpr int CheckSeeds = 20;

}  // namespace

std::string MissionAssetWriter::Format(const Json& json) {
    return json.dump(2) + "\n";
}

std::string MissionAssetWriter::Write(const std::filesystem::path& file, const GameMissionSetting& mission) {
    const auto checked = std::make_shared<GameMissionSetting>(mission);
    if (const auto faults = Bot::MissionBot::Check(checked, CheckSeeds); !faults.empty()) return faults.front();
    Json json;
    mission.Write(json);
    const std::string text = Format(json);
    // The save writer's way: a synced side file renamed over the asset, gone again when anything fails, so a failed
    // write leaves the old file whole and nothing beside it. The reason names the file, not its whole path, to fit
    // the editor's status line; the caller logs the path.
    try {
        Core::Data::LocalDataWriter::ReplaceFile(
            file.string(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::system_error& error) {
        return "cannot write " + file.filename().string() + ": " + error.code().message();
    }
    return {};
}

}  // namespace Core::Game::Mission
