/*
 * Loads the mission list and every mission it names into separate, changeable settings, keeping
 * the list's order. The first file that fails ends the whole load, so a caller never receives a
 * partial list.
 */
#include "src/modes/EditedMissionList.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "src/modes/GameMissionSetting.h"

namespace Core::Game::Mission {

EditedMissionList EditedMissionList::Load(const std::string& list) {
    nlohmann::ordered_json json;
    try {
        json = Engine::JsonUtility::Parse(Engine::Resources::LoadText(list));
    } catch (const std::exception& error) {
        throw std::runtime_error("Mission list " + list + " cannot be read: " + error.what());
    }
    const auto files = json.find("settings");
    // A missing "settings" and one that is not an array give the same error; an empty array is
    // accepted and yields an empty list.
    if (files == json.end() || !files->is_array())
        throw std::runtime_error("Mission list " + list + ": \"settings\" must be a list of mission files");
    EditedMissionList loaded;
    for (const auto& name : *files) {
        if (!name.is_string())
            throw std::runtime_error("Mission list " + list + ": \"settings\" must be a list of mission files");
        const std::string asset = name.get<std::string>();
        // For "Missions/Mission12" the stem, and so the asset name, is "Mission12".
        Entry entry{std::filesystem::path(asset).stem().string(), Engine::Resources::PathOf(asset),
                    std::make_shared<GameMissionSetting>()};
        try {
            entry.setting->Read(Engine::JsonUtility::Parse(Engine::Resources::LoadText(asset)));
        } catch (const std::exception& error) {
            // Rethrown with the mission's name, since a parse error alone would not tell which
            // file it came from.
            throw std::runtime_error("Mission " + asset + " cannot be read: " + error.what());
        }
        loaded.settings.push_back(std::move(entry));
    }
    return loaded;
}

}  // namespace Core::Game::Mission
