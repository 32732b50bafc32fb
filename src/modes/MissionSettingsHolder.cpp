/*
 * Builds the ordered mission list from a list asset and one asset per mission, and refuses it as a
 * whole if any part is bad. Load reads and parses the files, then hands missions and names to the
 * constructor, which checks the guids; lists built without Load pass the same check.
 */
#include "src/modes/MissionSettingsHolder.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "src/modes/GameMissionSetting.h"

namespace Core::Game::Mission {
namespace {

// With no name at index 4 the message says "5", the mission's number.
std::string NameOf(const std::vector<std::string>& names, std::size_t index) {
    return index < names.size() ? names[index] : std::to_string(index + 1);
}

}  // namespace

MissionSettingsHolder::MissionSettingsHolder(std::vector<std::shared_ptr<const GameMissionSetting>> settings,
                                             const std::vector<std::string>& names)
    : settings(std::move(settings)) {
    std::map<std::string, std::size_t> byGuid;
    // The parameter of the same name has been moved from by now, so the member must be reached
    // through this->. The pointers are followed unchecked and must not be null.
    for (std::size_t i = 0; i < this->settings.size(); ++i) {
        const std::string& guid = this->settings[i]->Guid;
        if (guid.empty()) throw std::runtime_error("Mission " + NameOf(names, i) + " has no Guid");
        // emplace leaves an existing entry alone, so on a duplicate found still holds the earlier
        // mission's index for the message.
        const auto [found, added] = byGuid.emplace(guid, i);
        if (!added)
            throw std::runtime_error("Mission " + NameOf(names, i) + " has the Guid " + guid + " of mission " +
                                     NameOf(names, found->second));
    }
}

std::shared_ptr<MissionSettingsHolder> MissionSettingsHolder::Load(const std::string& path) {
    nlohmann::ordered_json list;
    try {
        list = Engine::JsonUtility::Parse(Engine::Resources::LoadText(path));
    } catch (const std::exception& error) {
        throw std::runtime_error("Mission list " + path + " cannot be read: " + error.what());
    }
    const auto files = list.find("settings");
    // find also gives end() when the root is not an object, so this one test covers a wrong root,
    // a missing key and a wrong type.
    if (files == list.end() || !files->is_array())
        throw std::runtime_error("Mission list " + path + ": \"settings\" must be a list of mission files");
    std::vector<std::shared_ptr<const GameMissionSetting>> settings;
    std::vector<std::string> names;
    for (const auto& file : *files) {
        if (!file.is_string())
            throw std::runtime_error("Mission list " + path + ": \"settings\" must be a list of mission files");
        const std::string name = file.get<std::string>();
        nlohmann::ordered_json json;
        // Only reading and parsing are wrapped; errors from FromJson pass on unchanged, which is
        // why it gets the name.
        try {
            json = Engine::JsonUtility::Parse(Engine::Resources::LoadText(name));
        } catch (const std::exception& error) {
            throw std::runtime_error("Mission " + name + " cannot be read: " + error.what());
        }
        // Both lists grow together, so an index means the same mission in each.
        settings.push_back(GameMissionSetting::FromJson(json, name));
        names.push_back(name);
    }
    return std::make_shared<MissionSettingsHolder>(std::move(settings), names);
}

}  // namespace Core::Game::Mission
