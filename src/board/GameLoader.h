#pragma once

#include <memory>

namespace Core {
class SceneProvider;
}

namespace Core::Game {

class GameSetting;
class GameSettingHolder;

// Starts a game: the chosen setting goes to the project-wide holder before the game scene is asked for, so the new
// scene's board is built from it.
class GameLoader {
public:
    GameLoader(SceneProvider& sceneProvider, GameSettingHolder& gameSettingHolder)
        : _sceneProvider(sceneProvider), _gameSettingHolder(gameSettingHolder) {}
    GameLoader(const GameLoader&) = delete;
    GameLoader& operator=(const GameLoader&) = delete;

    void LoadClassicGame(std::shared_ptr<const GameSetting> setting);
    // The setting is a mission definition; the mission scene reads it back as one.
    void LoadMissionGame(std::shared_ptr<const GameSetting> setting);

private:
    SceneProvider& _sceneProvider;
    GameSettingHolder& _gameSettingHolder;
};

}  // namespace Core::Game
