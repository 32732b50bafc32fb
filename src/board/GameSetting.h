#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/board/GameConfig.h"

namespace Core::Game {

// A board setting asset. Mission definitions derive from it and add their own fields.
class GameSetting {
public:
    Game::GameConfig GameConfig;

    GameSetting() = default;
    virtual ~GameSetting() = default;
    GameSetting(const GameSetting&) = default;
    GameSetting& operator=(const GameSetting&) = default;

    // Reads the fields of this type from an asset's JSON; a derived setting reads its own after calling this.
    virtual void Read(const nlohmann::ordered_json& json);
    virtual void Write(nlohmann::ordered_json& json) const;

    // Loads a classic board setting from an asset file; throws with the path when it cannot be read.
    static std::shared_ptr<GameSetting> LoadFromFile(const std::filesystem::path& path);
};

}  // namespace Core::Game
