/*
 * Turns a mission into JSON text and replaces its asset file with it, but only after the mission
 * has passed the bot's check. Write reports the first problem as text, and each early return comes
 * before the rename, leaving the existing asset as it was.
 */
#include "src/modes/MissionAssetWriter.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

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
    // The check takes shared ownership, so it is given its own copy of the caller's mission.
    const auto checked = std::make_shared<GameMissionSetting>(mission);
    if (const auto faults = Bot::MissionBot::Check(checked, CheckSeeds); !faults.empty()) return faults.front();
    Json json;
    mission.Write(json);
    // Written beside the asset first, so a failed write leaves the old file whole.
    const std::filesystem::path part = file.string() + ".part";
    {
        // The enclosing block closes the stream before the file is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << Format(json);
        if (!out) return "cannot write " + part.string();
    }
    std::error_code error;
    // The error_code form reports a failure as a value, which becomes the returned message instead
    // of an exception.
    std::filesystem::rename(part, file, error);
    if (error) return "cannot replace " + file.string() + ": " + error.message();
    return {};
}

}  // namespace Core::Game::Mission
