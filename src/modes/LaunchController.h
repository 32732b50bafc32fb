#pragma once

#include <memory>

namespace Core {
class ApplicationSettingManager;
}
namespace Core::Game {
class GameLoader;
class GameSetting;
}  // namespace Core::Game

namespace Core {

// The first-entry rule, run as the menu scene is built: the very first menu entry of an install goes straight into
// the first mission instead; every entry is counted.
class LaunchController {
public:
    LaunchController(ApplicationSettingManager& applicationSettingManager, Game::GameLoader& gameLoader,
                     std::shared_ptr<const Game::GameSetting> gameMissionSetting);
    LaunchController(const LaunchController&) = delete;
    LaunchController& operator=(const LaunchController&) = delete;
};

}  // namespace Core
