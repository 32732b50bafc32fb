#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Core::Game::Mission {

class GameMissionSetting;

// The mission list as the layout editor changes it: each mission's asset name, file and setting, in play order.
// The game's own list is read only; this copy is the editor's to change and write back.
struct EditedMissionList {
    struct Entry {
        std::string assetName;  // the file's stem, "Mission12"
        std::filesystem::path file;
        std::shared_ptr<GameMissionSetting> setting;
    };
    std::vector<Entry> settings;

    // Reads the list and its missions from the game's assets; throws naming a file that cannot be read.
    static EditedMissionList Load(const std::string& list = "Missions/MissionList");
};

}  // namespace Core::Game::Mission
