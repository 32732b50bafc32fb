#pragma once

#include <memory>

#include "src/board/GameSetting.h"

namespace Core::Game {

// The setting of the game to play next; lives as long as the application, across scene loads.
class GameSettingHolder {
public:
    GameSettingHolder() = default;
    GameSettingHolder(const GameSettingHolder&) = delete;
    GameSettingHolder& operator=(const GameSettingHolder&) = delete;

    void SetSetting(std::shared_ptr<const GameSetting> setting) { _gameSetting = std::move(setting); }
    const std::shared_ptr<const GameSetting>& Setting() const { return _gameSetting; }
    // The board configuration of the held setting; throws when no game has been chosen yet.
    const GameConfig& Config() const;

private:
    std::shared_ptr<const GameSetting> _gameSetting;
};

}  // namespace Core::Game
