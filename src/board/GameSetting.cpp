/*
 * Reads a board setting from JSON, given directly or loaded from a file, and writes it back under
 * the same key.
 */
#include "src/board/GameSetting.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/AuthoredJson.h"
#include "engine/core/JsonUtility.h"

#include <nlohmann/json.hpp>

namespace Core::Game {

void GameSetting::Read(const nlohmann::ordered_json& json) {
    // The reset comes first, so an asset without the key yields defaults instead of what the
    // object held before.
    GameConfig = {};
    if (const auto it = json.find("GameConfig"); it != json.end())
        Engine::AuthoredJson::Within("GameConfig", [&] { it->get_to(GameConfig); });
}

void GameSetting::Write(nlohmann::ordered_json& json) const {
    json["GameConfig"] = GameConfig;
}

std::shared_ptr<GameSetting> GameSetting::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Can not open game setting " + path.string());
    // Read is virtual, but a plain GameSetting is made here, so the extra fields of derived
    // settings are not loaded.
    auto setting = std::make_shared<GameSetting>();
    try {
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        setting->Read(Engine::JsonUtility::Parse(text));
    } catch (const std::exception& error) {
        throw std::runtime_error("Bad game setting " + path.string() + ": " + error.what());
    }
    return setting;
}

}  // namespace Core::Game
