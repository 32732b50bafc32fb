#include "src/board/GameLoader.h"

#include "src/board/GameSettingHolder.h"
#include "src/frame/SceneProvider.h"

namespace Core::Game {

void GameLoader::LoadClassicGame(std::shared_ptr<const GameSetting> setting) {
    _gameSettingHolder.SetSetting(std::move(setting));
    _sceneProvider.LoadGameScene();
}

}  // namespace Core::Game
