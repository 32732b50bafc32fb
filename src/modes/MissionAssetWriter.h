#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Core::Game::Mission {

class GameMissionSetting;

// Writes mission assets in the form the authored files have: every field on its own line, two-space indents.
class MissionAssetWriter {
public:
    static std::string Format(const nlohmann::ordered_json& json);
    // Writes the mission unless the mission check refuses it; returns what it refused for, empty when written.
    static std::string Write(const std::filesystem::path& file, const GameMissionSetting& mission);
};

}  // namespace Core::Game::Mission
