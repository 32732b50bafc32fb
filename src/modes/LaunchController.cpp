/*
 * Requests the given mission when no launch has been counted yet, then counts this one.
 */
#include "src/modes/LaunchController.h"

#include "src/board/GameLoader.h"
#include "src/frame/ApplicationSettingManager.h"

namespace Core {

LaunchController::LaunchController(ApplicationSettingManager& applicationSettingManager, Game::GameLoader& gameLoader,
                                   std::shared_ptr<const Game::GameSetting> gameMissionSetting) {
    // Tested before the count goes up below; a missing setting skips the load, but the launch
    // still counts.
    if (applicationSettingManager.AmountLaunchApp() == 0 && gameMissionSetting)
        gameLoader.LoadMissionGame(std::move(gameMissionSetting));
    applicationSettingManager.AddLaunchApp();
}

}  // namespace Core
